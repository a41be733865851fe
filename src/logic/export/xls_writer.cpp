#include "logic/export/xls_writer.h"

#include "logic/core/errors.h"

#include <cstdint>
#include <cstring>

namespace {

// Little-endian byte building.
struct Bytes {
    std::string data;
    void u8(unsigned v) { data += char(v & 0xFF); }
    void u16(unsigned v) {
        u8(v);
        u8(v >> 8);
    }
    void u32(uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void f64(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        u32(uint32_t(bits));
        u32(uint32_t(bits >> 32));
    }
    void zeros(size_t n) { data.append(n, '\0'); }
    void raw(const std::string& s) { data += s; }
};

void putU32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s[at + size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

// BIFF8 strings: 8-bit ("compressed") when every character fits, UTF-16LE
// otherwise. `wideCount` selects the 16-bit character count of cell texts.
void biffString(Bytes& b, const QString& text, bool wideCount) {
    const QString t = text.left(kXlsMaxCellChars);
    if (wideCount)
        b.u16(unsigned(t.size()));
    else
        b.u8(unsigned(t.size()));
    bool narrow = true;
    for (QChar c : t)
        narrow = narrow && c.unicode() < 0x100;
    b.u8(narrow ? 0 : 1);
    for (QChar c : t) {
        if (narrow)
            b.u8(c.unicode());
        else
            b.u16(c.unicode());
    }
}

void record(Bytes& out, unsigned type, const Bytes& body) {
    out.u16(type);
    out.u16(unsigned(body.data.size()));
    out.raw(body.data);
}

Bytes bof(unsigned kind) {
    Bytes b;
    b.u16(0x0600); // BIFF8
    b.u16(kind);   // 0x0005 workbook globals, 0x0010 worksheet
    b.u16(0x0DBB); // build
    b.u16(0x07CC); // year
    b.u32(0);      // file history
    b.u32(0x0006); // lowest version that can read it
    return b;
}

Bytes xf(bool style) {
    Bytes b;
    b.u16(0);                       // font 0
    b.u16(0);                       // number format "General"
    b.u16(style ? 0xFFF5 : 0x0001); // style XF / cell XF on style 0, locked
    b.u8(0x20);                     // bottom aligned
    b.u8(0);
    b.u8(0);
    b.u8(style ? 0xF4 : 0x00);
    b.u32(0);
    b.u32(0);
    b.u16(0x20C0); // pattern colours: system foreground and background
    return b;
}

constexpr unsigned kCellXf = 15;

// The BIFF8 record types the writer uses.
enum Record : unsigned {
    kEof = 0x000A,
    kFont = 0x0031,
    kWindow1 = 0x003D,
    kCodePage = 0x0042,
    kBoundSheet = 0x0085,
    kXf = 0x00E0,
    kDimensions = 0x0200,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kWindow2 = 0x023E,
    kStyle = 0x0293,
    kBof = 0x0809,
};

// A plain decimal number that the spreadsheet shows back as the same text.
bool asNumber(const QString& text, double& value) {
    if (text.isEmpty() || text.size() > 17)
        return false;
    for (QChar c : text)
        if (!(c.isDigit() || c == '-' || c == '.'))
            return false;
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && QString::number(value, 'g', 15) == text;
}

// The widest row's number of cells. Throws AppError for a sheet the format
// cannot hold.
size_t checkedColumns(const XlsSheet& sheet) {
    if (sheet.rows.size() > size_t(kXlsMaxRows))
        throw AppError("Too many rows for an Excel sheet: " + std::to_string(sheet.rows.size()));
    size_t columns = 0;
    for (const auto& row : sheet.rows)
        columns = std::max(columns, size_t(row.size()));
    if (columns > size_t(kXlsMaxColumns))
        throw AppError("Too many columns for an Excel sheet: " + std::to_string(columns));
    return columns;
}

Bytes codePage() {
    Bytes b;
    b.u16(1200); // UTF-16
    return b;
}

Bytes window1() {
    Bytes b;
    b.u16(0);
    b.u16(0);
    b.u16(0x4000);
    b.u16(0x2000);
    b.u16(0x0038);
    b.u16(0);
    b.u16(0);
    b.u16(1);
    b.u16(0x0258);
    return b;
}

Bytes arial10() {
    Bytes b;
    b.u16(200);
    b.u16(0);
    b.u16(0x7FFF);
    b.u16(400);
    b.u16(0);
    b.u8(0);
    b.u8(0);
    b.u8(0);
    b.u8(0);
    biffString(b, "Arial", false);
    return b;
}

// The built-in "Normal" style on XF 0.
Bytes normalStyle() {
    Bytes b;
    b.u16(0x8000);
    b.u8(0);
    b.u8(0xFF);
    return b;
}

// The sheet's entry, its stream offset left 0 for the caller to fill in.
Bytes boundSheet(const QString& name) {
    Bytes b;
    b.u32(0);
    b.u8(0);
    b.u8(0);
    biffString(b, name, false);
    return b;
}

// The globals substream: the workbook's fonts, formats and styles and its one
// sheet, whose entry points just past the globals, where the sheet follows.
Bytes workbookGlobals(const QString& sheetName) {
    Bytes globals;
    record(globals, kBof, bof(0x0005));
    record(globals, kCodePage, codePage());
    record(globals, kWindow1, window1());
    for (int i = 0; i < 4; ++i)
        record(globals, kFont, arial10());
    for (unsigned i = 0; i < kCellXf; ++i)
        record(globals, kXf, xf(true));
    record(globals, kXf, xf(false));
    record(globals, kStyle, normalStyle());
    const size_t sheetOffsetAt = globals.data.size() + 4; // past the record's header
    record(globals, kBoundSheet, boundSheet(sheetName));
    record(globals, kEof, Bytes{});
    putU32(globals.data, sheetOffsetAt, uint32_t(globals.data.size()));
    return globals;
}

Bytes dimensions(size_t rows, size_t columns) {
    Bytes b;
    b.u32(0);
    b.u32(uint32_t(rows));
    b.u16(0);
    b.u16(unsigned(columns));
    b.u16(0);
    return b;
}

Bytes window2() {
    Bytes b;
    b.u16(0x06B6);
    b.u16(0);
    b.u16(0);
    b.u32(0x40);
    b.u16(0);
    b.u16(0);
    b.u32(0);
    return b;
}

// One cell: a NUMBER record when the text reads back as the same number, a
// LABEL record otherwise.
void appendCell(Bytes& out, size_t row, int column, const QString& text) {
    Bytes b;
    b.u16(unsigned(row));
    b.u16(unsigned(column));
    b.u16(kCellXf);
    double value = 0;
    if (asNumber(text, value)) {
        b.f64(value);
        record(out, kNumber, b);
    } else {
        biffString(b, text, true);
        record(out, kLabel, b);
    }
}

// The worksheet substream: its size, its window and every cell, row by row.
void appendWorksheet(Bytes& out, const XlsSheet& sheet, size_t columns) {
    record(out, kBof, bof(0x0010));
    record(out, kDimensions, dimensions(sheet.rows.size(), columns));
    record(out, kWindow2, window2());
    for (size_t r = 0; r < sheet.rows.size(); ++r)
        for (int c = 0; c < sheet.rows[r].size(); ++c)
            appendCell(out, r, c, sheet.rows[r][c]);
    record(out, kEof, Bytes{});
}

} // namespace

std::string xlsWorkbookStream(const XlsSheet& sheet) {
    const size_t columns = checkedColumns(sheet);
    Bytes out = workbookGlobals(sheet.name);
    appendWorksheet(out, sheet, columns);
    return std::move(out.data);
}

std::string compoundDocument(const std::string& workbook) {
    constexpr uint32_t kSector = 512;
    constexpr uint32_t kFree = 0xFFFFFFFF, kEnd = 0xFFFFFFFE, kFatSect = 0xFFFFFFFD,
                       kDifSect = 0xFFFFFFFC;
    // Streams under 4096 bytes would belong in the mini stream: pad instead.
    std::string stream = workbook;
    if (stream.size() < 4096)
        stream.resize(4096, '\0');
    const uint32_t streamSectors = uint32_t((stream.size() + kSector - 1) / kSector);

    // Sectors: the stream, one directory sector, the FAT, the extra DIFAT sectors.
    uint32_t fatSectors = 1, difatSectors = 0;
    for (;;) {
        const uint32_t total = streamSectors + 1 + fatSectors + difatSectors;
        const uint32_t needFat = (total + 127) / 128;
        const uint32_t needDifat = needFat > 109 ? (needFat - 109 + 126) / 127 : 0;
        if (needFat == fatSectors && needDifat == difatSectors)
            break;
        fatSectors = needFat;
        difatSectors = needDifat;
    }
    const uint32_t dirSector = streamSectors;
    const uint32_t firstFat = dirSector + 1;
    const uint32_t firstDifat = firstFat + fatSectors;

    std::vector<uint32_t> fat(size_t(fatSectors) * 128, kFree);
    for (uint32_t i = 0; i < streamSectors; ++i)
        fat[i] = i + 1 < streamSectors ? i + 1 : kEnd;
    fat[dirSector] = kEnd;
    for (uint32_t i = 0; i < fatSectors; ++i)
        fat[firstFat + i] = kFatSect;
    for (uint32_t i = 0; i < difatSectors; ++i)
        fat[firstDifat + i] = kDifSect;

    Bytes out;
    // Header.
    out.raw(std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    out.zeros(16);
    out.u16(0x003E);
    out.u16(0x0003);
    out.u16(0xFFFE);
    out.u16(9); // 512-byte sectors
    out.u16(6); // 64-byte mini sectors
    out.zeros(6);
    out.u32(0); // directory sectors (version 3)
    out.u32(fatSectors);
    out.u32(dirSector);
    out.u32(0);
    out.u32(4096);
    out.u32(kEnd); // no mini FAT
    out.u32(0);
    out.u32(difatSectors ? firstDifat : kEnd);
    out.u32(difatSectors);
    for (uint32_t i = 0; i < 109; ++i)
        out.u32(i < fatSectors ? firstFat + i : kFree);

    // The stream.
    out.raw(stream);
    out.zeros(size_t(streamSectors) * kSector - stream.size());

    // The directory: the root, the stream, two unused entries.
    auto entry = [&](const QString& name, unsigned type, uint32_t child, uint32_t start,
                     uint32_t size) {
        Bytes e;
        for (QChar c : name)
            e.u16(c.unicode());
        e.zeros(64 - 2 * size_t(name.size()));
        e.u16(name.isEmpty() ? 0 : unsigned(2 * (name.size() + 1)));
        e.u8(type);
        e.u8(type ? 1 : 0); // black
        e.u32(kFree);       // left sibling
        e.u32(kFree);       // right sibling
        e.u32(child);
        e.zeros(16 + 4 + 16); // class id, state bits, times
        e.u32(start);
        e.u32(size);
        e.u32(0);
        out.raw(e.data);
    };
    entry("Root Entry", 5, 1, kEnd, 0);
    entry("Workbook", 2, kFree, 0, uint32_t(stream.size()));
    entry({}, 0, kFree, 0, 0);
    entry({}, 0, kFree, 0, 0);

    // The FAT.
    for (uint32_t v : fat)
        out.u32(v);

    // DIFAT sectors: FAT sector locations beyond the header's 109.
    for (uint32_t d = 0; d < difatSectors; ++d) {
        for (uint32_t i = 0; i < 127; ++i) {
            const uint32_t k = 109 + d * 127 + i;
            out.u32(k < fatSectors ? firstFat + k : kFree);
        }
        out.u32(d + 1 < difatSectors ? firstDifat + d + 1 : kEnd);
    }
    return std::move(out.data);
}

std::string writeXls(const XlsSheet& sheet) {
    return compoundDocument(xlsWorkbookStream(sheet));
}
