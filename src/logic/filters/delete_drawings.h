#pragma once

#include "logic/games/drawing_range.h"

#include <string>
#include <vector>

// "Delete Drawings: " followed by the number of drawings in the span.
std::string deleteDrawingsCountText(size_t count);

// The digit lists of the drawings of `draw` in the span from..to, in file order. A
// number part that is not `digitCount` digits joined by single blanks throws
// ConvertError naming it.
std::vector<std::vector<int>> collectDeleteDrawings(const DrawingHistory& history,
                                                    const std::string& from, const std::string& to,
                                                    int digitCount,
                                                    DrawChoice draw = DrawChoice::Whole);
