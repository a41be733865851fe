/*
 * Turns print.txt into printable pages. Its bytes are decoded to text, and the widest line in
 * columns picks the font size and paper orientation. A default tickets-per-line is settled from
 * the paper's long side. The lines are split into a heading repeated on every page and a body
 * paginated around the empty lines between groups, and footers add the game, print date and page
 * number.
 */
#include "logic/tickets/print_pages.h"

#include <algorithm>
#include <cmath>

QString printLineText(const std::string& bytes) {
    QString text;
    text.reserve(int(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Only the two pairs named in the header are read as one character; every other byte,
        // including a lone 0xA3 at the end, becomes one Latin-1 character.
        if (byte == 0xA3 && i + 1 < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[i + 1]);
            if (next == 0xBA || next == 0xBF) {
                text += QChar(next == 0xBA ? 0xFF1A : 0xFF1F);
                ++i;
                continue;
            }
        }
        text += QChar(byte);
    }
    return text;
}

int printColumns(const QString& text) {
    int columns = 0;
    for (const QChar c : text)
        columns += (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF60) ? 2 : 1;
    return columns;
}

namespace {

double fittingSize(int columns, double width, const FixedFontMeasure& font, double maxPointSize) {
    if (columns <= 0 || font.advance <= 0)
        return maxPointSize;
    // For a width of 540 points, 90 columns and an advance of 0.6, the size is 540 / 54 = 10
    // points, capped at maxPointSize.
    return std::min(maxPointSize, width / (columns * font.advance));
}

} // namespace

PrintFit choosePrintFit(int columns, PrintableArea portrait, const FixedFontMeasure& font,
                        double maxPointSize) {
    const double upright = fittingSize(columns, portrait.width, font, maxPointSize);
    const double turned = fittingSize(columns, portrait.height, font, maxPointSize);
    PrintFit fit;
    // Landscape is chosen only when its font is strictly larger, and the page height is then the
    // portrait width. For 100 columns on 540 by 720 points: upright 9, turned 12, so landscape at
    // 12 points, spacing 14.4 and 37 lines.
    fit.landscape = turned > upright;
    fit.pointSize = std::max(0.0, fit.landscape ? turned : upright);
    const double height = fit.landscape ? portrait.width : portrait.height;
    const double spacing = fit.pointSize * font.lineSpacing;
    fit.linesPerPage = spacing > 0 ? std::max(1, int(std::floor(height / spacing))) : 1;
    return fit;
}

int ticketsPerLineThatFit(int cellColumns, PrintableArea portrait, const FixedFontMeasure& font) {
    const double cell = cellColumns * font.advance * kLegiblePrintPointSize;
    const double room = std::max(portrait.width, portrait.height);
    // Written as !(x > 0) so that zero, negative and NaN sizes all give one ticket a line.
    if (!(cell > 0) || !(room > 0))
        return 1;
    // A 15-column cell at 10 points and advance 0.6 is 90 points wide, so 720 points of room holds
    // 8 cells.
    return int(std::clamp(std::floor(room / cell), 1.0, double(kMaxPerLine)));
}

PrintOptions printOptionsForPaper(PrintOptions options, const Lines& tickets,
                                  PrintableArea portrait, const FixedFontMeasure& font) {
    if (options.perLine == kPerLineFitsPaper)
        options.perLine = ticketsPerLineThatFit(printCellColumns(tickets), portrait, font);
    return options;
}

int PrintDocument::widestColumns() const {
    int widest = 0;
    for (const QStringList* part : {&heading, &body})
        for (const QString& line : *part)
            widest = std::max(widest, printColumns(line));
    return widest;
}

PrintDocument readPrintDocument(const Lines& printFile, int headingLines) {
    PrintDocument document;
    for (size_t i = 0; i < printFile.size(); ++i)
        (int(i) < headingLines ? document.heading : document.body) << printLineText(printFile[i]);
    return document;
}

std::vector<QStringList> paginatePrint(const PrintDocument& document, int linesPerPage) {
    // The heading takes its lines on every page; at least one ticket line fits.
    const int room = std::max(1, linesPerPage - int(document.heading.size()));
    std::vector<QStringList> pages;
    QStringList page;
    int used = 0;
    auto finishPage = [&] {
        pages.push_back(document.heading + page);
        page.clear();
        used = 0;
    };

    const QStringList& body = document.body;
    int i = 0;
    while (i < body.size()) {
        // A gap is also dropped when the page is already full, where it would otherwise open the
        // next page.
        if (body[i].isEmpty()) {
            // A gap between groups: kept inside a page, dropped at its top.
            if (used > 0 && used < room) {
                page << body[i];
                ++used;
            }
            ++i;
            continue;
        }
        int end = i; // the group runs up to the next empty line
        while (end < body.size() && !body[end].isEmpty())
            ++end;
        const int size = end - i;
        // With room 10 and 8 lines used, a group of 4 moves to a new page, while a group of 12
        // starts here and is cut when the page fills.
        if (used > 0 && used + size > room && size <= room)
            finishPage();
        for (; i < end; ++i) {
            if (used == room)
                finishPage();
            page << body[i];
            ++used;
        }
    }
    // An empty body still gives one page holding the heading.
    if (used > 0 || pages.empty())
        finishPage();
    // A page that ends with a gap ends at the gap.
    for (QStringList& p : pages)
        while (p.size() > document.heading.size() && p.last().isEmpty())
            p.removeLast();
    return pages;
}

QString printFooterTitle(const std::string& gameName, const QDateTime& printed) {
    return QString::fromLatin1(gameName) + "  " + printed.date().toString("M/d/yyyy");
}

QString printPageFooter(const QString& title, int page, int pages) {
    const QString number = QString("Page %1 of %2").arg(page).arg(pages);
    return title.isEmpty() ? number : title + "  " + number;
}
