/*
 * Holds ten tick boxes per digit of a game, tagged 1 to 10 × digitCount, and saves them as one
 * line per box, "1" for ticked and "0" otherwise. Reading accepts only a file with exactly that
 * many lines; restoreSelectionFile returns an empty result when the file is absent, and otherwise
 * reads it inside readOrSetAside, whose result becomes the message, throwing FileError on a wrong
 * line count.
 */
#include "logic/tickets/digit_selection.h"

#include "logic/core/errors.h"
#include "logic/core/file_names.h"

DigitSelection::DigitSelection(int digitCount)
    : digitCount_(digitCount), flags_(size_t(10 * digitCount), false) {}

bool DigitSelection::ticked(int tag) const {
    // A tag outside 1..size() is never ticked, and setTicked ignores it.
    return tag >= 1 && tag <= size() && flags_[size_t(tag - 1)];
}

void DigitSelection::setTicked(int tag, bool on) {
    if (tag >= 1 && tag <= size())
        flags_[size_t(tag - 1)] = on;
}

// The digits come out in ascending order, from 0 to 9.
std::vector<int> DigitSelection::digits(int row) const {
    std::vector<int> out;
    for (int digit = 0; digit <= 9; ++digit)
        if (ticked(row, digit))
            out.push_back(digit);
    return out;
}

Lines DigitSelection::toLines() const {
    Lines lines;
    lines.reserve(flags_.size());
    for (bool f : flags_)
        lines.push_back(f ? "1" : "0");
    return lines;
}

// A game of 2 digits needs 20 lines; any line other than "1" counts as unticked.
std::optional<DigitSelection> DigitSelection::fromLines(const Lines& lines, int digitCount) {
    DigitSelection selection(digitCount);
    if (int(lines.size()) != selection.size())
        return std::nullopt;
    for (int tag = 1; tag <= selection.size(); ++tag)
        selection.setTicked(tag, lines[size_t(tag - 1)] == "1");
    return selection;
}

QString selectionSavePath(const QString& chosen) {
    return withDefaultExtension(chosen, ".sn");
}

std::optional<DigitSelection> readSelectionFile(const std::string& path, int digitCount) {
    return DigitSelection::fromLines(readLines(path, kSmallFileLimit), digitCount);
}

std::string selectionFormatError(const std::string& path, int digitCount) {
    return std::string(kFormatError) + "\n\"" + path + "\" does not hold " +
           std::to_string(10 * digitCount) + " lines, one for each box of a game of " +
           std::to_string(digitCount) + " digits.";
}

RestoredSelection restoreSelectionFile(const std::string& path, int digitCount) {
    RestoredSelection restored;
    if (!fileExists(path))
        return restored;
    restored.message = readOrSetAside(path, [&] {
        restored.selection = readSelectionFile(path, digitCount);
        if (!restored.selection)
            throw FileError(selectionFormatError(path, digitCount));
    });
    return restored;
}

void writeSelectionFile(const std::string& path, const DigitSelection& selection) {
    writeLines(path, selection.toLines());
}
