/*
 * Tests how a downloaded result file is read and merged into a game's drawing history.
 * readResultFile turns lines of many layouts into dated rows of digits, with an optional draw time
 * and game, and lists the lines it refuses with reasons. resolveImportChoice picks the file's game
 * and draw from what was asked and from the game's name. planImport merges the chosen rows with
 * the history into an ImportPlan of lines, counts, conflicts and duplicates, and importSummary
 * words that plan. Where the file and the history differ, the history's number is kept.
 */
#include "logic/core/drawing_date.h"
#include "logic/core/errors.h"
#include "logic/games/drawing_edits.h"
#include "logic/games/result_import.h"

#include <gtest/gtest.h>

namespace {

// A fixed today, so the rule against dates after today does not depend on the clock.
const QDate kToday(2026, 12, 12);

// Each row as "date number [draw] [game]".
std::vector<std::string> rowsOf(const ResultFile& file) {
    // Rows are formatted as strings so a whole file compares as one list.
    std::vector<std::string> out;
    for (const auto& r : file.rows) {
        std::string text = drawingDateText(r.date) + " " + r.number;
        if (r.draw)
            text += std::string(" ") + drawTimeName(*r.draw);
        if (!r.game.empty())
            text += " [" + r.game + "]";
        out.push_back(text);
    }
    return out;
}

ImportPlan plan(const Lines& file, const Lines& history, ImportChoice choice = {}) {
    // Files are read for a game of 3 digits, and /p/DATA/G.dat is the history path that error
    // messages quote.
    return planImport(readResultFile(file, 3, kToday), history, choice, "/p/DATA/G.dat");
}

} // namespace

TEST(ResultFile, ReadsEachLayout) {
    // Each case gives only lines and the rows expected. The separator, header, date form and digit
    // form are all told apart from the lines themselves.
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
        const ResultFile file = readResultFile(c.lines, 3, kToday);
        EXPECT_EQ(rowsOf(file), c.rows) << c.what;
        // No layout refuses a line; the P4 row is left out as another game, not refused.
        EXPECT_TRUE(file.refused.empty()) << c.what;
    }
}

TEST(ResultFile, RefusedLinesAndOtherGames) {
    const ResultFile file =
        readResultFile({"Results", "", "date,numbers", "12/10/2026,1-2-3", "12/11/2026,1-2-3-4",
                        "2/30/2026,4-5-6", "12/12/2026,", "total 3 drawings"},
                       3, kToday);
    // Only one row is good. The title, the blank line and the header are passed over, and the
    // four-digit row counts as another game. The impossible date, the empty digits and the closing
    // total are refused, with numbers counted from 1, blank line included.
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
    // The file is newest first, and the merge is oldest first, with midday before evening on a
    // date. Both drawings of 12/1, the midday of 12/2 and 12/4 are already held, so 4 rows are
    // present. The other 5 are new: 11/30, 12/2 evening, both of 12/3 and 12/5.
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
    const ImportPlan evenings = plan(file, {}, {"", DrawTime::Evening, {}});
    EXPECT_EQ(evenings.lines, (Lines{"11/30/2026 8 8 8", "12/1/2026 2 2 2", "12/2/2026 4 4 4",
                                     "12/3/2026 9 9 9", "12/5/2026 7 7 7"}));
    EXPECT_EQ(evenings.otherDraws, 4);
    EXPECT_EQ(evenings.otherGames, 0);
}

