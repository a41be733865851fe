#include "logic/games/game_names.h"

#include "logic/core/file_names.h"
#include "logic/core/line_file.h"
#include "logic/core/text_util.h"
#include "logic/games/game_folder.h"

#include <QString>

#include <algorithm>
#include <cstdio>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file name a name gave before names were read as Latin-1: its bytes with
// blanks as "_", used as they stand or decoded as the file system's text.
std::string rawFileName(const std::string& name) {
    return replaceAll(name, ' ', '_');
}

// The paths below may hold bytes that are not the file system's text (the raw
// old names), so they go to the system as bytes.
bool isFolder(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(dir);
    }
    return names;
}

// Moves `from` to `to` when `to` does not exist; a folder present under both
// receives the entries it lacks. Says what happened, or nothing.
std::string adopt(const std::string& from, const std::string& to) {
    if (!pathExists(from))
        return {};
    const std::string shownFrom = "\"" + from + "\"", shownTo = "\"" + to + "\"";
    if (!pathExists(to))
        return ::rename(from.c_str(), to.c_str()) == 0
                   ? "Renamed " + shownFrom + " to " + shownTo + ". "
                   : "Could not rename " + shownFrom + " to " + shownTo +
                         "; it was left as it is. ";
    if (isFolder(from) && isFolder(to)) {
        int moved = 0;
        for (const std::string& entry : entries(from))
            if (!pathExists(to + "/" + entry) &&
                ::rename((from + "/" + entry).c_str(), (to + "/" + entry).c_str()) == 0)
                ++moved;
        const bool emptied = entries(from).empty() && ::rmdir(from.c_str()) == 0;
        std::string said;
        if (moved > 0)
            said = "Moved " + std::to_string(moved) + " file(s) from " + shownFrom + " to " +
                   shownTo + ". ";
        if (!emptied)
            said += "Files of the same names in both were kept in " + shownFrom + ". ";
        return said;
    }
    return "Kept " + shownFrom + " beside " + shownTo + ", which is the one in use. ";
}

} // namespace

std::string GameNameProblem(const std::string& name) {
    if (name.empty())
        return "it is empty";
    if (name.size() > kMaxGameNameLength)
        return "it is longer than " + std::to_string(kMaxGameNameLength) + " characters";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || (byte >= 0x7f && byte < 0xa0))
            return "it holds a control character";
        if (c == '/' || c == '\\' || c == '|')
            return std::string("it holds \"") + c + "\"";
    }
    const std::string file = rawFileName(name);
    if (file == "." || file == "..")
        return "it is \"" + file + "\"";
    return {};
}

std::string GameFileNameOf(const std::string& name) {
    return localPath(QString::fromLatin1(rawFileName(name)));
}

std::vector<std::string> OldGameFileNames(const std::string& name) {
    const std::string raw = rawFileName(name);
    const std::string current = GameFileNameOf(name);
    std::vector<std::string> old;
    for (const std::string& candidate : {localPath(displayPath(raw)), raw})
        if (candidate != current && std::find(old.begin(), old.end(), candidate) == old.end())
            old.push_back(candidate);
    return old;
}

std::string AdoptOldGameFiles(const std::string& appDir, const std::string& name) {
    const GameFolder game(appDir, name);
    std::string said;
    for (const GameFolder& old : GameFolder::OldFoldersOf(appDir, name)) {
        said += adopt(old.history(), game.history());
        said += adopt(old.folderPath(), game.folderPath());
    }
    if (!said.empty())
        said.pop_back();
    return said;
}

std::string nameText(const std::string& name) {
    return localPath(QString::fromLatin1(name));
}
