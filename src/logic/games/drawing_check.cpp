#include "logic/games/drawing_check.h"

#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/core/text_util.h"

namespace {

std::string digitsText(int digitCount) {
    return std::to_string(digitCount) + " digits";
}

std::string brokenLineText(const std::string& path, size_t index, const std::string& line,
                           const std::string& fault) {
    return displayPath(path).toStdString() + ", line " + std::to_string(index + 1) + ": \"" +
           quotedLine(line) + "\": " + fault + ".";
}

} // namespace

std::optional<std::string> NormalizedDrawnNumber(const std::string& typed, int digitCount) {
    std::string digits;
    for (char c : typed) {
        if (isDecimalDigit(c))
            digits += c;
        else if (!isBlank(c))
            return std::nullopt;
    }
    if (digitCount <= 0 || digits.size() != size_t(digitCount))
        return std::nullopt;
    return SpacedDigits(digits);
}

std::string SpacedDigits(const std::string& digits) {
    std::string number;
    for (char d : digits) {
        if (!number.empty())
            number += ' ';
        number += d;
    }
    return number;
}

std::string DrawnNumberMessage(int digitCount) {
    std::string example, spaced;
    for (int i = 1; i <= digitCount; ++i) {
        example += char('0' + i);
        spaced += (i > 1 ? " " : "") + std::to_string(i);
    }
    return "Drawn: type the " + digitsText(digitCount) +
           " of the drawing, each 0 to 9, with or "
           "without blanks (" +
           example + " or " + spaced + ").";
}

std::optional<std::string> DrawingLineFault(const std::string& line, int digitCount) {
    const size_t space = line.find(' ');
    if (line.empty())
        return "the line is empty";
    if (space == std::string::npos)
        return "no blank between the date and the digits";
    if (space == 0)
        return "no date before the first blank";
    size_t at = space;
    for (int k = 0; k < digitCount; ++k, at += 2) {
        if (at + 1 >= line.size() || line[at] != ' ' || !isDecimalDigit(line[at + 1]))
            return "the date is not followed by " + digitsText(digitCount) +
                   " 0-9, each after one blank";
    }
    for (; at < line.size(); ++at)
        if (line[at] != ' ')
            return "more than " + digitsText(digitCount) + " after the date";
    return std::nullopt;
}

std::optional<std::string> FirstBrokenLine(const std::string& path, const Lines& lines,
                                           int digitCount) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (auto fault = DrawingLineFault(lines[i], digitCount))
            return brokenLineText(path, i, lines[i], *fault);
    return std::nullopt;
}

std::optional<std::string> FirstBrokenDrawing(const std::string& path,
                                              const DrawingHistory& history, size_t first,
                                              size_t end, int digitCount) {
    for (size_t i = first; i < end && i < history.size(); ++i) {
        const DrawingRecord& r = history[i];
        // The line as the file holds it: the date and the number around the first blank.
        const std::string line = r.DateText.empty() && r.DigitSlice.empty()
                                     ? r.NumberText
                                     : r.DateText + " " + r.NumberText;
        if (auto fault = DrawingLineFault(line, digitCount))
            return brokenLineText(path, i, line, *fault);
    }
    return std::nullopt;
}

void RequireDrawings(const std::string& path, const DrawingHistory& history, size_t first,
                     size_t end, int digitCount) {
    if (auto broken = FirstBrokenDrawing(path, history, first, end, digitCount))
        throw ConvertError(*broken);
}

QDate ParseDrawingDate(const std::string& text) {
    int parts[3] = {0, 0, 0};
    size_t start = 0;
    for (int p = 0; p < 3; ++p) {
        const size_t end = p < 2 ? text.find('/', start) : text.size();
        if (end == std::string::npos)
            return {};
        const std::string_view part = std::string_view(text).substr(start, end - start);
        const size_t maxLength = p < 2 ? 2 : 4;
        if (part.empty() || part.size() > maxLength || (p == 2 && part.size() != 4))
            return {};
        for (char c : part)
            if (!isDecimalDigit(c))
                return {};
        parts[p] = *parseInt(part);
        start = end + 1;
    }
    return QDate(parts[2], parts[0], parts[1]);
}
