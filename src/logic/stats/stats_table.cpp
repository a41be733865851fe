/*
 * Turns statistics pages into CSV text and builds the shared grids for tests and longest skips.
 * statsPageCsv is the entry point: it adds a Mark column beside each z column of the page's grids
 * and appends the verdict and longest-skip grids. It then writes each grid through csvGrid,
 * csvLine and csvCell. ValueGrid::rowText turns a stored row back into one text per column.
 */
#include "logic/stats/stats_table.h"

#include <algorithm>
#include <map>

namespace {

// Cells are written as Latin-1. Only a cell that holds a comma, a quote, CR or LF is quoted, and
// each quote inside it is doubled, so a"b becomes "a""b".
std::string csvCell(const QString& cell) {
    std::string text = cell.toLatin1().toStdString();
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string csvLine(const QStringList& cells) {
    std::string line;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += ',';
        line += csvCell(cells[i]);
    }
    return line + "\n";
}

std::string csvGrid(const StatsGrid& grid) {
    std::string text = csvLine(grid.titles);
    for (const QStringList& row : grid.rows)
        text += csvLine(row);
    return text;
}

// The grid with a "Mark" column after each z column, saying what the page
// marks there: "high", "low" or nothing.
StatsGrid withMarkColumns(const StatsGrid& grid) {
    // The marks are copied into a map so that a cell marked twice keeps its last mark and each
    // cell can be looked up by (row, column).
    std::map<std::pair<int, int>, CellMark> marks;
    for (const auto& [at, how] : grid.marks)
        marks[at] = how;
    StatsGrid out;
    out.name = grid.name;
    std::vector<int> zColumns;
    for (qsizetype c = 0; c < grid.titles.size(); ++c) {
        const QString& title = grid.titles[c];
        out.titles << title;
        // A z column is one titled "z" or ending in " z". Its Mark title replaces the final z, so
        // "Front z" gives "Front Mark" and "z" gives "Mark".
        if (title == "z" || title.endsWith(" z")) {
            zColumns.push_back(int(c));
            out.titles << title.left(title.size() - 1) + "Mark";
        }
    }
    for (size_t r = 0; r < grid.rows.size(); ++r) {
        QStringList row;
        for (qsizetype c = 0; c < grid.rows[r].size(); ++c) {
            row << grid.rows[r][c];
            // Marks outside z columns do not reach the CSV. The lookup uses the original column
            // index, which the added Mark columns do not shift.
            if (std::find(zColumns.begin(), zColumns.end(), int(c)) == zColumns.end())
                continue;
            const auto mark = marks.find({int(r), int(c)});
            // Above gives "high"; any other mark gives "low".
            row << (mark == marks.end()               ? QString()
                    : mark->second == CellMark::Above ? QString("high")
                                                      : QString("low"));
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

} // namespace

QStringList ValueGrid::rowText(size_t r) const {
    QStringList cells;
    cells.reserve(qsizetype(columns_.size()));
    // Every column starts empty so that unset cells show as empty text. A column set twice in one
    // row keeps the later value.
    for (size_t c = 0; c < columns_.size(); ++c)
        cells << QString();
    const auto [begin, end] = row(r);
    for (const Cell* cell = begin; cell != end; ++cell) {
        if (cell->isText) {
            const std::string_view t = text(*cell);
            cells[cell->column] = QString::fromLatin1(t.data(), qsizetype(t.size()));
        } else {
            cells[cell->column] = QString::number(cell->value);
        }
    }
    return cells;
}

StatsGrid verdictGrid(const std::vector<StatsVerdict>& verdicts) {
    StatsGrid grid;
    grid.name = "Tests";
    grid.titles = {"Test", "Drawings", "Chi-square", "Degrees of Freedom", "p", "Verdict"};
    for (const StatsVerdict& v : verdicts) {
        QString subject = v.subject;
        // Subjects are shown from their noun onward, so "the front pairs" becomes "Front pairs".
        if (subject.startsWith("the "))
            subject.remove(0, 4);
        subject[0] = subject[0].toUpper();
        // Without drawings there is no statistic to show, only the count.
        const bool tested = v.test.judged();
        grid.rows.push_back({subject, QString::number(v.test.drawings),
                             tested ? oneDecimal(v.test.statistic) : QString(),
                             tested ? QString::number(v.test.degrees) : QString(),
                             tested ? pValue3(v.test.p) : QString(), v.text()});
    }
    return grid;
}

QString longestSkipText(const LongestSkip& skip) {
    // The singular "drawing" is used only for a skip of exactly 1.
    return skip.column + ": " + skip.patterns + ", away " + groupedNumber(skip.skip) +
           (skip.skip == 1 ? " drawing: " : " drawings: ") + chanceText(skip.alone) +
           " alone, up to " + chanceText(skip.some) + " for any of the page";
}

StatsGrid longestSkipGrid(const std::vector<LongestSkip>& skips) {
    StatsGrid grid;
    grid.name = "Longest Skips";
    grid.titles = {"Skip Column", "Patterns", "Skip", "Chance Alone", "Chance for Some Pattern",
                   "Mark"};
    for (const LongestSkip& s : skips)
        grid.rows.push_back({s.column, s.patterns, QString::number(s.skip), chanceText(s.alone),
                             chanceText(s.some), s.marked ? "long" : ""});
    return grid;
}

std::string statsPageCsv(const StatsPage& page) {
    // A page with a note writes the note alone and drops everything else, the judgement included.
    if (!page.note.isEmpty())
        return page.note.toStdString() + "\n";
    std::vector<StatsGrid> grids;
    for (const StatsGrid& grid : page.grids)
        grids.push_back(withMarkColumns(grid));
    if (!page.verdicts.empty())
        grids.push_back(verdictGrid(page.verdicts));
    if (!page.longestSkips.empty())
        grids.push_back(longestSkipGrid(page.longestSkips));
    std::string text;
    // Grids are separated by one empty line. The judgement follows after another empty line,
    // written as a single CSV cell.
    for (size_t i = 0; i < grids.size(); ++i) {
        if (i > 0)
            text += "\n";
        text += csvGrid(grids[i]);
    }
    if (!page.judgement.isEmpty())
        text += "\n" + csvCell(page.judgement) + "\n";
    return text;
}
