/*
 * Builds the filter panel and runs filtering from it. Each metric filter gets a check box, an edit
 * and a graph button, placed on the Base or the Advanced page. The Delete Drawings filter has only
 * a check box, plus two date lists filled from the history file and labels for the total and the
 * span count. controls() gathers the panel's state; the Save button and closing write it to a
 * filter file, and Load and RestoreFilters apply it back through ApplyFilterFile. Filters Now!
 * builds a filter set from that state, filters the game's Tickets.Tkt, and reports progress and
 * the kept lines through the FilterRunHost.
 */
#include "filters/filter_area.h"

#include "core/app_state.h"
#include "core/drawing_history.h"
#include "core/file_names.h"
#include "core/platform.h"
#include "filters/delete_drawings.h"
#include "filters/filter_engine.h"
#include "shell/guarded_click.h"
#include "shell/text_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// This is the property name under which each filter widget carries its Tag; Select All and Clear
// pick widgets by it.
const char* kTag = "Tag";

// The designer's Tags of the filter boxes and edits: 100 to 115 in run order,
// except that Odd Number Count carries 110 like Big Number Sum.
int filterTag(int filter) {
    // For example, filter 3 gets 103, and filter 11 gets 110.
    return filter == 11 ? 110 : 100 + filter;
}

void setHint(QWidget* w, const QString& hint) {
    w->setToolTip(hint);
    w->setStatusTip(hint);
}

std::string filtersPath() {
    return appState().GameDir + "Filters.Flt";
}

// A small line graph for the "Show Graph" buttons.
QIcon graphIcon() {
    // The icon is drawn once per graph button: gray axes and a red polyline on a transparent
    // 16-pixel square.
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

TFilterArea::TFilterArea(FilterRunHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    LMDPageControl2 = new QTabWidget(this);
    LMDPageControl2->setObjectName("LMDPageControl2");
    setHint(LMDPageControl2, "Filters");
    LMDTabSheet2 = new QWidget;
    LMDTabSheet2->setObjectName("LMDTabSheet2");
    LMDTabSheet3 = new QWidget;
    LMDTabSheet3->setObjectName("LMDTabSheet3");
    LMDPageControl2->addTab(LMDTabSheet2, "Base Filters");
    LMDPageControl2->addTab(LMDTabSheet3, "Advanced Filters");

    for (int f = 0; f < kFilterCount; ++f) {
        auto* box = new QCheckBox(QString::fromLatin1(kFilters[size_t(f)].caption));
        box->setObjectName(kFilters[size_t(f)].checkBox);
        // The Delete Drawings box gets 115, the same Tag its two date lists carry.
        box->setProperty(kTag, f == kDeleteDrawingsFilter ? 115 : filterTag(f));
        checkBoxes[size_t(f)] = box;
        // toggled also fires on programmatic changes, so restoring or loading a filter file runs
        // checkBoxChanged as well.
        connect(box, &QCheckBox::toggled, this, [this, f] { checkBoxChanged(f); });
        // Delete Drawings has no edit or graph button, so its slots in edits and graphButtons are
        // not filled here.
        if (f == kDeleteDrawingsFilter)
            continue;
        auto* edit = new QLineEdit;
        edit->setObjectName(kFilters[size_t(f)].edit);
        edit->setProperty(kTag, filterTag(f));
        edit->setMinimumWidth(48);
        // Filter 14 shows the hint with capital letters; every other edit shows the lower-case
        // one.
        setHint(edit, f == 14 ? "Format: N1 N2-N3" : "Format: n1 n2-n3");
        edits[size_t(f)] = edit;
        auto* graph = new QToolButton;
        graph->setObjectName(kFilters[size_t(f)].graphButton);
        graph->setIcon(graphIcon());
        graph->setAutoRaise(true);
        setHint(graph, "Show Graph");
        graphButtons[size_t(f)] = graph;
        // The graph request carries only the filter index.
        connect(graph, &QToolButton::clicked, this, [this, f] { emit graphRequested(f); });
    }
    buildBasePage();
    buildAdvancedPage();

    auto button = [this](QPushButton*& b, const char* name, const char* caption, const char* hint) {
        b = new QPushButton(caption);
        b->setObjectName(name);
        setHint(b, hint);
    };
    button(LMDTextButton5, "LMDTextButton5", "Select All", "Selected All Filters");
    button(LMDTextButton6, "LMDTextButton6", "Clear", "Clear All Filters");
    button(LMDTextButton7, "LMDTextButton7", "Save", "Save All Filters To File");
    button(LMDTextButton8, "LMDTextButton8", "Load", "Load Filters From File");
    button(LMDTextButton9, "LMDTextButton9", "Filters Now!", "Filters Now!");
    // Only Filters Now! is bold.
    QFont bold = LMDTextButton9->font();
    bold.setBold(true);
    LMDTextButton9->setFont(bold);
    onClick(LMDTextButton5, this, &TFilterArea::LMDTextButton5Click);
    onClick(LMDTextButton6, this, &TFilterArea::LMDTextButton6Click);
    onClick(LMDTextButton7, this, &TFilterArea::LMDTextButton7Click);
    onClick(LMDTextButton8, this, &TFilterArea::LMDTextButton8Click);
    onClick(LMDTextButton9, this, &TFilterArea::LMDTextButton9Click);
    // Switching pages recomputes the span count from the history file.
    connect(LMDPageControl2, &QTabWidget::currentChanged, this,
            [this] { guarded([&] { ComboBox1Change(); }); });

    auto* buttons = new QHBoxLayout;
    // The four file and selection buttons sit on the left, and the stretch pushes Filters Now! to
    // the right edge.
    for (QPushButton* b : {LMDTextButton5, LMDTextButton6, LMDTextButton7, LMDTextButton8})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(LMDTextButton9);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LMDPageControl2);
    layout->addLayout(buttons);
}

