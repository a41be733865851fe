/*
 * Builds the startup splash: a frameless, always-on-top window of a fixed 442 by 296 pixels, whose
 * background paintSplashPicture draws on each paint event. Two text labels sit over the picture,
 * and a link label sits in the lower-right corner. The text labels let mouse events through, so a
 * left click on them reaches mousePressEvent and closes the window, and WA_DeleteOnClose then
 * deletes it. The link opens the product page through platform().shellOpen inside guarded.
 */
#include "ui/shell/splash_window.h"

#include "logic/core/app_state.h"
#include "logic/core/platform.h"
#include "ui/shell/product_art.h"
#include "ui/widgets/help_topic.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("frmflash");
    setHelpTopic(this, HelpTopic::GettingStarted);
    // Closing deletes the widget, so whatever holds a pointer to it must not use that pointer
    // after a click has closed it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(442, 296);

    titleLabel_ = new QLabel(kAppTitle, this);
    titleLabel_->setObjectName("Label1");
    QFont title("DejaVu Serif");
    title.setPixelSize(34);
    title.setBold(true);
    titleLabel_->setFont(title);
    titleLabel_->setStyleSheet("color: white; background: transparent;");
    titleLabel_->setAlignment(Qt::AlignCenter);
    // The title band from y 156 to 204 sits just below the gold rule that the picture draws at
    // half height.
    titleLabel_->setGeometry(0, 156, width(), 48);
    titleLabel_->setAttribute(Qt::WA_TransparentForMouseEvents); // clicks reach the picture

    auto* subtitle =
        new QLabel("Pick-3 and Pick-4 drawings, statistics, tickets and filters", this);
    subtitle->setObjectName("Label2");
    subtitle->setStyleSheet("color: rgb(214, 228, 240); background: transparent;");
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setGeometry(0, 204, width(), 22);
    subtitle->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The shown text is the address without its scheme and trailing slash; the href keeps the full
    // address.
    const QString site =
        QString(kProductWebSite).remove("https://").remove(QRegularExpression("/$"));
    webLabel_ = new QLabel(QString("<a style=\"color: rgb(236, 200, 110);\" href=\"%1\">%2</a>")
                               .arg(kProductWebSite, site),
                           this);
    webLabel_->setObjectName("WebLabel");
    webLabel_->setStyleSheet("background: transparent;");
    webLabel_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The label is first sized to its text, so its width and height can place it 14 pixels from
    // the right edge and 10 from the bottom.
    webLabel_->adjustSize();
    webLabel_->move(width() - webLabel_->width() - 14, height() - webLabel_->height() - 10);
    connect(webLabel_, &QLabel::linkActivated, this,
            [](const QString& link) { guarded([&] { platform().shellOpen(link); }); });

    // Centred on the primary screen's available area; with no screen the window keeps its default
    // position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintSplashPicture(painter, rect());
    painter.setPen(QColor(236, 200, 110));
    // Shrinking the rectangle by one pixel keeps the right and bottom edges of the border inside
    // the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SplashWindow::mousePressEvent(QMouseEvent* event) {
    // Only the left button closes the splash; other buttons are ignored.
    if (event->button() == Qt::LeftButton)
        close();
}
