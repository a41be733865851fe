/*
 * Chooses which history lines a From/To selection, or a midday/evening choice, covers, and
 * describes a span as text. For a game drawn twice a day, lineDrawAt decides each line's draw. It
 * looks first at its neighbours' dates, then at the draw notes, then at its place relative to the
 * first date drawn twice. drawsOf and linesOfDraw turn these draws into the history indices of one
 * draw. The DrawChoice overloads fall back to the plain versions for Whole, and otherwise filter
 * the span or the newest lines through these draws.
 */
#include "logic/games/drawing_range.h"

#include "logic/core/text_util.h"

#include <algorithm>

RangeSelection defaultRangeSelection(size_t count) {
    RangeSelection s;
    if (count == 0)
        return s;
    // The selection is the newest kDefaultRangeLength lines, or all lines when there are fewer; to
    // is always the last row.
    s.from = int(count - std::min(count, size_t(kDefaultRangeLength)));
    s.to = int(count) - 1;
    return s;
}

namespace {

// From on the first line of the date of `line`, To on the newest: a span takes
// every drawing of its From date.
RangeSelection toNewestFromDateOf(const DrawingHistory& history, size_t line) {
    while (line > 0 && history[line - 1].date == history[line].date)
        --line;
    return {int(line), int(history.size()) - 1};
}

bool holdsADateTwice(const DrawingHistory& history) {
    // Only adjacent lines are compared, so a date repeated on lines that are not neighbours does
    // not count.
    for (size_t i = 1; i < history.size(); ++i)
        if (history[i].date == history[i - 1].date)
            return true;
    return false;
}

} // namespace

RangeSelection lastDrawingsSelection(const DrawingHistory& history, size_t count) {
    if (history.empty())
        return {};
    // count is clamped to 1..size, so 0 selects the newest line. Moving the start back to its
    // date's first line may add one more line than asked.
    return toNewestFromDateOf(history, history.size() -
                                           std::min(std::max<size_t>(count, 1), history.size()));
}

DrawingRange selectDrawingRange(const DrawingHistory& history,
                                const std::optional<DrawingDate>& from, const DrawingDate& to) {
    DrawingRange range;
    if (!from)
        return range;
    const auto [first, end] = drawingSpanLines(history, *from, to);
    range.numberTexts.reserve(end - first);
    range.dateTexts.reserve(end - first);
    for (size_t i = first; i < end; ++i) {
        // digitSlice is passed on, not numberText: the text from the line's first space, 2 ×
        // digitCount characters long.
        range.numberTexts.push_back(history[i].digitSlice);
        range.dateTexts.push_back(history[i].date.text());
    }
    return range;
}

bool holdsTwoDrawingsADate(const DrawingHistory& history) {
    return holdsADateTwice(history);
}

namespace {

// The first line of the history's first date held on two lines; the size when none.
size_t firstDateDrawnTwice(const DrawingHistory& history) {
    for (size_t i = 1; i < history.size(); ++i)
        if (history[i].date == history[i - 1].date)
            return i - 1;
    return history.size();
}

LineDraw lineDrawAt(const DrawingHistory& history, size_t line, size_t firstTwice) {
    const DrawingDate& date = history[line].date;
    // A line sharing its date with the previous line is evening, and one sharing it with the next
    // is midday. In a run of three equal dates, the second and third are therefore both evening.
    if (line > 0 && history[line - 1].date == date)
        return LineDraw::Evening;
    if (line + 1 < history.size() && history[line + 1].date == date)
        return LineDraw::Midday;
    switch (history[line].said) {
    case SaidDraw::Midday:
        return LineDraw::Midday;
    case SaidDraw::Evening:
        return LineDraw::Evening;
    case SaidDraw::None:
        break;
    }
    // Without a note, lines before the first date drawn twice count as evening, the newest line as
    // midday, and any other lone line as unknown. Example with dates A, B, B, C, D and no notes: A
    // evening, B midday, B evening, C unknown, D midday.
    if (line < firstTwice)
        return LineDraw::Evening;
    return line + 1 == history.size() ? LineDraw::Midday : LineDraw::Unknown;
}

} // namespace

std::string spanText(const DrawingHistory& history, std::pair<size_t, size_t> lines) {
    const auto [first, end] = lines;
    // An empty, reversed or overlong span gives the no-drawings text.
    if (end <= first || end > history.size())
        return "No drawings in this span";
    const size_t last = end - 1;
    const DrawingDate& from = history[first].date;
    const DrawingDate& to = history[last].date;
    std::string text =
        std::to_string(end - first) + (end - first == 1 ? " drawing, " : " drawings, ");
    if (from != to) {
        text += from.text() + " to ";
    } else if (last > first) {
        return text + to.text(); // both drawings of one date
    }
    text += to.text();
    // A history with no date twice gets no draw word. Otherwise the word describes the span's last
    // line, as in "3 drawings, 7/3/2006 to 7/4/2006 evening".
    if (!holdsADateTwice(history))
        return text;
    switch (lineDrawAt(history, last, firstDateDrawnTwice(history))) {
    case LineDraw::Midday:
        return text + " midday";
    case LineDraw::Evening:
        return text + " evening";
    case LineDraw::Unknown:
        return text + " (draw not known)";
    }
    return text;
}

