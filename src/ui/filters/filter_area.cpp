/*
 * Builds the filter panel of the tickets window and runs its commands. Each filter gets a check
 * box and, except for Delete Drawings, an edit, a Show Graph button and a hidden back-test figure,
 * laid out on two tabs beside a date span box. controls() reads every widget into one
 * FilterControls value, which running, testing and saving all take. setChecked, setText,
 * selectDates and selectDraw write values back. Running reports progress through host_ and
 * rewrites the game's ticket list. Any change to a filter's box or text, or to the span or draw
 * choice, hides the back-test figures it made stale.
 */
#include "ui/filters/filter_area.h"

#include "logic/core/app_state.h"
#include "logic/core/drawing_date.h"
#include "logic/core/file_names.h"
#include "logic/core/platform.h"
#include "logic/filters/delete_drawings.h"
#include "logic/filters/filter_backtest.h"
#include "logic/filters/filter_engine.h"
#include "logic/filters/filter_file.h"
#include "logic/games/drawing_history.h"
#include "logic/games/drawing_range.h"
#include "logic/games/game_folder.h"
#include "ui/widgets/command_action.h"
#include "ui/widgets/dialog_style.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/span_presets.h"
#include "ui/widgets/text_list.h"
#include "ui/widgets/widget_kit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Name of the dynamic property that holds each control's Tag number.
const char* kTag = "Tag";

// The object names of a filter's controls, which the styles and the tests go by.
struct FilterWidgetNames {
    const char* checkBox;    // CheckBox41 .. CheckBox56
    const char* edit;        // LMDEdit1 .. LMDEdit15; none for "Delete Drawings:"
    const char* graphButton; // BitBtn1 .. BitBtn15; none for "Delete Drawings:"
};

// Indexed by filter number. The entry with empty strings belongs to the filter for which the
// constructor creates no edit or graph button.
const std::array<FilterWidgetNames, kFilterCount> kWidgetNames{{
    {"CheckBox41", "LMDEdit1", "BitBtn1"},
    {"CheckBox42", "LMDEdit2", "BitBtn2"},
    {"CheckBox43", "LMDEdit3", "BitBtn3"},
    {"CheckBox44", "LMDEdit4", "BitBtn4"},
    {"CheckBox45", "LMDEdit5", "BitBtn5"},
    {"CheckBox46", "LMDEdit6", "BitBtn6"},
    {"CheckBox47", "LMDEdit7", "BitBtn7"},
    {"CheckBox48", "LMDEdit8", "BitBtn8"},
    {"CheckBox49", "LMDEdit9", "BitBtn9"},
    {"CheckBox50", "LMDEdit10", "BitBtn10"},
    {"CheckBox51", "LMDEdit11", "BitBtn11"},
    {"CheckBox52", "LMDEdit12", "BitBtn12"},
    {"CheckBox53", "LMDEdit13", "BitBtn13"},
    {"CheckBox54", "LMDEdit14", "BitBtn14"},
    {"CheckBox55", "LMDEdit15", "BitBtn15"},
    {"CheckBox56", "", ""},
}};

// The designer's Tags of the filter boxes and edits_: 100 to 115 in run order,
// except that Odd Number Count carries 110 like Big Number Sum.
int filterTag(int filter) {
    // Examples: filter 3 gives 103, filter 10 gives 110, and filter 11 also gives 110. The
    // constructor gives the Delete Drawings box 115 instead.
    return filter == 11 ? 110 : 100 + filter;
}

// Sets the same text as both the tooltip and the status-bar tip.
void setHint(QWidget* w, const QString& hint) {
    w->setToolTip(hint);
    w->setStatusTip(hint);
}

std::string filtersPath() {
    return gameFolderOf(appState()).filters();
}

// A small line graph for the "Show Graph" buttons.
QIcon graphIcon() {
    // A new pixmap is painted on every call, so each graph button gets its own icon.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(2, 1, 2, 14);
    p.drawLine(2, 14, 15, 14);
    p.setPen(QPen(QColor(200, 30, 30), 1.6));
    const QPointF points[] = {{3, 11}, {6, 6}, {9, 9}, {12, 3}, {15, 7}};
    p.drawPolyline(points, 5);
    return QIcon(pm);
}

} // namespace

