/*
 * Holds the behaviour the ticket list and the check list share. A derived view makes grid_,
 * countLabel_ and menu_, then calls showChanges and connectMenu, and both of these use those
 * members. After that, each change the keeper reports binds the grid again and moves its current
 * row, and each menu command runs inside the guard.
 */
#include "ui/tickets/ticket_list_view.h"

#include "logic/core/app_state.h"
#include "logic/core/file_names.h"
#include "logic/core/platform.h"
#include "logic/games/game_folder.h"
#include "logic/tickets/ticket_list_keeper.h"
#include "ui/widgets/guarded_click.h"
#include "ui/widgets/result_grid.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace {

const char* const kSaveTitle = "Save To File";
const char* const kOpenTitle = "Load  From File";

} // namespace

int currentGameDigits() {
    const AppState& state = appState();
    const bool game =
        gameFolderOf(state).isGame() && (state.digitCount == 3 || state.digitCount == 4);
    return game ? state.digitCount : 0;
}

TicketListView::TicketListView(TicketListKeeper& list, QWidget* parent)
    : QWidget(parent), list_(list) {}

void TicketListView::showChanges() {
    // Each call adds one more connection, so a view must call it only once.
    connect(&list_, &TicketListKeeper::changed, this, &TicketListView::showChange);
}

void TicketListView::connectMenu(
    std::initializer_list<std::pair<QAction*, std::function<void()>>> items) {
    for (const auto& [item, command] : items)
        connect(item, &QAction::triggered, this, [command = command] { guarded(command); });
    // enableMenu is virtual, so each derived view decides which items to enable each time the menu
    // is about to open.
    connect(menu_, &QMenu::aboutToShow, this, [this] { guarded([&] { enableMenu(); }); });
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(grid_->viewport()->mapToGlobal(at)); });
}

void TicketListView::showChange(TicketTable which, const ListChange& change) {
    grid_->bind(tableQuery(which));
    countLabel_->setText(countText(change.count));
    // Setting the current row after binding puts it on the row the change reported, not on
    // wherever the new model starts.
    grid_->setCurrentRowNumber(change.currentRow);
}

void TicketListView::copySelected() {
    grid_->copySelected();
}

void TicketListView::exportToExcel() {
    grid_->exportTo(ExportKind::Excel);
}

void TicketListView::exportToText() {
    grid_->exportTo(ExportKind::Text);
}

void TicketListView::save() {
    const QString chosen = platform().saveFileName(kSaveTitle, kTicketFilter);
    if (chosen.isEmpty())
        return;
    list_.saveTo(gameFolderOf(appState()), localPath(ticketSavePath(chosen)));
}

void TicketListView::load() {
    const QString chosen = platform().openFileName(kOpenTitle, kTicketFilter);
    if (chosen.isEmpty())
        return;
    list_.load(gameFolderOf(appState()), localPath(chosen));
}

void TicketListView::deleteCurrent() {
    QAbstractItemModel* model = grid_->model();
    if (!model || model->rowCount() == 0)
        return;
    if (!platform().askYesNo("Delete Current Line Now?", "Information",
                             Platform::Icon::Information))
        return;
    // Only the current row is passed, so other selected rows are kept.
    list_.deleteLine(gameFolderOf(appState()), grid_->currentRowNumber());
}
