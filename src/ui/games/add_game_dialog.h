#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// The game list that "Add Game" refills once the game is in the catalogue.
class GameList {
public:
    virtual ~GameList() = default;
    virtual void fillList() = 0;
};

// "Add Game": appends a game to the catalogue and refills "Select a Lottery".
class AddGameDialog : public QDialog {
    Q_OBJECT
public:
    AddGameDialog(GameList& list, QWidget* parent);

    // Ok: checks the two texts, appends the game to the catalogue, refills the
    // selection list and closes; a message and no change when a text is empty.
    void addGame();
    void cancel();

private:
    GameList& list_;
    QLineEdit* stateEdit_;
    QLineEdit* nameEdit_;
    QComboBox* kindList_; // "P3" or "P4"
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};
