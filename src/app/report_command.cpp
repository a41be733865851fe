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

std::string wagerList() {
    std::string names;
    for (Wager w : kWagers)
        names += std::string(names.empty() ? "" : ", ") + wagerName(w);
    return names;
}

} // namespace

std::optional<std::string> ReportUsageProblem(const ReportOptions& o, bool fromGiven,
                                              bool toGiven) {
    if (o.kind != "cost" && o.kind != "backtest")
        return "--report is cost or backtest";
    if (o.list.empty() || o.play.empty() || o.stake.empty())
        return "--report needs --list FILE, --play TYPE and --stake S";
    if (!parseWager(o.play))
        return "--play is one of " + wagerList();
    const auto stake = parseMoney(o.stake);
    if (!stake || *stake == 0)
        return "--stake needs dollars and cents, such as 0.50 or 1";
    if (o.kind == "backtest" && (!fromGiven || !toGiven))
        return "--report backtest needs --from DATE and --to DATE";
    if (o.kind == "cost" && (fromGiven || toGiven))
        return "--from and --to go with --report backtest";
    return std::nullopt;
}

void RunReport(const ReportOptions& o, const std::string& appDir, std::ostream& out,
               const std::string& shippedDir) {
    const AppState state = GameOfCommand(appDir, o.game);
    const int digits = state.DigitCount == 4 ? 4 : 3;
    auto table = FindPrizeTable(prizeFolder(appDir), state.GameName);
    if (!table && !shippedDir.empty() && !pathExists(prizeFolder(appDir)))
        table = FindPrizeTable(prizeFolder(shippedDir), state.GameName);
    if (!table)
        throw AppError("The game \"" + state.GameName + "\" has no prize table in " +
                       prizeFolder(appDir) + ": make one (a file of *.txt naming the game) first.");
    const Play play{*parseWager(o.play), *parseMoney(o.stake)};
    if (const auto problem = PlayProblem(*table, play))
        throw AppError(*problem);
    const ListTickets list = TicketsOfLines(readLines(o.list), digits);
    if (!list.notTickets.empty()) {
        const int line = list.notTickets.front();
        throw AppError("Line " + std::to_string(line) + " of the list " + o.list + " (\"" +
                       quotedLine(readLines(o.list)[size_t(line - 1)]) + "\") is not a ticket of " +
                       std::to_string(digits) + " digits; " +
                       std::to_string(list.notTickets.size()) + " lines are not.");
    }
    if (o.kind == "cost") {
        const PrizeVersion* version = table->current();
        const ListOdds odds = ComputeListOdds(version, digits, play, list.tickets);
        if (o.csv) {
            out << "play,stake,tickets,cost,chance,expected_return\n"
                << wagerName(play.wager) << "," << centsText(play.stake) << "," << odds.tickets
                << "," << centsText(odds.cost) << "," << fractionText(odds.chance()) << ","
                << centsText(odds.expectedReturn()) << "\n";
        } else {
            out << CostReport(odds, play, state.GameName,
                              table->path + ", " + versionText(version));
        }
        return;
    }
    const std::string path = GameFolderOf(state).history();
    const SharedHistory history = ReadDrawingHistory(path, digits);
    if (!history)
        throw AppError("There is no drawing history " + path + ".");
    const DrawingDate from(*o.from), to(*o.to);
    for (const DrawingDate& date : {from, to}) {
        bool found = false;
        for (const DrawingRecord& d : *history)
            found = found || d.Date == date;
        if (!found)
            throw AppError("No drawing of " + path + " is dated " + date.text() + ".");
    }
    const DrawingHistory span = DrawingSpan(*history, from, to);
    const DollarBacktest test =
        RunDollarBacktest(*table, play, list.tickets, span, o.randomLists, o.seed);
    out << (o.csv ? BacktestCsv(test) : BacktestReport(test, state.GameName));
}
