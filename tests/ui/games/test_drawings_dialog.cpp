/*
 * Checks the drawings editor and the dialogs it opens against a scratch program folder that holds
 * a four-drawing history. Each test shows the editor, works its buttons by object name, and reads
 * the history back as lines or as raw bytes to see exactly what was written. ScriptedPlatform
 * stands in for the system. Its clock fixes today at 7/4/2006 21:15, it records messages, errors
 * and questions, and it answers yes/no and file prompts from scripted lists. Modal dialogs are
 * driven through answerModal, which runs an action and then works the dialog that opens; its
 * result tells whether one opened.
 */
#include "logic/core/app_state.h"
#include "support/controls.h"
#include "support/grab.h"
#include "support/program_folder.h"
#include "support/scripted_platform.h"
#include "ui/games/drawing_entry_dialog.h"
#include "ui/games/drawings_dialog.h"
#include "ui/games/import_dialog.h"
#include "ui/widgets/date_field.h"
#include "ui/widgets/dialog_style.h"

#include "support/http_server.h"
#include "support/modal_answer.h"

#include <QCalendarWidget>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Four drawings on consecutive days, the last one dated today by the scripted clock.
const Lines kHistory{"7/1/2006 1 2 3", "7/2/2006 4 5 6", "7/3/2006 7 8 9", "7/4/2006 0 0 0"};

struct DrawingsTest : ::testing::Test {
    ScriptedPlatform ui;
    ProgramFolder folder;
    DrawingsDialog editor;

    // The history is written after the editor is built, and the tests still see it, so the editor
    // reads the file when it is shown.
    DrawingsTest() {
        // Today is the date of the newest drawing, which the Add tests rely on.
        ui.clock = QDateTime(QDate(2006, 7, 4), QTime(21, 15));
        folder.makeCurrent();
        folder.setHistory(kHistory);
    }

    // Raw bytes, so line endings are checked too: the editor writes CRLF after every line.
    std::string history() { return folder.bytes(folder.historyRelative()); }
    // The editor's list view, whose rows the tests read and select by index.
    QTreeView* list() { return editor.findChild<QTreeView*>("LMDListBox"); }
    int rows() { return list()->model()->rowCount(); }
    QString cell(int row, int column) {
        return list()->model()->index(row, column).data().toString();
    }
    QString label() { return editor.findChild<QLabel*>("Label")->text(); }
    // The first selected row, or -1 when none is selected, as with a missing history.
    int selected() {
        const auto rows = list()->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows[0].row();
    }
    void select(int row) { selectRow(list(), row); }
    // Buttons are found by object name: on the editor, LMDButton2 is Add, 3 Edit, 4 Load, 5 Save
    // As, 6 Insert and 7 Delete; on the entry dialog, LMDButton2 is Ok.
    void click(QWidget& w, const char* name) { w.findChild<QPushButton*>(name)->click(); }

    // Clicks the editor's button and types `number` into the dialog it opens,
    // then presses Ok(O). Returns the dialog's caption ("" when none opened).
    QString enter(const char* button, const QString& number) {
        // Stays empty if no dialog opened.
        QString caption;
        answerModal<DrawingEntryDialog>([&] { click(editor, button); },
                                        [&](DrawingEntryDialog* d) {
                                            caption = d->windowTitle();
                                            d->findChild<QLineEdit*>("Edit")->setText(number);
                                            click(*d, "LMDButton2");
                                        });
        return caption;
    }
};

} // namespace

TEST_F(DrawingsTest, ShowsEveryLineWithItsCountAndSelectsTheLast) {
    // Four lines: a drawing, an empty line, a line with no blank, and a last line without a line
    // ending.
    folder.writeBytes(folder.historyRelative(), "7/1/2006 1 2 3\r\n\r\nnospace\n7/4/2006 0 0 0");
    editor.show();
    EXPECT_EQ(editor.windowTitle(), "Edit Drawings");
    ASSERT_EQ(rows(), 4);
    EXPECT_EQ(cell(0, 0), "7/1/2006");
    EXPECT_EQ(cell(0, 1), "1 2 3");
    // The empty line still gets a row, with empty cells.
    EXPECT_EQ(cell(1, 0), "");
    EXPECT_EQ(cell(2, 0), "");
    // A line with no blank has no date, so all of it goes to the second column.
    EXPECT_EQ(cell(2, 1), "nospace");
    EXPECT_EQ(label(), "Total Drawings: 4");
    // The last row is selected on opening.
    EXPECT_EQ(selected(), 3);
    // The lines that other windows cannot read are named, to be mended here.
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.messages(),
              QStringList{QString::fromStdString(folder.path(folder.historyRelative())) +
                          ": 2 lines are not drawings:\nline 2: \"\": the line is empty.\n"
                          "line 3: \"nospace\": no blank between the date and the digits."});
}

