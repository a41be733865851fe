#pragma once

#include "logic/core/line_file.h"
#include "logic/filters/filter_file.h"
#include "logic/filters/filter_set.h"
#include "logic/games/drawing_history.h"
#include "ui/host/filter_pane.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class SpanPresets;

// The filter area of the tickets window: the pages "Base Filters" and
// "Advanced Filters" with the sixteen filters, the delete-drawings span and the
// buttons under them.
class FilterArea : public FilterPane, private FilterFileSink {
    Q_OBJECT
public:
    explicit FilterArea(FilterRunHost& host, QWidget* parent = nullptr);

    // FilterPane
    void applyDigitCount(int digitCount) override;
    void fillDrawingLists() override;
    void restoreFilters() override;
    void saveFiltersOnClose() override;
    QStringList spanDates() const override;
    void clickRunFilters() override;
    void clickLoadFilters() override;
    void clickSaveFilters() override;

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
    SpanPresets* spanPresets = nullptr; // "Last [N] drawings" and "All"
    // Of a game drawn twice a day, the drawings the span and Test Filters take.
    QComboBox* drawList = nullptr;
    QLabel* spanText = nullptr; // what the span holds
    QPushButton* selectAllButton = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* loadButton = nullptr;
    QPushButton* runButton = nullptr;    // "Filters Now!"
    QPushButton* testButton = nullptr;   // "Test Filters"
    QPushButton* dollarButton = nullptr; // "Test in Dollars"
    QSpinBox* testDrawings = nullptr;    // how many of the newest drawings it tests
    // Beside each filter, what the last test found it keeps ("27/30").
    std::array<QLabel*, kMetricFilterCount> backTestLabels{};

public slots:
    void selectAll();
    void clearAll();
    void saveFilters();
    void loadFilters();
    void runFilters();
    void recountSpan();
    // "Last [N] drawings" or "All": the lists select the newest `count` drawings.
    void chooseNewest(size_t count);
    // Runs the checked filters over the drawings of the span as if they were
    // tickets: the figures beside the filters and the report; nothing is written.
    void testFilters();
    // Plays the ticket list on the span's drawings, in dollars (the window's).
    void testInDollars();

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
    void selectDraw(DrawChoice draw) override;

    FilterRunHost& host_;
};
