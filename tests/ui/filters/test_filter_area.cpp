/*
 * Drives a FilterArea through its widgets on a scratch game folder and checks what it shows,
 * writes and reports. Host stands in for the window around the area. It logs progress and
 * ticket-list calls as strings, keeps each report, and re-reads the ticket table whenever the
 * ticket list signals a change. FilterAreaTest::open writes the history, opens the store and makes
 * the folder current before reopen builds the area, so the area reads that game's digit count,
 * drawings and saved filters. ScriptedPlatform collects the errors and messages the area raises
 * and answers its file prompts from fileAnswers.
 */
#include "logic/store/result_store.h"
#include "support/filter_area_controls.h"
#include "support/grab.h"
#include "support/program_folder.h"
#include "support/scripted_platform.h"
#include "ui/filters/filter_area.h"
#include "ui/widgets/span_presets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Records, in order, what the area asks of its host, so a test can compare a whole call sequence;
// `visible` follows the show and hide of the progress panel.
struct Host : FilterRunHost {
    std::vector<std::string> calls;
    Lines shown; // the ticket table's lines after the last change of the list
    bool visible = false;
    // The list the area tells about ticket changes. The constructor's handler copies column 1 of
    // every row of the Tickets table into `shown` and logs "list", so a test sees both the new
    // rows and that a change was signalled.
    TicketListKeeper list{TicketTable::Tickets};
    Host() {
        QObject::connect(&list, &TicketListKeeper::changed, [this] {
            shown.clear();
            for (const auto& row : readTable(*resultStore, tableName(TicketTable::Tickets)))
                shown.push_back(row[1].toString().toStdString());
            calls.push_back("list");
        });
    }
    void resetProgress(const QString& caption) override {
        calls.push_back("reset " + caption.toStdString());
    }
    void showProgress(int maximum) override {
        visible = true;
        calls.push_back("show " + std::to_string(maximum));
    }
    // Steps are not logged, so expected call lists hold no entry per ticket.
    void advanceProgress(int) override {}
    void hideProgress() override {
        visible = false;
        calls.push_back("hide");
    }
    TicketListKeeper& ticketList() override { return list; }
    // The reports shown, as title and text.
    std::vector<std::pair<QString, QString>> reports;
    void showReport(const QString& title, const QString& text) override {
        reports.emplace_back(title, text);
    }
    // Logs the draw choice as a word, so a test can check that Test in Dollars passes on the draw
    // chosen in the area.
    void testInDollars(DrawChoice draw) override {
        calls.push_back("dollars " + drawChoiceWord(draw));
    }
};

class FilterAreaTest : public ::testing::Test {
protected:
    // The area is built last, after the history is written and the folder made current, so that it
    // reads the history and Filters.Flt of this folder.
    void open(int digitCount, const Lines& history) {
        folder =
            std::make_unique<ProgramFolder>("Test Pick-" + std::to_string(digitCount), digitCount);
        folder->setHistory(history);
        folder->openStore();
        folder->makeCurrent();
        reopen();
    }
    // A new area on the same folder, as the window builds it when it opens.
    void reopen() {
        area = std::make_unique<FilterArea>(host);
        // The digit count is applied before the filters are restored; a Pick-3 count is what
        // leaves filter 0 disabled in the restriction test.
        area->applyDigitCount(appState().digitCount);
        area->fillDrawingLists();
        area->restoreFilters();
    }
    // Each call looks the control up on the current `area`, so the helpers stay right after reopen
    // replaces it.
    QCheckBox* box(int f) { return FilterAreaControls(*area).checkBox(f); }
    QLineEdit* edit(int f) { return FilterAreaControls(*area).edit(f); }
    // Paths are relative to the program folder; the game folder's name has an underscore where the
    // game name has a blank, so "Test Pick-3" becomes Test_Pick-3.
    std::string gameFile(const std::string& name) {
        return "Test_Pick-" + std::to_string(appState().digitCount) + "/" + name;
    }