TEST_F(DrawingsTest, BrokenLinesAreNamedOnceTheEditorIsOnTheScreen) {
    // An impossible date is a broken line, as the statistics read it.
    folder.setHistory({"7/1/2006 1 2 3", "13/45/2026 4 5 6"});
    // A platform that records, when a message is shown, whether the editor's window is visible and
    // what size it is.
    struct Watching : ScriptedPlatform {
        std::function<void()> seen;
        void showMessage(const QString& text) override {
            seen();
            ScriptedPlatform::showMessage(text);
        }
    } watching;
    bool onScreen = false;
    QSize sizeThen;
    watching.seen = [&] {
        onScreen = editor.windowHandle() && editor.windowHandle()->isVisible();
        sizeThen = editor.size();
    };
    editor.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(watching.messages().size(), 1);
    EXPECT_TRUE(watching.messages()[0].endsWith(
        ", line 2: \"13/45/2026 4 5 6\": the date is not M/D/YYYY, a day of the calendar."));
    // The window was visible and already at its final size when the message came.
    EXPECT_TRUE(onScreen);
    EXPECT_EQ(sizeThen, editor.size());
    // A height of at least the minimum size hint shows that the layout had been applied.
    EXPECT_GE(sizeThen.height(), editor.minimumSizeHint().height());
    EXPECT_TRUE(editor.isVisible());
    // The broken line still gets its row.
    EXPECT_EQ(rows(), 2);
}

TEST_F(DrawingsTest, MissingHistoryShowsNothingAndAddStartsIt) {
    // Without a history file, the editor opens with no rows and an empty label.
    folder.remove(folder.historyRelative());
    editor.show();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(label(), "");
    EXPECT_EQ(selected(), -1);

    // Save As: the file error, nothing written.
    ui.fileAnswers = {QString::fromStdString(folder.path("copy.txt"))};
    // Save As copies the history, so without one it fails with an error naming the .dat file, and
    // it writes neither file.
    click(editor, "LMDButton5");
    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_TRUE(ui.errors()[0].contains(".dat"));
    EXPECT_FALSE(folder.exists(folder.historyRelative()));
    EXPECT_FALSE(folder.exists("copy.txt"));

    // Add: the history's first line.
    EXPECT_EQ(enter("LMDButton2", "123"), "Add Drawings");
    // The date comes from the scripted clock, 7/4/2006, and the line ends in CRLF.
    EXPECT_EQ(history(), "7/4/2006 1 2 3\r\n");
    EXPECT_EQ(label(), "Total Drawings: 1");
    EXPECT_EQ(selected(), 0);
}

TEST_F(DrawingsTest, AddAppendsTodaysDrawingAndSelectsIt) {
    editor.show();
    // Today is the newest date already: a second drawing of it is added when confirmed.
    ui.yesNoAnswers = {true, true};
    // Two Yes answers are scripted, but only one question is asked.
    EXPECT_EQ(enter("LMDButton2", "  1 2 3 "), "Add Drawings");
    EXPECT_EQ(ui.questions().size(), 1);
    // The blanks around the typed digits are dropped, and the drawing is appended at the end.
    EXPECT_EQ(history(), "7/1/2006 1 2 3\r\n7/2/2006 4 5 6\r\n7/3/2006 7 8 9\r\n7/4/2006 0 0 0\r\n"
                         "7/4/2006 1 2 3\r\n");
    EXPECT_EQ(label(), "Total Drawings: 5");
    EXPECT_EQ(selected(), 4);
    EXPECT_EQ(cell(4, 1), "1 2 3");

    // The digits without blanks are stored with them. The history now holds a
    // date twice, so a third drawing of the day is added without a question.
    enter("LMDButton2", "907");
    // "907" is stored as "9 0 7".
    EXPECT_EQ(folder.read(folder.historyRelative()).back(), "7/4/2006 9 0 7");
    EXPECT_EQ(ui.questions().size(), 1);
}

