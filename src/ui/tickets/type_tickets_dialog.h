#pragma once

#include "logic/tickets/ticket_list_keeper.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Type or Paste Tickets": tickets written as players write them, appended to
// the ticket list in one step. Pieces that are not tickets of the game are
// named and nothing is added until they are mended or removed.
class TypeTicketsDialog : public QDialog {
    Q_OBJECT
public:
    TypeTicketsDialog(TicketListKeeper& list, QWidget* parent);

    // Appends the typed tickets and closes, or names what is not a ticket.
    void addTickets();

private:
    TicketListKeeper& list_;
    QPlainTextEdit* textEdit_ = nullptr;
    QLabel* problemLabel_ = nullptr; // the pieces that are not tickets
    QPushButton* addButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