    ScriptedPlatform platform;
    Host host;
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<FilterArea> area;
};

// The day simply counts up, so n = 200 ends at 1/200/2020, and the digits are i%10, 0 and 7:
// drawing 13 is "1/13/2020 3 0 7".
Lines datedHistory(int n) {
    Lines h;
    for (int i = 1; i <= n; ++i)
        h.push_back("1/" + std::to_string(i) + "/2020 " + std::to_string(i % 10) + " 0 7");
    return h;
}

} // namespace

// With 200 drawings, both lists open on the newest date, and the span is that single drawing.
TEST_F(FilterAreaTest, DateListsAndSpanCount) {
    open(3, datedHistory(200));
    area->resize(640, 300);
    grabIfAsked(area.get(), "filter_area_base");
    FilterAreaControls(*area).pages()->setCurrentIndex(1);
    grabIfAsked(area.get(), "filter_area_advanced");
    FilterAreaControls(*area).pages()->setCurrentIndex(0);
    EXPECT_EQ(FilterAreaControls(*area).fromList()->count(), 200);
    EXPECT_EQ(FilterAreaControls(*area).fromList()->currentText(), "1/200/2020");
    EXPECT_EQ(FilterAreaControls(*area).toList()->currentText(), "1/200/2020");
    EXPECT_EQ(FilterAreaControls(*area).totalLabel()->text(), "Total Drawings: 200");
    EXPECT_EQ(FilterAreaControls(*area).spanLabel()->text(), "Delete Drawings: 1");
    EXPECT_EQ(FilterAreaControls(*area).spanText()->text(), "1 drawing, 1/200/2020");
    // Index 189 is 1/190/2020, so the span runs from 190 to 200: eleven drawings.
    FilterAreaControls(*area).fromList()->setCurrentIndex(189);
    EXPECT_EQ(FilterAreaControls(*area).spanLabel()->text(), "Delete Drawings: 11");
    EXPECT_EQ(FilterAreaControls(*area).spanText()->text(),
              "11 drawings, 1/190/2020 to 1/200/2020");
    // A To before From is refused, naming both dates.
    EXPECT_TRUE(platform.errors().isEmpty());
    // Index 99 is 1/100/2020, which is earlier than From.
    FilterAreaControls(*area).toList()->setCurrentIndex(99);
    EXPECT_EQ(platform.errors(), QStringList{"From 1/190/2020 is after To 1/100/2020."});
    // Back to the newest date, so the checks that follow start from a valid span.
    FilterAreaControls(*area).toList()->setCurrentIndex(199);

    // "Last [N] drawings" and "All" set both lists in one step.
    auto* count = area->findChild<QSpinBox*>("LastDrawingsSpin");
    ASSERT_TRUE(count);
    // The 25 drawings that end at 1/200/2020 start at 200 - 25 + 1 = 176.
    count->setValue(25);
    EXPECT_EQ(FilterAreaControls(*area).fromList()->currentText(), "1/176/2020");
    EXPECT_EQ(FilterAreaControls(*area).toList()->currentText(), "1/200/2020");
    EXPECT_EQ(FilterAreaControls(*area).spanLabel()->text(), "Delete Drawings: 25");
    area->findChild<QPushButton*>("AllDrawingsButton")->click();
    EXPECT_EQ(FilterAreaControls(*area).spanLabel()->text(), "Delete Drawings: 200");
    EXPECT_EQ(FilterAreaControls(*area).spanText()->text(), "200 drawings, 1/1/2020 to 1/200/2020");

    // The lists and their one-step spans are usable until the box changes, then follow it.
    EXPECT_TRUE(FilterAreaControls(*area).fromList()->isEnabled());
    // Checking and then unchecking the box is a real change, and the unchecked state disables the
    // span controls.
    box(kDeleteDrawingsFilter)->setChecked(true);
    box(kDeleteDrawingsFilter)->setChecked(false);
    EXPECT_FALSE(FilterAreaControls(*area).fromList()->isEnabled());
    EXPECT_FALSE(FilterAreaControls(*area).toList()->isEnabled());
    EXPECT_FALSE(FilterAreaControls(*area).spanPresets()->isEnabled());
    EXPECT_FALSE(FilterAreaControls(*area).drawList()->isEnabled()); // one drawing a date
}

