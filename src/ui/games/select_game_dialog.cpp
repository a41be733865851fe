/*
 * Lets the user make a catalogue game current. Each showing refills rows_ and the tree from the
 * catalogue file index for index, so a selected row number indexes rows_ directly. Selection
 * changes update the label. OK writes the settings for the selected row, then either runs the
 * frame's close, reload and open steps in that order or reloads appState() itself, and accepts.
 * Create Game opens an add dialog that is given this dialog as its GameList.
 */
#include "ui/games/select_game_dialog.h"

#include "logic/core/app_state.h"
#include "logic/core/platform.h"
#include "logic/games/lottery_set.h"
#include "ui/games/game_switch.h"
#include "ui/widgets/dialog_style.h"
#include "ui/widgets/guarded_click.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/widget_kit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

SelectGameDialog::SelectGameDialog(GameSwitch* frame, QWidget* parent)
    : QDialog(parent), frame_(frame) {
    setObjectName("frmSelectGame");
    setHelpTopic(this, HelpTopic::Games);
    setWindowTitle("Select a Lottery");

    gameLabel_ = new QLabel(this);
    gameLabel_->setObjectName("Label");
    gameLabel_->setFrameShape(QFrame::StyledPanel);
    gameLabel_->setFrameShadow(QFrame::Sunken);
    // One text line plus padding keeps the label from collapsing while it is empty.
    gameLabel_->setMinimumHeight(gameLabel_->fontMetrics().height() + 10);
    gameLabel_->setTextFormat(Qt::PlainText);

    gameList_ = makeListBox(this, "LMDListBox", {"State", "Game Name", "P3/P4"}, {150, 180, 70},
                            "Select a Lottery");
    gameList_->setMinimumHeight(260);

    okButton_ = makeButton(this, "LMDButton5", "Ok(&O)", "Select a Lottery");
    closeButton_ = makeButton(this, "LMDButton1", "Close(&C)", "Close Window");
    createGameButton_ = makeButton(this, "LMDButton3", "Create Game(&A)", "Create a Lotery");
    // As the default button, OK is chosen by Enter in the list.
    okButton_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(createGameButton_);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gameLabel_);
    layout->addWidget(gameList_);
    layout->addLayout(buttons);
    fixDialogSize(this);

    connect(gameList_, &QTreeWidget::itemSelectionChanged, this,
            [this] { guarded([&] { showSelectedGame(); }); });
    onClick(okButton_, this, &SelectGameDialog::chooseGame);
    onClick(closeButton_, this, &SelectGameDialog::cancel);
    onClick(createGameButton_, this, &SelectGameDialog::createGame);
}

void SelectGameDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only shows that the program itself started refill the list, so a window-system restore keeps
    // the user's selection.
    if (!event->spontaneous())
        guarded([&] { runShowSequence(); });
}

void SelectGameDialog::runShowSequence() {
    fillList();
}

void SelectGameDialog::fillList() {
    // Everything is cleared before the catalogue is read, so if readCatalog throws, an empty list
    // and label remain.
    gameList_->clear();
    rows_.clear();
    gameLabel_->clear();
    rows_ = readCatalog(appState().catalogPath());
    QList<QTreeWidgetItem*> items;
    // Items are built in one batch and added together.
    items.reserve(qsizetype(rows_.size()));
    for (const auto& row : rows_)
        items.append(new QTreeWidgetItem(QStringList{QString::fromLatin1(row.state),
                                                     QString::fromLatin1(row.gameName),
                                                     QString::fromLatin1(row.kind)}));
    gameList_->addTopLevelItems(items);
    // The current game is selected, so that Enter keeps it.
    const auto current = std::find_if(rows_.begin(), rows_.end(), [](const CatalogRow& row) {
        return gameNameOf(row) == appState().gameName;
    });
    // For example, with three rows and the current game third, this gives 2; with no match it
    // gives 0; an empty catalogue gives -1, no selection.
    const int row = current != rows_.end() ? int(current - rows_.begin()) : rows_.empty() ? -1 : 0;
    selectRow(gameList_, row);
    // It is called directly rather than relying on the selection signal, so the label is filled
    // right after every refill.
    showSelectedGame();
}

void SelectGameDialog::showSelectedGame() {
    const int row = selectedRow(gameList_);
    // With no selection, or a row outside rows_, the label keeps its text.
    if (row >= 0 && size_t(row) < rows_.size())
        gameLabel_->setText(QString::fromLatin1(catalogLabelText(rows_[size_t(row)])));
}

void SelectGameDialog::chooseGame() {
    const int row = selectedRow(gameList_);
    // With no selection, OK does nothing and the dialog stays open.
    if (row < 0 || size_t(row) >= rows_.size())
        return;
    // The settings are written before switching, so reloading reads the newly chosen game.
    writeLines(appState().settingsPath(), lotterySetLines(rows_[size_t(row)]));
    // If any frame step throws, the remaining steps and accept are skipped.
    if (frame_) {
        frame_->closeAllWindows();
        frame_->loadLotterySet();
        frame_->openTickets();
    } else {
        loadLotterySet(appState(), nullptr);
    }
    accept();
}

void SelectGameDialog::cancel() {
    reject();
}

void SelectGameDialog::createGame() {
    // The add dialog receives this dialog as its GameList, whose fillList refills this list from
    // the catalogue.
    AddGameDialog dialog(*this, this);
    dialog.exec();
}
