/*
 * Shows the current game's drawing history as a two-column list and changes it. Each button
 * triggers a CommandAction bound to a handler: Add, Edit and Insert open a DrawingEntryDialog that
 * calls back through this dialog's DrawingEditor methods, Delete goes through changeChosen
 * directly, and Load, Save As, Import and Update Results work on whole files. Each handler that
 * changes the history calls rebuildList. That call rereads the file, refreshes the model, the
 * count label and the selection, and rechecks the loaded game's plays. The history path is taken
 * from the app state at each call, so every command works on the game selected at that moment.
 */
#include "ui/games/drawings_dialog.h"

#include "logic/core/file_names.h"

#include "logic/core/app_state.h"
#include "logic/core/platform.h"
#include "logic/games/drawing_check.h"
#include "logic/games/drawing_edits.h"
#include "logic/games/drawing_history.h"
#include "logic/games/game_folder.h"
#include "logic/games/lottery_set.h"
#include "logic/tickets/play_check.h"
#include "ui/games/import_dialog.h"
#include "ui/games/results_update.h"
#include "ui/host/window_host.h"
#include "ui/widgets/command_action.h"
#include "ui/widgets/dialog_style.h"
#include "ui/widgets/drawing_list_model.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/plays_notice.h"
#include "ui/widgets/widget_kit.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Description and pattern are joined by "|", the form the platform's file dialogs take here.
const QString kDrawingsFilter = "Drawings File(*.Txt)|*.Txt";

} // namespace

