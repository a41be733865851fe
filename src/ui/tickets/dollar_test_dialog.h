#pragma once

#include "logic/money/dollar_backtest.h"

#include <QDialog>

class QChartView;
class QPlainTextEdit;
class QPushButton;
class QTableView;

// "Test in Dollars": the back-test's report, its drawings one a row (cost,
// winning tickets, wins by kind, prize) and the chart of the list's running
// net over the span, with the random lists' median and 5-95 band; the report
// can be copied, printed and exported (text, or CSV one row a drawing).
class DollarTestDialog : public QDialog {
    Q_OBJECT
public:
    DollarTestDialog(const DollarBacktest& test, const QString& report, QWidget* parent = nullptr);

    void copyReport();
    void printReport();
    // Asks for a file: a name ending in .csv gets one row a drawing, any
    // other the report's text.
    void exportReport();

private:
    QString csv_;
    QPlainTextEdit* reportText_ = nullptr;
    QTableView* drawings_ = nullptr; // one row a drawing: its cost, wins and prize
    QChartView* chart_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
