/*
 * Lays out the "Last" button, the count box and the "All" button beside a pair of From/To lists,
 * and builds the label that describes their span. Every one of the three controls ends in the same
 * newestChosen signal. "Last" and a settled count both emit the box's value, while "All" emits
 * kAll, the largest size_t.
 */
#include "ui/widgets/span_presets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

void hint(QWidget* w, const QString& text) {
    w->setToolTip(text);
    w->setStatusTip(text);
}

} // namespace

SpanPresets::SpanPresets(int count, QWidget* parent) : QWidget(parent) {
    lastButton = new QPushButton("Last");
    lastButton->setObjectName("LastDrawingsButton");
    countBox = new QSpinBox;
    countBox->setObjectName("LastDrawingsSpin");
    // The range is set before the value, so a count outside 1 to 999999 is clamped into it; a
    // count of 0 becomes 1.
    countBox->setRange(1, 999999);
    countBox->setValue(count);
    countBox->setSuffix(" drawings");
    // A count takes effect when typed in full (Enter or leaving the box) or stepped.
    countBox->setKeyboardTracking(false);
    allButton = new QPushButton("All");
    allButton->setObjectName("AllDrawingsButton");
    // As wide as their captions: the lists' bar is short of room.
    for (QPushButton* b : {lastButton, allButton}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(0);
        // A minimum of 0 and a maximum of the caption's width plus 24 pixels let the layout keep
        // each button narrow.
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
    }
    hint(lastButton, "Choose the newest drawings, as many as the count beside");
    hint(countBox, "How many of the newest drawings \"Last\" chooses");
    hint(allButton, "Choose every drawing of the history");

    connect(lastButton, &QPushButton::clicked, this,
            [this] { emit newestChosen(size_t(countBox->value())); });
    // With keyboard tracking off, typing 30 emits 30 once rather than 3 and then 30.
    connect(countBox, &QSpinBox::valueChanged, this,
            [this](int value) { emit newestChosen(size_t(value)); });
    connect(allButton, &QPushButton::clicked, this, [this] { emit newestChosen(kAll); });

    // Zero margins keep the row flush with its neighbours in the bar.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(lastButton);
    row->addWidget(countBox);
    row->addWidget(allButton);
}

QLabel* makeSpanLabel() {
    auto* label = new QLabel;
    label->setObjectName("SpanText");
    hint(label, "The drawings the From and To lists choose");
    return label;
}
