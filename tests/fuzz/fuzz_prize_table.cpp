// A prize table in prizes/: whatever it holds, it is read whole or refused
// with its reason; a table read writes back to lines that read the same, and
// every prize it gives is whole cents, in proportion to the stake.
#include "fuzz_support.h"
#include "logic/core/errors.h"
#include "logic/core/line_file.h"
#include "logic/money/list_odds.h"
#include "logic/money/prize_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Lines lines = splitLines(textOf(data, size));
    PrizeTable table;
    try {
        table = parsePrizeTable(lines, "T.txt");
    } catch (const AppError& e) {
        FUZZ_CHECK(std::string(e.what()).find("The prize table T.txt cannot be read: ") == 0);
        return 0;
    }
    FUZZ_CHECK(table.digitCount == 3 || table.digitCount == 4);
    FUZZ_CHECK(!table.games.empty() && !table.versions.empty());
    for (size_t i = 1; i < table.versions.size(); ++i)
        FUZZ_CHECK(table.versions[i].from.isValid() &&
                   (!table.versions[i - 1].from.isValid() ||
                    table.versions[i - 1].from < table.versions[i].from));
    for (const PrizeVersion& v : table.versions)
        for (const auto& [kind, line] : v.lines) {
            if (!line.known)
                continue;
            FUZZ_CHECK(line.per > 0 && !line.stakes.empty());
            for (Cents stake : line.stakes) {
                const auto prize = v.prize(kind, stake);
                FUZZ_CHECK(prize && *prize * line.per == line.prize * stake);
            }
        }
    const Lines written = prizeTableLines(table, {});
    FUZZ_CHECK(prizeTableLines(parsePrizeTable(written, "T.txt"), {}) == written);
    const ListOdds odds = computeListOdds(table.current(), table.digitCount, {Wager::Box, 100},
                                          {std::vector<int>(size_t(table.digitCount), 1)});
    FUZZ_CHECK(odds.prizeSum >= 0 && odds.cost == 100);
    return 0;
}
