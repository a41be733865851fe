// The commands of the tickets window: the digit selection, the build, and the
// commands of its parts, which the window's menus and the frame reach here.
#include "logic/core/app_state.h"
#include "logic/core/file_names.h"
#include "logic/core/platform.h"
#include "logic/games/game_folder.h"
#include "logic/tickets/digit_selection.h"
#include "logic/tickets/ticket_builder.h"
#include "ui/tickets/add_ticket_dialog.h"
#include "ui/tickets/check_winning_page.h"
#include "ui/tickets/digit_grid.h"
#include "ui/tickets/print_dialog.h"
#include "ui/tickets/progress_panel.h"
#include "ui/tickets/save_play_dialog.h"
#include "ui/tickets/ticket_list_pane.h"
#include "ui/tickets/ticket_list_view.h"
#include "ui/tickets/tickets_window.h"

#include <QTabWidget>

namespace {

// Shared by the file dialogs of saveSelection and loadSelection.
const char* const kSaveTitle = "Save To File";
const char* const kOpenTitle = "Load  From File";

} // namespace

void TicketsWindow::selectAllDigits() {
    digitGrid_->selectAll();
}

void TicketsWindow::clearDigits() {
    digitGrid_->clear();
}

void TicketsWindow::saveSelection() {
    const int digits = currentGameDigits();
    const QString chosen = platform().saveFileName(kSaveTitle, kSelectionFilter);
    // The file dialog is shown even when currentGameDigits gives 0. In that case the chosen name
    // is ignored and nothing is written.
    if (chosen.isEmpty() || !digits)
        return;
    writeSelectionFile(localPath(selectionSavePath(chosen)), digitGrid_->selection(digits));
}

void TicketsWindow::loadSelection() {
    const int digits = currentGameDigits();
    const QString chosen = platform().openFileName(kOpenTitle, kSelectionFilter);
    if (chosen.isEmpty() || !digits)
        return;
    const std::string path = localPath(chosen);
    // An empty result means the file does not hold a selection for this digit count, and
    // selectionFormatError explains why.
    if (const auto selection = readSelectionFile(path, digits))
        digitGrid_->setSelection(*selection);
    else
        platform().showMessage(QString::fromLocal8Bit(selectionFormatError(path, digits)));
}

void TicketsWindow::build() {
    const int digits = currentGameDigits();
    if (!digits)
        return;
    // Reset comes before begin. The HidePanel guard below hides the panel however build leaves,
    // including by an exception.
    resetProgress("Building Tickets...");
    progress_->begin();
    // The panel goes away however the build ends.
    struct HidePanel {
        TicketsWindow* window;
        ~HidePanel() { window->hideProgress(); }
    } hide{this};

    FillProgress progress;
    // Progress is reported only for 4-digit games; other games pass an empty callback. The first
    // call, such as (0, 10000), sets the maximum, and later calls such as (500, 10000) advance to
    // done.
    if (digits == 4)
        progress = [this](int done, int total) {
            if (done == 0)
                showProgress(total);
            else
                advanceProgress(done);
        };
    // The :: prefix reaches the free function rather than the member buildTickets() of the same
    // name.
    const BuildOutcome out = ::buildTickets(digitGrid_->selection(digits), gameFolderOf(appState()),
                                            ticketList_, progress);
    if (!out.built())
        platform().showMessage(out.message);
}

// This and the ticket-grid slots below each forward one command to the ticket list pane, which
// does the work on its grid.
void TicketsWindow::enableTicketMenu() {
    ticketPane_->enableMenu();
}
void TicketsWindow::copyTickets() {
    ticketPane_->copySelected();
}
void TicketsWindow::exportTicketsToExcel() {
    ticketPane_->exportToExcel();
}
void TicketsWindow::exportTicketsToText() {
    ticketPane_->exportToText();
}
void TicketsWindow::saveTickets() {
    ticketPane_->save();
}
void TicketsWindow::loadTickets() {
    ticketPane_->load();
}
void TicketsWindow::deleteTicket() {
    ticketPane_->deleteCurrent();
}

// The check-grid slots forward in the same way to the check page.
void TicketsWindow::enableCheckMenu() {
    checkPage_->enableMenu();
}
void TicketsWindow::copyCheckList() {
    checkPage_->copySelected();
}
void TicketsWindow::exportCheckListToExcel() {
    checkPage_->exportToExcel();
}
void TicketsWindow::exportCheckListToText() {
    checkPage_->exportToText();
}
void TicketsWindow::saveCheckList() {
    checkPage_->save();
}
void TicketsWindow::loadCheckList() {
    checkPage_->load();
}
void TicketsWindow::deleteCheckLine() {
    checkPage_->deleteCurrent();
}

void TicketsWindow::showCheckPage() {
    checkPage_->showPage();
}
void TicketsWindow::showDrawingNumber() {
    checkPage_->showDrawingNumber();
}
void TicketsWindow::checkWinning() {
    checkPage_->checkWinning();
}

void TicketsWindow::addToCheckList() {
    // The check keeper takes the ticket list of the current game folder, then the tab switches so
    // the user sees the result.
    checkList_.takeTicketList(gameFolderOf(appState()));
    pages_->setCurrentWidget(checkPage_);
}

void TicketsWindow::saveAsPlay() {
    SavePlayDialog dialog(this);
    // The dialog is modal. The saved text is shown only when the dialog is accepted.
    if (dialog.exec() == QDialog::Accepted)
        platform().showMessage(QString::fromLocal8Bit(dialog.savedText()));
}

void TicketsWindow::print() {
    // Both dialogs here are modal and on the stack, so each is destroyed when exec returns.
    // AddTicketDialog gets ticketList_ so that it can change the list.
    PrintDialog dialog(host_, this);
    dialog.exec();
}

void TicketsWindow::addTicket() {
    AddTicketDialog dialog(ticketList_, host_, this);
    dialog.exec();
}