TEST_F(DrawingsTest, AddAsksBeforeAnEarlierDateAndNoKeepsTheDialogOpen) {
    editor.show();
    // Built directly rather than through Add, so applyChange can be called twice on one dialog.
    DrawingEntryDialog dialog(editor, &editor);
    dialog.setWindowTitle("Add Drawings");
    dialog.show();
    control<QLineEdit>(dialog, "Edit")->setText("5 5 5");
    // 7/2/2006 is before the newest drawing, 7/4/2006, so the dialog asks before adding.
    control<DateField>(dialog, "DateTimePicker")->setDate(QDate(2006, 7, 2));
    dialog.applyChange();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, ScriptedPlatform::Shown::Question);
    EXPECT_EQ(ui.shown[0].caption, "Add Drawings");
    EXPECT_EQ(ui.shown[0].icon, Platform::Icon::Warning);
    EXPECT_TRUE(
        ui.shown[0].text.startsWith("7/2/2006 is earlier than the newest drawing, 7/4/2006"));
    // No Yes has been scripted yet; the dialog stays open and the history is unchanged.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(history(), joinLines(kHistory));

    ui.yesNoAnswers = {true};
    // With Yes, the drawing is appended at the end rather than sorted into date order, and it
    // becomes row 4.
    dialog.applyChange();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(folder.read(folder.historyRelative()).back(), "7/2/2006 5 5 5");
    EXPECT_EQ(selected(), 4);
}

TEST_F(DrawingsTest, ANumberThatIsNotTheGamesDigitsIsRefusedWithTheDialogOpen) {
    editor.show();
    // Empty, blanks only, too many digits, too few, a separator other than a blank, and a letter:
    // each gets the same message.
    for (const char* typed : {"", "   ", "1234", "12", "1-2-3", "1 2 x"}) {
        DrawingEntryDialog dialog(editor, &editor);
        dialog.setWindowTitle("Add Drawings");
        dialog.show();
        control<QLineEdit>(dialog, "Edit")->setText(typed);
        dialog.applyChange();
        EXPECT_TRUE(dialog.isVisible()) << typed;
        EXPECT_EQ(ui.messages().back(),
                  "Drawn: type the 3 digits of the drawing, each 0 to 9, with or without blanks "
                  "(123 or 1 2 3).")
            << typed;
    }
    // One message for each input, and nothing was written.
    EXPECT_EQ(ui.messages().size(), 6);
    EXPECT_EQ(history(), joinLines(kHistory));
}

TEST_F(DrawingsTest, TypedDateAndTheCalendar) {
    editor.show();
    const bool opened = answerModal<DrawingEntryDialog>(
        [&] { click(editor, "LMDButton2"); },
        [&](DrawingEntryDialog* d) {
            // The calendar's weeks start on Sunday.
            EXPECT_EQ(
                control<QCalendarWidget>(*control<DateField>(*d, "DateTimePicker"), "Calendar")
                    ->firstDayOfWeek(),
                Qt::Sunday);
            control<QLineEdit>(*d, "Edit")->setText("4 5 6");
            // Select the field, type the date, press Enter.
            QLineEdit* date =
                control<QLineEdit>(*control<DateField>(*d, "DateTimePicker"), "DateText");
            // Selecting the field first makes the typed date replace the one shown.
            date->setFocus();
            date->selectAll();
            QTest::keyClicks(date, "12/25/2006");
            grabIfAsked(d, "add_drawing");
            // Return accepts the dialog as Ok does.
            QTest::keyClick(date, Qt::Key_Return);
        });
    ASSERT_TRUE(opened);
    EXPECT_EQ(folder.read(folder.historyRelative()).back(), "12/25/2006 4 5 6");

    // A date that is not one: a message, the dialog stays open, nothing written.
    DrawingEntryDialog dialog(editor, &editor);
    dialog.setWindowTitle("Add Drawings");
    dialog.show();
    control<QLineEdit>(dialog, "Edit")->setText("1 2 3");
    // 2/30/2006 is not a calendar day.
    control<QLineEdit>(*control<DateField>(dialog, "DateTimePicker"), "DateText")
        ->setText("2/30/2006");
    dialog.applyChange();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(ui.messages().back(), "Data: type the date as month/day/year, for example 7/4/2006.");
    // Still the five lines left by the first add.
    EXPECT_EQ(folder.read(folder.historyRelative()).size(), 5u);
}

