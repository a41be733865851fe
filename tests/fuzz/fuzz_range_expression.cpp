// Filter edit texts and filter file lines through the range reader.
#include "fuzz_support.h"
#include "logic/filters/range_expression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = textOf(data, size);
    RangeFault fault = RangeFault::Format;
    const auto values = parseRangeExpression(text, &fault);
    FUZZ_CHECK(values.has_value() == (fault == RangeFault::None));
    if (values)
        FUZZ_CHECK((long long)values->size() <= kMaxRangeValues);
    return 0;
}
