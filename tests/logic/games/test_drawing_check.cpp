#include "logic/core/errors.h"
#include "logic/games/drawing_check.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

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
        EXPECT_EQ(NormalizedDrawnNumber(c.typed, c.digits), c.stored) << c.typed;
    EXPECT_EQ(DrawnNumberMessage(4), "Drawn: type the 4 digits of the drawing, each 0 to 9, with "
                                     "or without blanks (1234 or 1 2 3 4).");
}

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
    };
    for (const auto& [line, fine] : pick3)
        EXPECT_EQ(!DrawingLineFault(line, 3).has_value(), fine) << line;
    EXPECT_FALSE(DrawingLineFault("7/4/2006 1 2 3 4", 4));
}

TEST(DrawingLineCheck, ABrokenLineIsNamedWithItsFileAndNumber) {
    ProgramFolder folder("Test Pick-4", 4);
    folder.setHistory({"7/3/2006 1 2 3 4", "7/4/2006 1234", "7/5/2006 5 6 7 8"});
    const std::string path = folder.path(folder.historyRelative());
    const std::string named = path + ", line 2: \"7/4/2006 1234\": the date is not followed by 4 "
                                     "digits 0-9, each after one blank.";
    EXPECT_EQ(FirstBrokenLine(path, folder.read(folder.historyRelative()), 4), named);
    const DrawingHistory history = *ReadDrawingHistory(path, 4);
    try {
        RequireDrawings(path, history, 1, 3, 4);
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_EQ(std::string(e.what()), named);
    }
    // Lines outside the range are not looked at.
    EXPECT_NO_THROW(RequireDrawings(path, history, 2, 3, 4));
    EXPECT_FALSE(FirstBrokenLine(path, {"7/3/2006 1 2 3 4"}, 4));
}

TEST(DrawingDate, MonthDayYear) {
    EXPECT_EQ(ParseDrawingDate("7/4/2006"), QDate(2006, 7, 4));
    EXPECT_EQ(ParseDrawingDate("07/04/2006"), QDate(2006, 7, 4));
    for (const char* bad :
         {"2006-07-04", "7/4/06", "13/1/2006", "2/30/2006", "7/4/2006x", "", "7/4"})
        EXPECT_FALSE(ParseDrawingDate(bad).isValid()) << bad;
}
