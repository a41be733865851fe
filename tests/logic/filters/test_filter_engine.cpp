#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/text_util.h"
#include "logic/filters/delete_drawings.h"
#include "logic/filters/filter_engine.h"
#include "logic/tickets/ticket_list_keeper.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace {

Lines allTickets(int digits) {
    Lines out;
    int limit = digits == 3 ? 1000 : 10000;
    for (int n = 0; n < limit; ++n) {
        std::string line;
        for (int k = digits - 1, div = limit / 10; k >= 0; --k, div /= 10)
            line += std::string(line.empty() ? "" : " ") + char('0' + n / div % 10);
        out.push_back(line);
    }
    return out;
}

FilterControls with(std::initializer_list<std::pair<int, std::string>> filters) {
    FilterControls c;
    for (const auto& [f, text] : filters) {
        c.checked[size_t(f)] = true;
        if (f < kMetricFilterCount)
            c.texts[size_t(f)] = text;
    }
    return c;
}

Lines run(const FilterControls& c, const Lines& tickets, int digits = 3,
          const std::string& history = "") {
    const FilterSetResult built = buildFilterSet(c, history, digits);
    EXPECT_EQ(built.formatError, "");
    return filterTickets(built.set, tickets, digits);
}

// One run of Filters Now! over the game's ticket file, as the filter area makes
// it: the keeper reads the list, the filters keep their lines, the keeper
// writes them; answers the file as it is then.
Lines filterTicketFile(const FilterSet& set, const std::string& ticketPath, int digitCount,
                       const std::function<void(int total)>& started = {},
                       const std::function<void(int done)>& progress = {}) {
    TicketListKeeper list(TicketTable::Tickets);
    list.rewrite(gameFolderOf(appState()), [&](const Lines& tickets) {
        if (started)
            started(int(tickets.size()));
        return filterTickets(set, tickets, digitCount, progress);
    });
    return readLines(ticketPath);
}

} // namespace

TEST(FilterEngine, KeepsTicketsPassingEveryCheckedFilter) {
    const Lines few{"0 0 0", "1 0 0", "2 5 5", "3 1 2"};
    EXPECT_EQ(run(with({{1, "1 2"}}), few), (Lines{"1 0 0", "2 5 5"}));
    EXPECT_EQ(run(FilterControls{}, few), few); // nothing checked keeps everything
    // Edit texts are trimmed; empty, "null" and an empty range remove everything.
    EXPECT_EQ(run(with({{1, "  1 2\t"}}), few), (Lines{"1 0 0", "2 5 5"}));
    for (const char* nothing : {"", "null", "   ", "6-3"})
        EXPECT_TRUE(run(with({{8, nothing}}), few).empty()) << nothing;

    EXPECT_EQ(run(with({{4, "3"}, {14, "1"}}), allTickets(3)),
              (Lines{"0 0 0", "1 1 1", "2 2 2", "3 3 3", "4 4 4"}));
    // Positions count from the game's last digit; Thousand reads d1 in any game.
    EXPECT_EQ(run(with({{1, "7"}, {3, "9"}}), {"1 7 8 9", "7 1 8 9"}, 4), Lines{"1 7 8 9"});
    EXPECT_EQ(run(with({{0, "2"}}), {"2 0 0", "0 2 0"}, 3), Lines{"2 0 0"});
    // Running twice gives what running once gives.
    const Lines once = run(with({{8, "10-17"}, {13, "3"}}), allTickets(3));
    EXPECT_EQ(run(with({{8, "10-17"}, {13, "3"}}), once), once);
}

TEST(FilterEngine, ReportsOnlyTheFirstFormatErrorInRunOrder) {
    const FilterSetResult r = buildFilterSet(with({{3, "x"}, {14, "y"}, {1, "1 2"}}), "", 3);
    EXPECT_EQ(r.formatError,
              "Units: Format error! Use numbers and ranges separated by blanks, for example 1-3 7");
    EXPECT_EQ(
        buildFilterSet(with({{14, "1..2"}}), "", 3).formatError,
        "AC Value: Format error! Use numbers and ranges separated by blanks, for example 1-2 4");
    // A list longer than the parser takes says so, under the filter's own name.
    EXPECT_EQ(buildFilterSet(with({{2, "0-1000000"}}), "", 3).formatError,
              "Ten: a range may hold at most 1,000,000 values");
    EXPECT_EQ(buildFilterSet(with({{3, "5 0-999999"}}), "", 3).formatError,
              "Units: a range may hold at most 1,000,000 values");
    EXPECT_EQ(buildFilterSet(with({{2, "0-999999"}}), "", 3).formatError, "");
    // An unchecked filter is never read.
    FilterControls off;
    off.texts[0] = "garbage";
    EXPECT_EQ(buildFilterSet(off, "", 3).formatError, "");
}

