/*
 * Builds the count text and the digit lists of the "Delete Drawings" filter: drawingSpanLines and
 * drawLines pick the span's lines, and each line is read into its digits.
 */
#include "logic/filters/delete_drawings.h"

std::string deleteDrawingsCountText(size_t count) {
    return "Delete Drawings: " + std::to_string(count);
}

std::vector<std::vector<int>> collectDeleteDrawings(const DrawingHistory& history,
                                                    const std::string& from, const std::string& to,
                                                    int digitCount, DrawChoice draw) {
    std::vector<std::vector<int>> drawings;
    for (size_t line : drawLines(history, drawingSpanLines(history, from, to), draw))
        drawings.push_back(drawingNumbers(history[line], digitCount));
    return drawings;
}
