#pragma once

#include <QWidget>

class QLabel;

// The splash window shown while the program starts: a borderless picture with
// the program's name and a link to its web page. A click on the picture closes
// it; closing destroys it.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* titleLabel_ = nullptr; // "Zarvento For R3O4"
    QLabel* webLabel_ = nullptr;   // the product's web page
};
