/*
 * Parses the history file into one DrawingRecord per line and selects the span of records between
 * two dates. Each line splits at its first blank into a date and a number part; a line without a
 * blank is all number. DrawingSpanBounds finds the span by date, DrawingSpan copies it, and
 * DrawingCountText labels a count.
 */
#include "core/drawing_history.h"

DrawingRecord ParseDrawingLine(const std::string& line, int digitCount) {
    DrawingRecord r;
    const size_t space = line.find(' ');
    if (space == std::string::npos) {
        r.NumberText = line;
        return r;
    }
    r.DateText = line.substr(0, space);
    r.NumberText = line.substr(space + 1);
    // The slice starts at the blank itself and takes two characters per digit, so for "d 1 2 3"
    // and 3 digits it is " 1 2 3". A negative digit count gives an empty slice.
    r.DigitSlice = line.substr(space, size_t(2 * std::max(digitCount, 0)));
    return r;
}

// A missing file gives nullopt rather than an empty history, so callers can tell it apart from a
// file with no lines.
std::optional<DrawingHistory> ReadDrawingHistory(const std::string& path, int digitCount) {
    if (!fileExists(path))
        return std::nullopt;
    const Lines lines = readLines(path);
    DrawingHistory history;
    history.reserve(lines.size());
    for (const auto& line : lines)
        history.push_back(ParseDrawingLine(line, digitCount));
    return history;
}

void WriteDrawingHistory(const std::string& path, const Lines& lines) {
    writeLines(path, lines);
}

std::pair<size_t, size_t> DrawingSpanBounds(const DrawingHistory& history, const std::string& from,
                                            const std::string& to) {
    size_t first = 0;
    // The span opens at the first line dated from; when no line has that date, the span is empty
    // and placed at the end.
    while (first < history.size() && history[first].DateText != from)
        ++first;
    if (first == history.size())
        return {first, first};
    // Lines dated `from` never end the span, also after its start.
    size_t last = first + 1;
    // last is advanced before the test, so the line dated to is inside the span. Dates A, B, C, D
    // with from B and to C give [1, 3), which is B and C. A to date that never appears, or that
    // equals from, runs the span to the end.
    while (last < history.size()) {
        const std::string& date = history[last++].DateText;
        if (date != from && date == to)
            break;
    }
    return {first, last};
}

DrawingHistory DrawingSpan(const DrawingHistory& history, const std::string& from,
                           const std::string& to) {
    const auto [first, last] = DrawingSpanBounds(history, from, to);
    return DrawingHistory(history.begin() + std::ptrdiff_t(first),
                          history.begin() + std::ptrdiff_t(last));
}

std::string DrawingCountText(size_t count) {
    return "Total Drawings: " + std::to_string(count);
}
