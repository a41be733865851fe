#pragma once

#include "logic/core/line_file.h"
#include "logic/filters/filter_set.h"

#include <string>

// The sixteen lines of a filter file: "1" or "0", a blank and the trimmed edit
// text for filters 1 to 15; line 16 is the box state, a blank, the From date, a
// blank and the To date. Of a game drawn twice a day, a span of the midday or
// the evening drawings alone adds a 17th line, "midday" or "evening": readers of
// the sixteen lines pass over what follows them, so older files and older
// readers are unchanged.
Lines filterFileLines(const FilterControls& controls);

// Receives the settings of a filter file, line by line, as they are applied.
class FilterFileSink {
public:
    virtual ~FilterFileSink() = default;
    virtual void setChecked(int filter, bool checked) = 0;
    virtual void setText(int filter, const std::string& text) = 0;
    virtual void selectDates(const std::string& from, const std::string& to) = 0;
    virtual void selectDraw(DrawChoice draw) = 0;
};

// Load stops at the first line whose check state is not a digit, or at a
// missing line, throwing AppError that names `path`; the lines before stay
// applied. Restore (the window's own Filters.Flt on opening) ignores a bad check
// state on lines 15 and 16, applying the rest of the line. A 17th line that is
// not a draw choice, or none, chooses both drawings of a date.
enum class FilterFileMode { Load, Restore };
void applyFilterFile(const Lines& lines, FilterFileMode mode, FilterFileSink& sink,
                     const std::string& path);
// Reads the filter file at `path` (a small file) and applies it.
void loadFilterFile(const std::string& path, FilterFileMode mode, FilterFileSink& sink);
// The window's own filter file, restored when it opens: nothing when there is
// none. The window writes the file back when it closes, so a file it cannot use
// is set aside first and the text returned says why and where it went (see
// readOrSetAside, which also tells when it cannot be set aside).
std::string restoreFilterFile(const std::string& path, FilterFileSink& sink);
