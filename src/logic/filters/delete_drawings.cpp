#include "logic/filters/delete_drawings.h"

std::string DeleteDrawingsCountText(size_t count) {
    return "Delete Drawings: " + std::to_string(count);
}

std::vector<std::vector<int>> CollectDeleteDrawings(const DrawingHistory& history,
                                                    const std::string& from, const std::string& to,
                                                    int digitCount, DrawChoice draw) {
    std::vector<std::vector<int>> drawings;
    for (size_t line : DrawLines(history, DrawingSpanLines(history, from, to), draw))
        drawings.push_back(DrawingNumbers(history[line], digitCount));
    return drawings;
}
