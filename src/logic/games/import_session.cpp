/*
 * Holds one parsed result file together with the history path and game name it is imported for,
 * and forwards each step to the import functions. choose resolves the request, plan merges it into
 * the history as read from disk at that moment, and write stores the result. Nothing is written to
 * disk before write is called.
 */
#include "logic/games/import_session.h"

#include "logic/games/drawing_history.h"

ImportSession::ImportSession(const std::string& resultPath, std::string historyPath, int digitCount,
                             std::string gameName, const QDate& today)
    : ImportSession(readLines(resultPath, kResultFileLimit), std::move(historyPath), digitCount,
                    std::move(gameName), today) {}

ImportSession::ImportSession(const Lines& resultLines, std::string historyPath, int digitCount,
                             std::string gameName, const QDate& today)
    : file_(readResultFile(resultLines, digitCount, today)), historyPath_(std::move(historyPath)),
      gameName_(std::move(gameName)) {}

ImportChoice ImportSession::choose(const std::optional<std::string>& fileGame,
                                   const std::optional<std::string>& draw) const {
    return resolveImportChoice(file_, {fileGame, draw, gameName_});
}

std::vector<DrawTime> ImportSession::drawTimes(const std::string& fileGame) const {
    return drawTimesOf(file_, fileGame);
}

std::optional<DrawTime> ImportSession::proposedDraw(const std::string& fileGame) const {
    try {
        // An empty file game is passed on as no game at all, which leaves the choice of game to
        // resolveImportChoice.
        return choose(fileGame.empty() ? std::nullopt : std::optional(fileGame), std::nullopt).draw;
    } catch (const ImportChoiceError&) {
        return std::nullopt; // nothing to propose where the file leaves the choice open
    }
}

ImportPlan ImportSession::plan(const ImportChoice& choice) const {
    const Lines history = fileExists(historyPath_) ? readLines(historyPath_) : Lines{};
    ImportChoice named = choice;
    // The draw times named by the game's name are added here on every plan, so a caller's choice
    // needs none of its own.
    named.namedDraws = namedDrawTimes(gameName_);
    return planImport(file_, history, named, historyPath_);
}

void ImportSession::write(const ImportPlan& plan) const {
    // The notes first: a history read between the two writes is the old one.
    writeDrawNotes(historyPath_, plan.lines, plan.said);
    writeDrawingHistory(historyPath_, plan.lines);
}
