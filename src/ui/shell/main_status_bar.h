#pragma once

#include <QStatusBar>

class QLabel;
class QTimer;

// The main window's status bar: the current hint on the left, then the Caps,
// Scroll and Num Lock indicators and the date and time, refreshed every second.
class MainStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit MainStatusBar(QWidget* parent = nullptr);

    // Shows `hint` (its first line); an empty hint shows the window's own hint.
    void showHint(const QString& hint);
    // Reads the lock keys and the clock (platform().now()) again.
    void refresh();

private:
    QTimer* timer_ = nullptr;
    QLabel* hintLabel_ = nullptr;
    QLabel* capsLabel_ = nullptr;
    QLabel* scrollLabel_ = nullptr;
    QLabel* numLabel_ = nullptr;
    QLabel* clockLabel_ = nullptr;
};
