/*
 * Tests the game picker and the dialog that adds a game to the catalogue. The fixture writes a
 * catalogue in raw bytes with CRLF endings: a title line, a line of one space, a plain text line
 * and three "State Name |P3/P4" entries. It then makes that folder current. RecordingSwitch logs
 * the frame's calls in order and also runs the real loader, so the tests can check appState after
 * Ok. Ok must write LotterySet.ini before any switch call; a failed write stops the switch, and
 * Create Game appends to the catalogue and rebuilds the list.
 */
#include "logic/core/app_state.h"
#include "logic/games/game_folder.h"
#include "logic/games/lottery_set.h"
#include "support/controls.h"
#include "support/program_folder.h"
#include "support/scripted_platform.h"
#include "ui/games/add_game_dialog.h"
#include "ui/games/game_switch.h"
#include "ui/games/select_game_dialog.h"

#include "support/modal_answer.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The catalogue file name; the add-game tests compare its bytes before and after.
const char* kCatalog = "R3O4 Lottery USA.ini";

// The frame's side of the switch, as calls.
struct RecordingSwitch : GameSwitch {
    // Appended in call order, so tests can check that the sequence is close, load, then tickets.
    std::vector<std::string> calls;
    void closeAllWindows() override { calls.push_back("close all"); }
    // The call is qualified with "::" so it reaches the free function that loads the game into
    // appState; unqualified, it would resolve to this member and recurse.
    void loadLotterySet() override {
        calls.push_back("load");
        ::loadLotterySet(appState(), nullptr);
    }
    void openTickets() override { calls.push_back("tickets"); }
};

// A program folder with a catalogue that mixes games and other lines.
struct SelectGameTest : ::testing::Test {
    ScriptedPlatform ui;
    ProgramFolder folder;
    RecordingSwitch frame;
    // An alias into the recording frame; frame is declared before it, so the reference binds to a
    // live member.
    std::vector<std::string>& calls = frame.calls;

    // writeBytes keeps the CRLF endings and the one-space line exactly, which the append test
    // compares byte for byte later.
    SelectGameTest() {
        folder.writeBytes(kCatalog, "R3O4 Lottery USA\r\n \r\nOhio Pick 3 |P3\r\n"
                                    "New York Numbers |P3\r\nnot a game\r\nTexas Daily 4 |P4\r\n");
        folder.makeCurrent();
    }

    QTreeWidget* list(QWidget& w) { return w.findChild<QTreeWidget*>("LMDListBox"); }
    QString label(QWidget& w) { return w.findChild<QLabel*>("Label")->text(); }
    void click(QWidget& w, const char* name) { w.findChild<QPushButton*>(name)->click(); }
    // Returns the state, game name and type columns of row i.
    QStringList row(QWidget& w, int i) {
        auto* item = list(w)->topLevelItem(i);
        return {item->text(0), item->text(1), item->text(2)};
    }
};

} // namespace

TEST_F(SelectGameTest, ControlsCarryTheirTexts) {
    SelectGameDialog dlg(&frame);
    EXPECT_EQ(dlg.windowTitle(), "Select a Lottery");
    const std::pair<const char*, QString> buttons[] = {
        {"LMDButton5", "Ok(&O)"}, {"LMDButton1", "Close(&C)"}, {"LMDButton3", "Create Game(&A)"}};
    for (const auto& [name, text] : buttons)
        EXPECT_EQ(dlg.findChild<QPushButton*>(name)->text(), text) << name;
    QTreeWidget* l = list(dlg);
    ASSERT_EQ(l->columnCount(), 3);
    EXPECT_EQ(l->headerItem()->text(0), "State");
    EXPECT_EQ(l->headerItem()->text(1), "Game Name");
    EXPECT_EQ(l->headerItem()->text(2), "P3/P4");
    EXPECT_EQ(l->columnWidth(0), 150);
    EXPECT_EQ(l->columnWidth(1), 180);
}

TEST_F(SelectGameTest, ListsTheGamesAndShowsTheSelectedRowInTheLabel) {
    SelectGameDialog dlg(&frame);
    dlg.show();
    // Only the three "|" entries become rows; the title, blank and plain lines are skipped. Each
    // text keeps the space before "|": the state is the first word plus a space, and the name is
    // everything before "|".
    ASSERT_EQ(list(dlg)->topLevelItemCount(), 3);
    EXPECT_EQ(row(dlg, 0), (QStringList{"Ohio ", "Ohio Pick 3 ", "P3"}));
    EXPECT_EQ(row(dlg, 1), (QStringList{"New ", "New York Numbers ", "P3"}));
    EXPECT_EQ(row(dlg, 2), (QStringList{"Texas ", "Texas Daily 4 ", "P4"}));
    EXPECT_EQ(list(dlg)->selectedItems().value(0), list(dlg)->topLevelItem(0));
    // The label joins state, name, type and the type again with ';'.
    EXPECT_EQ(label(dlg), "Ohio ;Ohio Pick 3 ;P3;P3");

    list(dlg)->setCurrentItem(list(dlg)->topLevelItem(2));
    EXPECT_EQ(label(dlg), "Texas ;Texas Daily 4 ;P4;P4");
}

