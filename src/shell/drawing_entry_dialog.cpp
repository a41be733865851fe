/*
 * Dialog that adds, edits or inserts one drawing in the history of the editor that opened it; the
 * window title set by the opener picks which change is made. On show it fills in today's date and,
 * for an edit, the selected number. On Ok it builds an edit function over the history lines and
 * hands it to ChangeHistoryFile, then has the editor rebuild its list and reselect the row that
 * call returns.
 */
#include "shell/drawing_entry_dialog.h"

#include "core/platform.h"
#include "shell/dialog_style.h"
#include "shell/drawing_edits.h"
#include "shell/guarded_click.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

DrawingEntryDialog::DrawingEntryDialog(DrawingEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
    setObjectName("FrmAddEdit");

    dateEdit = new QDateEdit(this);
    dateEdit->setObjectName("DateTimePicker");
    dateEdit->setCalendarPopup(true);
    // Shown as the history writes dates: month/day/year, four-digit year.
    dateEdit->setDisplayFormat("M/d/yyyy");
    numberEdit = new QLineEdit(this);
    numberEdit->setObjectName("Edit");
    numberEdit->setToolTip("Edit Drawings");
    numberEdit->setStatusTip("Edit Drawings");
    numberEdit->setMinimumWidth(220);

    okButton = makeButton(this, "LMDButton2", "Ok(O)", "Ok");
    cancelButton = makeButton(this, "LMDButton3", "Cancel(&C)", "Close");
    okButton->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow("Data:", dateEdit);
    form->addRow("Drawn:", numberEdit);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    fixDialogSize(this);

    onClick(okButton, this, &DrawingEntryDialog::applyChange);
    onClick(cancelButton, this, &DrawingEntryDialog::cancel);
}

void DrawingEntryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore from minimised. Only the
    // show started by exec() refills the fields, so typed input is not overwritten.
    if (!event->spontaneous())
        guarded([&] { runShowSequence(); });
}

void DrawingEntryDialog::runShowSequence() {
    dateEdit->setDate(platform().now().date());
    // For an edit the date field is disabled, and the edit function uses only the row and the
    // number, so the date shown is never written.
    if (windowTitle() == "Edit Drawings") {
        dateEdit->setEnabled(false);
        numberEdit->setText(QString::fromLatin1(editor_.selectedNumberText()));
    }
    numberEdit->setFocus();
}

void DrawingEntryDialog::applyChange() {
    const std::string number = numberEdit->text().toLatin1().toStdString();
    // An empty number writes nothing and keeps the dialog open.
    if (number.empty())
        return;
    const QString change = windowTitle();
    // The row is read before the file changes. It is -1 when nothing is selected, and that value
    // is passed unchanged to the edit and insert functions.
    const int row = editor_.selectedIndex();
    std::function<DrawingEdit(Lines)> edit;
    if (change == "Add Drawings") {
        const std::string line = NewDrawingLine(dateEdit->date(), number);
        // Values are captured by copy, not by reference, so the function holds its own texts
        // wherever ChangeHistoryFile calls it.
        edit = [line](Lines lines) { return AddDrawing(std::move(lines), line); };
    } else if (change == "Edit Drawings") {
        edit = [row, number](Lines lines) { return EditDrawing(std::move(lines), row, number); };
    } else if (change == "Insert Drawings") {
        const std::string line = NewDrawingLine(dateEdit->date(), number);
        edit = [row, line](Lines lines) { return InsertDrawing(std::move(lines), row, line); };
    } else {
        // Any other caption leaves the history untouched and the dialog open.
        return;
    }
    // The returned row is the one to select after the rebuild. The rebuild replaces every item and
    // would otherwise leave the last row selected.
    const int selected = ChangeHistoryFile(editor_.historyPath(), edit);
    editor_.rebuildList();
    editor_.selectIndex(selected);
    accept();
}

void DrawingEntryDialog::cancel() {
    reject();
}