FilterArea::FilterArea(FilterRunHost& host, QWidget* parent) : FilterPane(parent), host_(host) {
    pages_ = new QTabWidget(this);
    pages_->setObjectName("LMDPageControl2");
    setHelpTopic(pages_, HelpTopic::Filters);
    setHint(pages_, "Filters");
    basePage_ = new QWidget;
    basePage_->setObjectName("LMDTabSheet2");
    advancedPage_ = new QWidget;
    advancedPage_->setObjectName("LMDTabSheet3");
    pages_->addTab(basePage_, "Base Filters");
    pages_->addTab(advancedPage_, "Advanced Filters");

    // Creates every filter's widgets before the pages are built, since filterRow and
    // buildAdvancedPage place widgets taken from these arrays.
    for (int f = 0; f < kFilterCount; ++f) {
        auto* box = new QCheckBox(QString::fromLatin1(filterInfo(Filter(f)).caption));
        box->setObjectName(kWidgetNames[size_t(f)].checkBox);
        box->setProperty(kTag, f == kDeleteDrawingsFilter ? 115 : filterTag(f));
        checkBoxes_[size_t(f)] = box;
        // toggled also fires on a programmatic setChecked that changes the state, so filters set
        // from a file clear their figures too.
        connect(box, &QCheckBox::toggled, this, [this, f] { checkBoxChanged(f); });
        // The Delete Drawings filter gets only its check box; no edit, graph button or figure is
        // created for it here.
        if (f == kDeleteDrawingsFilter)
            continue;
        auto* edit = new QLineEdit;
        edit->setObjectName(kWidgetNames[size_t(f)].edit);
        edit->setProperty(kTag, filterTag(f));
        edit->setMinimumWidth(48);
        // Filter 14 gets its own format hint; every other edit gets the same one.
        setHint(edit, f == 14 ? "Format: N1 N2-N3" : "Format: n1 n2-n3");
        edits_[size_t(f)] = edit;
        auto* graph = new QToolButton;
        graph->setObjectName(kWidgetNames[size_t(f)].graphButton);
        graph->setIcon(graphIcon());
        graph->setAutoRaise(true);
        setHint(graph, "Show Graph");
        graphButtons_[size_t(f)] = graph;
        // The button only emits graphRequested with its filter; the graph is shown by whatever is
        // connected to that signal.
        connect(graph, &QToolButton::clicked, this, [this, f] { emit graphRequested(Filter(f)); });
        auto* figure = new QLabel;
        figure->setObjectName(QString("BackTestLabel%1").arg(f + 1));
        // The figure's room is kept while it is hidden, so that Test Filters
        // never moves or narrows a filter's edit.
        QFont bold = figure->font();
        bold.setBold(true);
        // The width is the bold width of kWidestBackTestFigure plus 2 pixels, so a figure that
        // testFilters makes bold still fits.
        figure->setFixedWidth(QFontMetrics(bold).horizontalAdvance(kWidestBackTestFigure) + 2);
        QSizePolicy keep = figure->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        figure->setSizePolicy(keep);
        figure->hide();
        backTestLabels_[size_t(f)] = figure;
        // A changed text makes only this filter's shown figure stale, so only that figure is
        // cleared.
        connect(edit, &QLineEdit::textChanged, this, [this, f] { clearBackTest(f); });
    }
    buildBasePage();
    buildAdvancedPage();

    // Takes the member pointer by reference, so each call fills the member named in its arguments.
    auto button = [this](QPushButton*& b, const char* name, const char* caption, const char* hint) {
        b = new QPushButton(caption);
        b->setObjectName(name);
        setHint(b, hint);
    };
    button(selectAllButton_, "LMDTextButton5", "Select All", "Selected All Filters");
    button(clearButton_, "LMDTextButton6", "Clear", "Clear All Filters");
    button(saveButton_, "LMDTextButton7", "Save", "Save All Filters To File");
    button(loadButton_, "LMDTextButton8", "Load", "Load Filters From File");
    button(runButton_, "LMDTextButton9", "Filters Now!", "Filters Now!");
    button(testButton_, "TestFiltersButton", "Test Filters",
           "How many of the newest drawings the checked filters keep");
    button(dollarButton_, "TestDollarsButton", "Test in Dollars",
           "What the ticket list would have won on every priced drawing, beside random lists");
    // Test Filters' own span: the newest drawings, however the history grows.
    testDrawings_ = new QSpinBox;
    testDrawings_->setObjectName("TestDrawingsSpin");
    // The range is 1 to 99999. It starts at kBackTestDrawings and testFilters reads it on each
    // run.
    testDrawings_->setRange(1, 99999);
    testDrawings_->setValue(int(kBackTestDrawings));
    testDrawings_->setSuffix(" newest");
    testDrawings_->setToolTip("How many of the newest drawings Test Filters tries the filters on");
    testDrawings_->setStatusTip(
        "How many of the newest drawings Test Filters tries the filters on");
    QFont bold = runButton_->font();
    bold.setBold(true);
    runButton_->setFont(bold);
    // Each button triggers its CommandAction instead of calling the method directly, so runCommand
    // and a click take the same path.
    selectAllAction_ =
        new CommandAction(this, "SelectAllFilters", "Select All", &FilterArea::selectAll);
    clearAction_ = new CommandAction(this, "ClearFilters", "Clear", &FilterArea::clearAll);
    saveAction_ = new CommandAction(this, "SaveFilters", "Save", &FilterArea::saveFilters);
    loadAction_ = new CommandAction(this, "LoadFilters", "Load", &FilterArea::loadFilters);
    runAction_ = new CommandAction(this, "RunFilters", "Filters Now!", &FilterArea::runFilters);
    testAction_ = new CommandAction(this, "TestFilters", "Test Filters", &FilterArea::testFilters);
    dollarAction_ =
        new CommandAction(this, "TestInDollars", "Test in Dollars", &FilterArea::testInDollars);
    triggerOnClick(selectAllButton_, selectAllAction_);
    triggerOnClick(clearButton_, clearAction_);
    triggerOnClick(saveButton_, saveAction_);
    triggerOnClick(loadButton_, loadAction_);
    triggerOnClick(runButton_, runAction_);
    triggerOnClick(testButton_, testAction_);
    triggerOnClick(dollarButton_, dollarAction_);
    // Switching tabs recounts the span from the history file on disk.
    connect(pages_, &QTabWidget::currentChanged, this, [this] { guarded([&] { recountSpan(); }); });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {selectAllButton_, clearButton_, saveButton_, loadButton_})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(testButton_);
    buttons->addWidget(testDrawings_);
    buttons->addWidget(dollarButton_);
    buttons->addSpacing(8);
    buttons->addWidget(runButton_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
}

