#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// Shows the outcome of "Check Winning Now!" as text the user can read, select
// and copy.
class WinningResultDialog : public QDialog {
    Q_OBJECT
public:
    WinningResultDialog(const QString& report, QWidget* parent);

public slots:
    // The whole report to the clipboard.
    void copyReport();

private:
    QPlainTextEdit* reportText_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
