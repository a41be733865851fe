#include "shell/select_game_dialog.h"

TfrmSelectGame::TfrmSelectGame(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Select a Lottery");
}
