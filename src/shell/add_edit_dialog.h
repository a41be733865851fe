#pragma once

#include <QDialog>

class DateField;
class QLineEdit;
class QPushButton;
class TfrmDrawings;

// Enters one drawing for the editor that opened it. The caption the opener sets
// names the change: "Add Drawings", "Edit Drawings" or "Insert Drawings".
class TFrmAddEdit : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAddEdit(TfrmDrawings* editor);

    DateField* DateTimePicker;
    QLineEdit* Edit;
    QPushButton* LMDButton2; // Ok
    QPushButton* LMDButton3; // Cancel

    // Shown: today's date; for "Edit Drawings" the selected drawing's own date,
    // fixed, and its number.
    void FormShow();
    // Ok: performs the change on the history, rebuilds the editor's list, selects
    // the changed row and closes. A number that is not the game's digits, or a
    // date that is not one, gets a message and the dialog stays open.
    void LMDButton2Click();
    void LMDButton3Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TfrmDrawings* editor_;
};
