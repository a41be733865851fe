#include "logic/tickets/print_layout.h"
#include "logic/tickets/print_pages.h"

#include <gtest/gtest.h>

namespace {

QStringList numbered(int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

} // namespace

TEST(PrintPages, FullWidthColonAndQuestionMarkAreOneCharacterEach) {
    const QString date = printLineText("Print datetime\xA3\xBA"
                                       "1/2/27");
    EXPECT_EQ(date, QString("Print datetime") + QChar(0xFF1A) + "1/2/27");
    EXPECT_EQ(printLineText("Exists Replace \xA3\xBF"), QString("Exists Replace ") + QChar(0xFF1F));
    // Other bytes are Latin-1, a lone A3 included.
    EXPECT_EQ(printLineText("caf\xe9 \xA3"), QString("caf") + QChar(0xE9) + " " + QChar(0xA3));
    EXPECT_EQ(printColumns(date), 14 + 2 + 6);
}

TEST(PrintPages, WidestLineDecidesFontAndOrientation) {
    const FixedFontMeasure mono{0.6, 1.2};
    const PrintableArea a4{523, 770}; // A4 with 36-point margins

    // 16 tickets a line (240 columns): landscape gives the larger font.
    const PrintFit wide = choosePrintFit(240, a4, mono);
    EXPECT_TRUE(wide.landscape);
    EXPECT_NEAR(wide.pointSize, 770 / (240 * 0.6), 1e-9);
    EXPECT_LE(240 * 0.6 * wide.pointSize, 770 + 1e-9);
    EXPECT_EQ(wide.linesPerPage, int(523 / (wide.pointSize * 1.2)));

    // A line of one ticket fits upright at the largest size.
    const PrintFit narrow = choosePrintFit(15, a4, mono);
    EXPECT_FALSE(narrow.landscape);
    EXPECT_DOUBLE_EQ(narrow.pointSize, 12.0);
    EXPECT_EQ(narrow.linesPerPage, int(770 / 14.4));

    // Five tickets (75 columns) upright would need a smaller font than turned.
    const PrintFit five = choosePrintFit(75, a4, mono);
    EXPECT_TRUE(five.landscape);
    EXPECT_NEAR(five.pointSize, std::min(12.0, 770 / 45.0), 1e-9);

    // No room at all still gives one line a page.
    EXPECT_EQ(choosePrintFit(240, {0, 0}, mono).linesPerPage, 1);
}

TEST(PrintPages, DefaultLineTakesTheMostTicketsThatStayLegible) {
    const FixedFontMeasure mono{0.6, 1.2};
    struct Case {
        const char* paper;
        PrintableArea area;
        int cellColumns;
        int perLine;
    } cases[] = {
        {"A4, Pick-3", {523, 770}, 15, 8}, // 770 / (15 x 6) = 8.6
        {"A4, Pick-4", {523, 770}, 17, 7},
        {"Letter, Pick-3", {540, 720}, 15, 8},
        {"Letter, Pick-4", {540, 720}, 17, 7},
        {"A4, 100,000 tickets", {523, 770}, 16, 8},
        {"A5, Pick-4", {348, 523}, 17, 5},
        {"a label", {50, 60}, 15, 1},         // not even one fits: one a line
        {"A0, Pick-3", {2312, 3298}, 15, 16}, // K stays 16 at most
        {"no paper", {0, 0}, 15, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        const int perLine = ticketsPerLineThatFit(c.cellColumns, c.area, mono);
        EXPECT_EQ(perLine, c.perLine);
        // Printed, that line turns the paper when it must, and the font stays legible.
        const PrintFit fit = choosePrintFit(perLine * c.cellColumns, c.area, mono);
        if (c.area.width > 100) {
            EXPECT_GE(fit.pointSize, kLegiblePrintPointSize);
        }
    }

    // A K the player chose stays; the default is settled for the paper and list.
    Lines pick3(6984, "1 2 3");
    PrintOptions chosen;
    chosen.perLine = 2;
    const PrintableArea a4{523, 770};
    EXPECT_EQ(printOptionsForPaper(chosen, pick3, a4, mono).perLine, 2);
    EXPECT_EQ(printOptionsForPaper(PrintOptions{}, pick3, a4, mono).perLine, 8);
    EXPECT_EQ(printOptionsForPaper(PrintOptions{}, Lines(10000, "1 2 3 4"), a4, mono).perLine, 7);
}

TEST(PrintPages, HeadingStartsEveryPage) {
    PrintOptions o;
    o.perLine = 2;
    o.title = true;
    o.titleText = "Week 12";
    o.dateTime = true;
    Lines file = printLines({"1 2 3", "4 5 6", "7 8 9", "0 1 2", "3 4 5"}, o, "1/2/27 9:00:00");
    const PrintDocument document = readPrintDocument(file, 5);
    ASSERT_EQ(document.heading.size(), 5);
    EXPECT_EQ(document.body.size(), 3);

    const auto pages = paginatePrint(document, 6); // heading + one line a page
    ASSERT_EQ(pages.size(), 3u);
    for (const QStringList& page : pages) {
        EXPECT_EQ(page.mid(0, 5), document.heading);
        EXPECT_EQ(page.size(), 6);
    }
    EXPECT_EQ(pages[2][5], document.body[2]);
    // The date line is the widest: 24 blanks, 14 letters, the colon in two columns, 14.
    EXPECT_EQ(document.widestColumns(), 54);
}

TEST(PrintPages, PagesBreakBetweenGroupsWherePossible) {
    PrintDocument document;
    document.heading = QStringList{""};
    // Groups of three lines with a gap after each, as "Line Group:" 3 writes them.
    for (int g = 0; g < 4; ++g)
        document.body << numbered(3 * g + 1, 3 * g + 3) << "";

    // Room for 7 lines under the heading: two groups and their gap, then a break.
    const auto pages = paginatePrint(document, 8);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], QStringList({""}) + numbered(1, 3) + QStringList{""} + numbered(4, 6));
    EXPECT_EQ(pages[1], QStringList({""}) + numbered(7, 9) + QStringList{""} + numbered(10, 12));

    // A group longer than a page is cut where the page is full.
    PrintDocument long_;
    long_.body = numbered(1, 10);
    const auto cut = paginatePrint(long_, 4);
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_EQ(cut[0], numbered(1, 4));
    EXPECT_EQ(cut[2], numbered(9, 10));

    // An empty list still prints its heading.
    PrintDocument empty;
    empty.heading = QStringList{"", "           Title", ""};
    const auto one = paginatePrint(empty, 50);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], empty.heading);
}
