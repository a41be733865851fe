// The graph window's printing and picture saving.
#include "ui/stats/graph_window.h"

#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/core/line_file.h"
#include "logic/core/platform.h"
#include "logic/stats/chart_rules.h"
#include "ui/stats/chart_paper.h"
#include "ui/widgets/chart_view.h"
#include "ui/widgets/paper_print.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>

namespace {

// The busy cursor for as long as it lives.
struct BusyCursor {
    // Sets the wait cursor on construction and restores it on destruction, so the cursor comes
    // back even when printing throws; copying is deleted so each set is matched by exactly one
    // restore.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

// Gets the chart's box from the printer's page size through chartPrintRect, writes the window's
// caption in two lines of 11-point text that end at the box's top, then has paintChartOnPaper draw
// the chart into the box at the printer's resolution. A painter that cannot start throws AppError
// before anything is drawn.
void GraphWindow::printChart(QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        throw AppError("Printing failed: the printer could not be started");
    try {
        const QRect target = chartPrintRect(printer.width(), printer.height());
        // What the graph shows, above it: the window's caption names the game
        // and the drawings.
        QFont font("DejaVu Sans");
        font.setPointSize(11);
        painter.setFont(font);
        const int line = painter.fontMetrics().height();
        painter.drawText(QRect(target.left(), target.top() - 2 * line, target.width(), 2 * line),
                         Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, windowTitle());
        paintChartOnPaper(
            *chartView_, [this](QPainter& p, const QRectF& r) { chartView_->renderPlain(&p, r); },
            painter, target, printer.resolution());
        if (!painter.end())
            throw AppError("Printing failed");
    } catch (...) {
        printer.abort();
        if (painter.isActive())
            painter.end();
        throw;
    }
}

// Throws when no installed printer is chosen; a false answer from the platform's printer setup
// cancels without printing and without error. The busy cursor covers only the drawing itself.
void GraphWindow::printGraph() {
    const QString name = chooseInstalledPrinter();
    if (name.isEmpty())
        throw AppError("There is no default printer currently selected");
    QPrinter printer(QPrinter::HighResolution);
    openInstalledPrinter(printer, name);
    // A graph is wider than high: across the paper, unless the person turns it.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!platform().setUpPrinter(printer))
        return;
    const BusyCursor busy;
    printChart(printer);
}

// Renders the chart at the view's current size onto a white 32-bit image, encodes it as BMP into
// memory, and only then writes the bytes out, so an encoding failure throws FileError and leaves
// any existing file as it was.
void GraphWindow::saveChartPicture(const QString& path) {
    QImage picture(chartView_->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The painter is scoped so that it ends before the image is encoded.
        QPainter painter(&picture);
        chartView_->renderPlain(&painter, QRectF(picture.rect()));
    }
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    if (!QImageWriter(&bytes, "bmp").write(picture))
        throw FileError("Cannot write " + localPath(path));
    writeFileBytes(localPath(path), bytes.data().toStdString());
}

// An empty name means the dialog was cancelled. The chosen name goes through bitmapTarget, and the
// existence check and the replace question apply to that resulting path; answering No keeps the
// old file and saves nothing.
void GraphWindow::saveGraph() {
    const QString chosen = platform().saveFileName("Save As", kBitmapFilter);
    if (chosen.isEmpty())
        return;
    const QString target = bitmapTarget(chosen);
    if (QFile::exists(target) && !platform().askYesNo(kReplaceBitmapQuestion, kReplaceBitmapCaption,
                                                      Platform::Icon::Warning))
        return;
    saveChartPicture(target);
}
