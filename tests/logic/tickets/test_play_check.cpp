/*
 * Tests play checking. It covers which drawings a saved play's span covers, and how wins are
 * priced from the prize table in force on a drawing's date at the play's stake. It also covers how
 * checkPlays records newly seen drawings into the plays file only when something changed, and how
 * the check line and ledger grids are worded. The helpers build SavedPlay and PlayCover values
 * from a few arguments. kTwice is a history with two drawings a day, where place 1 is midday and
 * place 2 is evening.
 */
#include "logic/core/file_names.h"
#include "logic/tickets/play_check.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The default year is 2026, so short calls match the dates in kTwice.
QDate day(int m, int d, int y = 2026) {
    return QDate(y, m, d);
}

DrawingHistory history(const Lines& lines, int digits = 3) {
    return parseDrawingLines(lines, digits);
}

// A game drawn twice a day: midday first.
const Lines kTwice = {
    "12/9/2026 1 1 1",  "12/9/2026 2 2 2",  "12/10/2026 3 2 1", "12/10/2026 4 4 4",
    "12/11/2026 1 2 3", "12/11/2026 6 5 4", "12/12/2026 7 7 8",
};

// Every play gets id 1 and saved date 12/9/2026. parseWager's result is dereferenced, so the type
// must be a valid play type name.
SavedPlay play(const std::string& type, PlayCover cover, Lines tickets) {
    SavedPlay p;
    p.id = 1;
    p.saved = day(12, 9);
    p.wager = *parseWager(type);
    p.cover = cover;
    p.tickets = std::move(tickets);
    return p;
}

// The fields are positional: span, count, the place the count starts after, two dates that a Next
// span leaves empty, and the draw choice.
PlayCover next(int count, std::optional<DrawingPlace> after, DrawChoice draw = DrawChoice::Whole) {
    return {PlaySpan::Next, count, after, {}, {}, draw};
}

// A date span uses count 1 and no starting place; both end dates are given.
PlayCover dates(QDate from, QDate to, DrawChoice draw = DrawChoice::Whole) {
    return {PlaySpan::Dates, 1, std::nullopt, from, to, draw};
}

// Joins name and number, for example "12/10/2026 evening 4 4 4", so expected lists read like the
// user sees them.
std::vector<std::string> names(const std::vector<CoveredDrawing>& covered) {
    std::vector<std::string> out;
    for (const CoveredDrawing& c : covered)
        out.push_back(c.name + " " + c.number);
    return out;
}

// The tests contrast this game, whose drawings are named midday or evening, with "Test Pick-3",
// whose drawings get no draw name.
const PlayGame kGame{"Test Pick-3 Midday Evening", 3};

} // namespace

