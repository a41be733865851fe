#pragma once

#include "logic/tickets/ticket_list_keeper.h"

#include <QDialog>

class QPushButton;
class DigitGrid;
class WindowHost;

// "Add a Ticket": one digit per position, chosen or drawn at random, appended to
// the ticket list through its keeper.
class AddTicketDialog : public QDialog {
    Q_OBJECT
public:
    AddTicketDialog(TicketListKeeper& list, const WindowHost& host, QWidget* parent);

public slots:
    // The digit rows the game has.
    void runShowSequence();
    void drawRandom();
    // Appends the ticket and closes.
    void addTicket();
    void cancel();
    // Opens "Type or Paste Tickets"; closes when its tickets were added.
    void typeTickets();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TicketListKeeper& list_;
    const WindowHost& host_;
    DigitGrid* digitGrid_ = nullptr; // one tick per row
    QPushButton* randomButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* typeButton_ = nullptr; // "Type or Paste...": several tickets as text
};
