#pragma once

#include "logic/core/line_file.h"
#include "logic/games/drawing_history.h"
#include "logic/games/game_folder.h"

#include <QDate>

#include <functional>
#include <optional>
#include <string>

// The drawing editor's changes, each on the whole list of history lines. Every
// change gives the new lines and the row the editor selects afterwards.
struct DrawingEdit {
    Lines lines;
    int selected = -1; // -1: no row
};

// A new history line: the date, one space, the number text trimmed.
std::string newDrawingLine(const QDate& date, const std::string& numberText);

// The row selected after the list is rebuilt: the last one (-1 when empty).
int lastRow(size_t count);

// Appends the line; the new last row is selected.
DrawingEdit addDrawing(Lines lines, const std::string& line);

// Puts the line before line `index`, which must exist; the new line is selected.
DrawingEdit insertDrawing(Lines lines, int index, const std::string& line);

// Keeps line `index` up to and including its first space (its date) and puts the
// trimmed number text after it; the same row stays selected.
DrawingEdit editDrawing(Lines lines, int index, const std::string& numberText);

// Removes line `index`. The row at the same index is selected (the line that
// followed); after removing the last line, the new last one; none when empty.
DrawingEdit deleteDrawing(Lines lines, int index);

// A drawing the player chose in the editor's list, known by what it holds
// rather than by its row, so that it is found again in the file as it is when
// the change is made: its date and number text and its place among the lines
// that hold the same two (0: the first such line).
struct ChosenDrawing {
    std::string date, number;
    int place = 0;
};

// The drawing on row `row` of the list the editor shows; the row must exist
// (AppError).
ChosenDrawing chosenDrawingAt(const DrawingHistory& shown, int row);

// The row of the chosen drawing in `history`; none when it holds no such drawing.
std::optional<int> findChosenDrawing(const DrawingHistory& history, const ChosenDrawing& chosen);

// A change of the chosen drawing made on the history file as it is now.
struct ChosenChange {
    bool found = false;       // the file holds the drawing and the change was written
    bool fileChanged = false; // the file is not what the list showed (another writer)
    int selected = -1;        // the row to select after a change
};

// Reads the history file, finds the chosen drawing in it (never trusting the
// row the list showed it on), applies `change` at its row and writes the file
// whole. When the file no longer holds the drawing nothing is written. `shown`
// is the history the list shows, to tell whether the file changed under it.
ChosenChange changeChosenDrawing(const std::string& path, const DrawingHistory& shown,
                                 const ChosenDrawing& chosen, int digitCount,
                                 const std::function<DrawingEdit(Lines, int)>& change);

// What the editor says after a change on a file that changed under it, or
// that no longer held the drawing; empty when there is nothing to say. `done`
// says what the change did ("it was deleted").
std::string chosenChangeMessage(const ChosenChange& outcome, const ChosenDrawing& chosen,
                                const std::string& done);

// The name "Save As" writes to: the chosen name when it ends in ".Txt" or
// ".txt" (exactly), otherwise the name with ".Txt" appended.
std::string drawingsSaveName(const std::string& chosen);

// One change of the history file: reads all its lines (FileError when the file
// is missing or unreadable, unless `startWhenMissing`: then the change starts from
// no lines), applies the change and writes the file whole. Returns the row to
// select. Nothing is written when reading or the change fails.
int changeHistoryFile(const std::string& path, const std::function<DrawingEdit(Lines)>& change,
                      bool startWhenMissing = false);

// "Load": the game's history becomes the lines of the source file, unchecked.
// The replaced history, when there was one, is kept first as the game's history
// backup (one level: an older copy is replaced). Returns the copy's path, empty
// when there was none.
std::string loadHistoryFrom(const std::string& sourcePath, const GameFolder& game);

// What the editor says after a load that kept the replaced history.
std::string loadBackupMessage(const std::string& backupPath);