TEST_F(DrawingsTest, InsertPutsTheDrawingBeforeTheSelectedRow) {
    editor.show();
    // Row 3 is 7/4/2006 0 0 0.
    select(3);
    EXPECT_EQ(enter("LMDButton6", "5 5 5"), "Insert Drawings");
    // The new drawing, dated 7/4/2006, takes row 3, and the selected drawing moves down to row 4.
    EXPECT_EQ(folder.read(folder.historyRelative()),
              (Lines{"7/1/2006 1 2 3", "7/2/2006 4 5 6", "7/3/2006 7 8 9", "7/4/2006 5 5 5",
                     "7/4/2006 0 0 0"}));
    // The inserted drawing is selected.
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(label(), "Total Drawings: 5");
}

TEST_F(DrawingsTest, InsertIntoAnEmptyHistoryIsAnError) {
    // An empty history file.
    folder.setHistory({});
    editor.show();
    bool stayedOpen = false;
    answerModal<DrawingEntryDialog>([&] { click(editor, "LMDButton6"); },
                                    [&](DrawingEntryDialog* d) {
                                        control<QLineEdit>(*d, "Edit")->setText("1 2 3");
                                        click(*d, "LMDButton2");
                                        // Read inside the dialog's handling, right after Ok.
                                        stayedOpen = d->isVisible();
                                    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(ui.errors().size(), 1);
    EXPECT_EQ(history(), "");
}

TEST_F(DrawingsTest, EditKeepsTheDateAndFillsTheDialogWithTheNumber) {
    editor.show();
    // Row 0 is 7/1/2006 1 2 3.
    select(0);
    QString shownNumber, shownDate;
    bool dateEnabled = true;
    const bool opened =
        answerModal<DrawingEntryDialog>([&] { click(editor, "LMDButton3"); },
                                        [&](DrawingEntryDialog* d) {
                                            EXPECT_EQ(d->windowTitle(), "Edit Drawings");
                                            shownNumber = control<QLineEdit>(*d, "Edit")->text();
                                            auto* date = d->findChild<DateField*>("DateTimePicker");
                                            // The date field is disabled, so Edit replaces only
                                            // the digits.
                                            dateEnabled = date->isEnabled();
                                            shownDate =
                                                control<QLineEdit>(*date, "DateText")->text();
                                            // The leading blank is dropped when the drawing is
                                            // stored.
                                            control<QLineEdit>(*d, "Edit")->setText(" 9 9 9");
                                            click(*d, "LMDButton2");
                                        });
    ASSERT_TRUE(opened);
    EXPECT_EQ(shownNumber, "1 2 3");
    EXPECT_EQ(shownDate, "7/1/2006"); // the line's own date
    EXPECT_FALSE(dateEnabled);
    EXPECT_EQ(folder.read(folder.historyRelative())[0], "7/1/2006 9 9 9");
    EXPECT_EQ(selected(), 0);

    // A double-click on a row acts as Edit.
    select(2);
    // The double-click is emitted directly, on row 2, which holds 7/3/2006 7 8 9.
    answerModal<DrawingEntryDialog>(
        [&] { emit list()->doubleClicked(list()->model()->index(2, 0)); },
        [&](DrawingEntryDialog* d) {
            shownNumber = control<QLineEdit>(*d, "Edit")->text();
            control<QLineEdit>(*d, "Edit")->setText("0 1 0");
            click(*d, "LMDButton2");
        });
    EXPECT_EQ(shownNumber, "7 8 9");
    EXPECT_EQ(folder.read(folder.historyRelative())[2], "7/3/2006 0 1 0");
    EXPECT_EQ(selected(), 2);
}

TEST_F(DrawingsTest, EditAndDeleteNeedASelectedRow) {
    editor.show();
    // No row is selected.
    list()->clearSelection();
    // answerModal returns false because Edit opened no dialog.
    EXPECT_FALSE(answerModal<DrawingEntryDialog>([&] { click(editor, "LMDButton3"); },
                                                 [](DrawingEntryDialog*) {}));
    click(editor, "LMDButton7");
    // Delete asked no question and showed nothing.
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(history(), joinLines(kHistory));
}

TEST_F(DrawingsTest, DeleteAsksThenRemovesTheLine) {
    editor.show();
    select(1);
    // No keeps the line.
    ui.yesNoAnswers = {false};
    click(editor, "LMDButton7");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Delete Current Line?");
    EXPECT_EQ(ui.shown[0].caption, "Information");
    EXPECT_EQ(ui.shown[0].icon, Platform::Icon::Information);
    EXPECT_EQ(history(), joinLines(kHistory));

    ui.yesNoAnswers = {true};
    click(editor, "LMDButton7");
    // Row 1, 7/2/2006, is gone; the selection stays at index 1, which now holds 7/3/2006.
    EXPECT_EQ(history(), "7/1/2006 1 2 3\r\n7/3/2006 7 8 9\r\n7/4/2006 0 0 0\r\n");
    EXPECT_EQ(selected(), 1); // the line that followed
    EXPECT_EQ(label(), "Total Drawings: 3");

    select(2); // the last row: the new last one is selected
    ui.yesNoAnswers = {true};
    click(editor, "LMDButton7");
    // 7/4/2006 0 0 0, the last row, is gone, and row 1 is selected as the new last row.
    EXPECT_EQ(history(), "7/1/2006 1 2 3\r\n7/3/2006 7 8 9\r\n");
    EXPECT_EQ(selected(), 1);
}

// Another writer (an import from a terminal, a text editor) merges an older
// drawing while the list is open: each change acts on the drawing the player
// chose, never on the row it had.
TEST_F(DrawingsTest, ChangesActOnTheChosenDrawingAfterAnotherWriter) {
    // The same history with an older drawing in front, so every row index is one off from the list
    // shown.
    const Lines merged{"6/30/2006 9 9 9", "7/1/2006 1 2 3", "7/2/2006 4 5 6", "7/3/2006 7 8 9",
                       "7/4/2006 0 0 0"};
    editor.show();
    ASSERT_EQ(selected(), 3); // 7/4/2006 0 0 0
    // Written after the list was shown: row 3 of the file is now 7/3/2006 7 8 9, yet Delete must
    // remove 7/4/2006 0 0 0.
    folder.setHistory(merged);
    ui.yesNoAnswers = {true};
    click(editor, "LMDButton7");
    // Every merged line but the last remains.
    EXPECT_EQ(folder.read(folder.historyRelative()), Lines(merged.begin(), merged.end() - 1));
    EXPECT_EQ(ui.messages(),
              QStringList{"The drawings file was changed by another program since the list was "
                          "shown, and was read again. It still holds the drawing 7/4/2006 0 0 0: "
                          "it was deleted."});
    // The list was read again: five lines less the deleted one.
    EXPECT_EQ(rows(), 4);

    select(1); // 7/1/2006 1 2 3
    // The file shrinks to two lines, and the chosen drawing becomes its row 0.
    folder.setHistory({"7/1/2006 1 2 3", "7/2/2006 4 5 6"});
    enter("LMDButton3", "5 5 5");
    EXPECT_EQ(folder.read(folder.historyRelative()), (Lines{"7/1/2006 5 5 5", "7/2/2006 4 5 6"}));
    // The selection follows the edited drawing to row 0.
    EXPECT_EQ(selected(), 0);

    select(1); // 7/2/2006 4 5 6, which another writer then changes
    // The other writer changes the chosen drawing itself, so it can no longer be found.
    folder.setHistory({"7/1/2006 5 5 5", "7/2/2006 4 5 7"});
    ui.shown.clear();
    ui.yesNoAnswers = {true};
    click(editor, "LMDButton7");
    // The file is left as the other writer made it.
    EXPECT_EQ(folder.read(folder.historyRelative()), (Lines{"7/1/2006 5 5 5", "7/2/2006 4 5 7"}));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].endsWith("It no longer holds the drawing 7/2/2006 4 5 6, so "
                                          "nothing was changed."));
    EXPECT_EQ(cell(1, 1), "4 5 7"); // the list shows the file as it is
}