TEST(ResultImport, DrawingsWithoutDrawTimesKeepTheFilesOrderOfTheDay) {
    // Newest first: the evening drawing comes first in the file. The game's name
    // says it is drawn twice a day.
    const ImportPlan merged =
        plan({"12/2/2026 999", "12/1/2026 456", "12/1/2026 123"}, {"12/1/2026 1 2 3"},
             {"", std::nullopt, {DrawTime::Midday, DrawTime::Evening}});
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
        // A bad history line stops the whole merge. The message names the history path, the line's
        // number and its text.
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
        readResultFile({"Game,Date,Draw,Numbers", "Pick 3,12/1/2026,Day,123",
                        "Pick 3,12/1/2026,Night,456", "Daily 3,12/1/2026,Day,789"},
                       3, kToday);
    // Games are listed in the order they first appear.
    EXPECT_EQ(twoGames.games, (std::vector<std::string>{"Pick 3", "Daily 3"}));
    // Two games with none asked, and the game's name picks neither, so the choice is refused.
    EXPECT_THROW(resolveImportChoice(twoGames, {{}, {}, "VA Pick 3"}), ImportChoiceError);
    // The asked game matches without regard to case, and "Day" in the game's name proposes the
    // file's midday draw.
    const ImportChoice day = resolveImportChoice(twoGames, {"pick 3", {}, "VA Pick 3 Day"});
    EXPECT_EQ(day.game, "Pick 3");
    EXPECT_EQ(day.draw, DrawTime::Midday);
    // A game the file does not hold is refused.
    EXPECT_THROW(resolveImportChoice(twoGames, {"Cash 3", {}, ""}), ImportChoiceError);

    const ResultFile draws =
        readResultFile({"12/1/2026,MID,123", "12/1/2026,Night,456"}, 3, kToday);
    // The file holds one midday and one night draw; only the asked draw and the game's name vary.
    auto drawOf = [&](std::optional<std::string> asked, const std::string& game) {
        return resolveImportChoice(draws, {{}, asked, game}).draw;
    };
    EXPECT_EQ(drawOf({}, "NJ Pick 3"), std::nullopt); // names no draw: every draw
    EXPECT_EQ(drawOf({}, "NJ Pick 3 Midday"), DrawTime::Midday);
    EXPECT_EQ(drawOf({}, "NJ Pick 3 Evening"), DrawTime::Night); // the file's one late draw
    // A name of both draw times, or of none, takes every draw.
    EXPECT_EQ(drawOf({}, "NJ Pick-3 Midday Evening"), std::nullopt);
    EXPECT_EQ(drawOf({}, "VA Pick 4 Day Night"), std::nullopt);
    // An asked "all" overrides the draw the name proposes.
    EXPECT_EQ(drawOf("all", "NJ Pick 3 Midday"), std::nullopt);
    EXPECT_EQ(drawOf("day", "NJ Pick 3"), DrawTime::Midday);
    EXPECT_THROW(drawOf("Morning", ""), ImportChoiceError);
    EXPECT_THROW(drawOf("lunch", ""), ImportChoiceError);

    // A file without draw times: the name's draw time takes every line, an asked one is refused.
    const ResultFile plain = readResultFile({"12/1/2026 123"}, 3, kToday);
    EXPECT_EQ(resolveImportChoice(plain, {{}, {}, "NJ Pick 3 Evening"}).draw, std::nullopt);
    EXPECT_THROW(resolveImportChoice(plain, {{}, "EVE", ""}), ImportChoiceError);
}

TEST(ResultImport, Summary) {
    ImportPlan p = plan({"date,numbers", "12/1/2026,123", "12/2/2026,456", "bad", "12/3/2026,x"},
                        {"12/1/2026 1 2 3"});
    // One drawing is new (12/2) and one is held (12/1). The two refused lines are numbered
    // counting the header line.
    EXPECT_EQ(importSummary(p), "1 new drawing from 12/2/2026 to 12/2/2026\n"
                                "1 already in the history\n"
                                "2 lines refused\n"
                                "  line 4: \"bad\" (no date)\n"
                                "  line 5: \"12/3/2026,x\" (no digits)");
    // The second argument caps how many refused lines are listed, and the rest are counted as "and
    // N more".
    EXPECT_EQ(importSummary(p, 1), "1 new drawing from 12/2/2026 to 12/2/2026\n"
                                   "1 already in the history\n"
                                   "2 lines refused\n"
                                   "  line 4: \"bad\" (no date)\n"
                                   "  and 1 more");
}

