/*
 * One dialog adds, edits or inserts a drawing in the history of the TfrmDrawings that owns it, and
 * its window title picks which of the three it does. On show the date is reset to today; in Edit
 * mode the selected drawing's date and number are loaded and the date is locked. OK checks the
 * typed number, builds a function that changes the history's lines, hands it to ChangeHistoryFile,
 * then rebuilds the editor's list and selects the row returned before closing. Any error the check
 * or the change throws leaves the dialog open.
 */
#include "shell/add_edit_dialog.h"

#include "core/app_state.h"
#include "core/drawing_check.h"
#include "core/platform.h"
#include "shell/date_field.h"
#include "shell/dialog_style.h"
#include "shell/drawing_edits.h"
#include "shell/drawings_dialog.h"
#include "shell/guarded_click.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFrmAddEdit::TFrmAddEdit(TfrmDrawings* editor) : QDialog(editor), editor_(editor) {
    setObjectName("FrmAddEdit");

    DateTimePicker = new DateField(this);
    DateTimePicker->setObjectName("DateTimePicker");
    Edit = new QLineEdit(this);
    Edit->setObjectName("Edit");
    Edit->setToolTip("Edit Drawings");
    Edit->setStatusTip("Edit Drawings");
    Edit->setMinimumWidth(220);

    LMDButton2 = makeButton(this, "LMDButton2", "Ok(O)", "Ok");
    LMDButton3 = makeButton(this, "LMDButton3", "Cancel(&C)", "Close");
    LMDButton2->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow("Data:", DateTimePicker);
    form->addRow("Drawn:", Edit);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(LMDButton2);
    buttons->addWidget(LMDButton3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    fixDialogSize(this);

    onClick(LMDButton2, this, &TFrmAddEdit::LMDButton2Click);
    onClick(LMDButton3, this, &TFrmAddEdit::LMDButton3Click);
}

void TFrmAddEdit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only shows made by the program refill the fields; a spontaneous show from the window system
    // keeps what was typed.
    if (!event->spontaneous())
        guarded([&] { FormShow(); });
}

void TFrmAddEdit::FormShow() {
    DateTimePicker->setDate(platform().now().date());
    // The mode is read from the window title, so it must match "Edit Drawings" exactly.
    if (windowTitle() == "Edit Drawings") {
        const QDate own = ParseDrawingDate(editor_->selectedDateText());
        // An unreadable date of the selected drawing leaves today's date in the field.
        if (own.isValid())
            DateTimePicker->setDate(own);
        DateTimePicker->setEnabled(false);
        Edit->setText(QString::fromLatin1(editor_->selectedNumberText()));
    }
    Edit->setFocus();
}

void TFrmAddEdit::LMDButton2Click() {
    const int digitCount = appState().DigitCount;
    // The text goes through Latin-1 to a std::string; an unusable number gives nothing.
    const auto number = NormalizedDrawnNumber(Edit->text().toLatin1().toStdString(), digitCount);
    if (!number) {
        platform().showMessage(QString::fromLatin1(DrawnNumberMessage(digitCount)));
        Edit->setFocus();
        return;
    }
    const QString change = windowTitle();
    const QDate date = DateTimePicker->date();
    // Edit skips the date check because its date field is locked and its change uses only the row
    // and the number.
    if (change != "Edit Drawings" && !date.isValid()) {
        platform().showMessage("Data: type the date as month/day/year, for example 7/4/2006.");
        DateTimePicker->setFocus();
        return;
    }
    // The row is taken before the change; Edit and Insert capture it by value.
    const int row = editor_->selectedIndex();
    std::function<DrawingEdit(Lines)> edit;
    if (change == "Add Drawings") {
        const std::string line = NewDrawingLine(date, *number);
        edit = [line](Lines lines) { return AddDrawing(std::move(lines), line); };
    } else if (change == "Edit Drawings") {
        edit = [row, number](Lines lines) { return EditDrawing(std::move(lines), row, *number); };
    } else if (change == "Insert Drawings") {
        const std::string line = NewDrawingLine(date, *number);
        edit = [row, line](Lines lines) { return InsertDrawing(std::move(lines), row, line); };
    } else {
        return;
    }
    // Add on a missing history starts it with its first line.
    const int selected =
        ChangeHistoryFile(editor_->historyPath(), edit, change == "Add Drawings");
    // The list is rebuilt from the changed file before the returned row is selected, so the index
    // refers to the new list.
    editor_->RebuildList();
    editor_->selectIndex(selected);
    accept();
}

void TFrmAddEdit::LMDButton3Click() {
    reject();
}
