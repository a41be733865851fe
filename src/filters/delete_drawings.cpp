/*
 * Supplies the Delete Drawings filter with its date lists, its count text and the digit lists of
 * the drawings in the chosen span, converting each drawing's number part the way a ticket line is
 * read.
 */
#include "filters/delete_drawings.h"

#include "core/errors.h"
#include "core/number_metrics.h"

std::vector<std::string> DrawingDates(const DrawingHistory& history) {
    std::vector<std::string> dates;
    dates.reserve(history.size());
    // There is one entry per history line, including a line with no blank, whose entry is empty.
    for (const auto& r : history)
        dates.push_back(r.DateText);
    return dates;
}

std::string DeleteDrawingsCountText(size_t count) {
    return "Delete Drawings: " + std::to_string(count);
}

std::vector<int> DrawingNumbers(const DrawingRecord& drawing, int digitCount) {
    auto digits = ticketDigits(drawing.NumberText, digitCount);
    // An unreadable number part throws ConvertError naming the drawing's date and text.
    if (!digits)
        throw ConvertError("The drawing of " + drawing.DateText + " (\"" + drawing.NumberText +
                           "\") is not a number of " + std::to_string(digitCount) + " digits");
    return std::move(*digits);
}

std::vector<std::vector<int>> CollectDeleteDrawings(const DrawingHistory& history,
                                                    const std::string& from,
                                                    const std::string& to, int digitCount) {
    std::vector<std::vector<int>> drawings;
    // The first drawing that does not convert throws, and no list is returned.
    for (const auto& r : DrawingSpan(history, from, to))
        drawings.push_back(DrawingNumbers(r, digitCount));
    return drawings;
}