TEST(ResultFile, OneDrawTimeInTheGamesNameIsProposedSeveralOrNoneTakeEveryDraw) {
    struct Case {
        const char* name;
        std::vector<DrawTime> named;
        std::optional<DrawTime> proposed;
    } cases[] = {
        {"NJ Pick 3 Midday", {DrawTime::Midday}, DrawTime::Midday},
        {"NJ Pick-3 Midday Evening", {DrawTime::Midday, DrawTime::Evening}, std::nullopt},
        {"VA Pick 4 Night Day", {DrawTime::Midday, DrawTime::Night}, std::nullopt},
        {"Pick 3 EVE Evening", {DrawTime::Evening}, DrawTime::Evening},
        {"NJ Pick 3", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        // The list comes in draw order, Midday before Night, whatever order the name gives. EVE
        // and Evening count as one draw time, so that name still proposes one.
        EXPECT_EQ(namedDrawTimes(c.name), c.named) << c.name;
        EXPECT_EQ(proposedDrawTime(c.name), c.proposed) << c.name;
    }
}

TEST(ResultFile, EachRowLeftOutIsCountedUnderItsReason) {
    const ResultFile file = readResultFile(
        {"game,date,numbers", "Pick 3,12/1/2026,1-2-3", "Cash 5,12/1/2026,05-12-23-34-45",
         "Cash 5,12/2/2026,5-9-23-34-40", "Pick 4,12/1/2026,1-2-3-4", "Pick 2,12/1/2026,1-2",
         "Pick 3,12/2/2026,1-2", "Pick 3,12/3/2026,x"},
        3, kToday);
    // Rows are sorted out per game. Pick 3 rows of the wrong length or with no digits are refused,
    // not counted as another game.
    EXPECT_EQ(rowsOf(file), std::vector<std::string>{"12/1/2026 1 2 3 [Pick 3]"});
    EXPECT_EQ(file.otherGameRows, 4); // Cash 5 twice, Pick 4, Pick 2
    ASSERT_EQ(file.refused.size(), 2u);
    EXPECT_EQ(file.refused[0].lineNumber, 7);
    EXPECT_EQ(file.refused[0].reason, "2 digits, not 3");
    EXPECT_EQ(file.refused[1].lineNumber, 8);
    EXPECT_EQ(file.refused[1].reason, "no digits");

    // Without game names: numbers of two digits are another game's, fewer digits unreadable.
    const ResultFile blanks =
        readResultFile({"12/1/2026 05 12 23 34 45", "12/1/2026 1 2 3", "12/2/2026 1 2"}, 3, kToday);
    EXPECT_EQ(rowsOf(blanks), std::vector<std::string>{"12/1/2026 1 2 3"});
    EXPECT_EQ(blanks.otherGameRows, 1);
    ASSERT_EQ(blanks.refused.size(), 1u);
    EXPECT_EQ(blanks.refused[0].lineNumber, 3);
    EXPECT_EQ(blanks.refused[0].reason, "2 digits, not 3");
}

TEST(ResultFile, DatesAfterTodayAreRefusedAndATwoDigitYearIsNeverAhead) {
    struct Case {
        const char* line;
        QDate today;
        QDate read; // invalid: refused as after today
    } cases[] = {
        {"12/12/2026,123", kToday, QDate(2026, 12, 12)},
        {"12/13/2026,123", kToday, {}},
        {"12/31/2199,123", kToday, {}},
        {"12/11/26,123", kToday, QDate(2026, 12, 11)},
        {"12/13/26,123", kToday, {}}, // this year's, yet after today
        {"1/1/27,123", kToday, QDate(1927, 1, 1)},
        {"5/22/75,123", kToday, QDate(1975, 5, 22)},
        {"1/1/00,123", kToday, QDate(2000, 1, 1)},
        {"1/1/70,123", QDate(2070, 6, 1), QDate(2070, 1, 1)},
        {"1/1/71,123", QDate(2070, 6, 1), QDate(1971, 1, 1)},
    };
    // A two-digit year joins today's century unless the year is later than today's, then the
    // century before. So 12/13/26 stays in 2026 and is refused rather than moved back, while with
    // today in 2070, 70 is 2070 and 71 is 1971.
    for (const auto& c : cases) {
        const ResultFile file = readResultFile({c.line}, 3, c.today);
        if (c.read.isValid()) {
            ASSERT_EQ(file.rows.size(), 1u) << c.line;
            EXPECT_EQ(file.rows[0].date, c.read) << c.line;
        } else {
            EXPECT_TRUE(file.rows.empty()) << c.line;
            ASSERT_EQ(file.refused.size(), 1u) << c.line;
            // The reason quotes the today the file was read with.
            EXPECT_EQ(file.refused[0].reason, "dated after today, " + drawingDateText(c.today))
                << c.line;
        }
    }
}

namespace {

// Each conflict as "date [draw]: kept number (its line, 0: the history's) / the row's (line)".
std::vector<std::string> conflictsOf(const ImportPlan& p) {
    std::vector<std::string> out;
    for (const auto& c : p.conflicts)
        out.push_back(drawingDateText(c.date) +
                      (c.draw ? std::string(" ") + drawTimeName(*c.draw) : "") + ": " +
                      c.keptNumber + " (" + std::to_string(c.keptLine) + ") / " + c.number + " (" +
                      std::to_string(c.lineNumber) + ")");
    return out;
}

} // namespace

TEST(ResultImport, AnotherNumberWhereTheHistoryHoldsTheDrawIsAConflictTheHistoryWins) {
    const std::vector<DrawTime> both{DrawTime::Midday, DrawTime::Evening};
    const Lines twice{"12/1/2026 1 1 1", "12/1/2026 2 2 2"};
    // In the night case the game's draw times are unknown, so the date's second history line
    // stands for the night. In the last case the evening fills the date's second drawing, so no
    // conflict arises.
    struct Case {
        const char* what;
        Lines file, history;
        ImportChoice choice;
        Lines merged;
        std::vector<std::string> conflicts;
    } cases[] = {
        {"once a day",
         {"12/1/2026,555", "12/2/2026,222"},
         {"12/1/2026 1 1 1"},
         {},
         {"12/1/2026 1 1 1", "12/2/2026 2 2 2"},
         {"12/1/2026: 1 1 1 (0) / 5 5 5 (1)"}},
        {"twice a day, the evening asked for",
         {"12/1/2026,MID,111", "12/1/2026,EVE,999"},
         twice,
         {"", DrawTime::Evening, {}},
         twice,
         {"12/1/2026 Evening: 2 2 2 (0) / 9 9 9 (2)"}},
        {"twice a day, the midday differs",
         {"12/1/2026,MID,555", "12/1/2026,EVE,222"},
         twice,
         {},
         twice,
         {"12/1/2026 Midday: 1 1 1 (0) / 5 5 5 (1)"}},
        {"the night where the game's draw times are unknown",
         {"12/1/2026,Night,999"},
         twice,
         {},
         twice,
         {"12/1/2026 Night: 2 2 2 (0) / 9 9 9 (1)"}},
        {"a row the history holds wins over an earlier row of its draw",
         {"12/1/2026,MID,999", "12/1/2026,MID,111"},
         {"12/1/2026 1 1 1"},
         {"", std::nullopt, {DrawTime::Midday, DrawTime::Evening}},
         {"12/1/2026 1 1 1"},
         {"12/1/2026 Midday: 1 1 1 (0) / 9 9 9 (1)"}},
        {"a twice-a-day game's date that lacks its evening",
         {"12/1/2026,EVE,999"},
         {"12/1/2026 1 1 1"},
         {"", std::nullopt, both},
         {"12/1/2026 1 1 1", "12/1/2026 9 9 9"},
         {}},
    };
    // In each case the history's number stays, and a differing file number is listed with its
    // line; added counts only lines beyond the history.
    for (const auto& c : cases) {
        const ImportPlan p = plan(c.file, c.history, c.choice);
        EXPECT_EQ(p.lines, c.merged) << c.what;
        EXPECT_EQ(conflictsOf(p), c.conflicts) << c.what;
        EXPECT_EQ(p.added, int(c.merged.size() - c.history.size())) << c.what;
    }
}

TEST(ResultImport, ADateKeepsOneDrawingPerDrawTimeOfTheFile) {
    const ImportPlan repeated = plan(
        {"12/11/2026,MID,123", "12/11/2026,EVE,777", "12/11/2026,MID,456", "12/11/2026,MID,123"},
        {});
    // On 12/11 the first midday (123) is kept and the other midday (456) is a conflict. The exact
    // repeat on the fourth file line is a duplicate pointing back at the first.
    EXPECT_EQ(repeated.lines, (Lines{"12/11/2026 1 2 3", "12/11/2026 7 7 7"}));
    EXPECT_EQ(conflictsOf(repeated),
              std::vector<std::string>{"12/11/2026 Midday: 1 2 3 (1) / 4 5 6 (3)"});
    ASSERT_EQ(repeated.duplicates.size(), 1u);
    EXPECT_EQ(repeated.duplicates[0].lineNumber, 4);
    EXPECT_EQ(repeated.duplicates[0].keptLine, 1);

    // Without draw times: as many drawings a date as the game has draws a day.
    const Lines undrawn{"12/1/2026 123", "12/1/2026 456", "12/1/2026 789"};
    // With no draw times named, one drawing fits the date. The first of the three rows is kept and
    // the other two conflict with it.
    EXPECT_EQ(plan(undrawn, {}).lines, Lines{"12/1/2026 1 2 3"});
    EXPECT_EQ(conflictsOf(plan(undrawn, {})),
              (std::vector<std::string>{"12/1/2026: 1 2 3 (1) / 4 5 6 (2)",
                                        "12/1/2026: 1 2 3 (1) / 7 8 9 (3)"}));
    const ImportPlan twice =
        plan(undrawn, {}, {"", std::nullopt, {DrawTime::Midday, DrawTime::Night}});
    EXPECT_EQ(twice.lines, (Lines{"12/1/2026 1 2 3", "12/1/2026 4 5 6"}));
    EXPECT_EQ(twice.conflicts.size(), 1u);

    // A row repeating one the history holds names the row it repeats.
    const ImportPlan held = plan({"12/1/2026 123", "12/1/2026 123"}, {"12/1/2026 1 2 3"});
    EXPECT_EQ(held.present, 1);
    ASSERT_EQ(held.duplicates.size(), 1u);
    EXPECT_EQ(held.duplicates[0].keptLine, 1);

    // The same row 99,999 times is one drawing.
    const ImportPlan many = plan(Lines(99999, "12/1/2026 123"), {"11/30/2026 0 0 0"});
    EXPECT_EQ(many.lines, (Lines{"11/30/2026 0 0 0", "12/1/2026 1 2 3"}));
    EXPECT_EQ(many.added, 1);
    EXPECT_EQ(many.duplicates.size(), 99998u);
    EXPECT_TRUE(many.conflicts.empty());
}

TEST(ResultImport, SummaryListsConflictsAndRepeatsAndQuotesLongLinesShort) {
    const std::string longLine = "12/5/2026," + std::string(200, 'x');
    // Midday only. 12/1 conflicts with the history. On 12/2 the first line's 123 is kept, 456
    // conflicts and the repeat of 123 is a duplicate. The long line has no digits and is quoted at
    // 80 characters. The evening row counts as another draw.
    const ImportPlan p = plan({"12/1/2026,MID,555", "12/2/2026,MID,123", "12/2/2026,MID,456",
                               "12/2/2026,MID,123", longLine, "12/3/2026,EVE,789"},
                              {"12/1/2026 1 1 1"}, {"", DrawTime::Midday, {}});
    EXPECT_EQ(importSummary(p), "1 new drawing from 12/2/2026 to 12/2/2026\n"
                                "0 already in the history\n"
                                "2 conflicts, the number listed first kept:\n"
                                "  12/1/2026 Midday: history 1 1 1, file 5 5 5 (line 1)\n"
                                "  12/2/2026 Midday: file 1 2 3 (line 2), file 4 5 6 (line 3)\n"
                                "  To take another number, edit the drawing in Edit Drawings.\n"
                                "1 row repeating a drawing left out\n"
                                "  line 4: 12/2/2026 Midday 1 2 3, as line 2\n"
                                "1 line refused\n"
                                "  line 5: \"" +
                                    longLine.substr(0, 80) +
                                    "\xE2\x80\xA6\" (no digits)\n"
                                    "1 drawing of other draw times left out");

    // Long lists show their first entries.
    const std::string many = importSummary(plan(Lines(30, "12/1/2026 123"), {}), 2);
    // With a cap of 2, the 29 repeats of the first row list two and count the other 27.
    EXPECT_NE(many.find("29 rows repeating a drawing left out\n"
                        "  line 2: 12/1/2026 1 2 3, as line 1\n"
                        "  line 3: 12/1/2026 1 2 3, as line 1\n"
                        "  and 27 more\n"),
              std::string::npos)
        << many;
}

TEST(ResultImport, AHugeLineIsQuotedShortInThePreviewAndTheMessages) {
    // 20 << 20 bytes of digits, enough to swamp any message that quoted the line whole.
    const std::string huge(20 << 20, '9');
    const std::string summary = importSummary(plan({"12/1/2026,123", "x" + huge}, {}));
    // The preview quote keeps 80 characters, the leading x and 79 nines, then the marker.
    EXPECT_NE(summary.find("\n  line 2: \"x" + std::string(79, '9') + "\u2026\" ("),
              std::string::npos)
        << summary.substr(0, 300);
    // The whole summary stays under 300 characters.
    EXPECT_LT(summary.size(), 300u);
    try {
        plan({"12/1/2026,123"}, {"12/2/2026 1 2 3" + huge});
        FAIL() << "merged into a broken history";
    } catch (const AppError& e) {
        // The error's quote also stops at 80 characters: the 15 of "12/2/2026 1 2 3" plus 65
        // nines.
        EXPECT_EQ(std::string(e.what()).find("/p/DATA/G.dat, line 1: \"12/2/2026 1 2 3" +
                                             std::string(65, '9') + "\u2026\": "),
                  0u)
            << std::string(e.what()).substr(0, 300);
    }
}
