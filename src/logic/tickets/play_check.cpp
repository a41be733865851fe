/*
 * Finds the history drawings each saved play covers, prices its winning tickets, and turns the
 * results into messages and grids. DrawingNames underlies most functions: it keeps a history's
 * dated lines with their place on the date and names each drawing, adding its draw in a game drawn
 * twice. checkPlays pairs coveredDrawings with playWinsOn for every play, records each new or
 * corrected drawing in the play's sorted checked list, and writes the ledger only when something
 * changed. playsCheckLine sums that result up. The grids and totals recompute wins from each
 * play's checked drawings through tallyOf, and costs through playCost.
 */
#include "logic/tickets/play_check.h"

#include "logic/core/app_state.h"
#include "logic/core/drawing_date.h"
#include "logic/core/errors.h"
#include "logic/core/number_metrics.h"
#include "logic/core/text_util.h"
#include "logic/games/drawing_check.h"
#include "logic/games/drawing_edits.h"
#include "logic/games/drawing_range.h"
#include "logic/games/result_file.h"
#include "logic/money/ticket_prize.h"
#include "logic/tickets/ticket_list.h"
#include "logic/tickets/winning_check.h"

#include <algorithm>
#include <map>

namespace {

// Each byte of s becomes one character.
QString text(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// The drawings of a history by their place, with the name each goes by.
class DrawingNames {
public:
    DrawingNames(const DrawingHistory& history, const std::string& gameName)
        : twice_(gameDrawsTwice(history, gameName)) {
        const std::vector<LineDraw> draws = lineDraws(history);
        int place = 0;
        for (size_t i = 0; i < history.size(); ++i) {
            // Place counts a date's drawings by consecutive lines: 1 on a new date, 2 on the next
            // line with the same date; a date met again after other dates starts over at 1.
            place = i > 0 && history[i - 1].date == history[i].date ? place + 1 : 1;
            const QDate& date = history[i].date.day();
            // Lines without a valid date, and any third line of one date, are left out of lines_
            // and so out of every check.
            if (date.isValid() && place <= 2)
                lines_.push_back({{date, place}, i, draws[i]});
        }
        // emplace keeps the first line of a repeated DrawingPlace, so name() looks up that line's
        // draw.
        for (const Line& l : lines_)
            draws_.emplace(l.drawing, l.draw);
    }

    struct Line {
        DrawingPlace drawing;
        size_t index;
        LineDraw draw;
    };
    const std::vector<Line>& lines() const { return lines_; }
    bool twice() const { return twice_; }

    std::string name(const DrawingPlace& d, std::optional<LineDraw> draw = std::nullopt) const {
        std::string out = drawingDateText(d.date);
        if (!twice_)
            return out;
        // A drawing not in the history falls back on its place: place 2 reads as evening, any
        // other place as midday.
        if (!draw) {
            const auto found = draws_.find(d);
            draw = found != draws_.end() ? found->second
                   : d.place == 2        ? LineDraw::Evening
                                         : LineDraw::Midday;
        }
        switch (*draw) {
        case LineDraw::Midday:
            return out + " midday";
        case LineDraw::Evening:
            return out + " evening";
        case LineDraw::Unknown:
            break;
        }
        return out + " (draw not known)";
    }

private:
    bool twice_;
    std::vector<Line> lines_;
    std::map<DrawingPlace, LineDraw> draws_;
};

std::string coverText(const SavedPlay& play, const DrawingNames& names) {
    const PlayCover& c = play.cover;
    // The draw word appears only when the game draws twice and the play takes one draw; it carries
    // its own trailing blank.
    const std::string draw = c.draw == DrawChoice::Whole || !names.twice()
                                 ? std::string()
                                 : std::string(drawChoiceWord(c.draw)) + " ";
    if (c.span == PlaySpan::Dates)
        return drawingDateText(c.from) + " to " + drawingDateText(c.to) +
               (draw.empty() ? "" : ", " + draw + "drawings");
    // Count 5 with no draw word gives "5 drawings", so the text reads "next 5 drawings after
    // <name>", or "the first 5 drawings" when there is no `after`.
    const std::string what =
        c.count == 1 ? draw + "drawing" : std::to_string(c.count) + " " + draw + "drawings";
    if (!c.after)
        return "the first " + what;
    return "next " + what + " after " + names.name(*c.after);
}

WinTally tallyOf(const SavedPlay& play, const PlayGame& game) {
    WinTally tally;
    // Wins come from playWinsOn on each stored checked drawing, so they follow the game's current
    // prize table.
    for (const CheckedDrawing& d : play.checked)
        for (const PlayWin& w : playWinsOn(play, d, game))
            tally.add(w);
    return tally;
}

std::optional<Cents> playCost(const SavedPlay& play, bool twice, int digitCount) {
    const auto perDrawing = playCostPerDrawing(play, digitCount);
    if (!perDrawing)
        return std::nullopt;
    // A per-drawing cost of 100 cents over 20 planned drawings gives 2000 cents.
    return *perDrawing * plannedDrawings(play, twice);
}

std::string prizesText(const WinTally& t) {
    // No wins shows a zero amount. When every prize is unknown, no amount is shown. A mix shows
    // the known sum and the count left out, "$40 + 1 not known".
    if (t.wins == 0)
        return roundDollarText(0);
    if (t.prizesNotKnown == t.wins)
        return "prize not known";
    std::string out = roundDollarText(t.prizeCents);
    if (t.prizesNotKnown > 0)
        out += " + " + std::to_string(t.prizesNotKnown) + " not known";
    return out;
}

} // namespace

PlayGame playGameOf(const std::string& workFolder, const std::string& gameName, int digitCount) {
    PlayGame game{gameName, digitCount, std::nullopt, {}};
    try {
        // A table for another digit count is dropped with a note. Any AppError becomes the note
        // instead of escaping. Either way the game has no table, and its prizes are not known.
        game.table = findPrizeTable(prizeFolder(workFolder), gameName);
        if (game.table && game.table->digitCount != digitCount) {
            game.tableProblem = "The prize table \"" + game.table->path + "\" is for a game of " +
                                std::to_string(game.table->digitCount) + " digits.";
            game.table.reset();
        }
    } catch (const AppError& e) {
        game.tableProblem = e.what();
    }
    return game;
}

bool gameDrawsTwice(const DrawingHistory& history, const std::string& gameName) {
    return holdsTwoDrawingsADate(history) || namedDrawTimes(gameName).size() >= 2;
}

std::optional<DrawingPlace> newestDrawing(const DrawingHistory& history) {
    // The game name only decides twice_, which is not used here.
    const DrawingNames names(history, {});
    if (names.lines().empty())
        return std::nullopt;
    // Takes the greatest drawing by DrawingPlace's own order among the kept lines, wherever it
    // sits in the file.
    return std::max_element(names.lines().begin(), names.lines().end(),
                            [](const auto& a, const auto& b) { return a.drawing < b.drawing; })
        ->drawing;
}

std::vector<CoveredDrawing> coveredDrawings(const SavedPlay& play, const DrawingHistory& history,
                                            const PlayGame& game) {
    const DrawingNames names(history, game.name);
    const PlayCover& c = play.cover;
    std::vector<CoveredDrawing> out;
    for (const DrawingNames::Line& line : names.lines()) {
        // Only pushed drawings count, so the lines skipped below do not use up a Next play's N.
        if (c.span == PlaySpan::Next && int(out.size()) >= c.count)
            break;
        // When one draw is chosen, a line whose draw is Unknown never matches it.
        if (names.twice() && c.draw != DrawChoice::Whole &&
            line.draw != (c.draw == DrawChoice::Evening ? LineDraw::Evening : LineDraw::Midday))
            continue;
        const DrawingPlace& d = line.drawing;
        // A Next span takes drawings strictly after `after`, or every drawing when there is none.
        // A date span takes dates from `from` to `to`, both included.
        if (c.span == PlaySpan::Next ? c.after && !(*c.after < d)
                                     : d.date < c.from || c.to < d.date)
            continue;
        // A line whose number is not a ticket of the game's digits is skipped and does not count
        // toward N.
        const auto digits = ticketDigits(history[line.index].numberText, game.digitCount);
        if (!digits)
            continue;
        out.push_back({d, names.name(d, line.draw), ticketLine(*digits)});
    }
    return out;
}

int plannedDrawings(const SavedPlay& play, bool drawsTwice) {
    const PlayCover& c = play.cover;
    if (c.span == PlaySpan::Next)
        return c.count;
    // Both ends count: over a ten-day span daysTo gives 9, so 10 drawings, or 20 when the game
    // draws twice and the play takes both draws.
    const int days = int(c.from.daysTo(c.to)) + 1;
    return drawsTwice && c.draw == DrawChoice::Whole ? 2 * days : days;
}

std::optional<Cents> playCostPerDrawing(const SavedPlay& play, int digitCount) {
    if (!play.stake)
        return std::nullopt;
    // Lines that are not tickets of the game add nothing to the cost.
    Cents cost = 0;
    for (const std::string& t : play.tickets)
        if (const auto digits = ticketDigits(t, digitCount))
            cost += ticketCost(Play{play.wager, *play.stake}, *digits);
    return cost;
}

std::vector<PlayWin> playWinsOn(const SavedPlay& play, const CheckedDrawing& drawing,
                                const PlayGame& game) {
    std::vector<PlayWin> wins;
    const auto drawn = ticketDigits(drawing.number, game.digitCount);
    // A drawn number that is not of the game's digits gives no wins.
    if (!drawn)
        return wins;
    // Without a stake the wins are still found, every prize not known.
    const Play priced{play.wager, play.stake.value_or(0)};
    // A version is looked up only when the game has a table and the play has a stake, and it is
    // the one for the drawing's date.
    const PrizeVersion* version =
        game.table && play.stake ? game.table->versionOn(drawing.drawing.date) : nullptr;
    std::string kind = wagerName(play.wager);
    // The box name comes from the drawn number, so every winning ticket on this drawing shares one
    // kind, such as "Box 6-way".
    if (play.wager == Wager::Box || play.wager == Wager::StraightBox)
        if (const std::string box = boxName(*drawn); !box.empty())
            kind += " " + box;
    for (const std::string& t : play.tickets) {
        const auto digits = ticketDigits(t, game.digitCount);
        if (!digits)
            continue;
        const TicketPrize p = prizeOfTicket(version, game.digitCount, priced, *digits, *drawn);
        if (p.won())
            wins.push_back({t, kind, p.cents, p.unknown == 0});
    }
    return wins;
}

// Every win counts once. Its known cents are added even when prizeKnown is false, and it then also
// counts as not known.
void WinTally::add(const PlayWin& win) {
    ++wins;
    prizeCents += win.cents;
    prizesNotKnown += win.prizeKnown ? 0 : 1;
}

void WinTally::add(const WinTally& other) {
    wins += other.wins;
    prizeCents += other.prizeCents;
    prizesNotKnown += other.prizesNotKnown;
}

PlaysCheck checkPlays(const std::string& ledgerPath, const DrawingHistory& history,
                      const PlayGame& game) {
    PlaysCheck check;
    check.tableProblem = game.tableProblem;
    PlayLedger ledger = readPlayLedger(ledgerPath, game.digitCount);
    for (SavedPlay& play : ledger.plays) {
        bool checkedNow = false;
        for (const CoveredDrawing& c : coveredDrawings(play, history, game)) {
            // play.checked is kept sorted by drawing. lower_bound finds either the record or the
            // place to insert one, and inserting there keeps the order for the next search.
            auto at = std::lower_bound(
                play.checked.begin(), play.checked.end(), c.drawing,
                [](const CheckedDrawing& k, const DrawingPlace& d) { return k.drawing < d; });
            const CheckedDrawing record{c.drawing, c.number};
            // The same drawing with another number means the history was corrected: the record is
            // replaced and the wins are found again. With the same number it is already checked,
            // adds nothing, and causes no write.
            if (at != play.checked.end() && at->drawing == c.drawing) {
                if (at->number == c.number)
                    continue;
                *at = record;
            } else {
                play.checked.insert(at, record);
            }
            check.checked.push_back({play.id, c, playWinsOn(play, record, game)});
            checkedNow = true;
        }
        // A play counts once, however many drawings it gained.
        check.playsChecked += checkedNow ? 1 : 0;
    }
    // A check that found nothing new leaves the ledger file untouched.
    if (!check.checked.empty()) {
        writePlayLedger(ledgerPath, ledger);
        check.written = true;
    }
    return check;
}

PlaysCheck checkGamePlays(const GameFolder& folder, const PlayGame& game) {
    // No game, no plays file, or no history gives an empty result, and nothing is written.
    if (!folder.isGame() || !pathExists(folder.plays()))
        return {};
    const SharedHistory history = readDrawingHistory(folder.history(), game.digitCount);
    if (!history)
        return {};
    return checkPlays(folder.plays(), *history, game);
}

std::string checkLoadedGamePlays(const AppState& state) {
    const GameFolder folder = gameFolderOf(state);
    // Most games have no plays: their prize tables are not read for nothing.
    if (!folder.isGame() || !pathExists(folder.plays()))
        return {};
    // An AppError thrown by the check becomes the returned message. playsCheckLine gives an empty
    // line when nothing was new.
    try {
        return playsCheckLine(checkGamePlays(
            gameFolderOf(state), playGameOf(state.appDir, state.gameName, state.digitCount)));
    } catch (const AppError& e) {
        return std::string("The plays were not checked: ") + e.what();
    }
}

SavedPlay newSavedPlay(const Lines& list, Wager wager, std::optional<Cents> stake, PlayCover cover,
                       const QDate& today, const DrawingHistory& history, int digitCount) {
    if (list.empty())
        throw AppError("The ticket list is empty: build or add the tickets to play first.");
    std::string bad;
    int badCount = 0;
    // By short-circuit, badCount grows only for lines that fail. It keeps counting past five so
    // the message can say how many more: 8 bad lines list the first five and end "and 3 more".
    for (size_t i = 0; i < list.size(); ++i)
        if (!ticketDigits(list[i], digitCount) && ++badCount <= 5)
            bad += "\nline " + std::to_string(i + 1) + ": \"" + quotedLine(list[i]) + "\"";
    if (badCount > 0)
        throw AppError("The ticket list has lines that are not tickets of " +
                       std::to_string(digitCount) + " digits; mend or delete them first:" + bad +
                       (badCount > 5 ? "\nand " + std::to_string(badCount - 5) + " more" : ""));
    if (stake && *stake > kLargestPlayStake)
        throw AppError("A play's stake is at most " + roundDollarText(kLargestPlayStake) + ".");
    if (cover.span == PlaySpan::Dates && cover.from.daysTo(cover.to) >= kLongestPlaySpan)
        throw AppError("A play's dates span at most a hundred years.");
    // A Next play starts after the newest drawing known now. In a history with no dated drawing,
    // `after` stays empty and the play covers the first N drawings.
    if (cover.span == PlaySpan::Next)
        cover.after = newestDrawing(history);
    SavedPlay play;
    play.saved = today;
    play.wager = wager;
    play.stake = stake;
    play.cover = cover;
    play.tickets = list;
    return play;
}

std::string savedPlayText(const SavedPlay& play, const DrawingHistory& history,
                          const PlayGame& game) {
    const DrawingNames names(history, game.name);
    std::string out = "Play " + std::to_string(play.id) +
                      " saved: " + countedText(int(play.tickets.size()), "ticket", "tickets") +
                      ", " + wagerName(play.wager);
    if (play.stake)
        out += " at " + roundDollarText(*play.stake);
    out += ", " + coverText(play, names) + ".";
    // Without a stake the cost is not known and is left out.
    if (const auto cost = playCost(play, names.twice(), game.digitCount))
        out += " It costs " + roundDollarText(*cost) + ".";
    return out;
}

std::string winsText(const WinTally& t, const std::vector<PlayWin>& wins) {
    if (t.wins == 0)
        return "no win";
    std::string out = countedText(t.wins, "win", "wins");
    // oneKind is true for an empty list too, so wins is checked for emptiness before front() is
    // read.
    const bool oneKind = std::all_of(wins.begin(), wins.end(),
                                     [&](const PlayWin& w) { return w.kind == wins.front().kind; });
    if (!wins.empty() && oneKind)
        out += ", " + wins.front().kind;
    // The amount shows when at least one prize is known: 3 wins, $120 known and 1 unknown give "3
    // wins, $120, 1 prize not known".
    if (t.prizesNotKnown < t.wins)
        out += ", " + roundDollarText(t.prizeCents);
    if (t.prizesNotKnown == t.wins)
        out += t.wins == 1 ? ", prize not known" : ", prizes not known";
    else if (t.prizesNotKnown > 0)
        out += ", " + countedText(t.prizesNotKnown, "prize", "prizes") + " not known";
    return out;
}

std::string playsCheckLine(const PlaysCheck& check) {
    if (check.checked.empty())
        return {};
    WinTally tally;
    std::vector<PlayWin> wins;
    // first and last follow the earliest and latest drawing by DrawingPlace order, not by position
    // in check.checked.
    const PlaysCheck::Checked* first = &check.checked.front();
    const PlaysCheck::Checked* last = first;
    for (const PlaysCheck::Checked& c : check.checked) {
        for (const PlayWin& w : c.wins) {
            tally.add(w);
            wins.push_back(w);
        }
        if (c.drawing.drawing < first->drawing.drawing)
            first = &c;
        if (last->drawing.drawing < c.drawing.drawing)
            last = &c;
    }
    // The drawings are made distinct, since several plays checked on one drawing each add an
    // entry.
    std::vector<DrawingPlace> drawings;
    for (const PlaysCheck::Checked& c : check.checked)
        if (std::find(drawings.begin(), drawings.end(), c.drawing.drawing) == drawings.end())
            drawings.push_back(c.drawing.drawing);
    // One drawing is named alone. More give "2 drawings, <first> to <last>".
    const std::string on = drawings.size() == 1
                               ? first->drawing.name
                               : countedText(int(drawings.size()), "drawing", "drawings") + ", " +
                                     first->drawing.name + " to " + last->drawing.name;
    std::string line = countedText(check.playsChecked, "play", "plays") + " checked on " + on +
                       ": " + winsText(tally, wins);
    // A prize not known because the table is damaged says where.
    if (!check.tableProblem.empty())
        line += ". " + check.tableProblem;
    return line;
}

GridData playsGrid(const PlayLedger& ledger, const DrawingHistory& history, const PlayGame& game) {
    const DrawingNames names(history, game.name);
    GridData grid;
    grid.titles = {"Play",    "Saved", "Type", "Stake",  "Tickets",    "Drawings",
                   "Checked", "Cost",  "Wins", "Prizes", "Running Net"};
    // The totals run over the plays in ledger order and feed the Running Net column.
    Cents cost = 0, prizes = 0;
    bool costKnown = true;
    WinTally all;
    for (const SavedPlay& play : ledger.plays) {
        const auto playCostCents = playCost(play, names.twice(), game.digitCount);
        const WinTally tally = tallyOf(play, game);
        all.add(tally);
        // Once one play's cost is unknown, the running net of every later row, and the totals,
        // read "cost not known".
        costKnown = costKnown && playCostCents.has_value();
        cost += playCostCents.value_or(0);
        // Only known prizes are summed, so an unknown prize is left out of the net.
        prizes += tally.prizeCents;
        grid.rows.push_back({
            QString::number(play.id),
            text(drawingDateText(play.saved)),
            text(wagerName(play.wager)),
            play.stake ? text(roundDollarText(*play.stake)) : QString(),
            QString::number(qsizetype(play.tickets.size())),
            text(coverText(play, names)),
            QString::number(qsizetype(play.checked.size())) + " of " +
                QString::number(plannedDrawings(play, names.twice())),
            playCostCents ? text(roundDollarText(*playCostCents)) : QString("cost not known"),
            QString::number(tally.wins),
            text(prizesText(tally)),
            costKnown ? text(roundDollarText(prizes - cost)) : QString("cost not known"),
        });
    }
    // The eleven cells match the titles: "Total" under Play, then blanks up to Cost, Wins, Prizes
    // and the final net.
    grid.rows.push_back(
        {"Total",
         {},
         {},
         {},
         {},
         {},
         {},
         costKnown ? text(roundDollarText(cost)) : QString("cost not known"),
         QString::number(all.wins),
         text(prizesText(all)),
         costKnown ? text(roundDollarText(prizes - cost)) : QString("cost not known")});
    return grid;
}

GridData playDrawingsGrid(const SavedPlay& play, const DrawingHistory& history,
                          const PlayGame& game) {
    const DrawingNames names(history, game.name);
    GridData grid;
    grid.titles = {"Drawing", "Number", "Wins", "Prize"};
    // One row per checked drawing in the play's stored order. The wins list each ticket with its
    // kind, with "; " between them, and the prize cell stays blank when there was no win.
    for (const CheckedDrawing& d : play.checked) {
        const std::vector<PlayWin> wins = playWinsOn(play, d, game);
        WinTally tally;
        std::string won;
        for (const PlayWin& w : wins) {
            tally.add(w);
            won += (won.empty() ? "" : "; ") + w.ticket + " " + w.kind;
        }
        grid.rows.push_back({text(names.name(d.drawing)), text(d.number),
                             text(won.empty() ? "none" : won),
                             tally.wins ? text(prizesText(tally)) : QString()});
    }
    return grid;
}

std::string playsTotalText(const PlayLedger& ledger, const DrawingHistory& history,
                           const PlayGame& game) {
    const bool twice = gameDrawsTwice(history, game.name);
    Cents cost = 0;
    int costNotKnown = 0;
    WinTally all;
    for (const SavedPlay& play : ledger.plays) {
        const auto c = playCost(play, twice, game.digitCount);
        cost += c.value_or(0);
        // A play without a stake counts as cost not known. The net is given only when every cost
        // is known, and it leaves unknown prizes out.
        costNotKnown += c ? 0 : 1;
        all.add(tallyOf(play, game));
    }
    std::string out = countedText(int(ledger.plays.size()), "play", "plays") + ": ";
    out += costNotKnown == 0 ? "cost " + roundDollarText(cost)
                             : "cost not known for " + countedText(costNotKnown, "play", "plays");
    out +=
        ", " + countedText(all.wins, "win", "wins") + ", prizes " + roundDollarText(all.prizeCents);
    if (costNotKnown == 0)
        out += ", net " + roundDollarText(all.prizeCents - cost);
    if (all.prizesNotKnown > 0)
        out += "; " + countedText(all.prizesNotKnown, "prize", "prizes") + " not known, left out";
    if (!game.tableProblem.empty())
        out += ". " + game.tableProblem;
    return out;
}
