#pragma once

#include "logic/tickets/ticket_list.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLayout;
class QMenu;
class QPushButton;
class ResultGrid;
class TicketListKeeper;

// The page "Check Winning" of the tickets window: the check list with its count
// and menu, and the drawing to check it against.
class CheckWinningPage : public QWidget {
    Q_OBJECT
public:
    // `spanDates` answers the dates of the filter area's From list, the
    // drawings this page offers.
    CheckWinningPage(TicketListKeeper& list, std::function<QStringList()> spanDates,
                     QWidget* parent = nullptr);

    ResultGrid* grid() const { return grid_; }
    QLabel* countLabel() const { return countLabel_; }
    QMenu* menu() const { return menu_; }
    QComboBox* drawingList() const { return drawingList_; }
    QLabel* drawingNumberLabel() const { return drawingNumberLabel_; }

    // The page became active: its list and the drawings to choose from.
    void showPage();
    void showDrawingNumber();
    void checkWinning();

    // The menu's commands.
    void enableMenu();
    void copySelected();
    void exportToExcel();
    void exportToText();
    void save();
    void load();
    void deleteCurrent();

private:
    QLayout* buildDrawingSelector();
    void buildMenu();
    void showChange(TicketTable which, const ListChange& change);

    TicketListKeeper& list_;
    std::function<QStringList()> spanDates_;
    ResultGrid* grid_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QPushButton* loadButton_ = nullptr;
    QComboBox* drawingList_ = nullptr;
    QLabel* drawingNumberLabel_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* saveItem_ = nullptr;
    QAction* deleteItem_ = nullptr;
    bool listShown_ = false; // the grid shows CheckWinningTickets.Tkt
};
