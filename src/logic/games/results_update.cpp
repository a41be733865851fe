/*
 * Runs one results update: fetches the source's address while a local event loop waits, reads the
 * body into an ImportSession, and hands that to merge, which chooses the game and draw and calls
 * the front end's preview and merged steps. download_ points at the live download only during the
 * fetch, so cancel() can reach it.
 */
#include "logic/games/results_update.h"

#include "logic/core/line_file.h"
#include "logic/games/result_download.h"

#include <QEventLoop>

ResultsUpdate::ResultsUpdate(ResultsUpdateSteps steps) : steps_(std::move(steps)) {}

ResultsUpdateOutcome ResultsUpdate::run(const ResultSource& source, const MergeTarget& target) {
    using Kind = ResultsUpdateOutcome::Kind;
    QByteArray body;
    {
        ResultDownload download;
        QEventLoop loop;
        QObject::connect(&download, &ResultDownload::progress, &download,
                         [this](qint64 received, qint64 total) {
                             if (steps_.progress)
                                 steps_.progress(received, total);
                         });
        QObject::connect(&download, &ResultDownload::finished, &loop, &QEventLoop::quit);
        download_ = &download;
        download.start(source.address);
        // A download that finished inside start() has already sent finished, which would no longer
        // end the loop, so exec() is skipped.
        if (!download.isFinished())
            loop.exec();
        // Cleared before the download is destroyed at the end of this block, so a later cancel()
        // does nothing.
        download_ = nullptr;
        if (download.wasCancelled())
            return {Kind::Cancelled, {}};
        if (download.failure())
            return {Kind::Refused, *download.failure()};
        body = download.body();
    }
    if (steps_.fetched)
        steps_.fetched(body.size());
    ImportSession session(splitLines(body.toStdString()), target.historyPath, target.digitCount,
                          target.gameName, target.today);
    if (const auto other = otherLayoutReason(session.file(), source.address))
        return {Kind::Refused, *other};
    return {merge(std::move(session), source.fileGame, source.draw) ? Kind::Written
                                                                    : Kind::NotWritten,
            {}};
}

bool ResultsUpdate::merge(ImportSession session, const std::optional<std::string>& fileGame,
                          const std::optional<std::string>& draw) {
    const ImportChoice choice = session.choose(fileGame, draw);
    // preview is called without a check, so a front end must always supply it; merged runs only
    // when the preview answered that it wrote.
    if (!steps_.preview(std::move(session), choice))
        return false;
    if (steps_.merged)
        steps_.merged();
    return true;
}

void ResultsUpdate::cancel() {
    if (download_)
        download_->cancel();
}
