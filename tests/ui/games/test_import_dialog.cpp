/*
 * Tests the dialog that previews a results CSV against a game's history and writes the history
 * only when Import is clicked. The fixture keeps a scripted platform and a program folder for a
 * 3-digit game named "NJ Pick 3 Evening". Its open() writes the given lines to results.csv and
 * builds a dialog over that file and the folder's history file. Each test then reads the game and
 * draw combo boxes, the summary label and the Import button's state, and finally the history file
 * on disk.
 */
#include "support/controls.h"
#include "support/grab.h"
#include "support/program_folder.h"
#include "support/scripted_platform.h"
#include "ui/games/import_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

struct ImportDialogTest : ::testing::Test {
    ScriptedPlatform ui;
    ProgramFolder folder{"NJ Pick 3 Evening", 3};

    std::string history() { return folder.path(folder.historyRelative()); }
    // The file is written before the dialog is built, and each call replaces results.csv, so a
    // later open() in the same test sees only its own lines.
    std::unique_ptr<ImportResultsDialog> open(const Lines& results) {
        folder.write("results.csv", results);
        return std::make_unique<ImportResultsDialog>(nullptr, folder.path("results.csv"), history(),
                                                     3, "NJ Pick 3 Evening");
    }
};

const Lines kResults{"game,date,draw,numbers",    "Pick 3,12/2/2026,EVE,456",
                     "Pick 3,12/2/2026,MID,123",  "Pick 3,12/1/2026,EVE,999",
                     "Daily 3,12/1/2026,EVE,000", "Pick 3,12/3/2026,XX"};

} // namespace

TEST_F(ImportDialogTest, PreviewsTheChoiceAndWritesOnlyOnImport) {
    // With this history line, the 12/1 evening row of 999 counts as already in the history rather
    // than new.
    folder.setHistory({"12/1/2026 9 9 9"});
    auto dialog = open(kResults);
    dialog->show();
    // Several games: the first is chosen; the game's name proposes its draw.
    EXPECT_TRUE(control<QComboBox>(*dialog, "GameList")->isVisible());
    EXPECT_EQ(control<QComboBox>(*dialog, "GameList")->currentText(), "Pick 3");
    EXPECT_TRUE(control<QComboBox>(*dialog, "DrawList")->isVisible());
    EXPECT_EQ(control<QComboBox>(*dialog, "DrawList")->currentText(), "Evening");
    EXPECT_EQ(control<QLabel>(*dialog, "SummaryLabel")->text(),
              "1 new drawing from 12/2/2026 to 12/2/2026\n"
              "1 already in the history\n"
              "1 line refused\n"
              "  line 6: \"Pick 3,12/3/2026,XX\" (no digits)\n"
              "1 drawing of other games left out\n"
              "1 drawing of other draw times left out");
    grabIfAsked(dialog.get(), "import_results");
    // Previewing alone leaves the history exactly as it was.
    EXPECT_EQ(folder.read(folder.historyRelative()), Lines{"12/1/2026 9 9 9"});

    // Index 0 is "All draws", so the midday row of 123 is no longer left out and the count rises
    // from 1 new drawing to 2.
    control<QComboBox>(*dialog, "DrawList")->setCurrentIndex(0); // All draws
    EXPECT_TRUE(control<QLabel>(*dialog, "SummaryLabel")
                    ->text()
                    .startsWith("2 new drawings from 12/2/2026"));
    control<QPushButton>(*dialog, "ImportButton")->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The two 12/2 drawings follow the old line, with 1 2 3 ahead of 4 5 6.
    EXPECT_EQ(folder.read(folder.historyRelative()),
              (Lines{"12/1/2026 9 9 9", "12/2/2026 1 2 3", "12/2/2026 4 5 6"}));
    EXPECT_TRUE(ui.errors().isEmpty());
}

// Three dialogs are opened from one fixture, and each open() rewrites results.csv.
TEST_F(ImportDialogTest, NothingNewOrNothingReadableCannotBeImported) {
    folder.setHistory({"12/1/2026 9 9 9"});
    // This row has only a date and a number, so there is no game or draw to choose and both lists
    // stay hidden; 999 is already there, so nothing is new and Import is disabled.
    auto same = open({"12/1/2026,999"});
    EXPECT_FALSE(control<QComboBox>(*same, "GameList")->isVisibleTo(same.get()));
    EXPECT_FALSE(control<QComboBox>(*same, "DrawList")->isVisibleTo(same.get()));
    EXPECT_TRUE(
        control<QLabel>(*same, "SummaryLabel")->text().startsWith("0 new drawings\n1 already"));
    EXPECT_FALSE(control<QPushButton>(*same, "ImportButton")->isEnabled());

    // 1234 has four digits while the game has three, so no row of the file can be read as a
    // drawing.
    auto other = open({"12/2/2026,1234"});
    EXPECT_EQ(control<QLabel>(*other, "SummaryLabel")->text(),
              "The file holds no drawing of 3 digits.");
    EXPECT_FALSE(control<QPushButton>(*other, "ImportButton")->isEnabled());

    // A broken history line is named; nothing can be merged into it.
    folder.setHistory({"12/1/2026 9 9 9", "12/1/2026 99"});
    auto broken = open({"12/2/2026,123"});
    EXPECT_TRUE(
        control<QLabel>(*broken, "SummaryLabel")->text().contains(", line 2: \"12/1/2026 99\""));
    EXPECT_FALSE(control<QPushButton>(*broken, "ImportButton")->isEnabled());
}

TEST(ImportDialog, AGameOfBothDrawTimesImportsEveryDrawAndShowsConflicts) {
    ScriptedPlatform ui;
    ProgramFolder folder{"NJ Pick-3 Midday Evening", 3};
    folder.setHistory({"12/1/2026 1 1 1", "12/1/2026 2 2 2"});
    folder.write("results.csv", {"date,draw,numbers", "12/2/2026,EVE,333", "12/2/2026,MID,222",
                                 "12/1/2026,EVE,999", "12/1/2026,MID,111", "12/2/2026,MID,555",
                                 "12/13/2026,MID,777"});
    ImportResultsDialog dialog(nullptr, folder.path("results.csv"),
                               folder.path(folder.historyRelative()), 3,
                               "NJ Pick-3 Midday Evening");
    dialog.show();
    EXPECT_EQ(control<QComboBox>(dialog, "DrawList")->currentText(), "All draws");
    EXPECT_EQ(control<QLabel>(dialog, "SummaryLabel")->text(),
              "2 new drawings from 12/2/2026 to 12/2/2026\n"
              "1 already in the history\n"
              "2 conflicts, the number listed first kept:\n"
              "  12/1/2026 Evening: history 2 2 2, file 9 9 9 (line 4)\n"
              "  12/2/2026 Midday: file 2 2 2 (line 3), file 5 5 5 (line 6)\n"
              "  To take another number, edit the drawing in Edit Drawings.\n"
              "1 line refused\n"
              "  line 7: \"12/13/2026,MID,777\" (dated after today, 12/12/2026)");
    grabIfAsked(&dialog, "import_conflicts");

    control<QPushButton>(dialog, "ImportButton")->click(); // the default button takes both draws
    // Only the first number of each conflict is kept, so 999 and 555 are not written, and the 12/2
    // midday 2 2 2 comes ahead of the evening 3 3 3.
    EXPECT_EQ(folder.read(folder.historyRelative()),
              (Lines{"12/1/2026 1 1 1", "12/1/2026 2 2 2", "12/2/2026 2 2 2", "12/2/2026 3 3 3"}));
    EXPECT_TRUE(ui.errors().isEmpty());
}
