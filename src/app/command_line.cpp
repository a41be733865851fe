/*
 * Turns the program's arguments into one command and its exit status. isCommandLine first decides
 * whether the arguments are only windowing-library options, which open the windows, or a command
 * line. runCommandLine then reads every argument against the known options, answers --help and
 * --version before anything else, picks one command by precedence, lets it refuse what does not go
 * with it, and runs it. Every UsageError, thrown while reading or checking, ends in exit status 2
 * with a pointer to --help.
 */
#include "app/command_line.h"

#include "app/import_command.h"
#include "app/report_command.h"
#include "app/stats_command.h"
#include "app/update_command.h"

#include "logic/core/app_state.h"
#include "logic/core/file_names.h"

#include <QCoreApplication>

#include <iostream>
#include <ostream>
#include <utility>

namespace {

// The commands are constant objects for the whole run; kCommands and pickCommand hold pointers to
// them.
const ImportCommand importCommand;
const UpdateCommand updateCommand;
const StatsCommand statsCommand;
const ReportCommand reportCommand;

// In the order of the usage and the help.
const Command* const kCommands[] = {&importCommand, &updateCommand, &statsCommand, &reportCommand};

// The program's own options, whatever the command.
const QList<CommandOption> kProgramOptions = {
    {"--folder"}, {"--help", false}, {"-h", false}, {"--version", false}, {"-V", false}};

const char* const kFolderHelp =
    "  --folder DIR        the folder of the settings, catalogue and histories (default: the\n"
    "                      program's own folder where the build laid it out, else\n"
    "                      ~/.local/share/zarvento); also for the windows: zarvento --folder DIR\n";

const char* const kProgramHelp = "  --help              show this help and exit\n"
                                 "  --version           show the version and exit\n";

// The options the windowing library takes for itself ("-style fusion",
// "--platform=xcb"): a start with these alone opens the windows.
const QStringList kWindowValueOptions = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "title",   "qmljsdebugger",
    "folder"};
// Flags that take no value, so the argument after them is not skipped.
const QStringList kWindowFlagOptions = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Every command's usage; a usage two commands share (--import and --update)
// once.
std::string usageText() {
    std::string text;
    std::string previous;
    for (const Command* command : kCommands) {
        std::string usage = command->usage();
        // Only a usage equal to the one just before it is dropped, so commands sharing a usage
        // must stand next to each other in kCommands.
        if (usage != previous)
            text += usage;
        previous = std::move(usage);
    }
    // Each usage line begins with seven spaces ("       zarvento ..."). Replacing the first seven
    // characters puts "Usage: " on the first line only, and the lines below stay aligned under it.
    return text.replace(0, 7, "Usage: ");
}

std::string helpText() {
    return usageText() + MergeCommand::intro() +
           "Without options the program starts its windows.\n\n" + importCommand.help() +
           updateCommand.help() + MergeCommand::sharedHelp() + kFolderHelp + "\n" +
           statsCommand.help() + "\n" + reportCommand.help() + kProgramHelp + "\n" +
           MergeCommand::notes() + "\n" + importCommand.exitStatus() + statsCommand.exitStatus() +
           reportCommand.exitStatus();
}

// An option of any command, or of the program; none for one it does not know.
std::optional<CommandOption> knownOption(const QString& name) {
    // The program's options are searched first, and then the commands in kCommands order, so the
    // first option found with a name wins.
    for (const CommandOption& option : kProgramOptions)
        if (option.name == name)
            return option;
    for (const Command* command : kCommands)
        for (const CommandOption& option : command->options())
            if (option.name == name)
                return option;
    return std::nullopt;
}

// "--game=NAME" is "--game" with the value NAME.
std::pair<QString, std::optional<QString>> splitOption(const QString& argument) {
    // "--game=Demo Pick-3" gives ("--game", "Demo Pick-3"), and "--last=" gives an empty value,
    // not none. "-x=1" is not split, because only "--" options carry a value this way.
    const qsizetype eq = argument.indexOf('=');
    if (argument.startsWith("--") && eq > 0)
        return {argument.left(eq), argument.mid(eq + 1)};
    return {argument, std::nullopt};
}

