/*
 * Prices a ticket list for --report. check refuses other commands' options and validates the
 * report's own through reportUsageProblem; execute then runs runReport through runReadingOnly.
 * runReport finds the game's prize table and checks the play and the list. It then either prints
 * what one drawing costs and could win, or reads the history and back-tests the list over a dated
 * span beside random lists.
 */
#include "app/report_command.h"

#include "logic/core/app_state.h"
#include "logic/core/drawing_date.h"
#include "logic/core/errors.h"
#include "logic/core/line_file.h"
#include "logic/core/text_util.h"
#include "logic/games/drawing_history.h"
#include "logic/games/game_folder.h"
#include "logic/games/lottery_set.h"
#include "logic/money/dollar_backtest.h"
#include "logic/money/list_odds.h"
#include "logic/money/prize_table.h"
#include "logic/money/ticket_prize.h"

#include <ostream>

namespace {

// Joins every wager's name with ", " for the --play message, with no separator before the first
// name.
std::string wagerList() {
    std::string names;
    for (Wager w : kWagers)
        names += std::string(names.empty() ? "" : ", ") + wagerName(w);
    return names;
}

// An absent option leaves an empty string or nullopt. --report is lowered, so Cost and COST both
// match. randomLists and seed keep their defaults of 100 and 1 unless given.
ReportOptions reportOptions(const CommandArguments& arguments) {
    ReportOptions report;
    report.kind = arguments.value("--report").value_or("").toLower().toStdString();
    report.list = arguments.path("--list");
    report.play = arguments.text("--play").value_or("");
    report.stake = arguments.text("--stake").value_or("");
    if (const auto random = arguments.value("--random"))
        report.randomLists = int(random->toULongLong());
    if (const auto seed = arguments.value("--seed"))
        report.seed = seed->toULongLong();
    report.csv = arguments.has("--csv");
    report.game = arguments.text("--game");
    report.from = arguments.text("--from");
    report.to = arguments.text("--to");
    return report;
}

// A count of random lists or a seed: checked as it is read.
CommandOption wholeNumberOption(const QString& name, std::optional<qulonglong> most) {
    // A value that is not a whole number, or is above most, throws UsageError. For example,
    // --random 100001 gives "--random needs a whole number up to 100000", while --seed has no cap.
    return {name, true, [name, most](const QString& value) {
                bool ok = false;
                const qulonglong n = value.toULongLong(&ok);
                if (!ok || (most && n > *most))
                    throw UsageError{name.toStdString() + " needs a whole number" +
                                     (most ? " up to " + std::to_string(*most) : "")};
            }};
}

const char* const kUsage =
    "       zarvento --report cost --list FILE --play TYPE --stake S [--game NAME] [--csv]\n"
    "       zarvento --report backtest --list FILE --play TYPE --stake S --from DATE --to DATE\n"
    "                [--random N] [--seed K] [--game NAME] [--csv]\n";

const char* const kHelp =
    "  --report cost       what the ticket list costs for one drawing, the exact chance that\n"
    "                      it wins anything and its expected return, from the game's prize\n"
    "                      table (prizes/*.txt in the working folder; its latest version)\n"
    "  --report backtest   the list played on every drawing from --from to --to, in dollars,\n"
    "                      beside --random N random lists of the same size (default 100)\n"
    "                      drawn from --seed K (default 1): the same seed, the same lists\n"
    "  --list FILE         the ticket list, one ticket a line (\"1 2 3\"; blank lines are\n"
    "                      skipped, a list without a ticket is refused)\n"
    "  --play TYPE         Straight, Box, Straight/Box, Combo, Front Pair, Back Pair or\n"
    "                      Split Pair (any case, blanks optional: straightbox, front-pair)\n"
    "  --stake S           the stake in dollars: 0.50, 1; a Combo pays one stake per order\n"
    "  --csv               the cost report as one row play,stake,tickets,cost,chance,\n"
    "                      expected_return,prizes_not_known; the back-test as one row a\n"
    "                      drawing date,number,cost,winning_tickets,prize,prizes_not_known,\n"
    "                      priced; header line first, money in dollars with two decimals,\n"
    "                      the chance with six decimals. A prize that is not known is\n"
    "                      counted, never guessed: the expected return is then empty, and\n"
    "                      Net counts only the priced drawings (those whose every prize of\n"
    "                      the play the table knows).\n";

const char* const kExitStatus =
    "With --report: 0 written, 1 the list, prize table, play or dates cannot be used,\n"
    "2 a wrong command line.\n";

} // namespace

