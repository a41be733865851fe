#include "logic/core/errors.h"
#include "logic/games/drawing_edits.h"
#include "logic/games/result_import.h"

#include <gtest/gtest.h>

namespace {

// Each row as "date number [draw] [game]".
std::vector<std::string> rowsOf(const ResultFile& file) {
    std::vector<std::string> out;
    for (const auto& r : file.rows) {
        std::string text = DrawingDateText(r.date) + " " + r.number;
        if (r.draw)
            text += std::string(" ") + DrawTimeName(*r.draw);
        if (!r.game.empty())
            text += " [" + r.game + "]";
        out.push_back(text);
    }
    return out;
}

ImportPlan plan(const Lines& file, const Lines& history, ImportChoice choice = {}) {
    return PlanImport(ReadResultFile(file, 3), history, choice, "/p/DATA/G.dat");
}

} // namespace

TEST(ResultFile, ReadsEachLayout) {
    struct Case {
        const char* what;
        Lines lines;
        std::vector<std::string> rows;
    } cases[] = {
        {"comma, header, ISO dates, draw times, dashed digits, extra fields",
         {"game,date,draw,digits,fireball,prize_straight", "P3,2026-12-10,EVE,8-1-0,5,500",
          "P3,2026-12-11,MID,1-5-6,,500", "P4,2026-12-11,MID,1-5-6-7,,5000"},
         {"12/10/2026 8 1 0 Evening [P3]", "12/11/2026 1 5 6 Midday [P3]"}},
        {"semicolon, no header, M/D/YYYY, one field per digit",
         {"12/10/2026;1;2;3", "12/11/2026;0;0;7;extra"},
         {"12/10/2026 1 2 3", "12/11/2026 0 0 7"}},
        {"tab, header, month names, blanks between digits",
         {"Date\tDraw\tWinning Numbers", "Dec 11, 2026\tMidday\t1 2 3",
          "December 11, 2026\tEvening\t4 5 6"},
         {"12/11/2026 1 2 3 Midday", "12/11/2026 4 5 6 Evening"}},
        {"blanks, MM/DD/YY, digits in one field",
         {"12/10/26 123", "01/02/99 456"},
         {"12/10/2026 1 2 3", "1/2/1999 4 5 6"}},
        {"blanks, weekday, month name, draw word, digits with commas",
         {"Thu Dec 11, 2026 Midday 1,2,3", "Thu Dec 11, 2026 Evening 4,5,6"},
         {"12/11/2026 1 2 3 Midday", "12/11/2026 4 5 6 Evening"}},
        {"comma, quoted fields",
         {"Date,Numbers", "\"Dec 11, 2026\",\"1,2,3\"", "\"Dec 12, 2026\",\"4, 5, 6\""},
         {"12/11/2026 1 2 3", "12/12/2026 4 5 6"}},
        {"the game's name holds the draw",
         {"NJ Pick 3 Midday,12/11/2026,123", "NJ Pick 3 Evening,12/11/2026,456"},
         {"12/11/2026 1 2 3 Midday [NJ Pick 3]", "12/11/2026 4 5 6 Evening [NJ Pick 3]"}},
        {"a time of day after the date",
         {"Draw Date,Result", "12/11/2026 12:00:00 AM,123", "2026-12-12T00:00:00,456"},
         {"12/11/2026 1 2 3", "12/12/2026 4 5 6"}},
    };
    for (const auto& c : cases) {
        const ResultFile file = ReadResultFile(c.lines, 3);
        EXPECT_EQ(rowsOf(file), c.rows) << c.what;
        EXPECT_TRUE(file.refused.empty()) << c.what;
    }
}

TEST(ResultFile, RefusedLinesAndOtherGames) {
    const ResultFile file =
        ReadResultFile({"Results", "", "date,numbers", "12/10/2026,1-2-3", "12/11/2026,1-2-3-4",
                        "2/30/2026,4-5-6", "12/12/2026,", "total 3 drawings"},
                       3);
    EXPECT_EQ(rowsOf(file), std::vector<std::string>{"12/10/2026 1 2 3"});
    EXPECT_EQ(file.otherGameRows, 1);
    ASSERT_EQ(file.refused.size(), 3u);
    EXPECT_EQ(file.refused[0].lineNumber, 6);
    EXPECT_EQ(file.refused[0].text, "2/30/2026,4-5-6");
    EXPECT_EQ(file.refused[1].lineNumber, 7);
    EXPECT_EQ(file.refused[2].lineNumber, 8);
}

