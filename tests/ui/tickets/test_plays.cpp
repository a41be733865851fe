/*
 * Drives the tickets window's Save as Play dialog, the drawings editor's plays notice and the
 * plays window against a temporary game folder, then checks the messages shown and the ledger read
 * back from disk. PlaysFixture writes four single daily drawings from 12/8/2026 to 12/11/2026 and
 * a three-digit prize table with stakes of 0.50 and 1.00. saveAsPlay opens the dialog, lets a test
 * fill it and presses Save. The first two tests save plays through the dialog, and the third
 * writes plays with addPlay, then adds a drawing and works through the plays window.
 */
#include "logic/tickets/play_ledger.h"
#include "logic/tickets/print_layout.h"
#include "support/controls.h"
#include "support/modal_answer.h"
#include "ui/games/drawing_entry_dialog.h"
#include "ui/games/drawings_dialog.h"
#include "ui/tickets/plays_window.h"
#include "ui/tickets/save_play_dialog.h"
#include "ui/tickets/tickets_window_fixture.h"
#include "ui/widgets/date_field.h"
#include "ui/widgets/plays_notice.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// A game with the shipped NJ figures under its own name, and four days drawn.
struct PlaysFixture : TicketsWindowFixture {
    // Each drawing repeats one digit, 1 to 4, so the later checks of tickets 3 2 1 and 7 7 7
    // against 12/10 and 12/11 (3 3 3 and 4 4 4) cannot win.
    PlaysFixture() {
        folder.setHistory(
            {"12/8/2026 1 1 1", "12/9/2026 2 2 2", "12/10/2026 3 3 3", "12/11/2026 4 4 4"});
        // The prizes folder is created before the table is written into it.
        QDir().mkpath(QString::fromStdString(folder.path("prizes")));
        folder.write("prizes/nj.txt", {"game Ticket Pick-3", "digits 3", "from 11/14/2022",
                                       "Straight: 250.00 per 0.50; stakes 0.50 1.00",
                                       "Box 3-way: 80.00 per 0.50; stakes 0.50 1.00",
                                       "Box 6-way: 40.00 per 0.50; stakes 0.50 1.00"});
    }
    std::string plays() { return game().plays(); }

    // Opens "Save as Play" from the tickets window, lets `choose` set it and
    // presses Save; returns the problem it showed, empty when it closed.
    QString saveAsPlay(const std::function<void(SavePlayDialog*)>& choose) {
        // The problem stays empty when Save closed the dialog, so a successful save returns "".
        QString problem;
        answerModal<SavePlayDialog>([&] { button(w(), "SaveAsPlayButton")->click(); },
                                    [&](SavePlayDialog* d) {
                                        choose(d);
                                        grabIfAsked(d, "save_as_play");
                                        control<QPushButton>(*d, "SaveButton")->click();
                                        // A dialog still open after Save means it refused, and the
                                        // refusal is read from ProblemLabel.
                                        if (d->isVisible())
                                            problem = control<QLabel>(*d, "ProblemLabel")->text();
                                    });
        return problem;
    }
};

// Collects the display text of every column in one row, so a whole grid row can be compared as one
// list.
QStringList rowOf(QAbstractItemModel* model, int row) {
    QStringList out;
    for (int c = 0; c < model->columnCount(); ++c)
        out << model->index(row, c).data().toString();
    return out;
}

} // namespace

