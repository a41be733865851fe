#include "logic/filters/delete_drawings.h"

std::string DeleteDrawingsCountText(size_t count) {
    return "Delete Drawings: " + std::to_string(count);
}

std::vector<std::vector<int>> CollectDeleteDrawings(const DrawingHistory& history,
                                                    const std::string& from, const std::string& to,
                                                    int digitCount) {
    std::vector<std::vector<int>> drawings;
    for (const auto& r : DrawingSpan(history, from, to))
        drawings.push_back(DrawingNumbers(r, digitCount));
    return drawings;
}
