#include "logic/core/errors.h"
#include "logic/games/game_catalog.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

TEST(catalogRows, ColumnsFollowTheFirstSpaceAndTheFirstBar) {
    struct Case {
        std::string line, state, name, kind, rest, label;
    } cases[] = {
        // As "Add Game" writes it: one-word state, two-word name.
        {"Ohio Pick 3 |P3", "Ohio ", "Ohio Pick 3 ", "P3", "P3", "Ohio ;Ohio Pick 3 ;P3;P3"},
        // A two-word state shows its first word only; the name keeps both.
        {"New York Numbers |P3", "New ", "New York Numbers ", "P3", "P3",
         "New ;New York Numbers ;P3;P3"},
        {"Demo Pick-4 |P4", "Demo ", "Demo Pick-4 ", "P4", "P4", "Demo ;Demo Pick-4 ;P4;P4"},
        // Whatever the text: the kind is P and the last character after the first "|".
        {"Odd|name|Pick4", "", "Odd", "P4", "name|Pick4", ";Odd;P4;name|Pick4"},
        {"Nothing after |", "Nothing ", "Nothing after ", "P", "", "Nothing ;Nothing after ;P;"},
        {"|P3", "", "", "P3", "P3", ";;P3;P3"},
    };
    for (const auto& c : cases) {
        const CatalogRow row = catalogRowOf(c.line);
        EXPECT_EQ(row.state, c.state) << c.line;
        EXPECT_EQ(row.gameName, c.name) << c.line;
        EXPECT_EQ(row.kind, c.kind) << c.line;
        EXPECT_EQ(row.rest, c.rest) << c.line;
        EXPECT_EQ(catalogLabelText(row), c.label) << c.line;
    }
}

TEST(catalogRows, OnlyLinesWithABarAreGames) {
    const auto rows = catalogRows(
        {"R3O4 games", "", " ", "Ohio Pick 3 |P3", "\t", "no bar here", "Texas Daily 4 |P4"});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].gameName, "Ohio Pick 3 ");
    EXPECT_EQ(rows[1].gameName, "Texas Daily 4 ");
}

TEST(catalogRows, MissingFileListsNothing) {
    ProgramFolder folder;
    folder.remove("R3O4 Lottery USA.ini");
    EXPECT_TRUE(readCatalog(folder.path("R3O4 Lottery USA.ini")).empty());
}

TEST(LotterySet, ChosenGameGivesTrimmedNameAndDigit) {
    EXPECT_EQ(lotterySetLines(catalogRowOf("Ohio Pick 3 |P3")), (Lines{"Ohio Pick 3", "3"}));
    EXPECT_EQ(lotterySetLines(catalogRowOf("  Texas Daily 4\t|P4")), (Lines{"Texas Daily 4", "4"}));
    // Nothing after "|": an empty second line, which loads as a Pick-3 game.
    EXPECT_EQ(lotterySetLines(catalogRowOf("Odd |")), (Lines{"Odd", ""}));
}

TEST(NewGame, StateThenNameMustHoldText) {
    EXPECT_EQ(newGameError("", "Pick 3", {}), "State Can't NULL!");
    EXPECT_EQ(newGameError(" \t ", "", {}), "State Can't NULL!");
    EXPECT_EQ(newGameError("Ohio", "  ", {}), "Game Name Can't NULL!");
    EXPECT_EQ(newGameError(" Ohio", "Pick 3", {}), "");
}

TEST(NewGame, AppendsASingleSpaceLineThenTheTrimmedEntry) {
    ProgramFolder folder;
    folder.writeBytes("R3O4 Lottery USA.ini", "Ohio Pick 3 |P3"); // no final break
    addGameToCatalog(folder.path("R3O4 Lottery USA.ini"), "  Texas ", " Daily 4 ", "P4");
    EXPECT_EQ(folder.bytes("R3O4 Lottery USA.ini"),
              "Ohio Pick 3 |P3\r\n \r\nTexas Daily 4 |P4\r\n");
    // The single-space line is not a game; the new entry is the last row.
    const auto rows = readCatalog(folder.path("R3O4 Lottery USA.ini"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(catalogLabelText(rows[1]), "Texas ;Texas Daily 4 ;P4;P4");
}

TEST(NewGame, MissingCatalogueIsAnErrorAndIsNotCreated) {
    ProgramFolder folder;
    folder.remove("R3O4 Lottery USA.ini");
    EXPECT_THROW(addGameToCatalog(folder.path("R3O4 Lottery USA.ini"), "Ohio", "Pick 3", "P3"),
                 FileError);
    EXPECT_FALSE(folder.exists("R3O4 Lottery USA.ini"));
}
