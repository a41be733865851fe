/*
 * Lets the user tick one digit per position in a digit grid, or fill the grid by a random draw,
 * and appends the result as one line to the current game's ticket list. The constructor builds the
 * grid and three buttons, routes their clicks through onClick and sizes the grid from the game's
 * digit count. OK assembles the ticket, appends it under the game folder, and asks the owning
 * tickets window to show the refreshed list before the dialog closes.
 */
#include "tickets/add_ticket_dialog.h"

#include "core/app_state.h"
#include "core/platform.h"
#include "shell/guarded_click.h"
#include "shell/window_host.h"
#include "tickets/digit_grid.h"
#include "tickets/manual_entry.h"
#include "tickets/tickets_window.h"
#include "tickets/ticket_list.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* makeButton(const char* name, const QString& text, const QString& hint) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setAutoDefault(false);
    return button;
}

// Only 3 and 4 are accepted. Any other DigitCount, such as 5, yields 0, and then Random and OK
// return without touching the grid.
int gameDigits() {
    const int d = appState().DigitCount;
    return d == 3 || d == 4 ? d : 0;
}

} // namespace

AddTicketDialog::AddTicketDialog(TicketsWindow* owner) : QDialog(owner), owner_(owner) {
    setObjectName("frmATicket");
    setWindowTitle("Add a Ticket");
    GroupBox1 = new DigitGrid;
    GroupBox1->setRadioRows(true);
    LMDTextButton5 = makeButton("LMDTextButton5", "Random", "Random ");
    LMDTextButton6 = makeButton("LMDTextButton6", "OK", "Add aTticket Now");
    LMDTextButton7 = makeButton("LMDTextButton7", "Close", "Close");

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(LMDTextButton5);
    buttons->addWidget(LMDTextButton6);
    buttons->addWidget(LMDTextButton7);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    onClick(LMDTextButton5, this, &AddTicketDialog::LMDTextButton5Click);
    onClick(LMDTextButton6, this, &AddTicketDialog::LMDTextButton6Click);
    onClick(LMDTextButton7, this, &AddTicketDialog::LMDTextButton7Click);
    // Runs once here so the grid already has the game's rows before the dialog is first shown.
    FormShow();
}

void AddTicketDialog::FormShow() {
    GroupBox1->applyDigitCount(gameDigits());
}

// Centres the dialog over the host frame after the base show. For example, a 200×100 dialog has
// rect().center() at (99,49), so a frame centre of (600,400) places it at (501,351).
void AddTicketDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (owner_)
        move(owner_->host().frameCentre() - rect().center());
}

void AddTicketDialog::LMDTextButton5Click() {
    const int digits = gameDigits();
    if (!digits)
        return;
    // The current ticks are read, changed in place by randomTicks and written back to the grid.
    DigitSelection ticks = GroupBox1->selection(digits);
    randomTicks(ticks, digits);
    GroupBox1->setSelection(ticks);
}

void AddTicketDialog::LMDTextButton6Click() {
    const int digits = gameDigits();
    if (!digits)
        return;
    const AssembledTicket ticket = assembleTicket(GroupBox1->selection(digits));
    // On failure the message is shown and the dialog stays open, so the ticks can be corrected.
    if (!ticket.ok()) {
        platform().showMessage(ticket.message);
        return;
    }
    const ListChange change = appendTicket(appState().GameDir, ticket.line);
    if (owner_)
        owner_->showFilled(TicketTable::Tickets, change);
    accept();
}

void AddTicketDialog::LMDTextButton7Click() {
    reject();
}
