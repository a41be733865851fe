#include "logic/core/errors.h"
#include "logic/tickets/digit_selection.h"
#include "logic/tickets/ticket_fixture.h"

#include <gtest/gtest.h>

TEST(DigitSelection, TagsFollowRowsAndDigits) {
    EXPECT_EQ(digitTag(1, 0), 1);
    EXPECT_EQ(digitTag(2, 9), 20);
    EXPECT_EQ(digitTag(4, 0), 31);
    for (int tag = 1; tag <= kDigitBoxes; ++tag)
        EXPECT_EQ(digitTag(tagRow(tag), tagDigit(tag)), tag);
}

TEST(DigitSelection, SavesOneLinePerBoxInTagOrder) {
    TicketFolder f(3);
    // Hundred {1, 2}, Ten {0..9}, Units {5}.
    DigitSelection s(3);
    s.setTicked(digitTag(1, 1), true);
    s.setTicked(digitTag(1, 2), true);
    for (int d = 0; d <= 9; ++d)
        s.setTicked(digitTag(2, d), true);
    s.setTicked(digitTag(3, 5), true);
    s.setTicked(digitTag(4, 5), true); // no fourth row in Pick-3: ignored

    const std::string path = f.gameDir() + "choice.sn";
    writeSelectionFile(path, s);
    std::string expected = "0\r\n1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    for (int i = 0; i < 10; ++i)
        expected += "1\r\n";
    expected += "0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n";
    EXPECT_EQ(f.bytes(path), expected);

    const auto back = readSelectionFile(path, 3);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
    EXPECT_EQ(back->digits(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(back->digits(3), (std::vector<int>{5}));
}

TEST(DigitSelection, ReadsOnlyFilesOfExactlyNLines) {
    TicketFolder f(4);
    const std::string path = f.gameDir() + "x.Sn";
    struct Case {
        std::string bytes;
        int digitCount;
        bool accepted;
    };
    auto lines = [](int n, const std::string& end) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += "1" + end;
        return s;
    };
    const Case cases[] = {
        {lines(30, "\r\n"), 3, true},
        {lines(40, "\n"), 4, true},
        {lines(40, "\r"), 4, true},
        {lines(30, "\r\n"), 4, false},
        {lines(40, "\r\n"), 3, false},
        {lines(30, "\r\n") + "\r\n", 3, false},
        {lines(29, "\r\n") + "1", 3, true}, // no break after the last line
        {"", 3, false},
    };
    for (const auto& c : cases) {
        f.put(path, c.bytes);
        EXPECT_EQ(readSelectionFile(path, c.digitCount).has_value(), c.accepted)
            << c.digitCount << " " << c.bytes.size();
    }
    EXPECT_THROW(readSelectionFile(f.gameDir() + "none.Sn", 4), FileError);
}

TEST(DigitSelection, OnlyAnExactOneTicksABox) {
    Lines lines(30, "0");
    lines[0] = "1";
    lines[1] = "1 ";
    lines[2] = " 1";
    lines[3] = "";
    lines[4] = "01";
    lines[29] = "1";
    const auto s = DigitSelection::fromLines(lines, 3);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->digits(1), (std::vector<int>{0}));
    EXPECT_EQ(s->digits(3), (std::vector<int>{9}));
}

TEST(DigitSelection, SavePathGetsSnOnlyWithoutAnyPoint) {
    EXPECT_EQ(selectionSavePath("/home/u/dir/choice"), "/home/u/dir/choice.sn");
    EXPECT_EQ(selectionSavePath("/home/u/my.dir/choice"), "/home/u/my.dir/choice");
    EXPECT_EQ(selectionSavePath("/home/u/dir/choice.Sn"), "/home/u/dir/choice.Sn");
    EXPECT_EQ(selectionSavePath("/home/u/dir/choice.txt"), "/home/u/dir/choice.txt");
}
