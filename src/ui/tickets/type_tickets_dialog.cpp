/*
 * Collects tickets typed or pasted as free text and appends them to the ticket list keeper given
 * to the constructor. Add parses the text for the current game's digit count. If any piece is not
 * a ticket, or there is nothing at all, the problem label names what is wrong and the dialog stays
 * open with nothing appended. Otherwise every parsed ticket goes to the keeper in a single append
 * and the dialog is accepted. Cancel rejects without touching the list.
 */
#include "ui/tickets/type_tickets_dialog.h"

#include "logic/core/app_state.h"
#include "logic/games/game_folder.h"
#include "logic/tickets/manual_entry.h"
#include "ui/widgets/guarded_click.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/widget_kit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// At most this many pieces are named; the rest are counted.
constexpr size_t kNamedPieces = 20;

} // namespace

// list_ is held by reference, so the keeper passed in must outlive the dialog.
TypeTicketsDialog::TypeTicketsDialog(TicketListKeeper& list, QWidget* parent)
    : QDialog(parent), list_(list) {
    setObjectName("TypeTickets");
    setHelpTopic(this, HelpTopic::AddTicket);
    setWindowTitle("Type or Paste Tickets");
    auto* hint = new QLabel("One ticket a line, or several separated by blanks or commas: "
                            "123 456 789, 1-2-3 or 1 2 3.",
                            this);
    hint->setWordWrap(true);
    textEdit_ = new QPlainTextEdit(this);
    textEdit_->setObjectName("TicketText");
    textEdit_->setMinimumSize(360, 200);
    problemLabel_ = makeProblemLabel(this);
    addButton_ = makeButton(this, "AddButton", "Add", "Add the tickets to the ticket list");
    cancelButton_ = makeButton(this, "CancelButton", "Cancel", "Close without change");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(textEdit_, 1);
    layout->addWidget(problemLabel_);
    layout->addLayout(makeOkCancelRow(addButton_, cancelButton_));
    onClick(addButton_, this, &TypeTicketsDialog::addTickets);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void TypeTicketsDialog::addTickets() {
    const int digits = appState().digitCount;
    const TypedTickets typed =
        parseTypedTickets(textEdit_->toPlainText().toLatin1().toStdString(), digits);
    QStringList problems;
    // Only the first kNamedPieces bad pieces are listed, and the rest are counted. For example, 23
    // bad pieces give 20 named lines followed by "and 3 more".
    for (size_t i = 0; i < typed.notTickets.size() && i < kNamedPieces; ++i)
        problems << QString::fromLatin1(typed.notTickets[i]);
    if (typed.notTickets.size() > kNamedPieces)
        problems << QString("and %1 more").arg(typed.notTickets.size() - kNamedPieces);
    // Empty text has no bad pieces, so it gets its own message; Add therefore never accepts when
    // nothing would be appended.
    if (problems.isEmpty() && typed.tickets.empty())
        problems << "Type at least one ticket.";
    if (!problems.isEmpty()) {
        problemLabel_->setText(problems.join('\n'));
        problemLabel_->show();
        return;
    }
    // Nothing is appended until every piece parsed as a ticket, so one bad piece keeps the whole
    // text out of the list.
    list_.append(gameFolderOf(appState()), typed.tickets);
    accept();
}
