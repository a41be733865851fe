#pragma once

#include "logic/core/line_file.h"
#include "logic/tickets/ticket_list.h"
#include "ui/tickets/add_ticket_dialog.h"
#include "ui/widgets/filter_pane.h"

#include <QElapsedTimer>
#include <QWidget>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLayout;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabWidget;
class ResultGrid;
class DigitGrid;
class WindowHost;

// "Tickets and Filters": the child window where tickets are built, filtered and
// checked. It lives in the frame's MDI area; the frame that creates it runs
// the show sequence.
class TicketsWindow : public QWidget, public FilterRunHost, public TicketListView {
    Q_OBJECT
public:
    explicit TicketsWindow(WindowHost& host, QWidget* parent = nullptr);
    ~TicketsWindow() override;

    QTabWidget* pages = nullptr;
    QWidget* ticketsPage = nullptr; // "Tickets and Filters"
    QWidget* checkPage = nullptr;   // "Check Winning"

    // Page "Tickets and Filters": the digit grid and the buttons under it.
    DigitGrid* digitGrid = nullptr;
    QPushButton* selectAllButton = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* saveSelectionButton = nullptr;
    QPushButton* loadSelectionButton = nullptr;
    QPushButton* buildButton = nullptr;
    FilterPane* filterPane = nullptr; // the frame builds it: WindowHost::createFilterPane
    // The ticket list.
    QPushButton* addTicketButton = nullptr;
    ResultGrid* ticketGrid = nullptr;
    QLabel* ticketCountLabel = nullptr;
    QPushButton* addToCheckButton = nullptr;
    QMenu* ticketMenu = nullptr;
    QAction* copyTicketsItem = nullptr;
    QAction* ticketsToExcelItem = nullptr;
    QAction* ticketsToTextItem = nullptr;
    QAction* saveTicketsItem = nullptr;
    QAction* loadTicketsItem = nullptr;
    QAction* deleteTicketItem = nullptr;
    QAction* printItem = nullptr;
    QAction* addTicketItem = nullptr;
    QAction* addToCheckItem = nullptr;

    // Page "Check Winning": the check list and the drawing to check it against.
    ResultGrid* checkGrid = nullptr;
    QLabel* checkCountLabel = nullptr;
    QPushButton* loadCheckListButton = nullptr;
    QLabel* drawingLabel = nullptr;
    QComboBox* drawingList = nullptr;
    QLabel* drawingNumberLabel = nullptr;
    QPushButton* checkWinningButton = nullptr;
    QMenu* checkMenu = nullptr;
    QAction* copyCheckListItem = nullptr;
    QAction* checkListToExcelItem = nullptr;
    QAction* checkListToTextItem = nullptr;
    QAction* saveCheckListItem = nullptr;
    QAction* loadCheckListItem = nullptr;
    QAction* deleteCheckLineItem = nullptr;

    // The progress panel, hidden when idle; shared by the build and the filter run.
    QFrame* progressPanel = nullptr;
    QLabel* progressCaption = nullptr;
    QProgressBar* progressBar = nullptr;

    // The shared operations on the two lists.
    void fillTicketTable(const Lines& lines);
    void resetCheckTable();
    void fillCheckTable(const Lines& lines);
    void showFilled(TicketTable which, const ListChange& change) override;

    // The progress panel, for the long loops (the build and the filter run).
    void resetProgress(const QString& caption) override;
    void showProgress(int maximum) override;
    void advanceProgress(int done) override;
    void hideProgress() override;
    // The ticket list a command has kept: file already written, refill the table.
    void showTicketList(const Lines& lines) override;
    void showReport(const QString& title, const QString& text) override;

    // The frame's "Tickets" menu. Each runs as a click of the window's own
    // control does: inside the guard, and not while the control is disabled.
    void buildTickets();
    void runFilters();
    void loadFilters();
    void saveFilters();
    void printTickets();
    // Selects the "Check Winning" page; false when the window has none.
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
    void buildCheckPage();
    QLayout* buildDrawingSelector();
    void buildProgressPanel();
    void buildTicketMenu();
    void buildCheckMenu();
    ResultGrid* grid(TicketTable which) const;
    QLabel* countLabel(TicketTable which) const;
    // The current game's digit count, or 0 when no game is loaded.
    int digitCount() const;
    void deleteCurrentLine(TicketTable which);
    void saveList(TicketTable which);
    void loadList(TicketTable which);
    void placeProgressPanel();
    // Shows the progress panel and paints it at once (no event loop runs in a build).
    void showPanel();
    void forget();

    WindowHost& host_;
    // Since the long work began, or its progress panel was last painted.
    QElapsedTimer progressPainted_;
    static constexpr int kProgressStepMs = 40;
    bool selectionRestored_ = false; // the show read Sel_Number.ini (or found none)
    bool filtersRestored_ = false;   // the show read Filters.Flt (or found none)
    bool checkListShown_ = false;    // the check grid shows CheckWinningTickets.Tkt
};
