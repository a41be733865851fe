/*
 * Turns a grid's titles and rows into files of three kinds (tab-separated text, an HTML page, an
 * Excel 97 workbook), into printer lines and into clipboard texts. kindInfo holds each kind's
 * dialog filter and extensions; exportTarget uses it to settle the final path, and exportBytes
 * dispatches to the kind's writer. exportGrid drives a save: dialog, extension, replace question,
 * delete, then write. Text and HTML are narrowed to Latin-1 bytes, so characters outside it do not
 * survive.
 */
#include "logic/export/grid_export.h"

#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/core/line_file.h"
#include "logic/core/platform.h"
#include "logic/export/xls_writer.h"

#include <QFile>
#include <QFileInfo>

namespace {

struct KindInfo {
    const char* filter;
    const char* accepted[3];
    const char* appended;
};

const KindInfo& kindInfo(ExportKind kind) {
    // The accepted spellings are compared exactly, so ".tXt" is not among them and gets ".txt"
    // appended.
    static const KindInfo text{"Txt File(*.txt)|*.txt", {".Txt", ".txt", ".TXT"}, ".txt"};
    static const KindInfo excel{"Excel File(*.xls)|*.xls", {".Xls", ".xls", ".XLS"}, ".xls"};
    static const KindInfo html{"Html File(*.html)|*.html", {".Html", ".html", ".HTML"}, ".html"};
    switch (kind) {
    case ExportKind::Excel:
        return excel;
    case ExportKind::Html:
        return html;
    case ExportKind::Text:
        break;
    }
    return text;
}

std::string latin1(const QString& s) {
    return s.toLatin1().toStdString();
}

QString htmlEscaped(const QString& s) {
    return s.toHtmlEscaped();
}

QString csvField(const QString& s) {
    // A field is quoted only when it holds a comma, quote or line break; inner quotes are doubled,
    // so a"b becomes "a""b".
    if (!s.contains(',') && !s.contains('"') && !s.contains('\n') && !s.contains('\r'))
        return s;
    return '"' + QString(s).replace('"', "\"\"") + '"';
}

QString htmlTable(const QStringList* titles, const std::vector<QStringList>& rows) {
    QString out = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n";
    if (titles) {
        out += "<tr>";
        for (const QString& t : *titles)
            out += "<th>" + htmlEscaped(t) + "</th>";
        out += "</tr>\r\n";
    }
    for (const QStringList& row : rows) {
        out += "<tr>";
        for (const QString& cell : row)
            out += "<td>" + htmlEscaped(cell) + "</td>";
        out += "</tr>\r\n";
    }
    out += "</table>\r\n";
    return out;
}

} // namespace

QString exportFilter(ExportKind kind) {
    return kindInfo(kind).filter;
}

QString exportTarget(const QString& chosen, ExportKind kind) {
    const qsizetype dot = chosen.indexOf('.');
    // Five characters from the first dot are enough for ".html": for "a.b.txt" the candidate is
    // ".b.tx", which matches nothing, so the target becomes "a.b.txt.txt".
    const QString candidate = dot < 0 ? QString() : chosen.mid(dot, 5);
    for (const char* accepted : kindInfo(kind).accepted)
        if (candidate == QLatin1String(accepted))
            return chosen;
    return chosen + kindInfo(kind).appended;
}

QString replaceQuestion(const QString& target) {
    return "File" + QString(QChar(0xFF1A)) + target + "Exists Replace " + QChar(0xFF1F);
}

std::string exportText(const GridData& grid) {
    std::string out = latin1(grid.titles.join('\t')) + "\r\n";
    for (const QStringList& row : grid.rows)
        out += latin1(row.join('\t')) + "\r\n";
    return out;
}

std::string exportHtml(const GridData& grid) {
    const QString page = "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" "
                         "content=\"text/html; charset=iso-8859-1\">\r\n</head>\r\n<body>\r\n" +
                         htmlTable(&grid.titles, grid.rows) + "</body>\r\n</html>\r\n";
    return latin1(page);
}

std::string exportXls(const GridData& grid) {
    XlsSheet sheet;
    // The titles become row 0 of the sheet, so the sheet holds one row more than the grid and that
    // row counts against the workbook's row limit.
    sheet.rows.reserve(grid.rows.size() + 1);
    sheet.rows.push_back(grid.titles);
    sheet.rows.insert(sheet.rows.end(), grid.rows.begin(), grid.rows.end());
    return writeXls(sheet);
}

std::string exportBytes(const GridData& grid, ExportKind kind) {
    switch (kind) {
    case ExportKind::Excel:
        return exportXls(grid);
    case ExportKind::Html:
        return exportHtml(grid);
    case ExportKind::Text:
        break;
    }
    return exportText(grid);
}

Lines gridPrintLines(const GridData& grid) {
    // The number of columns comes from the titles; cells beyond it in a row are neither measured
    // nor printed.
    std::vector<qsizetype> widths(size_t(grid.titles.size()), 0);
    const auto measure = [&](const QStringList& row) {
        for (qsizetype c = 0; c < row.size() && c < qsizetype(widths.size()); ++c)
            widths[size_t(c)] = std::max(widths[size_t(c)], row[c].size());
    };
    measure(grid.titles);
    for (const QStringList& row : grid.rows)
        measure(row);
    const auto line = [&](const QStringList& row) {
        QString out;
        for (qsizetype c = 0; c < qsizetype(widths.size()); ++c) {
            const QString cell = c < row.size() ? row[c] : QString();
            out +=
                c + 1 < qsizetype(widths.size()) ? cell.leftJustified(widths[size_t(c)] + 2) : cell;
        }
        return out.trimmed().toLatin1().toStdString();
    };
    Lines out{line(grid.titles)};
    qsizetype total = 0;
    for (qsizetype w : widths)
        total += w + 2;
    // The rule spans every padded column less the last column's two blanks: widths 3 and 5 give 5
    // + 7 - 2 = 10 dashes; no columns give none.
    out.push_back(std::string(size_t(std::max<qsizetype>(total - 2, 0)), '-'));
    for (const QStringList& row : grid.rows)
        out.push_back(line(row));
    return out;
}

QString exportGrid(const std::function<GridData()>& grid, ExportKind kind) {
    const QString chosen = platform().saveFileName("Save As", exportFilter(kind));
    if (chosen.isEmpty())
        return {};
    const QString target = exportTarget(chosen, kind);
    if (QFileInfo::exists(target)) {
        if (!platform().askYesNo(replaceQuestion(target), kReplaceCaption, Platform::Icon::Warning))
            return {};
        // A file that cannot be deleted stops the export with FileError before anything is
        // written.
        if (!QFile::remove(target))
            throw FileError("Cannot delete file \"" + localPath(target) + "\".");
    }
    writeFileBytes(localPath(target), exportBytes(grid(), kind));
    return target;
}

ClipboardTexts clipboardTexts(const std::vector<QStringList>& rows) {
    ClipboardTexts out;
    for (const QStringList& row : rows) {
        out.plain += row.join('\t') + "\r\n";
        QStringList fields;
        for (const QString& cell : row)
            fields << csvField(cell);
        out.csv += fields.join(',') + "\r\n";
    }
    // The HTML form has no header row, since htmlTable gets no titles here.
    out.html = "<html><body>\r\n" + htmlTable(nullptr, rows) + "</body></html>\r\n";
    return out;
}
