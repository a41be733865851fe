/*
 * Collects a state, a game name and a P3/P4 kind, checks them against the catalogue as it is on
 * disk, appends the game to the catalogue file and asks the GameList that opened the dialog to
 * refill itself before closing. The constructor builds the form once and wires Ok to addGame and
 * Cancel to cancel through onClick.
 */
#include "ui/games/add_game_dialog.h"

#include "logic/core/app_state.h"
#include "logic/core/platform.h"
#include "logic/games/game_catalog.h"
#include "ui/widgets/dialog_style.h"
#include "ui/widgets/guarded_click.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/widget_kit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The catalogue functions take std::string, so the texts go in as Latin-1 bytes; characters
// outside Latin-1 are not kept as typed.
std::string bytesOf(const QString& text) {
    return text.toLatin1().toStdString();
}

} // namespace

AddGameDialog::AddGameDialog(GameList& list, QWidget* parent) : QDialog(parent), list_(list) {
    setObjectName("frmAddGame");
    setHelpTopic(this, HelpTopic::AddGame);
    setWindowTitle("Add Game");

    stateEdit_ = new QLineEdit(this);
    stateEdit_->setObjectName("Edit1");
    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName("Edit2");
    kindList_ = new QComboBox(this);
    kindList_->setObjectName("ComboBox");
    kindList_->addItems({"P3", "P4"});
    // "P3", the first item, is the kind a new game gets unless the user changes it.
    kindList_->setCurrentIndex(0);
    stateEdit_->setMinimumWidth(220);

    okButton_ = makeButton(this, "LMDButton5", "Ok(&O)");
    cancelButton_ = makeButton(this, "LMDButton1", "Cancel(&C)");

    auto* form = new QFormLayout;
    form->addRow("State:", stateEdit_);
    form->addRow("Game Name:", nameEdit_);
    form->addRow("P3/P4:", kindList_);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(makeOkCancelRow(okButton_, cancelButton_));
    fixDialogSize(this);
    stateEdit_->setFocus();

    onClick(okButton_, this, &AddGameDialog::addGame);
    onClick(cancelButton_, this, &AddGameDialog::cancel);
}

void AddGameDialog::addGame() {
    // The path is read once, so the check and the append work on the same catalogue file.
    const std::string catalog = appState().catalogPath();
    // newGameError gets the raw texts and the catalogue read just now; a non-empty message stops
    // here with nothing written and the dialog still open.
    if (const std::string error =
            newGameError(stateEdit_->text(), nameEdit_->text(), readCatalog(catalog));
        !error.empty()) {
        platform().showMessage(QString::fromLatin1(error));
        return;
    }
    addGameToCatalog(catalog, bytesOf(stateEdit_->text()), bytesOf(nameEdit_->text()),
                     bytesOf(kindList_->currentText()));
    // Refilled before accept, so the selection list already holds the new game when the dialog
    // closes.
    list_.fillList();
    accept();
}

void AddGameDialog::cancel() {
    reject();
}
