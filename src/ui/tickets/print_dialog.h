#pragma once

#include "logic/tickets/print_layout.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class WindowHost;

// "Print to paper": lays the ticket list out as print.txt and prints or shows it.
class PrintDialog : public QDialog {
    Q_OBJECT
public:
    PrintDialog(const WindowHost& host, QWidget* owner);

    // Tickets per line, "1" .. "16"; it shows what the printer's paper takes
    // until the player picks a number.
    QComboBox* perLineList = nullptr;
    QCheckBox* groupLinesCheck = nullptr;
    QComboBox* groupLinesList = nullptr; // lines per group, "1" .. "20"
    QCheckBox* titleCheck = nullptr;
    QLineEdit* titleEdit = nullptr;
    QCheckBox* dateTimeCheck = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* closeButton = nullptr;

    // K is kPerLineFitsPaper while the list still shows its first number.
    PrintOptions options() const;

public slots:
    void enableGroupLines();
    void enableTitle();
    void print();
    void preview();
    void cancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const WindowHost& host_;
    bool perLineChosen_ = false;
};
