#include "ui/games/results_update.h"

#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/platform.h"
#include "logic/games/game_folder.h"
#include "logic/games/lottery_set.h"
#include "logic/games/result_download.h"
#include "logic/games/result_sources.h"
#include "ui/games/import_dialog.h"

#include <QEventLoop>
#include <QProgressDialog>

bool CurrentGameHasSource() {
    const AppState& state = appState();
    try {
        return ResultSourceOf(state.AppDir, CurrentGameName(state)).has_value();
    } catch (const AppError&) {
        return true;
    }
}

bool UpdateResults(QWidget* parent) {
    const AppState& state = appState();
    const std::string game = CurrentGameName(state);
    const auto source = ResultSourceOf(state.AppDir, game);
    if (!source) {
        platform().showMessage(QString::fromLocal8Bit(
            "The game \"" + game + "\" has no results source. Add its line to \"" +
            state.AppDir + kResultSourcesFile + "\": game | address | draw=Evening"));
        return false;
    }
    const QString address = QString::fromLocal8Bit(source->address);
    QProgressDialog progress("Fetching the results from " + address, "Cancel", 0, 0, parent);
    progress.setObjectName("UpdateProgress");
    progress.setWindowTitle("Update Results");
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    ResultDownload download;
    QEventLoop loop;
    QObject::connect(&progress, &QProgressDialog::canceled, &download, &ResultDownload::cancel);
    QObject::connect(&download, &ResultDownload::progress, &progress,
                     [&progress](qint64 received, qint64 total) {
                         // Kilobytes, so that the bar's int holds any size allowed.
                         progress.setMaximum(total > 0 ? int(total >> 10) + 1 : 0);
                         progress.setValue(int(received >> 10));
                     });
    QObject::connect(&download, &ResultDownload::finished, &loop, &QEventLoop::quit);
    download.start(source->address);
    if (!download.isFinished())
        loop.exec();
    progress.close();
    if (download.wasCancelled())
        return false;
    if (download.failure()) {
        platform().showError(QString::fromLocal8Bit(*download.failure() + " Nothing was written."));
        return false;
    }
    ImportResultsDialog dialog(parent, splitLines(download.body().toStdString()), source->address,
                               GameFolderOf(state).history(), state.DigitCount, game);
    if (const auto other = OtherLayoutReason(dialog.file(), source->address)) {
        platform().showError(QString::fromLocal8Bit(*other + " Nothing was written."));
        return false;
    }
    dialog.choose(source->fileGame, source->draw);
    return dialog.exec() == QDialog::Accepted;
}
