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
    // Tickets per line, "1" .. "16"; it shows what the printer's paper takes
    // until the player picks a number.
    QComboBox* perLineList_ = nullptr;
    QCheckBox* groupLinesCheck_ = nullptr;
    QComboBox* groupLinesList_ = nullptr; // lines per group, "1" .. "20"
    QCheckBox* titleCheck_ = nullptr;
    QLineEdit* titleEdit_ = nullptr;
    QCheckBox* dateTimeCheck_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
