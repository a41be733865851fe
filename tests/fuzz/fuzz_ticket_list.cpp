// A ticket list through the filter run and the winning check.
#include "fuzz_support.h"
#include "logic/core/errors.h"
#include "logic/filters/filter_engine.h"
#include "logic/tickets/ticket_list.h"
#include "logic/tickets/winning_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Lines tickets = splitLines(textOf(data, size));
    for (int digitCount : {3, 4}) {
        FilterControls controls;
        // Every metric filter is checked with the range 0-63, so the run passes each ticket
        // through all of them.
        for (int f = 0; f < kMetricFilterCount; ++f) {
            controls.checked[size_t(f)] = true;
            controls.texts[size_t(f)] = "0-63";
        }
        const FilterSetResult built = buildFilterSet(controls, "", digitCount);
        // The range must read for both digit counts, or no filter run happens.
        FUZZ_CHECK(built.formatError.empty());
        try {
            const Lines kept = filterTickets(built.set, tickets, digitCount);
            // Filtering only drops lines, and every line it keeps reads as a ticket.
            FUZZ_CHECK(kept.size() <= tickets.size());
            for (const auto& line : kept)
                FUZZ_CHECK(ticketDigits(line, digitCount).has_value());
        } catch (const AppError&) {
            // a line that is not a ticket stops the run
        }
        // The fixed date and winning number give the check a real drawing to compare each line
        // with.
        const auto result = checkWinningTickets(tickets, "1/1/2024",
                                                digitCount == 3 ? "1 2 3" : "1 2 3 4", digitCount);
        // Each ticket line is either counted as checked or listed as not checked, never both and
        // never neither.
        FUZZ_CHECK(size_t(result.checked) + result.notChecked.size() == tickets.size());
        // The report is built only to show that it finishes for any result.
        winningCheckReport(result, digitCount);
    }
    return 0;
}
