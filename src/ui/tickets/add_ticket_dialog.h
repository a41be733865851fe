#pragma once

#include "logic/tickets/ticket_list.h"

#include <QDialog>

class QPushButton;
class DigitGrid;
class WindowHost;

// The ticket list an added ticket shows in.
class TicketListView {
public:
    virtual ~TicketListView() = default;
    // Shows a list that a command has just filled: count label and current row.
    virtual void showFilled(TicketTable which, const ListChange& change) = 0;
};

// "Add a Ticket": one digit per position, chosen or drawn at random, appended to
// the ticket list of the window that opened the dialog.
class AddTicketDialog : public QDialog {
    Q_OBJECT
public:
    AddTicketDialog(TicketListView& list, const WindowHost& host, QWidget* parent);

    DigitGrid* digitGrid = nullptr; // one tick per row
    QPushButton* randomButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* closeButton = nullptr;

public slots:
    // The digit rows the game has.
    void runShowSequence();
    void drawRandom();
    // Appends the ticket and closes.
    void addTicket();
    void cancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TicketListView& list_;
    const WindowHost& host_;
};
