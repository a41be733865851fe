/*
 * Chooses the working and shipped folders from the program's place, a chosen folder and the
 * environment, and prepares the working folder at start. prepareWorkingFolder is the entry point.
 * A laid-out program notes its folder in a list under the config folder. A program working
 * elsewhere offers, once for each noted folder, to copy player files from it, and records each
 * offer in copy-offers.txt. fillWorkingFolder then adds the shipped files that are missing. Every
 * copy goes through copyWithoutReplacing, so no existing file is overwritten, and folders are
 * compared after canonical() resolves links and dots.
 */
#include "logic/core/program_folders.h"

#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/core/line_file.h"
#include "logic/core/platform.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// An empty string becomes "/"; the callers append names directly, so they rely on the trailing
// slash.
std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// The same folder written another way ("a/b/../b", a link) compares equal.
std::string canonical(const std::string& folder) {
    // canonicalFilePath is empty for a path that does not exist yet. cleanPath still folds "." and
    // ".." as text there, but it cannot resolve links.
    const QString path = QFileInfo(displayPath(folder)).canonicalFilePath();
    return path.isEmpty() ? withSlash(QDir::cleanPath(displayPath(folder)).toStdString())
                          : withSlash(localPath(path));
}

bool holdsManual(const std::string& folder) {
    return fileExists(folder + "manual/index.html");
}

// A relative $XDG_CONFIG_HOME is ignored, just as playerDataFolder ignores a relative
// $XDG_DATA_HOME.
std::string configFolder(const FolderEnvironment& env) {
    if (!env.xdgConfigHome.empty() && env.xdgConfigHome.front() == '/')
        return withSlash(env.xdgConfigHome) + "zarvento/";
    return withSlash(env.home) + ".config/zarvento/";
}

void makeFolder(const std::string& folder) {
    if (!QDir().mkpath(displayPath(folder)))
        throw FileError("Cannot make the folder \"" + folder + "\".");
}

// The program's own files in a laid-out folder, which a copy leaves behind.
bool isProgramsOwn(const QString& name) {
    static const QStringList own = {"zarvento",     "zarvento.new",     "manual",
                                    "manual.new",   "zarvento.desktop", "zarvento.desktop.new",
                                    "zarvento.svg", "zarvento.lock",    "copy-offers.txt"};
    return own.contains(name) || name.startsWith("r3o4data.mdb");
}

