/*
 * Tests printing ticket lines to paper, using a high-resolution PDF QPrinter on A4 in the game
 * folder as the device. printLines formats the tickets, planPrintFile chooses the font,
 * orientation and page breaks, and paintPrintFile draws the pages. The tests compare the plan with
 * the painted PDF, either by counting page objects or by extracting each page's text with
 * pdftotext. The remaining tests drive printTicketsOnPaper and previewTicketsOnPaper through the
 * fixture's stubbed UI, checking printer errors, the preview dialog and the written print file.
 */
#include "logic/core/errors.h"
#include "logic/tickets/print_layout.h"
#include "logic/tickets/print_pages.h"
#include "logic/tickets/ticket_fixture.h"
#include "support/modal_answer.h"
#include "ui/widgets/paper_print.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Builds pick-3 lines from the hundreds, tens and units digits of the index: i = 47 gives "0 4 7".
// Past 1000 the digits repeat from "0 0 0".
Lines tickets(int n) {
    Lines out;
    for (int i = 0; i < n; ++i)
        out.push_back(std::to_string(i / 100 % 10) + " " + std::to_string(i / 10 % 10) + " " +
                      std::to_string(i % 10));
    return out;
}

struct PdfPrinter {
    explicit PdfPrinter(const std::string& file) : printer(QPrinter::HighResolution) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file));
        printer.setPageSize(QPageSize(QPageSize::A4));
    }
    QPrinter printer;
};

// The pages of a PDF that Qt wrote (its page objects are not compressed).
int pdfPages(const std::string& file) {
    QFile f(QString::fromStdString(file));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = f.readAll();
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/") +
               pdf.count("/Type /Page "));
}

} // namespace

TEST(PaperPrint, WidestLineFitsThePrintableWidthAndWideListsTurnThePaper) {
    TicketFolder f;
    struct Case {
        int perLine;
        bool landscape;
    } cases[] = {{1, false}, {5, false}, {16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perLine);
        PrintOptions o;
        o.perLine = c.perLine;
        o.dateTime = true;
        const Lines file = printLines(tickets(1000), o, "12/12/26 9:30:05");
        PdfPrinter pdf(f.gameDir() + "fit.pdf");
        const PrintPlan plan = planPrintFile(pdf.printer, file, printHeadingLines(o));
        EXPECT_EQ(pdf.printer.pageLayout().orientation() == QPageLayout::Landscape, c.landscape);
        const QFontMetricsF metrics(plan.font, &pdf.printer);
        double widest = 0;
        for (const QStringList& page : plan.pages)
            for (const QString& line : page)
                widest = std::max(widest, metrics.horizontalAdvance(line));
        EXPECT_LE(widest, pdf.printer.width());
        // As large as the width allows, up to 12 points.
        if (plan.font.pointSizeF() < 11.9) {
            EXPECT_GT(widest, 0.95 * pdf.printer.width());
        }
        // The lines of a page fit its height too.
        const size_t longest =
            std::max_element(plan.pages.begin(), plan.pages.end(), [](auto& a, auto& b) {
                return a.size() < b.size();
            })->size();
        // The tallest page's line count times the line spacing may exceed the printable height by
        // at most one descent.
        EXPECT_LE(longest * metrics.lineSpacing(), pdf.printer.height() + metrics.descent());
        // Every page is headed by the date line; no ticket line is lost.
        int ticketLines = 0;
        for (const QStringList& page : plan.pages) {
            // Each page opens with 24 spaces, "Print datetime" and a fullwidth colon (U+FF1A).
            // Counting starts at index 2, and only non-blank lines count as ticket lines.
            EXPECT_TRUE(page[0].startsWith(QString(24, ' ') + "Print datetime" + QChar(0xFF1A)));
            for (int i = 2; i < page.size(); ++i)
                ticketLines += page[i].isEmpty() ? 0 : 1;
        }
        // Rounds up: 1000 tickets at 16 a line make 63 lines (62 full and one with 8); at 5 a
        // line, 200.
        EXPECT_EQ(ticketLines, (1000 + c.perLine - 1) / c.perLine);
    }
}

