// The "Check Winning" page: the drawing to check against and the check itself.
#include "shell/guarded_click.h"
#include "shell/text_list.h"
#include "tickets/tfrm_tickets.h"

#include "core/app_state.h"
#include "core/drawing_history.h"
#include "core/platform.h"
#include "tickets/winning_check.h"
#include "tickets/winning_result_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// "Select:", the drawing list and its number; the check button joins the
// page's buttons.
QLayout* TfrmTickets::buildDrawingSelector() {
    Label5 = new QLabel("Select:");
    Label5->setObjectName("Label5");
    ComboBox3 = new QComboBox;
    ComboBox3->setObjectName("ComboBox3");
    ComboBox3->setEditable(false);
    ComboBox3->setMaxVisibleItems(20);
    ComboBox3->setProperty("Tag", 115);
    ComboBox3->setToolTip("Select a drawn");
    ComboBox3->setStatusTip("Select a drawn");
    ComboBox3->setMinimumContentsLength(10);
    // Sized by that length, not by measuring thousands of dates.
    ComboBox3->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ckdLabel = new QLabel("Select:");
    ckdLabel->setObjectName("ckdLabel");
    ckdLabel->setStyleSheet("color: navy; font-weight: bold;");
    ckdLabel->setMinimumWidth(90);
    LMDTextButton11 = new QPushButton("Check Winning Now!");
    LMDTextButton11->setObjectName("LMDTextButton11");
    LMDTextButton11->setToolTip("Check Winning Now!");
    LMDTextButton11->setStatusTip("Check Winning Now!");
    QFont bold = LMDTextButton11->font();
    bold.setBold(true);
    LMDTextButton11->setFont(bold);

    connect(ComboBox3, &QComboBox::activated, this,
            [this] { guarded([&] { ComboBox3Change(); }); });
    onClick(LMDTextButton11, this, &TfrmTickets::LMDTextButton11Click);

    auto* grid = new QGridLayout;
    grid->addWidget(Label5, 0, 0);
    grid->addWidget(ComboBox3, 0, 1);
    grid->addWidget(ckdLabel, 0, 2);
    grid->setColumnStretch(3, 1);
    return grid;
}

void TfrmTickets::CheckWinngShow() {
    // The first time the page shows, its grid shows the check list that
    // "Check Winning Now!" compares, so the user sees what is checked.
    if (!checkListShown_) {
        checkListShown_ = true;
        guarded([&] {
            const std::string path = listPath(TicketTable::CheckWinning, appState().GameDir);
            if (digitCount() && fileExists(path))
                FillCheckTable(readLines(path));
            else
                ResetCheckTable();
        });
    }
    // The drawings are those of the From list, as the window found them when it opened.
    const QStringList items = listTexts(FilterArea->ComboBox1);
    setListTexts(ComboBox3, items);
    {
        const QSignalBlocker block(ComboBox3);
        ComboBox3->setCurrentIndex(int(items.size()) - 1);
    }
    ComboBox3Change();
}

void TfrmTickets::ComboBox3Change() {
    const AppState& state = appState();
    const auto history = ReadDrawingHistory(state.historyPath(), state.DigitCount);
    const int index = ComboBox3->currentIndex();
    if (!history || index < 0 || size_t(index) >= history->size())
        return;
    ckdLabel->setText(QString::fromLatin1((*history)[size_t(index)].NumberText));
}

void TfrmTickets::LMDTextButton11Click() {
    const AppState& state = appState();
    const int index = ComboBox3->currentIndex();
    if (index < 0) {
        platform().showMessage("Select a drawing to check the tickets against.");
        return;
    }
    const auto history = ReadDrawingHistory(state.historyPath(), state.DigitCount);
    if (!history || size_t(index) >= history->size()) {
        platform().showMessage("The selected drawing is no longer in the drawing history.");
        return;
    }
    const DrawingRecord& drawing = (*history)[size_t(index)];
    const std::string checkPath = listPath(TicketTable::CheckWinning, state.GameDir);
    const Lines tickets = fileExists(checkPath) ? readLines(checkPath) : Lines{};
    const WinningCheckResult result =
        CheckWinningTickets(tickets, drawing.DateText, drawing.NumberText, state.DigitCount);
    auto* dialog = new TfrmWinningResult(
        QString::fromLatin1(WinningCheckReport(result, state.DigitCount)), this);
    dialog->open();
}
