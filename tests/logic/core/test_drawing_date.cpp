/*
 * Tests the readers and writers of drawing dates. parseDrawingDate takes only a history's
 * month/day/year, with one or two digits for month and day and four for the year, and
 * drawingDateText writes the day back without leading zeros. DrawingDate compares by the day when
 * its text names one, and by the text otherwise, while keeping the text it was given.
 * parseResultDate reads the wider forms found in result files, placing two-digit years against the
 * year passed in.
 */
#include "logic/core/drawing_date.h"

#include <gtest/gtest.h>

#include <optional>

TEST(DrawingDate, ReadsMonthDayYearWithOrWithoutZerosAndWritesTheHistorysForm) {
    struct Case {
        const char* text;
        // When this is invalid, the text must be refused and the written text is not looked at.
        QDate day;           // invalid: refused
        const char* written; // drawingDateText of the day
    } cases[] = {
        {"7/4/2006", QDate(2006, 7, 4), "7/4/2006"},
        {"07/04/2006", QDate(2006, 7, 4), "7/4/2006"},
        {"08/01/2026", QDate(2026, 8, 1), "8/1/2026"},
        {"8/01/2026", QDate(2026, 8, 1), "8/1/2026"},
        {"12/31/2026", QDate(2026, 12, 31), "12/31/2026"},
        {"1/9/2001", QDate(2001, 1, 9), "1/9/2001"},
        {"2/29/2024", QDate(2024, 2, 29), "2/29/2024"},
        // Days the calendar lacks.
        {"2/30/2010", {}, ""},
        {"13/45/2026", {}, ""},
        {"13/1/2006", {}, ""},
        {"2/29/2023", {}, ""},
        {"0/1/2026", {}, ""},
        // Other forms: the result files' forms are not a history's.
        {"2006-07-04", {}, ""},
        {"7/4/06", {}, ""},
        {"007/4/2006", {}, ""},
        {"7/4/02006", {}, ""},
        {"7/4/2006x", {}, ""},
        {" 7/4/2006", {}, ""},
        {"7/4", {}, ""},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        const QDate day = parseDrawingDate(c.text);
        EXPECT_EQ(day, c.day) << c.text;
        if (c.day.isValid()) {
            EXPECT_EQ(drawingDateText(day), c.written) << c.text;
            // The written form reads back as the same day: "07/04/2006" gives 7/4/2006, which
            // reads as that day again.
            EXPECT_EQ(parseDrawingDate(drawingDateText(day)), day) << c.text;
        }
    }
}

TEST(DrawingDate, SameDayHoweverWrittenAndKeepsItsText) {
    const DrawingDate zeros("08/01/2026");
    EXPECT_EQ(zeros.text(), "08/01/2026");
    EXPECT_EQ(zeros.day(), QDate(2026, 8, 1));
    // Equality goes by the day, so the zero-padded text equals the plain one and the QDate form,
    // while text() still gives "08/01/2026".
    EXPECT_EQ(zeros, DrawingDate("8/1/2026"));
    EXPECT_EQ(zeros, DrawingDate(QDate(2026, 8, 1)));
    EXPECT_EQ(DrawingDate(QDate(2026, 8, 1)).text(), "8/1/2026");
    EXPECT_NE(zeros, DrawingDate("8/2/2026"));
    // A text that names no day equals only itself.
    EXPECT_EQ(DrawingDate("d7"), DrawingDate("d7"));
    // With no day behind them, texts compare as written, so "d7" and "d07" differ, as do
    // "2/30/2010" and "02/30/2010".
    EXPECT_NE(DrawingDate("d7"), DrawingDate("d07"));
    EXPECT_NE(DrawingDate("2/30/2010"), DrawingDate("02/30/2010"));
    EXPECT_NE(DrawingDate("8/1/2026"), DrawingDate(""));
    // A default DrawingDate and one built from an invalid QDate are both empty.
    EXPECT_TRUE(DrawingDate().isEmpty());
    EXPECT_TRUE(DrawingDate(QDate()).isEmpty());
}

TEST(DrawingDate, ResultFileForms) {
    struct Case {
        const char* field;
        QDate day;
    } cases[] = {
        {"12/11/2026", QDate(2026, 12, 11)},
        {"08/01/2026", QDate(2026, 8, 1)},
        {"12/11/26", QDate(2026, 12, 11)},
        // A two-digit year ahead of this year is of the last century.
        {"12/11/27", QDate(1927, 12, 11)},
        {"12-11-2026", QDate(2026, 12, 11)},
        {"2026-12-11", QDate(2026, 12, 11)},
        {"2026/12/11", QDate(2026, 12, 11)},
        {"2026.12.11", QDate(2026, 12, 11)},
        {"2026-12-11T19:30:00", QDate(2026, 12, 11)},
        {"12/11/2026 7:30 PM", QDate(2026, 12, 11)},
        {"12-11-26", {}},
        {"2/30/2026", {}},
        {"12/31/1899", {}},
        {"12/11/2026x", {}},
        {"Dec 11, 2026", QDate(2026, 12, 11)},
        {"december 1 2026", QDate(2026, 12, 1)},
        {"Dec 32, 2026", {}},
        {"", {}},
    };
    // 2026 is passed as this year, so "26" gives 2026 and "27", being ahead of it, gives 1927.
    for (const Case& c : cases)
        EXPECT_EQ(parseResultDate(withIsoMonthDates(c.field), 2026), c.day) << c.field;
}
