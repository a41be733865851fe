#include "app/command_line.h"

#include "app/report_command.h"

#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/core/folder_lock.h"
#include "logic/core/line_file.h"
#include "logic/core/program_folders.h"
#include "logic/core/text_util.h"
#include "logic/games/drawing_check.h"
#include "logic/games/drawing_history.h"
#include "logic/games/drawing_range.h"
#include "logic/games/game_catalog.h"
#include "logic/games/game_folder.h"
#include "logic/games/import_session.h"
#include "logic/games/lottery_set.h"
#include "logic/games/result_download.h"
#include "logic/games/result_sources.h"
#include "logic/stats/stats_command.h"
#include "logic/tickets/play_check.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <ostream>

namespace {

const char* const kUsage =
    "Usage: zarvento [--import FILE | --update [--source ADDRESS]] [--game NAME]\n"
    "                [--file-game VALUE] [--draw VALUE|all] [--dry-run] [--folder DIR]\n"
    "       zarvento --stats PAGE [--game NAME] [--from DATE] [--to DATE] [--last N]\n"
    "                [--draw midday|evening] [--folder DIR]\n"
    "       zarvento --report cost --list FILE --play TYPE --stake S [--game NAME] [--csv]\n"
    "       zarvento --report backtest --list FILE --play TYPE --stake S --from DATE --to DATE\n"
    "                [--random N] [--seed K] [--game NAME] [--csv]\n";

const char* const kHelp =
    "Merges a file of lottery results into a game's drawing history, without opening a window:\n"
    "a file on the disk (--import) or one fetched from the game's results source (--update).\n"
    "Without options the program starts its windows.\n"
    "\n"
    "  --import FILE       the result file: one drawing a line, fields separated by commas,\n"
    "                      semicolons, tabs or blanks; dates M/D/YYYY, MM/DD/YY, YYYY-MM-DD\n"
    "                      or \"Dec 11, 2026\", none after today; a two-digit year is the\n"
    "                      latest year ending in those digits that is not after this year\n"
    "                      (in 2026: 26 is 2026, 27 is 1927); digits 123, 1 2 3, 1-2-3 or 1,2,3\n"
    "  --update            fetch the game's result file from its source, the game's line of\n"
    "                      \"Result Sources.ini\" beside the catalogue (game | address |\n"
    "                      file-game=VALUE | draw=VALUE), and merge it as --import does\n"
    "  --source ADDRESS    with --update: fetch from this http, https or file address instead\n"
    "  --game NAME         merge into this game of the catalogue (default: the current game)\n"
    "  --file-game VALUE   take the rows of this game where the file holds several\n"
    "  --draw VALUE|all    take one draw time (Midday, Day, Evening, Night, ...) or all of\n"
    "                      them; by default a game whose name says one draw time takes that\n"
    "                      one, a game whose name says several or none takes every draw\n"
    "  --dry-run           print what would be merged, write nothing\n"
    "  --folder DIR        the folder of the settings, catalogue and histories (default: the\n"
    "                      program's own folder where the build laid it out, else\n"
    "                      ~/.local/share/zarvento); also for the windows: zarvento --folder DIR\n"
    "\n"
    "  --stats PAGE        write a statistics page as comma-separated values: distribution,\n"
    "                      base, ac, frequency, pairs, boxes or sums. The grid comes first,\n"
    "                      its titles on the first line; a page of two grids writes the\n"
    "                      second after one empty line, and the chi-square tests of the page\n"
    "                      follow after another (Test, Drawings, Chi-square, Degrees of\n"
    "                      Freedom, p, Verdict). It writes nothing to the program's files.\n"
    "  --from DATE         the first date of the range (default: 30 drawings before the end,\n"
    "                      as the statistics window opens; the first drawing when --to is given)\n"
    "  --to DATE           the last date of the range, both drawings of it (default: the last)\n"
    "  --last N            the newest N drawings, as \"Last [N] drawings\" chooses them\n"
    "  --draw midday|evening  with --stats, only the midday or the evening drawings of a game\n"
    "                      drawn twice a day\n"
    "\n"
    "  --report cost       what the ticket list costs for one drawing, the exact chance that\n"
    "                      it wins anything and its expected return, from the game's prize\n"
    "                      table (prizes/*.txt in the working folder; its latest version)\n"
    "  --report backtest   the list played on every drawing from --from to --to, in dollars,\n"
    "                      beside --random N random lists of the same size (default 100)\n"
    "                      drawn from --seed K (default 1): the same seed, the same lists\n"
    "  --list FILE         the ticket list, one ticket a line (\"1 2 3\")\n"
    "  --play TYPE         Straight, Box, Straight/Box, Combo, Front Pair, Back Pair or\n"
    "                      Split Pair (any case, blanks optional: straightbox, front-pair)\n"
    "  --stake S           the stake in dollars: 0.50, 1; a Combo pays one stake per order\n"
    "  --csv               the cost report as one row play,stake,tickets,cost,chance,\n"
    "                      expected_return; the back-test as one row a drawing\n"
    "                      date,number,cost,winning_tickets,prize; header line first, money\n"
    "                      in dollars with two decimals, the chance with six decimals.\n"
    "                      A prize that is not known is left out of every sum and counted.\n"
    "  --help              show this help and exit\n"
    "  --version           show the version and exit\n"
    "\n"
    "A date keeps one drawing per draw time of the game. A row whose date and draw the\n"
    "history holds with another number is listed as a conflict and the history's number\n"
    "stays; to take the file's number, edit the drawing in Edit Drawings. A row repeating\n"
    "an earlier row's date and draw is listed too, and the earlier row is taken.\n"
    "It writes nothing while the program's windows are open on the same folder.\n"
    "\n"
    "After a merge that adds drawings, the plays saved for the game (Save as Play) that cover\n"
    "them are checked, and one line says what they won.\n"
    "\n"
    "Exit status: 0 merged (or nothing new), 1 the file or the history was refused or could\n"
    "not be read, fetched or written, or the windows are open, 2 a wrong command line, 3 the file\n"
    "needs --file-game or --draw, 4 merged, but rows in conflict were left out (listed).\n"
    "With --stats: 0 written, 1 the history is missing or refused or a date is not in it,\n"
    "2 a wrong command line.\n"
    "With --report: 0 written, 1 the list, prize table, play or dates cannot be used,\n"
    "2 a wrong command line.\n";

const QStringList kValueOptions = {
    "--import", "--game", "--file-game", "--draw", "--folder", "--source", "--stats",  "--from",
    "--to",     "--last", "--report",    "--list", "--play",   "--stake",  "--random", "--seed"};
const QStringList kFlagOptions = {"--dry-run", "--help",   "-h",   "--version",
                                  "-V",        "--update", "--csv"};

// The options the windowing library takes for itself ("-style fusion",
// "--platform=xcb"): a start with these alone opens the windows.
const QStringList kWindowValueOptions = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "title",   "qmljsdebugger",
    "folder"};
