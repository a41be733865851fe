/*
 * Picks the printer, measures a fixed-width font on the printer itself against the upright
 * printable area, and splits print.txt into pages with a heading and a footer. The entry points
 * run the print dialog through the platform, build print.txt for the chosen paper and paint it.
 * The preview builds the file for a default printer and rebuilds it when its paper changes how
 * many tickets fit on a line. Failures leave as AppError.
 */
#include "ui/widgets/paper_print.h"

#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/platform.h"
#include "logic/tickets/print_pages.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace {

QFont printFont(double pointSize) {
    QFont font("DejaVu Sans Mono");
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    return font;
}

// The font measured on the printer, scaled to 1 point.
FixedFontMeasure measurePrintFont(QPrinter& printer) {
    constexpr double size = 72;
    const QFontMetricsF metrics(printFont(size), &printer);
    // Device pixels times 72/resolution give points, and dividing by the 72-point size scales that
    // to a 1-point font: at 1200 dpi an advance of 720 pixels is 43.2 points, or 0.6 points per
    // point of size.
    const double points = 72.0 / printer.resolution() / size;
    return {metrics.horizontalAdvance(QLatin1Char('0')) * points, metrics.lineSpacing() * points};
}

// The printable area of the printer's paper as it stands upright, in points.
PrintableArea uprightArea(const QPrinter& printer) {
    QPageLayout upright = printer.pageLayout();
    // The area is taken as portrait whatever the printer's current orientation, so the fit can
    // weigh both orientations from one width and height.
    upright.setOrientation(QPageLayout::Portrait);
    const QRectF area = upright.paintRect(QPageLayout::Point);
    return {area.width(), area.height()};
}

const char* const kPrintFailed = "Printing failed: the printer could not be started.";

} // namespace

QString chooseInstalledPrinter() {
    const QStringList installed = platform().printers();
    if (installed.isEmpty())
        return {};
    const QString standard = QPrinterInfo::defaultPrinterName();
    // The default printer is used only when the platform lists it; otherwise the first printer
    // listed.
    return installed.contains(standard) ? standard : installed.first();
}

void openInstalledPrinter(QPrinter& printer, const QString& name) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (!info.isNull())
        printer.setPrinterName(info.printerName());
    // A name Qt no longer finds, or one that leaves the QPrinter invalid, stops here before any
    // dialog is shown.
    if (info.isNull() || !printer.isValid())
        throw AppError(("The printer \"" + name +
                        "\" is no longer available. Nothing was printed; choose another printer "
                        "or install it again.")
                           .toStdString());
}

PrintOptions printOptionsForPaper(QPrinter& printer, const Lines& tickets,
                                  const PrintOptions& options) {
    return printOptionsForPaper(options, tickets, uprightArea(printer), measurePrintFont(printer));
}

int defaultTicketsPerLine(int cellColumns) {
    QPrinter printer(QPrinter::HighResolution);
    const QString name = chooseInstalledPrinter();
    // With no installed printer, or one Qt cannot find, the QPrinter keeps its own default paper,
    // and the measure is taken on that.
    if (!name.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (!info.isNull())
            printer.setPrinterName(info.printerName());
    }
    return ticketsPerLineThatFit(cellColumns, uprightArea(printer), measurePrintFont(printer));
}

