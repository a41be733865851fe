#pragma once

#include "logic/core/line_file.h"
#include "logic/money/money.h"

#include <QDate>

#include <map>
#include <optional>
#include <string>
#include <vector>

// A prize table: what a game pays for each kind of win, per stake, in versions
// that each apply from a date. It is a plain text file the player may open and
// correct in an editor, kept in the working folder's prizes/ folder beside the
// catalogue. One file may serve several games of the catalogue:
//
//   # NJ Pick-3: figures read from ... on ...      (a '#' line is a comment)
//   game NJ Pick-3 Midday                          (a game of the catalogue, by name)
//   game NJ Pick-3 Evening
//   digits 3                                       (3 or 4, as the games)
//   from 11/14/2022                                (a version: M/D/YYYY, or "any date")
//   Straight: 250.00 per 0.50; stakes 0.50 1.00
//   Box 3-way: 80.00 per 0.50
//   Split Pair: prize not known
//
// A prize line names its win, the prize for the stake after "per", and the
// stakes a ticket may be played at (the "per" stake alone when no "stakes"
// follow); a larger stake pays in proportion. The wins are "Straight", "Box
// 3-way" and "Box 6-way" (Pick-3), "Box 4-way", "Box 6-way", "Box 12-way" and
// "Box 24-way" (Pick-4), "Front Pair", "Back Pair" and "Split Pair" (Pick-3).
// Straight/Box and Combo are paid from the Straight and Box lines.
//
// A win without a line in the version of a drawing's date, a line that says
// "prize not known", a stake the line does not offer and a drawing older than
// every version: the prize is not known. It is never guessed: every sum leaves
// it out and counts what it left out.

// A kind of win, one row of a table; not a play (Wager): a play is paid from
// one or more rows, a Box from the row of the drawing's number of orders.
enum class PrizeKind { Straight, Box3, Box6, Box4, Box12, Box24, FrontPair, BackPair, SplitPair };

// "Straight", "Box 3-way", ..., "Split Pair", as the table writes them.
const char* prizeKindName(PrizeKind kind);
// The kind of a box win by its number of orders (3, 6, 4, 12, 24 for a game
// of `digitCount` digits); nullopt for any other.
std::optional<PrizeKind> boxKind(int digitCount, int orders);

struct PrizeLine {
    bool known = false;
    Cents prize = 0; // for a stake of `per`
    Cents per = 0;
    std::vector<Cents> stakes; // ascending; `per` alone when none were written
    int lineNumber = 0;
};

struct PrizeVersion {
    QDate from; // null: "from any date", before every dated version
    std::map<PrizeKind, PrizeLine> lines;
    int lineNumber = 0;

    // The prize of one win at `stake`; nullopt when it is not known (no line, a
    // "prize not known" line, a stake the line does not offer).
    std::optional<Cents> prize(PrizeKind kind, Cents stake) const;
};

struct PrizeTable {
    std::string path;
    std::vector<std::string> games;
    int digitCount = 0;
    std::vector<PrizeVersion> versions; // by date, "any date" first

    // The version that applies to a drawing of `date`: the latest that starts
    // on or before it; null when none does (or the date is not valid and the
    // table has no "any date" version).
    const PrizeVersion* versionOn(const QDate& date) const;
    // The latest version: the rules in force now.
    const PrizeVersion* current() const;
    bool serves(const std::string& gameName) const;
};

// Reads a table's lines. Anything it cannot read for certain throws AppError
// naming `path`, the line's number and the line: an unknown word, a win the
// game's digits do not have, a win twice in a version, an amount that is not
// dollars and cents, a stake whose prize is not whole cents, a stake above
// $10,000 or a prize above $10,000,000 for one win (so that every sum stays
// exact), two versions of one date, a missing game, digits or version.
PrizeTable parsePrizeTable(const Lines& lines, const std::string& path);
PrizeTable readPrizeTable(const std::string& path);

// The table's lines as parsePrizeTable reads them back, with `comments` first.
Lines prizeTableLines(const PrizeTable& table, const Lines& comments);

// "<work>prizes/": the folder of the player's tables.
std::string prizeFolder(const std::string& workFolder);

// The table of `gameName` among the *.txt files of `folder`; nullopt when no
// file names the game. A file that cannot be read, when it might be the one,
// throws AppError: a player's correction must not be silently passed over.
// Two files naming the game throw AppError naming both.
std::optional<PrizeTable> findPrizeTable(const std::string& folder, const std::string& gameName);

// A table made in the program's plain editor: one row a win, its fields as
// the player typed them. An empty prize is a prize not known; empty stakes
// are the "per" stake alone.
struct PrizeRow {
    PrizeKind kind;
    std::string prize, per, stakes; // "250.00", "0.50", "0.50 1.00"
};
// The kinds of win a game of `digitCount` digits has, in the table's order.
std::vector<PrizeKind> prizeKindsOf(int digitCount);
// The table of one version, from `from` (M/D/YYYY, or empty for any date).
// Throws AppError naming the win and the field that is not dollars and cents,
// or a date that is not one.
PrizeTable prizeTableFromRows(const std::string& gameName, int digitCount, const std::string& from,
                              const std::vector<PrizeRow>& rows);
// "<folder><the game's file name>.txt", where the editor saves a new table.
std::string newPrizeTablePath(const std::string& folder, const std::string& gameName);
// Writes the table, `comments` first, with the safe writer, after reading its
// lines back as the program will: what is saved always reads. Never replaces
// a file: an existing one throws AppError naming it.
void savePrizeTable(const std::string& path, const PrizeTable& table, const Lines& comments);
