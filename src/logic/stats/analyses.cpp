/*
 * Turns a range of drawings into the rows of the stored statistics pages: digit distribution, base
 * measures, AC value and digit frequency. Each analyzeX builds a ValueGrid under the page's column
 * names, and computeX appends one row per drawing (or per digit, for frequency). computeAndStore
 * then writes the grid into the TableFill. It writes the grid even when computeX throws, so rows
 * finished before the failure are kept. Every digit is read from the number text by drawingDigit.
 * The baseAnalyzeRow, acRow and frequencyValues helpers give the same values as QVariant rows for
 * callers that build a single row.
 */
#include "logic/stats/analyses.h"

#include "logic/core/number_metrics.h"
#include "logic/core/text_util.h"
#include "logic/store/result_store.h"
#include "logic/store/table_fill.h"

#include <algorithm>
#include <array>

namespace {

// Latin-1 maps one byte to one character, so the date and number texts keep every byte as they
// are.
QString text(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// Computes a page's grid and stores it; when the computation fails, the rows
// computed before the failure are stored before it is passed on.
template <class Compute>
void computeAndStore(TableFill& fill, std::vector<QString> columns, Compute compute) {
    ValueGrid grid(std::move(columns));
    try {
        compute(grid);
    } catch (...) {
        // On failure the partial grid is stored here and the exception rethrown, so the store
        // below runs only on success and no row is stored twice.
        storeValueGrid(fill, grid);
        throw;
    }
    storeValueGrid(fill, grid);
}

} // namespace

int drawingDigit(const std::string& numberText, int k) {
    // Digits sit at every second character after a leading blank: for " 1 2 3", k = 0 reads index
    // 1 ('1') and k = 2 reads index 5 ('3'). Past the end an empty view is converted, which the
    // header documents as a ConvertError.
    const size_t at = size_t(2 * k + 1);
    return strToInt(at < numberText.size() ? std::string_view(numberText).substr(at, 1)
                                           : std::string_view());
}

std::vector<int> drawingDigits(const std::string& numberText, int digitCount) {
    std::vector<int> digits;
    digits.reserve(size_t(digitCount));
    for (int k = 0; k < digitCount; ++k)
        digits.push_back(drawingDigit(numberText, k));
    return digits;
}

// Only 3 gives the short list; any other count gets four prefixes, Th first.
std::vector<QString> distributionPrefixes(int digitCount) {
    if (digitCount == 3)
        return {"Hu", "Te", "Un"};
    return {"Th", "Hu", "Te", "Un"};
}

void storeValueGrid(TableFill& fill, const ValueGrid& grid) {
    // Caches the fill's column index per grid column, -1 until that column is first written, so
    // each name is looked up at most once. Columns that no row ever writes are never looked up.
    std::vector<int> at(grid.columns().size(), -1);
    for (size_t r = 0; r < grid.rowCount(); ++r) {
        const auto [begin, end] = grid.row(r);
        for (const ValueGrid::Cell* cell = begin; cell != end; ++cell) {
            int& column = at[size_t(cell->column)];
            if (column < 0)
                column = fill.columnIndex(grid.columns()[size_t(cell->column)]);
            if (cell->isText)
                fill.set(column, grid.text(*cell));
            else
                fill.set(column, cell->value);
        }
        // One fill row per grid row, even when the row has no cells; cells a row did not set stay
        // empty.
        fill.appendSetRow();
    }
}

// Pick-3 gives "Date" and Hu0..Hu9, Te0..Te9, Un0..Un9, 31 columns; Pick-4 adds Th0..Th9 in front
// of Hu, 41 columns.
std::vector<QString> distributionColumns(int digitCount) {
    std::vector<QString> columns = {"Date"};
    for (const QString& prefix : distributionPrefixes(digitCount))
        for (int d = 0; d < 10; ++d)
            columns.push_back(prefix + QString::number(d));
    return columns;
}

void computeDistribution(ValueGrid& grid, const DrawingRange& range, int digitCount) {
    // Each row sets 1 + digitCount cells: the date and one digit per position.
    grid.reserve(range.size(), size_t(1 + digitCount), 16);
    for (size_t i = 0; i < range.size(); ++i) {
        grid.set(0, range.dateTexts[i]);
        for (int k = 0; k < digitCount; ++k) {
            const int d = drawingDigit(range.numberTexts[i], k); // one character: 0 to 9
            // Block k starts at column 1 + 10k. For Pick-3 " 4 0 7": 4 goes to column 5 (Hu4), 0
            // to column 11 (Te0) and 7 to column 28 (Un7), each holding the digit itself.
            grid.set(1 + 10 * k + d, d);
        }
        grid.endRow();
    }
}

void analyzeDistribution(TableFill& fill, const DrawingRange& range, int digitCount) {
    computeAndStore(fill, distributionColumns(digitCount),
                    [&](ValueGrid& grid) { computeDistribution(grid, range, digitCount); });
}

const std::vector<QString>& baseAnalyzeColumns() {
    static const std::vector<QString> columns = {"Date",
                                                 "Drawings",
                                                 "Small Number Count",
                                                 "Big Number Count",
                                                 "Max Number",
                                                 "Min Number",
                                                 "Numbers Sum",
                                                 "Small Numbers Sum",
                                                 "Big Numbers Sum",
                                                 "Odd Numbers Sum",
                                                 "Even Numbers Sum",
                                                 "Different Num Count"};
    return columns;
}

namespace {

// The ten measures of BaseAnalyze's columns 2 to 11. The odd and even columns
// keep their names and hold the counts, as the filters of the same names do.
// A drawing's digits are 0 to 9, so its sums fit an int.
std::array<int, 10> baseMeasures(const std::string& numberText, int digitCount) {
    // A non-digit throws here, before any measure is computed.
    const std::vector<int> d = drawingDigits(numberText, digitCount);
    const Digits digits(d);
    // The order must match columns 2 to 11 of baseAnalyzeColumns, since cells are set by index
    // from it.
    return {smallNumberCount(digits),  bigNumberCount(digits), maxNumber(digits),
            minNumber(digits),         int(numberSum(digits)), int(smallNumberSum(digits)),
            int(bigNumberSum(digits)), oddNumberCount(digits), evenNumberCount(digits),
            differentNumCount(digits)};
}

int acOf(const std::string& numberText, int digitCount) {
    const std::vector<int> d = drawingDigits(numberText, digitCount);
    return acValue(Digits(d));
}

} // namespace

std::vector<QVariant> baseAnalyzeRow(const std::string& date, const std::string& numberText,
                                     int digitCount) {
    std::vector<QVariant> row = {text(date), text(numberText)};
    for (int measure : baseMeasures(numberText, digitCount))
        row.push_back(measure);
    return row;
}

void computeBase(ValueGrid& grid, const DrawingRange& range, int digitCount) {
    grid.reserve(range.size(), 12, 32);
    for (size_t i = 0; i < range.size(); ++i) {
        // The measures are computed before the row's first cell is set, so a bad drawing throws
        // without leaving a half-filled row in the grid.
        const std::array<int, 10> measures = baseMeasures(range.numberTexts[i], digitCount);
        grid.set(0, range.dateTexts[i]);
        grid.set(1, range.numberTexts[i]);
        for (size_t k = 0; k < measures.size(); ++k)
            grid.set(int(2 + k), measures[k]);
        grid.endRow();
    }
}

void analyzeBase(TableFill& fill, const DrawingRange& range, int digitCount) {
    computeAndStore(fill, baseAnalyzeColumns(),
                    [&](ValueGrid& grid) { computeBase(grid, range, digitCount); });
}

const std::vector<QString>& acColumns() {
    static const std::vector<QString> columns = {"Date", "Drawings", "AC Value"};
    return columns;
}

std::vector<QVariant> acRow(const std::string& date, const std::string& numberText,
                            int digitCount) {
    return {text(date), text(numberText), acOf(numberText, digitCount)};
}

void computeAC(ValueGrid& grid, const DrawingRange& range, int digitCount) {
    grid.reserve(range.size(), 3, 32);
    for (size_t i = 0; i < range.size(); ++i) {
        // Computed first for the same reason: a ConvertError leaves no partial row.
        const int ac = acOf(range.numberTexts[i], digitCount);
        grid.set(0, range.dateTexts[i]);
        grid.set(1, range.numberTexts[i]);
        grid.set(2, ac);
        grid.endRow();
    }
}

void analyzeAC(TableFill& fill, const DrawingRange& range, int digitCount) {
    computeAndStore(fill, acColumns(),
                    [&](ValueGrid& grid) { computeAC(grid, range, digitCount); });
}

std::vector<FrequencyRow> numberFrequencies(const DrawingRange& range, int digitCount) {
    // Row d describes digit d, and later code indexes rows and tallies by that digit.
    std::vector<FrequencyRow> rows(10);
    for (int d = 0; d < 10; ++d)
        rows[size_t(d)].number = d;
    // Pick-3 digits fill the positions Hundred, Ten and Units.
    const int first = 4 - digitCount;
    // Holds one position's digit for every drawing; it is refilled for each position.
    std::vector<int> keys(range.size());
    for (int k = 0; k < digitCount; ++k) {
        for (size_t i = 0; i < range.size(); ++i)
            keys[i] = drawingDigit(range.numberTexts[i], k);
        const std::vector<KeyTally> tallies = tallyKeys(keys, 10);
        for (size_t d = 0; d < 10; ++d) {
            // Position k lands at index first + k: Pick-4 has first = 0, while Pick-3 has first =
            // 1, so its Hundred digit goes to index 1 and index 0 stays zero.
            rows[d].count[first + k] = tallies[d].count;
            rows[d].skips[first + k] = tallies[d].skips;
        }
    }
    return rows;
}

std::vector<int> longestCurrentSkipDigits(const std::vector<FrequencyRow>& rows, int position) {
    std::vector<int> current;
    // The vector's index is the row's place in rows, which is the digit when rows come from
    // numberFrequencies.
    for (const FrequencyRow& r : rows)
        current.push_back(r.skips[position].current);
    return longestCurrentSkipDigits(current);
}

std::vector<int> longestCurrentSkipDigits(const std::vector<int>& currentSkips) {
    const int longest =
        currentSkips.empty() ? 0 : *std::max_element(currentSkips.begin(), currentSkips.end());
    std::vector<int> digits;
    // The longest > 0 test returns nothing when every skip is 0; ties are all kept. For example,
    // {3, 0, 5, 5} gives {2, 3}.
    for (size_t d = 0; d < currentSkips.size(); ++d)
        if (longest > 0 && currentSkips[d] == longest)
            digits.push_back(int(d));
    return digits;
}

QString averageSkipText(const std::optional<int>& tenths) {
    if (!tenths)
        return {};
    // Tenths are split with integer division: 93 gives "9.3".
    return QString::number(*tenths / 10) + "." + QString::number(*tenths % 10);
}

const std::vector<QString>& frequencyColumns() {
    // Built once on first call: "Number", then Count and Frequency for each of the four positions,
    // then Skip, Longest Skip and Average Skip for each, 21 columns in all.
    static const std::vector<QString> names = [] {
        std::vector<QString> out = {"Number"};
        for (const char* position : kPositionNames) {
            out.push_back(QString(position) + " Count");
            out.push_back(QString(position) + " Frequency");
        }
        for (const char* position : kPositionNames) {
            out.push_back(QString(position) + " Skip");
            out.push_back(QString(position) + " Longest Skip");
            out.push_back(QString(position) + " Average Skip");
        }
        return out;
    }();
    return names;
}

bool frequencyColumnShown(const QString& column, int digitCount) {
    // Only Pick-3 hides anything, and only columns whose names begin with "Thousand".
    return digitCount != 3 || !column.startsWith("Thousand");
}

std::vector<QVariant> frequencyValues(const FrequencyRow& r, int total, int digitCount) {
    const int first = 4 - digitCount;
    std::vector<QVariant> values = {r.number};
    for (int p = 0; p < 4; ++p) {
        if (p < first) {
            // Absent positions still take their two cells as empty values, so every later value
            // keeps its column index in frequencyColumns.
            values.insert(values.end(), {QVariant(), QVariant()});
            continue;
        }
        values.push_back(r.count[p]);
        values.push_back(percentText(r.count[p], total));
    }
    for (int p = 0; p < 4; ++p) {
        if (p < first) {
            values.insert(values.end(), {QVariant(), QVariant(), QVariant()});
            continue;
        }
        const DigitSkips& s = r.skips[p];
        values.push_back(s.current);
        values.push_back(s.longest);
        // A missing average becomes an invalid value, which computeFrequency leaves unset so the
        // cell stays empty.
        values.push_back(s.averageTenths ? QVariant(averageSkipText(s.averageTenths)) : QVariant());
    }
    return values;
}

void computeFrequency(ValueGrid& grid, const std::vector<FrequencyRow>& rows, int total,
                      int digitCount) {
    for (const FrequencyRow& r : rows) {
        const std::vector<QVariant> values = frequencyValues(r, total, digitCount);
        for (size_t c = 0; c < values.size(); ++c) {
            const QVariant& v = values[c];
            // Text values (the shares and averages) are stored as Latin-1 text and other valid
            // values as integers. Column index c is the value's position in frequencyColumns.
            if (v.typeId() == QMetaType::QString)
                grid.set(int(c), v.toString().toLatin1().toStdString());
            else if (v.isValid())
                grid.set(int(c), v.toLongLong());
        }
        grid.endRow();
    }
}

void analyzeFrequency(TableFill& fill, const DrawingRange& range, int digitCount) {
    // The rows are tallied before computeAndStore runs, so a bad drawing throws here and no row of
    // this page is stored.
    const std::vector<FrequencyRow> rows = numberFrequencies(range, digitCount);
    computeAndStore(fill, frequencyColumns(), [&](ValueGrid& grid) {
        computeFrequency(grid, rows, int(range.size()), digitCount);
    });
}

QString percentText(int count, int total) {
    if (total <= 0)
        return "0.00%";
    // The ratio is rounded to single precision before scaling: 1 of 15 gives "6.67%".
    const float ratio = float(count) / float(total);
    return QString::asprintf("%.2f%%", double(ratio) * 100.0);
}