TEST_F(SelectGameTest, OpensOnTheCurrentGameSoThatEnterKeepsIt) {
    // LotterySet.ini names the current game and its digit count, so the dialog preselects New York
    // Numbers in row 1, and Return accepts it and rewrites the same two lines.
    folder.write("LotterySet.ini", {"New York Numbers", "3"});
    folder.makeCurrent();
    SelectGameDialog dlg(&frame);
    dlg.show();
    EXPECT_EQ(list(dlg)->selectedItems().value(0), list(dlg)->topLevelItem(1));
    EXPECT_EQ(label(dlg), "New ;New York Numbers ;P3;P3");
    QTest::keyClick(&dlg, Qt::Key_Return);
    EXPECT_EQ(folder.bytes("LotterySet.ini"), "New York Numbers\r\n3\r\n");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(SelectGameTest, OkWritesTheGameThenSwitchesToItAndCloses) {
    SelectGameDialog dlg(&frame);
    dlg.show();
    list(dlg)->setCurrentItem(list(dlg)->topLevelItem(1));
    click(dlg, "LMDButton5");

    // The name is written without its trailing space, and P3 becomes digit count 3.
    EXPECT_EQ(folder.bytes("LotterySet.ini"), "New York Numbers\r\n3\r\n");
    EXPECT_EQ(calls, (std::vector<std::string>{"close all", "load", "tickets"}));
    // The game folder name replaces the spaces with underscores, and the folder is created on
    // disk.
    EXPECT_EQ(gameFolderOf(appState()).fileName(), "New_York_Numbers");
    EXPECT_EQ(appState().digitCount, 3);
    EXPECT_TRUE(QDir(QString::fromStdString(folder.path("New_York_Numbers"))).exists());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
    // Nothing was shown through the platform, so the switch raised no message.
    EXPECT_TRUE(ui.shown.empty());
}

// A null frame skips the frame calls, but the game is still written and loaded; P4 gives 4 digits.
TEST_F(SelectGameTest, WithoutAMainWindowOkStillLoadsTheNewGame) {
    SelectGameDialog dlg(nullptr);
    dlg.show();
    list(dlg)->setCurrentItem(list(dlg)->topLevelItem(2));
    click(dlg, "LMDButton5");
    EXPECT_EQ(folder.bytes("LotterySet.ini"), "Texas Daily 4\r\n4\r\n");
    EXPECT_EQ(gameFolderOf(appState()).fileName(), "Texas_Daily_4");
    EXPECT_EQ(appState().digitCount, 4);
}

TEST_F(SelectGameTest, FailedWriteStopsBeforeTheSwitch) {
    folder.remove("LotterySet.ini");
    // A directory under the file's name makes the write fail, so exactly one error names the file,
    // no switch call is made and the dialog stays open.
    QDir().mkdir(QString::fromStdString(folder.path("LotterySet.ini"))); // cannot be replaced
    SelectGameDialog dlg(&frame);
    dlg.show();
    click(dlg, "LMDButton5");
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_TRUE(ui.errors()[0].contains("LotterySet.ini"));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(SelectGameTest, CloseAndOkWithoutRowsChangeNothing) {
    const std::string before = folder.bytes("LotterySet.ini");
    {
        SelectGameDialog dlg(&frame);
        dlg.show();
        click(dlg, "LMDButton1");
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_FALSE(dlg.isVisible());
    }
    folder.remove(kCatalog);
    SelectGameDialog dlg(&frame);
    dlg.show();
    // With no catalogue the list and label are empty, and Ok neither closes, writes nor switches.
    EXPECT_EQ(list(dlg)->topLevelItemCount(), 0);
    EXPECT_EQ(label(dlg), "");
    click(dlg, "LMDButton5");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(folder.bytes("LotterySet.ini"), before);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(SelectGameTest, CreateGameAppendsTheEntryAndRefillsTheList) {
    SelectGameDialog dlg(&frame);
    dlg.show();
    list(dlg)->setCurrentItem(list(dlg)->topLevelItem(2));
    // The first lambda clicks Create Game, which opens the add dialog modally; the second answers
    // it while it is open. The spaces around " Iowa " and "Pick 4 Midday " are trimmed, and combo
    // index 1 selects P4.
    const bool opened = answerModal<AddGameDialog>(
        [&] { click(dlg, "LMDButton3"); },
        [&](AddGameDialog* add) {
            EXPECT_EQ(add->windowTitle(), "Add Game");
            EXPECT_EQ(add->focusWidget(), control<QLineEdit>(*add, "Edit1"));
            EXPECT_EQ(control<QComboBox>(*add, "ComboBox")->currentText(), "P3");
            add->findChild<QLineEdit*>("Edit1")->setText(" Iowa ");
            add->findChild<QLineEdit*>("Edit2")->setText("Pick 4 Midday ");
            add->findChild<QComboBox*>("ComboBox")->setCurrentIndex(1);
            click(*add, "LMDButton5");
            EXPECT_FALSE(add->isVisible());
        });
    ASSERT_TRUE(opened);
    // The catalogue gains a one-space line and then the new entry, each ending in CRLF.
    EXPECT_EQ(folder.bytes(kCatalog),
              "R3O4 Lottery USA\r\n \r\nOhio Pick 3 |P3\r\nNew York Numbers |P3\r\nnot a game\r\n"
              "Texas Daily 4 |P4\r\n \r\nIowa Pick 4 Midday |P4\r\n");
    ASSERT_EQ(list(dlg)->topLevelItemCount(), 4);
    EXPECT_EQ(row(dlg, 3), (QStringList{"Iowa ", "Iowa Pick 4 Midday ", "P4"}));
    // Rebuilt with its first row selected, not the new one.
    EXPECT_EQ(list(dlg)->selectedItems().value(0), list(dlg)->topLevelItem(0));
    EXPECT_EQ(label(dlg), "Ohio ;Ohio Pick 3 ;P3;P3");
}

// Each case builds a fresh add dialog, and ui.shown is cleared first, so messages() holds only
// that case's message. An empty or blank state is reported before the name is checked. "Pick_3" is
// refused because "Ohio Pick 3" names the same files, matching the underscore folder names seen
// above.
TEST_F(SelectGameTest, AddGameRefusesEmptyTextsUnsafeNamesAndAMissingCatalogue) {
    SelectGameDialog dlg(&frame);
    dlg.show();
    const std::string before = folder.bytes(kCatalog);
    struct Case {
        QString state, name;
        QString message;
    } cases[] = {
        {"", "Pick 3", "State Can't NULL!"},
        {"   ", "", "State Can't NULL!"},
        {"Ohio", "  ", "Game Name Can't NULL!"},
        // Names that would reach outside the program folder, split a line or
        // share another game's files are refused, saying why.
        {"../../../evil2", "x", "\"../../../evil2 x\" cannot be a game name: it holds \"/\"."},
        {"NJ", "Y\r\nZZ Injected |P9",
         "\"NJ Y\r\nZZ Injected |P9\" cannot be a game name: it holds a control character."},
        {"Ohio", "Pick_3", "\"Ohio Pick_3\" would share its files with the game \"Ohio Pick 3\"."},
    };
    for (const auto& c : cases) {
        ui.shown.clear();
        AddGameDialog add(dlg, &dlg);
        add.show();
        control<QLineEdit>(add, "Edit1")->setText(c.state);
        control<QLineEdit>(add, "Edit2")->setText(c.name);
        click(add, "LMDButton5");
        EXPECT_EQ(ui.messages(), QStringList{c.message}) << c.state.toStdString();
        EXPECT_TRUE(add.isVisible());
    }
    // None of the refused cases touched the catalogue.
    EXPECT_EQ(folder.bytes(kCatalog), before);

    // No catalogue: the file error, and none is created.
    folder.remove(kCatalog);
    ui.shown.clear();
    AddGameDialog add(dlg, &dlg);
    add.show();
    control<QLineEdit>(add, "Edit1")->setText("Ohio");
    control<QLineEdit>(add, "Edit2")->setText("Pick 3");
    click(add, "LMDButton5");
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_TRUE(ui.errors()[0].contains("R3O4 Lottery USA.ini"));
    EXPECT_FALSE(folder.exists(kCatalog));
    EXPECT_TRUE(add.isVisible());

    // Cancel closes without a change.
    click(add, "LMDButton1");
    // Cancel hides the dialog and leaves the catalogue absent.
    EXPECT_FALSE(add.isVisible());
    EXPECT_FALSE(folder.exists(kCatalog));
}
