#pragma once

#include "logic/tickets/digit_selection.h"

#include <QGroupBox>

#include <array>

class QCheckBox;

// "Select Numbers:": four rows of ten digit boxes, one row per ticket position
// (row 1 the most significant), digits 0 to 9 from left to right, each row in
// its own colours. A box carries its Tag (10 x (row - 1) + digit + 1) as the
// property "Tag" and its digit as caption. Row 1 is CheckBox1 (0) to CheckBox10
// (9); rows 2 to 4 are named from the right: CheckBox11 is digit 9 of row 2,
// CheckBox20 digit 0. Used by the tickets window and the "Add a Ticket" dialog.
class DigitGrid : public QGroupBox {
    Q_OBJECT
public:
    explicit DigitGrid(QWidget* parent = nullptr);

    // The box of a Tag (1..40).
    QCheckBox* box(int tag) const { return boxes_[size_t(tag - 1)]; }

    // In Pick-3 the fourth row is disabled; in Pick-4 every box is enabled.
    void applyDigitCount(int digitCount);

    // The ticks of Tags 1..10 x digitCount.
    DigitSelection selection(int digitCount) const;
    // Ticks Tags 1..N from the selection; the other boxes keep their state.
    void setSelection(const DigitSelection& selection);

    // Select All: ticks every enabled box. Clear: unticks all 40.
    void selectAll();
    void clear();

    // With radio rows, ticking a box unticks the rest of its row.
    void setRadioRows(bool on);

private:
    void boxClicked(int tag);
    std::array<QCheckBox*, kDigitBoxes> boxes_{};
    std::array<QWidget*, kDigitRows> rows_{}; // the coloured strip of each row
    bool radioRows_ = false;
};

// The component number n of CheckBoxn for a row and digit.
int digitBoxNumber(int row, int digit);
