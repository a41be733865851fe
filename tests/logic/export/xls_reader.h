/*
 * Reads compound documents and BIFF8 worksheets back for the tests. stream() builds a Compound
 * from the header, the DIFAT and the FAT, then finds a named stream through the directory. sheet()
 * walks that stream's records to a worksheet and collects its cells. Malformed input, such as
 * offsets past the data, broken chains or the wrong record types, throws std::runtime_error.
 */
#pragma once

// A reader for the tests: takes a compound document apart (header, DIFAT, FAT,
// directory) and reads the cells of the first worksheet of its "Workbook"
// stream, so the writer is checked against the formats themselves.

#include <QString>

#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace xlsread {

inline uint32_t u32(const std::string& s, size_t at) {
    if (at + 4 > s.size())
        throw std::runtime_error("read past the end");
    uint32_t v = 0;
    // Little-endian: the byte at at+3 is shifted in first and so ends up highest.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(s[at + size_t(i)]);
    return v;
}
inline unsigned u16(const std::string& s, size_t at) {
    if (at + 2 > s.size())
        throw std::runtime_error("read past the end");
    return uint8_t(s[at]) | unsigned(uint8_t(s[at + 1])) << 8;
}

struct Compound {
    std::string bytes;
    std::vector<uint32_t> fat;

    std::string sector(uint32_t n) const {
        // Sector 0 starts after the 512-byte header, so sector n lies at 512 + 512 * n.
        const size_t at = 512 + size_t(n) * 512;
        if (at + 512 > bytes.size())
            throw std::runtime_error("sector beyond the file");
        return bytes.substr(at, 512);
    }
    std::string chain(uint32_t start, size_t size) const {
        std::string out;
        uint32_t n = start;
        size_t guard = 0;
        // 0xFFFFFFFE ends a chain. The guard counts the sectors visited, so more steps than there
        // are FAT entries means a loop.
        while (n != 0xFFFFFFFE) {
            if (n >= fat.size() || ++guard > fat.size())
                throw std::runtime_error("broken FAT chain");
            out += sector(n);
            n = fat[n];
        }
        if (out.size() < size)
            throw std::runtime_error("chain shorter than the stream");
        // The chain is whole sectors, so it is cut to the stream's size.
        out.resize(size);
        return out;
    }
};

