#include "logic/games/drawing_edits.h"

#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/core/text_util.h"
#include "logic/games/drawing_history.h"

#include <algorithm>

namespace {

// The line that an edit needs must be there; the history may have changed since
// the list was shown, or there may be none (an empty history).
void requireLine(const Lines& lines, int index) {
    if (index < 0 || size_t(index) >= lines.size())
        throw AppError("List index out of bounds (" + std::to_string(index) + ")");
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

std::string DrawingDateText(const QDate& date) {
    return std::to_string(date.month()) + "/" + std::to_string(date.day()) + "/" +
           std::to_string(date.year());
}

std::string NewDrawingLine(const QDate& date, const std::string& numberText) {
    return DrawingDateText(date) + " " + trimmed(numberText);
}

int LastRow(size_t count) {
    return int(count) - 1;
}

DrawingEdit AddDrawing(Lines lines, const std::string& line) {
    lines.push_back(line);
    const int selected = LastRow(lines.size());
    return {std::move(lines), selected};
}

DrawingEdit InsertDrawing(Lines lines, int index, const std::string& line) {
    requireLine(lines, index);
    lines.insert(lines.begin() + index, line);
    return {std::move(lines), index};
}

DrawingEdit EditDrawing(Lines lines, int index, const std::string& numberText) {
    requireLine(lines, index);
    std::string& line = lines[size_t(index)];
    const size_t space = line.find(' ');
    line = (space == std::string::npos ? std::string() : line.substr(0, space + 1)) +
           trimmed(numberText);
    return {std::move(lines), index};
}

DrawingEdit DeleteDrawing(Lines lines, int index) {
    requireLine(lines, index);
    lines.erase(lines.begin() + index);
    const int selected = std::min(index, LastRow(lines.size()));
    return {std::move(lines), selected};
}

std::string DrawingsSaveName(const std::string& chosen) {
    if (endsWith(chosen, ".Txt") || endsWith(chosen, ".txt"))
        return chosen;
    return chosen + ".Txt";
}

int ChangeHistoryFile(const std::string& path, const std::function<DrawingEdit(Lines)>& change,
                      bool startWhenMissing) {
    DrawingEdit edit = change(startWhenMissing && !fileExists(path) ? Lines{} : readLines(path));
    WriteDrawingHistory(path, edit.lines);
    return edit.selected;
}

std::string LoadHistoryFrom(const std::string& sourcePath, const GameFolder& game) {
    const Lines lines = readLines(sourcePath);
    const std::string historyPath = game.history();
    std::string backup;
    if (fileExists(historyPath)) {
        backup = game.historyBackup();
        writeFileBytes(backup, readFileBytes(historyPath));
    }
    WriteDrawingHistory(historyPath, lines);
    return backup;
}

std::string LoadBackupMessage(const std::string& backupPath) {
    const size_t data = backupPath.rfind("DATA/");
    const std::string shown = data == std::string::npos ? backupPath : backupPath.substr(data);
    return "The replaced drawings were kept as " + displayPath(shown).toStdString() +
           "; load that file to undo.";
}