const QStringList kWindowFlagOptions = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

struct Options {
    std::optional<std::string> file, game, fileGame, draw, folder, source;
    std::optional<std::string> stats, from, to;
    std::optional<int> last;
    bool dryRun = false, help = false, version = false, update = false;
    std::optional<ReportOptions> report;
};

// Option values are typed in the terminal's encoding: the file as a path, the
// names as the catalogue's single-byte text.
std::string nameText(const QString& value) {
    return value.toLatin1().toStdString();
}

struct UsageError {
    std::string text;
};

Options parse(const QStringList& arguments) {
    Options o;
    ReportOptions report;
    bool reportGiven = false, randomGiven = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString arg = arguments[i];
        std::optional<QString> value;
        const qsizetype eq = arg.indexOf('=');
        if (arg.startsWith("--") && eq > 0) {
            value = arg.mid(eq + 1);
            arg = arg.left(eq);
        }
        if (kValueOptions.contains(arg)) {
            if (!value) {
                if (i + 1 >= arguments.size())
                    throw UsageError{"option " + arg.toStdString() + " needs a value"};
                value = arguments[++i];
            }
            if (arg == "--report") {
                report.kind = value->toLower().toStdString();
                reportGiven = true;
            } else if (arg == "--list")
                report.list = localPath(*value);
            else if (arg == "--play")
                report.play = nameText(*value);
            else if (arg == "--stake")
                report.stake = nameText(*value);
            else if (arg == "--random" || arg == "--seed") {
                bool ok = false;
                const qulonglong n = value->toULongLong(&ok);
                if (!ok || (arg == "--random" && n > 100000))
                    throw UsageError{arg.toStdString() + " needs a whole number" +
                                     (arg == "--random" ? " up to 100000" : "")};
                randomGiven = true;
                if (arg == "--random")
                    report.randomLists = int(n);
                else
                    report.seed = n;
            } else if (arg == "--import")
                o.file = localPath(*value);
            else if (arg == "--game")
                o.game = nameText(*value);
            else if (arg == "--file-game")
                o.fileGame = nameText(*value);
            else if (arg == "--folder")
                o.folder = localPath(*value);
            else if (arg == "--source")
                o.source = value->toLocal8Bit().toStdString();
            else if (arg == "--stats")
                o.stats = value->toLower().toStdString();
            else if (arg == "--from")
                o.from = nameText(*value);
            else if (arg == "--to")
                o.to = nameText(*value);
            else if (arg == "--last") {
                o.last = parseInt(value->toStdString());
                if (!o.last || *o.last < 1)
                    throw UsageError{"--last needs a number of drawings of at least 1"};
            } else
                o.draw = nameText(*value);
        } else if (kFlagOptions.contains(arg) && !value) {
            if (arg == "--csv")
                report.csv = true;
            else if (arg == "--dry-run")
                o.dryRun = true;
            else if (arg == "--update")
                o.update = true;
            else if (arg == "--help" || arg == "-h")
                o.help = true;
            else
                o.version = true;
        } else {
            throw UsageError{
                (arguments[i].startsWith('-') ? "unknown option " : "unexpected argument ") +
                arguments[i].toLocal8Bit().toStdString()};
        }
    }
    if (o.help || o.version)
        return o;
    if (reportGiven) {
        if (o.file || o.update || o.stats || o.fileGame || o.source || o.draw || o.last || o.dryRun)
            throw UsageError{"--report goes with --list, --play, --stake, --game, --from, --to, "
                             "--random, --seed, --csv and --folder only"};
        if (report.kind != "backtest" && randomGiven)
            throw UsageError{"--random and --seed go with --report backtest"};
        if (const auto problem = ReportUsageProblem(report, bool(o.from), bool(o.to)))
            throw UsageError{*problem};
        report.game = o.game;
        report.from = o.from;
        report.to = o.to;
        o.report = report;
        return o;
    }
    if (!report.list.empty() || !report.play.empty() || !report.stake.empty() || randomGiven ||
        report.csv)
        throw UsageError{"--list, --play, --stake, --random, --seed and --csv go with --report"};
    if (o.stats) {
        if (o.file || o.update)
            throw UsageError{"--stats goes without --import and --update"};
        const auto& names = StatsPageNames();
        if (std::find(names.begin(), names.end(), *o.stats) == names.end())
            throw UsageError{"unknown statistics page " + *o.stats};
        if (o.fileGame || o.source)
            throw UsageError{"--file-game and --source go with --import or --update"};
        if (o.last && (o.from || o.to))
            throw UsageError{"--last goes without --from and --to"};
        if (o.draw) {
            const QString draw = QString::fromLatin1(o.draw->c_str()).toLower();
            if (draw != "midday" && draw != "evening" && draw != "all")
                throw UsageError{"--draw with --stats is midday or evening"};
            o.draw = draw.toStdString();
        }
        return o;
    }
    if (o.from || o.to || o.last)
        throw UsageError{"--from, --to and --last go with --stats"};
    if (o.file && o.update)
        throw UsageError{"--import and --update exclude each other"};
    if (!o.file && !o.update)
        throw UsageError{"--import FILE or --update is missing"};
    if (o.source && !o.update)
        throw UsageError{"--source goes with --update"};
    if (o.source && !IsResultAddress(*o.source))
        throw UsageError{"--source needs an http://, https:// or file:// address"};
    return o;
}

