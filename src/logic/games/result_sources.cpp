/*
 * Reads the result-sources file: each line that is not a note is split at '|' into trimmed fields,
 * checked as game, fetchable address and options, and made a ResultSource. findResultSource checks
 * every line and keeps the first whose game matches; resultSourceOf adds the file's location and
 * treats a missing file as no source.
 */
#include "logic/games/result_sources.h"

#include "logic/core/errors.h"
#include "logic/core/text_util.h"

#include <QString>

namespace {

// Trims leading and trailing whitespace, going through Latin-1 so that each byte becomes one
// character and back.
std::string trimmed(const std::string& text) {
    return QString::fromLatin1(text).trimmed().toLatin1().toStdString();
}

// Splits at every '|' and trims each piece; a line without '|' gives one field, and empty pieces
// are kept, so "a||b" gives "a", "" and "b".
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t bar = line.find('|'); bar != std::string::npos; bar = line.find('|', start)) {
        out.push_back(trimmed(line.substr(start, bar - start)));
        start = bar + 1;
    }
    out.push_back(trimmed(line.substr(start)));
    return out;
}

} // namespace

bool isResultAddress(const std::string& address) {
    for (const char* scheme : {"http://", "https://", "file://"}) {
        const std::string s = scheme;
        if (address.size() > s.size() &&
            QString::fromLatin1(address.substr(0, s.size()))
                    .compare(QString::fromLatin1(s), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::optional<ResultSource> findResultSource(const std::string& path, const Lines& lines,
                                             const std::string& game) {
    std::optional<ResultSource> found;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string line = trimmed(lines[n]);
        if (line.empty() || line[0] == '#')
            continue;
        // Messages quote the untrimmed line and count lines from 1.
        const auto broken = [&](const std::string& why) {
            return FileError("\"" + path + "\" line " + std::to_string(n + 1) + ": \"" +
                             quotedLine(lines[n]) + "\" " + why +
                             ". A source is written: game | address | draw=Evening");
        };
        const std::vector<std::string> parts = fields(line);
        if (parts.size() < 2 || parts[0].empty())
            throw broken("names no game and address");
        if (!isResultAddress(parts[1]))
            throw broken("has no http, https or file address");
        ResultSource source{parts[0], parts[1], {}, {}};
        for (size_t i = 2; i < parts.size(); ++i) {
            const size_t eq = parts[i].find('=');
            // An option without '=' gets an empty value and is refused; a repeated key keeps its
            // last value, so "draw=A | draw=B" gives B.
            const std::string key =
                eq == std::string::npos ? parts[i] : trimmed(parts[i].substr(0, eq));
            const std::string value =
                eq == std::string::npos ? "" : trimmed(parts[i].substr(eq + 1));
            if (value.empty() || (key != "file-game" && key != "draw"))
                throw broken("has an option that is not file-game=VALUE or draw=VALUE");
            (key == "draw" ? source.draw : source.fileGame) = value;
        }
        // Every line is read, so that a broken one is named whichever game is asked for.
        if (source.game == game && !found)
            found = source;
    }
    return found;
}

std::optional<ResultSource> resultSourceOf(const std::string& appDir, const std::string& game) {
    // The folder and the file name are joined by plain concatenation, so appDir must end with a
    // separator; a missing file means no source, not an error.
    const std::string path = appDir + kResultSourcesFile;
    if (!fileExists(path))
        return std::nullopt;
    return findResultSource(path, readLines(path, kSmallFileLimit), game);
}
