/*
 * Tests the drawing-history edits: date text, pure line edits with the row selected after each,
 * save names, and whole-file rewrites of the history. The pure edits (add, insert, edit, delete)
 * take Lines and return a DrawingEdit holding the new lines and the selected row.
 * changeHistoryFile reads the file, hands its lines to one such edit, writes the result with CRLF
 * endings, and returns the selected row. changeChosenDrawing finds a chosen drawing again by its
 * text after the file may have changed underneath.
 */
#include "logic/core/drawing_date.h"
#include "logic/core/errors.h"
#include "logic/games/drawing_edits.h"
#include "logic/games/game_folder.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace {

// Four lines, so rows 0 to 3 are valid and row 4 is one past the end.
const Lines kHistory{"7/1/2006 1 2 3", "7/2/2006 4 5 6", "7/3/2006 7 8 9", "7/4/2006 0 0 0"};

} // namespace

// Dates print as month/day/year with no leading zeros on either month or day.
TEST(DrawingDate, MonthDayYearWithoutLeadingZeros) {
    EXPECT_EQ(drawingDateText(QDate(2006, 7, 4)), "7/4/2006");
    EXPECT_EQ(drawingDateText(QDate(2026, 12, 31)), "12/31/2026");
    EXPECT_EQ(drawingDateText(QDate(2001, 1, 9)), "1/9/2001");
    // The number is trimmed of outer blanks and joined to the date by exactly one space.
    EXPECT_EQ(newDrawingLine(QDate(2006, 7, 4), "  1 2 3 "), "7/4/2006 1 2 3");
    // Only blanks: the line ends in the blank after the date.
    EXPECT_EQ(newDrawingLine(QDate(2006, 7, 4), "   "), "7/4/2006 ");
}

// Each case is computed while the array is built; the table then checks the lines and the selected
// row together.
TEST(DrawingEdits, EachChangeAndTheRowSelectedAfterIt) {
    struct Case {
        const char* what;
        DrawingEdit edit;
        Lines lines;
        // -1 means no row is selected, which the test expects only after the last line is deleted.
        int selected;
    } cases[] = {
        {"add",
         addDrawing(kHistory, "7/5/2006 1 1 1"),
         {"7/1/2006 1 2 3", "7/2/2006 4 5 6", "7/3/2006 7 8 9", "7/4/2006 0 0 0", "7/5/2006 1 1 1"},
         4},
        {"add to empty", addDrawing({}, "7/5/2006 1 1 1"), {"7/5/2006 1 1 1"}, 0},
        {"insert before row 3",
         insertDrawing(kHistory, 3, "x"),
         {"7/1/2006 1 2 3", "7/2/2006 4 5 6", "7/3/2006 7 8 9", "x", "7/4/2006 0 0 0"},
         3},
        {"insert before the first",
         insertDrawing(kHistory, 0, "x"),
         {"x", "7/1/2006 1 2 3", "7/2/2006 4 5 6", "7/3/2006 7 8 9", "7/4/2006 0 0 0"},
         0},
        {"edit keeps the date and its space",
         editDrawing(kHistory, 1, " 9 9 9 "),
         {"7/1/2006 1 2 3", "7/2/2006 9 9 9", "7/3/2006 7 8 9", "7/4/2006 0 0 0"},
         1},
        {"edit replaces all after the first space",
         editDrawing({"d  1 2 3", "nodate"}, 0, "4"),
         {"d 4", "nodate"},
         0},
        {"edit a line without a date",
         editDrawing({"d 1", "nodate"}, 1, "5 5 5"),
         {"d 1", "5 5 5"},
         1},
        {"delete selects the line that followed",
         deleteDrawing(kHistory, 1),
         {"7/1/2006 1 2 3", "7/3/2006 7 8 9", "7/4/2006 0 0 0"},
         1},
        {"delete the last selects the new last",
         deleteDrawing(kHistory, 3),
         {"7/1/2006 1 2 3", "7/2/2006 4 5 6", "7/3/2006 7 8 9"},
         2},
        {"delete the only line", deleteDrawing({"7/1/2006 1 2 3"}, 0), {}, -1},
    };
    // Streaming the case's label makes a failure name the row that broke.
    for (const auto& c : cases) {
        EXPECT_EQ(c.edit.lines, c.lines) << c.what;
        EXPECT_EQ(c.edit.selected, c.selected) << c.what;
    }
}

// Each edit checks its row against the lines it gets and throws AppError when the row is out of
// range. Insert at 4, the size, is refused even though add would append there.
TEST(DrawingEdits, ChangesNeedTheirLine) {
    EXPECT_THROW(insertDrawing({}, -1, "x"), AppError); // insert into an empty history
    EXPECT_THROW(insertDrawing(kHistory, 4, "x"), AppError);
    EXPECT_THROW(editDrawing(kHistory, -1, "1"), AppError);
    EXPECT_THROW(deleteDrawing(kHistory, 4), AppError);
}

