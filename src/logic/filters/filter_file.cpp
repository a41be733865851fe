/*
 * Writes the filter controls as the lines of a filter file and applies such lines back through a
 * FilterFileSink. filterFileLines and applyFilterFile share one layout: fifteen metric lines, a
 * Delete Drawings line with the dates, and an optional draw line. loadFilterFile and
 * restoreFilterFile only read the file and pass its lines on.
 */
#include "logic/filters/filter_file.h"

#include "logic/core/errors.h"
#include "logic/core/text_util.h"

#include <optional>

namespace {

// Any first digit other than 0 checks the box, so "7 1-3" reads as checked.
std::optional<bool> checkState(const std::string& line) {
    if (line.empty() || line[0] < '0' || line[0] > '9')
        return std::nullopt;
    return line[0] != '0';
}

// This drops the state character and the blank after it; "1" and "1 " both give "".
std::string textOf(const std::string& line) {
    return line.size() > 2 ? line.substr(2) : "";
}

} // namespace

Lines filterFileLines(const FilterControls& c) {
    Lines lines;
    for (int f = 0; f < kMetricFilterCount; ++f)
        lines.push_back(std::string(c.checked[size_t(f)] ? "1" : "0") + " " +
                        trimmed(c.texts[size_t(f)]));
    lines.push_back(std::string(c.checked[kDeleteDrawingsFilter] ? "1" : "0") + " " + c.from + " " +
                    c.to);
    if (c.draw != DrawChoice::Whole)
        lines.push_back(drawChoiceWord(c.draw));
    return lines;
}

void applyFilterFile(const Lines& lines, FilterFileMode mode, FilterFileSink& sink,
                     const std::string& path) {
    for (int f = 0; f < kFilterCount; ++f) {
        if (size_t(f) >= lines.size())
            throw AppError("The filter file \"" + path + "\" has no line " + std::to_string(f + 1) +
                           " (list index out of bounds)");
        const std::string& line = lines[size_t(f)];
        const auto state = checkState(line);
        if (state)
            sink.setChecked(f, *state);
        else if (!(mode == FilterFileMode::Restore && f >= kMetricFilterCount - 1))
            throw ConvertError("'" + quotedLine(line.substr(0, 1)) +
                               "' is not a valid integer value (line " + std::to_string(f + 1) +
                               " of the filter file \"" + path + "\")");
        const std::string text = textOf(line);
        if (f < kMetricFilterCount) {
            sink.setText(f, text);
        } else {
            // The dates are split at the first blank: "1/2/2020 3/4/2020" gives both dates, and
            // with no blank the To date is empty.
            const size_t blank = text.find(' ');
            sink.selectDates(text.substr(0, blank),
                             blank == std::string::npos ? "" : text.substr(blank + 1));
        }
    }
    const size_t drawLine = kFilterCount;
    sink.selectDraw(lines.size() > drawLine
                        ? parseDrawChoice(trimmed(lines[drawLine])).value_or(DrawChoice::Whole)
                        : DrawChoice::Whole);
}

void loadFilterFile(const std::string& path, FilterFileMode mode, FilterFileSink& sink) {
    applyFilterFile(readLines(path, kSmallFileLimit), mode, sink, path);
}

std::string restoreFilterFile(const std::string& path, FilterFileSink& sink) {
    if (!fileExists(path))
        return {};
    return readOrSetAside(path, [&] { loadFilterFile(path, FilterFileMode::Restore, sink); });
}
