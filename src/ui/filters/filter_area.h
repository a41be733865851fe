#pragma once

#include "logic/core/line_file.h"
#include "logic/filters/filter_file.h"
#include "logic/filters/filter_set.h"
#include "logic/games/drawing_history.h"
#include "ui/host/filter_pane.h"

#include <array>

class CommandAction;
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
    bool runCommand(FilterCommand command) override;

    FilterControls controls() const;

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
    QTabWidget* pages_ = nullptr;
    QWidget* basePage_ = nullptr;                                 // "Base Filters"
    QWidget* advancedPage_ = nullptr;                             // "Advanced Filters"
    std::array<QCheckBox*, kFilterCount> checkBoxes_{};           // CheckBox41 .. CheckBox56
    std::array<QLineEdit*, kMetricFilterCount> edits_{};          // LMDEdit1 .. LMDEdit15
    std::array<QToolButton*, kMetricFilterCount> graphButtons_{}; // BitBtn1 .. BitBtn15
    // "Delete Drawings Bound:": the span's date lists and counts.
    QGroupBox* deleteDrawingsBox_ = nullptr;
    QComboBox* fromList_ = nullptr;
    QLabel* toLabel_ = nullptr;
    QComboBox* toList_ = nullptr;
    QLabel* totalLabel_ = nullptr;
    QLabel* spanLabel_ = nullptr;
    SpanPresets* spanPresets_ = nullptr; // "Last [N] drawings" and "All"
    // Of a game drawn twice a day, the drawings the span and Test Filters take.
    QComboBox* drawList_ = nullptr;
    QLabel* spanText_ = nullptr; // what the span holds
    QPushButton* selectAllButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* loadButton_ = nullptr;
    QPushButton* runButton_ = nullptr;    // "Filters Now!"
    QPushButton* testButton_ = nullptr;   // "Test Filters"
    QPushButton* dollarButton_ = nullptr; // "Test in Dollars"
    QSpinBox* testDrawings_ = nullptr;    // how many of the newest drawings it tests
    // Beside each filter, what the last test found it keeps ("27/30").
    std::array<QLabel*, kMetricFilterCount> backTestLabels_{};
    // The area's commands, shared by its buttons and the frame's menu.
    CommandAction* selectAllAction_ = nullptr;
    CommandAction* clearAction_ = nullptr;
    CommandAction* saveAction_ = nullptr;
    CommandAction* loadAction_ = nullptr;
    CommandAction* runAction_ = nullptr;
    CommandAction* testAction_ = nullptr;
    CommandAction* dollarAction_ = nullptr;
};
