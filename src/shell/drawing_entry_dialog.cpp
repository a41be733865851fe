#include "shell/drawing_entry_dialog.h"

#include "core/platform.h"
#include "shell/dialog_style.h"
#include "shell/drawing_edits.h"
#include "shell/drawings_dialog.h"
#include "shell/guarded_click.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

DrawingEntryDialog::DrawingEntryDialog(DrawingsDialog* editor) : QDialog(editor), editor_(editor) {
    setObjectName("FrmAddEdit");

    DateTimePicker = new QDateEdit(this);
    DateTimePicker->setObjectName("DateTimePicker");
    DateTimePicker->setCalendarPopup(true);
    // Shown as the history writes dates: month/day/year, four-digit year.
    DateTimePicker->setDisplayFormat("M/d/yyyy");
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

    onClick(LMDButton2, this, &DrawingEntryDialog::LMDButton2Click);
    onClick(LMDButton3, this, &DrawingEntryDialog::LMDButton3Click);
}

void DrawingEntryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        guarded([&] { FormShow(); });
}

void DrawingEntryDialog::FormShow() {
    DateTimePicker->setDate(platform().now().date());
    if (windowTitle() == "Edit Drawings") {
        DateTimePicker->setEnabled(false);
        Edit->setText(QString::fromLatin1(editor_->selectedNumberText()));
    }
    Edit->setFocus();
}

void DrawingEntryDialog::LMDButton2Click() {
    const std::string number = Edit->text().toLatin1().toStdString();
    if (number.empty())
        return;
    const QString change = windowTitle();
    const int row = editor_->selectedIndex();
    std::function<DrawingEdit(Lines)> edit;
    if (change == "Add Drawings") {
        const std::string line = NewDrawingLine(DateTimePicker->date(), number);
        edit = [line](Lines lines) { return AddDrawing(std::move(lines), line); };
    } else if (change == "Edit Drawings") {
        edit = [row, number](Lines lines) { return EditDrawing(std::move(lines), row, number); };
    } else if (change == "Insert Drawings") {
        const std::string line = NewDrawingLine(DateTimePicker->date(), number);
        edit = [row, line](Lines lines) { return InsertDrawing(std::move(lines), row, line); };
    } else {
        return;
    }
    const int selected = ChangeHistoryFile(editor_->historyPath(), edit);
    editor_->RebuildList();
    editor_->selectIndex(selected);
    accept();
}

void DrawingEntryDialog::LMDButton3Click() {
    reject();
}
