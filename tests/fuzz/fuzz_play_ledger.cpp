// Plays.txt: a ledger the reader takes is written back as the same ledger, and
// its plays go through the check's coverage, wins and grids.
#include "fuzz_support.h"
#include "logic/core/errors.h"
#include "logic/core/number_metrics.h"
#include "logic/tickets/play_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Lines lines = splitLines(textOf(data, size));
    for (int digitCount : {3, 4}) {
        PlayLedger ledger;
        try {
            // A text that is not a ledger throws FileError, and that digit count is skipped; the
            // other digit count is still tried on the same lines.
            ledger = parsePlayLedger(lines, digitCount, "Plays.txt");
        } catch (const FileError&) {
            continue;
        }
        // The ledger written back as lines must parse to a ledger equal to the first one.
        FUZZ_CHECK(parsePlayLedger(playLedgerLines(ledger), digitCount, "Plays.txt") == ledger);
        // Two drawings share 12/11/2026, so a play can meet a day with more than one drawing.
        const DrawingHistory history = parseDrawingLines(
            digitCount == 3 ? Lines{"12/11/2026 1 2 3", "12/11/2026 4 5 6", "12/12/2026 7 7 8"}
                            : Lines{"12/11/2026 1 2 3 4", "12/12/2026 4 4 5 5"},
            digitCount);
        const PlayGame game{"Fuzz Pick Midday Evening", digitCount, std::nullopt, {}};
        for (const SavedPlay& play : ledger.plays) {
            // Each drawing a play covers must hold a number that reads as a ticket of this digit
            // count.
            for (const CoveredDrawing& c : coveredDrawings(play, history, game))
                FUZZ_CHECK(ticketDigits(c.number, digitCount).has_value());
            // The wins and grids are not kept; these calls only have to finish without a check
            // aborting.
            for (const CheckedDrawing& d : play.checked)
                playWinsOn(play, d, game);
            playDrawingsGrid(play, history, game);
        }
        const GridData grid = playsGrid(ledger, history, game);
        // The grid has one row for each play and one more, so 3 plays give 4 rows.
        FUZZ_CHECK(grid.rows.size() == ledger.plays.size() + 1);
        playsTotalText(ledger, history, game);
    }
    return 0;
}
