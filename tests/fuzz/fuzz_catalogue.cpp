// The game catalogue: every row it gives must be a game whose files stay in
// the program folder, and Add Game's check must agree with the reader.
#include "fuzz_support.h"
#include "logic/games/game_catalog.h"
#include "logic/games/game_names.h"

#include <QString>

#include <set>

namespace {

void checkFileName(const std::string& name) {
    FUZZ_CHECK(gameNameProblem(name).empty());
    const std::string file = gameFileNameOf(name);
    FUZZ_CHECK(!file.empty() && file != "." && file != "..");
    FUZZ_CHECK(file.find('/') == std::string::npos && file.find('\0') == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Lines lines = splitLines(textOf(data, size));
    const std::vector<CatalogRow> rows = catalogRows(lines);
    std::set<std::string> files;
    for (const CatalogRow& row : rows) {
        checkFileName(gameNameOf(row));
        FUZZ_CHECK(files.insert(gameFileNameOf(gameNameOf(row))).second);
        const Lines settings = lotterySetLines(row);
        FUZZ_CHECK(settings.size() == 2 && (settings[1] == "3" || settings[1] == "4"));
        catalogLabelText(row);
    }
    // Each line typed into Add Game as the name: what it accepts reads back as
    // one more game.
    for (const std::string& line : lines) {
        const QString typed = QString::fromLatin1(line.data(), qsizetype(line.size()));
        if (!newGameError("NJ", typed, rows).empty())
            continue;
        const Lines added = withNewGame(lines, "NJ", line, "P3");
        const std::vector<CatalogRow> after = catalogRows(added);
        FUZZ_CHECK(after.size() == rows.size() + 1);
        checkFileName(gameNameOf(after.back()));
    }
    return 0;
}
