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
    std::string text = csvLine(grid.titles);
    for (const QStringList& row : grid.rows)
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

StatsGrid verdictGrid(const std::vector<StatsVerdict>& verdicts) {
    StatsGrid grid;
    grid.name = "Tests";
    grid.titles = {"Test", "Drawings", "Chi-square", "Degrees of Freedom", "p", "Verdict"};
    for (const StatsVerdict& v : verdicts) {
        QString subject = v.subject;
        if (subject.startsWith("the "))
            subject.remove(0, 4);
        subject[0] = subject[0].toUpper();
        // Without drawings there is no statistic to show, only the count.
        const bool tested = v.test.drawings > 0;
        grid.rows.push_back({subject, QString::number(v.test.drawings),
                             tested ? oneDecimal(v.test.statistic) : QString(),
                             tested ? QString::number(v.test.degrees) : QString(),
                             tested ? pValue3(v.test.p) : QString(), v.text()});
    }
    return grid;
}

std::string statsPageCsv(const StatsPage& page) {
    if (!page.note.isEmpty())
        return page.note.toStdString() + "\n";
    std::string text;
    for (size_t i = 0; i < page.grids.size(); ++i) {
        if (i > 0)
            text += "\n";
        text += csvGrid(page.grids[i]);
    }
    if (!page.verdicts.empty())
        text += "\n" + csvGrid(verdictGrid(page.verdicts));
    return text;
}