// Of a game drawn twice a day, the span and Test Filters take both draws or
// one; the choice is kept with the game's filters.
TEST_F(FilterAreaTest, MiddayOrEveningAloneIsKeptWithTheFilters) {
    // Five drawings, with 1/1 and 1/2 each drawn twice; the two evening drawings fall on those two
    // dates, and 1/3 has only one drawing.
    open(3, {"1/1/2020 1 2 3", "1/1/2020 4 5 6", "1/2/2020 7 7 1", "1/2/2020 0 0 7",
             "1/3/2020 2 2 2"});
    ASSERT_TRUE(FilterAreaControls(*area).drawList()->isEnabled());
    FilterAreaControls(*area).fromList()->setCurrentIndex(0);
    EXPECT_EQ(FilterAreaControls(*area).spanLabel()->text(), "Delete Drawings: 5");
    FilterAreaControls(*area).drawList()->setCurrentIndex(int(DrawChoice::Evening));
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick, so the
    // test emits it.
    emit FilterAreaControls(*area).drawList()->activated(int(DrawChoice::Evening));
    EXPECT_EQ(FilterAreaControls(*area).spanLabel()->text(), "Delete Drawings: 2");
    EXPECT_EQ(FilterAreaControls(*area).spanText()->text(),
              "2 evening drawings, 1/1/2020 to 1/2/2020");
    // Three drawings are asked for, but only two evening drawings exist, so the report counts two.
    FilterAreaControls(*area).testDrawings()->setValue(3);
    FilterAreaControls(*area).testButton()->click();
    ASSERT_FALSE(host.reports.empty());
    EXPECT_TRUE(host.reports.back().second.contains("1/1/2020 to 1/2/2020, 2 drawings"))
        << host.reports.back().second.toStdString();

    // Test in Dollars plays its own span, of the draw chosen here.
    FilterAreaControls(*area).dollarButton()->click();
    EXPECT_EQ(host.calls.back(), "dollars evening");

    // The draw choice goes into the last line of the game's Filters.Flt, and restoreFilters reads
    // it back in reopen.
    area->saveFiltersOnClose();
    EXPECT_EQ(folder->read(gameFile("Filters.Flt")).back(), "evening");
    reopen();
    EXPECT_EQ(area->controls().draw, DrawChoice::Evening);
    EXPECT_EQ(FilterAreaControls(*area).drawList()->currentText(), "Evening");
}

TEST_F(FilterAreaTest, NoHistoryLeavesTheListsEmpty) {
    // open writes an empty history; removing the file as well covers a game with no history file
    // at all.
    open(3, {});
    folder->remove(folder->historyRelative());
    reopen();
    EXPECT_EQ(FilterAreaControls(*area).fromList()->count(), 0);
    // With nothing to count, the labels hold a bare 0 without their caption.
    EXPECT_EQ(FilterAreaControls(*area).totalLabel()->text(), "0");
    EXPECT_EQ(FilterAreaControls(*area).spanLabel()->text(), "0");
}

