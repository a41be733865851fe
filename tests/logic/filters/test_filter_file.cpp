/*
 * Checks the filter file both ways: filterFileLines turns a FilterControls into one line per
 * filter, a line for the date span and, when a draw is chosen, a 17th line, while applyFilterFile,
 * loadFilterFile and restoreFilterFile read such lines back through a FilterFileSink. The Controls
 * sink stands in for the window: it copies each call into its own FilterControls and logs every
 * setChecked index, so a test can see how far a failed read got. Load mode throws at the first bad
 * line, Restore mode passes over faults on the last two lines, and restoreFilterFile moves an
 * unreadable file aside.
 */
#include "logic/core/errors.h"
#include "logic/filters/filter_file.h"
#include "support/program_folder.h"

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Applies a filter file to a FilterControls, as the window applies it to its controls.
struct Controls : FilterFileSink {
    FilterControls c;
    // Filter indexes in the order setChecked was called; setText does not add to it, so it counts
    // only the check flags applied before a throw.
    std::vector<int> changed;
    void setChecked(int f, bool on) override {
        c.checked[size_t(f)] = on;
        changed.push_back(f);
    }
    void setText(int f, const std::string& t) override { c.texts[size_t(f)] = t; }
    void selectDates(const std::string& from, const std::string& to) override {
        c.from = from;
        c.to = to;
    }
    void selectDraw(DrawChoice draw) override { c.draw = draw; }
};

} // namespace

// Each line is a check flag, one blank, then the text. Texts are trimmed on save, so "  1-3 7 "
// becomes "1-3 7". An unchecked text is still saved as typed ("oops 1.."). The 16th line holds
// checked[15], the span's flag, followed by from and to.
TEST(FilterFile, SaveThenLoadGivesTheSameSettings) {
    FilterControls c;
    c.checked[1] = c.checked[8] = c.checked[15] = true;
    c.texts[1] = "  1-3 7 ";
    c.texts[8] = "10-17";
    c.texts[14] = "oops 1..";
    c.from = "1/2/2007";
    c.to = "3/15/2007";
    const Lines lines = filterFileLines(c);
    // c.draw is left as constructed, and only sixteen lines come out.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "0 ");
    EXPECT_EQ(lines[1], "1 1-3 7");
    EXPECT_EQ(lines[8], "1 10-17");
    EXPECT_EQ(lines[14], "0 oops 1..");
    EXPECT_EQ(lines[15], "1 1/2/2007 3/15/2007");

    Controls loaded;
    applyFilterFile(lines, FilterFileMode::Load, loaded, "F.Flt");
    // The loaded text is the trimmed one, so the expectation is trimmed too before whole arrays
    // are compared.
    c.texts[1] = "1-3 7";
    EXPECT_EQ(loaded.c.checked, c.checked);
    EXPECT_EQ(loaded.c.texts, c.texts);
    EXPECT_EQ(loaded.c.from, "1/2/2007");
    EXPECT_EQ(loaded.c.to, "3/15/2007");
}

// The draw choice rides on a 17th line that readers of sixteen lines pass over;
// a file of sixteen lines, or a 17th line that is no choice, means both draws.
TEST(FilterFile, DrawChoiceOnALineOfItsOwn) {
    FilterControls c;
    c.from = "1/2/2007";
    c.to = "3/15/2007";
    c.draw = DrawChoice::Evening;
    const Lines lines = filterFileLines(c);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[15], "0 1/2/2007 3/15/2007");
    EXPECT_EQ(lines[16], "evening");

    // Each case pairs a file's lines with the draw choice they should give.
    const struct {
        Lines lines;
        DrawChoice draw;
    } cases[] = {
        {lines, DrawChoice::Evening},
        {Lines(lines.begin(), lines.end() - 1), DrawChoice::Whole},
        {[&] {
             Lines l = lines;
             // Blanks around the choice word are allowed.
             l[16] = " midday ";
             return l;
         }(),
         DrawChoice::Midday},
        {[&] {
             Lines l = lines;
             // A line that only begins with a choice word is no choice, so both draws are meant.
             l[16] = "Evening and more";
             return l;
         }(),
         DrawChoice::Whole},
    };
    for (const auto& k : cases) {
        Controls got;
        // The sink starts on a choice other than the expected one, so an apply that never calls
        // selectDraw fails the check.
        got.c.draw = DrawChoice::Midday == k.draw ? DrawChoice::Evening : DrawChoice::Midday;
        applyFilterFile(k.lines, FilterFileMode::Load, got, "F.Flt");
        EXPECT_EQ(got.c.draw, k.draw) << k.lines.back();
        EXPECT_EQ(got.c.to, "3/15/2007");
    }
}

