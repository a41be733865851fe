#pragma once

#include "logic/core/errors.h"
#include "logic/core/line_file.h"
#include "logic/games/drawing_history.h"
#include "logic/games/result_file.h"

#include <optional>
#include <string>
#include <vector>

// Merging the drawings of a result file (result_file.h) into a game's history.

// What to take from the file.
struct ImportChoice {
    std::string game;                 // the rows of this game text; empty: every row
    std::optional<DrawTime> draw;     // the drawings of this draw time; none: every draw
    std::vector<DrawTime> namedDraws; // the draw times the game's name names (namedDrawTimes)
};

// The user's request: a game of the file (--file-game), a draw ("all" or a draw
// word, --draw) and the catalogue game's name, whose draw time is proposed when
// no draw is asked for (proposedDrawTime: a name of several draw times or none
// takes every draw).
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
ImportChoice resolveImportChoice(const ResultFile& file, const ImportRequest& request);

// A chosen row that is not taken because its date and draw hold a drawing
// already: the history's, or that of an earlier line of the file.
struct SetAsideRow {
    int lineNumber = 0; // the row's line of the file
    QDate date;
    std::optional<DrawTime> draw;
    std::string number;     // the row's
    std::string keptNumber; // the drawing the date and draw keep
    int keptLine = 0;       // the file's line of the kept drawing; 0: the history's
};

struct ImportPlan {
    Lines lines;                         // the whole history after the merge
    int added = 0;                       // new drawings
    QDate first, last;                   // the dates of the new drawings
    int present = 0;                     // drawings of the file already in the history
    std::vector<SetAsideRow> conflicts;  // another number where one is kept
    std::vector<SetAsideRow> duplicates; // a drawing the file lists again
    int otherGames = 0;                  // rows of other games of the file
    int otherDraws = 0;                  // rows of draw times not chosen
    std::vector<RefusedLine> refused;
    // The new lines whose row named its draw time, for the history's draw notes
    // (none for a game drawn once a day).
    std::vector<SaidLine> said;
};

// Merges the chosen rows into the history's lines. A date holds at most one
// drawing per draw time of the game; the game's draws a day are the most the
// history holds on one date, or the draw times the file gives or the game's
// name names, at least one. In the file, the first row of a date and draw is
// taken: a later one is a duplicate or a conflict. A history's lines of one
// date are its draws in the order of the day: a row is present when its date
// holds its number; a row of a date that holds all its drawings is a conflict
// with the line of its draw time, whose number is kept; the others go into
// their date in draw order, new dates in date order. The history's own lines
// keep their order. Throws AppError naming `historyPath`, the line number and
// the line when a history line is not a drawing with a date, and when the
// choice leaves no drawing of the file to take.
ImportPlan planImport(const ResultFile& file, const Lines& history, const ImportChoice& choice,
                      const std::string& historyPath);

// The preview: new drawings and their dates, those already present, the
// conflicts, duplicates and refused lines, each list with its first `shown`
// entries, and the rows of other games and draw times.
std::string importSummary(const ImportPlan& plan, size_t shown = 20);
