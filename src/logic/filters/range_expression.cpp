#include "logic/filters/range_expression.h"

#include "logic/core/text_util.h"

namespace {

// One item: an integer, or a range split at its first '-'.
RangeFault readItem(std::string_view item, RangeExpression& out) {
    const size_t dash = item.find('-');
    if (dash == std::string_view::npos) {
        const auto v = parseInt(item);
        if (!v)
            return RangeFault::Format;
        if ((long long)out.size() + 1 > kMaxRangeValues)
            return RangeFault::TooManyValues;
        out.push_back(*v);
        return RangeFault::None;
    }
    const auto a = parseInt(item.substr(0, dash));
    const auto b = parseInt(item.substr(dash + 1));
    if (!a || !b)
        return RangeFault::Format;
    // Counted before anything is added: 0-2147483647 would exhaust the memory.
    if (*b >= *a && (long long)*b - *a + 1 + (long long)out.size() > kMaxRangeValues)
        return RangeFault::TooManyValues;
    for (long long v = *a; v <= *b; ++v)
        out.push_back(int(v));
    return RangeFault::None;
}

} // namespace

std::optional<RangeExpression> parseRangeExpression(std::string_view text, RangeFault* fault) {
    auto fail = [&](RangeFault f) -> std::optional<RangeExpression> {
        if (fault)
            *fault = f;
        return std::nullopt;
    };
    if (fault)
        *fault = RangeFault::None;
    RangeExpression values;
    if (text.empty() || text == "null")
        return values;
    for (int items = 0;; ++items) {
        // Items beyond the limit are not skipped silently: the text is refused.
        if (items == kMaxRangeItems)
            return fail(RangeFault::Format);
        const size_t blank = text.find(' ');
        if (const RangeFault f = readItem(text.substr(0, blank), values); f != RangeFault::None)
            return fail(f);
        if (blank == std::string_view::npos)
            return values;
        text.remove_prefix(blank + 1);
        // A blank at the end leaves an empty item behind it.
        if (text.empty())
            return fail(RangeFault::Format);
    }
}
