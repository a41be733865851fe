#pragma once

#include "logic/tickets/play_check.h"

#include <QDialog>

class DateField;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Save as Play": records what the player played, a copy of the ticket list
// with the play type and stake (a stake where the game has a prize table) and
// the drawings it covers: the next drawing, the next N, or a span of dates,
// midday or evening only where the game draws both.
class SavePlayDialog : public QDialog {
    Q_OBJECT
public:
    explicit SavePlayDialog(QWidget* parent = nullptr);

    // "Save": checks the choices, saves the play and closes; a choice that
    // cannot be saved is named under the choices and the dialog stays.
    void savePlay();
    // What the player read once the play was saved (empty before).
    const std::string& savedText() const { return savedText_; }

private:
    void fillStakes();
    void say(const QString& problem);

    PlayGame game_;
    DrawingHistory history_;
    Lines list_;
    std::string savedText_;
    QLabel* listLabel_;             // "10 tickets of the ticket list"
    QComboBox* typeList_;           // PlayTypeList
    QComboBox* stakeList_;          // StakeList, editable; disabled without a prize table
    QRadioButton* nextButton_;      // NextDrawing
    QRadioButton* nextCountButton_; // NextDrawings
    QSpinBox* countBox_;            // DrawingCount
    QRadioButton* datesButton_;     // DateSpan
    DateField* fromDate_;
    DateField* toDate_;
    QComboBox* drawList_; // DrawList: all, midday, evening; enabled where the game draws both
    QLabel* problemLabel_;
    QPushButton* saveButton_;
    QPushButton* cancelButton_;
};
