#include "logic/games/drawing_range.h"

RangeSelection DefaultRangeSelection(size_t count) {
    RangeSelection s;
    if (count >= size_t(kDefaultRangeLength))
        s.from = int(count) - kDefaultRangeLength;
    if (count > 0)
        s.to = int(count) - 1;
    return s;
}

DrawingRange SelectDrawingRange(const DrawingHistory& history,
                                const std::optional<std::string>& from, const std::string& to) {
    DrawingRange range;
    if (!from)
        return range;
    const auto [first, end] = DrawingSpanLines(history, *from, to);
    range.NumberTexts.reserve(end - first);
    range.DateTexts.reserve(end - first);
    for (size_t i = first; i < end; ++i) {
        range.NumberTexts.push_back(history[i].DigitSlice);
        range.DateTexts.push_back(history[i].DateText);
    }
    return range;
}