TEST(SaveAsPlay, RecordsACopyOfTheListWithItsTypeStakeAndDrawings) {
    PlaysFixture f;
    f.writeList(TicketTable::Tickets, {"3 2 1", "9 x 9", "7 7 7"});
    f.open();
    // A list that holds a line that is not a ticket is not played.
    EXPECT_EQ(f.saveAsPlay([](SavePlayDialog*) {}),
              "The ticket list has lines that are not tickets of 3 digits; mend or delete them "
              "first:\nline 2: \"9 x 9\"");
    // A refused save must not create the plays file at all.
    EXPECT_FALSE(fileExists(f.plays()));

    f.writeList(TicketTable::Tickets, {"3 2 1", "7 7 7"});
    // 0.75 is refused because the prize table lists only 0.50 and 1.00 for Box.
    EXPECT_EQ(f.saveAsPlay([](SavePlayDialog* d) {
        control<QComboBox>(*d, "PlayTypeList")->setCurrentText("Box");
        control<QComboBox>(*d, "StakeList")->setCurrentText("0.75");
    }),
              "$0.75 is not a stake of Box: the prize table has $0.50 and $1.00.");
    EXPECT_EQ(f.saveAsPlay([](SavePlayDialog* d) {
        // The drawing list is disabled because the history has one drawing a day, and the stake
        // list holds exactly the table's two stakes.
        EXPECT_FALSE(control<QComboBox>(*d, "DrawList")->isEnabled()); // one drawing a day
        EXPECT_EQ(control<QComboBox>(*d, "StakeList")->count(), 2);
        control<QComboBox>(*d, "PlayTypeList")->setCurrentText("Box");
        control<QComboBox>(*d, "StakeList")->setCurrentText("0.50");
        control<QRadioButton>(*d, "NextDrawings")->setChecked(true);
        control<QSpinBox>(*d, "DrawingCount")->setValue(2);
    }),
              "");
    // The cost is 2 tickets × 2 drawings × $0.50 = $2, and "after" names the last drawn day,
    // 12/11/2026.
    EXPECT_EQ(f.ui.messages().last(), "Play 1 saved: 2 tickets, Box at $0.50, next 2 drawings "
                                      "after 12/11/2026. It costs $2.");
    // A span of dates already drawn is checked at once.
    EXPECT_EQ(f.saveAsPlay([](SavePlayDialog* d) {
        control<QComboBox>(*d, "PlayTypeList")->setCurrentText("Straight");
        control<QRadioButton>(*d, "DateSpan")->setChecked(true);
        control<DateField>(*d, "FromDate")->setDate(QDate(2026, 12, 10));
        control<DateField>(*d, "ToDate")->setDate(QDate(2026, 12, 31));
    }),
              "");
    EXPECT_EQ(f.ui.messages().last(),
              "Play 2 saved: 2 tickets, Straight at $0.50, 12/10/2026 to 12/31/2026. It costs "
              "$22.\n1 play checked on 2 drawings, 12/10/2026 to 12/11/2026: no win");

    // The list built afterwards does not change the plays.
    f.writeList(TicketTable::Tickets, {"5 5 5"});
    // Stakes are read back in cents (50 for $0.50), and cover.after names drawing 1 of 12/11/2026.
    const PlayLedger ledger = readPlayLedger(f.plays(), 3);
    ASSERT_EQ(ledger.plays.size(), 2u);
    EXPECT_EQ(ledger.plays[0].tickets, (Lines{"3 2 1", "7 7 7"}));
    EXPECT_EQ(ledger.plays[0].wager, Wager::Box);
    EXPECT_EQ(ledger.plays[0].stake, 50);
    EXPECT_EQ(ledger.plays[0].cover.after, (DrawingPlace{QDate(2026, 12, 11), 1}));
    EXPECT_EQ(ledger.plays[1].checked.size(), 2u);
}

TEST(SaveAsPlay, WithoutAPrizeTableAPlayHasItsTypeAlone) {
    PlaysFixture f;
    // Without the prize file, no stakes are offered and no cost can be worked out.
    QFile::remove(QString::fromStdString(f.folder.path("prizes/nj.txt")));
    f.writeList(TicketTable::Tickets, {"3 2 1"});
    f.open();
    EXPECT_EQ(f.saveAsPlay([](SavePlayDialog* d) {
        EXPECT_FALSE(control<QComboBox>(*d, "StakeList")->isEnabled());
        control<QComboBox>(*d, "PlayTypeList")->setCurrentText("Front Pair");
    }),
              "");
    EXPECT_EQ(f.ui.messages().last(),
              "Play 1 saved: 1 ticket, Front Pair, next drawing after 12/11/2026.");
    // The saved play's stake stays empty rather than zero.
    EXPECT_FALSE(readPlayLedger(f.plays(), 3).plays[0].stake);
}

