#pragma once

#include "logic/games/result_import.h"

#include <optional>
#include <string>
#include <vector>

// One import of a result file into a game's history, the same for the dialog
// and the command line: the file is read once, each choice is planned against
// the history as it is at that moment, and only write() changes a file. The
// front ends only ask and show.
class ImportSession {
public:
    // Reads the result file for the game `gameName` of `digitCount` digits,
    // whose history is `historyPath`, refusing drawings dated after `today`;
    // throws FileError when it cannot.
    ImportSession(const std::string& resultPath, std::string historyPath, int digitCount,
                  std::string gameName, const QDate& today);
    // The same for a result file already read (a download).
    ImportSession(const Lines& resultLines, std::string historyPath, int digitCount,
                  std::string gameName, const QDate& today);

    const ResultFile& file() const { return file_; }
    const std::string& historyPath() const { return historyPath_; }

    // The choice the user's request makes (resolveImportChoice, with the game's
    // name proposing the draw time); throws ImportChoiceError.
    ImportChoice choose(const std::optional<std::string>& fileGame,
                        const std::optional<std::string>& draw) const;

    // The draw times of the rows of the file's game `fileGame` (every row when
    // empty), and the one of them the game's name proposes, if any.
    std::vector<DrawTime> drawTimes(const std::string& fileGame) const;
    std::optional<DrawTime> proposedDraw(const std::string& fileGame) const;

    // The merge of the choice into the history as it is now, a date holding as
    // many drawings as the game's name names draw times at least; a missing
    // history is an empty one. Throws AppError as planImport does.
    ImportPlan plan(const ImportChoice& choice) const;

    // Replaces the history with the plan's lines, its draw notes first.
    void write(const ImportPlan& plan) const;

private:
    ResultFile file_;
    std::string historyPath_;
    std::string gameName_;
};