TEST(FilterFile, ReadingLines) {
    Lines lines(16, "0 ");
    lines[0] = "2 5"; // any non-zero digit checks
    lines[1] = "1";   // checked, empty text
    lines[2] = "0x7"; // the second character is skipped whatever it is
    // A date line with one date sets from and leaves to empty.
    lines[15] = "0 1/2/2007";
    Controls got;
    applyFilterFile(lines, FilterFileMode::Load, got, "F.Flt");
    EXPECT_TRUE(got.c.checked[0]);
    EXPECT_EQ(got.c.texts[0], "5");
    EXPECT_TRUE(got.c.checked[1]);
    EXPECT_EQ(got.c.texts[1], "");
    EXPECT_EQ(got.c.texts[2], "7");
    EXPECT_EQ(got.c.from, "1/2/2007");
    EXPECT_EQ(got.c.to, "");
}

TEST(FilterFile, LoadStopsAtABadLineRestoreForgivesTheLastTwo) {
    // Every line starts out well formed; only index 5 has a flag that is not a digit.
    Lines lines(16, "1 x");
    lines[5] = "a 3";
    Controls load;
    EXPECT_THROW(applyFilterFile(lines, FilterFileMode::Load, load, "F.Flt"), ConvertError);
    EXPECT_EQ(load.changed, (std::vector<int>{0, 1, 2, 3, 4})); // lines before stay applied
    // The bad line's text is not applied either, because the read stops at its flag.
    EXPECT_EQ(load.c.texts[5], "");

    Lines tail(16, "1 x");
    // Flags that are not digits on the last two lines: Restore keeps the old check state and still
    // reads the text and dates.
    tail[14] = "? 4";
    tail[15] = "- d1 d2";
    Controls restore;
    restore.c.checked[14] = true;
    applyFilterFile(tail, FilterFileMode::Restore, restore, "F.Flt");
    EXPECT_TRUE(restore.c.checked[14]); // kept its state
    EXPECT_EQ(restore.c.texts[14], "4");
    EXPECT_FALSE(restore.c.checked[15]);
    EXPECT_EQ(restore.c.from, "d1");
    EXPECT_EQ(restore.c.to, "d2");
    Controls strict;
    // The same lines fail in Load mode.
    EXPECT_THROW(applyFilterFile(tail, FilterFileMode::Load, strict, "F.Flt"), ConvertError);

    Controls shortFile;
    // Too few lines fails even in Restore, after all ten lines present have been applied.
    EXPECT_THROW(applyFilterFile(Lines(10, "1 2"), FilterFileMode::Restore, shortFile, "F.Flt"),
                 AppError);
    EXPECT_EQ(shortFile.changed.size(), 10u);
}

TEST(FilterFile, EveryMessageNamesTheFileAndShowsTheBadByte) {
    ProgramFolder folder;
    const std::string path = folder.path("Mine.Flt");
    struct Case {
        std::string bytes;
        FilterFileMode mode;
        std::string said;
    } cases[] = {
        {std::string(4096, '\0'), FilterFileMode::Load,
         "'\\x00' is not a valid integer value (line 1 of the filter file \"" + path + "\")"},
        {"1 2\r\n\x01"
         "3\r\n",
         FilterFileMode::Restore,
         "'\\x01' is not a valid integer value (line 2 of the filter file \"" + path + "\")"},
        {"1 2\r\n", FilterFileMode::Restore,
         "The filter file \"" + path + "\" has no line 2 (list index out of bounds)"},
    };
    for (const auto& c : cases) {
        folder.writeBytes("Mine.Flt", c.bytes);
        Controls sink;
        try {
            loadFilterFile(path, c.mode, sink);
            FAIL() << c.said;
        } catch (const AppError& e) {
            EXPECT_EQ(std::string(e.what()), c.said);
        }
    }
    // A filter file is a small file: a large one is refused before it is read.
    ASSERT_EQ(::truncate(path.c_str(), off_t(kSmallFileLimit) + 1), 0);
    Controls sink;
    EXPECT_THROW(loadFilterFile(path, FilterFileMode::Load, sink), FileError);
    EXPECT_TRUE(sink.changed.empty());
}

// restoreFilterFile answers "" when there is no file or it reads well. Otherwise it answers the
// error plus the new name and renames the file, bytes unchanged, with ".unreadable" added.
TEST(FilterFile, TheWindowsOwnFileIsKeptAsideWhenItCannotBeRestored) {
    ProgramFolder folder;
    const std::string path = folder.path("Filters.Flt");
    Controls none;
    EXPECT_EQ(restoreFilterFile(path, none), ""); // no file: nothing to restore
    EXPECT_FALSE(folder.exists("Filters.Flt"));

    Lines good(16, "1 2");
    folder.write("Filters.Flt", good);
    Controls restored;
    EXPECT_EQ(restoreFilterFile(path, restored), "");
    EXPECT_EQ(restored.c.texts[0], "2");
    // A file that reads well is left as it was.
    EXPECT_EQ(folder.read("Filters.Flt"), good);

    folder.writeBytes("Filters.Flt", std::string(100, '\0'));
    Controls broken;
    EXPECT_EQ(restoreFilterFile(path, broken),
              "'\\x00' is not a valid integer value (line 1 of the filter file \"" + path +
                  "\")\nThe file is kept as \"" + path + ".unreadable\".");
    EXPECT_FALSE(folder.exists("Filters.Flt"));
    EXPECT_EQ(folder.bytes("Filters.Flt.unreadable"), std::string(100, '\0'));
}
