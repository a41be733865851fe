/*
 * The drawing editor dialog. It lists the current game's history file as date and number rows, and
 * offers add, edit, insert, delete, load, save-as and import. Every change goes through the file:
 * the lines are written whole, then RebuildList rereads the file, so the list never holds rows the
 * file lacks. The entry dialog it opens reads the selection and history path back through the
 * public accessors, and reports the changed row through selectIndex. Each button and the
 * double-click run their handler through guarded.
 */
#include "shell/drawings_dialog.h"

#include "core/file_names.h"

#include "core/app_state.h"
#include "core/drawing_check.h"
#include "core/drawing_history.h"
#include "core/platform.h"
#include "shell/add_edit_dialog.h"
#include "shell/dialog_style.h"
#include "shell/drawing_edits.h"
#include "shell/guarded_click.h"
#include "shell/import_command.h"
#include "shell/import_dialog.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The filter uses the pipe-separated form that the platform file dialogs take: a description, then
// a pattern.
const QString kDrawingsFilter = "Drawings File(*.Txt)|*.Txt";

} // namespace

TfrmDrawings::TfrmDrawings(QWidget* parent) : QDialog(parent) {
    setObjectName("frmDrawings");
    setWindowTitle("Edit Drawings");

    Label = new QLabel(this);
    Label->setObjectName("Label");
    Label->setTextFormat(Qt::PlainText);

    LMDListBox = makeListBox(this, "LMDListBox", {"Date", "Drawings"}, {100, 250}, "Drawings");
    // This is a minimum height only; the list grows with the window.
    LMDListBox->setMinimumHeight(340);

    LMDButton2 = makeButton(this, "LMDButton2", "Add(&A)", "Add a Drawn");
    LMDButton3 = makeButton(this, "LMDButton3", "Edit(&E)", "Edit a Drawn");
    LMDButton6 = makeButton(this, "LMDButton6", "Inser(&I)", "Insert a Drawn");
    LMDButton7 = makeButton(this, "LMDButton7", "Delete(&D)", "Delete a Drawn");
    LMDButton4 = makeButton(this, "LMDButton4", "Load(&L)", "Load Drawings From File");
    LMDButton5 = makeButton(this, "LMDButton5", "Save As(&S)", "Save Drawings To File");
    ImportButton = makeButton(this, "ImportButton", "Import...",
                              "Import Drawings From a Lottery's Result File");
    LMDButton1 = makeButton(this, "LMDButton1", "Close(&C)", "Close Window");

    auto* buttons = new QVBoxLayout;
    // Auto-default is turned off on every button, so pressing Enter in the list does not fire
    // whichever button last had focus.
    for (QPushButton* b : {LMDButton2, LMDButton3, LMDButton6, LMDButton7}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addSpacing(12);
    for (QPushButton* b : {LMDButton4, LMDButton5, ImportButton}) {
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
    layout->addLayout(listColumn, 1);
    layout->addLayout(buttons);
    // The list grows with the window; its designed size is the smallest.
    setSizeGripEnabled(true);

    connect(LMDListBox, &QTreeWidget::itemDoubleClicked, this,
            [this] { guarded([&] { LMDListBoxDblClick(); }); });
    onClick(LMDButton2, this, &TfrmDrawings::LMDButton2Click);
    onClick(LMDButton3, this, &TfrmDrawings::LMDButton3Click);
    onClick(LMDButton6, this, &TfrmDrawings::LMDButton6Click);
    onClick(LMDButton7, this, &TfrmDrawings::LMDButton7Click);
    onClick(LMDButton4, this, &TfrmDrawings::LMDButton4Click);
    onClick(LMDButton5, this, &TfrmDrawings::LMDButton5Click);
    onClick(ImportButton, this, &TfrmDrawings::ImportButtonClick);
    onClick(LMDButton1, this, &TfrmDrawings::LMDButton1Click);
}

void TfrmDrawings::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the show started by exec() loads the file. A restore from minimised keeps the current
    // list and selection.
    if (!event->spontaneous())
        guarded([&] { FormShow(); });
}

void TfrmDrawings::FormShow() {
    RebuildList();
    // A line that the statistics, filters and winning check cannot read is named
    // here, where it can be mended.
    const std::string path = historyPath();
    // The check runs only when the file exists. The message for the first unreadable line is shown
    // after the list has already been built.
    if (fileExists(path))
        if (auto broken = FirstBrokenLine(path, readLines(path), appState().DigitCount))
            platform().showMessage(QString::fromLocal8Bit(*broken));
}

std::string TfrmDrawings::historyPath() const {
    return appState().historyPath();
}

void TfrmDrawings::RebuildList() {
    // Updates are paused so that clearing and refilling many thousands of rows repaints only once.
    LMDListBox->setUpdatesEnabled(false);
    LMDListBox->clear();
    size_t count = 0;
    // When the history cannot be read, the list stays empty, the label keeps its previous text and
    // the count stays 0.
    if (const auto history = ReadDrawingHistory(historyPath(), appState().DigitCount)) {
        // Items are gathered first and handed to the widget in one addTopLevelItems call.
        QList<QTreeWidgetItem*> items;
        items.reserve(qsizetype(history->size()));
        for (const auto& record : *history)
            items.append(new QTreeWidgetItem(QStringList{QString::fromLatin1(record.DateText),
                                                         QString::fromLatin1(record.NumberText)}));
        LMDListBox->addTopLevelItems(items);
        count = history->size();
        Label->setText(QString::fromLatin1(DrawingCountText(count)));
    }
    // The row LastRow gives for the count is selected. A row the list does not have clears the
    // selection instead.
    selectIndex(LastRow(count));
    LMDListBox->setUpdatesEnabled(true);
}

int TfrmDrawings::selectedIndex() const {
    return selectedRow(LMDListBox);
}

std::string TfrmDrawings::selectedDateText() const {
    // topLevelItem returns null for -1, so with no selection both text accessors return an empty
    // string.
    const QTreeWidgetItem* item = LMDListBox->topLevelItem(selectedIndex());
    return item ? item->text(0).toLatin1().toStdString() : std::string();
}

std::string TfrmDrawings::selectedNumberText() const {
    const QTreeWidgetItem* item = LMDListBox->topLevelItem(selectedIndex());
    return item ? item->text(1).toLatin1().toStdString() : std::string();
}

void TfrmDrawings::selectIndex(int row) {
    selectRow(LMDListBox, row);
}

void TfrmDrawings::openAddEdit(const QString& caption) {
    // The entry dialog is modal and lives on the stack. It rebuilds this list itself before exec
    // returns.
    TFrmAddEdit dialog(this);
    dialog.setWindowTitle(caption);
    dialog.exec();
}

void TfrmDrawings::LMDButton2Click() {
    openAddEdit("Add Drawings");
}

void TfrmDrawings::LMDButton3Click() {
    // Edit needs a selected row; with none, the click does nothing.
    if (selectedIndex() >= 0)
        openAddEdit("Edit Drawings");
}

void TfrmDrawings::LMDListBoxDblClick() {
    LMDButton3Click();
}

void TfrmDrawings::LMDButton6Click() {
    openAddEdit("Insert Drawings");
}

void TfrmDrawings::LMDButton7Click() {
    const int row = selectedIndex();
    if (row < 0)
        return;
    // Declining the question leaves the file untouched.
    if (!platform().askYesNo("Delete Current Line?", "Information", Platform::Icon::Information))
        return;
    // The lambda receives the file's lines and the captured row. The index it returns is
    // reselected after the rebuild.
    const int selected = ChangeHistoryFile(
        historyPath(), [row](Lines lines) { return DeleteDrawing(std::move(lines), row); });
    RebuildList();
    selectIndex(selected);
}

void TfrmDrawings::LMDButton4Click() {
    const QString file = platform().openFileName("Load Drawings", kDrawingsFilter);
    if (file.isEmpty())
        return;
    // The chosen file becomes the history. A non-empty return names a backup, which is reported
    // only after the list shows the new content.
    const std::string backup = LoadHistoryFrom(localPath(file), historyPath());
    RebuildList();
    if (!backup.empty())
        platform().showMessage(QString::fromLocal8Bit(LoadBackupMessage(backup)));
}

void TfrmDrawings::ImportButtonClick() {
    const QString file = platform().openFileName(
        "Import Results", "Result Files(*.csv *.txt *.tsv)|*.csv;*.txt;*.tsv|All Files(*)|*");
    if (file.isEmpty())
        return;
    const AppState& state = appState();
    // The preview dialog gets the game's digit count and name. The list is reread only when the
    // user accepts.
    ImportResultsDialog dialog(this, localPath(file), historyPath(), state.DigitCount,
                               CurrentGameName(state));
    if (dialog.exec() == QDialog::Accepted)
        RebuildList();
}

void TfrmDrawings::LMDButton5Click() {
    const QString file = platform().saveFileName("Drawings Save As", kDrawingsFilter);
    if (file.isEmpty())
        return;
    // The history is read before the overwrite question, and the existence check uses the name
    // that DrawingsSaveName derives, not the raw chosen path.
    const Lines lines = readLines(historyPath());
    const std::string target = DrawingsSaveName(localPath(file));
    if (fileExists(target) &&
        !platform().askYesNo("The File has Exist, Replace? ", "Replace?", Platform::Icon::Warning))
        return;
    writeLines(target, lines);
    RebuildList();
}

void TfrmDrawings::LMDButton1Click() {
    reject();
}
