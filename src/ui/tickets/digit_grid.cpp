/*
 * Builds the "Select Numbers:" group from four coloured strips of ten bold checkboxes, storing
 * each box in boxes_ at its Tag minus one so that box(tag) finds it. Ticks move between the boxes
 * and a DigitSelection by Tag through selection and setSelection. With radio rows on, a user's
 * click reads the whole grid, applies the row rule and writes the result back, so that only the
 * clicked box stays ticked in its row.
 */
#include "ui/tickets/digit_grid.h"

#include "logic/tickets/manual_entry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>

namespace {

struct RowColours {
    QColor box;
    QColor text;
};

// clInactiveCaption / clNavy, clYellow / clPurple, clGradientActiveCaption /
// clMaroon, clLime / clBlue.
const RowColours kRowColours[kDigitRows] = {
    {QColor(191, 205, 219), QColor(0, 0, 128)},
    {QColor(255, 255, 0), QColor(128, 0, 128)},
    {QColor(185, 209, 234), QColor(128, 0, 0)},
    {QColor(0, 255, 0), QColor(0, 0, 255)},
};

} // namespace

int digitBoxNumber(int row, int digit) {
    // Row 1 counts up from the left and the other rows count down from the right: row 3 with digit
    // 5 gives 10 x 2 + 5 = 25, and row 3 with digit 0 gives 30.
    return row == 1 ? digit + 1 : 10 * (row - 1) + (10 - digit);
}

DigitGrid::DigitGrid(QWidget* parent) : QGroupBox("Select Numbers:", parent) {
    setObjectName("GroupBox1");
    setToolTip("Select Numbers");
    setStatusTip("Select Numbers");
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(6, 4, 6, 6);
    rows->setSpacing(2);
    for (int row = 1; row <= kDigitRows; ++row) {
        auto* strip = new QWidget(this);
        rows_[size_t(row - 1)] = strip;
        strip->setObjectName(QString("DigitRow%1").arg(row));
        strip->setAutoFillBackground(true);
        QPalette palette = strip->palette();
        palette.setColor(QPalette::Window, kRowColours[row - 1].box);
        palette.setColor(QPalette::WindowText, kRowColours[row - 1].text);
        // A row the game does not use (row 4 in Pick-3) is greyed as a whole.
        const QColor muted = QColor::fromHsv(kRowColours[row - 1].box.hsvHue(), 40, 215);
        palette.setColor(QPalette::Disabled, QPalette::Window, muted);
        palette.setColor(QPalette::Disabled, QPalette::Base, muted);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(150, 150, 150));
        strip->setPalette(palette);
        auto* line = new QHBoxLayout(strip);
        line->setContentsMargins(4, 1, 4, 1);
        line->setSpacing(4);
        for (int digit = 0; digit <= 9; ++digit) {
            const int tag = digitTag(row, digit);
            auto* box = new QCheckBox(QString::number(digit), strip);
            box->setObjectName(QString("CheckBox%1").arg(digitBoxNumber(row, digit)));
            box->setProperty("Tag", tag);
            QFont font = box->font();
            font.setBold(true);
            box->setFont(font);
            boxes_[size_t(tag - 1)] = box;
            line->addWidget(box);
            // Only clicked, which is a user's action, triggers the radio-row rule; setChecked from
            // code does not emit it, so the setSelection inside boxClicked does not start it
            // again.
            connect(box, &QCheckBox::clicked, this, [this, tag] { boxClicked(tag); });
        }
        rows->addWidget(strip);
    }
}

void DigitGrid::applyDigitCount(int digitCount) {
    for (int tag = 1; tag <= kDigitBoxes; ++tag)
        box(tag)->setEnabled(digitCount != 3 || tag <= 30);
    rows_[kDigitRows - 1]->setEnabled(digitCount != 3);
}

DigitSelection DigitGrid::selection(int digitCount) const {
    DigitSelection s(digitCount);
    // Boxes are read from Tag 1 up to the selection's size, and never past the 40 boxes.
    for (int tag = 1; tag <= s.size() && tag <= kDigitBoxes; ++tag)
        s.setTicked(tag, box(tag)->isChecked());
    return s;
}

void DigitGrid::setSelection(const DigitSelection& selection) {
    for (int tag = 1; tag <= selection.size() && tag <= kDigitBoxes; ++tag)
        box(tag)->setChecked(selection.ticked(tag));
}

void DigitGrid::selectAll() {
    // setChecked does not emit clicked, so Select All ticks every enabled box even when radio rows
    // are on.
    for (QCheckBox* b : boxes_)
        if (b->isEnabled() && !b->isChecked())
            b->setChecked(true);
}

void DigitGrid::clear() {
    for (QCheckBox* b : boxes_)
        b->setChecked(false);
}

void DigitGrid::setRadioRows(bool on) {
    radioRows_ = on;
}

void DigitGrid::boxClicked(int tag) {
    if (!radioRows_)
        return;
    // All four rows are read, so the rule works in either game; tickOnlyInRow then leaves only the
    // clicked Tag ticked in its row before the grid is rewritten.
    DigitSelection s = selection(kDigitRows);
    tickOnlyInRow(s, tag);
    setSelection(s);
}