// --stats: the page over the range the options choose, as the window would
// show it for the same choice.
int runStats(const Options& o, const std::string& appDir, std::ostream& out) {
    const AppState state = GameOfCommand(appDir, o.game);
    const StatsCommand command{*statsPageNamed(*o.stats), o.from, o.to, o.last, o.draw};
    WriteStatsPage(out, command, GameFolderOf(state).history(), state.DigitCount == 3 ? 3 : 4);
    return kImportDone;
}

} // namespace

bool IsCommandLine(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString option = arguments[i];
        if (!option.startsWith('-'))
            return true;
        option.remove(0, option.startsWith("--") ? 2 : 1);
        const qsizetype eq = option.indexOf('=');
        if (eq >= 0 && kWindowValueOptions.contains(option.left(eq)))
            continue;
        if (kWindowValueOptions.contains(option) && i + 1 < arguments.size())
            ++i;
        else if (!kWindowFlagOptions.contains(option))
            return true;
    }
    return false;
}

bool IsCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return IsCommandLine(arguments);
}

int CommandLineMain(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return RunCommandLine(QCoreApplication::arguments(), executableFolder(), std::cout, std::cerr);
}

std::string FolderOption(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--folder" && i + 1 < arguments.size())
            return localPath(arguments[i + 1]);
        if (arguments[i].startsWith("--folder="))
            return localPath(arguments[i].mid(9));
    }
    return {};
}

