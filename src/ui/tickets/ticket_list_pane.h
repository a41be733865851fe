#pragma once

#include "ui/tickets/ticket_list_view.h"

class MoneyPanel;
class QAction;
class QPushButton;
class TicketListKeeper;

// The ticket list of the tickets window: "Add a Ticket", the grid with its
// count and its menu, and "Add to Check Winning". It shows the list its keeper
// holds, again after every change; what needs the rest of the window (printing,
// the dialog, the check page) it asks for by its signals.
class TicketListPane : public TicketListView {
    Q_OBJECT
public:
    explicit TicketListPane(TicketListKeeper& list, QWidget* parent = nullptr);

    // The grid shows the store's ticket table, as the window's show finds it.
    void bindTable();

    // Enables the menu items that wait for the list's first row.
    void enableMenu() override;
    // The frame's Print: runs the menu's item, which waits for the list's first row.
    void triggerPrint();
    // The list's price and odds, below its count.
    MoneyPanel* moneyPanel() const { return moneyPanel_; }

signals:
    void printRequested();
    void addTicketRequested();
    void addToCheckRequested();
    void saveAsPlayRequested();

private:
    void buildMenu();

    QPushButton* addTicketButton_ = nullptr;
    QPushButton* addToCheckButton_ = nullptr;
    QPushButton* saveAsPlayButton_ = nullptr;
    QAction* printItem_ = nullptr;
    MoneyPanel* moneyPanel_ = nullptr;
    // The items that wait for the list's first row.
    QList<QAction*> locked_;
};
