// A drawing history file as the statistics and the filters read it.
#include "fuzz_support.h"
#include "logic/core/errors.h"
#include "logic/core/number_metrics.h"
#include "logic/filters/delete_drawings.h"
#include "logic/games/drawing_history.h"
#include "logic/stats/analyses.h"

// Every input line is parsed as a drawing for both three- and four-digit games. A line that cannot
// be read must throw AppError rather than yield the wrong number of digits.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Lines lines = splitLines(textOf(data, size));
    for (int digitCount : {3, 4}) {
        DrawingHistory history;
        for (const auto& line : lines) {
            const DrawingRecord r = parseDrawingLine(line, digitCount);
            // A record's digit slice never holds more than two characters per digit.
            FUZZ_CHECK(r.digitSlice.size() <= size_t(2 * digitCount));
            history.push_back(r);
            try {
                const std::vector<int> digits = drawingDigits(r.numberText, digitCount);
                FUZZ_CHECK(digits.size() == size_t(digitCount));
                computeNumberMetrics(digits, digitCount);
            } catch (const AppError&) {
                // a broken line is reported, never read past
            }
        }
        // Span and delete-drawing collection run over the full date range the history holds. The
        // span can never hold more drawings than the history, and each collected drawing has
        // exactly the game's digit count.
        const auto dates = drawingDates(history);
        if (!dates.empty()) {
            const auto span = drawingSpan(history, dates.front(), dates.back());
            FUZZ_CHECK(span.size() <= history.size());
            try {
                const auto drawings =
                    collectDeleteDrawings(history, dates.front(), dates.back(), digitCount);
                for (const auto& d : drawings)
                    FUZZ_CHECK(d.size() == size_t(digitCount));
            } catch (const AppError&) {
            }
        }
    }
    return 0;
}
