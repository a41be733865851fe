// The tickets window with its filter area and the "Check Winning" page.
#include "support/controls.h"
#include "support/filter_area_controls.h"
#include "ui/filters/filter_area.h"
#include "ui/tickets/tickets_window_fixture.h"
#include "ui/tickets/winning_result_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

Lines history(int n) {
    Lines h;
    for (int i = 1; i <= n; ++i)
        h.push_back("2/" + std::to_string(i) + "/2026 " + std::to_string(i % 10) + " 2 3");
    return h;
}

} // namespace

// Each of the 16 lines in Filters.Flt is an on/off flag followed by the filter's value, and "0 "
// is a filter that is off with no value. Three filters are seeded here, the window is opened, one
// value is edited, and closing must write the edit back while the other lines pass through as
// read.
TEST(TicketsWithFilters, ShowRestoresTheFiltersAndCloseSavesThem) {
    TicketsWindowFixture f(3);
    f.folder.setHistory(history(20));
    Lines filters(16, "0 ");
    filters[0] = "1 5"; // a Thousand filter from a Pick-4 file
    filters[8] = "1 10-17";
    filters[15] = "1 2/11/2026 2/20/2026";
    writeLines(f.gameDir() + "Filters.Flt", filters);
    TicketsWindow& w = f.open();
    FilterArea* area = w.findChild<FilterArea*>();
    // The Thousand filter read from a Pick-4 file stays checked but cannot be changed in this
    // 3-digit game, and closing still writes it back as "1 5".
    EXPECT_FALSE(FilterAreaControls(*area).checkBox(0)->isEnabled());
    EXPECT_TRUE(FilterAreaControls(*area).checkBox(0)->isChecked());
    EXPECT_EQ(FilterAreaControls(*area).edit(8)->text(), "10-17");
    // The From list shows the first date of filter 15's pair. history(20) supplies the 20 drawings
    // that the total label counts.
    EXPECT_EQ(FilterAreaControls(*area).fromList()->currentText(), "2/11/2026");
    EXPECT_EQ(FilterAreaControls(*area).totalLabel()->text(), "Total Drawings: 20");
    // The run button that FilterAreaControls hands out is the same object as the window's child
    // named LMDTextButton9, so both lookups reach one control.
    EXPECT_EQ(w.findChild<QPushButton*>("LMDTextButton9"), FilterAreaControls(*area).runButton());

    // Spaces around the value are dropped on save, so " 9-18 " is written back as "1 9-18".
    FilterAreaControls(*area).edit(8)->setText(" 9-18 ");
    f.close();
    const Lines saved = readLines(f.gameDir() + "Filters.Flt");
    ASSERT_EQ(saved.size(), 16u);
    EXPECT_EQ(saved[0], "1 5");
    EXPECT_EQ(saved[8], "1 9-18");
    EXPECT_EQ(saved[15], "1 2/11/2026 2/20/2026");
    // Closing also writes Sel_Number.ini, although no box was ticked.
    EXPECT_TRUE(fileExists(f.gameDir() + "Sel_Number.ini"));
}

