/*
 * Tests loadLotterySet, which reads a game name from the first line of LotterySet.ini and a digit
 * count from the second. It fills the AppState, hands a caption to an optional callback and makes
 * the game's folder. A bad name or digit count is reported in the returned text, and the
 * catalogue's first game is used instead. A missing file changes nothing, while a short or
 * oversized file throws FileError.
 */
#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/games/game_folder.h"
#include "logic/games/lottery_set.h"
#include "support/program_folder.h"

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

struct Loaded {
    AppState state;
    // The caption starts as kDesignedCaption, so a load that never calls back leaves it visibly
    // unchanged.
    std::string caption = kDesignedCaption;
};

Loaded load(const ProgramFolder& folder, AppState start = {}) {
    // start lets a test load over an existing state, but appDir is always replaced by the
    // folder's.
    Loaded l{std::move(start)};
    l.state.appDir = folder.dir();
    loadLotterySet(l.state, [&](const std::string& c) { l.caption = c; });
    return l;
}

} // namespace

TEST(loadLotterySet, FillsTheGameFieldsAndCaption) {
    ProgramFolder folder;
    // Only the first two lines are read. The name keeps its double blank in the caption, and each
    // blank becomes one underscore in the file name.
    folder.write("LotterySet.ini", {"NJ  Pick-3 Evening", "4", "ignored"});
    const Loaded l = load(folder);
    EXPECT_EQ(l.caption, "Zarvento For R3O4 V5.0 --NJ  Pick-3 Evening");
    EXPECT_EQ(gameFolderOf(l.state).fileName(), "NJ__Pick-3_Evening");
    EXPECT_EQ(l.state.digitCount, 4);
    EXPECT_EQ(gameFolderOf(l.state).folder(), folder.dir() + "NJ__Pick-3_Evening/");
    // Loading also makes the game's folder on disk.
    EXPECT_TRUE(folder.exists("NJ__Pick-3_Evening"));
}

TEST(loadLotterySet, DigitCountLine) {
    struct Case {
        std::string line;
        int digits;
    } cases[] = {{"4", 4}, {"3", 3}, {"abc", 3}, {"", 3}, {" 4", 3}, {"\t", 3}};
    ProgramFolder folder;
    for (const auto& c : cases) {
        folder.write("LotterySet.ini", {"G", c.line});
        EXPECT_EQ(load(folder).state.digitCount, c.digits) << c.line;
    }
}

TEST(loadLotterySet, DigitCountOtherThanThreeOrFourIsReportedAndNeverUsed) {
    ProgramFolder folder;
    // Counts that are too large, negative or zero are all reported in the same words, and the
    // fallback game is loaded.
    for (const char* line : {"5", "-5", "0", "2000000000", "1073741824"}) {
        folder.write("LotterySet.ini", {"G", line});
        Loaded l;
        l.state.appDir = folder.dir();
        const std::string said =
            loadLotterySet(l.state, [&](const std::string& c) { l.caption = c; });
        EXPECT_EQ(
            said,
            "\"" + folder.path("LotterySet.ini") + "\": line 2 \"" + line +
                "\" is not a digit count (3 or 4). The game \"Demo Pick-3\" is used instead.");
        EXPECT_EQ(l.state.digitCount, 3) << line;
        EXPECT_EQ(gameFolderOf(l.state).fileName(), "Demo_Pick-3");
        EXPECT_EQ(l.caption, "Zarvento For R3O4 V5.0 --Demo Pick-3");
    }
    // Without a game in the catalogue nothing is current, as without the file.
    folder.write("R3O4 Lottery USA.ini", {"Nine |P9"});
    const Loaded none = load(folder);
    EXPECT_EQ(none.state.digitCount, 0);
    EXPECT_EQ(gameFolderOf(none.state).folder(), "");
}

