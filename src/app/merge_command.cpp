/*
 * Merges results into a game's history for --import and --update. check refuses mixed options.
 * execute picks and fills the working folder, takes the folder's lock unless it is a dry run, and
 * hands the subclass's merge two steps: preview prints and writes the plan, and merged checks the
 * saved plays. The exit code comes from the flag partial, which both execute and the preview step
 * share, or from the exception caught.
 */
#include "app/merge_command.h"

#include "app/report_command.h"

#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/core/folder_lock.h"
#include "logic/core/program_folders.h"
#include "logic/games/game_folder.h"
#include "logic/games/lottery_set.h"
#include "logic/tickets/play_check.h"

#include <ostream>

namespace {

// The preview printed, the plan written unless it is a dry run or adds
// nothing; `partial` says whether rows in conflict were left out.
bool printAndWrite(ImportSession& session, const ImportChoice& choice, bool dryRun,
                   std::ostream& out, bool& partial) {
    const ImportPlan plan = session.plan(choice);
    out << importSummary(plan) << "\n";
    // partial is set before the dry-run return, so a dry run that finds conflicts still ends with
    // kImportPartial.
    partial = !plan.conflicts.empty();
    if (dryRun) {
        out << "Dry run: nothing written.\n";
        return false;
    }
    // A plan that adds nothing writes nothing, even when it lists conflicts; partial has already
    // recorded those.
    if (plan.added == 0)
        return false;
    session.write(plan);
    out << "Written to " << displayPath(session.historyPath()).toLocal8Bit().toStdString() << "\n";
    return true;
}

// The drawings are in: a plays file that cannot be read or written is said,
// and the merge's own status stands.
void checkPlays(const AppState& state, const std::string& workFolder, std::ostream& out,
                std::ostream& err) {
    // An AppError from reading or checking the plays goes to err only and is not rethrown, so the
    // exit code stays the merge's.
    try {
        const PlaysCheck check = checkGamePlays(
            gameFolderOf(state), playGameOf(workFolder, state.gameName, state.digitCount));
        if (const std::string line = playsCheckLine(check); !line.empty())
            out << line << "\n";
    } catch (const AppError& e) {
        err << "zarvento: the plays were not checked: " << e.what() << "\n";
    }
}

const char* const kUsage =
    "       zarvento [--import FILE | --update [--source ADDRESS]] [--game NAME]\n"
    "                [--file-game VALUE] [--draw VALUE|all] [--dry-run] [--folder DIR]\n";

const char* const kIntro =
    "Merges a file of lottery results into a game's drawing history, without opening a window:\n"
    "a file on the disk (--import) or one fetched from the game's results source (--update).\n";

const char* const kSharedHelp =
    "  --game NAME         merge into this game of the catalogue (default: the current game)\n"
    "  --file-game VALUE   take the rows of this game where the file holds several\n"
    "  --draw VALUE|all    take one draw time (Midday, Day, Evening, Night, ...) or all of\n"
    "                      them; by default a game whose name says one draw time takes that\n"
    "                      one, a game whose name says several or none takes every draw\n"
    "  --dry-run           print what would be merged, write nothing\n";

const char* const kNotes =
    "A date keeps one drawing per draw time of the game. A row whose date and draw the\n"
    "history holds with another number is listed as a conflict and the history's number\n"
    "stays; to take the file's number, edit the drawing in Edit Drawings. A row repeating\n"
    "an earlier row's date and draw is listed too, and the earlier row is taken.\n"
    "It writes nothing while the program's windows are open on the same folder.\n"
    "\n"
    "After a merge that adds drawings, the plays saved for the game (Save as Play) that cover\n"
    "them are checked, and one line says what they won.\n";

const char* const kExitStatus =
    "Exit status: 0 merged (or nothing new), 1 the file or the history was refused or could\n"
    "not be read, fetched or written, or the windows are open, 2 a wrong command line, 3 the file\n"
    "needs --file-game or --draw, 4 merged, but rows in conflict were left out (listed).\n";

} // namespace

// The subclass's own options come first, then the four that both commands take; --dry-run is
// marked false, as --csv is in the report.
QList<CommandOption> MergeCommand::options() const {
    return ownOptions() +
           QList<CommandOption>{{"--game"}, {"--file-game"}, {"--draw"}, {"--dry-run", false}};
}

std::string MergeCommand::usage() const {
    return kUsage;
}

std::string MergeCommand::intro() {
    return kIntro;
}

std::string MergeCommand::sharedHelp() {
    return kSharedHelp;
}

std::string MergeCommand::notes() {
    return kNotes;
}

std::string MergeCommand::exitStatus() const {
    return kExitStatus;
}

void MergeCommand::check(const CommandArguments& arguments) const {
    // The order fixes which message a mixed line gets: report options first, then the stats range,
    // then --import with --update. For example, --import f --list l is told that --list goes with
    // --report.
    ReportCommand::refuseWithoutIt(arguments);
    if (arguments.has("--from") || arguments.has("--to") || arguments.has("--last"))
        throw UsageError{"--from, --to and --last go with --stats"};
    if (arguments.has("--import") && arguments.has("--update"))
        throw UsageError{"--import and --update exclude each other"};
    if (!arguments.has("--import") && !arguments.has("--update"))
        throw UsageError{"--import FILE or --update is missing"};
}

int MergeCommand::execute(const CommandArguments& arguments, const CommandContext& context) const {
    std::ostream& out = context.out;
    std::ostream& err = context.err;
    try {
        const ProgramFolders folders = chooseProgramFolders(
            context.programFolder, arguments.path("--folder"), currentFolderEnvironment());
        fillWorkingFolder(folders);
        const std::string& appDir = folders.work;
        // A window of the same folder may be writing the history: the command
        // waits for no one and writes beside no one.
        ProgramFolderLock lock(appDir);
        const bool dryRun = arguments.has("--dry-run");
        // A dry run never takes the lock, so it can preview while a window holds the folder; only
        // Busy refuses, and any other outcome goes on to the merge.
        if (!dryRun && lock.acquire() == ProgramFolderLock::Outcome::Busy) {
            err << "zarvento: " << kAppTitle << " is open " << lock.holder()
                << "; import there (Edit Drawings, Import...) or close it first. Nothing was "
                   "written.\n";
            return kImportRefused;
        }
        const AppState state = gameOfCommand(appDir, arguments.text("--game"));
        bool partial = false;
        ResultsUpdateSteps steps;
        // The steps capture out, err, partial, state and appDir by reference from this frame, so
        // they hold only while merge runs inside execute.
        steps.preview = [&](ImportSession session, const ImportChoice& choice) {
            return printAndWrite(session, choice, dryRun, out, partial);
        };
        steps.merged = [&] { checkPlays(state, appDir, out, err); };
        // The target is the game's history file, its digit count, its name and the date after
        // which drawings are refused.
        merge(std::move(steps),
              {gameFolderOf(state).history(), state.digitCount, state.gameName, context.today},
              arguments, appDir, out);
        return partial ? kImportPartial : kImportDone;
    } catch (const ImportChoiceError& e) {
        err << "zarvento: " << e.what() << "\nNothing was written.\n";
        return kImportChoose;
    } catch (const std::exception& e) {
        err << "zarvento: " << e.what() << "\nNothing was written.\n";
        return kImportRefused;
    }
}
