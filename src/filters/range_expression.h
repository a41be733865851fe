#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The value list of a filter edit, such as "1-3 7 9-9": items separated by
// single blanks, each an integer or a range a-b (a > b stands for nothing).
// "" and "null" are the empty list. The same syntax reads ticket lines and the
// number part of drawing lines.
using RangeExpression = std::vector<int>;

// No value on a format error; the parser does not trim. A list that would hold
// more than a million values is a format error too.
std::optional<RangeExpression> ParseRangeExpression(std::string_view text);
