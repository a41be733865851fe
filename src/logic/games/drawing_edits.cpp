/*
 * Builds the drawing editor's changes as functions on a copy of the history lines, each returning
 * the new lines and the row to select, and applies them to the history file. A change to one
 * chosen drawing goes through changeChosenDrawing. chosenDrawingAt records the drawing by date
 * text, number text and its place among identical lines. The file is then read and parsed again,
 * findChosenDrawing locates the drawing there, the change runs on the raw lines at that row, and
 * the whole file is written. chosenChangeMessage turns the outcome into the editor's note, and
 * Load copies any existing history to its backup before overwriting it.
 */
#include "logic/games/drawing_edits.h"

#include "logic/core/drawing_date.h"
#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/core/text_util.h"
#include "logic/games/drawing_history.h"

#include <algorithm>

namespace {

// The line that an edit needs must be there; the history may have changed since
// the list was shown, or there may be none (an empty history).
void requireLine(size_t count, int index) {
    // A count of 0 fails for every index, so insert, edit and delete all throw on an empty
    // history. insertDrawing also cannot take index == count, so appending goes through
    // addDrawing.
    if (index < 0 || size_t(index) >= count)
        throw AppError("List index out of bounds (" + std::to_string(index) + ")");
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

std::string newDrawingLine(const QDate& date, const std::string& numberText) {
    return drawingDateText(date) + " " + trimmed(numberText);
}

int lastRow(size_t count) {
    return int(count) - 1;
}

DrawingEdit addDrawing(Lines lines, const std::string& line) {
    lines.push_back(line);
    const int selected = lastRow(lines.size());
    return {std::move(lines), selected};
}

DrawingEdit insertDrawing(Lines lines, int index, const std::string& line) {
    requireLine(lines.size(), index);
    lines.insert(lines.begin() + index, line);
    return {std::move(lines), index};
}

DrawingEdit editDrawing(Lines lines, int index, const std::string& numberText) {
    requireLine(lines.size(), index);
    std::string& line = lines[size_t(index)];
    const size_t space = line.find(' ');
    // Without a space the line has no date part, so the whole line becomes the number text.
    line = (space == std::string::npos ? std::string() : line.substr(0, space + 1)) +
           trimmed(numberText);
    return {std::move(lines), index};
}

DrawingEdit deleteDrawing(Lines lines, int index) {
    requireLine(lines.size(), index);
    lines.erase(lines.begin() + index);
    // Example: deleting row 2 of 3 leaves 2 lines and selects min(2, 1) = 1. Deleting the only
    // line selects min(0, -1) = -1, meaning no row.
    const int selected = std::min(index, lastRow(lines.size()));
    return {std::move(lines), selected};
}

namespace {

// A line is found again as the file writes it: the editor changes lines, not days.
bool holds(const DrawingRecord& record, const ChosenDrawing& chosen) {
    // Dates compare as written text here, so "08/01/2026" and "8/1/2026" are different lines,
    // unlike DrawingDate's comparison by day.
    return record.date.text() == chosen.date && record.numberText == chosen.number;
}

bool sameDrawings(const DrawingHistory& a, const DrawingHistory& b) {
    // The four-iterator std::equal is false when the sizes differ, so an added or removed line
    // counts as a change.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.date.text() == y.date.text() && x.numberText == y.numberText;
    });
}

} // namespace

ChosenDrawing chosenDrawingAt(const DrawingHistory& shown, int row) {
    requireLine(shown.size(), row);
    const DrawingRecord& record = shown[size_t(row)];
    ChosenDrawing chosen{record.date.text(), record.numberText, 0};
    // Example: with the same date and number on rows 1 and 4, row 4 gets place 1, the count of
    // matching rows before it.
    chosen.place = int(std::count_if(shown.begin(), shown.begin() + row,
                                     [&](const DrawingRecord& r) { return holds(r, chosen); }));
    return chosen;
}

std::optional<int> findChosenDrawing(const DrawingHistory& history, const ChosenDrawing& chosen) {
    int place = 0;
    for (size_t row = 0; row < history.size(); ++row)
        if (holds(history[row], chosen) && place++ == chosen.place)
            return int(row);
    return std::nullopt;
}

ChosenChange changeChosenDrawing(const std::string& path, const DrawingHistory& shown,
                                 const ChosenDrawing& chosen, int digitCount,
                                 const std::function<DrawingEdit(Lines, int)>& change) {
    Lines lines = readLines(path);
    const DrawingHistory now = parseDrawingLines(lines, digitCount);
    ChosenChange outcome;
    outcome.fileChanged = !sameDrawings(now, shown);
    const std::optional<int> row = findChosenDrawing(now, chosen);
    if (!row)
        return outcome;
    // parseDrawingLines makes one record per line, so the row found in the parsed history is also
    // the index into lines.
    DrawingEdit edit = change(std::move(lines), *row);
    writeDrawingHistory(path, edit.lines);
    outcome.found = true;
    outcome.selected = edit.selected;
    return outcome;
}

std::string chosenChangeMessage(const ChosenChange& outcome, const ChosenDrawing& chosen,
                                const std::string& done) {
    // A message is needed when the file changed under the list or the drawing was not found.
    if (!outcome.fileChanged && outcome.found)
        return {};
    const std::string drawing = "the drawing " + chosen.date + " " + chosen.number;
    const std::string said = "The drawings file was changed by another program since the list "
                             "was shown, and was read again. ";
    if (outcome.found)
        return said + "It still holds " + drawing + ": " + done + ".";
    return said + "It no longer holds " + drawing + ", so nothing was changed.";
}

std::string drawingsSaveName(const std::string& chosen) {
    // Case must match exactly: "games.TXT" becomes "games.TXT.Txt".
    if (endsWith(chosen, ".Txt") || endsWith(chosen, ".txt"))
        return chosen;
    return chosen + ".Txt";
}

int changeHistoryFile(const std::string& path, const std::function<DrawingEdit(Lines)>& change,
                      bool startWhenMissing) {
    // When the change throws, the exception leaves before writeDrawingHistory, so the file keeps
    // its old lines.
    DrawingEdit edit = change(startWhenMissing && !fileExists(path) ? Lines{} : readLines(path));
    writeDrawingHistory(path, edit.lines);
    return edit.selected;
}

std::string loadHistoryFrom(const std::string& sourcePath, const GameFolder& game) {
    // The source is read before anything is written, so a source that cannot be read leaves both
    // the history and the backup as they were.
    const Lines lines = readLines(sourcePath);
    const std::string historyPath = game.history();
    std::string backup;
    if (fileExists(historyPath)) {
        backup = game.historyBackup();
        writeFileBytes(backup, readFileBytes(historyPath));
    }
    writeDrawingHistory(historyPath, lines);
    return backup;
}

std::string loadBackupMessage(const std::string& backupPath) {
    // rfind finds the last "DATA/", and everything from it on is shown; without one, the whole
    // path is shown.
    const size_t data = backupPath.rfind("DATA/");
    const std::string shown = data == std::string::npos ? backupPath : backupPath.substr(data);
    return "The replaced drawings were kept as " + displayPath(shown).toStdString() +
           "; load that file to undo.";
}