TEST(FilterEngine, AFormatErrorNamesTheFilterAndAnExampleItWouldTake) {
    for (int f = 0; f < kMetricFilterCount; ++f) {
        const std::string message = formatErrorMessage(Filter(f));
        EXPECT_EQ(buildFilterSet(with({{f, "1,2"}}), "", 4).formatError, message);
        const std::string caption = filterInfo(Filter(f)).caption;
        EXPECT_EQ(message.substr(0, message.find(':')), trimmed(caption)) << f;
        // The example is a list the filter takes, of values that some number has.
        const std::string example = message.substr(message.rfind("example ") + 8);
        EXPECT_EQ(buildFilterSet(with({{f, example}}), "", 3).formatError, "") << example;
        std::set<long long> reached;
        for (int digitCount : {3, 4})
            for (int n = 0; n < (digitCount == 3 ? 1000 : 10000); ++n) {
                std::vector<int> digits;
                for (int k = digitCount - 1, div = 1; k >= 0; --k, div *= 10)
                    digits.insert(digits.begin(), n / div % 10);
                reached.insert(filterInfo(Filter(f)).measure(digits, digitCount));
            }
        const auto values = parseRangeExpression(example);
        ASSERT_TRUE(values && !values->empty()) << example;
        for (int v : *values)
            EXPECT_TRUE(reached.count(v)) << caption << " " << example << ": " << v;
    }
}

TEST(FilterEngine, DeleteDrawingsRemovesTicketsEqualToDrawingsOfTheSpan) {
    ProgramFolder folder;
    folder.setHistory({"1/1/2020 0 0 7", "1/2/2020 5 5 5", "1/3/2020 9 9 x", "1/4/2020 1 2 3"});
    const std::string history = folder.path(folder.historyRelative());
    FilterControls c = with({{kDeleteDrawingsFilter, ""}});
    c.from = "1/1/2020";
    c.to = "1/2/2020";
    EXPECT_EQ(run(c, {"0 0 7", "7 0 0", "5 5 5", "1 2 3"}, 3, history), (Lines{"7 0 0", "1 2 3"}));
    // A broken drawing inside the span stops the run; outside it is never read.
    c.to = "1/4/2020";
    EXPECT_THROW(buildFilterSet(c, history, 3), ConvertError);
    // Without a history the filter is checked and removes nothing.
    c.to = "1/2/2020";
    const FilterSetResult none = buildFilterSet(c, folder.path("DATA/none.dat"), 3);
    EXPECT_EQ(none.set.checkedCount(), 1);
    EXPECT_EQ(filterTickets(none.set, {"0 0 7"}, 3), Lines{"0 0 7"});

    // Two drawings a date: the newest evening number is removed as well.
    folder.setHistory({"1/1/2020 0 0 7", "1/1/2020 1 1 1", "1/2/2020 5 5 5", "1/2/2020 4 4 4"});
    EXPECT_EQ(run(c, {"0 0 7", "1 1 1", "5 5 5", "4 4 4", "1 2 3"}, 3, history), Lines{"1 2 3"});
}

TEST(FilterEngine, UnreadableTicketStopsTheRunAndLeavesTheFileAlone) {
    ProgramFolder folder;
    folder.openStore();
    folder.makeCurrent();
    const std::string path = folder.path("Test_Pick-3/Tickets.Tkt");
    folder.write("Test_Pick-3/Tickets.Tkt", {"1 2 3", "4 x 6", "7 8 9"});
    const std::string before = folder.bytes("Test_Pick-3/Tickets.Tkt");
    const FilterSetResult built = buildFilterSet(with({{8, "0-27"}}), "", 3);
    try {
        filterTicketFile(built.set, path, 3);
        FAIL() << "a broken ticket line passed";
    } catch (const AppError& e) {
        EXPECT_NE(std::string(e.what()).find("Ticket line 2"), std::string::npos) << e.what();
    }
    EXPECT_EQ(folder.bytes("Test_Pick-3/Tickets.Tkt"), before);
    // Only the game's count of digits 0-9 joined by single blanks is a ticket:
    // a range or a huge value would make the measures take a list of any size.
    const FilterSet ac = buildFilterSet(with({{14, "1-6"}}), "", 3).set;
    for (const char* line : {"0-9999", "2147483647 1", "1 2", "1 2 3 4", "12 3 4", " 1 2 3",
                             "1 2 3 ", "1  2 3", "123", "1 2 -3", "", "1\t2 3"}) {
        EXPECT_THROW(filterTickets(ac, {"1 2 3", line}, 3), AppError) << '"' << line << '"';
        EXPECT_THROW(filterTickets(FilterSet{}, {line}, 3), AppError) << '"' << line << '"';
    }
    EXPECT_THROW(filterTickets(ac, {"1 2 3"}, 4), AppError);
    try {
        filterTickets(ac, {"1 2 3", std::string(1 << 20, '5')}, 3);
        FAIL() << "a line of a megabyte passed";
    } catch (const AppError& e) {
        EXPECT_EQ(std::string(e.what()), "Ticket line 2 (\"" + std::string(80, '5') +
                                             "\u2026\") is not a ticket of 3 digits; the ticket "
                                             "list was not changed.");
    }
    folder.remove("Test_Pick-3/Tickets.Tkt");
    EXPECT_THROW(filterTicketFile(built.set, path, 3), FileError);
}

