/*
 * Parses history files into DrawingRecords, caches the parsed histories, keeps the draw-notes file
 * beside a history, and picks spans of lines by date. readDrawingHistory parses every line with
 * parseDrawingLine. It then attaches each record's SaidDraw from the notes file by matching the
 * rebuilt line text. The result is shared through a small process-wide cache keyed by path, digit
 * count and file identity. writeDrawNotes rewrites the notes file for lines about to be written,
 * keeping only notes whose line stands alone on its day. drawingSpanLines is the index form that
 * drawingSpan and the range code build on.
 */
#include "logic/games/drawing_history.h"

#include "logic/core/errors.h"
#include "logic/core/number_metrics.h"
#include "logic/core/text_util.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>

// A line without a space keeps the default date and becomes all number text.
DrawingRecord parseDrawingLine(const std::string& line, int digitCount) {
    DrawingRecord r;
    const size_t space = line.find(' ');
    if (space == std::string::npos) {
        r.numberText = line;
        return r;
    }
    r.date = DrawingDate(line.substr(0, space));
    r.numberText = line.substr(space + 1);
    // The slice starts at the space itself: for "7/4/2006 1 2 3" with 3 digits it is " 1 2 3", six
    // characters. substr stops early on a short line, and a negative digit count gives an empty
    // slice.
    r.digitSlice = line.substr(space, size_t(2 * std::max(digitCount, 0)));
    return r;
}

DrawingHistory parseDrawingLines(const Lines& lines, int digitCount) {
    DrawingHistory history;
    history.reserve(lines.size());
    for (const std::string& line : lines)
        history.push_back(parseDrawingLine(line, digitCount));
    return history;
}

namespace {

// What tells one file from another at the same path.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedSeconds = 0;
    long nanoseconds = 0;
    // Equality needs every field to match, so a change of inode, size or modification time to the
    // nanosecond counts as another file.
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const std::string& path) {
    struct stat info {};
    // A failed stat, or anything other than a regular file, gives no identity, and such a file is
    // never cached.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec,
                        info.st_mtim.tv_nsec};
}

// Indexed by SaidDraw's value (None 0, Midday 1, Evening 2). The empty entry for None is never
// matched when reading, and no None note is ever stored.
const char* const kSaidWords[] = {"", "midday", "evening"};

// The notes by the history line they name; an unreadable notes file is none.
std::map<std::string, SaidDraw> readDrawNotes(const std::string& historyPath) {
    std::map<std::string, SaidDraw> notes;
    const std::string path = drawNotesPath(historyPath);
    if (!fileExists(path))
        return notes;
    try {
        for (const std::string& note : readLines(path)) {
            // A note's word follows its last space, so the history line before it may hold spaces:
            // "3/22/2026 8 6 7 evening" keys "3/22/2026 8 6 7". Any other word is skipped, and a
            // later note for the same line overrides an earlier one.
            const size_t space = note.rfind(' ');
            if (space == std::string::npos)
                continue;
            const std::string word = note.substr(space + 1);
            for (SaidDraw draw : {SaidDraw::Midday, SaidDraw::Evening})
                if (word == kSaidWords[int(draw)])
                    notes[note.substr(0, space)] = draw;
        }
    } catch (const AppError&) {
        // Notes gathered before the failure are dropped too, so a partly read file gives none.
        notes.clear();
    }
    return notes;
}

// A record's line as the file holds it.
std::string lineOf(const DrawingRecord& r) {
    // Rebuilds the text the notes are keyed on; a line with no space had all of it in numberText.
    return r.date.text().empty() ? r.numberText : r.date.text() + " " + r.numberText;
}

struct ReadHistory {
    std::string path;
    int digitCount = 0;
    FileIdentity identity;
    SharedHistory history;
};

} // namespace

SharedHistory readDrawingHistory(const std::string& path, int digitCount) {
    if (!fileExists(path))
        return nullptr;
    // The last few histories read: a game's one, and the one a window of
    // another game shows meanwhile.
    static std::mutex guard;
    // Entries are newest first, at most four, one per path and digit count.
    static std::deque<ReadHistory> kept;
    const std::optional<FileIdentity> identity = identityOf(path);
    const auto same = [&](const ReadHistory& r) {
        // A file with no identity never matches, so it is read every time.
        return r.path == path && r.digitCount == digitCount && identity && r.identity == *identity;
    };
    {
        const std::lock_guard lock(guard);
        const auto found = std::find_if(kept.begin(), kept.end(), same);
        if (found != kept.end())
            return found->history;
    }
    // Parsing runs outside the lock, so two threads that miss at once may both read the file, and
    // each stores its own result.
    DrawingHistory lines = parseDrawingLines(readLines(path), digitCount);
    const std::map<std::string, SaidDraw> notes = readDrawNotes(path);
    if (!notes.empty())
        for (DrawingRecord& r : lines) {
            const auto note = notes.find(lineOf(r));
            if (note != notes.end())
                r.said = note->second;
        }
    auto history = std::make_shared<const DrawingHistory>(std::move(lines));
    // A file changed within the last seconds is read again each time: a file
    // system may keep times as coarse as 2 seconds, so a second change in place
    // within that time could leave the same size and time.
    constexpr long long kSettledSeconds = 2;
    // Example: a file modified at second 100 and read at second 101 is returned but not stored;
    // read at second 102, it is stored.
    if (identity && std::time(nullptr) - identity->modifiedSeconds >= kSettledSeconds) {
        const std::lock_guard lock(guard);
        // The older entry for this path and digit count is removed first. A hit does not move its
        // entry, so when a fifth entry arrives, the one stored longest ago is dropped.
        std::erase_if(kept, [&](const ReadHistory& r) {
            return r.path == path && r.digitCount == digitCount;
        });
        kept.push_front({path, digitCount, *identity, history});
        if (kept.size() > 4)
            kept.pop_back();
    }
    return history;
}

