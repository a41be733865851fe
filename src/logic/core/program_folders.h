#pragma once

#include <string>
#include <vector>

// Where the program keeps the player's files and where it finds the files it
// ships. Laid out by the build scripts, both are the program's own folder.
// Installed by a package (the program in /usr/bin, its files in
// /usr/share/zarvento), the player's files live in the player's data folder
// and the shipped ones stay where the package put them.

// The environment the choice reads, so that tests can give their own.
struct FolderEnvironment {
    std::string home;          // $HOME
    std::string xdgDataHome;   // $XDG_DATA_HOME, empty when unset
    std::string xdgConfigHome; // $XDG_CONFIG_HOME, empty when unset
};
FolderEnvironment currentFolderEnvironment();

// Every folder below ends with '/'.
struct ProgramFolders {
    std::string work;    // the settings, catalogue, histories, game folders, store and lock
    std::string shipped; // the manual and the first copies of the catalogue, demo histories
                         // and prize tables
};

// The player's data folder: $XDG_DATA_HOME/zarvento/, by default
// ~/.local/share/zarvento/ (a relative $XDG_DATA_HOME is ignored, as the
// base directory rules say).
std::string playerDataFolder(const FolderEnvironment& env);

// The shipped files of a program in `programFolder`: that folder itself when it
// holds the manual (laid out), else ../share/zarvento/ beside it when that
// does (installed), else the program's folder.
std::string shippedFolder(const std::string& programFolder);

// The working folder: `chosen` when given (--folder); else the program's folder
// when it is a laid-out one the player can write to, as it always was; else
// the player's data folder. An installed program never writes beside itself,
// even run by root.
ProgramFolders chooseProgramFolders(const std::string& programFolder, const std::string& chosen,
                                    const FolderEnvironment& env);

// Makes the working folder and its DATA/ folder where they are missing. Throws
// FileError naming the folder it could not make.
void makeWorkingFolder(const ProgramFolders& folders);
// What a start copies into a working folder that lacks it: the settings, the
// catalogue, the demo histories and the prize tables (prizes/*.txt), from the
// shipped folder. Never replaces a
// file; does nothing when both folders are one. Throws FileError naming the
// file it could not make.
void fillWorkingFolder(const ProgramFolders& folders);

// Laid-out program folders a packaged program may take the player's files from:
// each laid-out program notes its folder when it starts
// ($XDG_CONFIG_HOME/zarvento/program-folders, by default ~/.config/...), and a
// working folder lists those it has offered to copy (copy-offers.txt in it).
void noteLaidOutFolder(const FolderEnvironment& env, const std::string& folder);
// The noted folders that still hold a program folder's settings and that the
// working folder has not been offered yet.
std::vector<std::string> foldersToOffer(const FolderEnvironment& env, const std::string& work);
void noteOffered(const std::string& work, const std::string& folder);

// Copies a laid-out folder's player files into `to`: the settings, the
// catalogue, the histories and the game folders, everything but the program's
// own files (the program, its manual, icon, desktop entry, result store and
// lock). A file already in `to` is kept as it is, never overwritten.
struct CopyCount {
    int copied = 0;
    int kept = 0; // already there, left alone
};
CopyCount copyPlayerFiles(const std::string& from, const std::string& to);

// The report of a copy.
std::string copyReport(const CopyCount& count, const std::string& from, const std::string& work);

// What a start of the windows does with its working folder, under its lock: a
// laid-out program notes its folder; a program working elsewhere asks once
// for each noted laid-out folder whether to copy the player's files from it,
// and says what it copied; then the shipped files the folder lacks are copied
// in (fillWorkingFolder).
void prepareWorkingFolder(const ProgramFolders& folders, const FolderEnvironment& env);