DrawingsDialog::DrawingsDialog(QWidget* parent, WindowHost* host) : QDialog(parent) {
    setObjectName("frmDrawings");
    setHelpTopic(this, HelpTopic::History);
    setWindowTitle("Edit Drawings");

    countLabel_ = new QLabel(this);
    countLabel_->setObjectName("Label");
    countLabel_->setTextFormat(Qt::PlainText);

    drawings_ = new DrawingListModel(this);
    drawingList_ = makeListView(this, "LMDListBox", drawings_, {100, 250}, "Drawings");
    drawingList_->setMinimumHeight(340);

    addButton_ = makeButton(this, "LMDButton2", "Add(&A)", "Add a Drawn");
    editButton_ = makeButton(this, "LMDButton3", "Edit(&E)", "Edit a Drawn");
    insertButton_ = makeButton(this, "LMDButton6", "Inser(&I)", "Insert a Drawn");
    deleteButton_ = makeButton(this, "LMDButton7", "Delete(&D)", "Delete a Drawn");
    loadButton_ = makeButton(this, "LMDButton4", "Load(&L)", "Load Drawings From File");
    saveAsButton_ = makeButton(this, "LMDButton5", "Save As(&S)", "Save Drawings To File");
    importButton_ = makeButton(this, "ImportButton", "Import...",
                               "Import Drawings From a Lottery's Result File");
    updateButton_ = makeButton(this, "UpdateResultsButton", "Update Results",
                               "Fetch the game's drawings from its results source and import them");
    closeButton_ = makeButton(this, "LMDButton1", "Close(&C)", "Close Window");

    auto* buttons = new QVBoxLayout;
    // With autoDefault off, none of these buttons becomes the default that Return presses while
    // the list has focus.
    for (QPushButton* b : {addButton_, editButton_, insertButton_, deleteButton_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addSpacing(12);
    for (QPushButton* b : {loadButton_, saveAsButton_, importButton_, updateButton_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    closeButton_->setAutoDefault(false);
    buttons->addWidget(closeButton_);

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(countLabel_);
    listColumn->addWidget(drawingList_);

    // When no host is given, showPlays stays an empty function.
    std::function<void()> showPlays;
    if (host)
        showPlays = [this, host] { host->showPlays(this); };
    playsNotice_ = new PlaysNotice(showPlays, this);

    auto* columns = new QHBoxLayout;
    columns->addLayout(listColumn, 1);
    columns->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(playsNotice_);
    // The list grows with the window; its designed size is the smallest.
    setSizeGripEnabled(true);

    // Each command is one action, which its button and the list's double-click share.
    const auto command = [this](QPushButton* button, const char* name,
                                void (DrawingsDialog::*handler)()) {
        auto* action = new CommandAction(this, name, button->text(), handler);
        triggerOnClick(button, action);
        return action;
    };
    // The Edit action is kept so the list's double-click can trigger the same command.
    QAction* edit = command(editButton_, "EditDrawing", &DrawingsDialog::editDrawing);
    command(addButton_, "AddDrawing", &DrawingsDialog::addDrawing);
    command(insertButton_, "InsertDrawing", &DrawingsDialog::insertDrawing);
    command(deleteButton_, "DeleteDrawing", &DrawingsDialog::deleteDrawing);
    command(loadButton_, "LoadDrawings", &DrawingsDialog::loadDrawings);
    command(saveAsButton_, "SaveDrawingsAs", &DrawingsDialog::saveDrawingsAs);
    command(importButton_, "ImportResults", &DrawingsDialog::importResults);
    // Kept so runShowSequence can enable Update Results only for a game that has a results source.
    updateAction_ = command(updateButton_, "UpdateResults", &DrawingsDialog::updateResults);
    command(closeButton_, "CloseEditor", &DrawingsDialog::cancel);
    connect(drawingList_, &QTreeView::doubleClicked, edit, &QAction::trigger);
}

void DrawingsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        guarded([&] { runShowSequence(); });
}

void DrawingsDialog::runShowSequence() {
    rebuildList();
    updateAction_->setEnabled(currentGameHasSource());
    // The lines that the statistics, filters and winning check cannot read are
    // named here, where they can be mended: once the editor is on the screen, as
    // a box opened while it is being shown comes before the editor's own window.
    const std::string path = historyPath();
    const int digits = appState().digitCount;
    // The check covers the whole history, rows 0 to size; a missing history or one with no broken
    // lines shows nothing.
    if (const SharedHistory history = readDrawingHistory(path, digits))
        if (auto broken = brokenDrawings(path, *history, 0, history->size(), digits))
            QTimer::singleShot(0, this, [text = QString::fromLocal8Bit(*broken)] {
                platform().showMessage(text);
            });
}

std::string DrawingsDialog::historyPath() const {
    return gameFolderOf(appState()).history();
}

void DrawingsDialog::rebuildList() {
    // A missing history gives a null pointer: the model shows nothing, the count label keeps its
    // earlier text, and the selection goes to lastRow(0).
    const SharedHistory history = readDrawingHistory(historyPath(), appState().digitCount);
    drawings_->show(history);
    const size_t count = history ? history->size() : 0;
    if (history)
        countLabel_->setText(QString::fromLatin1(drawingCountText(count)));
    selectIndex(lastRow(count));
    // Every change comes through here (Add, Insert, Edit, Load, Import...,
    // Update Results); a check that finds nothing new writes and says nothing.
    playsNotice_->say(checkLoadedGamePlays(appState()));
}

// Returns -1 when no row is selected.
int DrawingsDialog::selectedIndex() const {
    return selectedRow(drawingList_);
}

std::string DrawingsDialog::cellText(int row, int column) const {
    const QModelIndex index = drawings_->index(row, column);
    // An invalid index, such as row -1, gives an empty text instead of reading the model.
    return index.isValid() ? index.data().toString().toLatin1().toStdString() : std::string();
}

std::string DrawingsDialog::selectedDateText() const {
    return cellText(selectedIndex(), 0);
}

std::string DrawingsDialog::selectedNumberText() const {
    return cellText(selectedIndex(), 1);
}

void DrawingsDialog::selectIndex(int row) {
    selectRow(drawingList_, row);
}

void DrawingsDialog::openAddEdit(const QString& caption) {
    // The entry dialog runs modally and calls back into this dialog through DrawingEditor while
    // exec is running.
    DrawingEntryDialog dialog(*this, this);
    dialog.setWindowTitle(caption);
    dialog.exec();
}

void DrawingsDialog::addDrawing() {
    openAddEdit("Add Drawings");
}

void DrawingsDialog::editDrawing() {
    // Edit needs a selected row; Add and Insert open the dialog without one.
    if (selectedIndex() >= 0)
        openAddEdit("Edit Drawings");
}

void DrawingsDialog::insertDrawing() {
    openAddEdit("Insert Drawings");
}

void DrawingsDialog::deleteDrawing() {
    if (selectedIndex() < 0)
        return;
    if (!platform().askYesNo("Delete Current Line?", "Information", Platform::Icon::Information))
        return;
    // The qualified name calls the free deleteDrawing on the lines rather than this member.
    changeChosen([](Lines lines, int at) { return ::deleteDrawing(std::move(lines), at); },
                 "it was deleted");
}

void DrawingsDialog::changeChosen(const std::function<DrawingEdit(Lines, int)>& change,
                                  const std::string& done) {
    // A static empty history is used when the model shows none, so chosenDrawingAt always gets a
    // reference.
    static const DrawingHistory none;
    const SharedHistory list = drawings_->shown();
    const DrawingHistory& shown = list ? *list : none;
    // No row selected (an empty history) is an error.
    const ChosenDrawing chosen = chosenDrawingAt(shown, selectedIndex());
    // The change is applied to the history file as it is now, compared with what the list showed
    // when the row was chosen.
    const ChosenChange outcome =
        changeChosenDrawing(historyPath(), shown, chosen, appState().digitCount, change);
    // The list is rebuilt even when the drawing was not found, so it matches the file again.
    rebuildList();
    // Without a match the last row, selected by rebuildList, stays selected.
    if (outcome.found)
        selectIndex(outcome.selected);
    if (const std::string said = chosenChangeMessage(outcome, chosen, done); !said.empty())
        platform().showMessage(QString::fromLatin1(said));
}

void DrawingsDialog::loadDrawings() {
    const QString file = platform().openFileName("Load Drawings", kDrawingsFilter);
    if (file.isEmpty())
        return;
    // A non-empty return names a backup of the previous history, which is reported to the user
    // after the list is rebuilt.
    const std::string backup = loadHistoryFrom(localPath(file), gameFolderOf(appState()));
    rebuildList();
    if (!backup.empty())
        platform().showMessage(QString::fromLocal8Bit(loadBackupMessage(backup)));
}

void DrawingsDialog::importResults() {
    const QString file = platform().openFileName(
        "Import Results", "Result Files(*.csv *.txt *.tsv)|*.csv;*.txt;*.tsv|All Files(*)|*");
    if (file.isEmpty())
        return;
    const AppState& state = appState();
    // The dialog writes into historyPath itself; the list is reread only when it is accepted.
    ImportResultsDialog dialog(this, localPath(file), historyPath(), state.digitCount,
                               currentGameName(state));
    if (dialog.exec() == QDialog::Accepted)
        rebuildList();
}

void DrawingsDialog::updateResults() {
    // The free updateResults runs; a true result means the history may have changed, so the list
    // is reread.
    if (::updateResults(this))
        rebuildList();
}

void DrawingsDialog::saveDrawingsAs() {
    const QString file = platform().saveFileName("Drawings Save As", kDrawingsFilter);
    if (file.isEmpty())
        return;
    const Lines lines = readLines(historyPath());
    // The existence check and the write both use the name drawingsSaveName derives from the chosen
    // path; No at the prompt writes nothing.
    const std::string target = drawingsSaveName(localPath(file));
    if (fileExists(target) &&
        !platform().askYesNo("The File has Exist, Replace? ", "Replace?", Platform::Icon::Warning))
        return;
    writeLines(target, lines);
    rebuildList();
}

void DrawingsDialog::cancel() {
    reject();
}