TEST(PlayCheck, APlayCoversTheDrawingsItsSpanNames) {
    const DrawingHistory h = history(kTwice);
    // 12/12 has a single drawing, so the newest place is (12/12, 1). A history with no parsable
    // line has no newest drawing.
    EXPECT_EQ(newestDrawing(h), (DrawingPlace{day(12, 12), 1}));
    EXPECT_EQ(newestDrawing(history({"x"})), std::nullopt);
    // Each case pairs a cover with the drawings it should yield, in order. Asking for five after
    // 12/11 evening yields only the one that exists. Starting after the newest drawing yields
    // none. No starting place begins at the first drawing.
    struct Case {
        const char* what;
        PlayCover cover;
        std::vector<std::string> covered;
    } cases[] = {
        {"the next drawing", next(1, DrawingPlace{day(12, 10), 1}), {"12/10/2026 evening 4 4 4"}},
        {"the next three",
         next(3, DrawingPlace{day(12, 10), 2}),
         {"12/11/2026 midday 1 2 3", "12/11/2026 evening 6 5 4", "12/12/2026 midday 7 7 8"}},
        {"the next two evenings",
         next(2, DrawingPlace{day(12, 9), 2}, DrawChoice::Evening),
         {"12/10/2026 evening 4 4 4", "12/11/2026 evening 6 5 4"}},
        {"more than were drawn yet",
         next(5, DrawingPlace{day(12, 11), 2}),
         {"12/12/2026 midday 7 7 8"}},
        {"none drawn yet", next(1, DrawingPlace{day(12, 12), 1}), {}},
        {"from the first drawing", next(1, std::nullopt), {"12/9/2026 midday 1 1 1"}},
        {"dates, both ends included",
         dates(day(12, 10), day(12, 11)),
         {"12/10/2026 midday 3 2 1", "12/10/2026 evening 4 4 4", "12/11/2026 midday 1 2 3",
          "12/11/2026 evening 6 5 4"}},
        {"dates, middays",
         dates(day(12, 11), day(12, 31), DrawChoice::Midday),
         {"12/11/2026 midday 1 2 3", "12/12/2026 midday 7 7 8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(names(coveredDrawings(play("Box", c.cover, {"1 2 3"}), h, kGame)), c.covered);
    }
    // A game drawn once a day names no draw, and its draw choice takes every drawing.
    const DrawingHistory once =
        history({"12/9/2026 1 1 1", "bad line", "12/10/2026 1 2", "12/11/2026 3 3 3"});
    const PlayGame onceGame{"Test Pick-3", 3};
    // The evening choice does not filter a once-a-day game. "bad line" and the two-digit line are
    // dropped on parsing, so the next two after 12/9 find only 12/11.
    EXPECT_EQ(names(coveredDrawings(
                  play("Box", next(2, DrawingPlace{day(12, 9), 1}, DrawChoice::Evening), {"1 2 3"}),
                  once, onceGame)),
              (std::vector<std::string>{"12/11/2026 3 3 3"}));
    // 12/10 lost one of its drawings and nothing says which: a play of every
    // draw covers it, by name of its date alone; a play of one draw does not.
    const DrawingHistory lost = history({"12/9/2026 1 1 1", "12/9/2026 2 2 2", "12/10/2026 3 2 1",
                                         "12/11/2026 1 2 3", "12/11/2026 6 5 4"});
    // The history lists 12/10 once in a twice-daily game, so its place cannot be told.
    EXPECT_EQ(names(coveredDrawings(play("Box", dates(day(12, 10), day(12, 11)), {"1 2 3"}), lost,
                                    kGame)),
              (std::vector<std::string>{"12/10/2026 (draw not known) 3 2 1",
                                        "12/11/2026 midday 1 2 3", "12/11/2026 evening 6 5 4"}));
    // The midday choice leaves out the 12/10 drawing of unknown draw, so only 12/11 midday
    // remains.
    EXPECT_EQ(names(coveredDrawings(
                  play("Box", dates(day(12, 10), day(12, 11), DrawChoice::Midday), {"1 2 3"}), lost,
                  kGame)),
              (std::vector<std::string>{"12/11/2026 midday 1 2 3"}));
    // December has 31 days and two drawings each, which gives 62. Choosing evenings halves it to
    // 31. A Next span plans exactly its count.
    EXPECT_EQ(plannedDrawings(play("Box", dates(day(12, 1), day(12, 31)), {}), true), 62);
    EXPECT_EQ(
        plannedDrawings(play("Box", dates(day(12, 1), day(12, 31), DrawChoice::Evening), {}), true),
        31);
    EXPECT_EQ(plannedDrawings(play("Box", next(7, std::nullopt), {}), true), 7);
}

TEST(PlayCheck, WinsArePricedFromTheTableOfTheDrawingsDateAtThePlaysStake) {
    PlayGame game = kGame;
    // Payouts are given per 0.50 stake. The entry dated from 11/14/2022 is the only version, so
    // earlier drawings have no table.
    game.table = parsePrizeTable({"game Test Pick-3 Midday Evening", "digits 3", "from 11/14/2022",
                                  "Straight: 250.00 per 0.50; stakes 0.50 1.00",
                                  "Box 3-way: 80.00 per 0.50; stakes 0.50 1.00",
                                  "Box 6-way: 40.00 per 0.50; stakes 0.50 1.00",
                                  "Front Pair: 25.00 per 0.50", "Back Pair: 25.00 per 0.50",
                                  "Split Pair: prize not known"},
                                 "prizes/test.txt");
    // Against the draw 1 2 3: the first two tickets match in any order, 1 2 9 shares the front
    // pair, and 1 5 3 shares the split pair. 5 6 7 matches nothing.
    const Lines tickets = {"1 2 3", "3 2 1", "1 2 9", "5 6 7", "1 5 3"};
    const auto wins = [&](const std::string& type, std::optional<Cents> stake, QDate date) {
        SavedPlay p = play(type, next(1, std::nullopt), tickets);
        p.stake = stake;
        std::vector<std::string> out;
        for (const PlayWin& w : playWinsOn(p, {{date, 1}, "1 2 3"}, game))
            out.push_back(w.ticket + " " + w.kind + " " +
                          (w.prizeKnown ? roundDollarText(w.cents) : "not known"));
        return out;
    };
    using Wins = std::vector<std::string>;
    const QDate now = day(12, 11);
    // Straight at 0.50 pays the table's 250.00 as it stands.
    EXPECT_EQ(wins("Straight", 50, now), Wins{"1 2 3 Straight $250"});
    // At a 1.00 stake the 40.00 Box 6-way payout doubles to $80 for each ticket that matches in
    // any order.
    EXPECT_EQ(wins("Box", 100, now), (Wins{"1 2 3 Box 6-way $80", "3 2 1 Box 6-way $80"}));
    // Straight/Box at 1.00 splits into two 0.50 halves. The exact ticket earns 250 + 40 = $290,
    // while 3 2 1 earns only the box half, $40.
    EXPECT_EQ(wins("Straight/Box", 100, now),
              (Wins{"1 2 3 Straight/Box 6-way $290", "3 2 1 Straight/Box 6-way $40"}));
    // Every order of each ticket is played straight, so both 1 2 3 and 3 2 1 contain the exact
    // order and each pays $250.
    EXPECT_EQ(wins("Combo", 50, now), (Wins{"1 2 3 Combo $250", "3 2 1 Combo $250"}));
    EXPECT_EQ(wins("Front Pair", 50, now), (Wins{"1 2 3 Front Pair $25", "1 2 9 Front Pair $25"}));
    EXPECT_EQ(wins("Split Pair", 50, now),
              (Wins{"1 2 3 Split Pair not known", "1 5 3 Split Pair not known"}));
    // A play type alone, and a drawing older than every version of the table.
    EXPECT_EQ(wins("Straight", std::nullopt, now), Wins{"1 2 3 Straight not known"});
    // 11/13/2022 is one day before the table's first date, so the prize is not known.
    EXPECT_EQ(wins("Straight", 50, day(11, 13, 2022)), Wins{"1 2 3 Straight not known"});
    // A Combo pays a stake on every order of every ticket.
    SavedPlay combo = play("Combo", next(1, std::nullopt), tickets);
    combo.stake = 50;
    // Each of the five tickets has 3 different digits, so 6 orders: 30 orders × 50 cents = 1500.
    // As Straight the same play costs 5 × 50 = 250.
    EXPECT_EQ(playCostPerDrawing(combo, 3), 1500);
    combo.wager = Wager::Straight;
    EXPECT_EQ(playCostPerDrawing(combo, 3), 250);
}

TEST(PlayCheck, ACheckRecordsNewDrawingsOnceAndWritesNothingWhenNothingIsNew) {
    QTemporaryDir dir;
    const std::string path = localPath(dir.path()) + "/Plays.txt";
    // The three plays are: Box for two drawings after 12/10 evening, Straight on every evening
    // from 12/10, and Box after 12/12 evening. No drawing after 12/12 evening exists yet, so the
    // last play never gets one.
    SavedPlay box = play("Box", next(2, DrawingPlace{day(12, 10), 2}), {"3 2 1", "9 9 9"});
    SavedPlay evenings =
        play("Straight", dates(day(12, 10), day(12, 31), DrawChoice::Evening), {"6 5 4"});
    SavedPlay later = play("Box", next(1, DrawingPlace{day(12, 12), 2}), {"1 2 3"});
    addPlay(path, 3, box);
    addPlay(path, 3, evenings);
    addPlay(path, 3, later);

    // Up to 12/10/2026: only the date play has a drawing.
    Lines lines(kTwice.begin(), kTwice.begin() + 4);
    // The first four lines run through 12/10 evening. Only the evening play covers 4 4 4, and its
    // 6 5 4 does not match.
    PlaysCheck check = checkPlays(path, history(lines), kGame);
    EXPECT_EQ(playsCheckLine(check), "1 play checked on 12/10/2026 evening: no win");

    // 12/11/2026 midday and evening come in one import.
    lines.push_back(kTwice[4]);
    lines.push_back(kTwice[5]);
    // The Box play covers both new drawings and wins with 3 2 1 at midday. The evening play wins
    // with 6 5 4. kGame has no prize table, so the prizes are not known.
    check = checkPlays(path, history(lines), kGame);
    EXPECT_EQ(check.playsChecked, 2);
    EXPECT_TRUE(check.written);
    EXPECT_EQ(playsCheckLine(check),
              "2 plays checked on 2 drawings, 12/11/2026 midday to 12/11/2026 evening: 2 wins, "
              "prizes not known");

    // The same history again: nothing new, and the file is left as it is.
    struct stat before {};
    // The inode is compared afterwards, so a file replaced by identical bytes would still fail the
    // test.
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    const std::string bytes = readFileBytes(path);
    check = checkPlays(path, history(lines), kGame);
    EXPECT_FALSE(check.written);
    EXPECT_EQ(playsCheckLine(check), "");
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(readFileBytes(path), bytes);

    // A drawing corrected in the history is checked again with its new number.
    lines[4] = "12/11/2026 9 9 9";
    check = checkPlays(path, history(lines), kGame);
    EXPECT_EQ(playsCheckLine(check), "1 play checked on 12/11/2026 midday: no win");
    const PlayLedger ledger = readPlayLedger(path, 3);
    ASSERT_EQ(ledger.plays.size(), 3u);
    // Checked drawings are kept in drawing order, and the midday entry now carries the corrected
    // number.
    EXPECT_EQ(ledger.plays[0].checked, (std::vector<CheckedDrawing>{{{day(12, 11), 1}, "9 9 9"},
                                                                    {{day(12, 11), 2}, "6 5 4"}}));
    EXPECT_EQ(ledger.plays[1].checked, (std::vector<CheckedDrawing>{{{day(12, 10), 2}, "4 4 4"},
                                                                    {{day(12, 11), 2}, "6 5 4"}}));
    EXPECT_TRUE(ledger.plays[2].checked.empty());
}

TEST(PlayCheck, TheLineSaysTheWinsAndWhatTheyPay) {
    // Builds a check result by hand with two plays on one drawing. Only the first has wins, so the
    // wording can be tested without a history.
    const auto line = [](std::vector<PlayWin> wins, std::string tableProblem = {}) {
        PlaysCheck check;
        check.tableProblem = std::move(tableProblem);
        check.playsChecked = 2;
        check.checked.push_back({1, {{day(12, 11), 2}, "12/11/2026 evening", "1 2 3"}, wins});
        check.checked.push_back({2, {{day(12, 11), 2}, "12/11/2026 evening", "1 2 3"}, {}});
        return playsCheckLine(check);
    };
    // A single kind of win names its kind and the total of known prizes. Two 40.00 wins give $80.
    EXPECT_EQ(line({{"3 2 1", "Box 6-way", 4000, true}}),
              "2 plays checked on 12/11/2026 evening: 1 win, Box 6-way, $40");
    EXPECT_EQ(line({{"3 2 1", "Box 6-way", 0, false}}),
              "2 plays checked on 12/11/2026 evening: 1 win, Box 6-way, prize not known");
    EXPECT_EQ(line({{"3 2 1", "Box 6-way", 4000, true}, {"1 2 3", "Box 6-way", 4000, true}}),
              "2 plays checked on 12/11/2026 evening: 2 wins, Box 6-way, $80");
    // With mixed kinds the kind is left out; the known total is shown with a count of prizes not
    // known.
    EXPECT_EQ(line({{"1 2 3", "Straight", 25000, true}, {"1 2 3", "Box 6-way", 0, false}}),
              "2 plays checked on 12/11/2026 evening: 2 wins, $250, 1 prize not known");
    EXPECT_EQ(line({}), "2 plays checked on 12/11/2026 evening: no win");
    // A damaged table is named, as the cost report names it.
    EXPECT_EQ(line({{"3 2 1", "Box 6-way", 0, false}}, "The prize table NJ.txt cannot be read."),
              "2 plays checked on 12/11/2026 evening: 1 win, Box 6-way, prize not known. The prize "
              "table NJ.txt cannot be read.");
}

// Tests the plays grid: per-play cost, wins and prizes, and a Total row.
TEST(PlayCheck, TheLedgerGridAddsUpCostsPrizesAndTheRunningNet) {
    const DrawingHistory h = history(kTwice);
    SavedPlay staked = play("Box", next(2, DrawingPlace{day(12, 10), 2}), {"3 2 1", "9 9 9"});
    // Cost for the staked play: 2 tickets × 0.50 × 2 checked drawings = $2. No prize is known, so
    // the running net is -$2.
    staked.stake = 50;
    staked.checked = {{{day(12, 11), 1}, "1 2 3"}, {{day(12, 11), 2}, "6 5 4"}};
    SavedPlay bare =
        play("Straight", dates(day(12, 11), day(12, 12), DrawChoice::Evening), {"6 5 4"});
    // Has no stake, so its cost cannot be computed. It covers two evenings, 12/11 and 12/12, of
    // which only 12/11 has been checked.
    bare.id = 2;
    bare.checked = {{{day(12, 11), 2}, "6 5 4"}};
    // The playsGrid argument is a ledger holding a single play. The grid gets one row for that
    // play plus the Total row.
    const GridData grid = playsGrid({{staked}}, h, kGame);
    EXPECT_EQ(grid.titles, (QStringList{"Play", "Saved", "Type", "Stake", "Tickets", "Drawings",
                                        "Checked", "Cost", "Wins", "Prizes", "Running Net"}));
    ASSERT_EQ(grid.rows.size(), 2u);
    EXPECT_EQ(grid.rows[0], (QStringList{"1", "12/9/2026", "Box", "$0.50", "2",
                                         "next 2 drawings after 12/10/2026 evening", "2 of 2", "$2",
                                         "1", "prize not known", "-$2"}));
    EXPECT_EQ(grid.rows[1].first(), "Total");
    const GridData both = playsGrid({{staked, bare}}, h, kGame);
    EXPECT_EQ(both.rows[1].mid(5, 2),
              (QStringList{"12/11/2026 to 12/12/2026, evening drawings", "1 of 2"}));
    EXPECT_EQ(both.rows[1][7], "cost not known");
    // Each play has one win, on 12/11 midday and 12/11 evening. Both prizes are not known, so the
    // known prize sum is $0 and both are left out.
    EXPECT_EQ(
        playsTotalText({{staked, bare}}, h, kGame),
        "2 plays: cost not known for 1 play, 2 wins, prizes $0; 2 prizes not known, left out");
    const GridData drawings = playDrawingsGrid(staked, h, kGame);
    EXPECT_EQ(drawings.rows[0],
              (QStringList{"12/11/2026 midday", "1 2 3", "3 2 1 Box 6-way", "prize not known"}));
    EXPECT_EQ(drawings.rows[1], (QStringList{"12/11/2026 evening", "6 5 4", "none", ""}));
    const Lines printed = gridPrintLines(drawings);
    // Each column except the last is padded to its widest cell plus two spaces. "12/11/2026
    // evening" is 18 wide, which gives the Drawing column 20.
    EXPECT_EQ(printed[0], "Drawing             Number  Wins             Prize");
    // Index 2 is the first data row, so one printed line sits between the heading and the data.
    EXPECT_EQ(printed[2], "12/11/2026 midday   1 2 3   3 2 1 Box 6-way  prize not known");
}