QWidget* TFilterArea::filterRow(int f) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    // The minimum width lines up the edits of rows in the same column.
    checkBoxes[size_t(f)]->setMinimumWidth(150);
    h->addWidget(checkBoxes[size_t(f)]);
    h->addWidget(edits[size_t(f)], 1);
    h->addWidget(graphButtons[size_t(f)]);
    return row;
}

void TFilterArea::buildBasePage() {
    auto* grid = new QGridLayout(LMDTabSheet2);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(2);
    // Filters 0 to 13 fill two columns of seven, at row f % 7 and column f / 7, so filter 9 lands
    // in row 2 of the second column.
    for (int f = 0; f < 14; ++f)
        grid->addWidget(filterRow(f), f % 7, f / 7);
    // The stretch below row 6 keeps the rows packed at the top.
    grid->setRowStretch(7, 1);
}

void TFilterArea::buildAdvancedPage() {
    GroupBox2 = new QGroupBox("Delete Drawings Bound:");
    GroupBox2->setObjectName("GroupBox2");
    auto combo = [](QComboBox*& c, const char* name) {
        c = new QComboBox;
        c->setObjectName(name);
        // The list is not editable, so it only ever shows one of the history's dates.
        c->setEditable(false);
        c->setMaxVisibleItems(20);
        c->setProperty(kTag, 115);
        c->setMinimumContentsLength(10);
        // A date is at most ten characters: the width need not be measured
        // over thousands of dates when the window first shows.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    };
    combo(ComboBox1, "ComboBox1");
    combo(ComboBox2, "ComboBox2");
    Label1 = new QLabel("To");
    Label1->setObjectName("Label1");
    Label2 = new QLabel("0");
    Label2->setObjectName("Label2");
    Label3 = new QLabel("0");
    Label3->setObjectName("Label3");
    // A change in either list recomputes the span count.
    for (QComboBox* c : {ComboBox1, ComboBox2})
        connect(c, &QComboBox::currentIndexChanged, this,
                [this] { guarded([&] { ComboBox1Change(); }); });

    auto* bound = new QGridLayout(GroupBox2);
    bound->addWidget(ComboBox1, 0, 0);
    bound->addWidget(Label1, 0, 1);
    bound->addWidget(ComboBox2, 0, 2);
    bound->addWidget(Label2, 1, 0);
    bound->addWidget(Label3, 1, 2);
    bound->setColumnStretch(0, 1);
    bound->setColumnStretch(2, 1);

    auto* v = new QVBoxLayout(LMDTabSheet3);
    v->setSpacing(4);
    auto* acRow = new QGridLayout;
    acRow->setHorizontalSpacing(18);
    acRow->addWidget(filterRow(14), 0, 0);
    // An empty right cell with equal stretch makes filter 14's row half the page width, like a
    // column of the Base page.
    acRow->addWidget(new QWidget, 0, 1);
    acRow->setColumnStretch(0, 1);
    acRow->setColumnStretch(1, 1);
    v->addLayout(acRow);
    v->addWidget(checkBoxes[kDeleteDrawingsFilter]);
    v->addWidget(GroupBox2);
    v->addStretch(1);
}

void TFilterArea::applyDigitCount(int digitCount) {
    // Only a 3-digit game changes anything: filter 0 and its edit are disabled, and other counts
    // leave them as they are.
    if (digitCount == 3) {
        checkBoxes[0]->setEnabled(false);
        edits[0]->setEnabled(false);
    }
}

FilterControls TFilterArea::controls() const {
    FilterControls c;
    for (int f = 0; f < kFilterCount; ++f)
        c.checked[size_t(f)] = checkBoxes[size_t(f)]->isChecked();
    for (int f = 0; f < kMetricFilterCount; ++f)
        c.texts[size_t(f)] = edits[size_t(f)]->text().toLatin1().toStdString();
    c.from = ComboBox1->currentText().toLatin1().toStdString();
    c.to = ComboBox2->currentText().toLatin1().toStdString();
    return c;
}

void TFilterArea::checkBoxChanged(int f) {
    // The date lists can be used only while Delete Drawings is checked.
    if (f == kDeleteDrawingsFilter) {
        const bool on = checkBoxes[size_t(f)]->isChecked();
        ComboBox1->setEnabled(on);
        ComboBox2->setEnabled(on);
        return;
    }
    QLineEdit* edit = edits[size_t(f)];
    const QWidget* page = kFilters[size_t(f)].advanced ? LMDTabSheet3 : LMDTabSheet2;
    // The edit gets focus only when it is enabled and its page is the one showing.
    if (edit->isEnabled() && LMDPageControl2->currentWidget() == page)
        edit->setFocus();
}

void TFilterArea::FillDrawingLists() {
    const auto history = ReadDrawingHistory(appState().historyPath(), appState().DigitCount);
    // Without a history file, the lists and labels keep what they showed.
    if (!history)
        return;
    QStringList dates;
    dates.reserve(int(history->size()));
    for (const auto& d : DrawingDates(*history))
        dates << QString::fromLatin1(d);
    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        setListTexts(c, dates);
        // Signals are blocked while selecting, so the span count is worked out once below rather
        // than once per list. Both lists select the last date, so the span is that one drawing and
        // Label3 reads "Delete Drawings: 1". An empty history selects nothing and counts 0.
        const QSignalBlocker block(c);
        c->setCurrentIndex(int(dates.size()) - 1);
    }
    Label2->setText(QString::fromStdString(DrawingCountText(history->size())));
    showSpanCount(*history);
}

