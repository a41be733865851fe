/*
 * Lists the game catalogue in a three-column list and, on Ok, makes the chosen game current. Each
 * non-spontaneous show rereads the catalogue into rows_ and rebuilds the list in the same order,
 * so list row n is rows_[n]. Selection changes put that row's text in the label. Ok writes the
 * settings for the selected row and then runs the registered game-switch commands in a fixed
 * order: close all windows, load the lottery set, open tickets.
 */
#include "shell/select_game_dialog.h"

#include "core/app_state.h"
#include "core/platform.h"
#include "shell/add_game_dialog.h"
#include "shell/dialog_style.h"
#include "shell/game_switch.h"
#include "shell/guarded_click.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

SelectGameDialog::SelectGameDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmSelectGame");
    setWindowTitle("Select a Lottery");

    Label = new QLabel(this);
    Label->setObjectName("Label");
    Label->setFrameShape(QFrame::StyledPanel);
    Label->setFrameShadow(QFrame::Sunken);
    // One text line plus a margin, so the label keeps its height while it is empty.
    Label->setMinimumHeight(Label->fontMetrics().height() + 10);
    // Plain text, so catalogue text is never read as rich text.
    Label->setTextFormat(Qt::PlainText);

    LMDListBox = makeListBox(this, "LMDListBox", {"State", "Game Name", "P3/P4"}, {150, 180, 70},
                             "Select a Lottery");
    LMDListBox->setMinimumHeight(260);

    LMDButton5 = makeButton(this, "LMDButton5", "Ok(&O)", "Select a Lottery");
    LMDButton1 = makeButton(this, "LMDButton1", "Close(&C)", "Close Window");
    LMDButton3 = makeButton(this, "LMDButton3", "Create Game(&A)", "Create a Lotery");
    // Enter in the dialog presses Ok.
    LMDButton5->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LMDButton3);
    buttons->addStretch();
    buttons->addWidget(LMDButton5);
    buttons->addWidget(LMDButton1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label);
    layout->addWidget(LMDListBox);
    layout->addLayout(buttons);
    fixDialogSize(this);

    // Selection changes run through guarded() like the button handlers, so a throw from
    // LMDListBoxClick is handled there.
    connect(LMDListBox, &QTreeWidget::itemSelectionChanged, this,
            [this] { guarded([&] { LMDListBoxClick(); }); });
    onClick(LMDButton5, this, &SelectGameDialog::LMDButton5Click);
    onClick(LMDButton1, this, &SelectGameDialog::LMDButton1Click);
    onClick(LMDButton3, this, &SelectGameDialog::LMDButton3Click);
}

void SelectGameDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example restoring after minimizing. Only
    // an explicit show() refills the list, so a restore keeps the current selection.
    if (!event->spontaneous())
        guarded([&] { FormShow(); });
}

void SelectGameDialog::FormShow() {
    FillList();
}

void SelectGameDialog::FillList() {
    LMDListBox->clear();
    rows_.clear();
    Label->clear();
    rows_ = ReadCatalog(appState().catalogPath());
    QList<QTreeWidgetItem*> items;
    // Items are built in rows_ order. The bounds checks on selectedRow in the click handlers rely
    // on that match.
    items.reserve(qsizetype(rows_.size()));
    for (const auto& row : rows_)
        items.append(new QTreeWidgetItem(QStringList{QString::fromLatin1(row.State),
                                                     QString::fromLatin1(row.GameName),
                                                     QString::fromLatin1(row.Kind)}));
    LMDListBox->addTopLevelItems(items);
    // An empty catalogue selects nothing (-1). Otherwise the first row is selected.
    selectRow(LMDListBox, rows_.empty() ? -1 : 0);
    // Called directly so the label does not depend on whether selectRow raised a selection change.
    // With an empty catalogue the label stays cleared.
    LMDListBoxClick();
}

void SelectGameDialog::LMDListBoxClick() {
    const int row = selectedRow(LMDListBox);
    // With no selection (-1) the label keeps its previous text.
    if (row >= 0 && size_t(row) < rows_.size())
        Label->setText(QString::fromLatin1(CatalogLabelText(rows_[size_t(row)])));
}

void SelectGameDialog::LMDButton5Click() {
    const int row = selectedRow(LMDListBox);
    // Ok with nothing selected does nothing and the dialog stays open.
    if (row < 0 || size_t(row) >= rows_.size())
        return;
    // The settings are written before the commands run because loadLotterySet reads them back.
    writeLines(appState().settingsPath(), LotterySetLines(rows_[size_t(row)]));
    const GameSwitchCommands commands = gameSwitchCommands();
    // Children are closed before the reload and the tickets window opens after it, so the tickets
    // window starts with the new game.
    commands.closeAllWindows();
    commands.loadLotterySet();
    commands.openTickets();
    accept();
}

void SelectGameDialog::LMDButton1Click() {
    reject();
}

void SelectGameDialog::LMDButton3Click() {
    AddGameDialog dialog(this);
    // The list is not refilled after the Add Game dialog closes.
    dialog.exec();
}
