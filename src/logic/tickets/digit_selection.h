#pragma once

#include "logic/core/line_file.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// The digit boxes of the tickets window: one row per ticket position (row 1 is
// the most significant), one box per digit. A box is known by its Tag:
// Tag = 10 x (row - 1) + digit + 1.
inline constexpr int kDigitRows = 4;
inline constexpr int kDigitBoxes = 40;

inline int digitTag(int row, int digit) {
    return 10 * (row - 1) + digit + 1;
}
inline int tagRow(int tag) {
    return (tag - 1) / 10 + 1;
}
inline int tagDigit(int tag) {
    return (tag - 1) % 10;
}

// The ticks of the N = 10 x digitCount boxes in Tag order 1..N: what a selection
// file holds.
class DigitSelection {
public:
    explicit DigitSelection(int digitCount = 3);

    int digitCount() const { return digitCount_; }
    int size() const { return int(flags_.size()); }

    // Tags outside 1..N read as unticked and are ignored when set.
    bool ticked(int tag) const;
    void setTicked(int tag, bool on);
    bool ticked(int row, int digit) const { return ticked(digitTag(row, digit)); }

    // The ticked digits of one row, ascending.
    std::vector<int> digits(int row) const;

    // N lines, "1" for a ticked box and "0" otherwise.
    Lines toLines() const;
    // No value unless there are exactly N lines; a line ticks its box only when
    // it is exactly "1".
    static std::optional<DigitSelection> fromLines(const Lines& lines, int digitCount);

    bool operator==(const DigitSelection&) const = default;

private:
    int digitCount_;
    std::vector<bool> flags_;
};

// Begins the message about a selection file that does not have N lines.
inline const char* const kFormatError = "Format Error!";

// The file dialogs' filter for selection files.
inline const char* const kSelectionFilter = "Select Number File(*.Sn)|*.Sn";

// The target of "Save": the chosen path, with ".sn" appended when it holds no ".".
QString selectionSavePath(const QString& chosen);

// Reads a selection file for the game's digit count. No value means the file has
// the wrong number of lines; a file that cannot be read, or is larger than a
// small file, throws FileError.
std::optional<DigitSelection> readSelectionFile(const std::string& path, int digitCount);
// The message for a file that has not N lines: kFormatError, then the file and N.
std::string selectionFormatError(const std::string& path, int digitCount);

// The game's own selection file, read when the tickets window opens. The window
// writes that file back when it closes, so a file it cannot use is set aside
// first (setAside) and `message` says why and where it went.
struct RestoredSelection {
    std::optional<DigitSelection> selection; // none when there is no usable file
    std::string message;                     // empty when all went well
};
// Throws FileError when an unusable file cannot be set aside: the window must
// then not write the file.
RestoredSelection restoreSelectionFile(const std::string& path, int digitCount);

// Replaces the file with the selection's N lines; throws FileError.
void writeSelectionFile(const std::string& path, const DigitSelection& selection);
