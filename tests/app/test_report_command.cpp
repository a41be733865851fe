/*
 * Drives the program's command line in-process through runCommandLine and checks its two --report
 * modes: cost prices a ticket list against a prize table, and backtest replays a drawing history.
 * Each test builds a temporary game folder with a prize table, a three-ticket list and a history.
 * It then compares the exit code and the captured standard output and error text. Exit code 0 is
 * success, 2 marks options that are wrong in form, and 1 marks well-formed options that the
 * folder's files cannot serve; in the failing runs here, standard output stays empty.
 */
#include "app/command_line.h"
#include "logic/core/line_file.h"
#include "support/program_folder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Holds the exit code and everything one run wrote to the two streams.
struct Outcome {
    int code;
    std::string out, err;
};

// Runs the command line as if typed. A program name goes first, the test folder is named with
// --folder and is also passed as the program folder, and a fixed today date keeps results
// independent of the clock.
Outcome run(const ProgramFolder& folder, QStringList args) {
    std::ostringstream out, err;
    args.prepend("zarvento");
    args << "--folder" << QString::fromStdString(folder.dir());
    const int code = runCommandLine(args, folder.dir(), out, err, QDate(2026, 12, 12));
    return {code, out.str(), err.str()};
}

// The prize table for the folder's game: three-digit numbers, each line paying its amount for a
// 0.50 stake, valid from the "from" date on, so drawings before that date cannot be priced.
const Lines kTable{"game NJ Pick-3 Midday",
                   "digits 3",
                   "from 11/14/2022",
                   "Straight: 250.00 per 0.50",
                   "Box 3-way: 80.00 per 0.50",
                   "Box 6-way: 40.00 per 0.50",
                   "Front Pair: 25.00 per 0.50",
                   "Back Pair: 25.00 per 0.50"};

// A folder of the game with its table, a list and a history across the
// table's first date.
struct ReportFolder : ProgramFolder {
    // The history holds two drawings before the table's first date, so backtests over it mix
    // unpriced and priced rows; its last drawing lies after the --to used below.
    ReportFolder() : ProgramFolder("NJ Pick-3 Midday", 3) {
        QDir().mkpath(QString::fromStdString(path("prizes")));
        write("prizes/NJ.txt", kTable);
        write("list.tkt", {"1 2 3", "1 2 3", "4 4 5"});
        setHistory({"11/12/2022 1 2 3", "11/13/2022 3 2 1", "11/14/2022 1 2 3", "11/14/2022 5 5 5",
                    "11/15/2022 2 1 3", "11/16/2022 0 0 0"});
    }
    // Returns the full path of the list, in the form --list takes.
    QString list() const { return QString::fromStdString(path("list.tkt")); }
};

// Four drawings on four days across a new year, for the back-test's From and To.
struct SpanFolder : ReportFolder {
    // Replaces the inherited history; the table and list stay as ReportFolder wrote them.
    SpanFolder() {
        setHistory({"12/30/2022 1 2 3", "1/2/2023 3 2 1", "1/3/2023 4 4 5", "1/4/2023 0 0 0"});
    }
    // The Box back-test in CSV from `from` to `to`.
    Outcome backtest(const QString& from, const QString& to) const {
        return run(*this, {"--report", "backtest", "--list", list(), "--play", "Box", "--stake",
                           "0.50", "--csv", "--from", from, "--to", to});
    }
};

} // namespace