// Moves the widgets made in the constructor into a new row widget, so f must be a filter that has
// an edit. A second call for the same f moves the widgets out of the first row.
QWidget* FilterArea::filterRow(int f) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    checkBoxes_[size_t(f)]->setMinimumWidth(150);
    h->addWidget(checkBoxes_[size_t(f)]);
    h->addWidget(edits_[size_t(f)], 1);
    h->addWidget(graphButtons_[size_t(f)]);
    h->addWidget(backTestLabels_[size_t(f)]);
    return row;
}

void FilterArea::buildBasePage() {
    auto* grid = new QGridLayout(basePage_);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(2);
    // Filters 0 to 13 fill two columns of seven rows: filter 9 goes to row 2, column 1. Stretching
    // row 7 keeps the rows packed at the top.
    for (int f = 0; f < 14; ++f)
        grid->addWidget(filterRow(f), f % 7, f / 7);
    grid->setRowStretch(7, 1);
}

void FilterArea::buildAdvancedPage() {
    deleteDrawingsBox_ = new QGroupBox("Delete Drawings Bound:");
    deleteDrawingsBox_->setObjectName("GroupBox2");
    setHelpTopic(deleteDrawingsBox_, HelpTopic::DeleteDrawings);
    const DateSpanControls span = makeDateSpan();
    fromList_ = span.from;
    toLabel_ = span.toLabel;
    toList_ = span.to;
    // The date lists carry 115, the same Tag as the Delete Drawings box.
    for (QComboBox* c : {fromList_, toList_})
        c->setProperty(kTag, 115);
    totalLabel_ = new QLabel("0");
    totalLabel_->setObjectName("Label2");
    spanLabel_ = new QLabel("0");
    spanLabel_->setObjectName("Label3");
    // A change in either date list clears every filter's figure, not just one, and then recounts
    // the span label.
    for (QComboBox* c : {fromList_, toList_})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            clearBackTest(-1);
            guarded([&] { recountSpan(); });
        });

    spanPresets_ = new SpanPresets(kDefaultRangeLength);
    connect(spanPresets_, &SpanPresets::newestChosen, this,
            [this](size_t count) { guarded([&] { chooseNewest(count); }); });
    drawList_ = makeDrawChoiceList();
    drawList_->setToolTip("The drawings of a date drawn twice that the span and Test Filters "
                          "take: both, or the midday or the evening one alone");
    drawList_->setStatusTip(drawList_->toolTip());
    // activated fires only on a user's choice, so neither selectDraw nor an index set in code runs
    // this handler.
    connect(drawList_, &QComboBox::activated, this, [this] {
        clearBackTest(-1);
        guarded([&] { recountSpan(); });
    });

    auto* bound = new QGridLayout(deleteDrawingsBox_);
    bound->addWidget(fromList_, 0, 0);
    bound->addWidget(toLabel_, 0, 1);
    bound->addWidget(toList_, 0, 2);
    bound->addWidget(totalLabel_, 1, 0);
    bound->addWidget(spanLabel_, 1, 2);
    spanText_ = makeSpanLabel();
    auto* presetRow = new QHBoxLayout;
    presetRow->addWidget(spanPresets_);
    presetRow->addWidget(drawList_);
    presetRow->addSpacing(8);
    presetRow->addWidget(spanText_, 1);
    bound->addLayout(presetRow, 2, 0, 1, 3);
    bound->setColumnStretch(0, 1);
    bound->setColumnStretch(2, 1);

    auto* v = new QVBoxLayout(advancedPage_);
    v->setSpacing(4);
    auto* acRow = new QGridLayout;
    acRow->setHorizontalSpacing(18);
    acRow->addWidget(filterRow(14), 0, 0);
    // An empty widget fills the second column, so filter 14's row takes half the width, like a row
    // on the base page.
    acRow->addWidget(new QWidget, 0, 1);
    acRow->setColumnStretch(0, 1);
    acRow->setColumnStretch(1, 1);
    v->addLayout(acRow);
    setHelpTopic(checkBoxes_[kDeleteDrawingsFilter], HelpTopic::DeleteDrawings);
    v->addWidget(checkBoxes_[kDeleteDrawingsFilter]);
    v->addWidget(deleteDrawingsBox_);
    v->addStretch(1);
}

