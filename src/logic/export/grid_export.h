#pragma once

#include "logic/core/line_file.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

// What a grid shows: its column titles and its rows, every cell as text.
struct GridData {
    QStringList titles;
    std::vector<QStringList> rows;
};

enum class ExportKind { Text = 1, Excel = 2, Html = 3 };

// The save dialog's filter of the kind ("Txt File(*.txt)|*.txt", ...).
QString exportFilter(ExportKind kind);
// The target of a chosen path: unchanged when the text of at most five characters
// from its first "." is one of the kind's accepted extensions (case-sensitive:
// ".Txt", ".txt", ".TXT" and likewise for ".xls" and ".html"); otherwise the
// kind's extension is appended.
QString exportTarget(const QString& chosen, ExportKind kind);
// "File：<target>Exists Replace ？" with the full-width colon and question mark.
QString replaceQuestion(const QString& target);
inline const char* const kReplaceCaption = "Tip!";

// The file contents of each kind: the titles in the first line or row, then
// every row. Text and HTML are single-byte (Latin-1).
std::string exportText(const GridData& grid);
std::string exportHtml(const GridData& grid);
std::string exportXls(const GridData& grid);
std::string exportBytes(const GridData& grid, ExportKind kind);

// A grid as fixed-width text lines for the printer: the titles, a rule, the rows.
Lines gridPrintLines(const GridData& grid);

// Save To ...: asks for the file ("Save As"), applies the extension rule, asks
// before replacing an existing file (and deletes it on Yes), then writes the
// whole grid. `grid` is read only when a file is to be written. Returns the
// target, empty when the user cancelled or answered No. Throws FileError.
QString exportGrid(const std::function<GridData()>& grid, ExportKind kind);
inline QString exportGrid(const GridData& grid, ExportKind kind) {
    return exportGrid([&grid] { return grid; }, kind);
}

// The clipboard forms of "Copy Selected ": the selected rows (no titles) as
// tab-separated text, comma-separated values and an HTML table (the rich-text
// form that spreadsheets and word processors paste).
struct ClipboardTexts {
    QString plain;
    QString csv;
    QString html;
};
ClipboardTexts clipboardTexts(const std::vector<QStringList>& rows);
