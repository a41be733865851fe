#pragma once

#include "logic/core/line_file.h"
#include "logic/games/game_folder.h"

#include <QDate>

#include <functional>
#include <string>

// The drawing editor's changes, each on the whole list of history lines. Every
// change gives the new lines and the row the editor selects afterwards.
struct DrawingEdit {
    Lines lines;
    int selected = -1; // -1: no row
};

// The date as the history writes it: M/D/YYYY, no leading zeros (7/4/2006).
std::string DrawingDateText(const QDate& date);

// A new history line: the date, one space, the number text trimmed.
std::string NewDrawingLine(const QDate& date, const std::string& numberText);

// The row selected after the list is rebuilt: the last one (-1 when empty).
int LastRow(size_t count);

// Appends the line; the new last row is selected.
DrawingEdit AddDrawing(Lines lines, const std::string& line);

// Puts the line before line `index`, which must exist; the new line is selected.
DrawingEdit InsertDrawing(Lines lines, int index, const std::string& line);

// Keeps line `index` up to and including its first space (its date) and puts the
// trimmed number text after it; the same row stays selected.
DrawingEdit EditDrawing(Lines lines, int index, const std::string& numberText);

// Removes line `index`. The row at the same index is selected (the line that
// followed); after removing the last line, the new last one; none when empty.
DrawingEdit DeleteDrawing(Lines lines, int index);

// The name "Save As" writes to: the chosen name when it ends in ".Txt" or
// ".txt" (exactly), otherwise the name with ".Txt" appended.
std::string DrawingsSaveName(const std::string& chosen);

// One change of the history file: reads all its lines (FileError when the file
// is missing or unreadable, unless `startWhenMissing`: then the change starts from
// no lines), applies the change and writes the file whole. Returns the row to
// select. Nothing is written when reading or the change fails.
int ChangeHistoryFile(const std::string& path, const std::function<DrawingEdit(Lines)>& change,
                      bool startWhenMissing = false);

// "Load": the game's history becomes the lines of the source file, unchecked.
// The replaced history, when there was one, is kept first as the game's history
// backup (one level: an older copy is replaced). Returns the copy's path, empty
// when there was none.
std::string LoadHistoryFrom(const std::string& sourcePath, const GameFolder& game);

// What the editor says after a load that kept the replaced history.
std::string LoadBackupMessage(const std::string& backupPath);
