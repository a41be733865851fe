#pragma once

#include "core/drawing_history.h"

#include <string>
#include <vector>

// The entries of the From and To lists: every line's date, in file order.
std::vector<std::string> DrawingDates(const DrawingHistory& history);

// "Delete Drawings: " followed by the number of drawings in the span.
std::string DeleteDrawingsCountText(size_t count);

// The digit list of a drawing's number part, as a ticket line is read. A part
// that is not a valid number list throws ConvertError naming the drawing.
std::vector<int> DrawingNumbers(const DrawingRecord& drawing, int digitCount);

// The digit lists of the drawings in the span from..to, in file order. A
// number part that is not `digitCount` digits joined by single blanks throws
// ConvertError naming it.
std::vector<std::vector<int>> CollectDeleteDrawings(const DrawingHistory& history,
                                                    const std::string& from, const std::string& to,
                                                    int digitCount);
