/*
 * Tests for digit selections, a set of ticked boxes with one row of ten digits for each place of a
 * 3- or 4-digit game. A tag numbers each box from its row and digit. A selection is saved as one
 * "0" or "1" line per box and read back only when the line count fits the game. These tests also
 * cover the rule for the save path's extension and what becomes of the game's own selection file
 * when it cannot be used. They check the message then given and the size limit on the files read.
 */
#include "logic/core/errors.h"
#include "logic/tickets/digit_selection.h"
#include "logic/tickets/ticket_fixture.h"

#include <unistd.h>

#include <gtest/gtest.h>

TEST(DigitSelection, TagsFollowRowsAndDigits) {
    // digitTag(row, digit) is (row - 1) * 10 + digit + 1: row 2, digit 9 gives 20, and row 4,
    // digit 0 gives 31.
    EXPECT_EQ(digitTag(1, 0), 1);
    EXPECT_EQ(digitTag(2, 9), 20);
    EXPECT_EQ(digitTag(4, 0), 31);
    // tagRow and tagDigit undo digitTag for every tag up to kDigitBoxes.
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
    // Tag 35 lies past the 30 boxes of a 3-digit game, so setting it changes nothing.
    s.setTicked(digitTag(4, 5), true); // no fourth row in Pick-3: ignored

    const std::string path = f.gameDir() + "choice.sn";
    writeSelectionFile(path, s);
    // The first ten lines are row 1, with digits 1 and 2 ticked; then come ten ticked lines for
    // row 2, and row 3 with only digit 5 ticked; every line ends in CRLF.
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
    // A file is accepted only when it holds exactly ten lines per digit. LF, CR and CRLF line ends
    // are all accepted, and a missing break after the last line still counts that line. A trailing
    // empty line makes 31 lines and an empty file makes none, so both are refused.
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
    // A file that does not exist throws FileError rather than returning no selection.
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
    // ".sn" is added only when the path holds no point at all, even one in a folder name such as
    // "my.dir".
    EXPECT_EQ(selectionSavePath("/home/u/dir/choice"), "/home/u/dir/choice.sn");
    EXPECT_EQ(selectionSavePath("/home/u/my.dir/choice"), "/home/u/my.dir/choice");
    EXPECT_EQ(selectionSavePath("/home/u/dir/choice.Sn"), "/home/u/dir/choice.Sn");
    EXPECT_EQ(selectionSavePath("/home/u/dir/choice.txt"), "/home/u/dir/choice.txt");
}

TEST(DigitSelection, TheGamesOwnFileIsSetAsideWhenItCannotBeUsed) {
    TicketFolder f(3);
    const std::string path = f.game().selection();
    std::string thirty;
    for (int i = 0; i < 30; ++i)
        thirty += (i == 4 ? "1" : "0") + std::string("\r\n");
    const std::string keptAs = "\nThe file is kept as \"" + path + ".unreadable\".";
    struct Case {
        std::string name;
        std::string bytes; // "<none>": no file; "<2 GB>": a sparse file of 2 GB
        bool selection;
        std::string message;
    } cases[] = {
        {"no file", "<none>", false, ""},
        {"thirty lines", thirty, true, ""},
        {"thirty-one lines", thirty + "0\r\n", false,
         "Format Error!\n\"" + path +
             "\" does not hold 30 lines, one for each box of a game of 3 digits." + keptAs},
        {"2 GB", "<2 GB>", false,
         "\"" + path + "\" is 2.0 GB; a file of this kind is at most 1 MB." + keptAs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes == "<2 GB>") {
            f.put(path, "");
            // Makes a sparse file of 2 << 30 bytes, 2147483648, which the message shows as "2.0
            // GB".
            ASSERT_EQ(::truncate(path.c_str(), off_t(2) << 30), 0);
        } else if (c.bytes != "<none>") {
            f.put(path, c.bytes);
        }
        const RestoredSelection restored = restoreSelectionFile(path, 3);
        EXPECT_EQ(restored.selection.has_value(), c.selection);
        EXPECT_EQ(restored.message, c.message);
        if (c.message.empty()) {
            // The fixture reads a missing file as "<missing>", so a file that was absent stays
            // absent.
            EXPECT_EQ(f.bytes(path), c.bytes == "<none>" ? "<missing>" : c.bytes);
            if (c.selection) {
                EXPECT_EQ(restored.selection->digits(1), (std::vector<int>{4}));
            }
        } else {
            // The window may now write its file: the one it could not use is kept whole.
            EXPECT_EQ(f.bytes(path), "<missing>");
            // The 2 GB file is kept but not read back to compare its bytes.
            if (c.bytes != "<2 GB>") {
                EXPECT_EQ(f.bytes(path + ".unreadable"), c.bytes);
            }
            // Removing the kept file lets the next case start without it.
            QFile::remove(QString::fromStdString(path + ".unreadable"));
        }
    }
}

TEST(DigitSelection, AFileOfTheWrongSizeIsNamedWhenLoaded) {
    TicketFolder f(4);
    const std::string path = f.gameDir() + "mine.Sn";
    f.put(path, "1\r\n");
    EXPECT_FALSE(readSelectionFile(path, 4));
    EXPECT_EQ(selectionFormatError(path, 4),
              "Format Error!\n\"" + path +
                  "\" does not hold 40 lines, one for each box of a game of 4 digits.");
    // One byte past kSmallFileLimit makes the read throw instead of returning no selection, and
    // the file the player chose stays where it is.
    ASSERT_EQ(::truncate(path.c_str(), off_t(kSmallFileLimit) + 1), 0);
    EXPECT_THROW(readSelectionFile(path, 4), FileError);
    EXPECT_EQ(f.bytes(path).size(), kSmallFileLimit + 1); // a file the player chose stays
}
