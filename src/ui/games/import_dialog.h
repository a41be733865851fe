#pragma once

#include "logic/games/import_session.h"

#include <QDialog>

#include <optional>
#include <string>

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;

// "Import Results": what a result file adds to a game's history, with the
// choice of the file's game and draw time where the file has them. Nothing is
// written until "Import" is pressed.
class ImportResultsDialog : public QDialog {
    Q_OBJECT
public:
    // Reads the result file (FileError when it cannot).
    ImportResultsDialog(QWidget* parent, const std::string& resultPath, std::string historyPath,
                        int digitCount, const std::string& gameName);
    // The same for a result file already read, fetched from `address`.
    ImportResultsDialog(QWidget* parent, ImportSession session, const std::string& address);

    const ResultFile& file() const { return session_.file(); }
    // Shows the file's game and the draw time chosen as the command line's
    // options would choose them (a results source's file-game= and draw=).
    void choose(const ImportChoice& chosen);

    // The preview for the current choices; "Import" is enabled when it adds drawings.
    void refreshPreview();
    // Merges again from the files as they are now and writes the history; closes.
    void importResults();

private:
    void build(const QString& from);
    ImportChoice choice() const;
    void fillDraws();

    QFormLayout* form_;
    ImportSession session_;
    QComboBox* gameList_;  // the file's games, shown when it holds several
    QComboBox* drawList_;  // "All draws" and the draw times, shown when the file has them
    QLabel* summaryLabel_; // the preview
    QPushButton* importButton_;
    QPushButton* cancelButton_;
};