TEST(ResultImport, MergesByDateAndDrawWithoutDuplicates) {
    const Lines history{"12/1/2026 1 1 1", "12/1/2026 2 2 2", "12/2/2026 3 3 3", "12/4/2026 5 5 5"};
    // Newest first, as web sites list them.
    const Lines file{"date,draw,numbers", "12/5/2026,EVE,777", "12/4/2026,MID,555",
                     "12/3/2026,EVE,999", "12/3/2026,MID,000", "12/2/2026,EVE,444",
                     "12/2/2026,MID,333", "12/1/2026,EVE,222", "12/1/2026,MID,111",
                     "11/30/2026,EVE,888"};
    const ImportPlan merged = plan(file, history);
    EXPECT_EQ(merged.lines, (Lines{"11/30/2026 8 8 8", "12/1/2026 1 1 1", "12/1/2026 2 2 2",
                                   "12/2/2026 3 3 3", "12/2/2026 4 4 4", "12/3/2026 0 0 0",
                                   "12/3/2026 9 9 9", "12/4/2026 5 5 5", "12/5/2026 7 7 7"}));
    EXPECT_EQ(merged.added, 5);
    EXPECT_EQ(merged.present, 4);
    EXPECT_EQ(merged.first, QDate(2026, 11, 30));
    EXPECT_EQ(merged.last, QDate(2026, 12, 5));

    // The same file again adds nothing.
    const ImportPlan again = plan(file, merged.lines);
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.present, 9);
    EXPECT_EQ(again.lines, merged.lines);

    // A date that lost its midday line gets it back before its evening line.
    const ImportPlan mended = plan(file, {"12/2/2026 4 4 4"});
    EXPECT_EQ(mended.lines[3], "12/2/2026 3 3 3");
    EXPECT_EQ(mended.lines[4], "12/2/2026 4 4 4");

    // One draw time only.
    const ImportPlan evenings = plan(file, {}, {"", DrawTime::Evening});
    EXPECT_EQ(evenings.lines, (Lines{"11/30/2026 8 8 8", "12/1/2026 2 2 2", "12/2/2026 4 4 4",
                                     "12/3/2026 9 9 9", "12/5/2026 7 7 7"}));
    EXPECT_EQ(evenings.leftOut, 4);
}

TEST(ResultImport, DrawingsWithoutDrawTimesKeepTheFilesOrderOfTheDay) {
    // Newest first: the evening drawing comes first in the file.
    const ImportPlan merged =
        plan({"12/2/2026 999", "12/1/2026 456", "12/1/2026 123"}, {"12/1/2026 1 2 3"});
    EXPECT_EQ(merged.lines, (Lines{"12/1/2026 1 2 3", "12/1/2026 4 5 6", "12/2/2026 9 9 9"}));
    EXPECT_EQ(merged.added, 2);
    EXPECT_EQ(merged.present, 1);
}

TEST(ResultImport, RefusesWhatItCannotMerge) {
    const Lines file{"12/1/2026 123"};
    try {
        plan(file, {"12/1/2026 1 2 3", "12/2/2026 45"});
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_NE(std::string(e.what()).find("/p/DATA/G.dat, line 2: \"12/2/2026 45\""),
                  std::string::npos)
            << e.what();
    }
    EXPECT_THROW(plan(file, {"2026-12-01 1 2 3"}), AppError); // a date the merge cannot order
    EXPECT_THROW(plan({"12/1/2026 1234"}, {}), AppError);     // no drawing of 3 digits
    EXPECT_THROW(plan({"not a result file"}, {}), AppError);
}

