#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Edit Drawings": the drawing editor of the current game's history. Every change
// reads the history file, changes its lines, writes it whole and rebuilds the
// list from the file.
class TfrmDrawings : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDrawings(QWidget* parent = nullptr);

    QLabel* Label;
    QTreeWidget* LMDListBox;
    QPushButton* LMDButton2; // Add
    QPushButton* LMDButton3; // Edit
    QPushButton* LMDButton6; // Insert
    QPushButton* LMDButton7; // Delete
    QPushButton* LMDButton4; // Load
    QPushButton* LMDButton5; // Save As
    QPushButton* ImportButton;
    QPushButton* LMDButton1; // Close

    void FormShow();
    // One row per history line; the label counts them; the last row is selected.
    void RebuildList();
    void LMDButton2Click();
    void LMDButton3Click();
    void LMDListBoxDblClick();
    void LMDButton6Click();
    void LMDButton7Click();
    void LMDButton4Click();
    void LMDButton5Click();
    // "Import...": merges a result file into the history after its preview.
    void ImportButtonClick();
    void LMDButton1Click();

    // The selected row (-1 when none), and its date and number texts.
    int selectedIndex() const;
    std::string selectedDateText() const;
    std::string selectedNumberText() const;
    void selectIndex(int row);

    std::string historyPath() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openAddEdit(const QString& caption);
};
