#include "logic/games/result_import.h"

#include "logic/core/drawing_date.h"
#include "logic/core/text_util.h"
#include "logic/games/drawing_check.h"
#include "logic/games/drawing_edits.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

std::string joined(const std::vector<std::string>& values) {
    std::string out;
    for (const auto& v : values)
        out += (out.empty() ? "" : ", ") + (v.empty() ? std::string("(none)") : v);
    return out;
}

std::vector<std::string> drawNames(const std::vector<DrawTime>& draws) {
    std::vector<std::string> names;
    for (DrawTime d : draws)
        names.push_back(drawTimeName(d));
    return names;
}

// The history's dates, line by line, and the lines of each date.
struct HistoryDates {
    std::vector<QDate> ofLine;
    std::map<QDate, std::vector<size_t>> linesOfDate;
};

// Throws AppError naming the lines that are not drawings with a date.
HistoryDates datesOf(const Lines& history, int digitCount, const std::string& historyPath) {
    if (auto broken = brokenLines(historyPath, history, digitCount))
        throw AppError(*broken + "\nMend the drawings before importing.");
    HistoryDates dates;
    dates.ofLine.resize(history.size());
    for (size_t i = 0; i < history.size(); ++i) {
        dates.ofLine[i] = parseDrawingDate(history[i].substr(0, history[i].find(' ')));
        dates.linesOfDate[dates.ofLine[i]].push_back(i);
    }
    return dates;
}

using Rows = std::vector<const ResultRow*>;

// The chosen rows by date, in file order; the others are counted in the plan.
// Throws AppError when the file or the choice leaves no drawing to take.
std::map<QDate, Rows> chosenRows(const ResultFile& file, const ImportChoice& choice,
                                 ImportPlan& plan) {
    std::map<QDate, Rows> rowsOfDate;
    for (const auto& row : file.rows) {
        if (!choice.game.empty() && row.game != choice.game)
            ++plan.otherGames;
        else if (choice.draw && row.draw != choice.draw)
            ++plan.otherDraws;
        else
            rowsOfDate[row.date].push_back(&row);
    }
    if (file.rows.empty())
        throw AppError("The file holds no drawing of " + std::to_string(file.digitCount) +
                       " digits.");
    if (rowsOfDate.empty()) {
        std::string chosen = choice.game;
        if (choice.draw)
            chosen += (chosen.empty() ? "" : " ") + std::string(drawTimeName(*choice.draw));
        throw AppError("The file holds no drawings of " + chosen + ".");
    }
    return rowsOfDate;
}

// The game's draws a day: how many drawings a date holds at most and, where
// they are known, its draw times in the order of the day.
struct GameDraws {
    size_t perDay = 1;
    std::vector<DrawTime> times;

    // The line of `held` (the lines of a full date) that a row of the draw
    // time `draw` would be, among those not `used`.
    size_t lineOf(std::optional<DrawTime> draw, const std::vector<bool>& used) const {
        const auto pos = draw ? std::find(times.begin(), times.end(), *draw) : times.end();
        if (times.size() == perDay && pos != times.end() && !used[size_t(pos - times.begin())])
            return size_t(pos - times.begin());
        // Draw times unknown: a late draw is the last drawing of the day left.
        if (draw && *draw >= DrawTime::Evening)
            for (size_t h = used.size(); h-- > 0;)
                if (!used[h])
                    return h;
        return size_t(std::find(used.begin(), used.end(), false) - used.begin());
    }
};

GameDraws gameDraws(const HistoryDates& dates, const std::map<QDate, Rows>& rowsOfDate,
                    const ImportChoice& choice) {
    std::set<DrawTime> times(choice.namedDraws.begin(), choice.namedDraws.end());
    for (const auto& [date, rows] : rowsOfDate)
        for (const ResultRow* r : rows)
            if (r->draw)
                times.insert(*r->draw);
    GameDraws game{std::max<size_t>(1, times.size()), {times.begin(), times.end()}};
    for (const auto& [date, lines] : dates.linesOfDate)
        game.perDay = std::max(game.perDay, lines.size());
    return game;
}

