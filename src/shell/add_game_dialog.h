#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class SelectGameDialog;

// "Add Game": appends a game to the catalogue and refills "Select a Lottery".
class AddGameDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddGameDialog(SelectGameDialog* selectGame);

    QLineEdit* Edit1;        // State
    QLineEdit* Edit2;        // Game Name
    QComboBox* ComboBox;     // P3/P4
    QPushButton* LMDButton5; // Ok
    QPushButton* LMDButton1; // Cancel

    // Ok: checks the two texts, appends the game to the catalogue, refills the
    // selection list and closes; a message and no change when a text is empty.
    void LMDButton5Click();
    void LMDButton1Click();

private:
    SelectGameDialog* selectGame_;
};