// The named stream of a compound document.
inline std::string stream(const std::string& file, const QString& name) {
    if (file.compare(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") != 0)
        throw std::runtime_error("not a compound document");
    // The sector shift at 0x1E must be 9, since 2 to the 9th is 512, the size all offsets here
    // assume.
    if (u16(file, 0x1E) != 9)
        throw std::runtime_error("sector size is not 512");
    Compound doc{file, {}};
    const uint32_t fatSectors = u32(file, 0x2C);
    std::vector<uint32_t> fatLocations;
    // The header holds the first 109 FAT sector locations, from 0x4C on. Later ones come from the
    // DIFAT chain that starts at the sector named at 0x44: 127 per sector, with the next DIFAT
    // sector in the last four bytes.
    for (uint32_t i = 0; i < 109 && fatLocations.size() < fatSectors; ++i)
        fatLocations.push_back(u32(file, 0x4C + 4 * i));
    uint32_t difat = u32(file, 0x44);
    while (fatLocations.size() < fatSectors) {
        const std::string s = doc.sector(difat);
        for (uint32_t i = 0; i < 127 && fatLocations.size() < fatSectors; ++i)
            fatLocations.push_back(u32(s, 4 * i));
        difat = u32(s, 508);
    }
    for (uint32_t loc : fatLocations) {
        const std::string s = doc.sector(loc);
        // Each FAT sector gives 128 four-byte entries.
        for (int i = 0; i < 128; ++i)
            doc.fat.push_back(u32(s, size_t(4 * i)));
    }
    // The directory is one chain of 128-byte entries; its size comes from the chain.
    std::string dir;
    for (uint32_t n = u32(file, 0x30); n != 0xFFFFFFFE; n = doc.fat.at(n))
        dir += doc.sector(n);
    for (size_t at = 0; at + 128 <= dir.size(); at += 128) {
        const unsigned nameBytes = u16(dir, at + 0x40);
        QString entryName;
        // The name length at 0x40 is in bytes and counts the two-byte terminator, which the loop
        // stops before.
        for (unsigned i = 0; i + 2 < nameBytes; i += 2)
            entryName += QChar(char16_t(u16(dir, at + i)));
        // Type 2 marks a stream entry. Its start sector is at 0x74 and its size at 0x78.
        if (dir[at + 0x42] == 2 && entryName == name) {
            const uint32_t size = u32(dir, at + 0x78);
            // Streams below the cutoff at 0x38 live in the mini stream, which this reader refuses.
            if (size < u32(file, 0x38))
                throw std::runtime_error("stream in the mini stream");
            return doc.chain(u32(dir, at + 0x74), size);
        }
    }
    throw std::runtime_error("no such stream");
}

struct Sheet {
    std::map<std::pair<unsigned, unsigned>, QString> cells; // (row, column) -> text
    std::map<std::pair<unsigned, unsigned>, bool> numeric;
    unsigned rows = 0, columns = 0; // from DIMENSIONS
    QString name;
};

inline QString biffString(const std::string& r, size_t at, bool wideCount) {
    // The count is 16 bits in cell records and 8 bits in the sheet-name record. Bit 0 of the flag
    // byte after the count selects 16-bit characters.
    const unsigned count = wideCount ? u16(r, at) : uint8_t(r.at(at));
    at += wideCount ? 2 : 1;
    const bool wide = uint8_t(r.at(at)) & 1;
    ++at;
    QString out;
    for (unsigned i = 0; i < count; ++i) {
        out += wide ? QChar(char16_t(u16(r, at))) : QChar(uint8_t(r.at(at)));
        at += wide ? 2 : 1;
    }
    if (at > r.size())
        throw std::runtime_error("string past its record");
    return out;
}

// The first worksheet of a BIFF8 workbook stream.
inline Sheet sheet(const std::string& book) {
    Sheet out;
    size_t at = 0;
    uint32_t sheetAt = 0;
    bool globalsDone = false;
    auto next = [&](unsigned& type, std::string& body) {
        type = u16(book, at);
        const unsigned size = u16(book, at + 2);
        // 8224 bytes bounds a record body.
        if (size > 8224)
            throw std::runtime_error("record too long");
        body = book.substr(at + 4, size);
        if (body.size() != size)
            throw std::runtime_error("record past the stream");
        at += 4 + size;
    };
    unsigned type = 0;
    std::string body;
    next(type, body);
    // The first record must be a BOF with version 0x0600 and type 0x0005.
    if (type != 0x0809 || u16(body, 0) != 0x0600 || u16(body, 2) != 0x0005)
        throw std::runtime_error("no BIFF8 workbook BOF");
    while (!globalsDone) {
        next(type, body);
        // Record 0x0085 gives the worksheet's BOF offset in the stream and, from byte 6, its name.
        // The globals end at 0x000A.
        if (type == 0x0085) {
            sheetAt = u32(body, 0);
            out.name = biffString(body, 6, false);
        }
        globalsDone = type == 0x000A;
    }
    at = sheetAt;
    next(type, body);
    // A worksheet BOF carries type 0x0010.
    if (type != 0x0809 || u16(body, 2) != 0x0010)
        throw std::runtime_error("no worksheet BOF at the BOUNDSHEET offset");
    for (;;) {
        next(type, body);
        if (type == 0x000A)
            break;
        if (type == 0x0200) {
            // DIMENSIONS gives one past the last row and column: 302 for rows 0 to 301.
            out.rows = u32(body, 4);
            out.columns = u16(body, 10);
        } else if (type == 0x0204 || type == 0x0203) {
            // Cell records start with the row and then the column. After six bytes, 0x0204 holds
            // text and 0x0203 an eight-byte double.
            const std::pair<unsigned, unsigned> key{u16(body, 0), u16(body, 2)};
            if (type == 0x0204) {
                out.cells[key] = biffString(body, 6, true);
            } else {
                double v;
                std::memcpy(&v, body.data() + 6, 8);
                // Fifteen significant digits give "1" and "12.5" back as written.
                out.cells[key] = QString::number(v, 'g', 15);
            }
            out.numeric[key] = type == 0x0203;
        }
    }
    return out;
}

} // namespace xlsread
