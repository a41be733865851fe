/*
 * Gives commands their option values as Qt text, as single-byte text or as a local path, and runs
 * the commands that only read. For those, the working and shipped folders are chosen from the
 * program folder, the --folder value and the environment, and any std::exception, whether from
 * choosing the folders or from the run, becomes one line on the error stream and exit status 1.
 */
#include "app/command.h"

#include "logic/core/file_names.h"
#include "logic/core/program_folders.h"

#include <ostream>

std::optional<QString> CommandArguments::value(const QString& option) const {
    const auto found = values_.find(option);
    if (found == values_.end())
        return std::nullopt;
    return *found;
}

std::optional<std::string> CommandArguments::text(const QString& option) const {
    // toLatin1 replaces any character Latin-1 cannot hold, so only single-byte text comes through
    // unchanged.
    if (const auto given = value(option))
        return given->toLatin1().toStdString();
    return std::nullopt;
}

std::string CommandArguments::path(const QString& option) const {
    const auto given = value(option);
    return given ? localPath(*given) : std::string();
}

int runReadingOnly(
    const CommandArguments& arguments, const CommandContext& context,
    const std::function<int(const std::string& work, const std::string& shipped)>& run) {
    try {
        const ProgramFolders folders = chooseProgramFolders(
            context.programFolder, arguments.path("--folder"), currentFolderEnvironment());
        return run(folders.work, folders.shipped);
    } catch (const std::exception& e) {
        context.err << "zarvento: " << e.what() << "\n";
        return kImportRefused;
    }
}