TEST_F(FilterAreaTest, SelectAllAndClearRespectThePick3Restriction) {
    open(3, datedHistory(5));
    // A Thousand filter that came from a Pick-4 file stays as it is.
    Lines file(16, "0 ");
    // Sixteen lines, each a checked flag, a blank and the filter's text; "1 7" checks the Thousand
    // filter with text 7.
    file[0] = "1 7";
    folder->write(gameFile("Filters.Flt"), file);
    reopen();
    EXPECT_TRUE(box(0)->isChecked());
    // On a Pick-3 game the Thousand box is disabled but keeps the state the file gave it.
    EXPECT_FALSE(box(0)->isEnabled());

    // Text in an unchecked filter is cleared as well.
    edit(5)->setText("1-2");
    FilterAreaControls(*area).clearButton()->click();
    EXPECT_TRUE(box(0)->isChecked());
    EXPECT_EQ(edit(0)->text(), "7");
    EXPECT_EQ(edit(5)->text(), "");
    for (int f = 1; f < kFilterCount; ++f)
        EXPECT_FALSE(box(f)->isChecked()) << f;

    box(0)->setChecked(false); // as a file with "0 " would
    // Select All leaves the disabled box as it finds it, whether checked or not.
    FilterAreaControls(*area).selectAllButton()->click();
    EXPECT_FALSE(box(0)->isChecked());
    for (int f = 1; f < kFilterCount; ++f)
        EXPECT_TRUE(box(f)->isChecked()) << f;
}

TEST_F(FilterAreaTest, SaveLoadAndTheGamesOwnFile) {
    // A Pick-4 game with 30 drawings; From index 9 is 1/10/2020.
    open(4, datedHistory(30));
    box(1)->setChecked(true);
    edit(1)->setText("  1-3 7 ");
    FilterAreaControls(*area).fromList()->setCurrentIndex(9);
    platform.fileAnswers = {QString::fromStdString(folder->path("my.dir/set"))};
    FilterAreaControls(*area)
        .saveButton()
        ->click(); // the folder does not exist: the error names the file
    ASSERT_EQ(platform.errors().size(), 1);
    EXPECT_TRUE(platform.errors()[0].contains("my.dir/set"));

    // Saving to "set" writes set.Flt, because the extension is added.
    platform.fileAnswers = {QString::fromStdString(folder->path("set"))};
    FilterAreaControls(*area).saveButton()->click();
    EXPECT_EQ(platform.fileAsks.back().title, "Save To File");
    EXPECT_EQ(platform.fileAsks.back().filter, "Save Filters(*.Flt)|*.Flt");
    const Lines saved = folder->read("set.Flt");
    // Each line holds the box flag, a blank and the text with its leading and trailing blanks
    // dropped.
    EXPECT_EQ(saved[1], "1 1-3 7");
    EXPECT_EQ(saved[15], "0 1/10/2020 1/30/2020");

    FilterAreaControls(*area).clearButton()->click();
    // From is moved after Clear, so the check below shows that Load puts the saved From back.
    FilterAreaControls(*area).fromList()->setCurrentIndex(29);
    const QString countBefore = FilterAreaControls(*area).spanLabel()->text();
    platform.fileAnswers = {QString::fromStdString(folder->path("set.Flt"))};
    FilterAreaControls(*area).loadButton()->click();
    EXPECT_EQ(platform.fileAsks.back().title, "Load  From File");
    EXPECT_TRUE(box(1)->isChecked());
    EXPECT_EQ(edit(1)->text(), "1-3 7");
    EXPECT_EQ(FilterAreaControls(*area).fromList()->currentText(), "1/10/2020");
    EXPECT_EQ(FilterAreaControls(*area).spanLabel()->text(),
              countBefore); // recounted only on the next change
    FilterAreaControls(*area).pages()->setCurrentIndex(1);
    // Switching the page recounts: 1/10/2020 to 1/30/2020 is 30 - 10 + 1 = 21 drawings.
    EXPECT_EQ(FilterAreaControls(*area).spanLabel()->text(), "Delete Drawings: 21");

    // Closing writes the game's Filters.Flt, invalid texts included; opening restores it.
    edit(14)->setText("1..");
    area->saveFiltersOnClose();
    reopen();
    EXPECT_TRUE(box(1)->isChecked());
    EXPECT_EQ(edit(14)->text(), "1..");
    EXPECT_EQ(FilterAreaControls(*area).fromList()->currentText(), "1/10/2020");
    // Restoring the invalid text raises no message.
    EXPECT_TRUE(platform.messages().isEmpty());
}

