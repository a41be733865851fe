#include "shell/drawings_dialog.h"

TfrmDrawings::TfrmDrawings(QWidget* parent) : QDialog(parent) { setWindowTitle("Edit Drawings"); }
