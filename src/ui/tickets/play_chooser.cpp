#include "ui/tickets/play_chooser.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// The stakes the current version offers for the wager: those of the Straight
// line for Straight and Combo, of the first box line for Box, twice a box
// stake for Straight/Box, of the pair's line for a pair.
std::vector<Cents> offeredStakes(const PrizeTable* table, Wager wager) {
    std::vector<Cents> out;
    const PrizeVersion* version = table ? table->current() : nullptr;
    if (!version)
        return out;
    std::vector<PrizeKind> kinds;
    switch (wager) {
    case Wager::Straight:
    case Wager::Combo:
        kinds = {PrizeKind::Straight};
        break;
    case Wager::Box:
    case Wager::StraightBox:
        kinds = {PrizeKind::Box3,  PrizeKind::Box6,  PrizeKind::Box4,
                 PrizeKind::Box12, PrizeKind::Box24, PrizeKind::Straight};
        break;
    case Wager::FrontPair:
        kinds = {PrizeKind::FrontPair};
        break;
    case Wager::BackPair:
        kinds = {PrizeKind::BackPair};
        break;
    case Wager::SplitPair:
        kinds = {PrizeKind::SplitPair};
        break;
    }
    for (PrizeKind kind : kinds) {
        const auto found = version->lines.find(kind);
        if (found == version->lines.end() || !found->second.known)
            continue;
        for (Cents stake : found->second.stakes)
            out.push_back(wager == Wager::StraightBox ? 2 * stake : stake);
        break;
    }
    return out;
}

} // namespace

PlayChooser::PlayChooser(const QString& name, QWidget* parent) : QWidget(parent) {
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
    connect(wagerBox_, &QComboBox::currentIndexChanged, this, [this] {
        fillStakes();
        emit changed();
    });
    connect(stakeBox_, &QComboBox::currentTextChanged, this, &PlayChooser::changed);
}

void PlayChooser::setTable(const PrizeTable* table, int digitCount) {
    table_ = table ? std::optional<PrizeTable>(*table) : std::nullopt;
    const QString chosen = wagerBox_->currentText();
    {
        const QSignalBlocker block(wagerBox_);
        wagerBox_->clear();
        for (Wager w : wagersOf(digitCount))
            wagerBox_->addItem(wagerName(w));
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
    if (stakeBox_->count() == 0)
        stakeBox_->setEditText(typed.isEmpty() ? "1.00" : typed);
    else
        stakeBox_->setCurrentIndex(0);
}

std::optional<Play> PlayChooser::play() const {
    const auto wager = parseWager(wagerBox_->currentText().toStdString());
    const auto stake = parseMoney(stakeBox_->currentText().trimmed().toStdString());
    if (!wager || !stake)
        return std::nullopt;
    return Play{*wager, *stake};
}
