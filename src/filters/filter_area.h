#pragma once

#include "core/drawing_history.h"
#include "core/line_file.h"
#include "filters/filter_file.h"
#include "filters/filter_set.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

// What the filter run needs from the window around it: the progress panel and
// the ticket list's table and count label.
class FilterRunHost {
public:
    virtual ~FilterRunHost() = default;
    // Resets the progress bar and sets the panel's caption; the panel stays hidden.
    virtual void resetProgress(const QString& caption) = 0;
    virtual void showProgress(int maximum) = 0;
    virtual void advanceProgress(int done) = 0;
    virtual void hideProgress() = 0;
    // Refills the ticket table and the count label with the kept lines.
    virtual void showTicketList(const Lines& lines) = 0;
    // Shows a finished report as copyable text, captioned `title`.
    virtual void showReport(const QString& title, const QString& text) = 0;
};

// The filter area of the tickets window: the pages "Base Filters" and
// "Advanced Filters" with the sixteen filters, the delete-drawings span and the
// buttons under them.
class FilterArea : public QWidget, private FilterFileSink {
    Q_OBJECT
public:
    explicit FilterArea(FilterRunHost& host, QWidget* parent = nullptr);

    // The window's show sequence: the Pick-3 restriction, the date lists from
    // the history, then the game's Filters.Flt.
    void applyDigitCount(int digitCount);
    void fillDrawingLists();
    void restoreFilters();
    // The window's close handling: writes the game's Filters.Flt.
    void saveFiltersOnClose();

    FilterControls controls() const;

    QTabWidget* pages = nullptr;
    QWidget* basePage = nullptr;                                 // "Base Filters"
    QWidget* advancedPage = nullptr;                             // "Advanced Filters"
    std::array<QCheckBox*, kFilterCount> checkBoxes{};           // CheckBox41 .. CheckBox56
    std::array<QLineEdit*, kMetricFilterCount> edits{};          // LMDEdit1 .. LMDEdit15
    std::array<QToolButton*, kMetricFilterCount> graphButtons{}; // BitBtn1 .. BitBtn15
    // "Delete Drawings Bound:": the span's date lists and counts.
    QGroupBox* deleteDrawingsBox = nullptr;
    QComboBox* fromList = nullptr;
    QLabel* toLabel = nullptr;
    QComboBox* toList = nullptr;
    QLabel* totalLabel = nullptr;
    QLabel* spanLabel = nullptr;
    QPushButton* selectAllButton = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* loadButton = nullptr;
    QPushButton* runButton = nullptr; // "Filters Now!"
    QPushButton* testButton = nullptr; // "Test Filters"
    // Beside each filter, what the last test found it keeps ("27/30").
    std::array<QLabel*, kMetricFilterCount> backTestLabels{};

signals:
    // A "Show Graph" button was pressed: the window around the area shows the
    // statistics of filter `filter` (0 for BitBtn1 .. 14 for BitBtn15).
    void graphRequested(int filter);

public slots:
    void selectAll();
    void clearAll();
    void saveFilters();
    void loadFilters();
    void runFilters();
    void recountSpan();
    // Runs the checked filters over the drawings of the span as if they were
    // tickets: the figures beside the filters and the report; nothing is written.
    void testFilters();

private:
    void buildBasePage();
    void buildAdvancedPage();
    QWidget* filterRow(int filter);
    void checkBoxChanged(int filter);
    // "Delete Drawings: " and the size of the span the two lists show.
    void showSpanCount(const DrawingHistory& history);
    // Blanks the figure of a filter whose test no longer holds (-1: all of them).
    void clearBackTest(int filter);

    // FilterFileSink
    void setChecked(int filter, bool checked) override;
    void setText(int filter, const std::string& text) override;
    void selectDates(const std::string& from, const std::string& to) override;

    FilterRunHost& host_;
};
