#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class QChart;
class QCheckBox;
class QLineSeries;
class QPrinter;
class QSplitter;
class QToolButton;
class QValueAxis;
class ChartView;
class ResultGrid;

// The graph window: one column of a statistics table as a line graph, a point
// per drawing, with the column's value frequencies listed beside it. One
// instance lives for the whole run; the graph routine fills and shows it,
// closing only hides it.
class GraphWindow : public QWidget {
    Q_OBJECT
public:
    explicit GraphWindow(QWidget* parent = nullptr);

    ChartView* Chart = nullptr; // the chart's view
    QLineSeries* Series31 = nullptr;
    QValueAxis* axisX = nullptr;
    QValueAxis* axisY = nullptr;
    QSplitter* Splitter1 = nullptr;
    QWidget* Panel4 = nullptr;             // the table panel
    ResultGrid* DBGridEh = nullptr;         // the scratch query's table
    QToolButton* BitBtn1 = nullptr;        // zoom in
    QToolButton* BitBtn2 = nullptr;        // zoom out
    QToolButton* ButtonPrevious = nullptr; // previous page
    QToolButton* ButtonNext = nullptr;     // next page
    QToolButton* BitBtn4 = nullptr;        // save as bitmap
    QToolButton* BitBtn3 = nullptr;        // print
    QCheckBox* scCheckBox = nullptr;       // "Show Cross"
    QToolButton* BitBtn7 = nullptr;        // hide the table
    QToolButton* BitBtn6 = nullptr;        // show the table
    QToolButton* BitBtn5 = nullptr;        // close

    QChart* chart() const;
    // What the graph routine sets before it shows the window.
    // Replaces series 0 by the points (x = 0, 1, ...) with their labels.
    void plot(const QStringList& labels, const std::vector<int>& values);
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
    // Draws the chart on a printer's page, in the middle of its lower part.
    void printChart(QPrinter& printer);
    // Writes the chart's picture, as drawn at its current size, as a bitmap.
    void saveChartPicture(const QString& path);

public slots:
    void FormCreate();
    void scCheckBoxClick();
    void ChartMouseMove(int x, int y);
    void BitBtn1Click(); // zoom in by 115 per cent
    void BitBtn2Click(); // zoom out by 85 per cent
    void ButtonPreviousClick();
    void ButtonNextClick();
    void BitBtn3Click(); // print on the default printer
    void BitBtn4Click(); // save as bitmap
    void BitBtn7Click(); // hide the table
    void BitBtn6Click(); // show the table
    void BitBtn5Click(); // close (hide)

private:
    void buildChart();
    void buildToolBar(QWidget* area);
    void buildTable();
    void showPage();
    void zoomBy(double percent);

    int page_ = 1;
    int points_ = 0;
    int minValue_ = 0;
    int maxValue_ = 0;
    bool placed_ = false;
};
