#pragma once

#include "logic/money/list_odds.h"

#include <QWidget>

#include <optional>

class PlayChooser;
class QLabel;
class QPushButton;
class TicketListKeeper;

// Beside the ticket count: the list's play type and stake, what it costs a
// drawing, its exact chance to win anything, its expected return and the edge
// in plain words. It follows the list's every change and the play's.
class MoneyPanel : public QWidget {
    Q_OBJECT
public:
    explicit MoneyPanel(TicketListKeeper& list, QWidget* parent = nullptr);

    PlayChooser* chooser() const { return chooser_; }
    // Opens the plain editor of a new table for the current game.
    void makePrizeTable();
    // The figures of the last refresh; none without a table, a game or a play.
    const std::optional<ListOdds>& odds() const { return odds_; }

    // Reads the game's prize table again (a hand edit shows at once), then the
    // list, and shows the figures.
    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFigures();
    void showFiguresText();
    // The wrapped figures take the lines they need: the list above them gives way.
    void fitFigures();

    PlayChooser* chooser_ = nullptr;
    QLabel* figures_ = nullptr;
    QPushButton* makeTable_ = nullptr; // shown while the game has no prize table
    std::optional<ListOdds> odds_;
};
