// The commands of the tickets window: the digit selection, the build, and the
// commands of the two ticket lists and their menus.
#include "core/app_state.h"
#include "core/file_names.h"
#include "core/platform.h"
#include "core/result_store.h"
#include "tickets/db_grid.h"
#include "tickets/digit_grid.h"
#include "tickets/digit_selection.h"
#include "tickets/tf_preset.h"
#include "tickets/tfrm_aticket.h"
#include "tickets/tfrm_tickets.h"
#include "tickets/ticket_builder.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>

namespace {

// Dialog titles shared by the selection commands and the list commands.
const char* const kSaveTitle = "Save To File";
const char* const kOpenTitle = "Load  From File";

} // namespace

void TfrmTickets::LMDTextButton1Click() {
    GroupBox1->selectAll();
}

void TfrmTickets::LMDTextButton2Click() {
    GroupBox1->clear();
}

// The dialog opens even when no game is loaded. A cancelled dialog (an empty name) or a digit
// count of 0 ends the command without writing anything.
void TfrmTickets::LMDTextButton3Click() {
    const int digits = digitCount();
    const QString chosen = platform().saveFileName(kSaveTitle, kSelectionFilter);
    if (chosen.isEmpty() || !digits)
        return;
    writeSelectionFile(localPath(selectionSavePath(chosen)), GroupBox1->selection(digits));
}

// When readSelectionFile yields no value for this digit count, the grid keeps its marks and
// kFormatError is shown.
void TfrmTickets::LMDTextButton4Click() {
    const int digits = digitCount();
    const QString chosen = platform().openFileName(kOpenTitle, kSelectionFilter);
    if (chosen.isEmpty() || !digits)
        return;
    if (const auto selection = readSelectionFile(localPath(chosen), digits))
        GroupBox1->setSelection(*selection);
    else
        platform().showMessage(kFormatError);
}

// Does nothing when no game is loaded. The panel is shown and painted before the build, because no
// event loop runs while it builds.
void TfrmTickets::LMDTextButton19Click() {
    const int digits = digitCount();
    if (!digits)
        return;
    resetProgress("Building Tickets...");
    showPanel();
    // The panel goes away however the build ends.
    struct HidePanel {
        TfrmTickets* window;
        ~HidePanel() { window->hideProgress(); }
    } hide{this};

    FillProgress progress;
    // Only four-digit games get a progress callback; for other counts progress stays empty. A call
    // with done 0 sizes the bar to total, and each later call advances it.
    if (digits == 4)
        progress = [this](int done, int total) {
            if (done == 0)
                showProgress(total);
            else
                advanceProgress(done);
        };
    const BuildOutcome out =
        BuildTickets(GroupBox1->selection(digits), appState().GameDir, progress);
    // On failure the message is shown and the ticket list is not refreshed.
    if (!out.built()) {
        platform().showMessage(out.message);
        return;
    }
    // The pair is the count and the row to make current: 120 tickets give {120, 1}, and an empty
    // build gives {0, 0}.
    showFilled(TicketTable::Tickets, {out.count, out.count ? 1 : 0});
}

// Runs as the menu opens and only ever enables items, so a grid without a model or rows leaves the
// items as they were.
void TfrmTickets::PopupMenuPopup() {
    // Once the list has held a row, these stay enabled for the window's life.
    if (tkDBGridEh->model() && tkDBGridEh->model()->rowCount() > 0)
        for (QAction* item : {SaveTickets1, Load1, Delete1, AddToCheckWinning1, Print1})
            item->setEnabled(true);
}

// Save and Delete are enabled only while DataMod exists, its winningQuery is open and the check
// grid has a row. This is decided afresh at each opening, and Load is never touched.
void TfrmTickets::PopupMenu2Popup() {
    const bool rows = DataMod && DataMod->winningQuery.isOpen() && checkDBGridEh->model() &&
                      checkDBGridEh->model()->rowCount() > 0;
    MenuItem1->setEnabled(rows);
    MenuItem4->setEnabled(rows);
}

void TfrmTickets::CopySelected1Click() {
    tkDBGridEh->copySelected();
}
void TfrmTickets::SaveToExcel1Click() {
    tkDBGridEh->exportTo(ExportKind::Excel);
}
void TfrmTickets::SaveToTxt1Click() {
    tkDBGridEh->exportTo(ExportKind::Text);
}
void TfrmTickets::DtkDBGridEh1Click() {
    checkDBGridEh->copySelected();
}
void TfrmTickets::SaveToExcel2Click() {
    checkDBGridEh->exportTo(ExportKind::Excel);
}
void TfrmTickets::SaveToTxt2Click() {
    checkDBGridEh->exportTo(ExportKind::Text);
}

// A cancelled dialog writes nothing; otherwise ticketSavePath and localPath turn the chosen name
// into the file that is written.
void TfrmTickets::saveList(TicketTable which) {
    const QString chosen = platform().saveFileName(kSaveTitle, kTicketFilter);
    if (chosen.isEmpty())
        return;
    saveTicketList(which, appState().GameDir, localPath(ticketSavePath(chosen)));
}

// Loads the chosen file into the given list and shows the change it reports; a cancelled dialog
// changes nothing.
void TfrmTickets::loadList(TicketTable which) {
    const QString chosen = platform().openFileName(kOpenTitle, kTicketFilter);
    if (chosen.isEmpty())
        return;
    showFilled(which, loadTicketList(which, appState().GameDir, localPath(chosen)));
}

// A grid with no model or no rows returns before the question is asked, and answering No leaves
// the list untouched.
void TfrmTickets::deleteCurrentLine(TicketTable which) {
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

void TfrmTickets::SaveTickets1Click() {
    saveList(TicketTable::Tickets);
}
void TfrmTickets::Load1Click() {
    loadList(TicketTable::Tickets);
}
void TfrmTickets::Delete1Click() {
    deleteCurrentLine(TicketTable::Tickets);
}
void TfrmTickets::MenuItem1Click() {
    saveList(TicketTable::CheckWinning);
}
void TfrmTickets::MenuItem2Click() {
    loadList(TicketTable::CheckWinning);
}
void TfrmTickets::MenuItem4Click() {
    deleteCurrentLine(TicketTable::CheckWinning);
}

// Switching to the Check Winning page afterwards puts the refreshed list in view.
void TfrmTickets::AddToCheckWinning1Click() {
    showFilled(TicketTable::CheckWinning, addToCheckWinning(appState().GameDir));
    LMDPageControl->setCurrentWidget(CheckWinng);
}

// Runs modally; the dialog lives on the stack and is destroyed when the command returns.
void TfrmTickets::Print1Click() {
    TF_preset dialog(this);
    dialog.exec();
}

void TfrmTickets::LMDTextButton13Click() {
    TfrmATicket dialog(this);
    dialog.exec();
}
