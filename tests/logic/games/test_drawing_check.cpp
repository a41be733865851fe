/*
 * Checks drawing input. normalizedDrawnNumber stores a typed number as the game's digits joined by
 * single blanks. drawingLineFault names what is wrong with one history line. brokenLines and
 * brokenDrawings gather every fault of a file or of an index range into one message, and
 * requireDrawings throws that message as a ConvertError. addDrawingWarning answers the question to
 * ask before Add appends a date that is earlier than the newest, or a second drawing of a date in
 * a history that holds one drawing a date.
 */
#include "logic/core/errors.h"
#include "logic/games/drawing_check.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

// Blanks anywhere are dropped, and the rest must be exactly the game's count of digits: "  12 34 "
// becomes "1 2 3 4", and "123" is too few for four digits.
TEST(DrawnNumber, TheGamesDigitsWithOrWithoutBlanks) {
    struct Case {
        const char* typed;
        int digits;
        std::optional<std::string> stored;
    } cases[] = {
        {"1234", 4, "1 2 3 4"},     {"1 2 3 4", 4, "1 2 3 4"},  {"  12 34 ", 4, "1 2 3 4"},
        {"0 0 7", 3, "0 0 7"},      {"007", 3, "0 0 7"},        {"123", 4, std::nullopt}, // too few
        {"12345", 4, std::nullopt}, // too many
        {"1-2-3", 3, std::nullopt}, {"1,2,3", 3, std::nullopt}, {"12a", 3, std::nullopt},
        {"", 3, std::nullopt},      {"   ", 3, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalizedDrawnNumber(c.typed, c.digits), c.stored) << c.typed;
    // The message carries the game's digit count.
    EXPECT_EQ(drawnNumberMessage(4), "Drawn: type the 4 digits of the drawing, each 0 to 9, with "
                                     "or without blanks (1234 or 1 2 3 4).");
}

// A line is an M/D/YYYY date, then each digit after exactly one blank. One trailing blank is
// allowed. Months and days may have a leading zero, but the date must exist, so 2/30 fails.
TEST(DrawingLineCheck, WhatEveryReaderCanUse) {
    const std::pair<std::string, bool> pick3[] = {
        {"7/4/2006 1 2 3", true},
        {"7/4/2006 1 2 3 ", true},
        {"7/4/2006 123", false},
        {"7/4/2006 1 2", false},
        {"7/4/2006 1 2 3 4", false},
        {"7/4/2006  1 2 3", false},
        {"7/4/2006 1 x 3", false},
        {"1 2 3", false},
        {"", false},
        {"7/4/2006", false},
        {" 1 2 3", false},
        // The date is a day of the calendar, month first.
        {"07/04/2006 1 2 3", true},
        {"13/45/2026 1 2 3", false},
        {"2/30/2026 1 2 3", false},
        {"2006-07-04 1 2 3", false},
        {"7/4/06 1 2 3", false},
    };
    for (const auto& [line, fine] : pick3)
        EXPECT_EQ(!drawingLineFault(line, 3).has_value(), fine) << line;
    // The same line is fine for a four-digit game.
    EXPECT_FALSE(drawingLineFault("7/4/2006 1 2 3 4", 4));
    EXPECT_EQ(drawingLineFault("13/45/2026 1 2 3", 3),
              "the date is not M/D/YYYY, a day of the calendar");
}

TEST(DrawingLineCheck, ABrokenLineIsNamedWithItsFileAndNumber) {
    ProgramFolder folder("Test Pick-4", 4);
    folder.setHistory({"7/3/2006 1 2 3 4", "7/4/2006 1234", "7/5/2006 5 6 7 8"});
    const std::string path = folder.path(folder.historyRelative());
    const std::string named = path + ", line 2: \"7/4/2006 1234\": the date is not followed by 4 "
                                     "digits 0-9, each after one blank.";
    // A single fault is given as "path, line N: "line": reason." with the line number 1-based.
    EXPECT_EQ(brokenLines(path, folder.read(folder.historyRelative()), 4), named);
    const DrawingHistory history = *readDrawingHistory(path, 4);
    try {
        requireDrawings(path, history, 1, 3, 4);
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_EQ(std::string(e.what()), named);
    }
    // Lines outside the range are not looked at.
    EXPECT_NO_THROW(requireDrawings(path, history, 2, 3, 4));
    EXPECT_FALSE(brokenLines(path, {"7/3/2006 1 2 3 4"}, 4));
}

TEST(DrawingLineCheck, EveryBrokenLineIsNamedAtOnce) {
    ProgramFolder folder("Test Pick-3", 3);
    const std::string longLine = "7/6/2006 1 2 3" + std::string(100, '4');
    folder.setHistory(
        {"7/3/2006 1 2 3", "13/45/2026 4 5 6", "7/4/2006 7 8 9", "", longLine, "7/7/2006 1 2 3"});
    const std::string path = folder.path(folder.historyRelative());
    // Several faults get a header with their count, then one line each. The empty line has its own
    // reason, and a long line is quoted by its first 80 characters and an ellipsis.
    const std::string all =
        path + ": 3 lines are not drawings:\n" +
        "line 2: \"13/45/2026 4 5 6\": the date is not M/D/YYYY, a day of the calendar.\n" +
        "line 4: \"\": the line is empty.\n" + "line 5: \"" + longLine.substr(0, 80) +
        "\u2026\": more than 3 digits after the date.";
    EXPECT_EQ(brokenLines(path, folder.read(folder.historyRelative()), 3), all);
    const DrawingHistory history = *readDrawingHistory(path, 3);
    EXPECT_EQ(brokenDrawings(path, history, 0, history.size(), 3), all);
    // A range names only its own lines; one broken line is named on one line.
    EXPECT_EQ(brokenDrawings(path, history, 2, 4, 3), path + ", line 4: \"\": the line is empty.");
    // An end past the history's size gives no fault for the valid last line at index 5.
    EXPECT_FALSE(brokenDrawings(path, history, 5, 99, 3));

    // A long list names the first twenty and counts the others.
    Lines many(25, "7/8/2006 x");
    many.push_back("7/9/2006 1 2 3");
    const std::string listed = *brokenLines(path, many, 3);
    EXPECT_EQ(listed.substr(0, listed.find('\n')), path + ": 25 lines are not drawings:");
    EXPECT_NE(listed.find("\nline 20: "), std::string::npos);
    EXPECT_EQ(listed.find("line 21: "), std::string::npos);
    EXPECT_EQ(listed.substr(listed.rfind('\n')), "\nand 5 more.");
}

TEST(DrawingLineCheck, ALongLineIsQuotedByItsStart) {
    const std::string line = std::string(5000, '7') + " 1 2 3";
    const auto text = brokenLines("/h.dat", {line}, 3);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"" + std::string(80, '7') + "\u2026\""), std::string::npos) << *text;
    // Quoting by the start keeps the message under 200 characters, however long the line.
    EXPECT_LT(text->size(), 200u);
}