// Only a count of 3 changes anything: filter 0's box and edit are disabled, and this method never
// enables them again for another count.
void FilterArea::applyDigitCount(int digitCount) {
    if (digitCount == 3) {
        checkBoxes_[0]->setEnabled(false);
        edits_[0]->setEnabled(false);
    }
}

// The buttons' own actions, so that the menu and the button never differ.
bool FilterArea::runCommand(FilterCommand command) {
    switch (command) {
    case FilterCommand::RunFilters:
        return runAction_->run();
    case FilterCommand::LoadFilters:
        return loadAction_->run();
    case FilterCommand::SaveFilters:
        return saveAction_->run();
    }
    // A command the switch does not list counts as done.
    return true;
}

// Texts are read only for the metric filters and converted to Latin-1. The draw choice is set only
// while the draw list is enabled, and an index of -1 becomes 0.
FilterControls FilterArea::controls() const {
    FilterControls c;
    for (int f = 0; f < kFilterCount; ++f)
        c.checked[size_t(f)] = checkBoxes_[size_t(f)]->isChecked();
    for (int f = 0; f < kMetricFilterCount; ++f)
        c.texts[size_t(f)] = edits_[size_t(f)]->text().toLatin1().toStdString();
    c.from = fromList_->currentText().toLatin1().toStdString();
    c.to = toList_->currentText().toLatin1().toStdString();
    if (drawList_->isEnabled())
        c.draw = DrawChoice(std::max(drawList_->currentIndex(), 0));
    return c;
}

// For Delete Drawings the box only enables or disables both date lists and the presets; the To
// label and the draw list are left alone. For any other filter, focus moves to its edit only when
// the edit is enabled and its page is showing.
void FilterArea::checkBoxChanged(int f) {
    clearBackTest(f);
    if (f == kDeleteDrawingsFilter) {
        const bool on = checkBoxes_[size_t(f)]->isChecked();
        for (QWidget* w : std::initializer_list<QWidget*>{fromList_, toList_, spanPresets_})
            w->setEnabled(on);
        return;
    }
    QLineEdit* edit = edits_[size_t(f)];
    const QWidget* page = filterInfo(Filter(f)).advanced ? advancedPage_ : basePage_;
    if (edit->isEnabled() && pages_->currentWidget() == page)
        edit->setFocus();
}

