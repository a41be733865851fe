#pragma once

#include <QWidget>

class QTabWidget;

// "Tickets and Filters": the child window where tickets are built, filtered and
// checked. It lives in the main window's MDI area; open it with
// frmMaim->ToolButton1Click(), which also runs FormShow.
class TfrmTickets : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTickets(QWidget* parent = nullptr);
    ~TfrmTickets() override;

    QTabWidget* LMDPageControl = nullptr; // pages "Tickets and Filters" and "Check Winning"
    QWidget* TicketsSheet = nullptr;      // "Tickets and Filters"
    QWidget* CheckWinng = nullptr;        // "Check Winning"

public slots:
    // Show sequence: restores the game's selection, tickets and filters.
    void FormShow();
    // Close handling: saves the selection and the filters of the current game.
    // The open flag is cleared before this runs, so a failure here cannot leave
    // a window behind that the main window believes closed.
    void FormClose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void forget();
};