TEST(ReportCommand, CostIsOneExactRow) {
    ReportFolder f;
    // Box: 6 orders of 1 2 3 pay two tickets $40, 3 orders of 4 4 5 pay $80:
    // (6 x 80 + 3 x 80) / 1000 = 72 cents a drawing.
    Outcome box = run(
        f, {"--report", "cost", "--list", f.list(), "--play", "box", "--stake", "0.5", "--csv"});
    // A lowercase --play box is accepted and printed as Box, and a stake of 0.5 comes out as 0.50.
    EXPECT_EQ(box.code, 0) << box.err;
    EXPECT_EQ(box.out, "play,stake,tickets,cost,chance,expected_return,prizes_not_known\n"
                       "Box,0.50,3,1.50,0.009000,0.72,0\n");
    // Combo buys every order of each ticket: each 1 2 3 costs six stakes and 4 4 5 three, 7.50 in
    // all. Each order pays Straight 250, so (12 x 250 + 3 x 250) / 1000 = 3.75, and the chance
    // stays 9 of 1000; only the row after the header is compared.
    Outcome combo = run(
        f, {"--report", "cost", "--list", f.list(), "--play", "Combo", "--stake", "0.50", "--csv"});
    EXPECT_EQ(combo.out.substr(combo.out.find('\n') + 1), "Combo,0.50,3,7.50,0.009000,3.75,0\n");
    // For Straight, the two 1 2 3 tickets cover one outcome, so 2 of 1000 win. They return (2 x
    // 250 + 250) / 1000 = 0.75 a drawing on a cost of 1.50, the 50 cents per dollar checked below.
    Outcome text =
        run(f, {"--report", "cost", "--list", f.list(), "--play", "Straight", "--stake", "0.50"});
    EXPECT_EQ(text.code, 0) << text.err;
    EXPECT_NE(text.out.find("Chance to win anything: 0.002000 (2 of 1000 outcomes, 1 in 500.0)"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("On average this list returns 50\xC2\xA2 of each dollar"),
              std::string::npos)
        << text.out;
}

TEST(ReportCommand, BacktestRowsLeaveUnknownPrizesOutAndRandomListsFollowTheSeed) {
    ReportFolder f;
    // Straight/Box at 1.00 costs 3.00 a drawing for the three tickets, and the span takes the
    // first five drawings but not the last.
    const QStringList args{"--report", "backtest", "--list", f.list(),     "--play", "Straight/Box",
                           "--stake",  "1.00",     "--from", "11/12/2022", "--to",   "11/15/2022"};
    Outcome csv = run(f, QStringList(args) << "--csv");
    EXPECT_EQ(csv.code, 0) << csv.err;
    // Before the table's first date nothing is priced: on the first drawing both 1 2 3 tickets win
    // both parts, giving 4 unknown prizes, and on the second they win Box only, giving 2. From
    // that date on, 1 2 3 pays 2 x (250 + 40) = 580, 5 5 5 wins nothing and 2 1 3 pays 2 x 40 =
    // 80.
    EXPECT_EQ(csv.out, "date,number,cost,winning_tickets,prize,prizes_not_known,priced\n"
                       "11/12/2022,1 2 3,3.00,2,0.00,4,no\n"
                       "11/13/2022,3 2 1,3.00,2,0.00,2,no\n"
                       "11/14/2022,1 2 3,3.00,2,580.00,0,yes\n"
                       "11/14/2022,5 5 5,3.00,0,0.00,0,yes\n"
                       "11/15/2022,2 1 3,3.00,2,80.00,0,yes\n");
    Outcome text = run(f, QStringList(args) << "--random"
                                            << "100"
                                            << "--seed"
                                            << "7");
    EXPECT_EQ(text.code, 0) << text.err;
    // Spent and Won count only the three priced drawings: 3 x 3.00 = 9.00 and 580 + 80 = 660. The
    // two unpriced drawings cost 6.00 and hold 4 + 2 = 6 unknown wins; four of the five drawings
    // win, and 5 5 5 is the only losing run.
    for (const char* line :
         {"Priced: 3 of them, 11/14/2022 to 11/15/2022\n", "Spent: $9.00\n", "Won: $660.00\n",
          "Net: $651.00\n",
          "Not priced: 2 drawings whose prizes of Straight/Box the table does not all know: their "
          "cost ($6.00) and known prizes ($0.00) are left out of Spent, Won and Net\n",
          "Winning drawings: 4 of 5", "Longest run without a win: 1 drawings\n",
          "Prize not known: 6 wins in 2 drawings\n", "Random lists: 100 of 3 tickets, seed 7\n"})
        EXPECT_NE(text.out.find(line), std::string::npos) << line << "\n" << text.out;
    // The same seed must give the same random-list report, and a different seed a different one.
    EXPECT_EQ(run(f, QStringList(args) << "--random"
                                       << "100"
                                       << "--seed"
                                       << "7")
                  .out,
              text.out);
    EXPECT_NE(run(f, QStringList(args) << "--random"
                                       << "100"
                                       << "--seed"
                                       << "8")
                  .out,
              text.out);
}

TEST(ReportCommand, BacktestDatesAreTheSameDayWithOrWithoutLeadingZeros) {
    const SpanFolder f;
    // Box at 0.50 costs 1.50 a drawing: 3 2 1 wins both 1 2 3 tickets at 40 each, and 4 4 5 wins
    // once at 80.
    const Outcome plain = f.backtest("1/2/2023", "1/3/2023");
    ASSERT_EQ(plain.code, 0) << plain.err;
    // The rows name the drawings as the history writes them.
    EXPECT_EQ(plain.out, "date,number,cost,winning_tickets,prize,prizes_not_known,priced\n"
                         "1/2/2023,3 2 1,1.50,2,80.00,0,yes\n"
                         "1/3/2023,4 4 5,1.50,1,80.00,0,yes\n");
    // Dates written with leading zeros select the same drawings, and the rows still show the dates
    // as the history writes them.
    const Outcome zeros = f.backtest("01/02/2023", "01/03/2023");
    EXPECT_EQ(zeros.code, 0) << zeros.err;
    EXPECT_EQ(zeros.out, plain.out);
}

TEST(ReportCommand, BacktestSpanFromEqualToIsThatDateAndFromAfterToIsRefused) {
    const SpanFolder f;
    // From and To are inclusive and compared as days, so the same day written with and without
    // zeros gives a one-drawing span.
    const Outcome same = f.backtest("1/3/2023", "01/03/2023");
    ASSERT_EQ(same.code, 0) << same.err;
    EXPECT_EQ(same.out, "date,number,cost,winning_tickets,prize,prizes_not_known,priced\n"
                        "1/3/2023,4 4 5,1.50,1,80.00,0,yes\n");
    // A reversed span is refused before anything is printed.
    const Outcome reversed = f.backtest("1/3/2023", "1/2/2023");
    EXPECT_EQ(reversed.code, 1);
    EXPECT_EQ(reversed.out, "");
    EXPECT_NE(reversed.err.find("From 1/3/2023 is after To 1/2/2023"), std::string::npos)
        << reversed.err;
}

TEST(ReportCommand, WrongOptionsAreUsageAndWhatCannotBeUsedIsRefused) {
    ReportFolder f;
    const QString list = f.list();
    // Each case holds the arguments, the expected exit code and a piece of the error text. The
    // first seven are usage faults (code 2); the last four are refusals from the folder's files
    // (code 1), such as a stake the table lacks or a From before the table's first date.
    struct Case {
        QStringList args;
        int code;
        std::string says;
    } cases[] = {
        {{"--report", "odds", "--list", list, "--play", "Box", "--stake", "1"},
         2,
         "cost or backtest"},
        {{"--report", "cost", "--list", list, "--play", "Exact", "--stake", "1"},
         2,
         "--play is one of"},
        {{"--report", "cost", "--list", list, "--play", "Box", "--stake", "1.005"}, 2, "--stake"},
        {{"--report", "cost", "--list", list, "--play", "Box"}, 2, "needs --list"},
        {{"--report", "backtest", "--list", list, "--play", "Box", "--stake", "0.50"}, 2, "--from"},
        {{"--report", "cost", "--list", list, "--play", "Box", "--stake", "0.50", "--seed", "1"},
         2,
         "go with --report backtest"},
        {{"--stats", "sums", "--csv"}, 2, "go with --report"},
        {{"--report", "cost", "--list", list, "--play", "Box", "--stake", "1"},
         1,
         "$1.00 is not a stake of Box: the prize table has $0.50."},
        {{"--report", "cost", "--list", list, "--play", "Split Pair", "--stake", "0.50"},
         1,
         "knows no prize of Split Pair"},
        {{"--report", "cost", "--list", list, "--play", "Box", "--stake", "0.50", "--game",
          "Demo Pick-4"},
         1,
         "has no prize table"},
        {{"--report", "backtest", "--list", list, "--play", "Box", "--stake", "0.50", "--from",
          "1/1/2020", "--to", "11/15/2022"},
         1,
         "is dated 1/1/2020"},
    };
    for (const auto& c : cases) {
        const Outcome r = run(f, c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // A list line that is not a ticket, a table line that cannot be read: named.
    f.write("list.tkt", {"1 2 3", "12 3"});
    Outcome badList =
        run(f, {"--report", "cost", "--list", list, "--play", "Box", "--stake", "0.50"});
    EXPECT_EQ(badList.code, 1);
    EXPECT_NE(badList.err.find("Line 2 of the list"), std::string::npos) << badList.err;
    EXPECT_NE(badList.err.find("digits; 1 line is not."), std::string::npos) << badList.err;
    // Blank lines are no fault; a list of none is nothing to price.
    f.write("list.tkt", {"1 2 3", "", "4 4 5", "  "});
    EXPECT_EQ(run(f, {"--report", "cost", "--list", list, "--play", "Box", "--stake", "0.50"}).code,
              0);
    // A list of only blank lines holds no ticket; that is a refusal with code 1, not a usage
    // fault.
    f.write("list.tkt", {"", ""});
    const Outcome empty =
        run(f, {"--report", "cost", "--list", list, "--play", "Box", "--stake", "0.50"});
    EXPECT_EQ(empty.code, 1);
    EXPECT_NE(empty.err.find("holds no ticket: there is nothing to price."), std::string::npos)
        << empty.err;
    f.write("list.tkt", {"1 2 3"});
    Lines broken = kTable;
    broken[4] = "Box 3-way: 80.00 per 50 cents";
    f.write("prizes/NJ.txt", broken);
    Outcome badTable =
        run(f, {"--report", "cost", "--list", list, "--play", "Box", "--stake", "0.50"});
    EXPECT_EQ(badTable.code, 1);
    EXPECT_NE(
        badTable.err.find("NJ.txt cannot be read: line 5 (\"Box 3-way: 80.00 per 50 cents\")"),
        std::string::npos)
        << badTable.err;
}

// The work folder has no prizes/ folder at all, so the table comes from the program folder passed
// as the second argument, laid out with manual/ and prizes/.
TEST(ReportCommand, AWorkingFolderNoStartHasFilledTakesTheShippedTables) {
    ReportFolder work;
    QTemporaryDir program;
    const std::string programDir = program.path().toStdString() + "/";
    QDir().mkpath(program.path() + "/manual");
    QDir().mkpath(program.path() + "/prizes");
    writeLines(programDir + "manual/index.html", {"<title>Contents</title>"});
    writeLines(programDir + "prizes/NJ.txt", kTable);
    QDir(QString::fromStdString(work.path("prizes"))).removeRecursively();
    // Calls runCommandLine directly, because run would pass the work folder as the program folder
    // too.
    const auto cost = [&] {
        std::ostringstream out, err;
        const int code = runCommandLine({"zarvento", "--report", "cost", "--list", work.list(),
                                         "--play", "Straight", "--stake", "0.50", "--csv",
                                         "--folder", QString::fromStdString(work.dir())},
                                        programDir, out, err, QDate(2026, 12, 12));
        return std::make_pair(code, out.str() + err.str());
    };
    EXPECT_EQ(cost(), std::make_pair(0, std::string("play,stake,tickets,cost,chance,expected_"
                                                    "return,prizes_not_known\nStraight,0.50,3,"
                                                    "1.50,0.002000,0.75,0\n")));
    // Once the folder has its own prizes/, a table it lacks is not taken from elsewhere.
    QDir().mkpath(QString::fromStdString(work.path("prizes")));
    // Once the work folder has an empty prizes/, the lookup fails with code 1.
    EXPECT_EQ(cost().first, 1);
}
