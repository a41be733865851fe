#pragma once

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class DrawingsDialog;

// Enters one drawing for the editor that opened it. The caption the opener sets
// names the change: "Add Drawings", "Edit Drawings" or "Insert Drawings".
class DrawingEntryDialog : public QDialog {
    Q_OBJECT
public:
    explicit DrawingEntryDialog(DrawingsDialog* editor);

    QDateEdit* DateTimePicker;
    QLineEdit* Edit;
    QPushButton* LMDButton2; // Ok
    QPushButton* LMDButton3; // Cancel

    // Shown: today's date; for "Edit Drawings" the date is fixed and the number
    // field holds the selected drawing's number.
    void FormShow();
    // Ok: performs the change on the history, rebuilds the editor's list, selects
    // the changed row and closes. An empty number field does nothing.
    void LMDButton2Click();
    void LMDButton3Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    DrawingsDialog* editor_;
};