std::optional<std::string> reportUsageProblem(const ReportOptions& o, bool fromGiven,
                                              bool toGiven) {
    // The checks run in order and the first failure is returned, so a bad kind hides every later
    // problem.
    if (o.kind != "cost" && o.kind != "backtest")
        return "--report is cost or backtest";
    if (o.list.empty() || o.play.empty() || o.stake.empty())
        return "--report needs --list FILE, --play TYPE and --stake S";
    if (!parseWager(o.play))
        return "--play is one of " + wagerList();
    const auto stake = parseMoney(o.stake);
    // A stake that reads as zero, such as 0.00, is refused just like one that does not read.
    if (!stake || *stake == 0)
        return "--stake needs dollars and cents, such as 0.50 or 1";
    if (o.kind == "backtest" && (!fromGiven || !toGiven))
        return "--report backtest needs --from DATE and --to DATE";
    if (o.kind == "cost" && (fromGiven || toGiven))
        return "--from and --to go with --report backtest";
    return std::nullopt;
}

void runReport(const ReportOptions& o, const std::string& appDir, std::ostream& out,
               const std::string& shippedDir) {
    const AppState state = gameOfCommand(appDir, o.game);
    // Any digit count other than 4 is read as 3 digits.
    const int digits = state.digitCount == 4 ? 4 : 3;
    auto table = findPrizeTable(prizeFolder(appDir), state.gameName);
    // The shipped table is used only when the working folder's prize folder does not exist at all;
    // a prize folder that exists without this game's table is an error.
    if (!table && !shippedDir.empty() && !pathExists(prizeFolder(appDir)))
        table = findPrizeTable(prizeFolder(shippedDir), state.gameName);
    if (!table)
        throw AppError("The game \"" + state.gameName + "\" has no prize table in " +
                       prizeFolder(appDir) + ": make one (a file of *.txt naming the game) first.");
    // Both parses already succeeded in reportUsageProblem, which check runs, so these dereferences
    // rely on check coming first.
    const Play play{*parseWager(o.play), *parseMoney(o.stake)};
    if (const auto problem = playProblem(*table, play))
        throw AppError(*problem);
    const ListTickets list = ticketsOfLines(readLines(o.list), digits);
    if (!list.notTickets.empty()) {
        // Only the first bad line is quoted, by its 1-based number (line - 1 indexes the lines
        // read); the count of all the bad lines follows.
        const int line = list.notTickets.front();
        throw AppError("Line " + std::to_string(line) + " of the list " + o.list + " (\"" +
                       quotedLine(readLines(o.list)[size_t(line - 1)]) + "\") is not a ticket of " +
                       std::to_string(digits) + " digits; " +
                       countedText((long long)list.notTickets.size(), "line is", "lines are") +
                       " not.");
    }
    if (list.tickets.empty())
        throw AppError("The list " + o.list + " holds no ticket: there is nothing to price.");
    if (const auto problem = unwinnableTickets(play, list.tickets))
        throw AppError(*problem);
    if (o.kind == "cost") {
        // Cost prices with the table's current version alone, which the text report names beside
        // the table's path.
        const PrizeVersion* version = table->current();
        const ListOdds odds = computeListOdds(version, digits, play, list.tickets);
        if (o.csv) {
            // A return not known is an empty cell, with the count that makes it so.
            out << "play,stake,tickets,cost,chance,expected_return,prizes_not_known\n"
                << wagerName(play.wager) << "," << centsText(play.stake) << "," << odds.tickets
                << "," << centsText(odds.cost) << "," << fractionText(odds.chance()) << ","
                << (odds.returnKnown() ? centsText(odds.expectedReturn()) : std::string()) << ","
                << odds.unknownWins << "\n";
        } else {
            out << costReport(odds, play, state.gameName,
                              table->path + ", " + versionText(version));
        }
        return;
    }
    const std::string path = gameFolderOf(state).history();
    const SharedHistory history = readDrawingHistory(path, digits);
    if (!history)
        throw AppError("There is no drawing history " + path + ".");
    // check required both --from and --to for backtest, so both optionals hold values here.
    const DrawingDate from(*o.from), to(*o.to);
    // Each end must be a date the history holds a drawing on, not merely a date inside its range;
    // otherwise an AppError is thrown (exit 1).
    for (const DrawingDate& date : {from, to})
        if (!holdsDrawingOn(*history, date))
            throw AppError("No drawing of " + path + " is dated " + date.text() + ".");
    const DrawingHistory span = drawingSpan(*history, from, to);
    const DollarBacktest test =
        runDollarBacktest(*table, play, list.tickets, span, o.randomLists, o.seed);
    out << (o.csv ? backtestCsv(test) : backtestReport(test, state.gameName));
}

