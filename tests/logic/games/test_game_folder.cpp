/*
 * Checks how GameFolder turns a game's name into the paths of its files. Each blank becomes an
 * underscore and a Latin-1 byte becomes its UTF-8 form. The history goes under DATA, and every
 * other file goes in a folder named after the game. gameFolderOf builds the same object from an
 * AppState, and oldFoldersOf lists the folders of the file names used before.
 */
#include "logic/core/app_state.h"
#include "logic/games/game_folder.h"

#include <gtest/gtest.h>

TEST(GameFolder, NamesEveryFileOfTheGame) {
    const std::string app = "/opt/zv/";
    struct Case {
        std::string name;
        std::string fileName;
    } cases[] = {{"NJ Pick 3", "NJ_Pick_3"},
                 {" A  B ", "_A__B_"},
                 {"Pega 3 D\xed"
                  "a",
                  "Pega_3_D\xc3\xad"
                  "a"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        // folder() ends with a slash, and folderPath() is the same path without it. The file paths
        // below are all built on folder().
        const GameFolder game(app, c.name);
        const std::string dir = app + c.fileName + "/";
        EXPECT_TRUE(game.isGame());
        EXPECT_EQ(game.fileName(), c.fileName);
        EXPECT_EQ(game.history(), app + "DATA/" + c.fileName + ".dat");
        EXPECT_EQ(game.historyBackup(), app + "DATA/" + c.fileName + ".dat.bak");
        EXPECT_EQ(game.folder(), dir);
        EXPECT_EQ(game.folderPath(), app + c.fileName);
        EXPECT_EQ(game.tickets(), dir + "Tickets.Tkt");
        EXPECT_EQ(game.checkWinningTickets(), dir + "CheckWinningTickets.Tkt");
        EXPECT_EQ(game.selection(), dir + "Sel_Number.ini");
        EXPECT_EQ(game.filters(), dir + "Filters.Flt");
        EXPECT_EQ(game.printFile(), dir + "print.txt");
    }
}

TEST(GameFolder, NoGameKeepsTheFilesOfAnUnloadedGame) {
    AppState state;
    state.appDir = "/opt/zv/";
    const GameFolder none = gameFolderOf(state);
    EXPECT_FALSE(none.isGame());
    // With no game, the history is a bare ".dat" under DATA, and the game's other files carry no
    // folder at all.
    EXPECT_EQ(none.history(), "/opt/zv/DATA/.dat");
    EXPECT_EQ(none.folder(), "");
    EXPECT_EQ(none.tickets(), "Tickets.Tkt");

    state.gameName = "Texas Daily 4";
    // Setting a name on the same state is enough for the next gameFolderOf to give the game's
    // folder.
    EXPECT_EQ(gameFolderOf(state).folder(), "/opt/zv/Texas_Daily_4/");
}

TEST(GameFolder, OldFoldersAreTheOldFileNames) {
    const std::vector<GameFolder> old = GameFolder::oldFoldersOf("/z/", "Pega 3 D\xed"
                                                                        "a");
    // An accented name has two old spellings, kept in that order. A plain ASCII name has none.
    ASSERT_EQ(old.size(), 2u);
    EXPECT_EQ(old[0].history(), "/z/DATA/Pega_3_D\xef\xbf\xbd"
                                "a.dat");
    EXPECT_EQ(old[1].folderPath(), "/z/Pega_3_D\xed"
                                   "a");
    EXPECT_TRUE(GameFolder::oldFoldersOf("/z/", "Plain Pick 3").empty());
}
