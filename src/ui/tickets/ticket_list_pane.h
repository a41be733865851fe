#pragma once

#include "ui/tickets/ticket_list_view.h"

class MoneyPanel;
class QAction;
class QPushButton;
class TicketListKeeper;

// The commands of the tickets window that the list's buttons and menu offer:
// what needs the rest of the window (printing, the dialogs, the check page).
struct TicketListCommands {
    QAction* print = nullptr;
    QAction* addTicket = nullptr;
    QAction* addToCheck = nullptr;
    QAction* saveAsPlay = nullptr;
};

// The ticket list of the tickets window: "Add a Ticket", the grid with its
// count and its menu, and "Add to Check Winning". It shows the list its keeper
// holds, again after every change; its own menu items act on the list, the
// window's commands on the rest of the window.
class TicketListPane : public TicketListView {
    Q_OBJECT
public:
    TicketListPane(TicketListKeeper& list, const TicketListCommands& commands,
                   QWidget* parent = nullptr);

    // The grid shows the store's ticket table, as the window's show finds it.
    void bindTable();

    // Enables the menu items that wait for the list's first row.
    void enableMenu() override;
    // The list's price and odds, below its count.
    MoneyPanel* moneyPanel() const { return moneyPanel_; }

private:
    void buildMenu(const TicketListCommands& commands);

    QPushButton* addTicketButton_ = nullptr;
    QPushButton* addToCheckButton_ = nullptr;
    QPushButton* saveAsPlayButton_ = nullptr;
    MoneyPanel* moneyPanel_ = nullptr;
    // The items that wait for the list's first row.
    QList<QAction*> locked_;
};
