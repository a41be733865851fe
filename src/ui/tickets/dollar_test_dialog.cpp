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

// At most this many points: a span of 26,832 drawings drawn point by point
// would make the chart slow to no gain on a screen.
constexpr size_t kChartPoints = 2000;

// One row a drawing of the span, as the back-test played it.
class DrawingsModel : public QAbstractTableModel {
public:
    explicit DrawingsModel(const DollarBacktest& test, QObject* parent)
        : QAbstractTableModel(parent), rows_(test.drawings), cost_(test.cost) {}
    int rowCount(const QModelIndex& parent) const override {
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
            return QString::fromStdString(dollarText(cost_));
        case 3:
            return d.winningTickets;
        case 4:
            return QString::fromStdString(d.wins);
        default:
            return d.unknown > 0 ? QString("prize not known")
                                 : QString::fromStdString(dollarText(d.prize));
        }
    }

private:
    const std::vector<BacktestDrawing> rows_;
    Cents cost_;
};

QChart* netChart(const DollarBacktest& test) {
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    const size_t n = test.runningNet.size();
    const size_t step = std::max<size_t>(1, (n + kChartPoints - 1) / kChartPoints);
    auto* net = new QLineSeries;
    net->setName("Your list");
    double low = 0, high = 0;
    for (size_t i = 0; i < n; i += step) {
        const double dollars = double(test.runningNet[i]) / 100.0;
        net->append(double(i + 1), dollars);
        low = std::min(low, dollars);
        high = std::max(high, dollars);
    }
    if (n > 0) {
        const double last = double(test.runningNet.back()) / 100.0;
        net->append(double(n), last);
    }
    chart->addSeries(net);
    // The random lists' final nets, as level lines over the whole span.
    const auto level = [&](Cents cents, const QString& name, Qt::PenStyle style) {
        auto* line = new QLineSeries;
        line->setName(name);
        const double dollars = double(cents) / 100.0;
        line->append(1, dollars);
        line->append(double(std::max<size_t>(n, 1)), dollars);
        QPen pen = line->pen();
        pen.setStyle(style);
        line->setPen(pen);
        chart->addSeries(line);
        low = std::min(low, dollars);
        high = std::max(high, dollars);
    };
    if (test.control.lists > 0) {
        level(test.control.median, "Random median", Qt::DashLine);
        level(test.control.low, "5th pct", Qt::DotLine);
        level(test.control.high, "95th pct", Qt::DotLine);
    }
    auto* x = new QValueAxis;
    x->setTitleText("Drawings of the span");
    x->setLabelFormat("%d");
    x->setRange(1, double(std::max<size_t>(n, 2)));
    x->setTickCount(int(std::clamp<size_t>(n, 2, 6)));
    auto* y = new QValueAxis;
    y->setTitleText("Net ($)");
    y->setRange(low == high ? low - 1 : low, low == high ? high + 1 : high);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    return chart;
}

} // namespace

DollarTestDialog::DollarTestDialog(const DollarBacktest& test, const QString& report,
                                   QWidget* parent)
    : QDialog(parent), csv_(QString::fromLatin1(BacktestCsv(test))) {
    setObjectName("frmDollarTest");
    setHelpTopic(this, HelpTopic::TestFilters);
    setWindowTitle("Test in Dollars");
    setAttribute(Qt::WA_DeleteOnClose);
    reportText = new QPlainTextEdit(report);
    reportText->setObjectName("DollarReport");
    reportText->setReadOnly(true);
    reportText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    reportText->setLineWrapMode(QPlainTextEdit::NoWrap);
    drawings = new QTableView;
    drawings->setObjectName("DollarDrawings");
    drawings->setModel(new DrawingsModel(test, drawings));
    drawings->verticalHeader()->hide();
    for (const auto& [column, width] : {std::pair{0, 76}, {1, 64}, {2, 64}, {3, 100}, {5, 96}})
        drawings->setColumnWidth(column, width);
    drawings->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    drawings->verticalHeader()->setDefaultSectionSize(drawings->fontMetrics().height() + 4);
    chart = new QChartView(netChart(test));
    chart->setObjectName("DollarChart");
    chart->setRenderHint(QPainter::Antialiasing);
    chart->setMinimumHeight(220);
    copyButton = new QPushButton("Copy");
    copyButton->setObjectName("CopyButton");
    printButton = new QPushButton("Print");
    printButton->setObjectName("PrintButton");
    exportButton = new QPushButton("Export...");
    exportButton->setObjectName("ExportButton");
    closeButton = new QPushButton("Close");
    closeButton->setObjectName("CloseButton");
    closeButton->setDefault(true);
    connect(copyButton, &QPushButton::clicked, this, &DollarTestDialog::copyReport);
    onClick(printButton, this, &DollarTestDialog::printReport);
    onClick(exportButton, this, &DollarTestDialog::exportReport);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {copyButton, printButton, exportButton, closeButton})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(reportText, 2);
    top->addWidget(drawings, 3);
    layout->addLayout(top, 1);
    layout->addWidget(chart, 1);
    layout->addLayout(buttons);
    resize(1100, 660);
}

void DollarTestDialog::copyReport() {
    QApplication::clipboard()->setText(reportText->toPlainText());
}

void DollarTestDialog::printReport() {
    printLinesOnPaper(splitLines(reportText->toPlainText().toLatin1().toStdString()), 0,
                      "Test in Dollars", "Test in Dollars");
}

void DollarTestDialog::exportReport() {
    const QString path =
        platform().saveFileName("Export", "Text File(*.txt)|*.txt|CSV File(*.csv)|*.csv");
    if (path.isEmpty())
        return;
    const QString text =
        path.endsWith(".csv", Qt::CaseInsensitive) ? csv_ : reportText->toPlainText();
    writeFileBytes(localPath(path), text.toLatin1().toStdString());
}
