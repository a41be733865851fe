/*
 * Checks drawing lines and typed drawn numbers and words what is wrong with them. drawingLineFault
 * judges one line. brokenLines and brokenDrawings run it over a file's lines or a history span
 * through brokenLinesText, and requireDrawings turns the resulting text into a ConvertError. The
 * typed-number helpers and addDrawingWarning serve adding a drawing by hand.
 */
#include "logic/games/drawing_check.h"

#include "logic/core/drawing_date.h"
#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/core/text_util.h"
#include "logic/games/drawing_edits.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

std::string digitsText(int digitCount) {
    return std::to_string(digitCount) + " digits";
}

constexpr size_t kListedLines = 20;

// `lineAt(i)` gives line i as the file holds it.
template <class LineAt>
std::optional<std::string> brokenLinesText(const std::string& path, size_t first, size_t end,
                                           int digitCount, LineAt lineAt) {
    std::vector<std::string> listed;
    size_t count = 0;
    // Every faulty line is counted, but only the first kListedLines are quoted; each line number
    // is the index plus one.
    for (size_t i = first; i < end; ++i) {
        const std::string& line = lineAt(i);
        if (auto fault = drawingLineFault(line, digitCount); fault && ++count <= kListedLines)
            listed.push_back("line " + std::to_string(i + 1) + ": \"" + quotedLine(line) +
                             "\": " + *fault + ".");
    }
    const std::string file = displayPath(path).toStdString();
    // With no faulty line there is no text; with one, the text is a single line after the file's
    // name, without a count.
    if (count <= 1)
        return listed.empty() ? std::nullopt : std::optional(file + ", " + listed.front());
    std::string text = file + ": " + std::to_string(count) + " lines are not drawings:";
    for (const std::string& one : listed)
        text += "\n" + one;
    // For example, 25 faulty lines list 20 and end with "and 5 more.".
    if (count > listed.size())
        text += "\nand " + std::to_string(count - listed.size()) + " more.";
    return text;
}

} // namespace

// Digits are gathered and blanks dropped, while any other character refuses the text. With 3
// digits, "123" and "1 2 3" both give "1 2 3", but "12" and "1a3" give nothing.
std::optional<std::string> normalizedDrawnNumber(const std::string& typed, int digitCount) {
    std::string digits;
    for (char c : typed) {
        if (isDecimalDigit(c))
            digits += c;
        else if (!isBlank(c))
            return std::nullopt;
    }
    if (digitCount <= 0 || digits.size() != size_t(digitCount))
        return std::nullopt;
    return spacedDigits(digits);
}

std::string spacedDigits(const std::string& digits) {
    std::string number;
    for (char d : digits) {
        if (!number.empty())
            number += ' ';
        number += d;
    }
    return number;
}

std::string drawnNumberMessage(int digitCount) {
    std::string example, spaced;
    // With 4 digits the example reads "1234 or 1 2 3 4".
    for (int i = 1; i <= digitCount; ++i) {
        example += char('0' + i);
        spaced += (i > 1 ? " " : "") + std::to_string(i);
    }
    return "Drawn: type the " + digitsText(digitCount) +
           " of the drawing, each 0 to 9, with or "
           "without blanks (" +
           example + " or " + spaced + ").";
}

std::optional<std::string> drawingLineFault(const std::string& line, int digitCount) {
    const size_t space = line.find(' ');
    // The checks run in order, so only the first fault is named.
    if (line.empty())
        return "the line is empty";
    if (space == std::string::npos)
        return "no blank between the date and the digits";
    if (space == 0)
        return "no date before the first blank";
    if (!parseDrawingDate(line.substr(0, space)).isValid())
        return "the date is not M/D/YYYY, a day of the calendar";
    // The digits are walked in steps of two from the first blank, each a blank followed by a
    // digit. For 3 digits, "4/5/2021 1 2 3" has its blank at 8 and its digits at 9, 11 and 13.
    size_t at = space;
    for (int k = 0; k < digitCount; ++k, at += 2) {
        if (at + 1 >= line.size() || line[at] != ' ' || !isDecimalDigit(line[at + 1]))
            return "the date is not followed by " + digitsText(digitCount) +
                   " 0-9, each after one blank";
    }
    // Only blanks may follow the last digit, so trailing blanks pass.
    for (; at < line.size(); ++at)
        if (line[at] != ' ')
            return "more than " + digitsText(digitCount) + " after the date";
    return std::nullopt;
}

std::optional<std::string> brokenLines(const std::string& path, const Lines& lines,
                                       int digitCount) {
    return brokenLinesText(path, 0, lines.size(), digitCount,
                           [&](size_t i) -> const std::string& { return lines[i]; });
}

std::optional<std::string> brokenDrawings(const std::string& path, const DrawingHistory& history,
                                          size_t first, size_t end, int digitCount) {
    std::string line;
    // end is clamped to the history's size. `line` is rewritten at each call, and brokenLinesText
    // uses each reference before asking for the next line.
    return brokenLinesText(path, first, std::min(end, history.size()), digitCount,
                           [&](size_t i) -> const std::string& {
                               // The line as the file holds it: the date and the
                               // number around the first blank.
                               const DrawingRecord& r = history[i];
                               // A record with neither a date nor a digit slice is rebuilt from
                               // its number text alone.
                               line = r.date.isEmpty() && r.digitSlice.empty()
                                          ? r.numberText
                                          : r.date.text() + " " + r.numberText;
                               return line;
                           });
}

void requireDrawings(const std::string& path, const DrawingHistory& history, size_t first,
                     size_t end, int digitCount) {
    if (auto broken = brokenDrawings(path, history, first, end, digitCount))
        throw ConvertError(*broken);
}

std::optional<std::string> addDrawingWarning(const DrawingHistory& history, const QDate& date) {
    QDate newest;
    std::set<QDate> dates;
    bool dateTwice = false;
    // Records with an invalid date are skipped. newest becomes the latest valid date, and
    // dateTwice is set once any date occurs twice.
    for (const DrawingRecord& r : history) {
        const QDate& d = r.date.day();
        if (!d.isValid())
            continue;
        newest = std::max(newest, d);
        dateTwice = !dates.insert(d).second || dateTwice;
    }
    const std::string text = drawingDateText(date);
    if (date < newest)
        return text + " is earlier than the newest drawing, " + drawingDateText(newest) +
               ", and Add puts it at the end of the drawings (Insert puts a drawing before the "
               "selected one). Add it anyway?";
    // A second drawing of a date is asked about only while the history holds at most one drawing
    // per date; a history that already has a date twice accepts the new drawing without asking.
    if (!dateTwice && dates.count(date))
        return "The drawings hold one drawing a date and already hold one of " + text +
               ". Add a second drawing of " + text + "?";
    return std::nullopt;
}
