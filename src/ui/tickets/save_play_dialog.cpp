/*
 * Records the ticket list as a play. The constructor reads the game's prize table, its ticket list
 * and its drawing history once, and builds the choices from them; fillStakes refills the stake
 * list whenever the play type changes. savePlay checks every choice, names the first problem
 * through say and keeps the dialog open, or saves the play, keeps its text for savedText and
 * closes. Without a prize table the play keeps only its play type, and no stake is asked or
 * checked.
 */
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
    const GameFolder folder = gameFolderOf(state);
    game_ = playGameOf(state.appDir, state.gameName, state.digitCount);
    // A game with no ticket file yet gives an empty list, and the label then counts 0 tickets.
    if (fileExists(folder.tickets()))
        list_ = readLines(folder.tickets());
    // Without a readable history, history_ keeps its default, and the draw list below is enabled
    // only if gameDrawsTwice says so for that history.
    if (const SharedHistory history = readDrawingHistory(folder.history(), state.digitCount))
        history_ = *history;

    listLabel_ = new QLabel(
        list_.size() == 1
            ? QString("1 ticket of the ticket list, copied as it is now.")
            : QString("%1 tickets of the ticket list, copied as they are now.").arg(list_.size()),
        this);
    listLabel_->setObjectName("PlayListLabel");
    typeList_ = new QComboBox(this);
    typeList_->setObjectName("PlayTypeList");
    // Each item carries its wager as an int, which fillStakes and savePlay turn back into a Wager.
    for (Wager w : wagersOf(state.digitCount))
        typeList_->addItem(wagerName(w), int(w));
    stakeList_ = new QComboBox(this);
    stakeList_->setObjectName("StakeList");
    // The combo must be editable before fillStakes runs, since fillStakes uses lineEdit(), which a
    // non-editable combo does not have.
    stakeList_->setEditable(true);
    // The first fill happens before the connect, so the stakes match the first play type from the
    // start.
    fillStakes();
    connect(typeList_, &QComboBox::currentIndexChanged, this, &SavePlayDialog::fillStakes);

    nextButton_ = new QRadioButton("The next drawing", this);
    nextButton_->setObjectName("NextDrawing");
    nextCountButton_ = new QRadioButton("The next", this);
    nextCountButton_->setObjectName("NextDrawings");
    countBox_ = new QSpinBox(this);
    countBox_->setObjectName("DrawingCount");
    // The single-drawing case has its own button, so the count starts at 2.
    countBox_->setRange(2, 9999);
    countBox_->setValue(7);
    datesButton_ = new QRadioButton("From", this);
    datesButton_->setObjectName("DateSpan");
    fromDate_ = new DateField(this);
    fromDate_->setObjectName("FromDate");
    toDate_ = new DateField(this);
    toDate_->setObjectName("ToDate");
    const QDate today = platform().now().date();
    fromDate_->setDate(today);
    // The date span starts as a week: today and the six days after it.
    toDate_->setDate(today.addDays(6));
    nextButton_->setChecked(true);
    drawList_ = new QComboBox(this);
    drawList_->setObjectName("DrawList");
    drawList_->addItems({"All draws", "Midday", "Evening"});
    drawList_->setEnabled(gameDrawsTwice(history_, state.gameName));

    auto* nextRow = new QHBoxLayout;
    nextRow->addWidget(nextCountButton_);
    nextRow->addWidget(countBox_);
    nextRow->addWidget(new QLabel("drawings", this));
    nextRow->addStretch();
    auto* datesRow = new QHBoxLayout;
    datesRow->addWidget(datesButton_);
    datesRow->addWidget(fromDate_);
    datesRow->addWidget(new QLabel("To", this));
    datesRow->addWidget(toDate_);
    datesRow->addStretch();

    auto* form = new QFormLayout;
    form->addRow("Play type:", typeList_);
    form->addRow("Stake:", stakeList_);
    form->addRow("Drawings:", nextButton_);
    form->addRow("", nextRow);
    form->addRow("", datesRow);
    form->addRow("Draws:", drawList_);

    problemLabel_ = makeProblemLabel(this);
    saveButton_ = makeButton(this, "SaveButton", "Save", "Save the play");
    cancelButton_ = makeButton(this, "CancelButton", "Cancel", "Close without saving");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel_);
    layout->addLayout(form);
    layout->addWidget(problemLabel_);
    layout->addLayout(makeOkCancelRow(saveButton_, cancelButton_));
    onClick(saveButton_, this, &SavePlayDialog::savePlay);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// Without a prize table the list is disabled and its tooltip gives the table's problem, or a plain
