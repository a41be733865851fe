/*
 * Shows the result of a back-test in dollars: the text report, a table of the span's drawings, and
 * a chart of the running net against the random lists' median and percentiles. DrawingsModel
 * copies the test's drawings and cost, and netChart builds a chart from runningNet and control, so
 * nothing here keeps the DollarBacktest after the constructor. The CSV text is also made once in
 * the constructor, which leaves Copy, Print and Export to work only from the report pane's text
 * and csv_. The dialog deletes itself when it closes.
 */
#include "ui/tickets/dollar_test_dialog.h"

#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/core/line_file.h"
#include "logic/core/platform.h"
#include "ui/widgets/guarded_click.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/paper_print.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

// At most this many points: a span of 26,832 drawings_ drawn point by point
// would make the chart_ slow to no gain on a screen.
constexpr size_t kChartPoints = 2000;

// One row a drawing of the span, as the back-test played it.
class DrawingsModel : public QAbstractTableModel {
public:
    explicit DrawingsModel(const DollarBacktest& test, QObject* parent)
        : QAbstractTableModel(parent), rows_(test.drawings), cost_(test.cost) {}
    int rowCount(const QModelIndex& parent) const override {
        // A flat table: only the invisible root has rows, and none of those rows has children.
        return parent.isValid() ? 0 : int(rows_.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 6; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        static const char* const titles[] = {"Date", "Number", "Cost", "Winning Tickets",
                                             "Wins", "Prize"};
        if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section < 6)
            return titles[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // The Wins column also answers its tooltip with the same text, so wins that the column's
        // width cuts off can still be read.
        const bool wholeWins = role == Qt::ToolTipRole && index.column() == 4;
        if ((role != Qt::DisplayRole && !wholeWins) || !index.isValid())
            return {};
        const BacktestDrawing& d = rows_[size_t(index.row())];
        switch (index.column()) {
        case 0:
            return QString::fromLatin1(d.date);
        case 1:
            return QString::fromLatin1(d.number);
        case 2:
            // Every row shows the same value, the test's one cost.
            return QString::fromStdString(dollarText(cost_));
        case 3:
            return d.winningTickets;
        case 4:
            return QString::fromStdString(d.wins);
        default:
            // Column 5 shows the prize text.
            return QString::fromStdString(prizeCellText(d));
        }
    }

private:
    const std::vector<BacktestDrawing> rows_;
    Cents cost_;
};

QChart* netChart(const DollarBacktest& test) {
    auto* chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    const size_t n = test.runningNet.size();
    // step is n divided by kChartPoints, rounded up, and at least 1: 26,832 drawings give step 14
    // and points at 0, 14, 28 and so on, 1,917 in all.
    const size_t step = std::max<size_t>(1, (n + kChartPoints - 1) / kChartPoints);
    auto* net = new QLineSeries;
    net->setName("Your list");
    // Starting both at 0 keeps zero inside the y range whether the net stays above it or below it.
    double low = 0, high = 0;
    for (size_t i = 0; i < n; i += step) {
        const double dollars = double(test.runningNet[i]) / 100.0;
        // The x value is the drawing's 1-based number within the span.
        net->append(double(i + 1), dollars);
        low = std::min(low, dollars);
        high = std::max(high, dollars);
    }
    if (n > 0) {
        const double last = double(test.runningNet.back()) / 100.0;
        // The last net is always appended, even when the step skipped it, so the line ends at
        // drawing n.
        net->append(double(n), last);
    }
    chart_->addSeries(net);
    // The random lists' final nets, as level lines over the whole span.
    const auto level = [&](Cents cents, const QString& name, Qt::PenStyle style) {
        auto* line = new QLineSeries;
        line->setName(name);
        const double dollars = double(cents) / 100.0;
        line->append(1, dollars);
        // Each level line runs from x = 1 to x = n, or to 1 when there are no drawings.
        line->append(double(std::max<size_t>(n, 1)), dollars);
        QPen pen = line->pen();
        pen.setStyle(style);
        line->setPen(pen);
        chart_->addSeries(line);
        low = std::min(low, dollars);
        high = std::max(high, dollars);
    };
    // With no random lists played, no median or percentile lines are drawn.
    if (test.control.lists > 0) {
        level(test.control.median, "Random median", Qt::DashLine);
        level(test.control.low, "5th pct", Qt::DotLine);
        level(test.control.high, "95th pct", Qt::DotLine);
    }
    auto* x = new QValueAxis;
    x->setTitleText("Drawings of the span");
    x->setLabelFormat("%d");
    // A floor of 2 keeps the axis a real range for 0 or 1 drawings; the tick count is n clamped to
    // 2..6.
    x->setRange(1, double(std::max<size_t>(n, 2)));
    x->setTickCount(int(std::clamp<size_t>(n, 2, 6)));
    auto* y = new QValueAxis;
    y->setTitleText("Net ($)");
    // A flat chart, such as one where every net is 0, gets a range of -1 to 1 instead of an empty
    // range.
    y->setRange(low == high ? low - 1 : low, low == high ? high + 1 : high);
    chart_->addAxis(x, Qt::AlignBottom);
    chart_->addAxis(y, Qt::AlignLeft);
    // Series are attached only after both axes are on the chart, and every series is attached to
    // the same two axes.
    for (QAbstractSeries* s : chart_->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    return chart_;
}

} // namespace

DollarTestDialog::DollarTestDialog(const DollarBacktest& test, const QString& report,
                                   QWidget* parent)
    : QDialog(parent), csv_(QString::fromLatin1(backtestCsv(test))) {
    setObjectName("frmDollarTest");
    setHelpTopic(this, HelpTopic::TestFilters);
    setWindowTitle("Test in Dollars");
    setAttribute(Qt::WA_DeleteOnClose);
    reportText_ = new QPlainTextEdit(report);
    reportText_->setObjectName("DollarReport");
    reportText_->setReadOnly(true);
    reportText_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Its lines wrap at the pane's edge rather than run past it.
    reportText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    drawings_ = new QTableView;
    drawings_->setObjectName("DollarDrawings");
    drawings_->setModel(new DrawingsModel(test, drawings_));
    drawings_->verticalHeader()->hide();
    // Each column as wide as its widest text can be: a date, a prize with its
    // count not known.
    const QFontMetrics metrics = drawings_->fontMetrics();
    const auto fit = [&](const char* widest) { return metrics.horizontalAdvance(widest) + 16; };
    // Each width is the sample text's advance plus 16 for the cell's margins; the Wins column (4)
    // is left out because it stretches to fill the rest.
    for (const auto& [column, width] : {std::pair{0, fit("12/31/2026")},
                                        {1, fit("0 0 0 0")},
                                        {2, fit("$1,000.00")},
                                        {3, fit("Winning Tickets")},
                                        {5, fit("$10,000.00 + 10 not known")}})
        drawings_->setColumnWidth(column, width);
    drawings_->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    // Rows are the font's height plus 4 pixels high.
    drawings_->verticalHeader()->setDefaultSectionSize(drawings_->fontMetrics().height() + 4);
    chart_ = new QChartView(netChart(test));
    chart_->setObjectName("DollarChart");
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setMinimumHeight(220);
    copyButton_ = new QPushButton("Copy");
    copyButton_->setObjectName("CopyButton");
    printButton_ = new QPushButton("Print");
    printButton_->setObjectName("PrintButton");
    exportButton_ = new QPushButton("Export...");
    exportButton_->setObjectName("ExportButton");
    closeButton_ = new QPushButton("Close");
    closeButton_->setObjectName("CloseButton");
    closeButton_->setDefault(true);
    connect(copyButton_, &QPushButton::clicked, this, &DollarTestDialog::copyReport);
    onClick(printButton_, this, &DollarTestDialog::printReport);
    onClick(exportButton_, this, &DollarTestDialog::exportReport);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {copyButton_, printButton_, exportButton_, closeButton_})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(reportText_, 2);
    top->addWidget(drawings_, 3);
    layout->addLayout(top, 1);
    layout->addWidget(chart_, 1);
    layout->addLayout(buttons);
    resize(1100, 660);
}

void DollarTestDialog::copyReport() {
    QApplication::clipboard()->setText(reportText_->toPlainText());
}

void DollarTestDialog::printReport() {
    // The report goes to paper as Latin-1 lines under the title "Test in Dollars".
    printLinesOnPaper(splitLines(reportText_->toPlainText().toLatin1().toStdString()), 0,
                      "Test in Dollars", "Test in Dollars");
}

void DollarTestDialog::exportReport() {
    const QString path =
        platform().saveFileName("Export", "Text File(*.txt)|*.txt|CSV File(*.csv)|*.csv");
    // An empty path means the file chooser was cancelled.
    if (path.isEmpty())
        return;
    const QString text =
        path.endsWith(".csv", Qt::CaseInsensitive) ? csv_ : reportText_->toPlainText();
    writeFileBytes(localPath(path), text.toLatin1().toStdString());
}
