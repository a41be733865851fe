/*
 * Runs "Update Results" for the current game. The game's source line is looked up first; a missing
 * line ends the run with a message that shows the expected line format. Otherwise a ResultsUpdate
 * is driven through ResultsUpdateSteps callbacks: download progress feeds a modal progress dialog,
 * the dialog closes once the fetch ends, an ImportResultsDialog decides whether to merge, and
 * afterMerge follows a merge.
 */
#include "ui/games/results_update.h"

#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/platform.h"
#include "logic/games/game_folder.h"
#include "logic/games/lottery_set.h"
#include "logic/games/result_sources.h"
#include "logic/games/results_update.h"
#include "ui/games/import_dialog.h"

#include <QProgressDialog>

bool currentGameHasSource() {
    const AppState& state = appState();
    try {
        return resultSourceOf(state.appDir, currentGameName(state)).has_value();
    } catch (const AppError&) {
        // A read error counts as a source, so the command stays enabled and running it raises the
        // error.
        return true;
    }
}

bool updateResults(QWidget* parent, const std::function<void()>& afterMerge) {
    const AppState& state = appState();
    const std::string game = currentGameName(state);
    const auto source = resultSourceOf(state.appDir, game);
    // In this case nothing is fetched, and the message names the sources file and the shape of its
    // line.
    if (!source) {
        platform().showMessage(QString::fromLocal8Bit(
            "The game \"" + game + "\" has no results source. Add its line to \"" + state.appDir +
            kResultSourcesFile + "\": game | address | draw=Evening"));
        return false;
    }
    const QString address = QString::fromLocal8Bit(source->address);
    // A range of 0 to 0 makes the bar a busy indicator until a total size is known.
    QProgressDialog progress("Fetching the results from " + address, "Cancel", 0, 0, parent);
    progress.setObjectName("UpdateProgress");
    progress.setWindowTitle("Update Results");
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only when the fetch lasts longer than 300 ms.
    progress.setMinimumDuration(300);

    ResultsUpdateSteps steps;
    steps.progress = [&progress](qint64 received, qint64 total) {
        // Kilobytes, so that the bar's int holds any size allowed.
        progress.setMaximum(total > 0 ? int(total >> 10) + 1 : 0);
        progress.setValue(int(received >> 10));
    };
    steps.fetched = [&progress](qint64) { progress.close(); };
    // The preview captures parent and source by reference; the dialog's Accepted result is the
    // answer to whether to merge.
    steps.preview = [&](ImportSession session, const ImportChoice& choice) {
        ImportResultsDialog dialog(parent, std::move(session), source->address);
        dialog.choose(choice);
        return dialog.exec() == QDialog::Accepted;
    };
    steps.merged = afterMerge;
    ResultsUpdate update(std::move(steps));
    QObject::connect(&progress, &QProgressDialog::canceled, &progress,
                     [&update] { update.cancel(); });
    const ResultsUpdateOutcome outcome = update.run(
        *source, {gameFolderOf(state).history(), state.digitCount, game, platform().now().date()});
    // Closed again for outcomes where fetched never ran, such as a failed or cancelled fetch.
    progress.close();
    if (outcome.kind == ResultsUpdateOutcome::Kind::Refused)
        platform().showError(QString::fromLocal8Bit(outcome.refusal + " Nothing was written."));
    // Only Written answers true. Refused is reported first, and every other kind ends quietly.
    return outcome.kind == ResultsUpdateOutcome::Kind::Written;
}
