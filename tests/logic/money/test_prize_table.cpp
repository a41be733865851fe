/*
 * Tests the reading, writing, lookup and building of prize tables. A prize table is text that
 * names one or more games and a digit count, then gives dated versions made of lines in the form
 * "<win>: <prize> per <stake>", each optionally followed by a list of stakes. A shared two-version
 * sample checks how versions are ordered and chosen by date, and how a prize scales with the
 * stake. Parse errors are caught through a helper that returns the error text, so each bad line
 * can be checked for the file name, the line and the reason. Later tests write tables into a
 * temporary folder and search it for the one file that serves a game.
 */
#include "logic/core/drawing_date.h"
#include "logic/core/errors.h"
#include "logic/core/line_file.h"
#include "logic/games/drawing_check.h"
#include "logic/money/prize_table.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The newer version is written first, so the checks below show that versions are kept in date
// order, not file order. Comments and blank lines are skipped, and the Box amounts are spelt with
// a missing leading zero or with dollar signs yet read the same.
const Lines kNj{
    "# a comment",
    "game NJ Pick-3 Midday",
    "game NJ Pick-3 Evening",
    "digits 3",
    "",
    "from 11/14/2022",
    "Straight: 250.00 per 0.50; stakes 0.50 1.00",
    "Box 3-way: 80 per .5",
    "Box 6-way: $40.00 per $0.50",
    "Split Pair: prize not known",
    "from 1/1/2000",
    "Straight: 100.00 per 0.50",
};

// Returns the AppError text of a failed parse, or "read" when the lines parse. A test that
// expected a refusal then sees a text without its phrase and fails.
std::string failure(const Lines& lines) {
    try {
        parsePrizeTable(lines, "T.txt");
    } catch (const AppError& e) {
        return e.what();
    }
    return "read";
}

} // namespace

TEST(PrizeTable, ReadsVersionsByDateAndPaysInProportionToTheStake) {
    const PrizeTable t = parsePrizeTable(kNj, "NJ.txt");
    EXPECT_EQ(t.games, (std::vector<std::string>{"NJ Pick-3 Midday", "NJ Pick-3 Evening"}));
    EXPECT_TRUE(t.serves("NJ Pick-3 Evening"));
    EXPECT_FALSE(t.serves("NJ Pick-3"));
    ASSERT_EQ(t.versions.size(), 2u);
    // versions is sorted by start, so the older version, written last, is index 0, and current()
    // is the newest one.
    EXPECT_EQ(t.current(), &t.versions[1]);
    // versionOn picks the newest version that starts on or before the day. The day before the
    // switch falls to the older version, the switch day itself to the newer one, and a day before
    // every version to none.
    EXPECT_EQ(t.versionOn(parseDrawingDate("11/13/2022")), &t.versions[0]);
    EXPECT_EQ(t.versionOn(parseDrawingDate("11/14/2022")), &t.versions[1]);
    EXPECT_EQ(t.versionOn(parseDrawingDate("12/31/1999")), nullptr);
    const PrizeVersion& v = *t.current();
    // A prize scales with the stake: 250.00 per 0.50 gives 25000 cents at a 50-cent stake and
    // 50000 at 100. Only stakes in the line's list (0.50 and 1.00) are paid.
    EXPECT_EQ(v.prize(PrizeKind::Straight, 50), 25000);
    EXPECT_EQ(v.prize(PrizeKind::Straight, 100), 50000);
    EXPECT_EQ(v.prize(PrizeKind::Straight, 75), std::nullopt); // a stake not offered
    EXPECT_EQ(v.prize(PrizeKind::Box3, 50), 8000);
    // Without a stakes list a line pays only at its own "per" stake, so 0.50 is the one stake the
    // Box 3-way line takes.
    EXPECT_EQ(v.prize(PrizeKind::Box3, 100), std::nullopt); // "per" alone
    EXPECT_EQ(v.prize(PrizeKind::Box6, 50), 4000);
    // A line marked "prize not known" and a win with no line at all both give no prize.
    EXPECT_EQ(v.prize(PrizeKind::SplitPair, 50), std::nullopt); // not known
    EXPECT_EQ(v.prize(PrizeKind::FrontPair, 50), std::nullopt); // no line
}