TEST_F(DrawingsTest, LoadReplacesTheHistoryWithTheFilesLines) {
    editor.show();
    // Lines ending in LF and CRLF, one that is not a drawing, and a last line with no ending.
    folder.writeBytes("import.Txt", "1/1/2020 1 1 1\nnot checked\r\n1/3/2020 3 3 3");
    // An empty answer is a cancelled prompt, so nothing changes.
    ui.fileAnswers = {QString()}; // cancelled
    click(editor, "LMDButton4");
    EXPECT_EQ(history(), joinLines(kHistory));

    ui.fileAnswers = {QString::fromStdString(folder.path("import.Txt"))};
    click(editor, "LMDButton4");
    EXPECT_EQ(ui.fileAsks.back().title, "Load Drawings");
    EXPECT_EQ(ui.fileAsks.back().filter, "Drawings File(*.Txt)|*.Txt");
    EXPECT_FALSE(ui.fileAsks.back().save);
    // The lines are copied without checking and written back with CRLF after each one.
    EXPECT_EQ(history(), "1/1/2020 1 1 1\r\nnot checked\r\n1/3/2020 3 3 3\r\n");
    EXPECT_EQ(label(), "Total Drawings: 3");
    // The last line is selected.
    EXPECT_EQ(selected(), 2);
    // The replaced history is kept, and the editor says where.
    EXPECT_EQ(folder.bytes(folder.historyRelative() + ".bak"), joinLines(kHistory));
    EXPECT_EQ(ui.messages(),
              QStringList{"The replaced drawings were kept as DATA/Test_Pick-3.dat.bak; load that "
                          "file to undo."});
}

