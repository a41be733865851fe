#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "About Zarvento For R3O4": made once by the main window and shown modally by
// the Help menu's About item as often as the user asks.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

private:
    QLabel* iconLabel_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QLabel* commentsLabel_ = nullptr;
    QLabel* webLinkLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
};