TEST(PrizeTable, AnyDateComesBeforeEveryDatedVersionAndTheTableWritesBackAsRead) {
    Lines lines{"game VA Pick 4 Day",
                "digits 4",
                "from 1/1/2020",
                "Straight: 6000 per 1",
                "from any date",
                "Straight: 5000.00 per 1.00",
                "Box 24-way: 200.00 per 1.00",
                "Box 4-way: prize not known"};
    const PrizeTable t = parsePrizeTable(lines, "VA.txt");
    // The "from any date" version sorts before the dated one, so it serves a day older than every
    // dated version and also an invalid QDate.
    EXPECT_EQ(t.versionOn(parseDrawingDate("1/30/1995"))->prize(PrizeKind::Straight, 100), 500000);
    EXPECT_EQ(t.versionOn(QDate())->prize(PrizeKind::Box24, 100), 20000);
    // current() is the dated version: 6000 per 1 at a 100-cent stake gives 600000 cents.
    EXPECT_EQ(t.current()->prize(PrizeKind::Straight, 100), 600000);
    // A hand edit read back: the written lines, changed and read again.
    Lines written = prizeTableLines(t, {"# mine"});
    for (auto& line : written)
        if (line == "Box 24-way: 200.00 per 1.00")
            line = "Box 24-way: 210.00 per 1.00; stakes 0.50 1.00";
    const PrizeTable back = parsePrizeTable(written, "VA.txt");
    // The edited line pays 210 per 1 and now takes half a dollar: 210.00 x 0.50 = 105.00, or 10500
    // cents, found in the any-date version at index 0.
    EXPECT_EQ(back.versions[0].prize(PrizeKind::Box24, 50), 10500);
    // The written text depends only on the table, not on the file name given to the parser.
    EXPECT_EQ(prizeTableLines(back, {}), prizeTableLines(parsePrizeTable(written, "x"), {}));
    // A "prize not known" line is kept as an entry with known false, so it survives a write and a
    // read instead of vanishing.
    EXPECT_EQ(back.versions[0].lines.at(PrizeKind::Box4).known, false);
}

TEST(PrizeTable, ABadLineIsRefusedWithItsNumberAndNothingIsGuessed) {
    const Lines head{"game G", "digits 3", "from 1/1/2020"};
    // Amounts must be plain dollars with at most two decimals, not negative and within the
    // program's limits. Stakes must be above zero, listed once and give a whole-cent prize (0.01
    // per 0.50 at 0.25 is half a cent). No two versions may share a start day, and game and digits
    // lines may not follow a version.
    struct Case {
        std::string line;
        std::string says;
    } cases[] = {
        {"Straight 250 per 0.50", "line 4 (\"Straight 250 per 0.50\") is not a line"},
        {"Exact: 500 per 1", "names the win \"Exact\""},
        {"Box 24-way: 200 per 1", "does not have"},
        {"Straight: 250,00 per 0.50", "not dollars and cents"},
        {"Straight: 250.001 per 0.50", "not dollars and cents"},
        {"Straight: -250 per 0.50", "not dollars and cents"},
        {"Straight: 250 per 0", "a stake of nothing"},
        {"Straight: 250", "is not \"<win>: <prize> per <stake>\""},
        {"Straight: 250 per 0.50; 1.00", "something other than \"stakes\""},
        {"Straight: 0.01 per 0.50; stakes 0.25", "not a whole number of cents"},
        {"Straight: 250 per 0.50; stakes 0.50 0.50", "twice"},
        {"Straight: 20000000 per 1", "more than 10000000.00, the most the program counts"},
        {"Straight: 5000 per 1; stakes 1 20000", "above 10000.00, the most the program plays"},
        {"from 2/30/2021", "a day of the calendar"},
        {"from 1/1/2020", "another version starts on (line 3)"},
        {"game H", "after the first version"},
        {"digits 4", "a second time"},
    };
    // Each bad line is appended as the fourth line, after a valid game, digit count and version
    // start. The message must name the file, that line's number and the reason.
    for (const auto& c : cases) {
        Lines lines = head;
        lines.push_back(c.line);
        const std::string text = failure(lines);
        EXPECT_NE(text.find("T.txt"), std::string::npos) << text;
        EXPECT_NE(text.find("line 4"), std::string::npos) << c.line << ": " << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << c.line << ": " << text;
    }
    // A win line before any game, digits or version line is refused at the first line.
    EXPECT_NE(failure({"Straight: 1 per 1"}).find("line 1"), std::string::npos);
    // A table must have at least one version and name at least one game.
    EXPECT_NE(failure({"game G", "digits 3"}).find("no version"), std::string::npos);
    EXPECT_NE(failure({"digits 3", "from any date"}).find("names no game"), std::string::npos);
    // A win given twice in one version is refused, naming the line where that version starts.
    EXPECT_NE(
        failure({"game G", "digits 3", "from any date", "Straight: 1 per 1", "Straight: 2 per 1"})
            .find("a second time in the version of line 3"),
        std::string::npos);
}

