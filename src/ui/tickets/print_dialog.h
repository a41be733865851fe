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

    QComboBox* perLineList = nullptr; // tickets per line, "1" .. "16"
    QCheckBox* groupLinesCheck = nullptr;
    QComboBox* groupLinesList = nullptr; // lines per group, "1" .. "20"
    QCheckBox* titleCheck = nullptr;
    QLineEdit* titleEdit = nullptr;
    QCheckBox* dateTimeCheck = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* closeButton = nullptr;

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
};
