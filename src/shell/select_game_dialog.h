#pragma once

#include "shell/game_catalog.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Select a Lottery": lists the game catalogue; OK makes the chosen game current.
class SelectGameDialog : public QDialog {
    Q_OBJECT
public:
    explicit SelectGameDialog(QWidget* parent = nullptr);

    QLabel* Label;
    QTreeWidget* LMDListBox;
    QPushButton* LMDButton5; // Ok
    QPushButton* LMDButton1; // Close
    QPushButton* LMDButton3; // Create Game

    // Shown: the list is filled from the catalogue.
    void FormShow();
    // Empties the list, adds one row per game of the catalogue and selects the first.
    void FillList();
    // The label shows the selected row.
    void LMDListBoxClick();
    // Ok: writes LotterySet.ini for the selected game, then closes the child
    // windows, reloads the game and opens the tickets window; closes the dialog.
    void LMDButton5Click();
    void LMDButton1Click();
    // Create Game: the "Add Game" dialog.
    void LMDButton3Click();

    const std::vector<CatalogRow>& rows() const { return rows_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::vector<CatalogRow> rows_;
};
