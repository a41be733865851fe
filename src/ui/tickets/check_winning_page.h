#pragma once

#include "ui/tickets/ticket_list_view.h"

#include <QStringList>

#include <functional>
#include <memory>

class PlayChooser;
struct PrizeTable;
class QAction;
class QComboBox;
class QLabel;
class QLayout;
class QPushButton;
class TicketListKeeper;

// The page "Check Winning" of the tickets window: the check list with its count
// and menu, and the drawing to check it against.
class CheckWinningPage : public TicketListView {
    Q_OBJECT
public:
    // `spanDates` answers the dates of the filter area's From list, the
    // drawings this page offers.
    CheckWinningPage(TicketListKeeper& list, std::function<QStringList()> spanDates,
                     QWidget* parent = nullptr);

    // The page became active: its list and the drawings to choose from.
    void showPage();
    void showDrawingNumber();
    void checkWinning();

    // Enables Save and Delete while the list has rows.
    void enableMenu() override;

private:
    QLayout* buildDrawingSelector();
    // The game's prize table; null when it has none. Throws AppError for a
    // table that cannot be read.
    std::shared_ptr<const PrizeTable> prizeTable() const;
    void buildMenu();

    std::function<QStringList()> spanDates_;
    QPushButton* loadButton_ = nullptr;
    QComboBox* drawingList_ = nullptr;
    QLabel* drawingNumberLabel_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    // The play type and stake the check prices the winning tickets at.
    PlayChooser* playChooser_ = nullptr;
    QAction* saveItem_ = nullptr;
    QAction* deleteItem_ = nullptr;
    bool listShown_ = false; // the grid shows checkWinningTickets.Tkt
};
