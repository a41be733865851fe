#pragma once

#include "app/command.h"

#include <QDate>
#include <QStringList>

#include <iosfwd>
#include <string>

// The program's command line, for players who fetch results with a script:
// one command a run, --import, --update, --stats or --report, each in a file
// of its own behind the Command of command.h; or --help, or --version. This
// file reads the arguments and picks the command.
// Both it and the windows take --folder DIR, the working folder.
// It opens no window and needs no display. It writes only while no window of
// the same program folder is open (the folder's lock).

// True when the arguments (the program's name first) ask for the command line:
// any argument but the windowing library's own options ("-style fusion"). An
// argument it does not know gets the usage, never the windows.
bool isCommandLine(const QStringList& arguments);

// The program's entry for the command line: isCommandLine on argv, and then
// runCommandLine in a QCoreApplication for the executable's folder.
bool isCommandLine(int argc, char** argv);
int commandLineMain(int argc, char** argv);

// The folder --folder names, empty when none.
std::string folderOption(const QStringList& arguments);

// Runs it for the program in `programFolder` (ending with '/'), in the working
// folder chosen for it (chooseProgramFolders), which it first fills as a start
// does; prints the preview's summary to `out` and every reason to `err`.
// Drawings dated after `today` are refused. Returns the exit code.
int runCommandLine(const QStringList& arguments, const std::string& programFolder,
                   std::ostream& out, std::ostream& err, const QDate& today = QDate::currentDate());