namespace {

// The draw of each line of [first, end), in order.
std::vector<LineDraw> drawsOf(const DrawingHistory& history, std::pair<size_t, size_t> lines) {
    // The end is clamped to the history; a first past the end gives no draws.
    const size_t end = std::min(lines.second, history.size());
    const size_t firstTwice = firstDateDrawnTwice(history);
    std::vector<LineDraw> draws;
    for (size_t i = lines.first; i < end; ++i)
        draws.push_back(lineDrawAt(history, i, firstTwice));
    return draws;
}

// The lines, from `first` on, whose draws (drawsOf) are of `draw`.
std::vector<size_t> linesOfDraw(size_t first, const std::vector<LineDraw>& draws, DrawChoice draw) {
    const LineDraw wanted = draw == DrawChoice::Evening ? LineDraw::Evening : LineDraw::Midday;
    std::vector<size_t> chosen;
    for (size_t k = 0; k < draws.size(); ++k)
        if (draw == DrawChoice::Whole || draws[k] == wanted)
            chosen.push_back(first + k);
    return chosen;
}

} // namespace

std::vector<size_t> drawLines(const DrawingHistory& history, std::pair<size_t, size_t> lines,
                              DrawChoice draw) {
    return linesOfDraw(lines.first, drawsOf(history, lines), draw);
}

std::vector<size_t> newestDrawLines(const DrawingHistory& history, size_t count, DrawChoice draw) {
    std::vector<size_t> all = drawLines(history, {0, history.size()}, draw);
    // Only the newest count indices are kept; a count of 0 leaves none.
    if (all.size() > count)
        all.erase(all.begin(), all.end() - std::ptrdiff_t(count));
    return all;
}

RangeSelection lastDrawingsSelection(const DrawingHistory& history, size_t count, DrawChoice draw) {
    if (draw == DrawChoice::Whole)
        return lastDrawingsSelection(history, count);
    // At least one line of the draw is taken. The start then moves back to its date's first line,
    // which can bring in the other draw of that date, and the end is the history's last line
    // whatever its draw.
    const std::vector<size_t> newest = newestDrawLines(history, std::max<size_t>(count, 1), draw);
    if (newest.empty())
        return {};
    return toNewestFromDateOf(history, newest.front());
}

std::string drawChoiceWord(DrawChoice draw) {
    switch (draw) {
    case DrawChoice::Midday:
        return "midday";
    case DrawChoice::Evening:
        return "evening";
    case DrawChoice::Whole:
        break;
    }
    return "";
}

std::optional<DrawChoice> parseDrawChoice(const std::string& word) {
    // Only exact lower-case "midday" and "evening" parse. Any other word, including the empty word
    // of Whole, gives no value.
    for (DrawChoice d : {DrawChoice::Midday, DrawChoice::Evening})
        if (word == drawChoiceWord(d))
            return d;
    return std::nullopt;
}

std::vector<LineDraw> lineDraws(const DrawingHistory& history) {
    return drawsOf(history, {0, history.size()});
}

DrawingRange selectDrawingRange(const DrawingHistory& history,
                                const std::optional<DrawingDate>& from, const DrawingDate& to,
                                DrawChoice draw) {
    // Whole, or no From, takes the unfiltered span. Otherwise only the span's lines of the chosen
    // draw are kept, in file order.
    if (draw == DrawChoice::Whole || !from)
        return selectDrawingRange(history, from, to);
    DrawingRange range;
    for (size_t i : drawLines(history, drawingSpanLines(history, *from, to), draw)) {
        range.numberTexts.push_back(history[i].digitSlice);
        range.dateTexts.push_back(history[i].date.text());
    }
    return range;
}

std::string spanText(const DrawingHistory& history, std::pair<size_t, size_t> lines,
                     DrawChoice draw) {
    if (draw == DrawChoice::Whole)
        return spanText(history, lines);
    const std::string kind = drawChoiceWord(draw);
    const std::vector<LineDraw> draws = drawsOf(history, lines);
    const std::vector<size_t> chosen = linesOfDraw(lines.first, draws, draw);
    std::string text;
    if (chosen.empty()) {
        text = "No " + kind + " drawings in this span";
    } else {
        // The dates come from the first and last chosen lines, not from the span's ends.
        const DrawingDate& from = history[chosen.front()].date;
        const DrawingDate& to = history[chosen.back()].date;
        text = std::to_string(chosen.size()) + " " + kind +
               (chosen.size() == 1 ? " drawing, " : " drawings, ") +
               (from == to ? to.text() : from.text() + " to " + to.text());
    }
    // Unknown lines are counted over the whole span whichever draw was chosen, and are reported
    // even when no line matched.
    const auto unknown = std::count(draws.begin(), draws.end(), LineDraw::Unknown);
    if (unknown > 0)
        text += "; " + countedText(unknown, "drawing", "drawings") + " of unknown draw left out";
    return text;
}
