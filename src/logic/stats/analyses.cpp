#include "logic/stats/analyses.h"

#include "logic/core/number_metrics.h"
#include "logic/core/text_util.h"
#include "logic/store/result_store.h"
#include "logic/store/table_fill.h"

#include <algorithm>
#include <array>

namespace {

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
        StoreValueGrid(fill, grid);
        throw;
    }
    StoreValueGrid(fill, grid);
}

} // namespace

int DrawingDigit(const std::string& numberText, int k) {
    const size_t at = size_t(2 * k + 1);
    return strToInt(at < numberText.size() ? std::string_view(numberText).substr(at, 1)
                                           : std::string_view());
}

std::vector<int> DrawingDigits(const std::string& numberText, int digitCount) {
    std::vector<int> digits;
    digits.reserve(size_t(digitCount));
    for (int k = 0; k < digitCount; ++k)
        digits.push_back(DrawingDigit(numberText, k));
    return digits;
}

std::vector<QString> DistributionPrefixes(int digitCount) {
    if (digitCount == 3)
        return {"Hu", "Te", "Un"};
    return {"Th", "Hu", "Te", "Un"};
}

void StoreValueGrid(TableFill& fill, const ValueGrid& grid) {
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
        fill.appendSetRow();
    }
}

std::vector<QString> DistributionColumns(int digitCount) {
    std::vector<QString> columns = {"Date"};
    for (const QString& prefix : DistributionPrefixes(digitCount))
        for (int d = 0; d < 10; ++d)
            columns.push_back(prefix + QString::number(d));
    return columns;
}

void ComputeDistribution(ValueGrid& grid, const DrawingRange& range, int digitCount) {
    grid.reserve(range.size(), size_t(1 + digitCount), 16);
    for (size_t i = 0; i < range.size(); ++i) {
        grid.set(0, range.DateTexts[i]);
        for (int k = 0; k < digitCount; ++k) {
            const int d = DrawingDigit(range.NumberTexts[i], k); // one character: 0 to 9
            grid.set(1 + 10 * k + d, d);
        }
        grid.endRow();
    }
}

void AnalyzeDistribution(TableFill& fill, const DrawingRange& range, int digitCount) {
    computeAndStore(fill, DistributionColumns(digitCount),
                    [&](ValueGrid& grid) { ComputeDistribution(grid, range, digitCount); });
}

const std::vector<QString>& BaseAnalyzeColumns() {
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
std::array<int, 10> BaseMeasures(const std::string& numberText, int digitCount) {
    const std::vector<int> d = DrawingDigits(numberText, digitCount);
    const Digits digits(d);
    return {SmallNumberCount(digits),  BigNumberCount(digits), MaxNumber(digits),
            MinNumber(digits),         int(NumberSum(digits)), int(SmallNumberSum(digits)),
            int(BigNumberSum(digits)), OddNumberCount(digits), EvenNumberCount(digits),
            DifferentNumCount(digits)};
}

int ACOf(const std::string& numberText, int digitCount) {
    const std::vector<int> d = DrawingDigits(numberText, digitCount);
    return ACValue(Digits(d));
}

} // namespace

std::vector<QVariant> BaseAnalyzeRow(const std::string& date, const std::string& numberText,
                                     int digitCount) {
    std::vector<QVariant> row = {text(date), text(numberText)};
    for (int measure : BaseMeasures(numberText, digitCount))
        row.push_back(measure);
    return row;
}

void ComputeBase(ValueGrid& grid, const DrawingRange& range, int digitCount) {
    grid.reserve(range.size(), 12, 32);
    for (size_t i = 0; i < range.size(); ++i) {
        const std::array<int, 10> measures = BaseMeasures(range.NumberTexts[i], digitCount);
        grid.set(0, range.DateTexts[i]);
        grid.set(1, range.NumberTexts[i]);
        for (size_t k = 0; k < measures.size(); ++k)
            grid.set(int(2 + k), measures[k]);
        grid.endRow();
    }
}

void AnalyzeBase(TableFill& fill, const DrawingRange& range, int digitCount) {
    computeAndStore(fill, BaseAnalyzeColumns(),
                    [&](ValueGrid& grid) { ComputeBase(grid, range, digitCount); });
}

const std::vector<QString>& ACColumns() {
    static const std::vector<QString> columns = {"Date", "Drawings", "AC Value"};
    return columns;
}

std::vector<QVariant> ACRow(const std::string& date, const std::string& numberText,
                            int digitCount) {
    return {text(date), text(numberText), ACOf(numberText, digitCount)};
}