QList<CommandOption> ReportCommand::options() const {
    // --random takes at most 100000 lists, --seed any whole number toULongLong reads, and --csv
    // takes no value.
    return {{"--report"},
            {"--list"},
            {"--play"},
            {"--stake"},
            wholeNumberOption("--random", 100000),
            wholeNumberOption("--seed", std::nullopt),
            {"--csv", false},
            {"--game"},
            {"--from"},
            {"--to"}};
}

std::string ReportCommand::usage() const {
    return kUsage;
}

std::string ReportCommand::help() const {
    return kHelp;
}

std::string ReportCommand::exitStatus() const {
    return kExitStatus;
}

void ReportCommand::check(const CommandArguments& arguments) const {
    // Any option of import, update or stats refuses --report, with one message listing what it
    // does take.
    for (const char* other : {"--import", "--update", "--stats", "--file-game", "--source",
                              "--draw", "--last", "--dry-run"})
        if (arguments.has(other))
            throw UsageError{"--report goes with --list, --play, --stake, --game, --from, --to, "
                             "--random, --seed, --csv and --folder only"};
    const ReportOptions report = reportOptions(arguments);
    // Any kind other than backtest, a mistyped one included, refuses --random and --seed before
    // reportUsageProblem names the bad kind.
    if (report.kind != "backtest" && (arguments.has("--random") || arguments.has("--seed")))
        throw UsageError{"--random and --seed go with --report backtest"};
    if (const auto problem =
            reportUsageProblem(report, arguments.has("--from"), arguments.has("--to")))
        throw UsageError{*problem};
}

int ReportCommand::execute(const CommandArguments& arguments, const CommandContext& context) const {
    const ReportOptions report = reportOptions(arguments);
    // runReadingOnly passes the lambda the working and shipped folders; a report that ends
    // normally exits with kImportDone (0).
    return runReadingOnly(arguments, context,
                          [&](const std::string& work, const std::string& shipped) {
                              runReport(report, work, context.out, shipped);
                              return int(kImportDone);
                          });
}

// Called by the merge and stats checks. Any of the report's own options on those lines is a usage
// error; --game, --from and --to are not checked, since other commands share them.
void ReportCommand::refuseWithoutIt(const CommandArguments& arguments) {
    const ReportOptions report = reportOptions(arguments);
    if (!report.list.empty() || !report.play.empty() || !report.stake.empty() ||
        arguments.has("--random") || arguments.has("--seed") || report.csv)
        throw UsageError{"--list, --play, --stake, --random, --seed and --csv go with --report"};
}
