#pragma once

#include "logic/money/money.h"
#include "logic/money/prize_table.h"

#include <QWidget>

#include <optional>

class QComboBox;

// The play type and the stake a list is priced at: the play types the money
// library offers for the game (wagersOf), and the stakes it offers for the
// chosen one under the game's prize table (offeredStakes). A player may type
// another stake, which playProblem then answers as not offered.
class PlayChooser : public QWidget {
    Q_OBJECT
public:
    // `name` prefixes the object names of the chooser ("<name>Chooser") and of
    // its two lists ("<name>Play", "<name>Stake").
    explicit PlayChooser(const QString& name, QWidget* parent = nullptr);

    // Fills the lists for a game of `digitCount` digits and its table (null:
    // none), keeping the chosen play type where the game has it.
    void setTable(const PrizeTable* table, int digitCount);

    QComboBox* wagerBox() const { return wagerBox_; }
    QComboBox* stakeBox() const { return stakeBox_; }
    // The chosen play; nullopt while the stake is not dollars and cents.
    std::optional<Play> play() const;

signals:
    void changed();

private:
    void fillStakes();

    QComboBox* wagerBox_ = nullptr;
    QComboBox* stakeBox_ = nullptr;
    std::optional<PrizeTable> table_;
};
