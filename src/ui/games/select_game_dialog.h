#pragma once

#include "logic/games/game_catalog.h"
#include "ui/games/add_game_dialog.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class GameSwitch;

// "Select a Lottery": lists the game catalogue; OK makes the chosen game current.
class SelectGameDialog : public QDialog, public GameList {
    Q_OBJECT
public:
    // `frame` switches to the chosen game; without one OK only reloads appState().
    explicit SelectGameDialog(GameSwitch* frame = nullptr, QWidget* parent = nullptr);

    // Shown: the list is filled from the catalogue.
    void runShowSequence();
    // Empties the list, adds one row per game of the catalogue and selects the first.
    void fillList() override;
    // The label shows the selected row.
    void showSelectedGame();
    // Ok: writes LotterySet.ini for the selected game, then closes the child
    // windows, reloads the game and opens the tickets window; closes the dialog.
    void chooseGame();
    void cancel();
    // The "Add Game" dialog.
    void createGame();

    const std::vector<CatalogRow>& rows() const { return rows_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    GameSwitch* frame_;
    std::vector<CatalogRow> rows_;
    QLabel* gameLabel_;
    QTreeWidget* gameList_;
    QPushButton* okButton_;
    QPushButton* closeButton_;
    QPushButton* createGameButton_;
};
