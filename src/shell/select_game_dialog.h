#pragma once

#include <QDialog>

// "Select a Lottery": lists the game catalogue; OK makes the chosen game current.
class TfrmSelectGame : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelectGame(QWidget* parent = nullptr);
};