SetAsideRow setAside(const ResultRow& row, std::string keptNumber, int keptLine) {
    return {row.lineNumber, row.date, row.draw, row.number, std::move(keptNumber), keptLine};
}

std::string lineOf(const ResultRow& row) {
    return drawingDateText(row.date) + " " + row.number;
}

std::string numberOf(const std::string& historyLine) {
    return trimmedBlanks(historyLine.substr(historyLine.find(' ') + 1));
}

// A row of a date that is taken, and the history's line of the date it is
// (held, or in conflict with it); -1: a new drawing.
struct DayRow {
    const ResultRow* row;
    int held = -1;
};

// One date's rows against the history's lines `held` of the date. A row whose
// number the date holds is present. Of the others, the first row of a draw
// time is taken, a later one (or one of the draw time of a present row) is a
// duplicate or a conflict; rows without a draw time are taken up to the game's
// draws a day. A taken row goes where the date has room, else it conflicts
// with the held line of its draw time. Returns the taken rows in file order.
std::vector<DayRow> sortOutDay(const Rows& rows, const std::vector<size_t>& held,
                               const Lines& history, const GameDraws& game, ImportPlan& plan) {
    std::vector<bool> used(held.size(), false);
    std::vector<DayRow> taken;
    Rows rest;
    for (const ResultRow* r : rows) {
        size_t h = 0;
        while (h < held.size() && (used[h] || numberOf(history[held[h]]) != r->number))
            ++h;
        if (h == held.size()) {
            rest.push_back(r);
            continue;
        }
        used[h] = true;
        taken.push_back({r, int(h)});
        ++plan.present;
    }
    auto undrawn = size_t(
        std::count_if(taken.begin(), taken.end(), [](const DayRow& t) { return !t.row->draw; }));
    for (const ResultRow* r : rest) {
        auto same = std::find_if(taken.begin(), taken.end(), [&](const DayRow& t) {
            return t.row->draw == r->draw && (r->draw || t.row->number == r->number);
        });
        if (same == taken.end() && !r->draw && undrawn == game.perDay)
            same = std::find_if(taken.begin(), taken.end(),
                                [](const DayRow& t) { return !t.row->draw; });
        if (same == taken.end()) {
            undrawn += r->draw ? 0 : 1;
            taken.push_back({r});
            continue;
        }
        if (same->row->number == r->number)
            plan.duplicates.push_back(setAside(*r, r->number, same->row->lineNumber));
        else // the history's number where the history holds the kept row
            plan.conflicts.push_back(
                setAside(*r, same->row->number, same->held >= 0 ? 0 : same->row->lineNumber));
    }
    size_t room = game.perDay > held.size() ? game.perDay - held.size() : 0;
    for (DayRow& t : taken) {
        if (t.held >= 0 || held.empty())
            continue;
        if (room > 0) {
            --room;
            continue;
        }
        const size_t h = game.lineOf(t.row->draw, used);
        if (h == held.size())
            continue; // cannot happen: a date's rows are at most its draws a day
        t.held = int(h);
        used[h] = true;
        plan.conflicts.push_back(setAside(*t.row, numberOf(history[held[h]]), 0));
    }
    std::sort(taken.begin(), taken.end(), [](const DayRow& a, const DayRow& b) {
        return a.row->lineNumber < b.row->lineNumber;
    });
    return taken;
}

// One date's rows in draw order. A row whose draw time the file does not give
// keeps its place in the day as the file lists it.
void putInDrawOrder(std::vector<DayRow>& rows, bool newestFirst) {
    if (newestFirst)
        std::reverse(rows.begin(), rows.end());
    std::stable_sort(rows.begin(), rows.end(), [](const DayRow& a, const DayRow& b) {
        const int ra = a.row->draw ? int(*a.row->draw) : -1;
        const int rb = b.row->draw ? int(*b.row->draw) : -1;
        return ra < rb;
    });
}

