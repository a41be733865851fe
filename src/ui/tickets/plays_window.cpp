/*
 * Lists the plays saved for the loaded game in one grid and, below, the drawings of the chosen
 * play in another. Each refresh reads the game, ledger and history anew through loadPlays, which
 * first checks the plays against the history, and fills the grids from GridData with fill. The
 * plays grid's current row drives showChosenPlay, which reads the ledger and history again and
 * finds the play whose id is in column 0. Removing a play asks first, writes the ledger and
 * refreshes.
 */
#include "ui/tickets/plays_window.h"

#include "logic/core/app_state.h"
#include "logic/core/platform.h"
#include "logic/games/game_folder.h"
#include "logic/tickets/play_check.h"
#include "logic/tickets/print_pages.h"
#include "ui/widgets/guarded_click.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/paper_print.h"
#include "ui/widgets/result_grid.h"
#include "ui/widgets/widget_kit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// All that one refresh needs, read in one pass.
struct LoadedPlays {
    PlayGame game;
    PlayLedger ledger;
    DrawingHistory history;
};

LoadedPlays loadPlays() {
    const AppState& state = appState();
    LoadedPlays loaded{playGameOf(state.appDir, state.gameName, state.digitCount), {}, {}};
    const GameFolder folder = gameFolderOf(state);
    // Without a game folder the game is still described, but the ledger and history stay empty.
    if (!folder.isGame())
        return loaded;
    // Drawings added since the last check are shown with the rest.
    checkGamePlays(folder, loaded.game);
    loaded.ledger = readPlayLedger(folder.plays(), state.digitCount);
    // When readDrawingHistory gives nothing, the history stays empty.
    if (const SharedHistory history = readDrawingHistory(folder.history(), state.digitCount))
        loaded.history = *history;
    return loaded;
}

void fill(QStandardItemModel* model, const GridData& grid) {
    // clear drops the header labels too, so they are set again on each fill; each cell gets its
    // own item, owned by the model.
    model->clear();
    model->setHorizontalHeaderLabels(grid.titles);
    for (const QStringList& row : grid.rows) {
        QList<QStandardItem*> items;
        for (const QString& cell : row)
            items << new QStandardItem(cell);
        model->appendRow(items);
    }
}

} // namespace

