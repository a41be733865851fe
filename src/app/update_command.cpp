/*
 * Implements the --update command on top of MergeCommand: it works out where the game's result
 * file comes from, fetches it, and lets the shared merge steps fold it into the history. sourceOf
 * takes the address either from --source or from the game's line in the result sources file, and
 * then lets --file-game and --draw override that line's fields. check adds an address test to the
 * merge checks. merge prints the fetched size and reports a refusal as a FileError.
 */
#include "app/update_command.h"

#include "logic/core/errors.h"
#include "logic/games/result_sources.h"

#include <ostream>

namespace {

// The address is typed in the terminal's encoding, as the file system's.
std::optional<std::string> sourceOption(const CommandArguments& arguments) {
    if (const auto source = arguments.value("--source"))
        return source->toLocal8Bit().toStdString();
    return std::nullopt;
}

// The game's source, or the address --source gives; the options --file-game
// and --draw stand before the source's own.
ResultSource sourceOf(const CommandArguments& arguments, const std::string& workFolder,
                      const std::string& game) {
    // With --source, the source holds that address and no file-game or draw value; without it,
    // this value is replaced wholesale by the catalogue line below.
    ResultSource source{game, sourceOption(arguments).value_or(""), {}, {}};
    if (!arguments.has("--source")) {
        // A game without a line throws AppError naming the sources file and the expected line
        // layout, so a missing line never leads to a fetch.
        const auto named = resultSourceOf(workFolder, game);
        if (!named)
            throw AppError("The game \"" + game +
                           "\" has no results source: add "
                           "its line to \"" +
                           workFolder + kResultSourcesFile +
                           "\" (game | address | draw=Evening), or give --source ADDRESS.");
        source = *named;
    }
    // These overrides apply after either choice, so --draw also replaces a draw= value that comes
    // from the sources line.
    if (const auto fileGame = arguments.text("--file-game"))
        source.fileGame = fileGame;
    if (const auto draw = arguments.text("--draw"))
        source.draw = draw;
    return source;
}

const char* const kHelp =
    "  --update            fetch the game's result file from its source, the game's line of\n"
    "                      \"Result Sources.ini\" beside the catalogue (game | address |\n"
    "                      file-game=VALUE | draw=VALUE), and merge it as --import does\n"
    "  --source ADDRESS    with --update: fetch from this http, https or file address instead\n";

} // namespace

QList<CommandOption> UpdateCommand::ownOptions() const {
    return {{"--update", false}, {"--source"}};
}

std::string UpdateCommand::help() const {
    return kHelp;
}

void UpdateCommand::check(const CommandArguments& arguments) const {
    MergeCommand::check(arguments);
    // The base checks run first; the address is tested only when --source was given, so its
    // absence never fails here.
    if (const auto source = sourceOption(arguments); source && !isResultAddress(*source))
        throw UsageError{"--source needs an http://, https:// or file:// address"};
}

void UpdateCommand::merge(ResultsUpdateSteps steps, const MergeTarget& target,
                          const CommandArguments& arguments, const std::string& workFolder,
                          std::ostream& out) const {
    const ResultSource source = sourceOf(arguments, workFolder, target.gameName);
    // The callback holds out and source by reference; both outlive the local ResultsUpdate that
    // receives the steps.
    steps.fetched = [&](qint64 bytes) {
        out << "Fetched " << bytes << " bytes from " << source.address << "\n";
    };
    ResultsUpdate update(std::move(steps));
    const ResultsUpdateOutcome outcome = update.run(source, target);
    // Only a refusal is an error here; any other outcome kind returns normally.
    if (outcome.kind == ResultsUpdateOutcome::Kind::Refused)
        throw FileError(outcome.refusal);
}
