#pragma once

#include "logic/games/drawing_edits.h"

#include <QDialog>

#include <functional>
#include <string>

class DateField;
class QLineEdit;
class QPushButton;

// What the entry dialog reads from and tells the drawing editor that opened it.
class DrawingEditor {
public:
    virtual ~DrawingEditor() = default;
    // The selected row (-1 when none), and its number text.
    virtual int selectedIndex() const = 0;
    virtual std::string selectedNumberText() const = 0;
    virtual std::string selectedDateText() const = 0;
    virtual std::string historyPath() const = 0;
    // One row per history line; the label counts them; the last row is selected.
    virtual void rebuildList() = 0;
    virtual void selectIndex(int row) = 0;
    // Applies `change` at the row of the selected drawing in the history file
    // as it is now, rebuilds the list and selects the changed row; when the file
    // changed under the list, says so, and when it no longer holds the drawing,
    // changes nothing. `done` says what the change did ("it was deleted").
    virtual void changeChosen(const std::function<DrawingEdit(Lines, int)>& change,
                              const std::string& done) = 0;
};

// Enters one drawing for the editor that opened it. The caption the opener sets
// names the change: "Add Drawings", "Edit Drawings" or "Insert Drawings".
class DrawingEntryDialog : public QDialog {
    Q_OBJECT
public:
    DrawingEntryDialog(DrawingEditor& editor, QWidget* parent);

    // Shown: today's date; for "Edit Drawings" the selected drawing's own date,
    // fixed, and its number.
    void runShowSequence();
    // Ok: performs the change on the history, rebuilds the editor's list, selects
    // the changed row and closes. A number that is not the game's digits, or a
    // date that is not one, gets a message and the dialog stays open; so does an
    // Add that the user declines when asked about its date (addDrawingWarning).
    void applyChange();
    void cancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool confirmAdd(const QDate& date) const;

    DrawingEditor& editor_;
    DateField* dateEdit_;
    QLineEdit* numberEdit_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};
