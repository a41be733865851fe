#include "logic/stats/stats_table.h"

namespace {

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
    std::string text = csvLine(grid.Titles);
    for (const QStringList& row : grid.Rows)
        text += csvLine(row);
    return text;
}

} // namespace

QStringList ValueGrid::rowText(size_t r) const {
    QStringList cells;
    cells.reserve(qsizetype(columns_.size()));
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

StatsGrid VerdictGrid(const std::vector<StatsVerdict>& verdicts) {
    StatsGrid grid;
    grid.Name = "Tests";
    grid.Titles = {"Test", "Drawings", "Chi-square", "Degrees of Freedom", "p", "Verdict"};
    for (const StatsVerdict& v : verdicts) {
        QString subject = v.Subject;
        if (subject.startsWith("the "))
            subject.remove(0, 4);
        subject[0] = subject[0].toUpper();
        grid.Rows.push_back({subject, QString::number(v.Test.Drawings),
                             OneDecimal(v.Test.Statistic), QString::number(v.Test.Degrees),
                             PValue3(v.Test.P), v.text()});
    }
    return grid;
}

std::string StatsPageCsv(const StatsPage& page) {
    std::string text;
    for (size_t i = 0; i < page.Grids.size(); ++i) {
        if (i > 0)
            text += "\n";
        text += csvGrid(page.Grids[i]);
    }
    if (!page.Verdicts.empty())
        text += "\n" + csvGrid(VerdictGrid(page.Verdicts));
    return text;
}
