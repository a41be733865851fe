#include "ui/tickets/save_play_dialog.h"

#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/platform.h"
#include "logic/games/game_folder.h"
#include "logic/money/ticket_prize.h"
#include "ui/widgets/date_field.h"
#include "ui/widgets/guarded_click.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/widget_kit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

SavePlayDialog::SavePlayDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("SavePlay");
    setHelpTopic(this, HelpTopic::Plays);
    setWindowTitle("Save as Play");
    const AppState& state = appState();
    const GameFolder folder = GameFolderOf(state);
    game_ = PlayGameOf(state.AppDir, state.GameName, state.DigitCount);
    if (fileExists(folder.tickets()))
        list_ = readLines(folder.tickets());
    if (const SharedHistory history = ReadDrawingHistory(folder.history(), state.DigitCount))
        history_ = *history;

    listLabel = new QLabel(
        list_.size() == 1
            ? QString("1 ticket of the ticket list, copied as it is now.")
            : QString("%1 tickets of the ticket list, copied as they are now.").arg(list_.size()),
        this);
    listLabel->setObjectName("PlayListLabel");
    typeList = new QComboBox(this);
    typeList->setObjectName("PlayTypeList");
    for (Wager w : wagersOf(state.DigitCount))
        typeList->addItem(wagerName(w), int(w));
    stakeList = new QComboBox(this);
    stakeList->setObjectName("StakeList");
    stakeList->setEditable(true);
    fillStakes();

    nextButton = new QRadioButton("The next drawing", this);
    nextButton->setObjectName("NextDrawing");
    nextCountButton = new QRadioButton("The next", this);
    nextCountButton->setObjectName("NextDrawings");
    countBox = new QSpinBox(this);
    countBox->setObjectName("DrawingCount");
    countBox->setRange(2, 9999);
    countBox->setValue(7);
    datesButton = new QRadioButton("From", this);
    datesButton->setObjectName("DateSpan");
    fromDate = new DateField(this);
    fromDate->setObjectName("FromDate");
    toDate = new DateField(this);
    toDate->setObjectName("ToDate");
    const QDate today = platform().now().date();
    fromDate->setDate(today);
    toDate->setDate(today.addDays(6));
    nextButton->setChecked(true);
    drawList = new QComboBox(this);
    drawList->setObjectName("DrawList");
    drawList->addItems({"All draws", "Midday", "Evening"});
    drawList->setEnabled(GameDrawsTwice(history_, state.GameName));

    auto* nextRow = new QHBoxLayout;
    nextRow->addWidget(nextCountButton);
    nextRow->addWidget(countBox);
    nextRow->addWidget(new QLabel("drawings", this));
    nextRow->addStretch();
    auto* datesRow = new QHBoxLayout;
    datesRow->addWidget(datesButton);
    datesRow->addWidget(fromDate);
    datesRow->addWidget(new QLabel("To", this));
    datesRow->addWidget(toDate);
    datesRow->addStretch();

    auto* form = new QFormLayout;
    form->addRow("Play type:", typeList);
    form->addRow("Stake:", stakeList);
    form->addRow("Drawings:", nextButton);
    form->addRow("", nextRow);
    form->addRow("", datesRow);
    form->addRow("Draws:", drawList);

    problemLabel = makeProblemLabel(this);
    saveButton = makeButton(this, "SaveButton", "Save", "Save the play");
    cancelButton = makeButton(this, "CancelButton", "Cancel", "Close without saving");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addLayout(form);
    layout->addWidget(problemLabel);
    layout->addLayout(makeOkCancelRow(saveButton, cancelButton));
    onClick(saveButton, this, &SavePlayDialog::savePlay);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void SavePlayDialog::fillStakes() {
    if (!game_.table) {
        stakeList->setEnabled(false);
        stakeList->lineEdit()->setPlaceholderText("no prize table: the play type alone");
        stakeList->setToolTip(
            game_.tableProblem.empty()
                ? QString("The game has no prize table: the play keeps its play type alone.")
                : QString::fromLocal8Bit(game_.tableProblem));
        return;
    }
    for (Cents c : stakesOfTable(*game_.table))
        stakeList->addItem(QString::fromStdString(centsText(c)));
}

void SavePlayDialog::say(const QString& problem) {
    problemLabel->setText(problem);
    problemLabel->show();
}

void SavePlayDialog::savePlay() {
    const AppState& state = appState();
    const Wager wager = Wager(typeList->currentData().toInt());
    std::optional<Cents> stake;
    if (game_.table) {
        stake = parseMoney(stakeList->currentText().trimmed().toStdString());
        if (!stake)
            return say("Stake: type dollars and cents, for example 0.50.");
        if (const auto problem = PlayProblem(*game_.table, Play{wager, *stake}))
            return say(QString::fromStdString(*problem));
    }
    PlayCover cover;
    cover.draw = drawList->isEnabled() ? DrawChoice(std::max(drawList->currentIndex(), 0))
                                       : DrawChoice::Whole;
    if (datesButton->isChecked()) {
        cover.span = PlaySpan::Dates;
        cover.from = fromDate->date();
        cover.to = toDate->date();
        if (!cover.from.isValid() || !cover.to.isValid())
            return say("Type the dates as month/day/year, for example 12/11/2026.");
        if (cover.to < cover.from)
            return say("The last date comes before the first.");
    } else {
        cover.span = PlaySpan::Next;
        cover.count = nextButton->isChecked() ? 1 : countBox->value();
    }
    SavedPlay play;
    try {
        play = NewSavedPlay(list_, wager, stake, cover, platform().now().date(), history_,
                            state.DigitCount);
    } catch (const AppError& e) {
        return say(QString::fromLocal8Bit(e.what()));
    }
    const GameFolder folder = GameFolderOf(state);
    play.id = AddPlay(folder.plays(), state.DigitCount, play);
    savedText_ = SavedPlayText(play, history_, game_);
    // A play of dates already drawn is checked at once.
    if (const std::string line = CheckLoadedGamePlays(state); !line.empty())
        savedText_ += "\n" + line;
    accept();
}
