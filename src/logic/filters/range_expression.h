#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The value list of a filter edit, such as "1-3 7 9-9": items separated by
// single blanks, each an integer or a range a-b (a > b stands for nothing).
// "" and "null" are the empty list.
using RangeExpression = std::vector<int>;

// The most values one list may hold, and the most items it may have.
inline constexpr long long kMaxRangeValues = 1000000;
inline constexpr int kMaxRangeItems = 10000;

// Why a text gives no list: its form, or more values than a list may hold.
enum class RangeFault { None, Format, TooManyValues };

// No value on a fault, which goes to `fault` when given; the parser does not
// trim. A text of more than kMaxRangeItems items is a format fault.
std::optional<RangeExpression> parseRangeExpression(std::string_view text,
                                                    RangeFault* fault = nullptr);
