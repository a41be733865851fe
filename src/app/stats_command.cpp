/*
 * Writes a statistics page as comma-separated values for --stats. check refuses other commands'
 * options and bad page, range and draw choices. execute reads the options again and runs runStats
 * through runReadingOnly. runStats builds a StatsChoice for the named or current game and writes
 * the page from that game's history file.
 */
#include "app/stats_command.h"

#include "app/report_command.h"

#include "logic/core/app_state.h"
#include "logic/core/text_util.h"
#include "logic/games/game_folder.h"
#include "logic/games/lottery_set.h"
#include "logic/stats/stats_choice.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <ostream>

namespace {

struct StatsOptions {
    std::optional<std::string> stats; // the page's name
    std::optional<std::string> game, from, to, draw;
    std::optional<int> last;
};

StatsOptions statsOptions(const CommandArguments& arguments) {
    StatsOptions o;
    // stats always holds a value here, empty when --stats is absent; it is lowered so the page
    // name matches in any case.
    o.stats = arguments.value("--stats").value_or("").toLower().toStdString();
    o.game = arguments.text("--game");
    o.from = arguments.text("--from");
    o.to = arguments.text("--to");
    if (const auto draw = arguments.value("--draw"))
        o.draw = QString::fromLatin1(draw->toLatin1()).toLower().toStdString();
    if (const auto last = arguments.value("--last"))
        o.last = parseInt(last->toStdString());
    return o;
}

// The page over the range the options choose, as the window would show it
// for the same choice.
int runStats(const StatsOptions& o, const std::string& appDir, std::ostream& out) {
    const AppState state = gameOfCommand(appDir, o.game);
    // check has refused an unknown page, so statsPageNamed finds one here.
    const StatsChoice choice{*statsPageNamed(*o.stats), o.from, o.to, o.last, o.draw};
    // A digit count other than 3 is passed as 4, whereas the report reads anything but 4 as 3.
    writeStatsPage(out, choice, gameFolderOf(state).history(), state.digitCount == 3 ? 3 : 4);
    return kImportDone;
}

const char* const kUsage =
    "       zarvento --stats PAGE [--game NAME] [--from DATE] [--to DATE] [--last N]\n"
    "                [--draw midday|evening] [--folder DIR]\n";

const char* const kHelp =
    "  --stats PAGE        write a statistics page as comma-separated values: distribution,\n"
    "                      base, ac, frequency, pairs, boxes or sums. The grid comes first,\n"
    "                      its titles on the first line, a Mark column (high, low or empty)\n"
    "                      after each z; a page of two grids writes the second after one\n"
    "                      empty line, then the chi-square tests of the page (Test, Drawings,\n"
    "                      Chi-square, Degrees of Freedom, p, Verdict), the longest skips and\n"
    "                      what a mark means. It writes nothing to the program's files.\n"
    "  --from DATE         the first date of the range (default: 30 drawings before the end,\n"
    "                      as the statistics window opens; the first drawing when --to is given)\n"
    "  --to DATE           the last date of the range, both drawings of it (default: the last)\n"
    "  --last N            the newest N drawings, as \"Last [N] drawings\" chooses them;\n"
    "                      with --draw, the newest N drawings of that draw\n"
    "  --draw midday|evening  with --stats, only the midday or the evening drawings of a game\n"
    "                      drawn twice a day\n";

const char* const kExitStatus =
    "With --stats: 0 written, 1 the history is missing or refused, a date is not in it or\n"
    "From is after To, 2 a wrong command line.\n";

} // namespace

QList<CommandOption> StatsCommand::options() const {
    return {{"--stats"},
            {"--game"},
            {"--from"},
            {"--to"},
            {"--last", true,
             [](const QString& value) {
                 // A number too large to read is not "less than 1".
                 const auto last = parseInt(value.toStdString());
                 // Zero, negatives, text and values too large for an int all get one message,
                 // which states the range 1 to the int maximum.
                 if (!last || *last < 1)
                     throw UsageError{"--last needs a whole number of drawings from 1 to " +
                                      std::to_string(std::numeric_limits<int>::max())};
             }},
            {"--draw"}};
}

std::string StatsCommand::usage() const {
    return kUsage;
}

std::string StatsCommand::help() const {
    return kHelp;
}

std::string StatsCommand::exitStatus() const {
    return kExitStatus;
}

void StatsCommand::check(const CommandArguments& arguments) const {
    ReportCommand::refuseWithoutIt(arguments);
    if (arguments.has("--import") || arguments.has("--update"))
        throw UsageError{"--stats goes without --import and --update"};
    const StatsOptions o = statsOptions(arguments);
    // Any name statsPageNamed does not find is a usage error that names it.
    if (!statsPageNamed(*o.stats))
        throw UsageError{"unknown statistics page " + *o.stats};
    if (arguments.has("--file-game") || arguments.has("--source"))
        throw UsageError{"--file-game and --source go with --import or --update"};
    // --last chooses its own range, so it excludes both dates; for example, --last 10 --to DATE is
    // refused.
    if (o.last && (o.from || o.to))
        throw UsageError{"--last goes without --from and --to"};
    if (o.draw && *o.draw != "midday" && *o.draw != "evening" && *o.draw != "all")
        throw UsageError{"--draw with --stats is midday or evening"};
}

int StatsCommand::execute(const CommandArguments& arguments, const CommandContext& context) const {
    const StatsOptions o = statsOptions(arguments);
    // The shipped folder goes unused here, since the page needs only the working folder's history.
    return runReadingOnly(arguments, context, [&](const std::string& work, const std::string&) {
        return runStats(o, work, context.out);
    });
}