TEST(AddDrawingCheck, AsksBeforeAnEarlierDateOrASecondDrawingOfAOnceADayGame) {
    const auto history = [](std::vector<std::string> dates) {
        DrawingHistory h;
        for (const auto& d : dates)
            h.push_back(parseDrawingLine(d + " 1 2 3", 3));
        return h;
    };
    // The newest date is stored as "07/04/2006" yet still matches 7/4/2006, and the warning prints
    // it without zeros, so dates are compared as calendar days.
    const DrawingHistory onceADay = history({"7/1/2006", "7/3/2006", "07/04/2006"});
    const DrawingHistory twiceADay = history({"7/3/2006", "7/3/2006", "7/4/2006", "7/4/2006"});
    // A stray later date still counts as the newest; an unreadable date counts for nothing.
    const DrawingHistory unordered = history({"7/1/2006", "7/5/2006", "7/2/2006", "13/45/2026"});
    // An empty history never warns.
    const DrawingHistory none;
    struct Case {
        const char* what;
        const DrawingHistory& history;
        QDate date;
        std::optional<std::string> warning;
    } cases[] = {
        {"the next day", onceADay, QDate(2006, 7, 5), std::nullopt},
        {"a missing day before the newest", onceADay, QDate(2006, 7, 2),
         "7/2/2006 is earlier than the newest drawing, 7/4/2006, and Add puts it at the end of "
         "the drawings (Insert puts a drawing before the selected one). Add it anyway?"},
        {"the newest date again, once a day", onceADay, QDate(2006, 7, 4),
         "The drawings hold one drawing a date and already hold one of 7/4/2006. Add a second "
         "drawing of 7/4/2006?"},
        {"the newest date again, twice a day", twiceADay, QDate(2006, 7, 4), std::nullopt},
        {"an earlier date, twice a day", twiceADay, QDate(2006, 7, 3),
         "7/3/2006 is earlier than the newest drawing, 7/4/2006, and Add puts it at the end of "
         "the drawings (Insert puts a drawing before the selected one). Add it anyway?"},
        {"after the stray newest", unordered, QDate(2006, 7, 6), std::nullopt},
        {"before the stray newest", unordered, QDate(2006, 7, 3),
         "7/3/2006 is earlier than the newest drawing, 7/5/2006, and Add puts it at the end of "
         "the drawings (Insert puts a drawing before the selected one). Add it anyway?"},
        {"the first drawing", none, QDate(2006, 7, 1), std::nullopt},
    };
    // A history that repeats its newest date takes another drawing of that date without asking,
    // but an earlier date still warns.
    for (const Case& c : cases)
        EXPECT_EQ(addDrawingWarning(c.history, c.date), c.warning) << c.what;
}
