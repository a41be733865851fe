#include "filters/range_expression.h"

#include "core/text_util.h"

namespace {

constexpr int kMaxItems = 10000;
// A list that would grow past this many values (0-2147483647) is refused
// rather than exhausting the memory; no measure comes near it.
constexpr long long kMaxValues = 1000000;

// One item: an integer, or a range split at its first '-'.
bool readItem(std::string_view item, RangeExpression& out) {
    const size_t dash = item.find('-');
    if (dash == std::string_view::npos) {
        const auto v = parseInt(item);
        if (!v)
            return false;
        out.push_back(*v);
        return true;
    }
    const auto a = parseInt(item.substr(0, dash));
    const auto b = parseInt(item.substr(dash + 1));
    if (!a || !b)
        return false;
    if (*b >= *a && (long long)*b - *a + 1 + (long long)out.size() > kMaxValues)
        return false;
    for (long long v = *a; v <= *b; ++v)
        out.push_back(int(v));
    return true;
}

} // namespace

std::optional<RangeExpression> ParseRangeExpression(std::string_view text) {
    RangeExpression values;
    if (text.empty() || text == "null")
        return values;
    int items = 0;
    while (items < kMaxItems) {
        const size_t blank = text.find(' ');
        if (!readItem(text.substr(0, blank), values))
            return std::nullopt;
        ++items;
        if (blank == std::string_view::npos)
            break;
        text.remove_prefix(blank + 1);
        // A blank at the end leaves an empty item behind it.
        if (text.empty())
            return std::nullopt;
    }
    return values;
}