void TFilterArea::ComboBox1Change() {
    // The history file is read again on every change; a missing file leaves the labels as they
    // were.
    if (const auto history = ReadDrawingHistory(appState().historyPath(), appState().DigitCount))
        showSpanCount(*history);
}

void TFilterArea::showSpanCount(const DrawingHistory& history) {
    const std::string from = ComboBox1->currentText().toLatin1().toStdString();
    const std::string to = ComboBox2->currentText().toLatin1().toStdString();
    // A from date that is not in the history gives a span count of 0.
    Label3->setText(
        QString::fromStdString(DeleteDrawingsCountText(DrawingSpan(history, from, to).size())));
}

void TFilterArea::setChecked(int filter, bool checked) {
    checkBoxes[size_t(filter)]->setChecked(checked);
}

void TFilterArea::setText(int filter, const std::string& text) {
    edits[size_t(filter)]->setText(QString::fromLatin1(text));
}

void TFilterArea::selectDates(const std::string& from, const std::string& to) {
    for (auto [combo, date] : {std::pair{ComboBox1, &from}, std::pair{ComboBox2, &to}}) {
        // A date that is not in a list clears that list's selection; with signals blocked, the
        // span count is not refreshed here.
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(combo->findText(QString::fromLatin1(*date), Qt::MatchExactly));
    }
}