TEST(PrizeTable, FindsTheGamesTableAndRefusesABrokenOrDoubleOne) {
    QTemporaryDir temp;
    const std::string folder = temp.path().toStdString() + "/";
    // The folder holds the sample table, a file that names another game but has no version, and a
    // non-.txt file naming a sample game. The notes file is ignored: it neither serves the game
    // nor counts as a second table.
    writeLines(folder + "NJ.txt", kNj);
    writeLines(folder + "broken.txt", {"game Other", "digits 5"});
    writeLines(folder + "notes.md", {"game NJ Pick-3 Midday"});
    const auto found = findPrizeTable(folder, "NJ Pick-3 Midday");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, folder + "NJ.txt");
    // A game no file serves, and a folder that does not exist, give an empty result rather than an
    // error. The broken file names another game, so it stops neither search.
    EXPECT_FALSE(findPrizeTable(folder, "VA Pick 3 Day"));
    EXPECT_FALSE(findPrizeTable(folder + "missing/", "NJ Pick-3 Midday"));
    // The broken file names this game: its fault is the player's answer.
    EXPECT_THROW(findPrizeTable(folder, "Other"), AppError);
    // A copy under another name makes two tables serve the game; the error names both paths, the
    // copy first.
    writeLines(folder + "NJ copy.txt", kNj);
    try {
        findPrizeTable(folder, "NJ Pick-3 Evening");
        ADD_FAILURE() << "two tables of one game were taken";
    } catch (const AppError& e) {
        EXPECT_NE(std::string(e.what()).find("NJ copy.txt and " + folder + "NJ.txt"),
                  std::string::npos)
            << e.what();
    }
}

TEST(PrizeTable, TheEditorsRowsMakeATableThatIsSavedOnceAndReadsBack) {
    QTemporaryDir temp;
    const std::string folder = temp.path().toStdString() + "/";
    const std::vector<PrizeRow> rows{{PrizeKind::Straight, "500", "1", "0.50 1.00"},
                                     {PrizeKind::Box6, "80.00", "1.00", ""},
                                     {PrizeKind::Box3, "", "", ""}};
    // Each row holds a win kind and the editor's texts for prize, stake and stakes list. An empty
    // from text makes an any-date version, and a row with empty prize and stake becomes a win
    // whose prize is not known.
    const PrizeTable t = prizeTableFromRows("My Pick 3", 3, "", rows);
    // The path is built from the game name with its blanks turned into underscores.
    const std::string path = newPrizeTablePath(folder, "My Pick 3");
    EXPECT_EQ(path, folder + "My_Pick_3.txt");
    savePrizeTable(path, t, {"# Read from the lottery's rules on 12/13/2026"});
    const auto back = findPrizeTable(folder, "My Pick 3");
    ASSERT_TRUE(back);
    // 500 per 1 with stakes 0.50 and 1.00 pays 25000 cents at a 50-cent stake.
    EXPECT_EQ(back->current()->prize(PrizeKind::Straight, 50), 25000);
    EXPECT_EQ(back->current()->prize(PrizeKind::Box6, 100), 8000);
    EXPECT_EQ(back->current()->prize(PrizeKind::Box3, 100), std::nullopt);
    EXPECT_FALSE(back->current()->from.isValid());
    EXPECT_THROW(savePrizeTable(path, t, {}), AppError); // never replaces a file
    struct Case {
        PrizeRow row;
        std::string from, says;
    } cases[] = {
        {{PrizeKind::Straight, "5,000", "1", ""}, "", "Straight: the prize \"5,000\""},
        {{PrizeKind::Straight, "500", "", ""}, "", "Straight: the stake \"\""},
        {{PrizeKind::Straight, "500", "1", "1 x"}, "", "Straight: the stake \"x\""},
        {{PrizeKind::Straight, "500", "0", ""}, "", "needs the stake"},
        {{PrizeKind::Straight, "500", "1", ""}, "13/1/2020", "is not a date"},
    };
    // Each bad row must be refused by prizeTableFromRows, naming the win and the offending text.
    // The cases are a prize with a comma, an empty stake, a non-number in the stakes list, a zero
    // stake, and a from text that is not a date.
    for (const auto& c : cases) {
        try {
            prizeTableFromRows("G", 3, c.from, {c.row});
            ADD_FAILURE() << c.says;
        } catch (const AppError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // A stake whose prize is not whole cents is refused before anything is written.
    const PrizeTable odd =
        prizeTableFromRows("Odd", 3, "1/1/2024", {{PrizeKind::Straight, "0.01", "0.50", "0.25"}});
    EXPECT_THROW(savePrizeTable(folder + "Odd.txt", odd, {}), AppError);
    EXPECT_FALSE(fileExists(folder + "Odd.txt"));
    // A four-digit game has seven kinds of win.
    EXPECT_EQ(prizeKindsOf(4).size(), 7u);
}
