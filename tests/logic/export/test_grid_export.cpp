/*
 * Tests the grid exports: target names and dialog filters, the replace question, and exportGrid's
 * flow of asking and then writing. It also covers HTML escaping, the XLS workbook read back
 * through xlsread, large compound documents, the sheet's row limit and the clipboard forms.
 * TicketFolder's scripted platform supplies the file and yes/no answers and records what was
 * shown.
 */
#include "logic/core/errors.h"
#include "logic/export/grid_export.h"
#include "logic/export/xls_reader.h"
#include "logic/export/xls_writer.h"
#include "logic/tickets/ticket_fixture.h"

#include <gtest/gtest.h>

namespace {

GridData tickets(int n) {
    GridData g;
    g.titles = {"ID", "Tickets"};
    // Each ticket is the last three digits of its ID: 123 gives "1 2 3" and 7 gives "0 0 7".
    for (int i = 1; i <= n; ++i)
        g.rows.push_back({QString::number(i),
                          QString("%1 %2 %3").arg(i / 100 % 10).arg(i / 10 % 10).arg(i % 10)});
    return g;
}

} // namespace

TEST(GridExport, TargetExtensionRule) {
    struct Case {
        ExportKind kind;
        const char* chosen;
        const char* target;
    } cases[] = {
        {ExportKind::Text, "/out/list", "/out/list.txt"},
        {ExportKind::Text, "/out/list.TXT", "/out/list.TXT"},
        {ExportKind::Text, "/out/list.Txt", "/out/list.Txt"},
        {ExportKind::Text, "/out/list.tXt", "/out/list.tXt.txt"},
        {ExportKind::Excel, "/out/list.txt", "/out/list.txt.xls"},
        {ExportKind::Excel, "/out/list.XLS", "/out/list.XLS"},
        {ExportKind::Text, "/my.files/list", "/my.files/list.txt"},       // E is ".file"
        {ExportKind::Text, "/out/list.txt.bak", "/out/list.txt.bak.txt"}, // E is ".txt."
        {ExportKind::Text, "/out/list.txt", "/out/list.txt"},
        {ExportKind::Html, "/out/list.html", "/out/list.html"},
        {ExportKind::Html, "/out/list.htmlx", "/out/list.htmlx"}, // E stops after five
        {ExportKind::Html, "/out/list.htm", "/out/list.htm.html"},
        {ExportKind::Html, "/out/list", "/out/list.html"},
    };
    // The cases show E as up to five characters from the first dot of the whole path. An extension
    // in lower, upper or leading-capital form is kept; any other form, or other text, gets the
    // kind's extension added.
    for (const auto& c : cases)
        EXPECT_EQ(exportTarget(c.chosen, c.kind), c.target) << c.chosen;
    EXPECT_EQ(exportFilter(ExportKind::Text), "Txt File(*.txt)|*.txt");
    EXPECT_EQ(exportFilter(ExportKind::Excel), "Excel File(*.xls)|*.xls");
    EXPECT_EQ(exportFilter(ExportKind::Html), "Html File(*.html)|*.html");
}

TEST(GridExport, ReplaceQuestionUsesFullWidthMarks) {
    EXPECT_EQ(replaceQuestion("/out/a.txt"), QString::fromUtf8("File\xEF\xBC\x9A/out/a.txt"
                                                               "Exists Replace \xEF\xBC\x9F"));
}

TEST(GridExport, AsksForTheFileAndProtectsAnExistingOne) {
    TicketFolder f(3);
    const QString chosen = QString::fromStdString(f.gameDir() + "grid");
    const std::string target = f.gameDir() + "grid.txt";
    bool read = false;
    // The grid is built only through this callback, and read shows whether the export got as far
    // as building it.
    auto grid = [&] {
        read = true;
        return tickets(3);
    };

    // Cancel: nothing asked, nothing read.
    EXPECT_TRUE(exportGrid(grid, ExportKind::Text).isEmpty());
    // With no file answer queued, the dialog counts as cancelled, but it was still asked once.
    ASSERT_EQ(f.ui.fileAsks.size(), 1u);
    EXPECT_TRUE(f.ui.fileAsks[0].save);
    EXPECT_EQ(f.ui.fileAsks[0].title, "Save As");
    EXPECT_EQ(f.ui.fileAsks[0].filter, "Txt File(*.txt)|*.txt");
    EXPECT_FALSE(read);

    // A new file is written without a question.
    f.ui.fileAnswers = {chosen};
    EXPECT_EQ(exportGrid(grid, ExportKind::Text), QString::fromStdString(target));
    EXPECT_TRUE(f.ui.questions().isEmpty());
    // Tab between cells, CR LF after each row, titles first.
    EXPECT_EQ(f.bytes(target), "ID\tTickets\r\n1\t0 0 1\r\n2\t0 0 2\r\n3\t0 0 3\r\n");

    // No to the question: the old file stays.
    f.put(target, "old");
    f.ui.fileAnswers = {chosen};
    // No yes/no answer is queued, and the question takes that as no.
    EXPECT_TRUE(exportGrid(grid, ExportKind::Text).isEmpty());
    ASSERT_EQ(f.ui.shown.size(), 1u);
    EXPECT_EQ(f.ui.shown[0].text, replaceQuestion(QString::fromStdString(target)));
    EXPECT_EQ(f.ui.shown[0].caption, "Tip!");
    EXPECT_EQ(f.ui.shown[0].icon, Platform::Icon::Warning);
    EXPECT_EQ(f.bytes(target), "old");

    // Yes: the new export alone is in the file.
    f.put(target, std::string(1000, 'x'));
    f.ui.fileAnswers = {chosen};
    f.ui.yesNoAnswers = {true};
    exportGrid(grid, ExportKind::Text);
    // The old content was 1000 bytes, longer than the export, so any leftover x's would show if
    // the file were not truncated.
    EXPECT_EQ(f.bytes(target), "ID\tTickets\r\n1\t0 0 1\r\n2\t0 0 2\r\n3\t0 0 3\r\n");
}