TEST(ResultImport, ChoicesOfGameAndDraw) {
    const ResultFile twoGames =
        ReadResultFile({"Game,Date,Draw,Numbers", "Pick 3,12/1/2026,Day,123",
                        "Pick 3,12/1/2026,Night,456", "Daily 3,12/1/2026,Day,789"},
                       3);
    EXPECT_EQ(twoGames.games, (std::vector<std::string>{"Pick 3", "Daily 3"}));
    EXPECT_THROW(ResolveImportChoice(twoGames, {{}, {}, "VA Pick 3"}), ImportChoiceError);
    const ImportChoice day = ResolveImportChoice(twoGames, {"pick 3", {}, "VA Pick 3 Day"});
    EXPECT_EQ(day.game, "Pick 3");
    EXPECT_EQ(day.draw, DrawTime::Midday);
    EXPECT_THROW(ResolveImportChoice(twoGames, {"Cash 3", {}, ""}), ImportChoiceError);

    const ResultFile draws = ReadResultFile({"12/1/2026,MID,123", "12/1/2026,Night,456"}, 3);
    auto drawOf = [&](std::optional<std::string> asked, const std::string& game) {
        return ResolveImportChoice(draws, {{}, asked, game}).draw;
    };
    EXPECT_EQ(drawOf({}, "NJ Pick 3"), std::nullopt); // names no draw: every draw
    EXPECT_EQ(drawOf({}, "NJ Pick 3 Midday"), DrawTime::Midday);
    EXPECT_EQ(drawOf({}, "NJ Pick 3 Evening"), DrawTime::Night); // the file's one late draw
    EXPECT_EQ(drawOf("all", "NJ Pick 3 Midday"), std::nullopt);
    EXPECT_EQ(drawOf("day", "NJ Pick 3"), DrawTime::Midday);
    EXPECT_THROW(drawOf("Morning", ""), ImportChoiceError);
    EXPECT_THROW(drawOf("lunch", ""), ImportChoiceError);

    // A file without draw times: the name's draw time takes every line, an asked one is refused.
    const ResultFile plain = ReadResultFile({"12/1/2026 123"}, 3);
    EXPECT_EQ(ResolveImportChoice(plain, {{}, {}, "NJ Pick 3 Evening"}).draw, std::nullopt);
    EXPECT_THROW(ResolveImportChoice(plain, {{}, "EVE", ""}), ImportChoiceError);
}

TEST(ResultImport, Summary) {
    ImportPlan p = plan({"date,numbers", "12/1/2026,123", "12/2/2026,456", "bad", "12/3/2026,x"},
                        {"12/1/2026 1 2 3"});
    EXPECT_EQ(ImportSummary(p), "1 new drawing from 12/2/2026 to 12/2/2026\n"
                                "1 already in the history\n"
                                "2 lines refused\n"
                                "  line 4: \"bad\" (no date)\n"
                                "  line 5: \"12/3/2026,x\" (no digits)");
    EXPECT_EQ(ImportSummary(p, 1), "1 new drawing from 12/2/2026 to 12/2/2026\n"
                                   "1 already in the history\n"
                                   "2 lines refused\n"
                                   "  line 4: \"bad\" (no date)\n"
                                   "  ...");
}

TEST(ResultImport, AHugeLineIsQuotedShortInThePreviewAndTheMessages) {
    const std::string huge(20 << 20, '9');
    const std::string summary = ImportSummary(plan({"12/1/2026,123", "x" + huge}, {}));
    EXPECT_NE(summary.find("\n  line 2: \"x" + std::string(79, '9') + "\u2026\" ("),
              std::string::npos)
        << summary.substr(0, 300);
    EXPECT_LT(summary.size(), 300u);
    try {
        plan({"12/1/2026,123"}, {"12/2/2026 1 2 3" + huge});
        FAIL() << "merged into a broken history";
    } catch (const AppError& e) {
        EXPECT_EQ(std::string(e.what()).find("/p/DATA/G.dat, line 1: \"12/2/2026 1 2 3" +
                                             std::string(65, '9') + "\u2026\": "),
                  0u)
            << std::string(e.what()).substr(0, 300);
    }
}
