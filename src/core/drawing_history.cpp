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
    r.DigitSlice = line.substr(space, size_t(2 * std::max(digitCount, 0)));
    return r;
}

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

DrawingHistory DrawingSpan(const DrawingHistory& history, const std::string& from,
                           const std::string& to) {
    const auto [first, end] = DrawingSpanLines(history, from, to);
    return DrawingHistory(history.begin() + ptrdiff_t(first), history.begin() + ptrdiff_t(end));
}

std::pair<size_t, size_t> DrawingSpanLines(const DrawingHistory& history, const std::string& from,
                                           const std::string& to) {
    size_t first = 0;
    while (first < history.size() && history[first].DateText != from)
        ++first;
    if (first == history.size())
        return {0, 0};
    // Every line after the start is taken; the first later line dated `to` is
    // the last one (a later line dated `from` neither starts nor ends anything).
    for (size_t i = first + 1; i < history.size(); ++i)
        if (history[i].DateText != from && history[i].DateText == to)
            return {first, i + 1};
    return {first, history.size()};
}

std::string DrawingCountText(size_t count) {
    return "Total Drawings: " + std::to_string(count);
}
