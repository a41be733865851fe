// The commands of the tickets window: the digit selection, the build, and the
// commands of the two ticket lists and their menus.
#include "core/app_state.h"
#include "core/file_names.h"
#include "core/platform.h"
#include "core/result_store.h"
#include "tickets/result_grid.h"
#include "tickets/digit_grid.h"
#include "tickets/digit_selection.h"
#include "tickets/print_dialog.h"
#include "tickets/add_ticket_dialog.h"
#include "tickets/tickets_window.h"
#include "tickets/ticket_builder.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>

namespace {

// Titles for the file dialogs of the selection commands and the list commands.
const char* const kSaveTitle = "Save To File";
const char* const kOpenTitle = "Load  From File";

} // namespace

void TicketsWindow::LMDTextButton1Click() {
    GroupBox1->selectAll();
}

void TicketsWindow::LMDTextButton2Click() {
    GroupBox1->clear();
}

// With no game (digit count 0) or a cancelled dialog, the command ends with nothing written; the
// dialog itself still opens first.
void TicketsWindow::LMDTextButton3Click() {
    const int digits = digitCount();
    const QString chosen = platform().saveFileName(kSaveTitle, kSelectionFilter);
    if (chosen.isEmpty() || !digits)
        return;
    writeSelectionFile(localPath(selectionSavePath(chosen)), GroupBox1->selection(digits));
}

// A file that readSelectionFile cannot read for this digit count leaves the grid unchanged and
// shows kFormatError.
void TicketsWindow::LMDTextButton4Click() {
    const int digits = digitCount();
    const QString chosen = platform().openFileName(kOpenTitle, kSelectionFilter);
    if (chosen.isEmpty() || !digits)
        return;
    if (const auto selection = readSelectionFile(localPath(chosen), digits))
        GroupBox1->setSelection(*selection);
    else
        platform().showMessage(kFormatError);
}

// Returns at once when no game is loaded. The panel is painted before the build because no event
// loop runs during it.
void TicketsWindow::LMDTextButton19Click() {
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
    // Only four-digit games pass a callback; other counts pass an empty FillProgress. The bar is
    // written directly: done 0 sets its range to 0..total, and every call sets its value, so 0 is
    // shown first.
    if (digits == 4)
        progress = [this](int done, int total) {
            if (done == 0)
                ProgressBar->setRange(0, total);
            ProgressBar->setValue(done);
        };
    const BuildOutcome out =
        BuildTickets(GroupBox1->selection(digits), appState().GameDir, progress);
    // A failed build shows its message, and the ticket list is left unrefreshed.
    if (!out.built()) {
        platform().showMessage(out.message);
        return;
    }
    // The pair is the count and the current row: a build of 50 tickets shows 50 with row 1
    // current, and an empty build shows 0 with row 0.
    showFilled(TicketTable::Tickets, {out.count, out.count ? 1 : 0});
}

// Called as the menu opens; it never disables, so a grid without a model or rows leaves the items
// unchanged.
void TicketsWindow::PopupMenuPopup() {
    // Once the list has held a row, these stay enabled for the window's life.
    if (tkDBGridEh->model() && tkDBGridEh->model()->rowCount() > 0)
        for (QAction* item : {SaveTickets1, Load1, Delete1, AddToCheckWinning1, Print1})
            item->setEnabled(true);
}

// Save and Delete follow the check list on every opening: they are on only while resultStore
// exists, its winningQuery is open and the grid has a row. Load is left alone.
void TicketsWindow::PopupMenu2Popup() {
    const bool rows = resultStore && resultStore->winningQuery.isOpen() && checkDBGridEh->model() &&
                      checkDBGridEh->model()->rowCount() > 0;
    MenuItem1->setEnabled(rows);
    MenuItem4->setEnabled(rows);
}

void TicketsWindow::CopySelected1Click() {
    tkDBGridEh->copySelected();
}
void TicketsWindow::SaveToExcel1Click() {
    tkDBGridEh->exportTo(ExportKind::Excel);
}
void TicketsWindow::SaveToTxt1Click() {
    tkDBGridEh->exportTo(ExportKind::Text);
}
void TicketsWindow::DtkDBGridEh1Click() {
    checkDBGridEh->copySelected();
}
void TicketsWindow::SaveToExcel2Click() {
    checkDBGridEh->exportTo(ExportKind::Excel);
}
void TicketsWindow::SaveToTxt2Click() {
    checkDBGridEh->exportTo(ExportKind::Text);
}

// Nothing is written when the dialog is cancelled; the chosen name goes through ticketSavePath and
// localPath first.
void TicketsWindow::saveList(TicketTable which) {
    const QString chosen = platform().saveFileName(kSaveTitle, kTicketFilter);
    if (chosen.isEmpty())
        return;
    saveTicketList(which, appState().GameDir, localPath(ticketSavePath(chosen)));
}

// A cancelled dialog changes nothing; otherwise the list is refilled from the file and the
// reported change is shown.
void TicketsWindow::loadList(TicketTable which) {
    const QString chosen = platform().openFileName(kOpenTitle, kTicketFilter);
    if (chosen.isEmpty())
        return;
    showFilled(which, loadTicketList(which, appState().GameDir, localPath(chosen)));
}

// The question is never asked for a grid with no model or no rows, and a No answer keeps the list
// as it is.
void TicketsWindow::deleteCurrentLine(TicketTable which) {
    QAbstractItemModel* model = grid(which)->model();
    if (!model || model->rowCount() == 0)
        return;
    if (!platform().askYesNo("Delete Current Line Now?", "Information",
                             Platform::Icon::Information))
        return;
    // Only the current row goes, however many rows are selected.
    const int row = grid(which)->currentRow1();
    showFilled(which, deleteListLine(which, appState().GameDir, row));
}

void TicketsWindow::SaveTickets1Click() {
    saveList(TicketTable::Tickets);
}
void TicketsWindow::Load1Click() {
    loadList(TicketTable::Tickets);
}
void TicketsWindow::Delete1Click() {
    deleteCurrentLine(TicketTable::Tickets);
}
void TicketsWindow::MenuItem1Click() {
    saveList(TicketTable::CheckWinning);
}
void TicketsWindow::MenuItem2Click() {
    loadList(TicketTable::CheckWinning);
}
void TicketsWindow::MenuItem4Click() {
    deleteCurrentLine(TicketTable::CheckWinning);
}

// The page switch brings the check list into view after it is refreshed.
void TicketsWindow::AddToCheckWinning1Click() {
    showFilled(TicketTable::CheckWinning, addToCheckWinning(appState().GameDir));
    LMDPageControl->setCurrentWidget(CheckWinng);
}

void TicketsWindow::Print1Click() {
    // The dialog gets the window's host as well as the window as its parent. It runs modally and
    // is destroyed on return.
    PrintDialog dialog(host_, this);
    dialog.exec();
}

// Runs modally; this command does not refresh the ticket list after the dialog closes.
void TicketsWindow::LMDTextButton13Click() {
    AddTicketDialog dialog(this);
    dialog.exec();
}