// Starts from a history of "1/1/2026 0 0 7", filter 1 set to "0 1 2" and the Delete Drawings
// filter on. The run keeps "0 0 0", "1 0 0" and "2 5 5", and drops "3 1 2" and "0 0 7". The file,
// the grid (with rows numbered from 1) and the count label all show the same three tickets.
TEST(TicketsWithFilters, FiltersNowReplacesTheListTheTableAndTheCount) {
    TicketsWindowFixture f(3);
    f.folder.setHistory({"1/1/2026 0 0 7"});
    f.writeList(TicketTable::Tickets, {"0 0 0", "1 0 0", "2 5 5", "3 1 2", "0 0 7"});
    TicketsWindow& w = f.open();
    // Each FilterAreaControls is a temporary wrapped around the area, found anew each time. The
    // settings outlast it, so they are held in the area's own widgets.
    FilterAreaControls(*w.findChild<FilterArea*>()).checkBox(1)->setChecked(true);
    FilterAreaControls(*w.findChild<FilterArea*>()).edit(1)->setText("0 1 2");
    FilterAreaControls(*w.findChild<FilterArea*>())
        .checkBox(kDeleteDrawingsFilter)
        ->setChecked(true);
    FilterAreaControls(*w.findChild<FilterArea*>()).runButton()->click();
    EXPECT_EQ(f.readList(TicketTable::Tickets), (Lines{"0 0 0", "1 0 0", "2 5 5"}));
    EXPECT_EQ(f.shown(control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")),
              (std::vector<std::string>{"1:0 0 0", "2:1 0 0", "3:2 5 5"}));
    EXPECT_EQ(control<QLabel>(*w.findChild<TicketListPane*>(), "Labelcount")->text(),
              "Total: 3 Tickets.");
    // Once the run has ended, the progress panel is hidden again.
    EXPECT_FALSE(w.findChild<ProgressPanel*>()->isVisible());

    // A list that cannot be filtered stays as it was, in the file, the grid and the label.
    f.writeList(TicketTable::Tickets, {"1 0 0", "1 x 0"});
    // The file was rewritten behind the window's back, while the grid still holds the three
    // earlier rows. The "x" in "1 x 0" makes the run fail with exactly one error. The file keeps
    // the two lines as written, and the grid and label keep their previous three tickets.
    FilterAreaControls(*w.findChild<FilterArea*>()).runButton()->click();
    EXPECT_EQ(f.ui.errors().size(), 1);
    EXPECT_EQ(f.readList(TicketTable::Tickets), (Lines{"1 0 0", "1 x 0"}));
    EXPECT_EQ(f.shown(control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")).size(),
              3u);
    EXPECT_EQ(control<QLabel>(*w.findChild<TicketListPane*>(), "Labelcount")->text(),
              "Total: 3 Tickets.");
    EXPECT_FALSE(w.findChild<ProgressPanel*>()->isVisible());
}

// The drawing list is taken when the window opens and lists drawings newest first. addToCheckList
// then copies the five ticket lines into the check list and makes the Check Winning page current.
TEST(TicketsWithFilters, CheckWinningPageChecksTheListAgainstTheChosenDrawing) {
    TicketsWindowFixture f(3);
    f.folder.setHistory({"3/1/2026 1 2 3", "3/2/2026 4 4 5", "3/3/2026 9 9 9"});
    TicketsWindow& w = f.open();
    // Drawings added after the window opened are not offered.
    f.folder.setHistory({"3/1/2026 1 2 3", "3/2/2026 4 4 5", "3/3/2026 9 9 9", "3/4/2026 0 0 0"});
    f.writeList(TicketTable::Tickets, {"4 4 5", "5 4 4", "1 4 5", "4 4", "7 7 7"});
    w.addToCheckList();
    EXPECT_EQ(pages(w)->currentWidget(), w.findChild<CheckWinningPage*>());
    // Each combo item is the date, two spaces, then the digits. Index 0 is 3/3/2026 and index 1 is
    // 3/2/2026, while ckdLabel shows only the current drawing's digits.
    EXPECT_EQ(control<QComboBox>(*w.findChild<CheckWinningPage*>(), "ComboBox3")->count(), 3);
    EXPECT_EQ(control<QComboBox>(*w.findChild<CheckWinningPage*>(), "ComboBox3")->currentText(),
              "3/3/2026  9 9 9");
    EXPECT_EQ(control<QComboBox>(*w.findChild<CheckWinningPage*>(), "ComboBox3")->itemText(1),
              "3/2/2026  4 4 5");
    EXPECT_EQ(control<QLabel>(*w.findChild<CheckWinningPage*>(), "ckdLabel")->text(), "9 9 9");

    control<QComboBox>(*w.findChild<CheckWinningPage*>(), "ComboBox3")->setCurrentIndex(1);
    // showDrawingNumber is called here directly after the index changes. After that call, ckdLabel
    // reads the chosen drawing's digits.
    w.showDrawingNumber();
    EXPECT_EQ(control<QLabel>(*w.findChild<CheckWinningPage*>(), "ckdLabel")->text(), "4 4 5");
    grabIfAsked(&w, "tickets_check_page");
    // LMDTextButton11 runs the check, and the report opens as a WinningResultDialog that is a
    // child of the window.
    button(w, "LMDTextButton11")->click();
    auto* result = w.findChild<WinningResultDialog*>();
    ASSERT_NE(result, nullptr);
    const QString report = control<QPlainTextEdit>(*result, "Memo")->toPlainText();
    grabIfAsked(result, "winning_result");
    // Worked against 4 4 5: "4 4" is too short, so it is named by ID in quotes and not counted,
    // which leaves 4 checked. "4 4 5" and "5 4 4" are the two 3-way box hits. "1 4 5" matches only
    // the last two digits, which is Back Pair.
    EXPECT_TRUE(report.contains("Drawing: 3/2/2026   4 4 5")) << report.toStdString();
    EXPECT_TRUE(report.contains("Tickets checked: 4"));
    EXPECT_TRUE(report.contains("Box (3-way): 2"));
    EXPECT_TRUE(report.contains("ID 1\t4 4 5\tStraight, Box, Front Pair, Back Pair"));
    EXPECT_TRUE(report.contains("ID 3\t1 4 5\tBack Pair"));
    EXPECT_TRUE(report.contains("ID 4\t\"4 4\""));
    // Nothing of the result is written.
    EXPECT_EQ(f.readList(TicketTable::CheckWinning).size(), 5u);
    result->close();
}

// With the history file removed, the drawing combo is empty and ckdLabel keeps "Select:". The
// check button then shows one message and opens no result dialog.
TEST(TicketsWithFilters, CheckWinningWithoutADrawingSaysSo) {
    TicketsWindowFixture f(4);
    f.folder.remove(f.folder.historyRelative());
    TicketsWindow& w = f.open();
    pages(w)->setCurrentWidget(w.findChild<CheckWinningPage*>());
    EXPECT_EQ(control<QComboBox>(*w.findChild<CheckWinningPage*>(), "ComboBox3")->count(), 0);
    EXPECT_EQ(control<QLabel>(*w.findChild<CheckWinningPage*>(), "ckdLabel")->text(), "Select:");
    button(w, "LMDTextButton11")->click();
    EXPECT_EQ(f.ui.messages().size(), 1);
    EXPECT_EQ(w.findChild<WinningResultDialog*>(), nullptr);
}

// Label6 says 0 tickets while the page is hidden. The CheckWinning file is only shown once the
// page is made current, and then both lines are listed with their row numbers.
TEST(TicketsWithFilters, TheCheckPageShowsTheCheckListItChecks) {
    TicketsWindowFixture f(3);
    f.folder.setHistory({"3/1/2026 1 2 3"});
    f.writeList(TicketTable::CheckWinning, {"1 2 3", "3 2 1"});
    TicketsWindow& w = f.open();
    EXPECT_EQ(control<QLabel>(*w.findChild<CheckWinningPage*>(), "Label6")->text(),
              "Total: 0 Tickets.");
    pages(w)->setCurrentWidget(w.findChild<CheckWinningPage*>());
    EXPECT_EQ(f.shown(control<ResultGrid>(*w.findChild<CheckWinningPage*>(), "checkDBGridEh")),
              (std::vector<std::string>{"1:1 2 3", "2:3 2 1"}));
    EXPECT_EQ(control<QLabel>(*w.findChild<CheckWinningPage*>(), "Label6")->text(),
              "Total: 2 Tickets.");
}

// The store file is deleted and the store is reopened, which leaves the connection closed. Opening
// the window reports one error from the ticket table, but ticks and filters are still restored
// from their files. Sel_Number.ini indexes boxes as (row - 1) * 10 + digit, so index 4 is row 1,
// digit 4. Closing must write both files back exactly as they were, never emptied.
TEST(TicketsWithFilters, WithoutTheStoreTheFilesAreRestoredAndNeverEmptied) {
    TicketsWindowFixture f(3);
    Lines ticks(30, "0");
    ticks[4] = "1";
    writeLines(f.gameDir() + "Sel_Number.ini", ticks);
    Lines filters(16, "0 ");
    filters[1] = "1 5";
    filters[15] = "0  "; // as the window writes it back: no dates chosen
    writeLines(f.gameDir() + "Filters.Flt", filters);
    f.folder.closeStore();
    f.folder.remove("r3o4data.mdb");
    f.folder.openStore(); // the connection stays closed
    TicketsWindow& w = f.open();
    EXPECT_EQ(f.ui.errors().size(), 1); // the ticket table's own error
    EXPECT_EQ(f.ticked(1), std::vector<int>{4});
    // The fourth row is disabled in a 3-digit game.
    EXPECT_FALSE(f.box(4, 0)->isEnabled());
    EXPECT_TRUE(FilterAreaControls(*w.findChild<FilterArea*>()).checkBox(1)->isChecked());
    f.close();
    EXPECT_EQ(readLines(f.gameDir() + "Sel_Number.ini"), ticks);
    EXPECT_EQ(readLines(f.gameDir() + "Filters.Flt"), filters);
}

// A filter file whose fourth line starts with "x" gives a message, not an error, naming the value,
// the line and the file. The file is then kept under path + ".unreadable". Closing writes a fresh
// 16-line file at the original path and still writes Sel_Number.ini.
TEST(TicketsWithFilters, AFileTheShowCouldNotReadIsKeptAsideBeforeCloseReplacesIt) {
    TicketsWindowFixture f(3);
    const std::string path = f.gameDir() + "Filters.Flt";
    Lines filters(16, "1 ");
    filters[3] = "x broken";
    writeLines(path, filters);
    f.open();
    EXPECT_TRUE(f.ui.errors().empty());
    EXPECT_EQ(f.ui.messages(),
              QStringList{QString::fromStdString(
                  "'x' is not a valid integer value (line 4 of the filter file \"" + path +
                  "\")\nThe file is kept as \"" + path + ".unreadable\".")});
    f.close();
    EXPECT_EQ(readLines(path + ".unreadable"), filters);
    EXPECT_EQ(readLines(path).size(), 16u);
    EXPECT_TRUE(fileExists(f.gameDir() + "Sel_Number.ini"));
}
