#pragma once

#include "tickets/print_layout.h"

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

    QComboBox* ComboBox1 = nullptr; // tickets per line, "1" .. "16"
    QCheckBox* CheckBox1 = nullptr; // "Line Group:"
    QComboBox* ComboBox2 = nullptr; // lines per group, "1" .. "20"
    QCheckBox* CheckBox4 = nullptr; // "Print Title:"
    QLineEdit* Edit1 = nullptr;     // the title
    QCheckBox* CheckBox3 = nullptr; // "Print Date/Time."
    QPushButton* BitBtn4 = nullptr; // Preview
    QPushButton* BitBtn1 = nullptr; // Print
    QPushButton* BitBtn2 = nullptr; // Close

    PrintOptions options() const;

public slots:
    void CheckBox1Click();
    void CheckBox4Click();
    void BitBtn1Click(); // Print
    void BitBtn4Click(); // Preview
    void BitBtn2Click(); // Close

protected:
    void showEvent(QShowEvent* event) override;

private:
    const WindowHost& host_;
};
