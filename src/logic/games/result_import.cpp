#include "logic/games/result_import.h"

#include "logic/core/file_names.h"
#include "logic/games/drawing_check.h"
#include "logic/games/drawing_edits.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace {

std::string lower(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trimBlanks(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t'))
        ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t'))
        --e;
    return text.substr(b, e - b);
}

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

} // namespace

ImportChoice ResolveImportChoice(const ResultFile& file, const ImportRequest& request) {
    ImportChoice choice;
    if (request.fileGame) {
        const std::string wanted = lower(trimBlanks(*request.fileGame));
        auto it = std::find_if(file.games.begin(), file.games.end(),
                               [&](const std::string& g) { return lower(g) == wanted; });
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
        if (lower(trimBlanks(*request.draw)) == "all")
            return choice;
        wanted = ParseDrawTime(trimBlanks(*request.draw));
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

    if (auto broken = FirstBrokenLine(historyPath, history, file.digitCount))
        throw AppError(*broken + " Mend the drawings before importing.");
    std::vector<QDate> historyDates(history.size());
    std::map<QDate, std::vector<size_t>> linesOfDate;
    for (size_t i = 0; i < history.size(); ++i) {
        const std::string date = history[i].substr(0, history[i].find(' '));
        historyDates[i] = ParseDrawingDate(date);
        if (!historyDates[i].isValid())
            throw AppError(displayPath(historyPath).toStdString() + ", line " +
                           std::to_string(i + 1) + ": \"" + history[i] +
                           "\": the date is not M/D/YYYY. Mend the drawings before importing.");
        linesOfDate[historyDates[i]].push_back(i);
    }

    // The chosen rows by date, each date's in draw order. A row whose draw time
    // the file does not give keeps its place in the day as the file lists it.
    std::map<QDate, std::vector<const ResultRow*>> rowsOfDate;
    for (const auto& row : file.rows) {
        if ((!choice.game.empty() && row.game != choice.game) ||
            (choice.draw && row.draw != choice.draw)) {
            ++plan.leftOut;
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
    plan.leftOut += file.otherGameRows;

    // New lines by where they go: before history line i (index size: at the end),
    // either as later draws of the date before (first) or as new dates.
    struct Anchor {
        Lines laterDraws, newDates, earlierDraws;
    };
    std::vector<Anchor> anchors(history.size() + 1);
    auto lineOf = [](const ResultRow& r) { return DrawingDateText(r.date) + " " + r.number; };

    for (auto& [date, rows] : rowsOfDate) {
        if (file.newestFirst)
            std::reverse(rows.begin(), rows.end());
        std::stable_sort(rows.begin(), rows.end(), [](const ResultRow* a, const ResultRow* b) {
            const int ra = a->draw ? int(*a->draw) : -1, rb = b->draw ? int(*b->draw) : -1;
            return ra < rb;
        });
        // The same drawing listed twice in the file counts once.
        rows.erase(std::unique(rows.begin(), rows.end(),
                               [](const ResultRow* a, const ResultRow* b) {
                                   return a->draw && a->draw == b->draw && a->number == b->number;
                               }),
                   rows.end());

        const auto found = linesOfDate.find(date);
        if (found == linesOfDate.end()) {
            size_t before = 0;
            while (before < history.size() && historyDates[before] <= date)
                ++before;
            for (const ResultRow* r : rows)
                anchors[before].newDates.push_back(lineOf(*r));
            plan.added += int(rows.size());
        } else {
            const std::vector<size_t>& held = found->second;
            // Which of the file's draws the history holds: matched by number in
            // draw order, or else the first ones by place.
            std::vector<int> matchOf(rows.size(), -1);
            size_t h = 0;
            for (size_t k = 0; k < rows.size() && h < held.size(); ++k)
                if (trimBlanks(history[held[h]].substr(history[held[h]].find(' ') + 1)) ==
                    rows[k]->number)
                    matchOf[k] = int(h++);
            if (h < held.size()) {
                std::fill(matchOf.begin(), matchOf.end(), -1);
                for (size_t k = 0; k < rows.size() && k < held.size(); ++k)
                    matchOf[k] = int(k);
            }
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
    }

    // Dates of the added drawings, and the merged lines.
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
        text +=
            "\n  line " + std::to_string(r.lineNumber) + ": \"" + r.text + "\" (" + r.reason + ")";
    }
    if (plan.refused.size() > shownRefused)
        text += "\n  ...";
    if (plan.leftOut > 0)
        text += "\n" + plural(size_t(plan.leftOut), "drawing", "drawings") +
                " of other games or draw times left out";
    return text;
}