// Only the exact endings ".Txt" and ".txt" are kept; "a.TXT" still gets ".Txt" appended.
// "/tmp/my.dir/txt" also gets it, because the dot in the folder name is not part of the file name.
TEST(DrawingEdits, SaveNameGetsTxtUnlessItEndsInTxtOrtxt) {
    const std::pair<std::string, std::string> cases[] = {
        {"/tmp/a.Txt", "/tmp/a.Txt"},     {"/tmp/a.txt", "/tmp/a.txt"},
        {"/tmp/a.TXT", "/tmp/a.TXT.Txt"}, {"/tmp/a", "/tmp/a.Txt"},
        {"/tmp/a.dat", "/tmp/a.dat.Txt"}, {"/tmp/my.dir/txt", "/tmp/my.dir/txt.Txt"},
    };
    for (const auto& [chosen, used] : cases)
        EXPECT_EQ(drawingsSaveName(chosen), used) << chosen;
}

// The input uses LF and has no final break; the rewrite ends every line, the last one included,
// with CRLF.
TEST(HistoryFile, ChangeRewritesTheWholeFileWithCrLf) {
    ProgramFolder folder;
    folder.writeBytes(folder.historyRelative(),
                      "7/1/2006 1 2 3\n7/2/2006 4 5 6"); // LF, no final break
    // Two lines are read and one is added, so the selected row returned is 2.
    const int row = changeHistoryFile(folder.path(folder.historyRelative()), [](Lines lines) {
        return addDrawing(std::move(lines), newDrawingLine(QDate(2006, 7, 4), "1 2 3"));
    });
    EXPECT_EQ(row, 2);
    EXPECT_EQ(folder.bytes(folder.historyRelative()),
              "7/1/2006 1 2 3\r\n7/2/2006 4 5 6\r\n7/4/2006 1 2 3\r\n");
}

// Without the third argument a missing history is a FileError and nothing is created; with true,
// the missing file starts empty and the added line becomes row 0.
TEST(HistoryFile, FailedChangeWritesNothing) {
    ProgramFolder folder;
    const std::string history = folder.path(folder.historyRelative());
    folder.remove(folder.historyRelative());
    auto add = [](Lines lines) { return addDrawing(std::move(lines), "7/4/2006 1 2 3"); };
    EXPECT_THROW(changeHistoryFile(history, add), FileError);
    EXPECT_FALSE(folder.exists(folder.historyRelative()));
    // Add starts a missing history with its first line.
    EXPECT_EQ(changeHistoryFile(history, add, true), 0);
    EXPECT_EQ(folder.bytes(folder.historyRelative()), "7/4/2006 1 2 3\r\n");

    // An empty file reads as no lines, so insert at -1 throws, and the thrown edit leaves the
    // file's bytes untouched.
    folder.writeBytes(folder.historyRelative(), "");
    EXPECT_THROW(changeHistoryFile(history, [](Lines l) { return insertDrawing(l, -1, "x"); }),
                 AppError);
    EXPECT_EQ(folder.bytes(folder.historyRelative()), "");
}

// loadHistoryFrom copies the import with every ending turned into CRLF: a bare CR, CRLF, and a
// missing final break all become CRLF, and the blank line is kept. The old history's bytes are
// moved unchanged to ".bak", and the path of that backup is returned.
TEST(HistoryFile, LoadReplacesTheHistoryAndKeepsTheReplacedOne) {
    ProgramFolder folder;
    const std::string history = folder.path(folder.historyRelative());
    const GameFolder game(folder.dir(), "Test Pick-3");
    folder.writeBytes(folder.historyRelative(), "7/1/2006 1 2 3\n");
    folder.writeBytes("import.txt", "a\rb b\r\n\r\nlast");
    EXPECT_EQ(loadHistoryFrom(folder.path("import.txt"), game), history + ".bak");
    EXPECT_EQ(folder.bytes(folder.historyRelative()), "a\r\nb b\r\n\r\nlast\r\n");
    EXPECT_EQ(folder.bytes(folder.historyRelative() + ".bak"), "7/1/2006 1 2 3\n");
    EXPECT_EQ(loadBackupMessage(history + ".bak"),
              "The replaced drawings were kept as DATA/Test_Pick-3.dat.bak; load that file to "
              "undo.");

    // One level: the next load keeps the history it replaces, not the older one.
    folder.writeBytes("second.txt", "7/2/2006 4 5 6\r\n");
    // The second load overwrites ".bak" with the history it replaced, so only one level of undo
    // exists.
    loadHistoryFrom(folder.path("second.txt"), game);
    EXPECT_EQ(folder.bytes(folder.historyRelative() + ".bak"), "a\r\nb b\r\n\r\nlast\r\n");

    // Nothing to keep when there was no history.
    folder.remove(folder.historyRelative());
    folder.remove(folder.historyRelative() + ".bak");
    // With no history to replace, the empty string is returned and no backup is made.
    EXPECT_EQ(loadHistoryFrom(folder.path("second.txt"), game), "");
    EXPECT_FALSE(folder.exists(folder.historyRelative() + ".bak"));

    // No DATA folder: the file error, nothing created.
    folder.remove("DATA");
    // Without the DATA folder the load fails, and the folder is not created to make room for it.
    EXPECT_THROW(loadHistoryFrom(folder.path("import.txt"), game), FileError);
    EXPECT_FALSE(folder.exists("DATA"));
}