TEST_F(DrawingsTest, ImportMergesAResultFileAfterItsPreview) {
    ui.clock = QDateTime(QDate(2006, 7, 5), QTime(21, 15)); // a drawing after today is refused
    editor.show();
    // A header, a new drawing on 7/5/2006, and one the history already holds, 7/4/2006.
    folder.write("results.csv", {"Draw Date,Winning Numbers", "07/05/2006,111", "07/04/2006,000"});
    ui.fileAnswers = {QString::fromStdString(folder.path("results.csv"))};
    QString preview;
    const bool opened =
        answerModal<ImportResultsDialog>([&] { click(editor, "ImportButton"); },
                                         [&](ImportResultsDialog* d) {
                                             preview = control<QLabel>(*d, "SummaryLabel")->text();
                                             control<QPushButton>(*d, "ImportButton")->click();
                                         });
    ASSERT_TRUE(opened);
    EXPECT_EQ(ui.fileAsks.back().title, "Import Results");
    // The preview counts one new drawing and one already held.
    EXPECT_TRUE(preview.startsWith("1 new drawing from 7/5/2006 to 7/5/2006\n1 already"));
    // Only the new drawing is added, with its digits spaced.
    EXPECT_EQ(folder.read(folder.historyRelative()).back(), "7/5/2006 1 1 1");
    EXPECT_EQ(label(), "Total Drawings: 5");
    EXPECT_EQ(selected(), 4);
}

