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
    DrawingHistory span;
    bool started = false;
    for (const auto& r : history) {
        if (r.DateText == from) {
            span.push_back(r);
            started = true;
        } else if (started) {
            span.push_back(r);
            if (r.DateText == to)
                break;
        }
    }
    return span;
}

std::string DrawingCountText(size_t count) {
    return "Total Drawings: " + std::to_string(count);
}
