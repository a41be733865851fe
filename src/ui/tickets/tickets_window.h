#pragma once

#include "logic/tickets/ticket_list_keeper.h"
#include "ui/host/filter_pane.h"

#include <QWidget>

class CheckWinningPage;
class CommandAction;
class DigitGrid;
class ProgressPanel;
class QPushButton;
class QTabWidget;
class TicketListPane;
class WindowHost;

// "Tickets and Filters": the child window where tickets are built, filtered and
// checked. It lives in the frame's MDI area; the frame that creates it runs
// the show sequence. It composes the digit grid, the filter area, the ticket
// list pane, the check page and the progress panel; the two ticket lists are
// held by their keepers, which every command that changes a list goes through.
class TicketsWindow : public QWidget, public FilterRunHost {
    Q_OBJECT
public:
    explicit TicketsWindow(WindowHost& host, QWidget* parent = nullptr);
    ~TicketsWindow() override;

    TicketListKeeper& checkList() { return checkList_; }

    // FilterRunHost: the progress panel, the ticket list and the report.
    void resetProgress(const QString& caption) override;
    void showProgress(int maximum) override;
    void advanceProgress(int done) override;
    void hideProgress() override;
    TicketListKeeper& ticketList() override { return ticketList_; }
    void showReport(const QString& title, const QString& text) override;
    void testInDollars(DrawChoice draw) override;
    // Test in Dollars plays this many random lists, drawn from this seed: the
    // same every time, as the command line's --report backtest by default.
    static constexpr int kDollarTestLists = 100;
    static constexpr int kDollarTestSeed = 1;

    // The frame's "Tickets" menu. Each runs the window's own action, as its
    // button or menu item does: inside the guard, and nothing while the action
    // is disabled. False when the command failed.
    bool buildTickets();
    bool runFilters();
    bool loadFilters();
    bool saveFilters();
    bool printTickets();
    // Selects the "Check Winning" page.
    bool showCheckWinning();
    // A filter's "Show Graph": the statistics window's page or graph of its measure.
    void showFilterGraph(Filter filter);

public slots:
    // Show sequence: restores the game's selection, tickets and filters.
    void runShowSequence();
    // Close handling: saves the selection and the filters of the current game.
    // The host hears of the closing before this runs, so a failure here cannot
    // leave a window behind that the main window believes closed.
    void runCloseHandling();

    void selectAllDigits();
    void clearDigits();
    void saveSelection();
    void loadSelection();
    void build();

    // Enables the ticket grid's menu items that need rows.
    void enableTicketMenu();
    void copyTickets();
    void exportTicketsToExcel();
    void exportTicketsToText();
    void saveTickets();
    void loadTickets();
    void deleteTicket();
    void print();
    void addTicket();
    void addToCheckList();
    // "Save as Play": the list recorded as played (SavePlayDialog).
    void saveAsPlay();

    // Enables the check grid's menu items that need rows.
    void enableCheckMenu();
    void copyCheckList();
    void exportCheckListToExcel();
    void exportCheckListToText();
    void saveCheckList();
    void loadCheckList();
    void deleteCheckLine();

    // The check page became active: its list and the drawings to choose from.
    void showCheckPage();
    void showDrawingNumber();
    void checkWinning();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildTicketsPage();
    void forget();

    WindowHost& host_;
    TicketListKeeper ticketList_{TicketTable::Tickets};
    TicketListKeeper checkList_{TicketTable::CheckWinning};

    QTabWidget* pages_ = nullptr;
    QWidget* ticketsPage_ = nullptr; // "Tickets and Filters"
    // Page "Tickets and Filters": the digit grid and the buttons under it, the
    // filter area and the ticket list.
    DigitGrid* digitGrid_ = nullptr;
    QPushButton* selectAllButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* saveSelectionButton_ = nullptr;
    QPushButton* loadSelectionButton_ = nullptr;
    QPushButton* buildButton_ = nullptr;
    // The window's commands, shared by its buttons, its menus and the frame's menu.
    CommandAction* selectAllAction_ = nullptr;
    CommandAction* clearAction_ = nullptr;
    CommandAction* saveSelectionAction_ = nullptr;
    CommandAction* loadSelectionAction_ = nullptr;
    CommandAction* buildAction_ = nullptr;
    CommandAction* printAction_ = nullptr;
    CommandAction* addTicketAction_ = nullptr;
    CommandAction* addToCheckAction_ = nullptr;
    CommandAction* saveAsPlayAction_ = nullptr;
    FilterPane* filterPane_ = nullptr; // the frame builds it: WindowHost::createFilterPane
    TicketListPane* ticketPane_ = nullptr;
    CheckWinningPage* checkPage_ = nullptr; // "Check Winning"
    ProgressPanel* progress_ = nullptr;     // shared by the build and the filter run

    bool selectionRestored_ = false; // the show read Sel_Number.ini, found none or set it aside
    bool filtersRestored_ = false;   // the same for Filters.Flt
};
