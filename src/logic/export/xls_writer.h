#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// A small writer of Excel 97 workbooks: one worksheet in BIFF8 records, inside
// an OLE2 compound document with a single "Workbook" stream. Each cell is a
// number when its text is a plain decimal number (as the spreadsheet would show
// it back) and a text otherwise.
struct XlsSheet {
    QString name = "Sheet1";
    std::vector<QStringList> rows; // row 0 first; rows may have different lengths
};

inline constexpr int kXlsMaxRows = 65536;
inline constexpr int kXlsMaxColumns = 256;
// Longer cell texts are cut to this many characters (one record's room).
inline constexpr int kXlsMaxCellChars = 4000;

// The bytes of the .xls file. Throws AppError for more rows or columns than the
// format holds.
std::string writeXls(const XlsSheet& sheet);

// The BIFF8 record stream alone (what the "Workbook" stream holds).
std::string xlsWorkbookStream(const XlsSheet& sheet);
// Wraps a stream as the "Workbook" stream of a compound document.
std::string compoundDocument(const std::string& workbook);
