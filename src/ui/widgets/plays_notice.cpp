/*
 * A label and an optional button that stay hidden until say() gives them a non-empty line. The
 * full line is kept in line_, and fit() shows it in the label either wrapped or cut to the label's
 * width.
 */
#include "ui/widgets/plays_notice.h"

#include "ui/widgets/guarded_click.h"
#include "ui/widgets/widget_kit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

PlaysNotice::PlaysNotice(std::function<void()> showPlays, QWidget* parent)
    : QWidget(parent), showPlays_(std::move(showPlays)) {
    setObjectName("PlaysNotice");
    lineLabel_ = new QLabel(this);
    lineLabel_->setObjectName("PlaysLine");
    lineLabel_->setTextFormat(Qt::PlainText);
    lineLabel_->setWordWrap(true);
    playsButton_ = makeButton(this, "PlaysButton", "Plays...", "Open the Plays window");
    playsButton_->setAutoDefault(false);
    // The button is shown only when a callback was given, and the click handler checks for the
    // callback again before calling it.
    playsButton_->setVisible(bool(showPlays_));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lineLabel_, 1);
    layout->addWidget(playsButton_);
    connect(playsButton_, &QPushButton::clicked, this, [this] {
        guarded([&] {
            if (showPlays_)
                showPlays_();
        });
    });
    // Hidden from the start; say() is the only place here that shows it.
    hide();
}

void PlaysNotice::say(const std::string& line) {
    if (line.empty())
        return;
    line_ = QString::fromLocal8Bit(line);
    lineLabel_->setToolTip(line_);
    show();
    fit();
}

void PlaysNotice::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit();
}

void PlaysNotice::fit() {
    // Eliding depends on the label's current width, which is why resizeEvent calls this again
    // after every resize.
    lineLabel_->setText(lineLabel_->wordWrap() ? line_
                                               : lineLabel_->fontMetrics().elidedText(
                                                     line_, Qt::ElideRight, lineLabel_->width()));
}

void PlaysNotice::keepToOneRow() {
    lineLabel_->setWordWrap(false);
    lineLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}