TEST(Plays, AddingADrawingChecksThePlaysAndThePlaysWindowIsOneClickAway) {
    PlaysFixture f;
    SavedPlay box;
    box.saved = QDate(2026, 12, 11);
    box.wager = Wager::Box;
    box.stake = 50;
    // Covers the next 3 drawings after drawing 1 of 12/11/2026, with the whole drawing chosen.
    box.cover = {PlaySpan::Next,   3, DrawingPlace{QDate(2026, 12, 11), 1}, {}, {},
                 DrawChoice::Whole};
    box.tickets = {"3 2 1", "7 7 7"};
    addPlay(f.plays(), 3, box);
    SavedPlay bare = box;
    bare.wager = Wager::Straight;
    // A play with no stake tests the "cost not known" paths below.
    bare.stake.reset();
    bare.tickets = {"5 6 7"};
    addPlay(f.plays(), 3, bare);

    DrawingsDialog editor(nullptr, &f.host);
    editor.show();
    // The notice stays hidden until a drawing is added that checks some play.
    EXPECT_FALSE(editor.findChild<PlaysNotice*>()->isVisible());
    answerModal<DrawingEntryDialog>(
        [&] { control<QPushButton>(editor, "LMDButton2")->click(); },
        [&](DrawingEntryDialog* d) {
            // Drawing 1 2 3 on 12/12 gives "3 2 1" a Box 6-way win of $40 at $0.50. The other
            // tickets, 7 7 7 and the Straight 5 6 7, do not win.
            control<DateField>(*d, "DateTimePicker")->setDate(QDate(2026, 12, 12));
            control<QLineEdit>(*d, "Edit")->setText("123");
            control<QPushButton>(*d, "LMDButton2")->click();
        });
    EXPECT_TRUE(editor.findChild<PlaysNotice*>()->isVisible());
    EXPECT_EQ(control<QLabel>(editor, "PlaysLine")->text(),
              "2 plays checked on 12/12/2026: 1 win, Box 6-way, $40");
    grabIfAsked(&editor, "drawings_plays_line");
    control<QPushButton>(editor, "PlaysButton")->click();
    // The button hands the request to the host, which counts it, rather than opening a window
    // itself.
    EXPECT_EQ(f.host.playsShown, 1);

    // The window shows every play, its drawings and the totals.
    PlaysWindow window;
    window.show();
    grabIfAsked(&window, "plays_window");
    QAbstractItemModel* plays = control<ResultGrid>(window, "PlaysGrid")->model();
    ASSERT_EQ(plays->rowCount(), 3);
    EXPECT_EQ(rowOf(plays, 0),
              (QStringList{"1", "12/11/2026", "Box", "$0.50", "2",
                           "next 3 drawings after 12/11/2026", "1 of 3", "$3", "1", "$40", "$37"}));
    EXPECT_EQ(rowOf(plays, 1)[7], "cost not known");
    EXPECT_EQ(rowOf(plays, 2)[0], "Total");
    EXPECT_EQ(control<QLabel>(window, "PlaysTotal")->text(),
              "2 plays: cost not known for 1 play, 1 win, prizes $40");
    EXPECT_EQ(rowOf(control<ResultGrid>(window, "PlayDrawingsGrid")->model(), 0),
              (QStringList{"12/12/2026", "1 2 3", "3 2 1 Box 6-way", "$40"}));

    // Exported like the other grids; the export is the grid as shown.
    f.ui.fileAnswers.push_back(QString::fromStdString(f.folder.path("plays")));
    control<QPushButton>(window, "SaveToTxtButton")->click();
    EXPECT_NE(f.bytes(f.folder.path("plays.txt")).find("next 3 drawings after 12/11/2026"),
              std::string::npos);

    // Printed like the other grids: on a machine without a printer, it says so.
    f.ui.printerList.clear();
    control<QPushButton>(window, "PrintPlaysButton")->click();
    EXPECT_EQ(f.ui.shown.back().text, kNoPrinter);

    // Removing asks first; No keeps the play.
    const std::string before = f.bytes(f.plays());
    control<QPushButton>(window, "RemovePlayButton")->click();
    // No answer is queued for the first click, and the play stays, so the file is unchanged.
    EXPECT_EQ(f.bytes(f.plays()), before);
    f.ui.yesNoAnswers.push_back(true);
    control<QPushButton>(window, "RemovePlayButton")->click();
    // With Yes, the first play goes. The grid keeps play 2 and the Total row.
    EXPECT_EQ(readPlayLedger(f.plays(), 3).plays.size(), 1u);
    EXPECT_EQ(plays->rowCount(), 2);
    EXPECT_EQ(rowOf(plays, 0)[0], "2");
}
