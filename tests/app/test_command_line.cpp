#include "app/command_line.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Outcome {
    int code;
    std::string out, err;
};

Outcome run(const ProgramFolder& folder, QStringList args) {
    std::ostringstream out, err;
    args.prepend("zarvento");
    const int code = RunCommandLine(args, folder.dir(), out, err, QDate(2026, 12, 12));
    return {code, out.str(), err.str()};
}

QString pathOf(const ProgramFolder& folder, const std::string& relative) {
    return QString::fromStdString(folder.path(relative));
}

} // namespace

TEST(ImportCommand, MergesIntoTheCurrentGame) {
    ProgramFolder folder("NJ Pick 3 Midday", 3);
    folder.setHistory({"12/1/2026 1 1 1"});
    folder.write("results.csv", {"date,draw,numbers", "12/2/2026,EVE,333", "12/2/2026,MID,222",
                                 "12/1/2026,EVE,999", "12/1/2026,MID,111", "oops"});
    const QString file = pathOf(folder, "results.csv");

    Outcome dry = run(folder, {"--import", file, "--dry-run"});
    EXPECT_EQ(dry.code, 0) << dry.err;
    EXPECT_EQ(dry.out, "1 new drawing from 12/2/2026 to 12/2/2026\n"
                       "1 already in the history\n"
                       "1 line refused\n"
                       "  line 6: \"oops\" (no date)\n"
                       "2 drawings of other draw times left out\n"
                       "Dry run: nothing written.\n");
    EXPECT_EQ(folder.read(folder.historyRelative()), Lines{"12/1/2026 1 1 1"});

    // The game's name proposes its draw; --draw all takes every draw.
    Outcome all = run(folder, {"--import=" + file, "--draw", "all"});
    EXPECT_EQ(all.code, 0) << all.err;
    EXPECT_EQ(folder.read(folder.historyRelative()),
              (Lines{"12/1/2026 1 1 1", "12/1/2026 9 9 9", "12/2/2026 2 2 2", "12/2/2026 3 3 3"}));
    EXPECT_NE(all.out.find("3 new drawings from 12/1/2026 to 12/2/2026"), std::string::npos);

    Outcome again = run(folder, {"--import", file, "--draw", "all"});
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(again.out.substr(0, 16), "0 new drawings\n4");
}

TEST(ImportCommand, AnotherGameOfTheCatalogue) {
    ProgramFolder folder;
    folder.write("results.txt", {"12/1/2026 1234"});
    Outcome r = run(folder, {"--import", pathOf(folder, "results.txt"), "--game", "Demo Pick-4"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(folder.read("DATA/Demo_Pick-4.dat"), Lines{"12/1/2026 1 2 3 4"});
}

TEST(ImportCommand, RefusalsWriteNothingAndSayWhy) {
    ProgramFolder folder;
    folder.setHistory({"12/1/2026 1 1 1"});
    folder.write("two.csv", {"game,date,numbers", "Pick 3,12/2/2026,123", "Daily 3,12/2/2026,456"});
    folder.write("p4.csv", {"12/2/2026,1234"});
    const QString two = pathOf(folder, "two.csv");
    struct Case {
        QStringList args;
        int code;
        const char* said;
    } cases[] = {
        {{"--import", two}, 3, "several games: Pick 3, Daily 3"},
        {{"--import", two, "--file-game", "Cash 3"}, 3, "no drawings of the game \"Cash 3\""},
        {{"--import", two, "--file-game", "Daily 3", "--draw", "EVE"}, 3, "names no draw times"},
        {{"--import", pathOf(folder, "p4.csv")}, 1, "no drawing of 3 digits"},
        {{"--import", pathOf(folder, "none.csv")}, 1, "Cannot open file"},
        {{"--import", two, "--game", "Nobody"}, 1, "holds no game \"Nobody\""},
        {{"--game", "Demo Pick-4"}, 2, "--import FILE is missing"},
        {{"--import"}, 2, "option --import needs a value"},
        {{"--import", two, "--fast"}, 2, "unknown option --fast"},
    };
    for (const auto& c : cases) {
        Outcome r = run(folder, c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    EXPECT_EQ(folder.read(folder.historyRelative()), Lines{"12/1/2026 1 1 1"});

    Outcome chosen = run(folder, {"--import", two, "--file-game", "Daily 3"});
    EXPECT_EQ(chosen.code, 0) << chosen.err;
    EXPECT_EQ(folder.read(folder.historyRelative()), (Lines{"12/1/2026 1 1 1", "12/2/2026 4 5 6"}));
}

TEST(ImportCommand, HelpVersionAndWhenItRuns) {
    ProgramFolder folder;
    Outcome help = run(folder, {"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("Usage: zarvento [--import FILE", 0), 0u) << help.out;
    for (const char* said :
         {"a game whose name says several or none takes every draw",
          "(in 2026: 26 is 2026, 27 is 1927)", "edit the drawing in Edit Drawings",
          "4 merged, but rows in conflict were left out"})
        EXPECT_NE(help.out.find(said), std::string::npos) << said;
    Outcome version = run(folder, {"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "Zarvento For R3O4 5.0\n");

    EXPECT_TRUE(IsCommandLine(QStringList{"zarvento", "--import=x"}));
    EXPECT_TRUE(IsCommandLine(QStringList{"zarvento", "-h"}));
    EXPECT_FALSE(IsCommandLine(QStringList{"zarvento"}));
    EXPECT_FALSE(IsCommandLine(QStringList{"zarvento", "-platform", "offscreen"}));
}

TEST(ImportCommand, AGameOfBothDrawTimesTakesBothAndConflictsAreListed) {
    ProgramFolder folder("NJ Pick-3 Midday Evening", 3);
    folder.setHistory({"12/1/2026 1 1 1", "12/1/2026 2 2 2"});
    folder.write("results.csv", {"date,draw,numbers", "12/2/2026,EVE,333", "12/2/2026,MID,222",
                                 "12/1/2026,EVE,999", "12/1/2026,MID,111", "12/2/2026,EVE,444",
                                 "12/30/2026,MID,555", "12/2/2026,1-2"});
    Outcome r = run(folder, {"--import", pathOf(folder, "results.csv")});
    EXPECT_EQ(r.code, 4) << r.err;
    EXPECT_EQ(r.out, "2 new drawings from 12/2/2026 to 12/2/2026\n"
                     "1 already in the history\n"
                     "2 conflicts, the number listed first kept:\n"
                     "  12/1/2026 Evening: history 2 2 2, file 9 9 9 (line 4)\n"
                     "  12/2/2026 Evening: file 3 3 3 (line 2), file 4 4 4 (line 6)\n"
                     "  To take another number, edit the drawing in Edit Drawings.\n"
                     "2 lines refused\n"
                     "  line 7: \"12/30/2026,MID,555\" (dated after today, 12/12/2026)\n"
                     "  line 8: \"12/2/2026,1-2\" (2 digits, not 3)\n"
                     "Written to " +
                         folder.path(folder.historyRelative()) + "\n");
    EXPECT_EQ(folder.read(folder.historyRelative()),
              (Lines{"12/1/2026 1 1 1", "12/1/2026 2 2 2", "12/2/2026 2 2 2", "12/2/2026 3 3 3"}));
}
