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

    QPlainTextEdit* reportText = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* closeButton = nullptr;

public slots:
    // The whole report to the clipboard.
    void copyReport();
};
