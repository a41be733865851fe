#include "ui/tickets/progress_panel.h"

#include "logic/core/platform.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

ProgressPanel::ProgressPanel(QWidget* window) : QFrame(window) {
    setObjectName("Panel");
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    caption_ = new QLabel(this);
    caption_->setObjectName("Label4");
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    bar_ = new QProgressBar(this);
    bar_->setObjectName("ProgressBar");
    bar_->setRange(0, 100);
    bar_->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->addWidget(caption_);
    layout->addWidget(bar_);
    resize(320, 64);
    hide();
}

void ProgressPanel::reset(const QString& caption) {
    bar_->setRange(0, 100);
    bar_->setValue(0);
    caption_->setText(caption);
}

void ProgressPanel::begin() {
    // Work that is over within one step never shows the panel; longer work
    // shows it after the first step.
    if (!isVisible())
        paintedAt_ = platform().steadyMs();
}

void ProgressPanel::setSteps(int maximum) {
    bar_->setRange(0, maximum);
    bar_->setValue(0);
    begin();
}

void ProgressPanel::advance(int done) {
    // No event loop runs during a long loop, and a progress bar repaints itself
    // at every step it shows (a few hundred times in 10,000 tickets): move it
    // and paint the panel every 40 ms, and at the end.
    const bool last = done >= bar_->maximum();
    const qint64 now = platform().steadyMs();
    if (paintedAt_ >= 0 && now - paintedAt_ < kStepMs && !last)
        return;
    bar_->setValue(done);
    if (paintedAt_ < 0)
        return;
    if (!isVisible()) {
        if (last)
            return;
        place();
        show();
    }
    repaint();
    paintedAt_ = now;
}

void ProgressPanel::place() {
    const QWidget* window = parentWidget();
    move((window->width() - width()) / 2, (window->height() - height()) / 2);
    raise();
}