int RunCommandLine(const QStringList& arguments, const std::string& programFolder,
                   std::ostream& out, std::ostream& err, const QDate& today) {
    Options o;
    try {
        o = parse(arguments);
    } catch (const UsageError& e) {
        err << "zarvento: " << e.text << "\n" << kUsage << "Try 'zarvento --help'.\n";
        return kImportUsage;
    }
    if (o.help) {
        out << kUsage << kHelp;
        return kImportDone;
    }
    if (o.version) {
        out << kAppTitle << " 5.0\n";
        return kImportDone;
    }
    // --report and --stats only read: the folder as the windows would use it,
    // nothing written or filled.
    const auto readingOnly = [&](const std::function<int(const ProgramFolders&)>& run) -> int {
        try {
            return run(ChooseProgramFolders(programFolder, o.folder.value_or(""),
                                            CurrentFolderEnvironment()));
        } catch (const std::exception& e) {
            err << "zarvento: " << e.what() << "\n";
            return kImportRefused;
        }
    };
    if (o.report)
        return readingOnly([&](const ProgramFolders& folders) -> int {
            RunReport(*o.report, folders.work, out, folders.shipped);
            return kImportDone;
        });
    if (o.stats)
        return readingOnly(
            [&](const ProgramFolders& folders) { return runStats(o, folders.work, out); });
    try {
        const ProgramFolders folders =
            ChooseProgramFolders(programFolder, o.folder.value_or(""), CurrentFolderEnvironment());
        FillWorkingFolder(folders);
        const std::string& appDir = folders.work;
        // A window of the same folder may be writing the history: the command
        // waits for no one and writes beside no one.
        ProgramFolderLock lock(appDir);
        if (!o.dryRun && lock.acquire() == ProgramFolderLock::Outcome::Busy) {
            err << "zarvento: " << kAppTitle << " is open " << lock.holder()
                << "; import there (Edit Drawings, Import...) or close it first. Nothing was "
                   "written.\n";
            return kImportRefused;
        }
        const AppState state = GameOfCommand(appDir, o.game);
        const std::string history = GameFolderOf(state).history();
        std::optional<ImportSession> session;
        if (o.update) {
            ResultSource source{state.GameName, o.source.value_or(""), {}, {}};
            if (!o.source) {
                const auto named = ResultSourceOf(appDir, state.GameName);
                if (!named)
                    throw AppError("The game \"" + state.GameName +
                                   "\" has no results source: add "
                                   "its line to \"" +
                                   appDir + kResultSourcesFile +
                                   "\" (game | address | draw=Evening), or give --source ADDRESS.");
                source = *named;
            }
            o.fileGame = o.fileGame ? o.fileGame : source.fileGame;
            o.draw = o.draw ? o.draw : source.draw;
            const QByteArray body = FetchResultFile(source.address);
            out << "Fetched " << body.size() << " bytes from " << source.address << "\n";
            session.emplace(splitLines(body.toStdString()), history, state.DigitCount,
                            state.GameName, today);
            if (const auto other = OtherLayoutReason(session->file(), source.address))
                throw FileError(*other);
        } else {
            session.emplace(*o.file, history, state.DigitCount, state.GameName, today);
        }
        const ImportPlan plan = session->plan(session->choose(o.fileGame, o.draw));
        out << ImportSummary(plan) << "\n";
        if (o.dryRun) {
            out << "Dry run: nothing written.\n";
        } else if (plan.added > 0) {
            session->write(plan);
            out << "Written to " << displayPath(session->historyPath()).toLocal8Bit().toStdString()
                << "\n";
            // The drawings are in: a plays file that cannot be read or written
            // is said, and the merge's own status stands.
            try {
                const PlaysCheck check = CheckGamePlays(
                    GameFolderOf(state), PlayGameOf(appDir, state.GameName, state.DigitCount));
                if (const std::string line = PlaysCheckLine(check); !line.empty())
                    out << line << "\n";
            } catch (const AppError& e) {
                err << "zarvento: the plays were not checked: " << e.what() << "\n";
            }
        }
        return plan.conflicts.empty() ? kImportDone : kImportPartial;
    } catch (const ImportChoiceError& e) {
        err << "zarvento: " << e.what() << "\nNothing was written.\n";
        return kImportChoose;
    } catch (const std::exception& e) {
        err << "zarvento: " << e.what() << "\nNothing was written.\n";
        return kImportRefused;
    }
}
