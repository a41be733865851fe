/*
 * Tests print layout. printLines emits an opening blank line or heading lines, then fixed-width
 * numbered cells packed perLine to a line, with optional blank lines between groups.
 * printCellColumns gives the cell width. buildPrintFile writes the game's print file with CRLF
 * endings, and printDateTimeText formats the date and time line.
 */
#include "logic/core/errors.h"
#include "logic/tickets/print_layout.h"
#include "logic/tickets/ticket_fixture.h"

#include <gtest/gtest.h>

namespace {

// Ticket i is the last three decimal digits of i, starting with 0 0 0.
Lines tickets(int n) {
    Lines out;
    for (int i = 0; i < n; ++i)
        out.push_back(ticketLine({i / 100 % 10, i / 10 % 10, i % 10}));
    return out;
}

} // namespace

TEST(PrintLayout, NumberedTicketsFillTheirCellsOnALine) {
    PrintOptions two;
    two.perLine = 2;
    const Lines lines = printLines({"1 2 3", "1 2 4", "1 2 5"}, two, "");
    // Each cell is 15 columns: the number right-aligned in 5, then ". ", the 5-column ticket and 3
    // trailing spaces.
    EXPECT_EQ(lines, (Lines{"", "    1. 1 2 3       2. 1 2 4   ", "    3. 1 2 5   "}));
    // The width the paper's fit counts on is the width written.
    EXPECT_EQ(lines[1].size(), 2u * size_t(printCellColumns({"1 2 3", "1 2 4", "1 2 5"})));
    // The number takes at least 5 columns, plus 2 for ". ", the ticket and 3 trailing spaces:
    // 5+2+7+3 = 17 for four digits. With no tickets and ticket width 5, it is 15.
    EXPECT_EQ(printCellColumns(Lines(10000, "1 2 3 4")), 17);
    EXPECT_EQ(printCellColumns(0, 5), 15);
    // Unsettled, K never drops a ticket: one a line.
    EXPECT_EQ(printLines({"1 2 3", "1 2 4"}, PrintOptions{}, "").size(), 3u);
}

TEST(PrintLayout, TitleAndDateLinesComeFirst) {
    PrintOptions o;
    o.title = true;
    o.titleText = "My \xe9 tickets";
    o.dateTime = true;
    EXPECT_EQ(printLines({}, o, "12/12/26 9:30:00"),
              (Lines{"", std::string(11, ' ') + "My \xe9 tickets", "",
                     std::string(24, ' ') + "Print datetime\xA3\xBA" + "12/12/26 9:30:00", ""}));
    o.titleText.clear(); // an empty title still gets its three lines
    o.dateTime = false;
    // The empty title line still keeps its 11-space indent.
    EXPECT_EQ(printLines({}, o, ""), (Lines{"", std::string(11, ' '), "", ""}));
}

TEST(PrintLayout, CellsPerLineAndGroups) {
    PrintOptions one;
    one.perLine = 1;
    // Index 0 is the blank line, so index 3 holds the third ticket, 0 0 2.
    EXPECT_EQ(printLines(tickets(3), one, "")[3], "    3. 0 0 2   ");

    PrintOptions sixteen;
    sixteen.perLine = 16;
    const Lines wide = printLines(tickets(1000), sixteen, "");
    // 1000 tickets / 16 = 62 full lines plus 8 left over, so 63 ticket lines. The last line starts
    // at 62 × 16 + 1 = 993.
    ASSERT_EQ(wide.size(), 1u + 63u);
    EXPECT_EQ(wide[1].size(), 16u * 15u);
    EXPECT_EQ(wide[62].size(), 16u * 15u);
    EXPECT_EQ(wide[63].size(), 8u * 15u);
    EXPECT_EQ(wide[63].substr(0, 15), "  993. 9 9 2   ");

    PrintOptions grouped;
    grouped.perLine = 1;
    grouped.group = true;
    grouped.groupLines = 5;
    // With 10 tickets the second group of 5 is complete, so it is followed by a closing blank
    // line.
    const Lines g = printLines(tickets(10), grouped, "");
    // empty, 5 tickets, empty, 5 tickets, empty (the last group is complete)
    ASSERT_EQ(g.size(), 13u);
    EXPECT_EQ(g[6], "");
    EXPECT_EQ(g[7], "    6. 0 0 5   ");
    EXPECT_EQ(g[12], "");
    // With 11 tickets the third group is incomplete, so no blank line follows its last ticket.
    EXPECT_EQ(printLines(tickets(11), grouped, "").back(), "   11. 0 1 0   ");
}

TEST(PrintLayout, NumbersBeyondFiveDigitsTakeTheirOwnWidth) {
    PrintOptions o;
    o.perLine = 100000;
    const Lines lines = printLines(Lines(100000, "1 2 3"), o, "");
    ASSERT_EQ(lines.size(), 2u);
    const std::string& line = lines[1];
    // Only the cell numbered 100000 needs a sixth number column, so it is one column wider than
    // the others.
    EXPECT_EQ(line.size(), 99999u * 15u + size_t(printCellColumns(100000, 5)));
    EXPECT_EQ(line.substr(0, 15), "    1. 1 2 3   ");
    EXPECT_EQ(line.substr(99998 * 15, 15), "99999. 1 2 3   ");
    EXPECT_EQ(line.substr(99999 * 15), "100000. 1 2 3   ");
}

TEST(PrintLayout, ThePrintFileIsReadAfreshAndWrittenWhole) {
    TicketFolder f(3);
    const std::string printFile = f.game().printFile();
    // Reading before any ticket list has been written throws FileError.
    EXPECT_THROW(readTicketsToPrint(f.game()), FileError);

    f.writeList(TicketTable::Tickets, {"4 5 6"});
    PrintOptions dated;
    dated.perLine = 2;
    dated.dateTime = true;
    const QDateTime when(QDate(2026, 12, 12), QTime(9, 30, 5));
    EXPECT_EQ(buildPrintFile(f.game(), readTicketsToPrint(f.game()), dated, when), printFile);
    // Without a title the file starts directly with the date line; a blank line follows it, and
    // every line ends in CRLF.
    EXPECT_EQ(f.bytes(printFile), std::string(24, ' ') + "Print datetime\xA3\xBA" +
                                      printDateTimeText(when) + "\r\n\r\n    1. 4 5 6   \r\n");
    EXPECT_EQ(printHeadingLines(dated), 2);
}

TEST(PrintLayout, DateTimeIsShortDateBlankLongTimeWithoutZone) {
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    // With the given English US locale, the output is the short date, a space, and the long time
    // with seconds and AM/PM but no time zone.
    const std::string text = printDateTimeText(QDateTime(QDate(2026, 12, 12), QTime(9, 30, 5)), c);
    EXPECT_EQ(text, c.toString(QDate(2026, 12, 12), QLocale::ShortFormat).toStdString() + " " +
                        "9:30:05 AM");
}