void writeDrawingHistory(const std::string& path, const Lines& lines) {
    writeLines(path, lines);
}

std::string drawNotesPath(const std::string& historyPath) {
    const std::string suffix = ".dat";
    // The ".dat" match is case-sensitive: "game.dat" gives "game.draws", while "game.DAT" gives
    // "game.DAT.draws".
    const bool dat =
        historyPath.size() >= suffix.size() &&
        historyPath.compare(historyPath.size() - suffix.size(), suffix.size(), suffix) == 0;
    return (dat ? historyPath.substr(0, historyPath.size() - suffix.size()) : historyPath) +
           ".draws";
}

void writeDrawNotes(const std::string& historyPath, const Lines& lines,
                    const std::vector<SaidLine>& said) {
    // Entries in `said` overwrite kept notes for the same line. SaidDraw::None adds nothing and
    // removes nothing.
    std::map<std::string, SaidDraw> notes = readDrawNotes(historyPath);
    const bool hadNotes = fileExists(drawNotesPath(historyPath));
    for (const SaidLine& s : said)
        if (s.draw != SaidDraw::None)
            notes[s.line] = s.draw;
    // An existing notes file is rewritten even when no note survives, which empties it. Only with
    // no notes and no file is nothing written.
    if (notes.empty() && !hadNotes)
        return;
    // A note is kept while its line is alone on its date.
    const auto dayOf = [](const std::string& line) {
        // Days are counted, not date text, so "8/1/2026" and "08/01/2026" fall on one day.
        return DrawingDate(line.substr(0, line.find(' '))).day().toJulianDay();
    };
    std::map<qint64, int> linesOfDay;
    for (const std::string& line : lines)
        ++linesOfDay[dayOf(line)];
    Lines kept;
    for (const std::string& line : lines) {
        const auto note = notes.find(line);
        // Notes are dropped for lines missing from `lines` and for lines whose day has two lines.
        // A line listed twice counts twice for its day, so it loses its note.
        if (note != notes.end() && linesOfDay[dayOf(line)] == 1)
            kept.push_back(line + " " + kSaidWords[int(note->second)]);
    }
    writeLines(drawNotesPath(historyPath), kept);
}

DrawingHistory drawingSpan(const DrawingHistory& history, const DrawingDate& from,
                           const DrawingDate& to) {
    const auto [first, end] = drawingSpanLines(history, from, to);
    return DrawingHistory(history.begin() + ptrdiff_t(first), history.begin() + ptrdiff_t(end));
}

std::pair<size_t, size_t> drawingSpanLines(const DrawingHistory& history, const DrawingDate& from,
                                           const DrawingDate& to) {
    size_t first = 0;
    while (first < history.size() && history[first].date != from)
        ++first;
    if (first == history.size())
        return {0, 0};
    const auto runOf = [&](size_t i) {
        const DrawingDate& date = history[i].date;
        while (i < history.size() && history[i].date == date)
            ++i;
        return i;
    };
    // From = To takes only the first run of that date; a later, separate run of the same date is
    // left out.
    if (from == to)
        return {first, runOf(first)};
    // Every line after the start is taken up to the first later line dated `to`
    // and the lines of that date right after it: a date drawn twice a day keeps
    // both drawings at either end.
    for (size_t i = first + 1; i < history.size(); ++i)
        if (history[i].date == to)
            return {first, runOf(i)};
    // Reached only when no `to` follows the start. A `to` before the start means the dates came in
    // reverse order; otherwise the span runs to the end.
    for (size_t i = 0; i < first; ++i)
        if (history[i].date == to)
            throw SpanError("From " + from.text() + " is after To " + to.text() + ".");
    return {first, history.size()};
}

std::string drawingCountText(size_t count) {
    return "Total Drawings: " + std::to_string(count);
}

bool holdsDrawingOn(const DrawingHistory& history, const DrawingDate& date) {
    return std::any_of(history.begin(), history.end(),
                       [&](const DrawingRecord& d) { return d.date == date; });
}

std::vector<std::string> drawingDates(const DrawingHistory& history) {
    std::vector<std::string> dates;
    dates.reserve(history.size());
    for (const auto& r : history)
        dates.push_back(r.date.text());
    return dates;
}

std::vector<int> drawingNumbers(const DrawingRecord& drawing, int digitCount) {
    // When ticketDigits gives no value, that becomes a ConvertError quoting the drawing's date and
    // number text.
    auto digits = ticketDigits(drawing.numberText, digitCount);
    if (!digits)
        throw ConvertError("The drawing of " + quotedLine(drawing.date.text()) + " (\"" +
                           quotedLine(drawing.numberText) + "\") is not a number of " +
                           std::to_string(digitCount) + " digits");
    return std::move(*digits);
}
