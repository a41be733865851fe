#pragma once

#include <QWidget>

class QTabWidget;

// "Drawings Analyze Statistics": the child window with the four analysis
// pages. It lives in the main window's MDI area; open it with
// frmMaim->ToolButton2Click(), which also runs FormShow.
class TfrmAnalyze : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAnalyze(QWidget* parent = nullptr);
    ~TfrmAnalyze() override;

    QTabWidget* LMDPageControl = nullptr;
    QWidget* zsLMDTabSheet = nullptr; // "Number Distribute"
    QWidget* baLMDTabSheet = nullptr; // "Base Analyze"
    QWidget* acLMDTabSheet = nullptr; // "AC Analyze"
    QWidget* nfLMDTabSheet = nullptr; // "Number Frequency"

public slots:
    void FormShow();
    void FormClose();
    // The "To" list's change: recomputes the active page. The main window runs
    // it by name after it selects a page.
    void ComboBox2Change();
    // Double-click on the Base Analyze / AC Analyze grid: graph of the column.
    void baDBGridEhDblClick();
    void acDBGridEhDblClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void forget();
};
