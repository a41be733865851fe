/*
 * Tests manual ticket entry. A DigitSelection holds ticked digits for each row, and click mimics
 * one user toggle followed by tickOnlyInRow. randomTicks fills every position from scripted random
 * answers. assembleTicket turns one tick per row into a ticket line or an error message.
 * parseTypedTickets splits free text into ticket lines and rejected tokens, each tagged with its
 * line number.
 */
#include "logic/tickets/digit_selection.h"
#include "logic/tickets/manual_entry.h"
#include "support/scripted_platform.h"

#include <gtest/gtest.h>

namespace {

// Sets the new state first, then lets tickOnlyInRow clear the other ticks of that row. Clicking a
// digit that is already ticked therefore unticks it and leaves its row empty.
DigitSelection click(DigitSelection s, int row, int digit) {
    const int tag = digitTag(row, digit);
    s.setTicked(tag, !s.ticked(tag));
    tickOnlyInRow(s, tag);
    return s;
}

} // namespace

TEST(ManualEntry, EachRowKeepsAtMostOneTick) {
    DigitSelection s(3);
    // Ticking 5 and then 8 in row 1 leaves only 8. A tick in row 2 does not disturb row 1.
    s = click(s, 1, 5);
    s = click(s, 1, 8);
    s = click(s, 2, 1);
    EXPECT_EQ(s.digits(1), (std::vector<int>{8}));
    EXPECT_EQ(s.digits(2), (std::vector<int>{1}));
    s = click(s, 1, 8); // unticking leaves the row empty
    EXPECT_TRUE(s.digits(1).empty());

    // With four positions, row 4 is independent of row 3: ticking 3 and then 9 in row 4 leaves 9,
    // while row 3 keeps 2.
    DigitSelection p4(4);
    p4 = click(p4, 3, 2);
    p4 = click(p4, 4, 3);
    p4 = click(p4, 4, 9);
    EXPECT_EQ(p4.digits(4), (std::vector<int>{9}));
    EXPECT_EQ(p4.digits(3), (std::vector<int>{2}));
}

TEST(ManualEntry, RandomTicksOneDrawnDigitPerPosition) {
    ScriptedPlatform ui;
    // One scripted answer per position. The first answer, 17, shows up as digit 7 in row 1.
    ui.randomAnswers = {17, 3, 3};
    DigitSelection s(3);
    // These earlier ticks are expected to be replaced by the drawn digits, not kept beside them.
    s.setTicked(digitTag(1, 0), true);
    s.setTicked(digitTag(2, 4), true);
    randomTicks(s, 3);
    EXPECT_EQ(s.digits(1), (std::vector<int>{7}));
    EXPECT_EQ(s.digits(2), (std::vector<int>{3}));
    EXPECT_EQ(s.digits(3), (std::vector<int>{3}));
    EXPECT_TRUE(s.digits(4).empty());
    EXPECT_TRUE(ui.randomAnswers.empty()); // one draw per position, no more
}

TEST(ManualEntry, AssemblesTheTicketOrNamesTheFirstEmptyRow) {
    DigitSelection s(3);
    s.setTicked(digitTag(1, 4), true);
    s.setTicked(digitTag(2, 0), true);
    s.setTicked(digitTag(3, 7), true);
    // Row digits are joined in row order with single spaces.
    EXPECT_EQ(assembleTicket(s).line, "4 0 7");
    EXPECT_TRUE(assembleTicket(s).ok());

    DigitSelection p4(4);
    p4.setTicked(digitTag(1, 1), true);
    p4.setTicked(digitTag(3, 1), true);
    p4.setTicked(digitTag(4, 1), true);
    // Row 2 is the only empty row here, and the message names it.
    EXPECT_EQ(assembleTicket(p4).message, "Hundred is NULL!");
    p4.setTicked(digitTag(2, 0), true);
    EXPECT_EQ(assembleTicket(p4).line, "1 0 1 1");
}

TEST(TypedTickets, TheFormsPlayersWriteAndTheLinesThatAreNotTickets) {
    const TypedTickets three =
        parseTypedTickets("123 456 789\r\n1-2-3\n\n0 0 7\n12, 3456;9-9-9\t1--23 x1y\n", 3);
    EXPECT_EQ(three.tickets, (Lines{"1 2 3", "4 5 6", "7 8 9", "1 2 3", "0 0 7", "9 9 9"}));
    EXPECT_EQ(three.notTickets,
              (std::vector<std::string>{"line 5: \"12\" is not a number of 3 digits",
                                        "line 5: \"3456\" is not a number of 3 digits",
                                        "line 5: \"1--23\" is not a number of 3 digits",
                                        "line 5: \"x1y\" is not a number of 3 digits"}));
    // Four single digits make one Pick-4 ticket; three of them make none.
    const TypedTickets four = parseTypedTickets("1 2 3 4\n1234 5-6-7-8\n1 2 3", 4);
    EXPECT_EQ(four.tickets, (Lines{"1 2 3 4", "1 2 3 4", "5 6 7 8"}));
    // Each of the three lone digits on the last line is rejected on its own, which gives three
    // entries.
    EXPECT_EQ(four.notTickets.size(), 3u);
}