TEST(FilterEngine, FileRunRewritesTheKeptLines) {
    ProgramFolder folder;
    folder.openStore();
    folder.makeCurrent();
    const std::string path = folder.path("Test_Pick-3/Tickets.Tkt");
    folder.writeBytes("Test_Pick-3/Tickets.Tkt", "0 0 0\n1 0 0\n2 5 5");
    int total = -1, done = 0;
    const Lines kept = filterTicketFile(
        buildFilterSet(with({{1, "1 2"}}), "", 3).set, path, 3, [&](int t) { total = t; },
        [&](int d) { done = d; });
    EXPECT_EQ(kept, (Lines{"1 0 0", "2 5 5"}));
    EXPECT_EQ(folder.bytes("Test_Pick-3/Tickets.Tkt"), "1 0 0\r\n2 5 5\r\n");
    EXPECT_EQ(total, 3);
    EXPECT_EQ(done, 3);
}

TEST(DeleteDrawings, DatesAndSpanCount) {
    DrawingHistory h;
    for (int i = 1; i <= 200; ++i)
        h.push_back(parseDrawingLine("d" + std::to_string(i) + " 1 2 3", 3));
    const auto dates = drawingDates(h);
    ASSERT_EQ(dates.size(), 200u);
    EXPECT_EQ(dates.back(), "d200");
    EXPECT_EQ(collectDeleteDrawings(h, "d200", "d200", 3).size(), 1u);
    EXPECT_EQ(collectDeleteDrawings(h, "d190", "d200", 3).size(), 11u);
    EXPECT_EQ(collectDeleteDrawings(h, "", "d200", 3).size(), 0u);
    EXPECT_EQ(deleteDrawingsCountText(11), "Delete Drawings: 11");
}

// Each metric filter tests its own measure: values worked out by hand for a few
// tickets keep the ticket, every other value removes it.
TEST(FilterEngine, EachMetricFilterReadsItsOwnMeasure) {
    struct Case {
        const char* ticket;
        int digits;
        // Small/Big count, Max, Min, Sum, Small/Big sum, Odd/Even count,
        // Different, AC: the filters in run order from Small Number Count on.
        int values[11];
    } cases[] = {
        {"0 0 7", 3, {2, 1, 7, 0, 7, 0, 7, 1, 2, 2, 2}},
        {"9 9 9", 3, {0, 3, 9, 9, 27, 0, 27, 3, 0, 1, 1}},
        {"1 3 6 8", 4, {2, 2, 8, 1, 18, 4, 14, 2, 2, 4, 4}},
        // Differences 5 0 3 5 2 3: four values, the 0 of the two 5s among them.
        {"5 0 5 2", 4, {2, 2, 5, 0, 12, 2, 10, 2, 2, 3, 4}},
    };
    static_assert(int(Filter::ACValue) - int(Filter::SmallNumberCount) + 1 == 11);
    for (const Case& c : cases) {
        for (int k = 0; k < 11; ++k) {
            const int filter = int(Filter::SmallNumberCount) + k;
            const int v = c.values[k];
            SCOPED_TRACE(std::string(c.ticket) + ", filter " + std::to_string(filter));
            const std::string others =
                (v > 0 ? "0-" + std::to_string(v - 1) + " " : "") + std::to_string(v + 1) + "-40";
            EXPECT_EQ(run(with({{filter, std::to_string(v)}}), {c.ticket}, c.digits),
                      Lines{c.ticket});
            EXPECT_EQ(run(with({{filter, others}}), {c.ticket}, c.digits), Lines{});
        }
    }
}
