#include "logic/core/errors.h"
#include "logic/games/drawing_history.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

namespace {

std::vector<std::string> dates(const DrawingHistory& h) {
    std::vector<std::string> out;
    for (const auto& r : h)
        out.push_back(r.date.text());
    return out;
}

DrawingHistory historyOf(const std::vector<std::string>& dateTexts) {
    DrawingHistory h;
    for (const auto& d : dateTexts)
        h.push_back(parseDrawingLine(d + " 1 2 3", 3));
    return h;
}

} // namespace

TEST(DrawingLine, Views) {
    struct Case {
        std::string line;
        int digits;
        std::string date, number, slice;
    } cases[] = {
        {"7/4/2006 1 2 3", 3, "7/4/2006", "1 2 3", " 1 2 3"},
        {"7/4/2006 1 2 3 4", 4, "7/4/2006", "1 2 3 4", " 1 2 3 4"},
        {"7/4/2006 1 2 3 4", 3, "7/4/2006", "1 2 3 4", " 1 2 3"},
        {"7/4/2006 1 2", 3, "7/4/2006", "1 2", " 1 2"},
        {"123", 3, "", "123", ""},
        {"", 3, "", "", ""},
        {"7/4/2006  1 2 3", 3, "7/4/2006", " 1 2 3", "  1 2 "},
    };
    for (const auto& c : cases) {
        const DrawingRecord r = parseDrawingLine(c.line, c.digits);
        EXPECT_EQ(r.date.text(), c.date) << c.line;
        EXPECT_EQ(r.numberText, c.number) << c.line;
        EXPECT_EQ(r.digitSlice, c.slice) << c.line;
    }
}

TEST(DrawingHistoryFile, ReadsEveryLineInOrder) {
    ProgramFolder folder;
    folder.writeBytes("DATA/Test_Pick-3.dat", "1/1/2020 1 2 3\r\n\r\n1/3/2020 7 8 9");
    auto h = readDrawingHistory(folder.path("DATA/Test_Pick-3.dat"), 3);
    ASSERT_TRUE(h);
    ASSERT_EQ(h->size(), 3u);
    EXPECT_EQ((*h)[0].numberText, "1 2 3");
    EXPECT_EQ((*h)[1].date.text(), "");
    EXPECT_EQ((*h)[1].numberText, "");
    EXPECT_EQ((*h)[2].date.text(), "1/3/2020");
    EXPECT_EQ(drawingCountText(h->size()), "Total Drawings: 3");

    EXPECT_FALSE(readDrawingHistory(folder.path("DATA/none.dat"), 3));
    folder.writeBytes("DATA/empty.dat", "");
    auto empty = readDrawingHistory(folder.path("DATA/empty.dat"), 3);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

// The windows ask for the history with nearly every command; it is read again
// only when the file changed, however it changed.
TEST(DrawingHistoryFile, ReadAgainOnlyWhenTheFileChanged) {
    ProgramFolder folder;
    const std::string path = folder.path("DATA/Test_Pick-3.dat");
    // Dates the file's last change `seconds` ago.
    const auto age = [&](int seconds) {
        timespec times[2];
        ASSERT_EQ(::clock_gettime(CLOCK_REALTIME, &times[0]), 0);
        times[0].tv_sec -= seconds;
        times[1] = times[0];
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    folder.writeBytes("DATA/Test_Pick-3.dat", "1/1/2020 1 2 3\r\n");
    age(60);
    const SharedHistory first = readDrawingHistory(path, 3);
    EXPECT_EQ(readDrawingHistory(path, 3), first);
    EXPECT_EQ(readDrawingHistory(path, 4)->front().digitSlice, " 1 2 3"); // read for 4 digits

    // A save of the same size: another file in its place.
    writeDrawingHistory(path, {"1/1/2020 4 5 6"});
    age(60);
    EXPECT_EQ(readDrawingHistory(path, 3)->front().numberText, "4 5 6");
    // Changed in place: the same file and size, only its time differs.
    folder.writeBytes("DATA/Test_Pick-3.dat", "1/1/2020 7 8 9\r\n");
    age(30);
    EXPECT_EQ(readDrawingHistory(path, 3)->front().numberText, "7 8 9");
    // Changed in place twice within the time's granularity: same file, size and
    // time, a time that is not yet settled however slowly the test runs.
    folder.writeBytes("DATA/Test_Pick-3.dat", "1/1/2020 1 1 1\r\n");
    age(-3600);
    struct stat changed {};
    ASSERT_EQ(::stat(path.c_str(), &changed), 0);
    EXPECT_EQ(readDrawingHistory(path, 3)->front().numberText, "1 1 1");
    folder.writeBytes("DATA/Test_Pick-3.dat", "1/1/2020 2 2 2\r\n");
    const timespec same[2] = {changed.st_atim, changed.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), same, 0), 0);
    EXPECT_EQ(readDrawingHistory(path, 3)->front().numberText, "2 2 2");

    folder.remove("DATA");
    EXPECT_FALSE(readDrawingHistory(path, 3));
}