// The options given, each value checked as it is read. Throws UsageError.
CommandArguments readArguments(const QStringList& arguments) {
    CommandArguments given;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        auto [name, value] = splitOption(arguments[i]);
        const std::optional<CommandOption> option = knownOption(name);
        // A value option takes the next argument even when it starts with '-': "--folder --help"
        // sets the folder to "--help". The check runs before set, so the first bad value is the
        // one reported. A repeated option overwrites, so the last value given wins.
        if (option && option->takesValue) {
            if (!value) {
                if (i + 1 >= arguments.size())
                    throw UsageError{"option " + name.toStdString() + " needs a value"};
                value = arguments[++i];
            }
            if (option->check)
                option->check(*value);
            given.set(name, *value);
        } else if (option && !value) {
            given.set(name);
        } else {
            // A flag given "=value" ("--help=x") also lands here and is reported as an unknown
            // option.
            throw UsageError{
                (arguments[i].startsWith('-') ? "unknown option " : "unexpected argument ") +
                arguments[i].toLocal8Bit().toStdString()};
        }
    }
    return given;
}

// The command the options name, in this order of precedence; its check then
// says what else does not go with it. Without one, the import, which says
// that the file is missing.
const Command& pickCommand(const CommandArguments& given) {
    // The order here, not the order typed, decides: "--stats --report" picks the report, and that
    // command's check then refuses what it does not take.
    const Command* const precedence[] = {&reportCommand, &statsCommand, &importCommand,
                                         &updateCommand};
    for (const Command* command : precedence)
        if (given.has(command->name()))
            return *command;
    return importCommand;
}

} // namespace

bool isCommandLine(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString option = arguments[i];
        if (!option.startsWith('-'))
            return true;
        // Windowing options are accepted with one or two dashes: "-style fusion" and "--style
        // fusion" read the same.
        option.remove(0, option.startsWith("--") ? 2 : 1);
        const qsizetype eq = option.indexOf('=');
        if (eq >= 0 && kWindowValueOptions.contains(option.left(eq)))
            continue;
        // A value option as the last argument has nothing to skip and counts as a command line.
        // "folder" is on the list, so "zarvento --folder DIR" alone opens the windows.
        if (kWindowValueOptions.contains(option) && i + 1 < arguments.size())
            ++i;
        else if (!kWindowFlagOptions.contains(option))
            return true;
    }
    return false;
}

bool isCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return isCommandLine(arguments);
}

int commandLineMain(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // QCoreApplication::arguments needs the application object, so app must be built first.
    return runCommandLine(QCoreApplication::arguments(), executableFolder(), std::cout, std::cerr);
}

// Unlike readArguments, the first --folder wins here. A "--folder" with nothing after it is passed
// over, and mid(9) drops exactly "--folder=".
std::string folderOption(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--folder" && i + 1 < arguments.size())
            return localPath(arguments[i + 1]);
        if (arguments[i].startsWith("--folder="))
            return localPath(arguments[i].mid(9));
    }
    return {};
}

int runCommandLine(const QStringList& arguments, const std::string& programFolder,
                   std::ostream& out, std::ostream& err, const QDate& today) {
    const Command* command = nullptr;
    CommandArguments given;
    try {
        given = readArguments(arguments);
        // Help and version are answered after every argument has been read, so an unknown option
        // is still reported first. They are answered before any command is picked, so they succeed
        // alongside any command's options.
        if (given.has("--help") || given.has("-h")) {
            out << helpText();
            return kImportDone;
        }
        if (given.has("--version") || given.has("-V")) {
            out << kAppTitle << " 5.0\n";
            return kImportDone;
        }
        command = &pickCommand(given);
        command->check(given);
    } catch (const UsageError& e) {
        // The one thing at fault, and where the rest is said.
        err << "zarvento: " << e.text << "\nTry 'zarvento --help'.\n";
        return kImportUsage;
    }
    // Reached only after pickCommand has set command, since every path through the catch returns.
    return command->execute(given, {programFolder, out, err, today});
}
