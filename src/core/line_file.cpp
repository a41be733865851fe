/*
 * Reads and writes text files as lists of lines through Qt file classes, with each path converted
 * by displayPath. Reading accepts CR, LF and CRLF breaks. Writing ends every line with CRLF and
 * replaces the file only after the whole content has been written.
 */
#include "core/line_file.h"

#include "core/errors.h"
#include "core/file_names.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Each CR, LF or CRLF ends a line, so "a\r\n\nb" gives a, an empty line, then b. A final break
// adds no empty line, and empty input gives no lines.
Lines splitLines(const std::string& bytes) {
    Lines lines;
    std::string current;
    bool pending = false; // text or a break seen since the last pushed line
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            pending = false;
            // A CR followed by an LF is one break, not two.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            current.push_back(c);
            pending = true;
        }
    }
    if (pending)
        lines.push_back(std::move(current));
    return lines;
}

std::string joinLines(const Lines& lines) {
    size_t size = 0;
    for (const auto& l : lines)
        size += l.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

bool fileExists(const std::string& path) {
    QFileInfo info(displayPath(path));
    // A folder at the path does not count as a file.
    return info.exists() && !info.isDir();
}

Lines readLines(const std::string& path) {
    QFile file(displayPath(path));
    if (!file.open(QIODevice::ReadOnly))
        throw FileError("Cannot open file \"" + path + "\". " + file.errorString().toStdString());
    QByteArray bytes = file.readAll();
    // readAll reports no failure of its own, so the device error is checked after it.
    if (file.error() != QFileDevice::NoError)
        throw FileError("Cannot read file \"" + path + "\". " + file.errorString().toStdString());
    return splitLines(bytes.toStdString());
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
    // The rename below would replace a read-only file; refuse, as a direct write would.
    QFileInfo info(displayPath(path));
    if (info.exists() && (info.isDir() || !info.isWritable()))
        throw FileError("Cannot create file \"" + path + "\". Access is denied");
    QSaveFile file(displayPath(path));
    // With the fallback off, a folder where no temporary file can be made fails the open instead
    // of writing the target in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError("Cannot create file \"" + path + "\". " + file.errorString().toStdString());
    // A short write or a failed commit throws; QSaveFile then discards its temporary file, and the
    // old file stays as it was.
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.commit())
        throw FileError("Cannot write file \"" + path + "\". " + file.errorString().toStdString());
}

void writeLines(const std::string& path, const Lines& lines) {
    writeFileBytes(path, joinLines(lines));
}
