#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QStandardItemModel;
class ResultGrid;

// "Plays": every play saved for the loaded game, with its drawings, cost, wins,
// prizes and the running net, and under it the drawings of the chosen play. It
// checks the plays when it opens, so that it shows every drawing in the history.
class PlaysWindow : public QDialog {
    Q_OBJECT
public:
    explicit PlaysWindow(QWidget* parent = nullptr);

    // Reads the ledger and the history again and fills both grids; the play
    // with id `selectId` (the first when none) stays chosen.
    void refresh(int selectId = 0);
    // The chosen play's drawings.
    void showChosenPlay();
    // "Remove Play": after a Yes, the chosen play leaves the ledger.
    void removePlay();
    // "Print...": the ledger on the printer, as the grid shows it.
    void printPlays();
    void exportToExcel();
    void exportToText();
    // The id of the chosen play; 0 when none (the totals row or an empty ledger).
    int chosenId() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QStandardItemModel* plays_;
    QStandardItemModel* drawings_;
    QLabel* totalLabel_;      // PlaysTotal
    ResultGrid* playsGrid_;   // playsGrid
    ResultGrid* drawingGrid_; // playDrawingsGrid
    QPushButton* removeButton_;
    QPushButton* printButton_;
    QPushButton* excelButton_;
    QPushButton* textButton_;
    QPushButton* closeButton_;
};