TEST(PaperPrint, DefaultLineIsAsFullAsTheFontStaysLegible) {
    TicketFolder f;
    Lines pick4;
    for (int i = 0; i < 10000; ++i)
        pick4.push_back(ticketLine({i / 1000, i / 100 % 10, i / 10 % 10, i % 10}));
    const Lines pick3 = tickets(6984);
    struct Case {
        const char* name;
        QPageSize::PageSizeId paper;
        const Lines& tickets;
    } cases[] = {{"A4, Pick-3", QPageSize::A4, pick3},
                 {"Letter, Pick-3", QPageSize::Letter, pick3},
                 {"A4, Pick-4", QPageSize::A4, pick4},
                 {"A5, Pick-4", QPageSize::A5, pick4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PdfPrinter pdf(f.gameDir() + "dense.pdf");
        pdf.printer.setPageSize(QPageSize(c.paper));
        PrintOptions two;
        two.perLine = 2;
        // An explicit perLine of 2 is kept. The page count it gives, planned with a heading count
        // of 1, is the baseline the chosen layout must beat.
        PrintOptions o = printOptionsForPaper(pdf.printer, c.tickets, two);
        EXPECT_EQ(o.perLine, 2); // the player's K stays
        const size_t twoPages =
            planPrintFile(pdf.printer, printLines(c.tickets, o, ""), 1).pages.size();

        // Default options let printOptionsForPaper choose how many tickets go on a line.
        o = printOptionsForPaper(pdf.printer, c.tickets, PrintOptions{});
        const Lines file = printLines(c.tickets, o, "");
        const PrintPlan plan = planPrintFile(pdf.printer, file, printHeadingLines(o));
        // Legible, within the paper, and fewer pages than two a line: on A4 or
        // Letter a third or less.
        EXPECT_GE(plan.font.pointSizeF(), kLegiblePrintPointSize * 0.99);
        const QFontMetricsF metrics(plan.font, &pdf.printer);
        EXPECT_LE(metrics.horizontalAdvance(printLineText(file[1])), pdf.printer.width());
        // On A4 or Letter the plan needs at most a third of the baseline, so 30 pages at two a
        // line allow at most 10. A5 only needs fewer pages.
        EXPECT_LE(plan.pages.size() * (c.paper == QPageSize::A5 ? 1 : 3), twoPages)
            << o.perLine << " a line";
        EXPECT_LT(plan.pages.size(), twoPages);
        // Setting ZV_PAGE_COUNTS prints each case's counts and point size to stdout.
        if (qEnvironmentVariableIsSet("ZV_PAGE_COUNTS"))
            std::printf("%s: %zu pages at 2 a line, %zu at %d a line in %.1f pt\n", c.name,
                        twoPages, plan.pages.size(), o.perLine, plan.font.pointSizeF());
    }
}

TEST(PaperPrint, PagesReachThePrinter) {
    TicketFolder f;
    PrintOptions o;
    o.perLine = 16;
    const Lines file = printLines(tickets(1000), o, "");
    const std::string out = f.gameDir() + "sixteen.pdf";
    PdfPrinter pdf(out);
    paintPrintFile(pdf.printer, file, printHeadingLines(o));
    // The plan is made on a second printer, and its page count must match the page objects in the
    // painted PDF.
    PdfPrinter again(f.gameDir() + "plan.pdf");
    EXPECT_EQ(pdfPages(out),
              int(planPrintFile(again.printer, file, printHeadingLines(o)).pages.size()));
    EXPECT_GE(pdfPages(out), 1);
}

// The text of a PDF's pages, one string a page (pdftotext of poppler-utils).
QStringList pdfPageTexts(const std::string& file) {
    QProcess text;
    text.start("pdftotext", {"-layout", QString::fromStdString(file), "-"});
    if (!text.waitForFinished(60000) || text.exitCode() != 0)
        return {"pdftotext failed"};
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

TEST(PaperPrint, EveryPageNamesTheGameTheDayAndItsNumberAndOnlyChosenPagesPrint) {
    TicketFolder f;
    PrintOptions o;
    const Lines file = printLines(tickets(300), o, "");
    const std::string all = f.gameDir() + "all.pdf";
    {
        // The block ends the printer's life before the file is read back.
        PdfPrinter pdf(all);
        paintPrintFile(pdf.printer, file, printHeadingLines(o), "NJ Pick-3  12/13/2026");
    }
    const QStringList pages = pdfPageTexts(all);
    ASSERT_GE(pages.size(), 2) << pages.join("|").toStdString();
    for (int p = 0; p < pages.size(); ++p)
        EXPECT_TRUE(pages[p].simplified().contains(
            QString("NJ Pick-3 12/13/2026 Page %1 of %2").arg(p + 1).arg(pages.size())))
            << pages[p].toStdString();

    // The print dialog's range: the second page alone.
    const std::string second = f.gameDir() + "second.pdf";
    {
        PdfPrinter pdf(second);
        // Printing only page 2 still numbers it against the full page count.
        pdf.printer.setFromTo(2, 2);
        paintPrintFile(pdf.printer, file, printHeadingLines(o), "G");
    }
    const QStringList chosen = pdfPageTexts(second);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_TRUE(chosen[0].simplified().contains(QString("G Page 2 of %1").arg(pages.size())));
}

TEST(PaperPrint, PrintNeedsAnInstalledPrinterThatIsStillThere) {
    TicketFolder f;
    f.writeList(TicketTable::Tickets, {"1 2 3"});
    const std::string printFile = f.game().printFile();

    // With no printers listed, printing returns false, shows one error box with kNoPrinter, and
    // writes no print file.
    f.ui.printerList.clear();
    EXPECT_FALSE(printTicketsOnPaper(f.game(), PrintOptions{}));
    ASSERT_EQ(f.ui.shown.size(), 1u);
    EXPECT_EQ(f.ui.shown[0].text, kNoPrinter);
    EXPECT_EQ(f.ui.shown[0].caption, "Error!");
    EXPECT_EQ(f.ui.shown[0].icon, Platform::Icon::Error);
    EXPECT_FALSE(fileExists(printFile));

    // Listed a moment ago, gone now.
    f.ui.printerList = {"Printer That Left"};
    // A printer that is listed but not available makes the call throw AppError naming it in
    // quotes. ADD_FAILURE is reached only if nothing is thrown.
    try {
        printTicketsOnPaper(f.game(), PrintOptions{});
        ADD_FAILURE() << "printed on a printer that is not there";
    } catch (const AppError& e) {
        EXPECT_NE(std::string(e.what()).find("\"Printer That Left\" is no longer available"),
                  std::string::npos);
    }
    EXPECT_FALSE(fileExists(printFile));
}

TEST(PaperPrint, PreviewWritesThePrintFileAndShowsItsPages) {
    TicketFolder f;
    f.writeList(TicketTable::Tickets, {"1 2 3", "4 5 6", "7 8 9"});
    f.ui.printerList.clear(); // the preview needs no printer
    // answerModal reports whether the preview dialog opened and hands it to the check on its
    // title.
    const bool opened = answerModal<QPrintPreviewDialog>(
        [&] { previewTicketsOnPaper(nullptr, f.game(), PrintOptions{}); },
        [](QPrintPreviewDialog* preview) { EXPECT_EQ(preview->windowTitle(), "Print to paper"); });
    EXPECT_TRUE(opened);
    // The three tickets share one numbered line, and the file starts and ends with CRLF.
    EXPECT_EQ(f.bytes(f.game().printFile()),
              "\r\n    1. 1 2 3       2. 4 5 6       3. 7 8 9   \r\n");
    EXPECT_TRUE(f.ui.errors().isEmpty());
    EXPECT_TRUE(f.ui.shown.empty());

    // A missing ticket list writes nothing and shows no preview.
    QFile::remove(displayPath(f.list(TicketTable::Tickets)));
    QFile::remove(displayPath(f.game().printFile()));
    EXPECT_THROW(previewTicketsOnPaper(nullptr, f.game(), PrintOptions{}), FileError);
    EXPECT_FALSE(fileExists(f.game().printFile()));
}
