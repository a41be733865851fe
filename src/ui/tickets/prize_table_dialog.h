#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

// "Make a Prize Table": the plain editor of a table for a game of the
// catalogue that has none: for each kind of win its prize, the stake it is
// paid for and the stakes offered, the date the prizes apply from and where
// the figures were read. OK saves it through the safe writer, as a new file
// beside the other tables; a prize left empty is a prize not known.
class PrizeTableDialog : public QDialog {
    Q_OBJECT
public:
    PrizeTableDialog(const std::string& gameName, int digitCount, const std::string& folder,
                     QWidget* parent = nullptr);

    // OK: the table saved, or the message of what cannot be saved.
    void save();

private:
    std::string gameName_;
    int digitCount_;
    std::string folder_;
    QLineEdit* sourceEdit_ = nullptr;
    QLineEdit* fromEdit_ = nullptr;
    QTableWidget* prizes_ = nullptr; // Win, Prize, Per stake, Stakes offered
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
