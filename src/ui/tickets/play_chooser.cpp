/*
 * Keeps two combo boxes, the play type and an editable stake, and turns their text into a Play.
 * setTable copies the table into table_ and refills the play types; fillStakes, run then and on
 * each play-type change, refills the stakes that table offers for the type. changed is emitted on
 * the player's changes, while both refills block the boxes' signals.
 */
#include "ui/tickets/play_chooser.h"

#include "logic/money/ticket_prize.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include <algorithm>

PlayChooser::PlayChooser(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name + "Chooser");
    wagerBox_ = new QComboBox;
    wagerBox_->setObjectName(name + "Play");
    wagerBox_->setToolTip("Play type");
    stakeBox_ = new QComboBox;
    stakeBox_->setObjectName(name + "Stake");
    stakeBox_->setEditable(true);
    stakeBox_->setToolTip("Stake per ticket, in dollars");
    stakeBox_->setMinimumContentsLength(5);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(wagerBox_, 1);
    layout->addWidget(stakeBox_);
    // The stakes are refilled before changed is emitted, so listeners read the new type with its
    // own stakes.
    connect(wagerBox_, &QComboBox::currentIndexChanged, this, [this] {
        fillStakes();
        emit changed();
    });
    connect(stakeBox_, &QComboBox::currentTextChanged, this, &PlayChooser::changed);
}

void PlayChooser::setTable(const PrizeTable* table, int digitCount) {
    // Copied, so the caller's table need not outlive this call; fillStakes uses the copy later.
    table_ = table ? std::optional<PrizeTable>(*table) : std::nullopt;
    const QString chosen = wagerBox_->currentText();
    {
        // Blocked so clearing and refilling emit no changed; the caller asks for the figures
        // itself after setTable.
        const QSignalBlocker block(wagerBox_);
        wagerBox_->clear();
        for (Wager w : wagersOf(digitCount))
            wagerBox_->addItem(wagerName(w));
        // findText gives -1 when the game lacks the old type; std::max then falls back to the
        // first type.
        wagerBox_->setCurrentIndex(std::max(0, wagerBox_->findText(chosen)));
    }
    fillStakes();
}

void PlayChooser::fillStakes() {
    const QString typed = stakeBox_->currentText();
    const auto wager = parseWager(wagerBox_->currentText().toStdString());
    const QSignalBlocker block(stakeBox_);
    stakeBox_->clear();
    for (Cents stake : offeredStakes(table_ ? &*table_ : nullptr, wager.value_or(Wager::Straight)))
        stakeBox_->addItem(QString::fromStdString(centsText(stake)));
    // With no stakes offered (no table, or none for the type) the stake is typed: what was typed
    // stays, or 1.00 when it was empty.
    if (stakeBox_->count() == 0)
        stakeBox_->setEditText(typed.isEmpty() ? "1.00" : typed);
    else
        stakeBox_->setCurrentIndex(0);
}

std::optional<Play> PlayChooser::play() const {
    const auto wager = parseWager(wagerBox_->currentText().toStdString());
    // Trimmed so spaces around a typed stake don't make parseMoney fail.
    const auto stake = parseMoney(stakeBox_->currentText().trimmed().toStdString());
    if (!wager || !stake)
        return std::nullopt;
    return Play{*wager, *stake};
}