TEST(DrawingHistoryFile, WriteEndsEveryLineWithCrLf) {
    ProgramFolder folder;
    folder.writeBytes("DATA/Test_Pick-3.dat", "1/1/2020 1 2 3");
    const std::string path = folder.path("DATA/Test_Pick-3.dat");
    writeDrawingHistory(path, {"1/1/2020 1 2 3", "1/2/2020 4 5 6"});
    EXPECT_EQ(folder.bytes("DATA/Test_Pick-3.dat"), "1/1/2020 1 2 3\r\n1/2/2020 4 5 6\r\n");
    folder.remove("DATA");
    EXPECT_THROW(writeDrawingHistory(path, {"x"}), FileError);
    EXPECT_FALSE(folder.exists("DATA"));
}

TEST(DrawingSpanRule, TakesEveryDrawingOfTheFromAndTheToDate) {
    std::vector<std::string> hundred;
    for (int i = 1; i <= 100; ++i)
        hundred.push_back("d" + std::to_string(i));
    const DrawingHistory h = historyOf(hundred);
    const DrawingHistory span = drawingSpan(h, "d71", "d100");
    ASSERT_EQ(span.size(), 30u);
    EXPECT_EQ(span.front().date.text(), "d71");
    EXPECT_EQ(span.back().date.text(), "d100");

    struct Case {
        std::vector<std::string> file;
        std::string from, to;
        std::vector<std::string> span;
    } cases[] = {
        // Two lines on the From date: both taken, neither ends the walk.
        {{"a", "b", "b", "c", "d"}, "b", "c", {"b", "b", "c"}},
        {{"a", "b", "c", "b", "d"}, "b", "d", {"b", "c", "b", "d"}},
        // Two lines on the To date: both taken, at either end of the history.
        {{"a", "b", "c", "c", "d"}, "b", "c", {"b", "c", "c"}},
        {{"a", "a", "b", "b", "c", "c"}, "a", "c", {"a", "a", "b", "b", "c", "c"}},
        // The walk ends after the first run of To lines, not at a stray later one.
        {{"a", "b", "c", "c", "d", "c"}, "b", "c", {"b", "c", "c"}},
        {{"a", "b", "b", "c", "b", "c"}, "b", "c", {"b", "b", "c"}},
        // From = To: that date alone, both drawings of a date drawn twice.
        {{"a", "b", "c", "d"}, "b", "b", {"b"}},
        {{"a", "b", "b", "c"}, "b", "b", {"b", "b"}},
        {{"a", "b", "c", "d"}, "d", "d", {"d"}},
        // To on no line: to the end of the file.
        {{"a", "b", "c"}, "b", "x", {"b", "c"}},
        // From on no line: nothing.
        {{"a", "b", "c"}, "x", "c", {}},
        // A day is the same day with or without leading zeros, on either side;
        // the span keeps the lines as the file writes them.
        {{"7/31/2026", "8/1/2026", "8/2/2026", "8/3/2026"},
         "08/01/2026",
         "08/02/2026",
         {"8/1/2026", "8/2/2026"}},
        {{"07/31/2026", "08/01/2026", "08/02/2026"},
         "8/1/2026",
         "8/2/2026",
         {"08/01/2026", "08/02/2026"}},
        {{"7/31/2026", "8/1/2026", "08/01/2026", "8/2/2026"},
         "8/1/2026",
         "8/1/2026",
         {"8/1/2026", "08/01/2026"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dates(drawingSpan(historyOf(c.file), c.from, c.to)), c.span)
            << c.from << ".." << c.to;
}

TEST(DrawingSpanRule, RefusesFromAfterTo) {
    const DrawingHistory h = historyOf({"8/1/2026", "8/2/2026", "8/2/2026", "8/3/2026"});
    struct Case {
        std::string from, to;
    } cases[] = {{"8/3/2026", "8/1/2026"}, {"8/3/2026", "8/2/2026"}, {"08/02/2026", "8/1/2026"}};
    for (const auto& c : cases) {
        try {
            drawingSpanLines(h, c.from, c.to);
            ADD_FAILURE() << c.from << ".." << c.to << " was not refused";
        } catch (const SpanError& e) {
            EXPECT_STREQ(e.what(), ("From " + c.from + " is after To " + c.to + ".").c_str());
        }
    }
}
