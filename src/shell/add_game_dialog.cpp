/*
 * Builds the "Add Game" dialog and, on Ok, checks the state and game-name texts against a fresh
 * read of the catalogue, appends the game to the catalogue file, and refills the owning selection
 * dialog's list before closing. The fields are read only when Ok is clicked, and the combo's
 * current text becomes the new line's kind.
 */
#include "shell/add_game_dialog.h"

#include "core/app_state.h"
#include "core/platform.h"
#include "shell/dialog_style.h"
#include "shell/game_catalog.h"
#include "shell/guarded_click.h"
#include "shell/select_game_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// QString::toLatin1 turns each character above U+00FF into a substitute byte, so the catalogue
// always receives one byte per character.
std::string bytesOf(const QString& text) {
    return text.toLatin1().toStdString();
}

} // namespace

TfrmAddGame::TfrmAddGame(TfrmSelectGame* selectGame)
    : QDialog(selectGame), selectGame_(selectGame) {
    setObjectName("frmAddGame");
    setWindowTitle("Add Game");

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    ComboBox = new QComboBox(this);
    ComboBox->setObjectName("ComboBox");
    // P3 is index 0 and is preselected, so a user who never touches the combo adds a P3 game.
    ComboBox->addItems({"P3", "P4"});
    ComboBox->setCurrentIndex(0);
    Edit1->setMinimumWidth(220);

    LMDButton5 = makeButton(this, "LMDButton5", "Ok(&O)");
    LMDButton1 = makeButton(this, "LMDButton1", "Cancel(&C)");
    LMDButton5->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow("State:", Edit1);
    form->addRow("Game Name:", Edit2);
    form->addRow("P3/P4:", ComboBox);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(LMDButton5);
    buttons->addWidget(LMDButton1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    fixDialogSize(this);
    Edit1->setFocus();

    onClick(LMDButton5, this, &TfrmAddGame::LMDButton5Click);
    onClick(LMDButton1, this, &TfrmAddGame::LMDButton1Click);
}

void TfrmAddGame::LMDButton5Click() {
    const std::string catalog = appState().catalogPath();
    // The catalogue is reread at click time. An error text that is not empty stops the click with
    // a message, and the catalogue file is left untouched.
    if (const std::string error = NewGameError(Edit1->text(), Edit2->text(), ReadCatalog(catalog));
        !error.empty()) {
        platform().showMessage(QString::fromLatin1(error));
        return;
    }
    AddGameToCatalog(catalog, bytesOf(Edit1->text()), bytesOf(Edit2->text()),
                     bytesOf(ComboBox->currentText()));
    // The selection dialog may be null. The file is still written, and only the refill is skipped.
    if (selectGame_)
        selectGame_->FillList();
    accept();
}

void TfrmAddGame::LMDButton1Click() {
    reject();
}
