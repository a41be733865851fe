/*
 * Fills the main status bar with a stretching hint label and four fixed panels. A one-second timer
 * then redraws the lock panels and the clock.
 */
#include "ui/shell/main_status_bar.h"

#include "logic/core/app_state.h"
#include "logic/core/platform.h"
#include "ui/shell/lock_keys.h"

#include <QLabel>
#include <QTimer>

namespace {

QLabel* addPanel(QStatusBar* bar, const char* name, int minimumWidth) {
    auto* label = new QLabel(bar);
    label->setObjectName(name);
    label->setMinimumWidth(minimumWidth);
    label->setAlignment(Qt::AlignCenter);
    bar->addPermanentWidget(label);
    return label;
}

void showLock(QLabel* label, const char* caption, LockKey key) {
    const std::optional<bool> on = lockKeyState(key);
    // An unknown state shows "Caps: -", disabled, with a tooltip saying why. A known state shows
    // On or Off and is enabled only when on.
    label->setText(QString("%1 %2").arg(caption, !on ? QString("-") : *on ? "On" : "Off"));
    label->setEnabled(on.value_or(false));
    label->setToolTip(on ? QString() : QString("This display does not report the lock keys"));
}

} // namespace

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName("StatusBar1");
    hintLabel_ = new QLabel(kAppTitle, this);
    hintLabel_->setObjectName("HintLabel");
    hintLabel_->setMinimumWidth(120);
    // Only the hint is a normal widget with stretch. The panels below are permanent widgets on the
    // right, in the order they are added.
    addWidget(hintLabel_, 1);
    capsLabel_ = addPanel(this, "CapsLabel", 70);
    scrollLabel_ = addPanel(this, "ScrollLabel", 70);
    numLabel_ = addPanel(this, "NumLabel", 70);
    clockLabel_ = addPanel(this, "ClockLabel", 140);

    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, [this] { guarded([&] { refresh(); }); });
    timer_->start();
    // The panels are filled at once so they are not blank until the first tick.
    refresh();
}

void MainStatusBar::showHint(const QString& hint) {
    // Only the first line counts, so the tool bar hint "Analyze Drawings\n" shows as "Analyze
    // Drawings". A blank hint falls back to the title.
    const QString line = hint.section('\n', 0, 0).trimmed();
    hintLabel_->setText(line.isEmpty() ? QString(kAppTitle) : line);
}

void MainStatusBar::refresh() {
    showLock(capsLabel_, "Caps:", LockKey::Caps);
    showLock(scrollLabel_, "Scroll:", LockKey::Scroll);
    showLock(numLabel_, "Num:", LockKey::Num);
    clockLabel_->setText(platform().now().toString("MM/dd/yyyy  hh:mm:ss"));
}