PrintPlan planPrintFile(QPrinter& printer, const Lines& printFile, int headingLines) {
    const PrintDocument document = readPrintDocument(printFile, headingLines);
    const PrintFit fit =
        choosePrintFit(document.widestColumns(), uprightArea(printer), measurePrintFont(printer));
    // The orientation is set before the metrics below, so printer.width() is the width of the page
    // as it will be printed.
    printer.setPageOrientation(fit.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The font's hinting at its final size can add a little to the measured
    // advance; the widest line as drawn decides the last step.
    QFont font = printFont(fit.pointSize);
    double widest = 0;
    const QFontMetricsF metrics(font, &printer);
    for (const QStringList* part : {&document.heading, &document.body})
        for (const QString& line : *part)
            widest = std::max(widest, metrics.horizontalAdvance(line));
    // Only a font that still overflows is shrunk, by the ratio of the page width to the widest
    // line and a further 0.2 percent: a 10-point fit whose widest line is 9100 pixels on a
    // 9000-pixel page drops to about 9.87 points.
    if (widest > printer.width())
        font.setPointSizeF(fit.pointSize * printer.width() / widest * 0.998);
    // The footer lines come off every page's line budget, leaving at least one body line per page
    // even on very short paper.
    return {font, paginatePrint(document, std::max(1, fit.linesPerPage - kPrintFooterLines))};
}

void paintPrintFile(QPrinter& printer, const Lines& printFile, int headingLines,
                    const QString& footerTitle) {
    const PrintPlan plan = planPrintFile(printer, printFile, headingLines);
    QPainter painter;
    if (!painter.begin(&printer))
        throw AppError(kPrintFailed);
    painter.setFont(plan.font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(plan.font, &printer);
    const int pages = int(plan.pages.size());
    // The pages the print dialog chose; all of them when it chose none.
    const int first = printer.fromPage() > 0 ? std::min(printer.fromPage(), pages) : 1;
    const int last = printer.toPage() > 0 ? std::min(printer.toPage(), pages) : pages;
    for (int page = first; page <= last; ++page) {
        // Every page after the first needs newPage(); when that fails, the job is aborted before
        // the error is raised.
        if (page > first && !printer.newPage()) {
            printer.abort();
            throw AppError(kPrintFailed);
        }
        double baseline = metrics.ascent();
        for (const QString& line : plan.pages[size_t(page - 1)]) {
            painter.drawText(QPointF(0, baseline), line);
            baseline += metrics.lineSpacing();
        }
        // The footer's baseline sits one descent above the bottom edge, so its descenders stay on
        // the page.
        painter.drawText(QPointF(0, printer.height() - metrics.descent()),
                         printPageFooter(footerTitle, page, pages));
    }
    if (!painter.end())
        throw AppError(kPrintFailed);
}

bool printLinesOnPaper(const Lines& lines, int headingLines, const QString& docName,
                       const QString& footerTitle) {
    const QString name = chooseInstalledPrinter();
    if (name.isEmpty()) {
        platform().showBox(kNoPrinter, "Error!", Platform::Icon::Error);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    openInstalledPrinter(printer, name);
    printer.setDocName(docName);
    // A cancelled print dialog returns false, with nothing painted.
    if (!platform().setUpPrinter(printer))
        return false;
    paintPrintFile(printer, lines, headingLines, footerTitle);
    return true;
}

bool printTicketsOnPaper(const GameFolder& game, const PrintOptions& options) {
    const QString name = chooseInstalledPrinter();
    if (name.isEmpty()) {
        platform().showBox(kNoPrinter, "Error!", Platform::Icon::Error);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    openInstalledPrinter(printer, name);
    printer.setDocName("print.txt");
    // The time is taken once, so print.txt and the footer of every page carry the same moment.
    const QDateTime now = platform().now();
    const Lines tickets = readTicketsToPrint(game);
    // print.txt is built only after the dialog, so its tickets per line fit the paper chosen
    // there, and a cancel writes nothing.
    if (!platform().setUpPrinter(printer))
        return false;
    const std::string path =
        buildPrintFile(game, tickets, printOptionsForPaper(printer, tickets, options), now);
    paintPrintFile(printer, readLines(path), printHeadingLines(options),
                   printFooterTitle(appState().gameName, now));
    return true;
}

void previewTicketsOnPaper(QWidget* owner, const GameFolder& game, const PrintOptions& options) {
    const QDateTime now = platform().now();
    const Lines tickets = readTicketsToPrint(game);
    // This QPrinter is not opened on an installed printer, so the first layout uses its default
    // paper.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("print.txt");
    PrintOptions forPaper = printOptionsForPaper(printer, tickets, options);
    Lines printFile = readLines(buildPrintFile(game, tickets, forPaper, now));
    QPrintPreviewDialog previewDialog(&printer, owner);
    previewDialog.setWindowTitle("Print to paper");
    // The lambda captures locals by reference; exec() below blocks until the dialog closes, so
    // they outlive every repaint.
    QObject::connect(&previewDialog, &QPrintPreviewDialog::paintRequested, &previewDialog,
                     [&](QPrinter* target) {
                         // The repaint runs inside the error guard, which shows an error rather
                         // than letting it leave the signal handler.
                         guarded([&] {
                             // Paper set up in the preview may take another K.
                             const PrintOptions settled =
                                 printOptionsForPaper(*target, tickets, options);
                             // print.txt is rebuilt only when the new paper changes how many
                             // tickets share a line; otherwise the lines already read are painted
                             // again.
                             if (settled.perLine != forPaper.perLine) {
                                 forPaper = settled;
                                 printFile =
                                     readLines(buildPrintFile(game, tickets, forPaper, now));
                             }
                             paintPrintFile(*target, printFile, printHeadingLines(options),
                                            printFooterTitle(appState().gameName, now));
                         });
                     });
    previewDialog.exec();
}