TEST_F(FilterAreaTest, RestoreWithADateNoLongerInTheHistoryLeavesNoSelection) {
    open(3, datedHistory(5));
    Lines file(16, "0 ");
    file[15] = "1 9/9/1999 1/5/2020";
    folder->write(gameFile("Filters.Flt"), file);
    reopen();
    // The unknown From leaves no row chosen rather than picking another date, while To is still
    // found.
    EXPECT_EQ(FilterAreaControls(*area).fromList()->currentIndex(), -1);
    EXPECT_EQ(FilterAreaControls(*area).toList()->currentText(), "1/5/2020");
}

TEST_F(FilterAreaTest, FiltersNow) {
    open(3, datedHistory(5));
    // Four tickets whose first digits are 0, 1, 2 and 3.
    folder->write(gameFile("Tickets.Tkt"), {"0 0 0", "1 0 0", "2 5 5", "3 1 2"});
    // Kept as raw bytes, so a rewrite that changes line endings or spacing is caught too.
    const std::string before = folder->bytes(gameFile("Tickets.Tkt"));

    // Format errors: only the first in run order, nothing changes, no panel.
    box(3)->setChecked(true);
    edit(3)->setText("x");
    box(14)->setChecked(true);
    edit(14)->setText("y");
    FilterAreaControls(*area).runButton()->click();
    EXPECT_EQ(
        platform.messages(),
        QStringList{
            "Units: Format error! Use numbers and ranges separated by blanks, for example 1-3 7"});
    // Progress was reset before the check failed, but it was never shown.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"reset Filtering..."}));
    EXPECT_EQ(folder->bytes(gameFile("Tickets.Tkt")), before);

    FilterAreaControls(*area).clearButton()->click();
    box(1)->setChecked(true);
    edit(1)->setText("1 2");
    host.calls.clear();
    FilterAreaControls(*area).runButton()->click();
    // Filter 1 with "1 2" keeps the tickets whose first digit is 1 or 2.
    EXPECT_EQ(host.shown, (Lines{"1 0 0", "2 5 5"}));
    // The file is rewritten with exactly the rows that the table now shows.
    EXPECT_EQ(folder->read(gameFile("Tickets.Tkt")), host.shown);
    EXPECT_EQ(host.calls.back(), "hide");

    // A ticket that cannot be read: the error names its line, nothing changes.
    folder->write(gameFile("Tickets.Tkt"), {"1 0 0", "1 x 0"});
    const std::string broken = folder->bytes(gameFile("Tickets.Tkt"));
    host.calls.clear();
    FilterAreaControls(*area).runButton()->click();
    ASSERT_EQ(platform.errors().size(), 1);
    EXPECT_TRUE(platform.errors()[0].contains("Ticket line 2"));
    EXPECT_EQ(folder->bytes(gameFile("Tickets.Tkt")), broken);
    EXPECT_FALSE(host.visible);
    // No "list" entry, so the ticket list never signalled a change.
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "list"), 0);
}

TEST_F(FilterAreaTest, TestFiltersTriesTheNewestDrawingsAsTheHistoryGrows) {
    // Filter 8, the sum, with 0-27 passes every three-digit drawing, so only the tested span
    // matters here.
    open(3, datedHistory(30));
    box(8)->setChecked(true);
    edit(8)->setText("0-27");
    // Ten of 30 drawings are tested, so the newest ten run from 1/21 to 1/30.
    FilterAreaControls(*area).testDrawings()->setValue(10);
    FilterAreaControls(*area).testButton()->click();
    ASSERT_EQ(host.reports.size(), 1u);
    EXPECT_TRUE(
        host.reports[0].second.startsWith("Drawings tested: 1/21/2020 to 1/30/2020, 10 drawings\n"))
        << host.reports[0].second.toStdString();

    // Drawings imported since: the span ends at the newest one.
    Lines grown = folder->read(folder->historyRelative());
    grown.push_back("1/31/2020 1 2 3");
    grown.push_back("2/1/2020 4 5 6");
    // Written straight to the file and not through the area; Test Filters reads the grown history
    // at the click, so its newest ten run from 1/23/2020 to 2/1/2020.
    folder->setHistory(grown);
    FilterAreaControls(*area).testButton()->click();
    ASSERT_EQ(host.reports.size(), 2u);
    EXPECT_TRUE(
        host.reports[1].second.startsWith("Drawings tested: 1/23/2020 to 2/1/2020, 10 drawings\n"))
        << host.reports[1].second.toStdString();
}