void ComputeAC(ValueGrid& grid, const DrawingRange& range, int digitCount) {
    grid.reserve(range.size(), 3, 32);
    for (size_t i = 0; i < range.size(); ++i) {
        const int ac = ACOf(range.NumberTexts[i], digitCount);
        grid.set(0, range.DateTexts[i]);
        grid.set(1, range.NumberTexts[i]);
        grid.set(2, ac);
        grid.endRow();
    }
}

void AnalyzeAC(TableFill& fill, const DrawingRange& range, int digitCount) {
    computeAndStore(fill, ACColumns(),
                    [&](ValueGrid& grid) { ComputeAC(grid, range, digitCount); });
}

std::vector<FrequencyRow> NumberFrequencies(const DrawingRange& range, int digitCount) {
    std::vector<FrequencyRow> rows(10);
    for (int d = 0; d < 10; ++d)
        rows[size_t(d)].Number = d;
    // Pick-3 digits fill the positions Hundred, Ten and Units.
    const int first = 4 - digitCount;
    std::vector<int> keys(range.size());
    for (int k = 0; k < digitCount; ++k) {
        for (size_t i = 0; i < range.size(); ++i)
            keys[i] = DrawingDigit(range.NumberTexts[i], k);
        const std::vector<KeyTally> tallies = TallyKeys(keys, 10);
        for (size_t d = 0; d < 10; ++d) {
            rows[d].Count[first + k] = tallies[d].Count;
            rows[d].Skips[first + k] = tallies[d].Skips;
        }
    }
    return rows;
}

std::vector<int> LongestCurrentSkipDigits(const std::vector<FrequencyRow>& rows, int position) {
    std::vector<int> current;
    for (const FrequencyRow& r : rows)
        current.push_back(r.Skips[position].Current);
    return LongestCurrentSkipDigits(current);
}

std::vector<int> LongestCurrentSkipDigits(const std::vector<int>& currentSkips) {
    const int longest =
        currentSkips.empty() ? 0 : *std::max_element(currentSkips.begin(), currentSkips.end());
    std::vector<int> digits;
    for (size_t d = 0; d < currentSkips.size(); ++d)
        if (longest > 0 && currentSkips[d] == longest)
            digits.push_back(int(d));
    return digits;
}

QString AverageSkipText(const std::optional<int>& tenths) {
    if (!tenths)
        return {};
    return QString::number(*tenths / 10) + "." + QString::number(*tenths % 10);
}

const std::vector<QString>& FrequencyColumns() {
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

bool FrequencyColumnShown(const QString& column, int digitCount) {
    return digitCount != 3 || !column.startsWith("Thousand");
}

std::vector<QVariant> FrequencyValues(const FrequencyRow& r, int total, int digitCount) {
    const int first = 4 - digitCount;
    std::vector<QVariant> values = {r.Number};
    for (int p = 0; p < 4; ++p) {
        if (p < first) {
            values.insert(values.end(), {QVariant(), QVariant()});
            continue;
        }
        values.push_back(r.Count[p]);
        values.push_back(PercentText(r.Count[p], total));
    }
    for (int p = 0; p < 4; ++p) {
        if (p < first) {
            values.insert(values.end(), {QVariant(), QVariant(), QVariant()});
            continue;
        }
        const DigitSkips& s = r.Skips[p];
        values.push_back(s.Current);
        values.push_back(s.Longest);
        values.push_back(s.AverageTenths ? QVariant(AverageSkipText(s.AverageTenths)) : QVariant());
    }
    return values;
}

void ComputeFrequency(ValueGrid& grid, const std::vector<FrequencyRow>& rows, int total,
                      int digitCount) {
    for (const FrequencyRow& r : rows) {
        const std::vector<QVariant> values = FrequencyValues(r, total, digitCount);
        for (size_t c = 0; c < values.size(); ++c) {
            const QVariant& v = values[c];
            if (v.typeId() == QMetaType::QString)
                grid.set(int(c), v.toString().toLatin1().toStdString());
            else if (v.isValid())
                grid.set(int(c), v.toLongLong());
        }
        grid.endRow();
    }
}

void AnalyzeFrequency(TableFill& fill, const DrawingRange& range, int digitCount) {
    const std::vector<FrequencyRow> rows = NumberFrequencies(range, digitCount);
    computeAndStore(fill, FrequencyColumns(), [&](ValueGrid& grid) {
        ComputeFrequency(grid, rows, int(range.size()), digitCount);
    });
}

QString PercentText(int count, int total) {
    if (total <= 0)
        return "0.00%";
    const float ratio = float(count) / float(total);
    return QString::asprintf("%.2f%%", double(ratio) * 100.0);
}
