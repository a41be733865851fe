#pragma once

#include "logic/core/line_file.h"
#include "logic/tickets/print_layout.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

class QPrinter;
class QWidget;

// Printing through the desktop's printers: the printer chosen, print.txt drawn
// on its pages, and the print preview window.

// The printer the program prints on: the desktop's default printer when it is
// installed, otherwise the first installed one; empty when there is none.
QString chooseInstalledPrinter();
// Opens `printer` on the installed printer `name`; throws AppError with a clear
// text when that printer is no longer there.
void openInstalledPrinter(QPrinter& printer, const QString& name);

// `options` with K settled for the printer's paper (printOptionsForPaper).
PrintOptions printOptionsForPaper(QPrinter& printer, const Lines& tickets,
                                  const PrintOptions& options);
// The K a line of `cellColumns`-column cells takes by default on the paper of
// the printer the program prints on (the preview's paper when there is none).
int defaultTicketsPerLine(int cellColumns);

// How print.txt goes on the printer's paper: the font and the pages. Making the
// plan turns the paper where that gives a larger font.
struct PrintPlan {
    QFont font;
    std::vector<QStringList> pages;
};
PrintPlan planPrintFile(QPrinter& printer, const Lines& printFile, int headingLines);

// Draws the lines of print.txt on the printer's pages in a fixed-width font as
// large as the widest line allows, turning the paper where that gives a larger
// font; the first `headingLines` lines head every page. Throws AppError when
// the printer cannot start. The foot of every page says `footerTitle` and the
// page's number ("Page 2 of 62"); only the pages the printer's range chose
// (the print dialog's) are printed.
void paintPrintFile(QPrinter& printer, const Lines& printFile, int headingLines,
                    const QString& footerTitle = {});

// A grid's lines (gridPrintLines) on the printer the program prints on: with no
// printer installed, shows kNoPrinter; otherwise the print dialog, then the
// pages, the first `headingLines` heading each. True when the pages were sent.
bool printLinesOnPaper(const Lines& lines, int headingLines, const QString& docName,
                       const QString& footerTitle);

// "Print(&W)": with no printer installed, shows kNoPrinter and writes nothing;
// otherwise reads the tickets, shows the print dialog, writes print.txt for the
// paper chosen there and prints it. True when the pages were sent; false also
// when the dialog was cancelled (print.txt is then not written).
bool printTicketsOnPaper(const GameFolder& game, const PrintOptions& options);
// "Preview(&P)": writes print.txt and shows its pages in the print preview
// window, from which they can also be printed; a page set up there lays the
// tickets out afresh for its paper.
void previewTicketsOnPaper(QWidget* owner, const GameFolder& game, const PrintOptions& options);