TEST_F(FilterAreaTest, TestFiltersCountsTheSpanAndWritesNothing) {
    // Hundred digits 1 2 ... 9 0 three times; sums 8 to 16.
    open(3, datedHistory(30));
    folder->write(gameFile("Tickets.Tkt"), {"0 0 0", "1 0 0"});
    const std::string tickets = folder->bytes(gameFile("Tickets.Tkt"));
    const std::string history = folder->bytes(folder->historyRelative());
    // The newest 100 drawings, or all when there are fewer, whatever the
    // Delete Drawings span says.
    FilterAreaControls(*area).fromList()->setCurrentIndex(29);
    FilterAreaControls(*area).toList()->setCurrentIndex(29);
    // From and To are both 1/30/2020, a one-drawing span. The count still defaults to 100, and
    // with only 30 drawings, all of them are tested.
    EXPECT_EQ(FilterAreaControls(*area).testDrawings()->value(), 100);
    box(1)->setChecked(true);
    // Hundred 0-5 passes the drawings whose i%10 is 0 to 5 and removes those with 6 to 9: four of
    // every ten, so twelve of thirty are removed and 18 remain.
    edit(1)->setText("0-5");
    box(8)->setChecked(true);
    // Sums here are i%10 + 7, from 7 to 16, all inside 7-20, so every drawing passes.
    edit(8)->setText("7-20");
    FilterAreaControls(*area).testButton()->click();

    QLabel* hundred = FilterAreaControls(*area).backTestLabel(1);
    QLabel* sum = FilterAreaControls(*area).backTestLabel(8);
    // Each figure is the number of drawings passed over the number tested.
    EXPECT_EQ(hundred->text(), "18/30");
    EXPECT_EQ(sum->text(), "30/30");
    EXPECT_FALSE(hundred->isHidden());
    // Filter 2 is not checked, so its figure stays hidden.
    EXPECT_TRUE(FilterAreaControls(*area).backTestLabel(2)->isHidden());
    // Twelve of thirty removed is more than a third: that figure stands out.
    EXPECT_NE(hundred->palette().color(QPalette::WindowText),
              sum->palette().color(QPalette::WindowText));
    ASSERT_EQ(host.reports.size(), 1u);
    EXPECT_EQ(host.reports[0].first, "Test Filters");
    EXPECT_TRUE(
        host.reports[0].second.startsWith("Drawings tested: 1/1/2020 to 1/30/2020, 30 drawings\n"));
    // A removed drawing is listed with its date, its digits and the filter that removed it;
    // 1/6/2020 has Hundred digit 6.
    EXPECT_TRUE(host.reports[0].second.contains("1/6/2020\t6 0 7\tHundred\n"));
    area->resize(700, 320);
    grabIfAsked(area.get(), "filter_area_back_test");
    // The ticket list, its file and the history are left as they were.
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(folder->bytes(gameFile("Tickets.Tkt")), tickets);
    EXPECT_EQ(folder->bytes(folder->historyRelative()), history);

    // A changed range blanks its figure; a format error shows the filter's message.
    edit(1)->setText("0-9");
    // Only the edited filter's figure is blanked; the sum figure stays.
    EXPECT_TRUE(hundred->isHidden());
    EXPECT_FALSE(sum->isHidden());
    box(3)->setChecked(true);
    edit(3)->setText("x");
    FilterAreaControls(*area).testButton()->click();
    EXPECT_EQ(
        platform.messages(),
        QStringList{
            "Units: Format error! Use numbers and ranges separated by blanks, for example 1-3 7"});
    // The refused test adds no report.
    EXPECT_EQ(host.reports.size(), 1u);
}
