#pragma once

#include "logic/core/errors.h"
#include "logic/core/line_file.h"

#include <QDate>

#include <optional>
#include <string>
#include <vector>

// Results as lottery web sites publish them, merged into a game's history.
//
// A result file is a text file of one drawing a line: fields separated by
// commas, semicolons, tabs or blanks (the separator that reads most lines wins),
// an optional header line, a date (M/D/YYYY, MM/DD/YY, YYYY-MM-DD or
// "Dec 11, 2026"), the digits ("123", "1 2 3", "1-2-3", "1,2,3" or one field per
// digit), optionally a draw time (MID, Midday, Day, EVE, Evening, Night, ...)
// and a game; other fields are ignored.

// The draw times of a day, in the order they are drawn.
enum class DrawTime { Morning, Midday, Evening, Night };

// "Midday" for Midday; the names the choices show.
const char* DrawTimeName(DrawTime draw);
// The draw time a word names ("EVE", "Mid-day", "night"); none for other words.
std::optional<DrawTime> ParseDrawTime(const std::string& word);
// The draw time a game's name names ("NJ Pick 3 Midday"); none when it names none.
std::optional<DrawTime> ProposedDrawTime(const std::string& gameName);

struct ResultRow {
    int lineNumber = 0; // 1-based line of the file
    QDate date;
    std::string number; // as the history writes it: "1 2 3"
    std::string game;   // the row's game text, empty when the file has none
    std::optional<DrawTime> draw;
};

struct RefusedLine {
    int lineNumber = 0;
    std::string text;
    std::string reason;
};

struct ResultFile {
    int digitCount = 0;
    std::vector<ResultRow> rows;      // the drawings of digitCount digits, in file order
    std::vector<RefusedLine> refused; // lines that hold no readable drawing
    int otherGameRows = 0;            // drawings of another digit count
    std::vector<std::string> games;   // the rows' game texts, each once, in file order
    bool newestFirst = false;         // the file lists its dates newest first
};

// Reads the lines of a result file for a game of `digitCount` digits.
ResultFile ReadResultFile(const Lines& lines, int digitCount);

// The draw times of the rows of one game (all rows when `game` is empty), each
// once, in the order of the day.
std::vector<DrawTime> DrawTimesOf(const ResultFile& file, const std::string& game);

// What to take from the file.
struct ImportChoice {
    std::string game;             // the rows of this game text; empty: every row
    std::optional<DrawTime> draw; // the drawings of this draw time; none: every draw
};

// The user's request: a game of the file (--file-game), a draw ("all" or a draw
// word, --draw) and the catalogue game's name, whose draw time is proposed when
// no draw is asked for.
struct ImportRequest {
    std::optional<std::string> fileGame;
    std::optional<std::string> draw;
    std::string gameName;
};

// A choice that the user has to make (several games, or a draw time the file
// does not hold); the text says which values there are.
class ImportChoiceError : public AppError {
public:
    using AppError::AppError;
};

// The choice the request makes in this file; throws ImportChoiceError when the
// request is ambiguous or names what the file does not hold.
ImportChoice ResolveImportChoice(const ResultFile& file, const ImportRequest& request);

struct ImportPlan {
    Lines lines;       // the whole history after the merge
    int added = 0;     // new drawings
    QDate first, last; // the dates of the new drawings
    int present = 0;   // drawings of the file already in the history
    int leftOut = 0;   // rows of other games or draw times
    std::vector<RefusedLine> refused;
};

// Merges the chosen rows into the history's lines. A history's lines of one date
// are that date's draws in the order of the day: a drawing is present when its
// date holds it already (matched by number in draw order, otherwise by place);
// the new ones go into their date in draw order, new dates in date order. The
// history's own lines keep their order. Throws AppError naming `historyPath`, the
// line number and the line when a history line is not a drawing with a date,
// and when the choice leaves no drawing of the file to take.
ImportPlan PlanImport(const ResultFile& file, const Lines& history, const ImportChoice& choice,
                      const std::string& historyPath);

// The preview: new drawings and their dates, those already present, the refused
// lines with the first `shownRefused` of them.
std::string ImportSummary(const ImportPlan& plan, size_t shownRefused = 5);