TEST(loadLotterySet, AHugeLineIsQuotedShortAndAHugeFileRefused) {
    ProgramFolder folder;
    const std::string settings = folder.path("LotterySet.ini");
    // The quote keeps the first 80 characters and then adds one marker character.
    const std::string quote = std::string(80, 'N') + "\u2026";
    folder.write("LotterySet.ini", {std::string(500000, 'N'), "3"});
    AppState state;
    state.appDir = folder.dir();
    EXPECT_EQ(loadLotterySet(state, nullptr),
              "\"" + settings + "\": line 1 \"" + quote +
                  "\" cannot be a game name: it is longer than 100 characters. The game \"Demo "
                  "Pick-3\" is used instead.");

    // truncate grows the file to 2 << 30 bytes without writing them. The size check is therefore
    // reached cheaply, and it reports 2.0 GB against a 1 MB limit.
    ASSERT_EQ(::truncate(settings.c_str(), off_t(2) << 30), 0);
    try {
        loadLotterySet(state, nullptr);
        FAIL() << "read a settings file of 2 GB";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "\"" + settings + "\" is 2.0 GB; a file of this kind is at most 1 MB.");
    }
}

TEST(loadLotterySet, KeepsLeadingAndTrailingBlanks) {
    ProgramFolder folder;
    folder.write("LotterySet.ini", {" A  B ", "3"});
    // Blanks at both ends belong to the name, and each becomes an underscore.
    EXPECT_EQ(gameFolderOf(load(folder).state).fileName(), "_A__B_");
}

TEST(loadLotterySet, MissingFileChangesNothing) {
    ProgramFolder folder;
    folder.remove("LotterySet.ini");
    const Loaded l = load(folder);
    EXPECT_EQ(l.caption, kDesignedCaption);
    EXPECT_EQ(gameFolderOf(l.state).fileName(), "");
    EXPECT_EQ(l.state.digitCount, 0);
    EXPECT_EQ(gameFolderOf(l.state).folder(), "");
}

TEST(loadLotterySet, ShortFileStopsAtTheMissingLine) {
    ProgramFolder folder;
    AppState before;
    before.gameName = "Old";
    before.digitCount = 4;

    // With an empty file the name line is missing, so the call throws before the caption or the
    // game changes.
    folder.write("LotterySet.ini", {});
    Loaded l{before};
    l.state.appDir = folder.dir();
    EXPECT_THROW(loadLotterySet(l.state, [&](const std::string& c) { l.caption = c; }), FileError);
    EXPECT_EQ(l.caption, kDesignedCaption);
    EXPECT_EQ(gameFolderOf(l.state).fileName(), "Old");

    // With only the name line, the name, caption and folder are taken before the missing digit
    // line throws. digitCount keeps its earlier 4.
    folder.write("LotterySet.ini", {"New Game"});
    EXPECT_THROW(loadLotterySet(l.state, [&](const std::string& c) { l.caption = c; }), FileError);
    EXPECT_EQ(l.caption, "Zarvento For R3O4 V5.0 --New Game");
    EXPECT_EQ(gameFolderOf(l.state).fileName(), "New_Game");
    EXPECT_EQ(l.state.digitCount, 4);
    // The game's folder goes with its name: one game's files, never two games' mixed.
    EXPECT_EQ(gameFolderOf(l.state).folder(), folder.dir() + "New_Game/");
}

TEST(loadLotterySet, ExistingGameFolderIsLeftAlone) {
    ProgramFolder folder;
    // Loading must not truncate or rewrite a folder that already holds files. The file is compared
    // byte for byte, CRLF included.
    folder.write("Test_Pick-3/Tickets.Tkt", {"1 2 3"});
    load(folder);
    EXPECT_EQ(folder.bytes("Test_Pick-3/Tickets.Tkt"), "1 2 3\r\n");
    // Loading again after the file changed replaces the game fields; appDir stays.
    folder.write("LotterySet.ini", {"Other", "4"});
    Loaded again = load(folder);
    EXPECT_EQ(again.state.appDir, folder.dir());
    EXPECT_EQ(gameFolderOf(again.state).fileName(), "Other");
    EXPECT_EQ(again.state.digitCount, 4);
}
