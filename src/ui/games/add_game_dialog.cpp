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

std::string bytesOf(const QString& text) {
    return text.toLatin1().toStdString();
}

} // namespace

AddGameDialog::AddGameDialog(GameList& list, QWidget* parent) : QDialog(parent), list_(list) {
    setObjectName("frmAddGame");
    setHelpTopic(this, HelpTopic::AddGame);
    setWindowTitle("Add Game");

    stateEdit = new QLineEdit(this);
    stateEdit->setObjectName("Edit1");
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName("Edit2");
    kindList = new QComboBox(this);
    kindList->setObjectName("ComboBox");
    kindList->addItems({"P3", "P4"});
    kindList->setCurrentIndex(0);
    stateEdit->setMinimumWidth(220);

    okButton = makeButton(this, "LMDButton5", "Ok(&O)");
    cancelButton = makeButton(this, "LMDButton1", "Cancel(&C)");

    auto* form = new QFormLayout;
    form->addRow("State:", stateEdit);
    form->addRow("Game Name:", nameEdit);
    form->addRow("P3/P4:", kindList);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(makeOkCancelRow(okButton, cancelButton));
    fixDialogSize(this);
    stateEdit->setFocus();

    onClick(okButton, this, &AddGameDialog::addGame);
    onClick(cancelButton, this, &AddGameDialog::cancel);
}

void AddGameDialog::addGame() {
    const std::string catalog = appState().catalogPath();
    if (const std::string error =
            NewGameError(stateEdit->text(), nameEdit->text(), ReadCatalog(catalog));
        !error.empty()) {
        platform().showMessage(QString::fromLatin1(error));
        return;
    }
    AddGameToCatalog(catalog, bytesOf(stateEdit->text()), bytesOf(nameEdit->text()),
                     bytesOf(kindList->currentText()));
    list_.fillList();
    accept();
}

void AddGameDialog::cancel() {
    reject();
}
