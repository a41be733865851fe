// A result file from a lottery web site, read and merged into a history.
#include "fuzz_support.h"
#include "logic/core/errors.h"
#include "logic/games/result_import.h"

#include <QString>

namespace {

// Every number the reader hands over is one the history can hold.
void checkRows(const ResultFile& file, int digitCount) {
    FUZZ_CHECK(file.digitCount == digitCount);
    for (const auto& row : file.rows) {
        FUZZ_CHECK(row.date.isValid());
        FUZZ_CHECK(row.number.size() == size_t(2 * digitCount - 1));
        for (size_t i = 0; i < row.number.size(); ++i)
            FUZZ_CHECK(i % 2 ? row.number[i] == ' '
                             : (row.number[i] >= '0' && row.number[i] <= '9'));
    }
}

// Merging keeps the history's lines, adds each new drawing once, and a second
// merge of the same rows adds nothing.
void checkMerge(const ResultFile& file, const Lines& history, const ImportChoice& choice) {
    ImportPlan plan;
    try {
        plan = planImport(file, history, choice, "/p/DATA/G.dat");
    } catch (const AppError&) {
        return; // nothing of the file to take, or a broken history line
    }
    FUZZ_CHECK(plan.lines.size() == history.size() + size_t(plan.added));
    // Every row is counted once, under one reason.
    FUZZ_CHECK(size_t(plan.added + plan.present) + plan.conflicts.size() + plan.duplicates.size() +
                   size_t(plan.otherGames + plan.otherDraws) ==
               file.rows.size() + size_t(file.otherGameRows));
    importSummary(plan);
    const ImportPlan again = planImport(file, plan.lines, choice, "/p/DATA/G.dat");
    FUZZ_CHECK(again.added == 0);
    FUZZ_CHECK(again.lines == plan.lines);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Lines lines = splitLines(textOf(data, size));
    for (int digitCount : {3, 4}) {
        const ResultFile file = readResultFile(lines, digitCount, QDate(2026, 12, 12));
        checkRows(file, digitCount);
        const Lines history = digitCount == 3 ? Lines{"12/9/2026 1 2 3", "12/10/2026 4 5 6"}
                                              : Lines{"12/10/2026 1 2 3 4"};
        checkMerge(file, history, ImportChoice{});
        checkMerge(file, Lines{}, ImportChoice{});
        for (const auto draw : drawTimesOf(file, ""))
            checkMerge(file, history, ImportChoice{"", draw, {}});
        for (const auto& game : file.games)
            checkMerge(file, history, ImportChoice{game, std::nullopt, {}});
        try {
            checkMerge(file, history,
                       resolveImportChoice(file, ImportRequest{{}, {}, "Pick 3 Midday"}));
        } catch (const ImportChoiceError&) {
            // the user would be asked
        }
    }
    return 0;
}