PlaysWindow::PlaysWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("PlaysWindow");
    setHelpTopic(this, HelpTopic::Plays);
    setWindowTitle("Plays");
    totalLabel_ = new QLabel(this);
    totalLabel_->setObjectName("PlaysTotal");
    totalLabel_->setTextFormat(Qt::PlainText);
    totalLabel_->setWordWrap(true);
    plays_ = new QStandardItemModel(this);
    drawings_ = new QStandardItemModel(this);
    playsGrid_ =
        new ResultGrid("PlaysGrid", "Every play with its drawings, cost, wins and prizes", this);
    playsGrid_->setModel(plays_);
    playsGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    drawingGrid_ = new ResultGrid("PlayDrawingsGrid",
                                  "The drawings the chosen play was checked against", this);
    drawingGrid_->setModel(drawings_);
    // Both grids size their columns to their contents after each fill.
    for (ResultGrid* grid : {playsGrid_, drawingGrid_})
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    removeButton_ = makeButton(this, "RemovePlayButton", "Remove Play", "Remove the chosen play");
    printButton_ = makeButton(this, "PrintPlaysButton", "Print...", "Print the plays");
    excelButton_ =
        makeButton(this, "SaveToExcelButton", "Save To Excel", "Save the plays to Excel");
    textButton_ =
        makeButton(this, "SaveToTxtButton", "Save To Txt", "Save the plays to a text file");
    closeButton_ = makeButton(this, "CloseButton", "Close(&C)", "Close Window");
    auto* buttons = new QHBoxLayout;
    // autoDefault is off so Enter in the dialog does not press Remove, Print or a save button.
    for (QPushButton* b : {removeButton_, printButton_, excelButton_, textButton_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    buttons->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(totalLabel_);
    layout->addWidget(playsGrid_, 3);
    layout->addWidget(new QLabel("Drawings of the chosen play:", this));
    layout->addWidget(drawingGrid_, 2);
    layout->addLayout(buttons);
    resize(900, 560);
    setSizeGripEnabled(true);

    // Moving the current row, by mouse, keys or refresh, shows that play's drawings.
    connect(playsGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { guarded([&] { showChosenPlay(); }); });
    onClick(removeButton_, this, &PlaysWindow::removePlay);
    onClick(printButton_, this, &PlaysWindow::printPlays);
    onClick(excelButton_, this, &PlaysWindow::exportToExcel);
    onClick(textButton_, this, &PlaysWindow::exportToText);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void PlaysWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimized window; only
    // the program's own show reloads the plays.
    if (!event->spontaneous())
        guarded([&] { refresh(); });
}

void PlaysWindow::refresh(int selectId) {
    const LoadedPlays loaded = loadPlays();
    fill(plays_, playsGrid(loaded.ledger, loaded.history, loaded.game));
    totalLabel_->setText(
        QString::fromLocal8Bit(playsTotalText(loaded.ledger, loaded.history, loaded.game)));
    // row stays 0, the first play, when no play has selectId, which includes the default 0.
    int row = 0;
    for (size_t i = 0; i < loaded.ledger.plays.size(); ++i)
        if (loaded.ledger.plays[i].id == selectId)
            row = int(i);
    // With no plays the drawings grid is filled from an empty play, so it shows its titles with no
    // rows.
    if (loaded.ledger.plays.empty()) {
        playsGrid_->setCurrentRowNumber(0);
        fill(drawings_, playDrawingsGrid({}, loaded.history, loaded.game));
    } else {
        // The grid is given the play's index plus one: for the second of three plays, row is 1 and
        // row 2 is set.
        playsGrid_->setCurrentRowNumber(row + 1);
    }
    // Called directly as well, since setting the row it already had emits no currentRowChanged
    // while the ledger may have changed.
    showChosenPlay();
    removeButton_->setEnabled(!loaded.ledger.plays.empty());
}

int PlaysWindow::chosenId() const {
    const QModelIndex current = playsGrid_->currentIndex();
    if (!current.isValid())
        return 0;
    bool ok = false;
    // Column 0 holds the play's id; text that is not a number gives 0, which the callers treat as
    // no play.
    const int id = plays_->index(current.row(), 0).data().toInt(&ok);
    return ok ? id : 0;
}

void PlaysWindow::showChosenPlay() {
    const AppState& state = appState();
    const GameFolder folder = gameFolderOf(state);
    const int id = chosenId();
    // Rows are removed but the headers stay.
    if (!folder.isGame() || id == 0) {
        drawings_->removeRows(0, drawings_->rowCount());
        return;
    }
    const PlayGame game = playGameOf(state.appDir, state.gameName, state.digitCount);
    const PlayLedger ledger = readPlayLedger(folder.plays(), state.digitCount);
    const SharedHistory history = readDrawingHistory(folder.history(), state.digitCount);
    for (const SavedPlay& play : ledger.plays)
        if (play.id == id)
            fill(drawings_, playDrawingsGrid(play, history ? *history : DrawingHistory{}, game));
}

void PlaysWindow::removePlay() {
    const int id = chosenId();
    if (id == 0)
        return;
    // Nothing is removed unless the player answers Yes.
    if (!platform().askYesNo(QString("Remove play %1 and the record of its drawings?").arg(id),
                             "Remove Play", Platform::Icon::Warning))
        return;
    const AppState& state = appState();
    ::removePlay(gameFolderOf(state).plays(), state.digitCount, id);
    refresh();
}

void PlaysWindow::printPlays() {
    printLinesOnPaper(gridPrintLines(playsGrid_->gridData()), 2, "Plays",
                      printFooterTitle(appState().gameName, platform().now()));
}

void PlaysWindow::exportToExcel() {
    playsGrid_->exportTo(ExportKind::Excel);
}

void PlaysWindow::exportToText() {
    playsGrid_->exportTo(ExportKind::Text);
}
