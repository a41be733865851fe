/*
 * Enters or changes one drawing for the DrawingEditor that opened it, with the window title set by
 * the opener before exec choosing the operation. showEvent fills the fields through
 * runShowSequence, and Ok runs applyChange, which checks the number and the date. Add then writes
 * to the history file directly and asks the editor to rebuild and select. Edit and Insert instead
 * hand a row edit to the editor's changeChosen, which finds the row and reports the outcome. The
 * editor supplies the history path, the selected row's texts and the list.
 */
#include "ui/games/drawing_entry_dialog.h"

#include "logic/core/app_state.h"
#include "logic/core/drawing_date.h"
#include "logic/core/platform.h"
#include "logic/games/drawing_check.h"
#include "logic/games/drawing_edits.h"
#include "logic/games/drawing_history.h"
#include "ui/widgets/date_field.h"
#include "ui/widgets/dialog_style.h"
#include "ui/widgets/guarded_click.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/widget_kit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

DrawingEntryDialog::DrawingEntryDialog(DrawingEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
    setObjectName("FrmAddEdit");
    setHelpTopic(this, HelpTopic::OneDrawing);

    dateEdit_ = new DateField(this);
    dateEdit_->setObjectName("DateTimePicker");
    numberEdit_ = new QLineEdit(this);
    numberEdit_->setObjectName("Edit");
    numberEdit_->setToolTip("Edit Drawings");
    numberEdit_->setStatusTip("Edit Drawings");
    numberEdit_->setMinimumWidth(220);

    okButton_ = makeButton(this, "LMDButton2", "Ok(O)", "Ok");
    cancelButton_ = makeButton(this, "LMDButton3", "Cancel(&C)", "Close");

    auto* form = new QFormLayout;
    form->addRow("Data:", dateEdit_);
    form->addRow("Drawn:", numberEdit_);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(makeOkCancelRow(okButton_, cancelButton_));
    fixDialogSize(this);

    onClick(okButton_, this, &DrawingEntryDialog::applyChange);
    onClick(cancelButton_, this, &DrawingEntryDialog::cancel);
}

void DrawingEntryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a show started by the program, such as exec, runs the sequence; a show the window
    // system causes leaves the fields as they are.
    if (!event->spontaneous())
        guarded([&] { runShowSequence(); });
}

void DrawingEntryDialog::runShowSequence() {
    // Today comes first; for Edit the selected row's date replaces it only when it parses, but the
    // field is disabled either way.
    dateEdit_->setDate(platform().now().date());
    if (windowTitle() == "Edit Drawings") {
        const QDate own = parseDrawingDate(editor_.selectedDateText());
        if (own.isValid())
            dateEdit_->setDate(own);
        dateEdit_->setEnabled(false);
        numberEdit_->setText(QString::fromLatin1(editor_.selectedNumberText()));
    }
    numberEdit_->setFocus();
}

void DrawingEntryDialog::applyChange() {
    const int digitCount = appState().digitCount;
    // An empty result means the text is not a number of digitCount digits; the message names the
    // digits the game needs.
    const auto number =
        normalizedDrawnNumber(numberEdit_->text().toLatin1().toStdString(), digitCount);
    if (!number) {
        platform().showMessage(QString::fromLatin1(drawnNumberMessage(digitCount)));
        numberEdit_->setFocus();
        return;
    }
    const QString change = windowTitle();
    const QDate date = dateEdit_->date();
    // Edit skips this check because its date field is disabled and the row keeps its own date.
    if (change != "Edit Drawings" && !date.isValid()) {
        platform().showMessage("Data: type the date as month/day/year, for example 7/4/2006.");
        dateEdit_->setFocus();
        return;
    }
    if (change == "Add Drawings") {
        if (!confirmAdd(date)) {
            dateEdit_->setFocus();
            return;
        }
        const std::string line = newDrawingLine(date, *number);
        // Add on a missing history starts it with its first line.
        const int selected = changeHistoryFile(
            editor_.historyPath(),
            [line](Lines lines) { return addDrawing(std::move(lines), line); }, true);
        editor_.rebuildList();
        editor_.selectIndex(selected);
    } else if (change == "Edit Drawings") {
        // The lambda copies the optional and dereferences it; it was checked non-empty above.
        editor_.changeChosen(
            [number](Lines lines, int row) { return editDrawing(std::move(lines), row, *number); },
            "its number was changed");
    } else if (change == "Insert Drawings") {
        const std::string line = newDrawingLine(date, *number);
        editor_.changeChosen(
            [line](Lines lines, int row) { return insertDrawing(std::move(lines), row, line); },
            "the new drawing was put before it");
    } else {
        // Any other title does nothing and the dialog stays open.
        return;
    }
    accept();
}

// A missing or unreadable history gives no warning and the add goes ahead; with a warning, only
// Yes lets it go on.
bool DrawingEntryDialog::confirmAdd(const QDate& date) const {
    const SharedHistory history = readDrawingHistory(editor_.historyPath(), appState().digitCount);
    const auto warning = history ? addDrawingWarning(*history, date) : std::nullopt;
    return !warning || platform().askYesNo(QString::fromLatin1(*warning), "Add Drawings",
                                           Platform::Icon::Warning);
}

void DrawingEntryDialog::cancel() {
    reject();
}
