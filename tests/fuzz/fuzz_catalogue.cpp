// The game catalogue: every row it gives must be a game whose files stay in
// the program folder, and Add Game's check must agree with the reader.
#include "fuzz_support.h"
#include "logic/games/game_catalog.h"
#include "logic/games/game_names.h"

#include <QString>

#include <set>

namespace {

void checkFileName(const std::string& name) {
    FUZZ_CHECK(GameNameProblem(name).empty());
    const std::string file = GameFileNameOf(name);
    FUZZ_CHECK(!file.empty() && file != "." && file != "..");
    FUZZ_CHECK(file.find('/') == std::string::npos && file.find('\0') == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Lines lines = splitLines(textOf(data, size));
    const std::vector<CatalogRow> rows = CatalogRows(lines);
    std::set<std::string> files;
    for (const CatalogRow& row : rows) {
        checkFileName(GameNameOf(row));
        FUZZ_CHECK(files.insert(GameFileNameOf(GameNameOf(row))).second);
        const Lines settings = LotterySetLines(row);
        FUZZ_CHECK(settings.size() == 2 && (settings[1] == "3" || settings[1] == "4"));
        CatalogLabelText(row);
    }
    // Each line typed into Add Game as the name: what it accepts reads back as
    // one more game.
    for (const std::string& line : lines) {
        const QString typed = QString::fromLatin1(line.data(), qsizetype(line.size()));
        if (!NewGameError("NJ", typed, rows).empty())
            continue;
        const Lines added = WithNewGame(lines, "NJ", line, "P3");
        const std::vector<CatalogRow> after = CatalogRows(added);
        FUZZ_CHECK(after.size() == rows.size() + 1);
        checkFileName(GameNameOf(after.back()));
    }
    return 0;
}
