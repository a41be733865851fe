/*
 * The ticket list's shared commands as free functions, each taking the list's keeper and, where
 * needed, the grid. Saving and loading ask for a file and stop when the choice is cancelled.
 * Deleting asks only when the grid has rows.
 */
#include "ui/tickets/ticket_list_commands.h"

#include "logic/core/app_state.h"
#include "logic/core/file_names.h"
#include "logic/core/platform.h"
#include "logic/games/game_folder.h"
#include "logic/tickets/ticket_list_keeper.h"
#include "ui/widgets/result_grid.h"

#include <QLabel>

namespace {

const char* const kSaveTitle = "Save To File";
const char* const kOpenTitle = "Load  From File";

} // namespace

// The count is returned only for a game folder whose game has 3 or 4 digits; any other count gives
// 0, as does having no game.
int currentGameDigits() {
    const AppState& state = appState();
    const bool game =
        GameFolderOf(state).isGame() && (state.DigitCount == 3 || state.DigitCount == 4);
    return game ? state.DigitCount : 0;
}

void showListChange(ResultGrid* grid, QLabel* countLabel, TicketTable which,
                    const ListChange& change) {
    grid->bind(tableQuery(which));
    countLabel->setText(countText(change.count));
    grid->setCurrentRowNumber(change.currentRow);
}

void saveListAs(const TicketListKeeper& list) {
    const QString chosen = platform().saveFileName(kSaveTitle, kTicketFilter);
    // An empty name means the file dialog was cancelled, and then nothing is saved.
    if (chosen.isEmpty())
        return;
    list.saveTo(GameFolderOf(appState()), localPath(ticketSavePath(chosen)));
}

void loadListFrom(TicketListKeeper& list) {
    const QString chosen = platform().openFileName(kOpenTitle, kTicketFilter);
    if (chosen.isEmpty())
        return;
    list.load(GameFolderOf(appState()), localPath(chosen));
}

void deleteCurrentLine(TicketListKeeper& list, ResultGrid* grid) {
    QAbstractItemModel* model = grid->model();
    // With no model or no rows there is nothing to delete, so no question is asked.
    if (!model || model->rowCount() == 0)
        return;
    if (!platform().askYesNo("Delete Current Line Now?", "Information",
                             Platform::Icon::Information))
        return;
    list.deleteLine(GameFolderOf(appState()), grid->currentRowNumber());
}
