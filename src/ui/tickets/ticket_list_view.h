#pragma once

#include "logic/tickets/ticket_list.h"

#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>

class QAction;
class QLabel;
class QMenu;
class ResultGrid;
class TicketListKeeper;

// Wide enough for the ID (50) and Tickets (140) columns, the frame and a scroll bar.
inline constexpr int kTicketListWidth = 50 + 140 + 30;

// The current game's digit count, or 0 when no game is loaded.
int currentGameDigits();

// What the ticket list and the check list share: a grid over the list's table,
// its count, its popup menu, and the menu's commands, each on the list's keeper.
// The grid shows the list again after every change the keeper tells.
class TicketListView : public QWidget {
    Q_OBJECT
public:
    // The menu's commands.
    void copySelected();
    void exportToExcel();
    void exportToText();
    // "Save Tickets": asks for a file and copies the list there.
    void save();
    // "Load Tickets": asks for a file whose lines replace the list.
    void load();
    // "Delete": asks, then removes the grid's current row, however many rows are
    // selected. An empty grid asks nothing.
    void deleteCurrent();
    // Enables the menu's items by the list, as the menu opens.
    virtual void enableMenu() = 0;

protected:
    // The derived view makes the grid, the label and the menu, then calls
    // showChanges() to follow the keeper.
    TicketListView(TicketListKeeper& list, QWidget* parent);
    void showChanges();
    // Runs each item's command inside the guard, enables the items as the menu
    // opens, and opens the menu on the grid.
    void connectMenu(std::initializer_list<std::pair<QAction*, std::function<void()>>> items);

    TicketListKeeper& list_;
    ResultGrid* grid_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QMenu* menu_ = nullptr;

private:
    // The grid shows the list's table again, the label its count, and the row
    // that the change made current.
    void showChange(TicketTable which, const ListChange& change);
};
