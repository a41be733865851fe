#pragma once

#include "logic/core/line_file.h"
#include "logic/games/drawing_range.h"
#include "logic/money/money.h"

#include <QDate>

#include <optional>
#include <string>
#include <vector>

// The player's plays: what they played, on which drawings, and which drawings
// each play has been checked against. One file a game, "Plays.txt" in the
// game's folder, plain text that a player can read:
//
//   Zarvento plays 1
//   play 1 saved 12/13/2026
//   type Box
//   stake 0.50
//   covers next 5 after 12/11/2026 2 all
//   ticket 1 2 3
//   checked 12/12/2026 1 4 5 6
//   end
//
// "covers" is "next N after DATE PLACE DRAW" (the N drawings after the newest
// one of the history when the play was saved; "after none DRAW" for an empty
// history) or "dates FROM TO DRAW" (both dates included); DRAW is all, midday
// or evening. "type" is the play type (wagerName, exactly); "stake", in dollars
// and cents, is there when the play has one.
// "checked" names a drawing by its date and its place among that date's lines
// (1, or 2 for the second drawing of a date drawn twice) and keeps the number
// it was checked against; the wins follow from the tickets and that number.

inline const char* const kPlaysHeader = "Zarvento plays 1";

// Far beyond any real play, so that every cost and sum stays exact: a stake of
// $10,000 (the most a prize table offers) on every ticket a file can hold, for
// a century of drawings (in days, and in drawings for a span of the next ones).
inline constexpr Cents kLargestPlayStake = 1000000;
inline constexpr int kLongestPlaySpan = 36525;

// A drawing as a play knows it: its date and its place among the lines of its
// date (1 the first, 2 the second of a date drawn twice), which appends never
// change.
struct DrawingPlace {
    QDate date;
    int place = 1;
    auto operator<=>(const DrawingPlace& other) const {
        if (date != other.date)
            return date.toJulianDay() <=> other.date.toJulianDay();
        return place <=> other.place;
    }
    bool operator==(const DrawingPlace&) const = default;
};

enum class PlaySpan { Next, Dates };

// The drawings a play covers.
struct PlayCover {
    PlaySpan span = PlaySpan::Next;
    int count = 1;                     // Next: how many drawings
    std::optional<DrawingPlace> after; // Next: the newest drawing when saved; none: from the first
    QDate from, to;                    // Dates: both included
    DrawChoice draw = DrawChoice::Whole;
    bool operator==(const PlayCover&) const = default;
};

struct CheckedDrawing {
    DrawingPlace drawing;
    std::string number; // as the history writes it: "4 5 6"
    bool operator==(const CheckedDrawing&) const = default;
};

// A play the player made: not to be confused with money's Play, the wager and
// stake a list is priced at, which a saved play holds when it has a stake.
struct SavedPlay {
    int id = 0;
    QDate saved;
    Wager wager = Wager::Straight; // the play type
    std::optional<Cents> stake;    // none: a play type alone (the game had no prize table)
    PlayCover cover;
    Lines tickets;                       // a copy of the list as it was saved
    std::vector<CheckedDrawing> checked; // in drawing order
    bool operator==(const SavedPlay&) const = default;
};

struct PlayLedger {
    std::vector<SavedPlay> plays; // by id
    bool operator==(const PlayLedger&) const = default;
};

// The ledger's lines and back. Reading refuses anything it does not know, the
// path, the line's number and the line named (FileError); tickets and checked
// numbers must be numbers of `digitCount` digits.
Lines playLedgerLines(const PlayLedger& ledger);
PlayLedger parsePlayLedger(const Lines& lines, int digitCount, const std::string& path);

// A missing file is an empty ledger; FileError when it cannot be read or is not
// a ledger.
PlayLedger readPlayLedger(const std::string& path, int digitCount);
// Replaces the file whole through the safe writer.
void writePlayLedger(const std::string& path, const PlayLedger& ledger);

// "Save as Play": reads the ledger, gives the play the next free id, writes
// it. Returns the id. The play's checks are kept as given.
int addPlay(const std::string& path, int digitCount, SavedPlay play);
// Removes the play `id`; false (nothing written) when the ledger has none.
bool removePlay(const std::string& path, int digitCount, int id);
