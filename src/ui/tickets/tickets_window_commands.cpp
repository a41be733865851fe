// The commands of the tickets window: the digit selection, the build, and the
// commands of the two ticket lists and their menus.
#include "logic/core/app_state.h"
#include "logic/core/file_names.h"
#include "logic/core/platform.h"
#include "logic/games/game_folder.h"
#include "logic/store/result_store.h"
#include "logic/tickets/digit_selection.h"
#include "logic/tickets/ticket_builder.h"
#include "ui/tickets/add_ticket_dialog.h"
#include "ui/tickets/digit_grid.h"
#include "ui/tickets/print_dialog.h"
#include "ui/tickets/tickets_window.h"
#include "ui/widgets/result_grid.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>

namespace {

const char* const kSaveTitle = "Save To File";
const char* const kOpenTitle = "Load  From File";

} // namespace

void TicketsWindow::selectAllDigits() {
    digitGrid->selectAll();
}

void TicketsWindow::clearDigits() {
    digitGrid->clear();
}

void TicketsWindow::saveSelection() {
    const int digits = digitCount();
    const QString chosen = platform().saveFileName(kSaveTitle, kSelectionFilter);
    if (chosen.isEmpty() || !digits)
        return;
    writeSelectionFile(localPath(selectionSavePath(chosen)), digitGrid->selection(digits));
}

void TicketsWindow::loadSelection() {
    const int digits = digitCount();
    const QString chosen = platform().openFileName(kOpenTitle, kSelectionFilter);
    if (chosen.isEmpty() || !digits)
        return;
    if (const auto selection = readSelectionFile(localPath(chosen), digits))
        digitGrid->setSelection(*selection);
    else
        platform().showMessage(kFormatError);
}

void TicketsWindow::build() {
    const int digits = digitCount();
    if (!digits)
        return;
    resetProgress("Building Tickets...");
    showPanel();
    // The panel goes away however the build ends.
    struct HidePanel {
        TicketsWindow* window;
        ~HidePanel() { window->hideProgress(); }
    } hide{this};

    FillProgress progress;
    if (digits == 4)
        progress = [this](int done, int total) {
            if (done == 0)
                showProgress(total);
            else
                advanceProgress(done);
        };
    const BuildOutcome out =
        BuildTickets(digitGrid->selection(digits), GameFolderOf(appState()), progress);
    if (!out.built()) {
        platform().showMessage(out.message);
        return;
    }
    showFilled(TicketTable::Tickets, {out.count, out.count ? 1 : 0});
}

void TicketsWindow::enableTicketMenu() {
    // Once the list has held a row, these stay enabled for the window's life.
    if (ticketGrid->model() && ticketGrid->model()->rowCount() > 0)
        for (QAction* item :
             {saveTicketsItem, loadTicketsItem, deleteTicketItem, addToCheckItem, printItem})
            item->setEnabled(true);
}

void TicketsWindow::enableCheckMenu() {
    const bool rows = resultStore && resultStore->winningQuery.isOpen() && checkGrid->model() &&
                      checkGrid->model()->rowCount() > 0;
    saveCheckListItem->setEnabled(rows);
    deleteCheckLineItem->setEnabled(rows);
}

void TicketsWindow::copyTickets() {
    ticketGrid->copySelected();
}
void TicketsWindow::exportTicketsToExcel() {
    ticketGrid->exportTo(ExportKind::Excel);
}
void TicketsWindow::exportTicketsToText() {
    ticketGrid->exportTo(ExportKind::Text);
}
void TicketsWindow::copyCheckList() {
    checkGrid->copySelected();
}
void TicketsWindow::exportCheckListToExcel() {
    checkGrid->exportTo(ExportKind::Excel);
}
void TicketsWindow::exportCheckListToText() {
    checkGrid->exportTo(ExportKind::Text);
}

void TicketsWindow::saveList(TicketTable which) {
    const QString chosen = platform().saveFileName(kSaveTitle, kTicketFilter);
    if (chosen.isEmpty())
        return;
    saveTicketList(which, GameFolderOf(appState()), localPath(ticketSavePath(chosen)));
}

void TicketsWindow::loadList(TicketTable which) {
    const QString chosen = platform().openFileName(kOpenTitle, kTicketFilter);
    if (chosen.isEmpty())
        return;
    showFilled(which, loadTicketList(which, GameFolderOf(appState()), localPath(chosen)));
}

void TicketsWindow::deleteCurrentLine(TicketTable which) {
    QAbstractItemModel* model = grid(which)->model();
    if (!model || model->rowCount() == 0)
        return;
    if (!platform().askYesNo("Delete Current Line Now?", "Information",
                             Platform::Icon::Information))
        return;
    // Only the current row goes, however many rows are selected.
    const int row = grid(which)->currentRowNumber();
    showFilled(which, deleteListLine(which, GameFolderOf(appState()), row));
}

void TicketsWindow::saveTickets() {
    saveList(TicketTable::Tickets);
}
void TicketsWindow::loadTickets() {
    loadList(TicketTable::Tickets);
}
void TicketsWindow::deleteTicket() {
    deleteCurrentLine(TicketTable::Tickets);
}
void TicketsWindow::saveCheckList() {
    saveList(TicketTable::CheckWinning);
}
void TicketsWindow::loadCheckList() {
    loadList(TicketTable::CheckWinning);
}
void TicketsWindow::deleteCheckLine() {
    deleteCurrentLine(TicketTable::CheckWinning);
}

void TicketsWindow::addToCheckList() {
    showFilled(TicketTable::CheckWinning, addToCheckWinning(GameFolderOf(appState())));
    pages->setCurrentWidget(checkPage);
}

void TicketsWindow::print() {
    PrintDialog dialog(host_, this);
    dialog.exec();
}

void TicketsWindow::addTicket() {
    AddTicketDialog dialog(*this, host_, this);
    dialog.exec();
}
