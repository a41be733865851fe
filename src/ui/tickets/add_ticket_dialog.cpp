/*
 * Builds the "Add a Ticket" dialog, a DigitGrid in radio-row mode beside four buttons, each wired
 * through onClick to a slot. The game's digit count is read from appState each time it is needed,
 * so a count other than 3 or 4 leaves the grid fully enabled while Random and OK do nothing. OK
 * assembles the ticked digits into one ticket line and appends it through the shared
 * TicketListKeeper, and "Type or Paste..." passes that same keeper to a nested dialog.
 */
#include "ui/tickets/add_ticket_dialog.h"

#include "logic/core/app_state.h"
#include "logic/core/platform.h"
#include "logic/games/game_folder.h"
#include "logic/tickets/manual_entry.h"
#include "ui/host/window_host.h"
#include "ui/tickets/digit_grid.h"
#include "ui/tickets/type_tickets_dialog.h"
#include "ui/widgets/guarded_click.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/widget_kit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Maps the app's digit count to 3 or 4, and anything else to 0, which the slots read as "no game
// to build a ticket for".
int gameDigits() {
    const int d = appState().digitCount;
    return d == 3 || d == 4 ? d : 0;
}

} // namespace

AddTicketDialog::AddTicketDialog(TicketListKeeper& list, const WindowHost& host, QWidget* parent)
    : QDialog(parent), list_(list), host_(host) {
    setObjectName("frmATicket");
    setHelpTopic(this, HelpTopic::AddTicket);
    setWindowTitle("Add a Ticket");
    digitGrid_ = new DigitGrid;
    digitGrid_->setRadioRows(true);
    randomButton_ = makeButton(nullptr, "LMDTextButton5", "Random", "Random ");
    okButton_ = makeButton(nullptr, "LMDTextButton6", "OK", "Add aTticket Now");
    closeButton_ = makeButton(nullptr, "LMDTextButton7", "Close", "Close");
    typeButton_ = makeButton(nullptr, "TypeTicketsButton", "Type or Paste...",
                             "Type or paste several tickets as text");
    // Enter in the dialog adds nothing by itself.
    for (QPushButton* b : {randomButton_, okButton_, closeButton_, typeButton_})
        b->setAutoDefault(false);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(randomButton_);
    buttons->addWidget(okButton_);
    buttons->addWidget(closeButton_);
    buttons->addSpacing(8);
    buttons->addWidget(typeButton_);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(digitGrid_);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    onClick(randomButton_, this, &AddTicketDialog::drawRandom);
    onClick(okButton_, this, &AddTicketDialog::addTicket);
    onClick(closeButton_, this, &AddTicketDialog::cancel);
    onClick(typeButton_, this, &AddTicketDialog::typeTickets);
    runShowSequence();
}

void AddTicketDialog::runShowSequence() {
    digitGrid_->applyDigitCount(gameDigits());
}

void AddTicketDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // rect() is in the dialog's own coordinates, so subtracting its centre from the host frame's
    // centre gives the top-left that centres the dialog; this runs after the base call on every
    // showing.
    move(host_.frameCentre() - rect().center());
}

void AddTicketDialog::drawRandom() {
    const int digits = gameDigits();
    if (!digits)
        return;
    DigitSelection ticks = digitGrid_->selection(digits);
    // randomTicks works on the ticks just read from the grid, and the grid then shows whatever it
    // left in them.
    randomTicks(ticks, digits);
    digitGrid_->setSelection(ticks);
}

void AddTicketDialog::addTicket() {
    const int digits = gameDigits();
    if (!digits)
        return;
    const AssembledTicket ticket = assembleTicket(digitGrid_->selection(digits));
    // A failed assembly shows its message and keeps the dialog open with the ticks untouched.
    if (!ticket.ok()) {
        platform().showMessage(ticket.message);
        return;
    }
    list_.append(gameFolderOf(appState()), ticket.line);
    accept();
}

void AddTicketDialog::typeTickets() {
    TypeTicketsDialog typed(list_, this);
    // The nested dialog runs modally on the stack with the same keeper; only its acceptance closes
    // this dialog as well.
    if (typed.exec() == QDialog::Accepted)
        accept();
}

void AddTicketDialog::cancel() {
    reject();
}