// The shown list holds the same line twice, at rows 1 and 2. A chosen drawing is therefore matched
// by its text and by which copy it was, not by its row number.
TEST(ChosenDrawing, FoundAgainByWhatItHoldsWhereverItMoved) {
    ProgramFolder folder;
    const std::string path = folder.path(folder.historyRelative());
    const Lines shownLines{"7/1/2006 1 2 3", "7/2/2006 4 5 6", "7/2/2006 4 5 6", "7/4/2006 0 0 0"};
    DrawingHistory shown;
    for (const std::string& line : shownLines)
        shown.push_back(parseDrawingLine(line, 3));
    // This adapts deleteDrawing to the (lines, row) change that changeChosenDrawing applies at the
    // row where it found the drawing.
    const auto deleteAt = [](Lines lines, int row) { return deleteDrawing(std::move(lines), row); };
    struct Case {
        const char* what;
        int row;      // chosen in the list shown
        Lines now;    // the file when the change is made
        Lines after;  // the file after it
        bool changed; // the file is not the list shown
        bool found;
    } cases[] = {
        {"unchanged file",
         3,
         shownLines,
         {"7/1/2006 1 2 3", "7/2/2006 4 5 6", "7/2/2006 4 5 6"},
         false,
         true},
        {"an older drawing merged in before it",
         3,
         {"6/30/2006 9 9 9", "7/1/2006 1 2 3", "7/2/2006 4 5 6", "7/2/2006 4 5 6",
          "7/4/2006 0 0 0"},
         {"6/30/2006 9 9 9", "7/1/2006 1 2 3", "7/2/2006 4 5 6", "7/2/2006 4 5 6"},
         true,
         true},
        {"the second of two equal lines, one line removed before them",
         2,
         {"7/2/2006 4 5 6", "7/2/2006 4 5 6", "7/4/2006 0 0 0"},
         {"7/2/2006 4 5 6", "7/4/2006 0 0 0"},
         true,
         true},
        {"the drawing's number changed by another writer",
         0,
         {"7/1/2006 1 2 4", "7/2/2006 4 5 6"},
         {"7/1/2006 1 2 4", "7/2/2006 4 5 6"},
         true,
         false},
        {"one of two equal lines gone: the second is no longer there",
         2,
         {"7/1/2006 1 2 3", "7/2/2006 4 5 6"},
         {"7/1/2006 1 2 3", "7/2/2006 4 5 6"},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case first writes its own file state, while `shown` stays fixed. In the merged-in
        // case, shown row 3 ("7/4/2006 0 0 0") sits at row 4 of the new file and is deleted there.
        writeDrawingHistory(path, c.now);
        const ChosenDrawing chosen = chosenDrawingAt(shown, c.row);
        const ChosenChange outcome = changeChosenDrawing(path, shown, chosen, 3, deleteAt);
        EXPECT_EQ(readLines(path), c.after);
        EXPECT_EQ(outcome.fileChanged, c.changed);
        EXPECT_EQ(outcome.found, c.found);
        // A message is produced exactly when the file differs from the list shown, whether or not
        // the drawing was found.
        EXPECT_EQ(chosenChangeMessage(outcome, chosen, "it was deleted").empty(), !c.changed);
    }
    // Both messages quote the chosen line in full. The reason text is appended only when the
    // drawing is still held; otherwise the message says nothing was changed.
    const ChosenDrawing last = chosenDrawingAt(shown, 3);
    EXPECT_EQ(chosenChangeMessage({true, true, 3}, last, "it was deleted"),
              "The drawings file was changed by another program since the list was shown, and "
              "was read again. It still holds the drawing 7/4/2006 0 0 0: it was deleted.");
    EXPECT_EQ(chosenChangeMessage({false, true, -1}, last, "it was deleted"),
              "The drawings file was changed by another program since the list was shown, and "
              "was read again. It no longer holds the drawing 7/4/2006 0 0 0, so nothing was "
              "changed.");
}
