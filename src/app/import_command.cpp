/*
 * Handles the --import command. It runs the shared merge checks and also refuses --source. Its
 * merge reads the named file through an ImportSession, which is built from the target's history
 * path, digit count, game name and date. --file-game and --draw are handed on to the update's
 * merge.
 */
#include "app/import_command.h"

namespace {

const char* const kHelp =
    "  --import FILE       the result file: one drawing a line, fields separated by commas,\n"
    "                      semicolons, tabs or blanks; dates M/D/YYYY, MM/DD/YY, YYYY-MM-DD\n"
    "                      or \"Dec 11, 2026\", none after today; a two-digit year is the\n"
    "                      latest year ending in those digits that is not after this year\n"
    "                      (in 2026: 26 is 2026, 27 is 1927); digits 123, 1 2 3, 1-2-3 or 1,2,3\n";

} // namespace

QList<CommandOption> ImportCommand::ownOptions() const {
    return {{"--import"}};
}

std::string ImportCommand::help() const {
    return kHelp;
}

// MergeCommand::check runs first, so the report's options and a doubled or missing
// --import/--update are refused before --source is.
void ImportCommand::check(const CommandArguments& arguments) const {
    MergeCommand::check(arguments);
    if (arguments.has("--source"))
        throw UsageError{"--source goes with --update"};
}

void ImportCommand::merge(ResultsUpdateSteps steps, const MergeTarget& target,
                          const CommandArguments& arguments, const std::string&,
                          std::ostream&) const {
    ResultsUpdate update(std::move(steps));
    update.merge(ImportSession(arguments.path("--import"), target.historyPath, target.digitCount,
                               target.gameName, target.today),
                 arguments.text("--file-game"), arguments.text("--draw"));
}