// New lines by where they go: before history line i (at the end for the
// history's size), either as later draws of the date before (first) or as new
// dates.
struct Anchor {
    Lines laterDraws, newDates, earlierDraws;
};
using Anchors = std::vector<Anchor>;

// A new line into the plan's draw notes where its row names its draw: a
// morning or midday drawing is the midday of a game drawn twice a day, an
// evening or night drawing its evening.
void noteDraw(const ResultRow& row, const std::string& line, ImportPlan& plan) {
    if (row.draw)
        plan.said.push_back(
            {line, *row.draw <= DrawTime::Midday ? SaidDraw::Midday : SaidDraw::Evening});
}

// A date the history does not hold goes before the first line of a later date.
void placeNewDate(const std::vector<DayRow>& rows, const QDate& date,
                  const std::vector<QDate>& historyDates, Anchors& anchors, ImportPlan& plan) {
    size_t before = 0;
    while (before < historyDates.size() && historyDates[before] <= date)
        ++before;
    for (const DayRow& r : rows) {
        anchors[before].newDates.push_back(lineOf(*r.row));
        noteDraw(*r.row, anchors[before].newDates.back(), plan);
    }
    plan.added += int(rows.size());
}

// The new rows of a date the history holds (`held`): each goes after the held
// draw before it, or before the date's first line; a late draw that no held
// drawing follows ends the day.
void placeDrawsOfHeldDate(const std::vector<DayRow>& rows, const std::vector<size_t>& held,
                          Anchors& anchors, ImportPlan& plan) {
    int lastHeld = -1;
    for (size_t k = 0; k < rows.size(); ++k) {
        if (rows[k].held >= 0) {
            lastHeld = rows[k].held;
            continue;
        }
        const std::string line = lineOf(*rows[k].row);
        noteDraw(*rows[k].row, line, plan);
        const bool late =
            rows[k].row->draw && *rows[k].row->draw >= DrawTime::Evening &&
            std::all_of(rows.begin() + k, rows.end(), [](const DayRow& r) { return r.held < 0; });
        if (lastHeld < 0 && !late)
            anchors[held.front()].earlierDraws.push_back(line);
        else if (!late && size_t(lastHeld) + 1 < held.size())
            anchors[held[size_t(lastHeld) + 1]].earlierDraws.push_back(line);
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
                const QDate d = parseDrawingDate(line.substr(0, line.find(' ')));
                if (!plan.first.isValid() || d < plan.first)
                    plan.first = d;
                if (!plan.last.isValid() || d > plan.last)
                    plan.last = d;
            }
        if (i < history.size())
            plan.lines.push_back(history[i]);
    }
}

std::string dateAndDraw(const SetAsideRow& row) {
    std::string text = drawingDateText(row.date);
    if (row.draw)
        text += std::string(" ") + drawTimeName(*row.draw);
    return text;
}

std::string fileNumber(const std::string& number, int line) {
    return "file " + number + " (line " + std::to_string(line) + ")";
}

// A heading, then the first `shown` entries, one a line, and how many more.
template <class T, class Entry>
std::string listed(const std::vector<T>& entries, const std::string& heading, size_t shown,
                   Entry entry) {
    std::string text = "\n" + heading;
    for (size_t i = 0; i < entries.size() && i < shown; ++i)
        text += "\n  " + entry(entries[i]);
    if (entries.size() > shown)
        text += "\n  and " + std::to_string(entries.size() - shown) + " more";
    return text;
}

} // namespace