TEST(GridExport, HtmlCarriesTitlesAndEveryRowEscaped) {
    GridData g = tickets(2);
    g.rows.push_back({"3", QString::fromLatin1("<b>&\xe9")});
    const std::string html = exportHtml(g);
    EXPECT_NE(html.find("<tr><th>ID</th><th>Tickets</th></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>2</td><td>0 0 2</td></tr>"), std::string::npos);
    // The Latin-1 character comes out as its single byte, not escaped.
    EXPECT_NE(html.find("<td>&lt;b&gt;&amp;\xe9</td>"), std::string::npos);
}

TEST(GridExport, ExcelHoldsOneCellPerGridCellWithTitlesFirst) {
    GridData g = tickets(300); // more than the 4096 bytes below which streams go elsewhere
    g.titles = {"Date", "Sum", "Name"};
    for (auto& row : g.rows)
        row << QString::fromUtf8("caf\xC3\xA9");
    g.rows.push_back({"007", "12.5", QString::fromUtf8("\xE4\xB8\xAD")}); // UTF-16 text
    const std::string file = exportXls(g);
    // The compound document is made of whole 512-byte sectors.
    EXPECT_EQ(file.size() % 512, 0u);

    const xlsread::Sheet sheet = xlsread::sheet(xlsread::stream(file, "Workbook"));
    // 300 tickets, the title row and the added row make 302 rows.
    EXPECT_EQ(sheet.rows, 302u);
    EXPECT_EQ(sheet.columns, 3u);
    EXPECT_EQ(sheet.cells.size(), 302u * 3u);
    EXPECT_EQ(sheet.cells.at({0, 0}), "Date");
    EXPECT_EQ(sheet.cells.at({0, 2}), "Name");
    EXPECT_EQ(sheet.cells.at({1, 0}), "1");
    EXPECT_TRUE(sheet.numeric.at({1, 0}));
    // Row 300 is ticket 300. Its text 3 0 0 holds blanks, so it stays text.
    EXPECT_EQ(sheet.cells.at({300, 1}), "3 0 0");
    EXPECT_FALSE(sheet.numeric.at({300, 1}));
    EXPECT_EQ(sheet.cells.at({300, 2}), QString::fromUtf8("caf\xC3\xA9"));
    EXPECT_EQ(sheet.cells.at({301, 0}), "007"); // stays text: a number would lose the zeros
    EXPECT_FALSE(sheet.numeric.at({301, 0}));
    // 12.5 is written as a number.
    EXPECT_TRUE(sheet.numeric.at({301, 1}));
    EXPECT_EQ(sheet.cells.at({301, 2}), QString::fromUtf8("\xE4\xB8\xAD"));

    // A tiny grid is padded out of the mini stream.
    const xlsread::Sheet small = xlsread::sheet(xlsread::stream(exportXls(tickets(0)), "Workbook"));
    // Two title cells and no rows. The reader refuses a stream kept in the mini stream, so reading
    // it at all shows the padding.
    EXPECT_EQ(small.cells.size(), 2u);
}

TEST(GridExport, CompoundDocumentsBeyondTheHeaderFatUseDifatSectors) {
    // More than 109 FAT sectors (about 7 MB) need DIFAT sectors.
    std::string big(9'000'000, '\0');
    // A marker every 4099 bytes gives the sectors differing content, so a sector read out of place
    // would change the stream.
    for (size_t i = 0; i < big.size(); i += 4099)
        big[i] = char(i / 4099);
    const std::string file = compoundDocument(big);
    // 9,000,000 bytes take 17,579 sectors, which need 138 FAT sectors at 128 entries each. That is
    // past the 109 locations the header holds, and the field at 0x48 counts one DIFAT sector,
    // which holds 127 more.
    EXPECT_GT(xlsread::u32(file, 0x2C), 109u);
    EXPECT_EQ(xlsread::u32(file, 0x48), 1u);
    EXPECT_EQ(xlsread::stream(file, "Workbook"), big);
}

TEST(GridExport, TooManyRowsForASheetIsAnError) {
    GridData g;
    g.titles = {"A"};
    // kXlsMaxRows data rows plus the title row are one row too many. One fewer fills the sheet's
    // 65536 rows exactly.
    g.rows.assign(size_t(kXlsMaxRows), QStringList{"x"});
    EXPECT_THROW(exportXls(g), AppError);
    g.rows.pop_back();
    EXPECT_EQ(xlsread::sheet(xlsread::stream(exportXls(g), "Workbook")).rows, 65536u);
}

TEST(GridExport, ClipboardFormsHoldExactlyTheSelectedRows) {
    const ClipboardTexts c = clipboardTexts({{"1", "1 2 3"}, {"2", "a,\"b\""}, {"3", "<x>"}});
    EXPECT_EQ(c.plain, "1\t1 2 3\r\n2\ta,\"b\"\r\n3\t<x>\r\n");
    // CSV quotes a cell that holds a comma or a quote, and doubles the quotes inside it.
    EXPECT_EQ(c.csv, "1,1 2 3\r\n2,\"a,\"\"b\"\"\"\r\n3,<x>\r\n");
    EXPECT_EQ(c.html.count("<tr>"), 3);
    EXPECT_TRUE(c.html.contains("<td>&lt;x&gt;</td>"));
    // The HTML form holds the data rows alone, with no header cells.
    EXPECT_FALSE(c.html.contains("<th>"));
}