// note when the problem text is empty.
void SavePlayDialog::fillStakes() {
    if (!game_.table) {
        stakeList_->setEnabled(false);
        stakeList_->lineEdit()->setPlaceholderText("no prize table: the play type alone");
        stakeList_->setToolTip(
            game_.tableProblem.empty()
                ? QString("The game has no prize table: the play keeps its play type alone.")
                : QString::fromLocal8Bit(game_.tableProblem));
        return;
    }
    // The stakes of the play type chosen, the one chosen kept where it still is one.
    const QString chosen = stakeList_->currentText();
    stakeList_->clear();
    for (Cents c : offeredStakes(&*game_.table, Wager(typeList_->currentData().toInt())))
        stakeList_->addItem(QString::fromStdString(centsText(c)));
    // Example: "0.50" chosen under one type stays chosen if the new type offers 0.50. Otherwise
    // the first stake added stays current.
    const int kept = stakeList_->findText(chosen);
    if (kept >= 0)
        stakeList_->setCurrentIndex(kept);
}

// Each call replaces any earlier problem with the new one.
void SavePlayDialog::say(const QString& problem) {
    problemLabel_->setText(problem);
    problemLabel_->show();
}

void SavePlayDialog::savePlay() {
    const AppState& state = appState();
    const Wager wager = Wager(typeList_->currentData().toInt());
    std::optional<Cents> stake;
    // The stake is parsed and checked against the table only when there is a table; otherwise
    // stake stays empty.
    if (game_.table) {
        stake = parseMoney(stakeList_->currentText().trimmed().toStdString());
        if (!stake)
            return say("Stake: type dollars and cents, for example 0.50.");
        if (const auto problem = playProblem(*game_.table, Play{wager, *stake}))
            return say(QString::fromStdString(*problem));
    }
    PlayCover cover;
    // currentIndex is -1 when nothing is chosen, and std::max turns that into the first choice,
    // "All draws". A disabled list always covers the whole day.
    cover.draw = drawList_->isEnabled() ? DrawChoice(std::max(drawList_->currentIndex(), 0))
                                        : DrawChoice::Whole;
    if (datesButton_->isChecked()) {
        cover.span = PlaySpan::Dates;
        cover.from = fromDate_->date();
        cover.to = toDate_->date();
        if (!cover.from.isValid() || !cover.to.isValid())
            return say("Type the dates as month/day/year, for example 12/11/2026.");
        if (cover.to < cover.from)
            return say("The last date comes before the first.");
    } else {
        cover.span = PlaySpan::Next;
        // With "The next drawing" checked the count is 1. Otherwise "The next" is checked and the
        // spin box gives 2 to 9999.
        cover.count = nextButton_->isChecked() ? 1 : countBox_->value();
    }
    SavedPlay play;
    // newSavedPlay gets today's date and the history, and it can throw AppError. The message of
    // that error is shown, and nothing is written.
    try {
        play = newSavedPlay(list_, wager, stake, cover, platform().now().date(), history_,
                            state.digitCount);
    } catch (const AppError& e) {
        return say(QString::fromLocal8Bit(e.what()));
    }
    const GameFolder folder = gameFolderOf(state);
    // addPlay writes the play to the game's plays file and returns its id, which the play must
    // hold before its text is made.
    play.id = addPlay(folder.plays(), state.digitCount, play);
    savedText_ = savedPlayText(play, history_, game_);
    // A play of dates already drawn is checked at once.
    if (const std::string line = checkLoadedGamePlays(state); !line.empty())
        savedText_ += "\n" + line;
    accept();
}
