#pragma once

#include "logic/games/import_session.h"
#include "logic/games/result_sources.h"

#include <QDate>

#include <functional>
#include <optional>
#include <string>

class ResultDownload;

// What a front end does at each step of an update; a step left empty is
// passed over, except the preview.
struct ResultsUpdateSteps {
    // While the file comes: the bytes received so far and the size the server
    // announced (-1 when not known).
    std::function<void(qint64 received, qint64 total)> progress;
    // The file came whole, `bytes` long; it is read next.
    std::function<void(qint64 bytes)> fetched;
    // The merge's preview, the file's game and draw time chosen as the request
    // asked: shows what the file adds and writes it (session.write) where the
    // player or the options say so. Answers whether it wrote.
    std::function<bool(ImportSession session, const ImportChoice& choice)> preview;
    // After the preview wrote: the check of the plays that cover new drawings.
    std::function<void()> merged;
};

// The game an update or an import merges into.
struct MergeTarget {
    std::string historyPath;
    int digitCount = 3;
    std::string gameName;
    QDate today; // drawings dated after it are refused
};

// How an update ended. Refused and Cancelled wrote nothing.
struct ResultsUpdateOutcome {
    enum class Kind { Cancelled, Refused, NotWritten, Written };
    Kind kind = Kind::NotWritten;
    std::string refusal; // Refused: why, naming the address
};

// The one course of fetching a game's results and merging them, the same for
// the windows and the command line: fetch, read, choose, preview (which
// writes), check the plays.
class ResultsUpdate {
public:
    explicit ResultsUpdate(ResultsUpdateSteps steps);

    // Fetches the source's file and merges it into `target` with the source's
    // file-game= and draw= options. A failed fetch, or a file that holds no
    // drawing of the game's digits, is Refused. Throws ImportChoiceError when
    // the file needs a choice, and AppError as ImportSession does.
    ResultsUpdateOutcome run(const ResultSource& source, const MergeTarget& target);

    // The course after the fetch, for a file already read (an import): choose,
    // preview, check the plays. Answers whether the preview wrote.
    bool merge(ImportSession session, const std::optional<std::string>& fileGame,
               const std::optional<std::string>& draw);

    // Ends a fetch under way (the player's Cancel, from an event while run()
    // waits): run() answers Cancelled.
    void cancel();

private:
    ResultsUpdateSteps steps_;
    ResultDownload* download_ = nullptr; // while run() fetches
};
