#pragma once

#include <QDate>
#include <QStringList>

#include <iosfwd>
#include <string>

// The program's command line, for players who fetch results with a script:
//   zarvento --import FILE [--game NAME] [--file-game VALUE] [--draw VALUE|all] [--dry-run]
//   zarvento --stats PAGE [--game NAME] [--from DATE] [--to DATE] [--last N] [--draw
//   midday|evening] zarvento --report cost|backtest --list FILE --play TYPE --stake S [--from DATE
//   --to DATE]
//            [--random N] [--seed K] [--game NAME] [--csv]
//   zarvento --help | --version
// Both it and the windows take --folder DIR, the working folder.
// It opens no window and needs no display. It writes only while no window of
// the same program folder is open (the folder's lock).

// Exit codes of the command line.
enum ImportExit {
    kImportDone = 0,
    kImportRefused = 1, // the file or the history was refused, or could not be read or written
    kImportUsage = 2,   // the command line itself is wrong
    kImportChoose = 3,  // the file needs a choice (--file-game or --draw)
    kImportPartial = 4, // merged, but rows in conflict with the history or the file were left out
};

// True when the arguments (the program's name first) ask for the command line:
// any argument but the windowing library's own options ("-style fusion"). An
// argument it does not know gets the usage, never the windows.
bool IsCommandLine(const QStringList& arguments);

// The program's entry for the command line: IsCommandLine on argv, and then
// RunCommandLine in a QCoreApplication for the executable's folder.
bool IsCommandLine(int argc, char** argv);
int CommandLineMain(int argc, char** argv);

// The folder --folder names, empty when none.
std::string FolderOption(const QStringList& arguments);

// Runs it for the program in `programFolder` (ending with '/'), in the working
// folder chosen for it (ChooseProgramFolders), which it first fills as a start
// does; prints the preview's summary to `out` and every reason to `err`.
// Drawings dated after `today` are refused. Returns the exit code.
int RunCommandLine(const QStringList& arguments, const std::string& programFolder,
                   std::ostream& out, std::ostream& err, const QDate& today = QDate::currentDate());
