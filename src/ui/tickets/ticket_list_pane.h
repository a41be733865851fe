#pragma once

#include "logic/tickets/ticket_list.h"

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class ResultGrid;
class TicketListKeeper;

// The ticket list of the tickets window: "Add a Ticket", the grid with its
// count and its menu, and "Add to Check Winning". It shows the list its keeper
// holds, again after every change; what needs the rest of the window (printing,
// the dialog, the check page) it asks for by its signals.
class TicketListPane : public QWidget {
    Q_OBJECT
public:
    explicit TicketListPane(TicketListKeeper& list, QWidget* parent = nullptr);

    ResultGrid* grid() const { return grid_; }
    QLabel* countLabel() const { return countLabel_; }
    QMenu* menu() const { return menu_; }

    // The grid shows the store's ticket table, as the window's show finds it.
    void bindTable();

    // The menu's commands.
    void enableMenu();
    void copySelected();
    void exportToExcel();
    void exportToText();
    void save();
    void load();
    void deleteCurrent();
    // The frame's Print: runs the menu's item, which waits for the list's first row.
    void triggerPrint();

signals:
    void printRequested();
    void addTicketRequested();
    void addToCheckRequested();

private:
    void buildMenu();
    void showChange(TicketTable which, const ListChange& change);

    TicketListKeeper& list_;
    QPushButton* addTicketButton_ = nullptr;
    ResultGrid* grid_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QPushButton* addToCheckButton_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* printItem_ = nullptr;
    // The items that wait for the list's first row.
    QList<QAction*> locked_;
};