TEST_F(DrawingsTest, UpdateResultsFetchesFromTheGamesSourceThenPreviews) {
    ui.clock = QDateTime(QDate(2006, 7, 5), QTime(21, 15));
    // A local server that answers two paths: a results file, and one that returns 404.
    TestHttpServer server;
    server.answer("/r.csv", TestHttpServer::reply("200 OK", "Draw Date,Winning Numbers\r\n"
                                                            "07/05/2006,111\r\n"
                                                            "07/04/2006,000\r\n"));
    server.answer("/gone", TestHttpServer::reply("404 Not Found", ""));
    editor.show();
    EXPECT_FALSE(
        editor.findChild<QPushButton*>("UpdateResultsButton")->isEnabled()); // no source yet
    // The editor is hidden here and shown again after the sources file is written, and then the
    // button is enabled.
    editor.hide();

    // The fetch runs its own events: the preview is answered once it is up.
    const auto update = [&](const std::function<void(ImportResultsDialog*)>& answer) {
        bool opened = false;
        // Polls every 10 ms for the preview as the active modal widget; a preview that the answer
        // leaves open is rejected.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<ImportResultsDialog*>(QApplication::activeModalWidget())) {
                poll.stop();
                opened = true;
                answer(d);
                if (d->isVisible())
                    d->reject();
            }
        });
        poll.start(10);
        click(editor, "UpdateResultsButton");
        // False when no preview appeared before the click returned.
        return opened;
    };
    const std::string history = folder.bytes(folder.historyRelative());
    // A sources line is the game name, a bar and the address.
    folder.write("Result Sources.ini", {"Test Pick-3 | " + server.address("/gone")});
    editor.show();
    ASSERT_TRUE(editor.findChild<QPushButton*>("UpdateResultsButton")->isEnabled());
    // A failed fetch shows an error and no preview.
    EXPECT_FALSE(update([](ImportResultsDialog*) {}));
    EXPECT_EQ(ui.errors().last().toStdString(),
              "Cannot fetch \"" + server.address("/gone") +
                  "\": the server answered 404 Not Found. Nothing was written.");
    EXPECT_EQ(folder.bytes(folder.historyRelative()), history);

    folder.write("Result Sources.ini", {"Test Pick-3 | " + server.address("/r.csv")});
    QString from, preview;
    EXPECT_TRUE(update([&](ImportResultsDialog* d) {
        // The preview's first label names where the results came from.
        from = d->findChildren<QLabel*>().first()->text();
        preview = control<QLabel>(*d, "SummaryLabel")->text();
        control<QPushButton>(*d, "ImportButton")->click();
    }));
    EXPECT_EQ(from.toStdString(), server.address("/r.csv"));
    EXPECT_TRUE(preview.startsWith("1 new drawing from 7/5/2006 to 7/5/2006\n1 already"))
        << preview.toStdString();
    EXPECT_EQ(folder.read(folder.historyRelative()).back(), "7/5/2006 1 1 1");
    EXPECT_EQ(label(), "Total Drawings: 5");
}

TEST_F(DrawingsTest, SaveAsAddsTxtAndAsksBeforeReplacing) {
    editor.show();
    const std::string expected = joinLines(kHistory);
    // No extension gets .Txt; .txt is kept; .TXT is not taken as the extension, so .Txt is added
    // after it.
    struct Case {
        std::string chosen, written;
    } cases[] = {
        {"plain", "plain.Txt"}, {"lower.txt", "lower.txt"}, {"upper.TXT", "upper.TXT.Txt"}};
    for (const auto& c : cases) {
        ui.fileAnswers = {QString::fromStdString(folder.path(c.chosen))};
        click(editor, "LMDButton5");
        EXPECT_EQ(folder.bytes(c.written), expected) << c.chosen;
    }
    EXPECT_EQ(ui.fileAsks.back().title, "Drawings Save As");
    EXPECT_TRUE(ui.fileAsks.back().save);
    // New files are written without a question.
    EXPECT_TRUE(ui.questions().isEmpty());

    // An existing file: No keeps it, Yes replaces it.
    folder.writeBytes("plain.Txt", "old");
    // plain.Txt now exists, and the chosen "plain" becomes plain.Txt, so Save As asks first.
    ui.fileAnswers = {QString::fromStdString(folder.path("plain"))};
    ui.yesNoAnswers = {false};
    click(editor, "LMDButton5");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "The File has Exist, Replace? ");
    EXPECT_EQ(ui.shown[0].caption, "Replace?");
    EXPECT_EQ(ui.shown[0].icon, Platform::Icon::Warning);
    EXPECT_EQ(folder.bytes("plain.Txt"), "old");

    // Choosing plain.Txt itself, Yes replaces the old bytes with the history.
    ui.fileAnswers = {QString::fromStdString(folder.path("plain.Txt"))};
    ui.yesNoAnswers = {true};
    click(editor, "LMDButton5");
    EXPECT_EQ(folder.bytes("plain.Txt"), expected);
}
