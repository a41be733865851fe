#include "logic/games/result_import.h"

#include "logic/core/file_names.h"
#include "logic/core/text_util.h"
#include "logic/games/drawing_check.h"
#include "logic/games/drawing_edits.h"

#include <algorithm>
#include <map>

namespace {

std::string plural(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string joined(const std::vector<std::string>& values) {
    std::string out;
    for (const auto& v : values)
        out += (out.empty() ? "" : ", ") + (v.empty() ? std::string("(none)") : v);
    return out;
}

std::vector<std::string> drawNames(const std::vector<DrawTime>& draws) {
    std::vector<std::string> names;
    for (DrawTime d : draws)
        names.push_back(DrawTimeName(d));
    return names;
}

// The history's dates, line by line, and the lines of each date.
struct HistoryDates {
    std::vector<QDate> ofLine;
    std::map<QDate, std::vector<size_t>> linesOfDate;
};

// Throws AppError at the first line that is not a drawing with a date.
HistoryDates datesOf(const Lines& history, int digitCount, const std::string& historyPath) {
    if (auto broken = FirstBrokenLine(historyPath, history, digitCount))
        throw AppError(*broken + " Mend the drawings before importing.");
    HistoryDates dates;
    dates.ofLine.resize(history.size());
    for (size_t i = 0; i < history.size(); ++i) {
        const std::string date = history[i].substr(0, history[i].find(' '));
        dates.ofLine[i] = ParseDrawingDate(date);
        if (!dates.ofLine[i].isValid())
            throw AppError(displayPath(historyPath).toStdString() + ", line " +
                           std::to_string(i + 1) + ": \"" + quotedLine(history[i]) +
                           "\": the date is not M/D/YYYY. Mend the drawings before importing.");
        dates.linesOfDate[dates.ofLine[i]].push_back(i);
    }
    return dates;
}

using Rows = std::vector<const ResultRow*>;

// The chosen rows by date; the others are counted in `leftOut`. Throws
// AppError when the file or the choice leaves no drawing to take.
std::map<QDate, Rows> chosenRows(const ResultFile& file, const ImportChoice& choice, int& leftOut) {
    std::map<QDate, Rows> rowsOfDate;
    for (const auto& row : file.rows) {
        if ((!choice.game.empty() && row.game != choice.game) ||
            (choice.draw && row.draw != choice.draw)) {
            ++leftOut;
            continue;
        }
        rowsOfDate[row.date].push_back(&row);
    }
    if (file.rows.empty())
        throw AppError("The file holds no drawing of " + std::to_string(file.digitCount) +
                       " digits.");
    if (rowsOfDate.empty()) {
        std::string chosen = choice.game;
        if (choice.draw)
            chosen += (chosen.empty() ? "" : " ") + std::string(DrawTimeName(*choice.draw));
        throw AppError("The file holds no drawings of " + chosen + ".");
    }
    return rowsOfDate;
}

// One date's rows in draw order. A row whose draw time the file does not give
// keeps its place in the day as the file lists it; the same drawing listed
// twice counts once.
void putInDrawOrder(Rows& rows, bool newestFirst) {
    if (newestFirst)
        std::reverse(rows.begin(), rows.end());
    std::stable_sort(rows.begin(), rows.end(), [](const ResultRow* a, const ResultRow* b) {
        const int ra = a->draw ? int(*a->draw) : -1, rb = b->draw ? int(*b->draw) : -1;
        return ra < rb;
    });
    rows.erase(std::unique(rows.begin(), rows.end(),
                           [](const ResultRow* a, const ResultRow* b) {
                               return a->draw && a->draw == b->draw && a->number == b->number;
                           }),
               rows.end());
}

std::string lineOf(const ResultRow& row) {
    return DrawingDateText(row.date) + " " + row.number;
}

// New lines by where they go: before history line i (at the end for the
// history's size), either as later draws of the date before (first) or as new
// dates.
struct Anchor {
    Lines laterDraws, newDates, earlierDraws;
};
using Anchors = std::vector<Anchor>;

// A date the history does not hold goes before the first line of a later date.
void placeNewDate(const Rows& rows, const QDate& date, const std::vector<QDate>& historyDates,
                  Anchors& anchors) {
    size_t before = 0;
    while (before < historyDates.size() && historyDates[before] <= date)
        ++before;
    for (const ResultRow* r : rows)
        anchors[before].newDates.push_back(lineOf(*r));
}

// Which of the rows the history's lines `held` of their date hold: matched by
// number in draw order, or else the first ones by place. -1: not held.
std::vector<int> heldRows(const Rows& rows, const std::vector<size_t>& held, const Lines& history) {
    std::vector<int> matchOf(rows.size(), -1);
    size_t h = 0;
    for (size_t k = 0; k < rows.size() && h < held.size(); ++k)
        if (trimmedBlanks(history[held[h]].substr(history[held[h]].find(' ') + 1)) ==
            rows[k]->number)
            matchOf[k] = int(h++);
    if (h < held.size()) {
        std::fill(matchOf.begin(), matchOf.end(), -1);
        for (size_t k = 0; k < rows.size() && k < held.size(); ++k)
            matchOf[k] = int(k);
    }
    return matchOf;
}

// The rows of a date the history holds: those it holds are present, each other
// goes after the held draw before it, or before the date's first line.
void placeDrawsOfHeldDate(const Rows& rows, const std::vector<size_t>& held, const Lines& history,
                          Anchors& anchors, ImportPlan& plan) {
    const std::vector<int> matchOf = heldRows(rows, held, history);
    int lastMatched = -1;
    for (size_t k = 0; k < rows.size(); ++k) {
        if (matchOf[k] >= 0) {
            lastMatched = matchOf[k];
            ++plan.present;
            continue;
        }
        const std::string line = lineOf(*rows[k]);
        if (lastMatched < 0)
            anchors[held.front()].earlierDraws.push_back(line);
        else if (size_t(lastMatched) + 1 < held.size())
            anchors[held[size_t(lastMatched) + 1]].earlierDraws.push_back(line);
        else
            anchors[held.back() + 1].laterDraws.push_back(line);
        ++plan.added;
    }
}

// The merged lines into the plan, with the dates of the added drawings.
void mergeLines(const Lines& history, const Anchors& anchors, ImportPlan& plan) {
    plan.lines.reserve(history.size() + size_t(plan.added));
    for (size_t i = 0; i <= history.size(); ++i) {
        const Anchor& a = anchors[i];
        for (const Lines* part : {&a.laterDraws, &a.newDates, &a.earlierDraws})
            for (const auto& line : *part) {
                plan.lines.push_back(line);
                const QDate d = ParseDrawingDate(line.substr(0, line.find(' ')));
                if (!plan.first.isValid() || d < plan.first)
                    plan.first = d;
                if (!plan.last.isValid() || d > plan.last)
                    plan.last = d;
            }
        if (i < history.size())
            plan.lines.push_back(history[i]);
    }
}

} // namespace

ImportChoice ResolveImportChoice(const ResultFile& file, const ImportRequest& request) {
    ImportChoice choice;
    if (request.fileGame) {
        const std::string wanted = lowered(trimmedBlanks(*request.fileGame));
        auto it = std::find_if(file.games.begin(), file.games.end(),
                               [&](const std::string& g) { return lowered(g) == wanted; });
        if (it == file.games.end())
            throw ImportChoiceError("The file holds no drawings of the game \"" +
                                    *request.fileGame + "\"; its games are: " + joined(file.games) +
                                    ".");
        choice.game = *it;
    } else if (file.games.size() > 1) {
        throw ImportChoiceError("The file holds the drawings of several games: " +
                                joined(file.games) + ". Choose one of them.");
    }

    const std::vector<DrawTime> draws = DrawTimesOf(file, choice.game);
    std::optional<DrawTime> wanted;
    bool asked = false;
    if (request.draw) {
        if (lowered(trimmedBlanks(*request.draw)) == "all")
            return choice;
        wanted = ParseDrawTime(trimmedBlanks(*request.draw));
        if (!wanted)
            throw ImportChoiceError("\"" + *request.draw +
                                    "\" is no draw time (Midday, Day, Evening, Night, all, ...).");
        asked = true;
    } else {
        wanted = ProposedDrawTime(request.gameName);
    }
    if (!wanted)
        return choice;
    if (draws.empty()) {
        // A file without draw times holds the game's one drawing a day.
        if (asked)
            throw ImportChoiceError("The file names no draw times; leave out the draw time.");
        return choice;
    }
    auto holds = [&](DrawTime d) {
        return std::find(draws.begin(), draws.end(), d) != draws.end();
    };
    if (!holds(*wanted)) {
        // Evening and Night are one draw where a lottery has only one of them.
        const DrawTime other = *wanted == DrawTime::Evening ? DrawTime::Night
                               : *wanted == DrawTime::Night ? DrawTime::Evening
                                                            : *wanted;
        if (other == *wanted || !holds(other) || holds(*wanted))
            throw ImportChoiceError(std::string("The file holds no ") + DrawTimeName(*wanted) +
                                    " drawings; its draw times are: " + joined(drawNames(draws)) +
                                    ".");
        wanted = other;
    }
    choice.draw = wanted;
    return choice;
}

ImportPlan PlanImport(const ResultFile& file, const Lines& history, const ImportChoice& choice,
                      const std::string& historyPath) {
    ImportPlan plan;
    plan.refused = file.refused;
    const HistoryDates dates = datesOf(history, file.digitCount, historyPath);
    std::map<QDate, Rows> rowsOfDate = chosenRows(file, choice, plan.leftOut);
    plan.leftOut += file.otherGameRows;

    Anchors anchors(history.size() + 1);
    for (auto& [date, rows] : rowsOfDate) {
        putInDrawOrder(rows, file.newestFirst);
        const auto found = dates.linesOfDate.find(date);
        if (found == dates.linesOfDate.end()) {
            placeNewDate(rows, date, dates.ofLine, anchors);
            plan.added += int(rows.size());
        } else {
            placeDrawsOfHeldDate(rows, found->second, history, anchors, plan);
        }
    }
    mergeLines(history, anchors, plan);
    return plan;
}

std::string ImportSummary(const ImportPlan& plan, size_t shownRefused) {
    std::string text = plural(size_t(plan.added), "new drawing", "new drawings");
    if (plan.added > 0)
        text += " from " + DrawingDateText(plan.first) + " to " + DrawingDateText(plan.last);
    text += "\n" + std::to_string(plan.present) + " already in the history\n";
    text += plural(plan.refused.size(), "line refused", "lines refused");
    for (size_t i = 0; i < plan.refused.size() && i < shownRefused; ++i) {
        const RefusedLine& r = plan.refused[i];
        text += "\n  line " + std::to_string(r.lineNumber) + ": \"" + quotedLine(r.text) + "\" (" +
                r.reason + ")";
    }
    if (plan.refused.size() > shownRefused)
        text += "\n  ...";
    if (plan.leftOut > 0)
        text += "\n" + plural(size_t(plan.leftOut), "drawing", "drawings") +
                " of other games or draw times left out";
    return text;
}
