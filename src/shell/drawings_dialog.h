#pragma once

#include <QDialog>

// "Edit Drawings": the drawing editor of the current game's history.
class TfrmDrawings : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDrawings(QWidget* parent = nullptr);
};
