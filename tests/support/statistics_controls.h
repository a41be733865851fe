/*
 * Free functions that hand tests the statistics window's tab pages, page views, grids, lists,
 * labels, popup menu and menu actions. Each is located by object name through control(), which
 * ends the program on a missing name. frequencyVerdicts chains two lookups: first the frequency
 * chance view in the window, then the verdict label inside it.
 */
#pragma once

#include "support/controls.h"
#include "ui/stats/statistics_window.h"
#include "ui/stats/stats_page_view.h"
#include "ui/widgets/result_grid.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <stdexcept>
#include <string>

// The statistics window's controls, found by their object names as a user
// finds them on screen.
namespace statsControls {

using ::control;

inline QTabWidget* pages(const StatisticsWindow& w) {
    return control<QTabWidget>(w, "LMDPageControl");
}
inline QTabWidget* patternPages(const StatisticsWindow& w) {
    return control<QTabWidget>(w, "PatternsPageControl");
}
// The sheets are requested as StatsPageView, so findChild matches only a child of that name and
// that type. A sheet of another type ends the program just like a missing one.
inline StatsPageView* pairsPage(const StatisticsWindow& w) {
    return control<StatsPageView>(w, "PairsTabSheet");
}
inline StatsPageView* boxesPage(const StatisticsWindow& w) {
    return control<StatsPageView>(w, "BoxesTabSheet");
}
inline StatsPageView* sumsPage(const StatisticsWindow& w) {
    return control<StatsPageView>(w, "SumsTabSheet");
}
inline ResultGrid* distributionGrid(const StatisticsWindow& w) {
    return control<ResultGrid>(w, "zsDBGridEh");
}
inline ResultGrid* baseGrid(const StatisticsWindow& w) {
    return control<ResultGrid>(w, "baDBGridEh");
}
inline ResultGrid* acGrid(const StatisticsWindow& w) {
    return control<ResultGrid>(w, "acDBGridEh");
}
inline ResultGrid* frequencyGrid(const StatisticsWindow& w) {
    return control<ResultGrid>(w, "nfDBGridEh");
}
inline QComboBox* skipPositionList(const StatisticsWindow& w) {
    return control<QComboBox>(w, "SkipPositionList");
}
inline QPushButton* skipGraphButton(const StatisticsWindow& w) {
    return control<QPushButton>(w, "SkipGraphButton");
}
inline StatsPageView* frequencyChance(const StatisticsWindow& w) {
    return control<StatsPageView>(w, "FrequencyChanceView");
}
// The verdicts under a page's grids.
inline QLabel* verdicts(const StatsPageView& page) {
    // Searches only this page's children, which tells apart pages whose verdict labels share the
    // same name.
    return control<QLabel>(page, "VerdictLabel");
}
inline QLabel* frequencyVerdicts(const StatisticsWindow& w) {
    return verdicts(*frequencyChance(w));
}
inline QComboBox* fromList(const StatisticsWindow& w) {
    return control<QComboBox>(w, "ComboBox1");
}
inline QComboBox* toList(const StatisticsWindow& w) {
    return control<QComboBox>(w, "ComboBox2");
}
inline QComboBox* drawList(const StatisticsWindow& w) {
    return control<QComboBox>(w, "DrawChoiceList");
}
inline QLabel* totalLabel(const StatisticsWindow& w) {
    return control<QLabel>(w, "Label2");
}
inline QLabel* spanText(const StatisticsWindow& w) {
    return control<QLabel>(w, "SpanText");
}
// The popup menu must be a descendant of the window for findChild to reach it.
inline QMenu* gridMenu(const StatisticsWindow& w) {
    return control<QMenu>(w, "PopupMenu2");
}
// Actions are QObjects, so they are found by name too, as long as they are descendants of the
// window.
inline QAction* copyItem(const StatisticsWindow& w) {
    return control<QAction>(w, "DtkDBGridEh1");
}
inline QAction* toExcelItem(const StatisticsWindow& w) {
    return control<QAction>(w, "SaveToExcel2");
}
inline QAction* toTextItem(const StatisticsWindow& w) {
    return control<QAction>(w, "SaveToTxt2");
}

} // namespace statsControls