ImportChoice resolveImportChoice(const ResultFile& file, const ImportRequest& request) {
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

    const std::vector<DrawTime> draws = drawTimesOf(file, choice.game);
    std::optional<DrawTime> wanted;
    bool asked = false;
    if (request.draw) {
        if (lowered(trimmedBlanks(*request.draw)) == "all")
            return choice;
        wanted = parseDrawTime(trimmedBlanks(*request.draw));
        if (!wanted)
            throw ImportChoiceError("\"" + *request.draw +
                                    "\" is no draw time (Midday, Day, Evening, Night, all, ...).");
        asked = true;
    } else {
        wanted = proposedDrawTime(request.gameName);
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
            throw ImportChoiceError(std::string("The file holds no ") + drawTimeName(*wanted) +
                                    " drawings; its draw times are: " + joined(drawNames(draws)) +
                                    ".");
        wanted = other;
    }
    choice.draw = wanted;
    return choice;
}

ImportPlan planImport(const ResultFile& file, const Lines& history, const ImportChoice& choice,
                      const std::string& historyPath) {
    ImportPlan plan;
    plan.refused = file.refused;
    plan.otherGames = file.otherGameRows;
    const HistoryDates dates = datesOf(history, file.digitCount, historyPath);
    std::map<QDate, Rows> rowsOfDate = chosenRows(file, choice, plan);
    const GameDraws game = gameDraws(dates, rowsOfDate, choice);

    Anchors anchors(history.size() + 1);
    const std::vector<size_t> noLines;
    for (const auto& [date, rows] : rowsOfDate) {
        const auto found = dates.linesOfDate.find(date);
        const std::vector<size_t>& held =
            found == dates.linesOfDate.end() ? noLines : found->second;
        std::vector<DayRow> day = sortOutDay(rows, held, history, game, plan);
        putInDrawOrder(day, file.newestFirst);
        if (held.empty())
            placeNewDate(day, date, dates.ofLine, anchors, plan);
        else
            placeDrawsOfHeldDate(day, held, anchors, plan);
    }
    mergeLines(history, anchors, plan);
    // A game drawn once a day has no draw to tell.
    if (game.perDay < 2)
        plan.said.clear();
    return plan;
}

std::string importSummary(const ImportPlan& plan, size_t shown) {
    std::string text = countedText(size_t(plan.added), "new drawing", "new drawings");
    if (plan.added > 0)
        text += " from " + drawingDateText(plan.first) + " to " + drawingDateText(plan.last);
    text += "\n" + std::to_string(plan.present) + " already in the history";
    if (!plan.conflicts.empty())
        text += listed(plan.conflicts,
                       countedText(plan.conflicts.size(), "conflict", "conflicts") +
                           ", the number listed first kept:",
                       shown,
                       [](const SetAsideRow& c) {
                           return dateAndDraw(c) + ": " +
                                  (c.keptLine ? fileNumber(c.keptNumber, c.keptLine)
                                              : "history " + c.keptNumber) +
                                  ", " + fileNumber(c.number, c.lineNumber);
                       }) +
                "\n  To take another number, edit the drawing in Edit Drawings.";
    if (!plan.duplicates.empty())
        text += listed(plan.duplicates,
                       countedText(plan.duplicates.size(), "row", "rows") +
                           " repeating a drawing left out",
                       shown, [](const SetAsideRow& d) {
                           return "line " + std::to_string(d.lineNumber) + ": " + dateAndDraw(d) +
                                  " " + d.number + ", as line " + std::to_string(d.keptLine);
                       });
    text += listed(plan.refused, countedText(plan.refused.size(), "line refused", "lines refused"),
                   shown, [](const RefusedLine& r) {
                       return "line " + std::to_string(r.lineNumber) + ": \"" + quotedLine(r.text) +
                              "\"" + " (" + r.reason + ")";
                   });
    if (plan.otherGames > 0)
        text += "\n" + countedText(size_t(plan.otherGames), "drawing", "drawings") +
                " of other games left out";
    if (plan.otherDraws > 0)
        text += "\n" + countedText(size_t(plan.otherDraws), "drawing", "drawings") +
                " of other draw times left out";
    return text;
}
