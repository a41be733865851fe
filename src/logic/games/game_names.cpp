/*
 * Checks game names and turns them into the file names their files are kept under, now and under
 * earlier versions. gameFileNameOf reads the name's bytes as Latin-1 and writes them in the file
 * system's encoding. oldGameFileNames gives the other spellings that adoptOldGameFiles looks for.
 */
#include "logic/games/game_names.h"

#include "logic/core/file_names.h"
#include "logic/core/text_util.h"

#include <QString>

#include <algorithm>

namespace {

// The file name a name gave before names were read as Latin-1: its bytes with
// blanks as "_", used as they stand or decoded as the file system's text.
std::string rawFileName(const std::string& name) {
    return replaceAll(name, ' ', '_');
}

} // namespace

std::string gameNameProblem(const std::string& name) {
    if (name.empty())
        return "it is empty";
    if (trimmed(name).empty())
        return "it is blank";
    // The limit counts bytes, and in Latin-1 each character is one byte.
    if (name.size() > kMaxGameNameLength)
        return "it is longer than " + std::to_string(kMaxGameNameLength) + " characters";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes 0x00 to 0x1f and 0x7f to 0x9f are control characters in Latin-1, and NUL falls in
        // the first range.
        if (byte < 0x20 || (byte >= 0x7f && byte < 0xa0))
            return "it holds a control character";
        if (c == '/' || c == '\\' || c == '|')
            return std::string("it holds \"") + c + "\"";
    }
    const std::string file = rawFileName(name);
    // The check is made on the file name, so " ." (file name "_.") passes, while "." and ".." are
    // refused.
    if (file == "." || file == "..")
        return "it is \"" + file + "\"";
    return {};
}

std::string gameFileNameOf(const std::string& name) {
    return localPath(QString::fromLatin1(rawFileName(name)));
}

std::vector<std::string> oldGameFileNames(const std::string& name) {
    const std::string raw = rawFileName(name);
    const std::string current = gameFileNameOf(name);
    std::vector<std::string> old;
    for (const std::string& candidate : {localPath(displayPath(raw)), raw})
        if (candidate != current && std::find(old.begin(), old.end(), candidate) == old.end())
            old.push_back(candidate);
    return old;
}

std::string nameText(const std::string& name) {
    return localPath(QString::fromLatin1(name));
}