// Copies one file to `to` unless something is there: through a temporary file
// beside it, flushed to the disk, and put in place only where nothing is.
// Returns false when `to` was taken.
bool copyWithoutReplacing(const std::string& from, const std::string& to) {
    // This check only saves needless work; the guard against a file that appears in the meantime
    // is the RENAME_NOREPLACE at the end.
    if (pathExists(to))
        return false;
    QFile source(displayPath(from));
    if (!source.open(QIODevice::ReadOnly))
        throw FileError("Cannot read \"" + from + "\". " + source.errorString().toStdString());
    const std::string part = to + ".part";
    QFile copy(displayPath(part));
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw FileError("Cannot write \"" + to + "\". " + copy.errorString().toStdString());
    bool ok = true;
    while (ok && !source.atEnd()) {
        const QByteArray block = source.read(1 << 20);
        // read returns an empty block both at the end and on an error, so an empty block counts as
        // a failure only while the source is not yet at its end.
        ok = !block.isEmpty() || source.atEnd();
        ok = ok && copy.write(block) == block.size();
    }
    // The data reaches the disk before the rename, so `to` never names a file that was cut short.
    ok = ok && copy.flush() && ::fsync(copy.handle()) == 0;
    copy.setPermissions(source.permissions());
    copy.close();
    if (!ok) {
        QFile::remove(displayPath(part));
        throw FileError("Cannot copy \"" + from + "\" to \"" + to + "\".");
    }
    // RENAME_NOREPLACE fails with EEXIST instead of replacing, so a file that appeared at `to`
    // after the first check is kept and reported as taken. The .part file is removed on every
    // failure.
    if (::renameat2(AT_FDCWD, part.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    const int error = errno;
    QFile::remove(displayPath(part));
    if (error == EEXIST)
        return false;
    throw FileError("Cannot copy \"" + from + "\" to \"" + to + "\". " + std::strerror(error));
}

} // namespace

FolderEnvironment currentFolderEnvironment() {
    return {qEnvironmentVariable("HOME").toStdString(),
            qEnvironmentVariable("XDG_DATA_HOME").toStdString(),
            qEnvironmentVariable("XDG_CONFIG_HOME").toStdString()};
}

std::string playerDataFolder(const FolderEnvironment& env) {
    if (!env.xdgDataHome.empty() && env.xdgDataHome.front() == '/')
        return withSlash(env.xdgDataHome) + "zarvento/";
    return withSlash(env.home) + ".local/share/zarvento/";
}

std::string shippedFolder(const std::string& programFolder) {
    const std::string folder = withSlash(programFolder);
    if (holdsManual(folder))
        return folder;
    // Example: a program in /usr/bin without a manual beside it looks at
    // /usr/bin/../share/zarvento/, which resolves to /usr/share/zarvento/.
    const std::string shared = canonical(folder + "../share/zarvento/");
    return holdsManual(shared) ? shared : folder;
}

ProgramFolders chooseProgramFolders(const std::string& programFolder, const std::string& chosen,
                                    const FolderEnvironment& env) {
    const std::string program = withSlash(programFolder);
    // work starts as the program folder. It stays there only when that folder is its own shipped
    // folder and can be written; a chosen folder overrides both.
    ProgramFolders folders{program, shippedFolder(program)};
    if (!chosen.empty())
        folders.work = withSlash(chosen);
    else if (folders.shipped != program || !QFileInfo(displayPath(program)).isWritable())
        folders.work = playerDataFolder(env);
    return folders;
}

void makeWorkingFolder(const ProgramFolders& folders) {
    makeFolder(folders.work + "DATA/");
}

void fillWorkingFolder(const ProgramFolders& folders) {
    makeWorkingFolder(folders);
    // The shipped files are already in place when both folders are one; canonical catches the same
    // folder written two ways.
    if (canonical(folders.work) == canonical(folders.shipped))
        return;
    for (const char* name : {"LotterySet.ini", "R3O4 Lottery USA.ini", "DATA/Demo_Pick-3.dat",
                             "DATA/Demo_Pick-4.dat"}) {
        // A false result means the player already has that file, which is left alone.
        if (fileExists(folders.shipped + name))
            copyWithoutReplacing(folders.shipped + name, folders.work + name);
    }
    // The prize tables, each on its own: the player may have corrected one.
    const QDir prizes(displayPath(folders.shipped + "prizes/"));
    const QStringList tables = prizes.entryList({"*.txt"}, QDir::Files, QDir::Name);
    // prizes/ is made only when there is at least one table to put in it.
    if (!tables.isEmpty())
        makeFolder(folders.work + "prizes/");
    for (const QString& name : tables)
        copyWithoutReplacing(folders.shipped + "prizes/" + localPath(name),
                             folders.work + "prizes/" + localPath(name));
}

void noteLaidOutFolder(const FolderEnvironment& env, const std::string& folder) {
    if (!holdsManual(withSlash(folder)))
        return; // a build folder, not a program folder a player used
    const std::string notes = configFolder(env) + "program-folders";
    Lines noted = fileExists(notes) ? readLines(notes, kSmallFileLimit) : Lines{};
    // The canonical form is both the stored line and the one searched for, so one folder is noted
    // once however it was written.
    const std::string line = canonical(folder);
    if (std::find(noted.begin(), noted.end(), line) != noted.end())
        return;
    makeFolder(configFolder(env));
    noted.push_back(line);
    writeLines(notes, noted);
}

std::vector<std::string> foldersToOffer(const FolderEnvironment& env, const std::string& work) {
    const std::string notes = configFolder(env) + "program-folders";
    const std::string offers = withSlash(work) + "copy-offers.txt";
    if (!fileExists(notes))
        return {};
    const Lines offered = fileExists(offers) ? readLines(offers, kSmallFileLimit) : Lines{};
    std::vector<std::string> out;
    for (const std::string& folder : readLines(notes, kSmallFileLimit)) {
        // The notes are compared to work canonically, and to the offers by their exact text, which
        // noteOffered stores as given. A folder skipped for lacking LotterySet.ini is not
        // recorded, so it can be offered at a later start.
        if (folder.empty() || canonical(folder) == canonical(work) ||
            std::find(offered.begin(), offered.end(), folder) != offered.end() ||
            !fileExists(folder + "LotterySet.ini"))
            continue;
        out.push_back(folder);
    }
    return out;
}

void noteOffered(const std::string& work, const std::string& folder) {
    const std::string offers = withSlash(work) + "copy-offers.txt";
    Lines offered = fileExists(offers) ? readLines(offers, kSmallFileLimit) : Lines{};
    offered.push_back(folder);
    writeLines(offers, offered);
}

CopyCount copyPlayerFiles(const std::string& from, const std::string& to) {
    CopyCount count;
    const QString root = displayPath(withSlash(from));
    const QDir rootDir(root);
    // Hidden files are included and links are neither followed nor copied. The walk goes through
    // every subfolder.
    QDirIterator it(
        root, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relative = rootDir.relativeFilePath(info.filePath());
        // Only the first part of the relative path is tested, so everything beneath an own folder
        // such as manual/ is skipped too.
        if (isProgramsOwn(relative.section('/', 0, 0)))
            continue;
        const std::string target = withSlash(to) + localPath(relative);
        if (info.isDir()) {
            makeFolder(target);
            continue;
        }
        makeFolder(localPath(QFileInfo(displayPath(target)).absolutePath()));
        if (copyWithoutReplacing(localPath(info.filePath()), target))
            ++count.copied;
        else
            ++count.kept;
    }
    return count;
}

namespace {

std::string copyOfferQuestion(const std::string& from, const std::string& work) {
    return "Your files are now kept in \"" + work +
           "\".\n\nCopy the settings, histories and game "
           "folders of the program folder \"" +
           from + "\" there? Files already there are kept as they are.";
}

} // namespace

std::string copyReport(const CopyCount& count, const std::string& from, const std::string& work) {
    // Example: 1 copied and 0 kept gives "1 file copied from "a" to "b"." with no second sentence.
    std::string text = std::to_string(count.copied) + (count.copied == 1 ? " file" : " files") +
                       " copied from \"" + from + "\" to \"" + work + "\".";
    if (count.kept > 0)
        text += " " + std::to_string(count.kept) + (count.kept == 1 ? " file was" : " files were") +
                " already there and kept.";
    return text;
}

void prepareWorkingFolder(const ProgramFolders& folders, const FolderEnvironment& env) {
    // Here the folders are compared as plain strings, not canonically.
    if (folders.work == folders.shipped) {
        try {
            noteLaidOutFolder(env, folders.work);
        } catch (const AppError&) {
            // Only a help for a later packaged program; the start goes on.
        }
    } else {
        for (const std::string& from : foldersToOffer(env, folders.work)) {
            // The offer is noted whatever the answer, so each folder is asked at most once. If the
            // copy throws, noteOffered is never reached and the question comes back at the next
            // start.
            if (platform().askYesNo(QString::fromLocal8Bit(copyOfferQuestion(from, folders.work)),
                                    kAppTitle, Platform::Icon::Question))
                platform().showMessage(QString::fromLocal8Bit(
                    copyReport(copyPlayerFiles(from, folders.work), from, folders.work)));
            noteOffered(folders.work, from);
        }
    }
    // This runs after any copy, so the player's copied files take the place of the shipped first
    // copies, which are then not written over them.
    fillWorkingFolder(folders);
}
