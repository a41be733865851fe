#pragma once

#include "logic/stats/chart_rules.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QChart;
class QCheckBox;
class QLabel;
class QLineSeries;
class QPrinter;
class QSplitter;
class QToolButton;
class QValueAxis;
class ChartView;
class CommandAction;
class ResultGrid;

// The graph window: one column of a statistics table as a line graph, a point
// per drawing, with the column's value frequencies listed beside it. One
// instance lives for the whole run; the graph routine fills and shows it,
// closing only hides it.
class GraphWindow : public QWidget {
    Q_OBJECT
public:
    explicit GraphWindow(QWidget* parent = nullptr);

    QChart* chart() const;
    // What the graph routine sets before it shows the window.
    // Replaces series 0 by the points (x = 0, 1, ...) with their labels, on
    // the page of the newest points (the last).
    void plot(const QStringList& labels, const std::vector<int>& values);
    // The window's caption: `caption`, then what the graph shows (graphRangeText),
    // which the printed page carries too.
    void setCaption(const QString& caption, const QString& shows);
    void setChartTitle(const QString& title);
    // The table's look: the first column titled `caption`, 50 pixels wide, the
    // titles in an 8-point font.
    void dressGrid(const QString& caption);
    // Shows the window (centred on the window that owns it the first time), in
    // front, the table focused.
    void showGraph();

    // Paging: the page shown, from 1, and how many there are.
    int page() const { return page_; }
    int pageCount() const;
    // Draws the chart on a printer's page, in the middle of its lower part,
    // under a line saying what it shows.
    void printChart(QPrinter& printer);
    // Writes the chart's picture, as drawn at its current size, as a bitmap.
    void saveChartPicture(const QString& path);

public slots:
    // The cross-hair starts hidden, in the mask's colour, over a cross cursor.
    void setUpCross();
    // "Show Cross": the cross-hair follows the mouse while it is ticked.
    void toggleCross();
    void moveCross(int x, int y);
    void zoomIn();  // by 115 per cent
    void zoomOut(); // by 85 per cent
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    // On the default printer.
    void printGraph();
    // As a bitmap file.
    void saveGraph();
    void hideTable();
    void showTable();
    // Only hides the window: it is kept for the next graph.
    void closeGraph();

protected:
    // Keeps the window's place for the next run.
    void hideEvent(QHideEvent* event) override;

private:
    void buildCommands();
    void buildChart();
    void buildToolBar(QWidget* area);
    void buildTable();
    void showPage();
    void goToPage(int page);
    void zoomBy(double percent);
    // Keeps in the series only the points of the x range shown (paging, zoom,
    // the zoom rectangle and panning all move it).
    void showPointsIn(double min, double max);

    // The window's controls; tests find them by their object names.
    ChartView* chartView_ = nullptr;
    QLineSeries* series_ = nullptr;
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* tablePanel_ = nullptr;
    ResultGrid* totalsGrid_ = nullptr; // the scratch query's table
    QToolButton* zoomInButton_ = nullptr;
    QToolButton* zoomOutButton_ = nullptr;
    QToolButton* firstButton_ = nullptr; // Home
    QToolButton* previousButton_ = nullptr;
    QToolButton* nextButton_ = nullptr;
    QToolButton* lastButton_ = nullptr; // End
    QLabel* pageLabel_ = nullptr;       // "Page 2 of 3"
    QToolButton* saveButton_ = nullptr; // as a bitmap
    QToolButton* printButton_ = nullptr;
    QCheckBox* crossCheck_ = nullptr; // "Show Cross"
    QToolButton* hideTableButton_ = nullptr;
    QToolButton* showTableButton_ = nullptr;
    QToolButton* closeButton_ = nullptr;

    // The window's commands, which its tool buttons and keys trigger.
    CommandAction* zoomInAction_ = nullptr;
    CommandAction* zoomOutAction_ = nullptr;
    CommandAction* firstPageAction_ = nullptr;
    CommandAction* previousPageAction_ = nullptr;
    CommandAction* nextPageAction_ = nullptr;
    CommandAction* lastPageAction_ = nullptr;
    CommandAction* saveAction_ = nullptr;
    CommandAction* printAction_ = nullptr;
    CommandAction* hideTableAction_ = nullptr;
    CommandAction* showTableAction_ = nullptr;
    CommandAction* closeAction_ = nullptr;

    int page_ = 1;
    std::vector<int> values_;                      // every point's value, x = its index
    PointSpan shown_;                              // the points the series holds
    AxisRange valueRange_ = chartValueRange(0, 0); // every page's y range
    bool placed_ = false;
};
