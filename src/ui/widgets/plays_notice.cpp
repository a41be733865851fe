#include "ui/widgets/plays_notice.h"

#include "ui/widgets/guarded_click.h"
#include "ui/widgets/widget_kit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

PlaysNotice::PlaysNotice(std::function<void()> showPlays, QWidget* parent)
    : QWidget(parent), showPlays_(std::move(showPlays)) {
    setObjectName("PlaysNotice");
    lineLabel = new QLabel(this);
    lineLabel->setObjectName("PlaysLine");
    lineLabel->setTextFormat(Qt::PlainText);
    lineLabel->setWordWrap(true);
    playsButton = makeButton(this, "PlaysButton", "Plays...", "Open the Plays window");
    playsButton->setAutoDefault(false);
    playsButton->setVisible(bool(showPlays_));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lineLabel, 1);
    layout->addWidget(playsButton);
    connect(playsButton, &QPushButton::clicked, this, [this] {
        guarded([&] {
            if (showPlays_)
                showPlays_();
        });
    });
    hide();
}

void PlaysNotice::say(const std::string& line) {
    if (line.empty())
        return;
    line_ = QString::fromLocal8Bit(line);
    lineLabel->setToolTip(line_);
    show();
    fit();
}

void PlaysNotice::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit();
}

void PlaysNotice::fit() {
    lineLabel->setText(lineLabel->wordWrap() ? line_
                                             : lineLabel->fontMetrics().elidedText(
                                                   line_, Qt::ElideRight, lineLabel->width()));
}
