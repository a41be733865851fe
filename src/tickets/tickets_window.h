#pragma once

#include "core/line_file.h"
#include "filters/filter_area.h"
#include "tickets/ticket_list.h"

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
// FormShow.
class TicketsWindow : public QWidget, public FilterRunHost {
    Q_OBJECT
public:
    explicit TicketsWindow(WindowHost& host, QWidget* parent = nullptr);
    ~TicketsWindow() override;

    WindowHost& host() const { return host_; }

    QTabWidget* LMDPageControl = nullptr; // pages "Tickets and Filters" and "Check Winning"
    QWidget* TicketsSheet = nullptr;      // "Tickets and Filters"
    QWidget* CheckWinng = nullptr;        // "Check Winning"

    // Page "Tickets and Filters": the digit grid and the buttons under it.
    DigitGrid* GroupBox1 = nullptr;        // "Select Numbers:", CheckBox1 .. CheckBox40
    QPushButton* LMDTextButton1 = nullptr;  // Select All
    QPushButton* LMDTextButton2 = nullptr;  // Clear
    QPushButton* LMDTextButton3 = nullptr;  // Save
    QPushButton* LMDTextButton4 = nullptr;  // Load
    QPushButton* LMDTextButton19 = nullptr; // Build
    FilterArea* filterArea = nullptr;      // the sixteen filters, "Filters Now!"
    // The ticket list.
    QPushButton* LMDTextButton13 = nullptr; // Add a Ticket
    ResultGrid* tkDBGridEh = nullptr;
    QLabel* Labelcount = nullptr;
    QPushButton* LMDTextButton12 = nullptr; // Add to Check Winning
    QMenu* PopupMenu = nullptr;
    QAction* CopySelected1 = nullptr;
    QAction* SaveToExcel1 = nullptr;
    QAction* SaveToTxt1 = nullptr;
    QAction* SaveTickets1 = nullptr;
    QAction* Load1 = nullptr;
    QAction* Delete1 = nullptr;
    QAction* Print1 = nullptr;
    QAction* AddaTicket1 = nullptr;
    QAction* AddToCheckWinning1 = nullptr;

    // Page "Check Winning".
    ResultGrid* checkDBGridEh = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* LMDTextButton10 = nullptr; // Load From File
    QLabel* Label5 = nullptr;               // "Select:"
    QComboBox* ComboBox3 = nullptr;         // the drawing to check against
    QLabel* ckdLabel = nullptr;             // the selected drawing's number
    QPushButton* LMDTextButton11 = nullptr; // Check Winning Now!
    QMenu* PopupMenu2 = nullptr;
    QAction* DtkDBGridEh1 = nullptr; // Copy Selected
    QAction* SaveToExcel2 = nullptr;
    QAction* SaveToTxt2 = nullptr;
    QAction* MenuItem1 = nullptr; // Save Tickets
    QAction* MenuItem2 = nullptr; // Load Tickets
    QAction* MenuItem4 = nullptr; // Delete

    // The progress panel, hidden when idle; shared by the build and the filter run.
    QFrame* Panel = nullptr;
    QLabel* Label4 = nullptr;
    QProgressBar* ProgressBar = nullptr;

    // The four shared operations on the two lists.
    void ResetTicketTable();
    void FillTicketTable(const Lines& lines);
    void ResetCheckTable();
    void FillCheckTable(const Lines& lines);
    // Shows a list that a command has just filled: count label and current row.
    void showFilled(TicketTable which, const ListChange& change);

    // The progress panel, for the long loops (the build and the filter run).
    void resetProgress(const QString& caption) override;
    void showProgress(int maximum) override;
    void advanceProgress(int done) override;
    void hideProgress() override;
    // The ticket list a command has kept: file already written, refill the table.
    void showTicketList(const Lines& lines) override;

public slots:
    // Show sequence: restores the game's selection, tickets and filters.
    void FormShow();
    // Close handling: saves the selection and the filters of the current game.
    // The open flag is cleared before this runs, so a failure here cannot leave
    // a window behind that the main window believes closed.
    void FormClose();

    void LMDTextButton1Click();  // Select All
    void LMDTextButton2Click();  // Clear
    void LMDTextButton3Click();  // Save selection
    void LMDTextButton4Click();  // Load selection
    void LMDTextButton19Click(); // Build

    void PopupMenuPopup(); // enabling of the ticket grid's menu
    void CopySelected1Click();
    void SaveToExcel1Click();
    void SaveToTxt1Click();
    void SaveTickets1Click();
    void Load1Click();
    void Delete1Click();
    void Print1Click();
    void LMDTextButton13Click(); // Add a Ticket (also the menu item)
    void AddToCheckWinning1Click();

    void PopupMenu2Popup(); // enabling of the check grid's menu
    void DtkDBGridEh1Click();
    void SaveToExcel2Click();
    void SaveToTxt2Click();
    void MenuItem1Click();
    void MenuItem2Click(); // Load Tickets, also "Load From File"
    void MenuItem4Click();

    // A filter's "Show Graph": the statistics window's page or graph of its measure.
    void ShowFilterGraph(int filter);

    void CheckWinngShow();       // the page became active: the drawings to choose from
    void ComboBox3Change();      // the chosen drawing's number into ckdLabel
    void LMDTextButton11Click(); // Check Winning Now!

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
    QElapsedTimer progressPainted_;  // since the progress panel was last painted
    bool selectionRestored_ = false; // the show read Sel_Number.ini (or found none)
    bool filtersRestored_ = false;   // the show read Filters.Flt (or found none)
    bool checkListShown_ = false;    // the check grid shows CheckWinningTickets.Tkt
};