// Returns quietly if the history cannot be read. Otherwise both lists get every date and select
// the last one with signals blocked, so the only recount comes from showSpanCount at the end.
void FilterArea::fillDrawingLists() {
    const auto history =
        readDrawingHistory(gameFolderOf(appState()).history(), appState().digitCount);
    if (!history)
        return;
    QStringList dates;
    dates.reserve(int(history->size()));
    for (const auto& d : drawingDates(*history))
        dates << QString::fromLatin1(d);
    for (QComboBox* c : {fromList_, toList_}) {
        setListTexts(c, dates);
        const QSignalBlocker block(c);
        // With 250 dates, both lists select index 249.
        c->setCurrentIndex(int(dates.size()) - 1);
    }
    totalLabel_->setText(QString::fromStdString(drawingCountText(history->size())));
    // The draw list is usable only when the history has two drawings on some date.
    drawList_->setEnabled(holdsTwoDrawingsADate(*history));
    clearBackTest(-1);
    showSpanCount(*history);
}

QStringList FilterArea::spanDates() const {
    return listTexts(fromList_);
}

// Rereads the history file on every call; if it cannot be read, the labels stay as they were.
void FilterArea::recountSpan() {
    if (const auto history =
            readDrawingHistory(gameFolderOf(appState()).history(), appState().digitCount))
        showSpanCount(*history);
}

// Counts the drawings between the two dates after the draw choice is applied, then shows that
// count and the span text.
void FilterArea::showSpanCount(const DrawingHistory& history) {
    const std::string from = fromList_->currentText().toLatin1().toStdString();
    const std::string to = toList_->currentText().toLatin1().toStdString();
    const auto lines = drawingSpanLines(history, from, to);
    const DrawChoice draw = controls().draw;
    spanLabel_->setText(
        QString::fromStdString(deleteDrawingsCountText(drawLines(history, lines, draw).size())));
    spanText_->setText(QString::fromLatin1(spanText(history, lines, draw)));
}

void FilterArea::chooseNewest(size_t count) {
    const auto history =
        readDrawingHistory(gameFolderOf(appState()).history(), appState().digitCount);
    if (!history)
        return;
    // A list whose length differs from the history's, for example after drawings were added, is
    // refilled first so the indexes match.
    if (size_t(fromList_->count()) != history->size())
        fillDrawingLists();
    const RangeSelection chosen = lastDrawingsSelection(*history, count, controls().draw);
    // To first: a From after the old To would be a span refused.
    toList_->setCurrentIndex(chosen.to.value_or(-1));
    // value_or(-1) clears the list's current item when the selection gives no index.
    fromList_->setCurrentIndex(chosen.from.value_or(-1));
}

void FilterArea::setChecked(int filter, bool checked) {
    checkBoxes_[size_t(filter)]->setChecked(checked);
}

void FilterArea::setText(int filter, const std::string& text) {
    edits_[size_t(filter)]->setText(QString::fromLatin1(text));
}

// Signals are blocked, so no recount runs. A date that matches no item sets index -1 and leaves
// that list with no current date.
void FilterArea::selectDates(const std::string& from, const std::string& to) {
    for (auto [combo, date] : {std::pair{fromList_, &from}, std::pair{toList_, &to}}) {
        const QSignalBlocker block(combo);
        // The file may write a date another way than the history (08/01/2026).
        const DrawingDate wanted(*date);
        int found = -1;
        for (int i = 0; i < combo->count() && found < 0; ++i)
            if (DrawingDate(combo->itemText(i).toLatin1().toStdString()) == wanted)
                found = i;
        combo->setCurrentIndex(found);
    }
}

void FilterArea::selectDraw(DrawChoice draw) {
    const QSignalBlocker block(drawList_);
    drawList_->setCurrentIndex(int(draw));
}

// Does nothing without a game folder. Any message that restoreFilterFile returns is shown, decoded
// from the local 8-bit encoding.
void FilterArea::restoreFilters() {
    if (!gameFolderOf(appState()).isGame())
        return;
    const std::string said = restoreFilterFile(filtersPath(), *this);
    if (!said.empty())
        platform().showMessage(QString::fromLocal8Bit(said));
}

void FilterArea::saveFiltersOnClose() {
    if (!gameFolderOf(appState()).isGame())
        return; // no game chosen: there is no game folder to keep filters in
    // Writes the current controls straight to the game's filter file, with no dialog.
    writeLines(filtersPath(), filterFileLines(controls()));
}

// Every filter's box and edit carries a Tag of 100 or more, in run order.
void FilterArea::selectAll() {
    // Disabled boxes, such as filter 0 in a three-digit game, are skipped.
    for (QCheckBox* box : checkBoxes_)
        if (box->isEnabled())
            box->setChecked(true);
}

