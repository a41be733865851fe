// A filter file loaded into the controls, then run as the filter set.
#include "fuzz_support.h"
#include "logic/core/errors.h"
#include "logic/filters/filter_engine.h"
#include "logic/filters/filter_file.h"

namespace {

struct Controls : FilterFileSink {
    FilterControls c;
    void setChecked(int filter, bool checked) override {
        FUZZ_CHECK(filter >= 0 && filter < kFilterCount);
        c.checked[size_t(filter)] = checked;
    }
    void setText(int filter, const std::string& text) override {
        FUZZ_CHECK(filter >= 0 && filter < kMetricFilterCount);
        c.texts[size_t(filter)] = text;
    }
    void selectDates(const std::string& from, const std::string& to) override {
        c.from = from;
        c.to = to;
    }
    void selectDraw(DrawChoice draw) override { c.draw = draw; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Lines lines = splitLines(textOf(data, size));
    for (FilterFileMode mode : {FilterFileMode::Load, FilterFileMode::Restore}) {
        Controls sink;
        try {
            applyFilterFile(lines, mode, sink, "fuzz.Flt");
        } catch (const AppError&) {
            // the lines before the broken one stay applied
        }
        const FilterSetResult built = buildFilterSet(sink.c, "", 4);
        if (built.formatError.empty())
            filterTickets(built.set, {"1 2 3 4", "9 9 0 0"}, 4);
        // Written back and read again, the controls stay what they were.
        Controls again;
        applyFilterFile(filterFileLines(sink.c), mode, again, "fuzz.Flt");
        FUZZ_CHECK(again.c.checked == sink.c.checked);
    }
    return 0;
}
