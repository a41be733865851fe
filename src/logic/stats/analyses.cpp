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

// Column indexes looked up by name once per fill, at the first row that needs
// them: a missing column stops the run there, after the rows stored before it.
class ColumnIndexes {
public:
    explicit ColumnIndexes(const std::vector<QString>& names) : names_(names) {}
    const std::vector<int>& of(const TableFill& fill) {
        if (indexes_.empty())
            for (const QString& name : names_)
                indexes_.push_back(fill.columnIndex(name));
        return indexes_;
    }

private:
    const std::vector<QString>& names_;
    std::vector<int> indexes_;
};

// Appends `values`, given in the order of `names`, at their columns.
void appendNamed(TableFill& fill, ColumnIndexes& columns, std::vector<QVariant>&& values) {
    const std::vector<int>& at = columns.of(fill);
    std::vector<QVariant> row(size_t(fill.columns().size()));
    for (size_t i = 0; i < values.size(); ++i)
        row[size_t(at[i])] = std::move(values[i]);
    fill.AppendRow(row);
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

void AnalyzeDistribution(TableFill& fill, const DrawingRange& range, int digitCount) {
    const std::vector<QString> prefixes = DistributionPrefixes(digitCount);
    // Column of each (position, digit), looked up when first written.
    std::vector<std::array<int, 10>> columns(prefixes.size());
    for (auto& block : columns)
        block.fill(-1);
    const int dateColumn = range.empty() ? -1 : fill.columnIndex("Date");
    for (size_t i = 0; i < range.size(); ++i) {
        for (size_t k = 0; k < prefixes.size(); ++k) {
            const int d = DrawingDigit(range.NumberTexts[i], int(k)); // one character: 0 to 9
            int& column = columns[k][size_t(d)];
            if (column < 0)
                column = fill.columnIndex(prefixes[k] + QString::number(d));
            fill.set(column, d);
        }
        fill.set(dateColumn, range.DateTexts[i]);
        fill.appendSetRow();
    }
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

void AnalyzeBase(TableFill& fill, const DrawingRange& range, int digitCount) {
    ColumnIndexes columns(BaseAnalyzeColumns());
    for (size_t i = 0; i < range.size(); ++i) {
        const std::array<int, 10> measures = BaseMeasures(range.NumberTexts[i], digitCount);
        const std::vector<int>& at = columns.of(fill);
        fill.set(at[0], range.DateTexts[i]);
        fill.set(at[1], range.NumberTexts[i]);
        for (size_t k = 0; k < measures.size(); ++k)
            fill.set(at[2 + k], measures[k]);
        fill.appendSetRow();
    }
}

const std::vector<QString>& ACColumns() {
    static const std::vector<QString> columns = {"Date", "Drawings", "AC Value"};
    return columns;
}

std::vector<QVariant> ACRow(const std::string& date, const std::string& numberText,
                            int digitCount) {
    return {text(date), text(numberText), ACOf(numberText, digitCount)};
}

void AnalyzeAC(TableFill& fill, const DrawingRange& range, int digitCount) {
    ColumnIndexes columns(ACColumns());
    for (size_t i = 0; i < range.size(); ++i) {
        const int ac = ACOf(range.NumberTexts[i], digitCount);
        const std::vector<int>& at = columns.of(fill);
        fill.set(at[0], range.DateTexts[i]);
        fill.set(at[1], range.NumberTexts[i]);
        fill.set(at[2], ac);
        fill.appendSetRow();
    }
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

void AnalyzeFrequency(TableFill& fill, const DrawingRange& range, int digitCount) {
    const std::vector<FrequencyRow> rows = NumberFrequencies(range, digitCount);
    ColumnIndexes columns(FrequencyColumns());
    for (const FrequencyRow& r : rows)
        appendNamed(fill, columns, FrequencyValues(r, int(range.size()), digitCount));
}

QString PercentText(int count, int total) {
    if (total <= 0)
        return "0.00%";
    const float ratio = float(count) / float(total);
    return QString::asprintf("%.2f%%", double(ratio) * 100.0);
}
