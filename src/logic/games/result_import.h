#pragma once

#include "logic/core/errors.h"
#include "logic/core/line_file.h"
#include "logic/games/result_file.h"

#include <optional>
#include <string>
#include <vector>

// Merging the drawings of a result file (result_file.h) into a game's history.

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
