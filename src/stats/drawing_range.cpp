/*
 * Chooses the default span of drawings to show, and copies a named span of the history into
 * parallel lists of digit texts and dates.
 */
#include "stats/drawing_range.h"

RangeSelection DefaultRangeSelection(size_t count) {
    RangeSelection s;
    // With fewer drawings than the default length, from stays unset; an empty history leaves both
    // ends unset.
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
    for (const DrawingRecord& r : DrawingSpan(history, *from, to)) {
        range.NumberTexts.push_back(r.DigitSlice);
        range.DateTexts.push_back(r.DateText);
    }
    return range;
}
