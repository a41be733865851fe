#pragma once

#include "ui/games/drawing_entry_dialog.h"

#include <QDialog>

#include <string>

class QAction;
class QLabel;
class QPushButton;
class QTreeView;
class DrawingListModel;
class PlaysNotice;
class WindowHost;

// "Edit Drawings": the drawing editor of the current game's history. Every change
// reads the history file, changes its lines, writes it whole and rebuilds the
// list from the file.
class DrawingsDialog : public QDialog, public DrawingEditor {
    Q_OBJECT
public:
    // `host` opens the Plays window from the line that says what the check of
    // the plays found; without one the line has no button.
    explicit DrawingsDialog(QWidget* parent = nullptr, WindowHost* host = nullptr);

    void runShowSequence();
    void rebuildList() override;
    void addDrawing();
    // Also a double-click on a row.
    void editDrawing();
    void insertDrawing();
    void deleteDrawing();
    void loadDrawings();
    void saveDrawingsAs();
    // "Import...": merges a result file into the history after its preview.
    void importResults();
    // "Update Results": the same from the game's results source (updateResults).
    void updateResults();
    void cancel();

    int selectedIndex() const override;
    std::string selectedNumberText() const override;
    std::string selectedDateText() const override;
    void selectIndex(int row) override;
    std::string historyPath() const override;
    void changeChosen(const std::function<DrawingEdit(Lines, int)>& change,
                      const std::string& done) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openAddEdit(const QString& caption);
    // The history file's date and number text of row `row`; empty past the end.
    std::string cellText(int row, int column) const;

    DrawingListModel* drawings_;
    QLabel* countLabel_;
    QTreeView* drawingList_;
    QPushButton* addButton_;
    QPushButton* editButton_;
    QPushButton* insertButton_;
    QPushButton* deleteButton_;
    QPushButton* loadButton_;
    QPushButton* saveAsButton_;
    QPushButton* importButton_;
    QPushButton* updateButton_; // "Update Results", enabled for a game with a results source
    QPushButton* closeButton_;
    // After every change, the plays that cover new drawings are checked; this
    // line says what was found.
    PlaysNotice* playsNotice_;
    // "Update Results", enabled for a game with a results source.
    QAction* updateAction_ = nullptr;
};
