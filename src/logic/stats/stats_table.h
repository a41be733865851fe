#pragma once

#include "logic/stats/chance.h"

#include <QString>
#include <QStringList>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A statistics page as text: the window shows it and the command line writes
// it, so every figure comes from one place.

// How a cell stands out (see kPageAlarm for how far).
enum class CellMark {
    Above,       // further above what chance gives than fair pages show
    Below,       // further below
    LongestSkip, // the longest current skip of its column, longer than fair pages show
};

// One grid: titles and rows of texts, with the cells that stand out.
struct StatsGrid {
    QString name; // what the grid holds ("Sums"), for the tooltip and the command line
    QStringList titles;
    std::vector<QStringList> rows;
    // (row, column) of each marked cell.
    std::vector<std::pair<std::pair<int, int>, CellMark>> marks;

    void mark(int row, int column, CellMark how) { marks.push_back({{row, column}, how}); }
};

// A stored page's figures, computed once: the store keeps each cell under its
// column's name, the window's text and --stats show it as text. A cell holds
// an integer, a text of the history's single-byte characters, or nothing.
// Rows are built one at a time: only ended rows count, so that the rows
// computed before a failure can still be stored.
class ValueGrid {
public:
    explicit ValueGrid(std::vector<QString> columns) : columns_(std::move(columns)) {}

    const std::vector<QString>& columns() const { return columns_; }
    // Room for `rows` rows of `cells` cells and `textBytes` bytes of text each.
    void reserve(size_t rows, size_t cells, size_t textBytes) {
        cells_.reserve(rows * cells);
        rowEnds_.reserve(rows);
        texts_.reserve(rows * textBytes);
    }
    size_t rowCount() const { return rowEnds_.size(); }

    // The cells of the row being built, by column position.
    void set(int column, long long value) { cells_.push_back({column, false, value, 0}); }
    void set(int column, std::string_view text) {
        cells_.push_back({column, true, (long long)(texts_.size()), int(text.size())});
        texts_.append(text);
    }
    void endRow() { rowEnds_.push_back(cells_.size()); }

    struct Cell {
        int column;
        bool isText;
        long long value; // the integer, or where the text starts
        int length;      // the text's length
    };
    // The cells set in row `row`, in the order they were set.
    std::pair<const Cell*, const Cell*> row(size_t row) const {
        const size_t begin = row == 0 ? 0 : rowEnds_[row - 1];
        return {cells_.data() + begin, cells_.data() + rowEnds_[row]};
    }
    std::string_view text(const Cell& cell) const {
        return std::string_view(texts_).substr(size_t(cell.value), size_t(cell.length));
    }
    // A row as the page shows it: one text per column, empty where nothing is set.
    QStringList rowText(size_t row) const;

private:
    std::vector<QString> columns_;
    std::vector<Cell> cells_;
    std::vector<size_t> rowEnds_;
    std::string texts_;
};

// A test of a whole table against chance, and what it says as one of the
// `tests` tests of its page.
struct StatsVerdict {
    QString subject; // "the front pairs"
    ChiSquareTest test;
    int tests = 1;
    QString text() const { return verdictText(subject, test, tests); }
};

// The longest current skip of a skip column, with the chance that its pattern
// alone stays away this long and that some pattern of the page does; marked
// where the second is at most kKindAlarm.
struct LongestSkip {
    QString column;   // "Front pairs"
    QString patterns; // the patterns away longest: "37", "00 37", "00 02 04 and 67 more"
    int skip = 0;
    double alone = 1;
    double some = 1;
    bool marked = false;
};

// "Front pairs: 37, away 700 drawings: 0.1% alone, up to 26.4% for any of the
// page" (the second chance is at most what someSkipChance gives).
QString longestSkipText(const LongestSkip& skip);

// A page: its grids (the first is the main one), its tests and its longest
// skips. A page with nothing to count has grids without rows, no tests, and
// says why in `note`. `judgement` says what a mark means on it: kPageAlarmText,
// or kTooFewText where none of its tests can be judged (and nothing is marked).
struct StatsPage {
    std::vector<StatsGrid> grids;
    std::vector<StatsVerdict> verdicts;
    std::vector<LongestSkip> longestSkips;
    QString note;
    QString judgement;
};

// The note of a page over a span that holds no drawing.
inline constexpr const char* kNoDrawingsNote = "No drawings in this span";

// The titles of the verdicts' own grid: "Test", "Drawings", "Chi-square",
// "Degrees of Freedom", "p", "Verdict".
StatsGrid verdictGrid(const std::vector<StatsVerdict>& verdicts);

// The titles of the longest skips' grid: "Skip Column", "Patterns", "Skip",
// "Chance Alone", "Chance for Some Pattern", "Mark" ("long" where marked).
StatsGrid longestSkipGrid(const std::vector<LongestSkip>& skips);

// The page as comma-separated values: each grid, titles first, with a "Mark"
// column ("high", "low" or empty) after each z column; then the verdicts'
// grid and the longest skips' grid where the page has them; then the
// judgement. Grids are apart by one empty line. A cell holding a comma or a
// quote is quoted; lines end with "\n". A page with a note is the note alone.
std::string statsPageCsv(const StatsPage& page);
