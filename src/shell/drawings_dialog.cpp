#include "shell/drawings_dialog.h"

#include "core/file_names.h"

#include "core/app_state.h"
#include "core/drawing_history.h"
#include "core/platform.h"
#include "shell/drawing_entry_dialog.h"
#include "shell/dialog_style.h"
#include "shell/drawing_edits.h"
#include "shell/guarded_click.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kDrawingsFilter = "Drawings File(*.Txt)|*.Txt";

} // namespace

DrawingsDialog::DrawingsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmDrawings");
    setWindowTitle("Edit Drawings");

    Label = new QLabel(this);
    Label->setObjectName("Label");
    Label->setTextFormat(Qt::PlainText);

    LMDListBox = makeListBox(this, "LMDListBox", {"Date", "Drawings"}, {100, 250}, "Drawings");
    LMDListBox->setMinimumHeight(340);

    LMDButton2 = makeButton(this, "LMDButton2", "Add(&A)", "Add a Drawn");
    LMDButton3 = makeButton(this, "LMDButton3", "Edit(&E)", "Edit a Drawn");
    LMDButton6 = makeButton(this, "LMDButton6", "Inser(&I)", "Insert a Drawn");
    LMDButton7 = makeButton(this, "LMDButton7", "Delete(&D)", "Delete a Drawn");
    LMDButton4 = makeButton(this, "LMDButton4", "Load(&L)", "Load Drawings From File");
    LMDButton5 = makeButton(this, "LMDButton5", "Save As(&S)", "Save Drawings To File");
    LMDButton1 = makeButton(this, "LMDButton1", "Close(&C)", "Close Window");

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {LMDButton2, LMDButton3, LMDButton6, LMDButton7}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addSpacing(12);
    for (QPushButton* b : {LMDButton4, LMDButton5}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    LMDButton1->setAutoDefault(false);
    buttons->addWidget(LMDButton1);

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(Label);
    listColumn->addWidget(LMDListBox);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(listColumn);
    layout->addLayout(buttons);
    fixDialogSize(this);

    connect(LMDListBox, &QTreeWidget::itemDoubleClicked, this,
            [this] { guarded([&] { LMDListBoxDblClick(); }); });
    onClick(LMDButton2, this, &DrawingsDialog::LMDButton2Click);
    onClick(LMDButton3, this, &DrawingsDialog::LMDButton3Click);
    onClick(LMDButton6, this, &DrawingsDialog::LMDButton6Click);
    onClick(LMDButton7, this, &DrawingsDialog::LMDButton7Click);
    onClick(LMDButton4, this, &DrawingsDialog::LMDButton4Click);
    onClick(LMDButton5, this, &DrawingsDialog::LMDButton5Click);
    onClick(LMDButton1, this, &DrawingsDialog::LMDButton1Click);
}

void DrawingsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        guarded([&] { FormShow(); });
}

void DrawingsDialog::FormShow() {
    RebuildList();
}

std::string DrawingsDialog::historyPath() const {
    return appState().historyPath();
}

void DrawingsDialog::RebuildList() {
    LMDListBox->setUpdatesEnabled(false);
    LMDListBox->clear();
    size_t count = 0;
    if (const auto history = ReadDrawingHistory(historyPath(), appState().DigitCount)) {
        QList<QTreeWidgetItem*> items;
        items.reserve(qsizetype(history->size()));
        for (const auto& record : *history)
            items.append(new QTreeWidgetItem(QStringList{QString::fromLatin1(record.DateText),
                                                         QString::fromLatin1(record.NumberText)}));
        LMDListBox->addTopLevelItems(items);
        count = history->size();
        Label->setText(QString::fromLatin1(DrawingCountText(count)));
    }
    selectIndex(LastRow(count));
    LMDListBox->setUpdatesEnabled(true);
}

int DrawingsDialog::selectedIndex() const {
    return selectedRow(LMDListBox);
}

std::string DrawingsDialog::selectedNumberText() const {
    const QTreeWidgetItem* item = LMDListBox->topLevelItem(selectedIndex());
    return item ? item->text(1).toLatin1().toStdString() : std::string();
}

void DrawingsDialog::selectIndex(int row) {
    selectRow(LMDListBox, row);
}

void DrawingsDialog::openAddEdit(const QString& caption) {
    DrawingEntryDialog dialog(this);
    dialog.setWindowTitle(caption);
    dialog.exec();
}

void DrawingsDialog::LMDButton2Click() {
    openAddEdit("Add Drawings");
}

void DrawingsDialog::LMDButton3Click() {
    if (selectedIndex() >= 0)
        openAddEdit("Edit Drawings");
}

void DrawingsDialog::LMDListBoxDblClick() {
    LMDButton3Click();
}

void DrawingsDialog::LMDButton6Click() {
    openAddEdit("Insert Drawings");
}

void DrawingsDialog::LMDButton7Click() {
    const int row = selectedIndex();
    if (row < 0)
        return;
    if (!platform().askYesNo("Delete Current Line?", "Information", Platform::Icon::Information))
        return;
    const int selected = ChangeHistoryFile(
        historyPath(), [row](Lines lines) { return DeleteDrawing(std::move(lines), row); });
    RebuildList();
    selectIndex(selected);
}

void DrawingsDialog::LMDButton4Click() {
    const QString file = platform().openFileName("Load Drawings", kDrawingsFilter);
    if (file.isEmpty())
        return;
    LoadHistoryFrom(localPath(file), historyPath());
    RebuildList();
}

void DrawingsDialog::LMDButton5Click() {
    const QString file = platform().saveFileName("Drawings Save As", kDrawingsFilter);
    if (file.isEmpty())
        return;
    const Lines lines = readLines(historyPath());
    const std::string target = DrawingsSaveName(localPath(file));
    if (fileExists(target) &&
        !platform().askYesNo("The File has Exist, Replace? ", "Replace?", Platform::Icon::Warning))
        return;
    writeLines(target, lines);
    RebuildList();
}

void DrawingsDialog::LMDButton1Click() {
    reject();
}