void TFilterArea::RestoreFilters() {
    const std::string path = filtersPath();
    // With no game folder or no saved file, the panel keeps its current state.
    if (appState().GameDir.empty() || !fileExists(path))
        return;
    ApplyFilterFile(readLines(path), FilterFileMode::Restore, *this);
}

void TFilterArea::SaveFiltersOnClose() {
    if (appState().GameDir.empty())
        return; // no game chosen: there is no game folder to keep filters in
    writeLines(filtersPath(), FilterFileLines(controls()));
}

void TFilterArea::LMDTextButton5Click() {
    // Only enabled filter check boxes, those with Tag 100 or more, change, so a disabled filter
    // stays off.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        if (box->property(kTag).toInt() >= 100 && box->isEnabled())
            box->setChecked(true);
}

void TFilterArea::LMDTextButton6Click() {
    for (QCheckBox* box : findChildren<QCheckBox*>())
        if (box->property(kTag).toInt() >= 100 && box->isEnabled())
            box->setChecked(false);
    // Edits are emptied the same way, while the date lists keep their selection.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (edit->property(kTag).toInt() >= 100 && edit->isEnabled())
            edit->clear();
}

void TFilterArea::LMDTextButton7Click() {
    const QString chosen = platform().saveFileName("Save To File", "Save Filters(*.Flt)|*.Flt");
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty())
        return;
    writeLines(localPath(withDefaultExtension(chosen, ".Flt")), FilterFileLines(controls()));
}

void TFilterArea::LMDTextButton8Click() {
    const QString chosen = platform().openFileName("Load  From File", "Load Filters(*.Flt)|*.Flt");
    if (chosen.isEmpty())
        return;
    ApplyFilterFile(readLines(localPath(chosen)), FilterFileMode::Load, *this);
}

void TFilterArea::LMDTextButton9Click() {
    const AppState& state = appState();
    // The progress panel is reset before the filter set is built.
    host_.resetProgress("Filtering...");
    const FilterSetResult built = BuildFilterSet(controls(), state.historyPath(), state.DigitCount);
    // This return comes before HidePanel exists, so hideProgress is not called after a format
    // error, and nothing is filtered.
    if (!built.formatError.empty()) {
        platform().showMessage(QString::fromLatin1(built.formatError));
        return;
    }
    // Hides the progress panel on every exit after this point, including when filtering throws.
    struct HidePanel {
        FilterRunHost& host;
        ~HidePanel() { host.hideProgress(); }
    } hide{host_};
    host_.showProgress(0);
    // showProgress receives the total and advanceProgress the done count, as FilterTicketFile
    // reports them; the lines that are kept go to the ticket list.
    const Lines kept = FilterTicketFile(
        built.set, state.GameDir + "Tickets.Tkt", state.DigitCount,
        [&](int total) { host_.showProgress(total); },
        [&](int done) { host_.advanceProgress(done); });
    host_.showTicketList(kept);
}
