#pragma once

#include <QMainWindow>

class QMdiArea;
class QLabel;
class TfrmTickets;
class TfrmAnalyze;

// Which child windows exist, and the ones created last. A flag is set exactly
// while its window exists; each child clears its own flag when it closes.
extern bool StatisticsWindowOpen;
extern bool TicketsWindowOpen;
extern TfrmTickets* frmTickets;
extern TfrmAnalyze* frmAnalyze;

// The frame: menu, tool bar, status bar and the MDI area holding the statistics
// and tickets windows. Routes menu commands to the child windows' controls.
class TfrmMaim : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMaim(QWidget* parent = nullptr);
    ~TfrmMaim() override;

    QMdiArea* mdiArea() const { return mdiArea_; }

    // Commands other windows run exactly as the tool buttons and menu items do.
    void ToolButton1Click();      // Tickets: open the tickets window or bring it to the front
    void ToolButton2Click();      // Statistics: the same for the statistics window
    void CloseAllWindows1Click(); // Close All: close every child window
    // Reads LotterySet.ini into appState() and sets the caption; throws on a short file.
    void LoadLotterySet();

private:
    QMdiArea* mdiArea_ = nullptr;
};

extern TfrmMaim* frmMaim;