void FilterArea::clearAll() {
    for (QCheckBox* box : checkBoxes_)
        if (box->isEnabled())
            box->setChecked(false);
    // Only enabled edits are cleared; the date lists and the draw choice are left as they are.
    for (QLineEdit* edit : edits_)
        if (edit->isEnabled())
            edit->clear();
}

void FilterArea::saveFilters() {
    const QString chosen = platform().saveFileName("Save To File", "Save Filters(*.Flt)|*.Flt");
    if (chosen.isEmpty())
        return;
    // The file holds the same filterFileLines output that saving on close writes.
    writeLines(localPath(withDefaultExtension(chosen, ".Flt")), filterFileLines(controls()));
}

void FilterArea::loadFilters() {
    const QString chosen = platform().openFileName("Load  From File", "Load Filters(*.Flt)|*.Flt");
    if (chosen.isEmpty())
        return;
    // loadFilterFile is given this area so that it can set the widgets from the file.
    loadFilterFile(localPath(chosen), FilterFileMode::Load, *this);
}

void FilterArea::runFilters() {
    const AppState& state = appState();
    // resetProgress runs before the set is built, but the panel hider is created only after a
    // format error has been ruled out, so that error returns before the hider exists.
    host_.resetProgress("Filtering...");
    const FilterSetResult built =
        buildFilterSet(controls(), gameFolderOf(state).history(), state.digitCount);
    if (!built.formatError.empty()) {
        platform().showMessage(QString::fromLatin1(built.formatError));
        return;
    }
    struct HidePanel {
        FilterRunHost& host;
        ~HidePanel() { host.hideProgress(); }
    } hide{host_};
    // The bar is shown with a maximum of 0 until the ticket count is known; the rewrite callback
    // then resizes it.
    host_.showProgress(0);
    // Any failure throws before the list file is replaced: the list stays as it was.
    host_.ticketList().rewrite(gameFolderOf(state), [&](const Lines& tickets) {
        host_.showProgress(int(tickets.size()));
        // filterTickets reports each count of tickets done to the bar through advanceProgress.
        return filterTickets(built.set, tickets, state.digitCount,
                             [&](int done) { host_.advanceProgress(done); });
    });
}

// Tests the checked filters on the newest testDrawings_ drawings. A format error shows a message
// and leaves the figures as they were.
void FilterArea::testFilters() {
    const AppState& state = appState();
    const BackTestResult result = backTestNewest(controls(), gameFolderOf(state).history(),
                                                 state.digitCount, size_t(testDrawings_->value()));
    if (!result.formatError.empty()) {
        platform().showMessage(QString::fromLatin1(result.formatError));
        return;
    }
    // All figures are hidden first, so only the filters listed in the result show one.
    clearBackTest(-1);
    for (int f : result.filters) {
        QLabel* figure = backTestLabels_[size_t(f)];
        const size_t kept = result.keptBy(f);
        figure->setText(QString::fromStdString(backTestFigure(kept, result.drawings)));
        figure->setToolTip(
            QString("Keeps %1 of the %2 drawings of the span").arg(kept).arg(result.drawings));
        // A filter whose kept count backTestRemovesMuch flags gets a red, bold figure;
        // clearBackTest later resets both.
        if (backTestRemovesMuch(kept, result.drawings)) {
            QPalette red = figure->palette();
            red.setColor(QPalette::WindowText, QColor(200, 0, 0));
            figure->setPalette(red);
            QFont bold = figure->font();
            bold.setBold(true);
            figure->setFont(bold);
        }
        figure->show();
    }
    host_.showReport("Test Filters", QString::fromLatin1(backTestReport(result)));
}

void FilterArea::testInDollars() {
    // Only the draw choice is passed; the host does the rest of the work.
    host_.testInDollars(controls().draw);
}

// -1 clears every metric filter's figure, and any other number clears only that filter's, so 4
// clears figure 4 alone. The palette and font are reset so a red, bold figure does not carry over
// into the next test.
void FilterArea::clearBackTest(int filter) {
    for (int f = 0; f < kMetricFilterCount; ++f) {
        if (filter != -1 && f != filter)
            continue;
        QLabel* figure = backTestLabels_[size_t(f)];
        figure->hide();
        figure->clear();
        figure->setPalette(QPalette());
        figure->setFont(QFont());
    }
}
