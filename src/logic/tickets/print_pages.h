#pragma once

#include "logic/core/line_file.h"
#include "logic/tickets/print_layout.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// How print.txt reaches paper: its lines decoded for drawing, a fixed-width font
// sized so that the widest line fits the printable width, and the lines cut
// into pages that each start with the heading.

// One line of print.txt as text to draw: single bytes are Latin-1, except the
// code-page-936 pairs A3 BA and A3 BF, which are the full-width colon and
// question mark.
QString printLineText(const std::string& bytes);

// Columns a line takes in a fixed-width font: full-width forms take two.
int printColumns(const QString& text);

// A fixed-width font measured at 1 point: the advance of one column and the
// distance from one line to the next, both in points.
struct FixedFontMeasure {
    double advance = 0.6;
    double lineSpacing = 1.2;
};

// The printable area of the chosen paper, in points, as it stands upright.
struct PrintableArea {
    double width = 0;
    double height = 0;
};

// The smallest print font that still reads comfortably, in points.
inline constexpr double kLegiblePrintPointSize = 10.0;

// The most cells of `cellColumns` columns (1..16) that go on one line at the
// legible size. Lines that wide turn the paper (choosePrintFit), so the long
// side of the printable area is the room a line has.
int ticketsPerLineThatFit(int cellColumns, PrintableArea portrait, const FixedFontMeasure& font);

// `options` with K settled for the paper: a K the player chose stays, the
// default becomes as many of `tickets` as fit a line (ticketsPerLineThatFit).
PrintOptions printOptionsForPaper(PrintOptions options, const Lines& tickets,
                                  PrintableArea portrait, const FixedFontMeasure& font);

struct PrintFit {
    bool landscape = false;
    double pointSize = 0;
    int linesPerPage = 0;
};

// The largest font (at most `maxPointSize`) with which `columns` columns fit
// the printable width; landscape when turning the paper gives a larger font.
// With no room at all the page still takes one line.
PrintFit choosePrintFit(int columns, PrintableArea portrait, const FixedFontMeasure& font,
                        double maxPointSize = 12.0);

// The lines of print.txt split into its heading (the optional title and date
// lines and the empty line after them) and the ticket lines.
struct PrintDocument {
    QStringList heading;
    QStringList body;
    int widestColumns() const;
};
// `headingLines` is the number of lines before the first ticket line.
PrintDocument readPrintDocument(const Lines& printFile, int headingLines);

// The foot of every printed page, under an empty line: the game, the day it
// was printed and the page's number.
inline constexpr int kPrintFooterLines = 2;
// "NJ Pick-3 Evening  12/13/2026"
QString printFooterTitle(const std::string& gameName, const QDateTime& printed);
// The title, then "Page 2 of 62".
QString printPageFooter(const QString& title, int page, int pages);

// Pages of at most `linesPerPage` lines, each starting with the heading. A
// page ends at an empty line between groups when the next group would not fit
// on it but fits on a page of its own; a longer group is cut where the page is
// full. Empty lines are never carried to the top of a page.
std::vector<QStringList> paginatePrint(const PrintDocument& document, int linesPerPage);
