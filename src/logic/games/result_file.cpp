#include "logic/games/result_file.h"

#include "logic/games/drawing_check.h"
#include "logic/games/drawing_edits.h"

#include "logic/core/drawing_date.h"
#include "logic/core/text_util.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <map>
#include <set>

// Reading a result file: each line is split into fields with each separator in
// turn; in a line, the first date field, then the number after it (or before
// it), then the draw time and the game from the fields left. The separator
// that reads the most lines wins.

namespace {

// Only the letters, lowered: "Mid-day" and "MIDDAY" name one draw.
std::string lowerLetters(const std::string& text) {
    std::string letters;
    for (char c : text)
        if (isLetter(c))
            letters += c;
    return lowered(std::move(letters));
}

bool hasLetter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), isLetter);
}

enum class Separator { Tab, Semicolon, Comma, Blank };

std::vector<std::string> splitFields(const std::string& line, Separator sep) {
    std::vector<std::string> fields;
    if (sep == Separator::Blank) {
        std::string current;
        for (char c : line) {
            if (c == ' ' || c == '\t' || c == '"') {
                if (!current.empty())
                    fields.push_back(std::move(current));
                current.clear();
            } else {
                current += c;
            }
        }
        if (!current.empty())
            fields.push_back(std::move(current));
        return fields;
    }
    const char sepChar = sep == Separator::Tab ? '\t' : sep == Separator::Semicolon ? ';' : ',';
    std::string current;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                current += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == sepChar && !quoted) {
            fields.push_back(trimmedBlanks(current));
            current.clear();
        } else {
            current += c;
        }
    }
    fields.push_back(trimmedBlanks(current));
    return fields;
}

// The digits of a field that holds a whole number: "123", "1-2-3", "1,2,3",
// "1 2 3"; empty otherwise. Fields of one digit are left to the caller.
std::string numberDigits(const std::string& field) {
    std::string digits;
    bool separated = false;
    size_t groupLength = 0;
    size_t longest = 0;
    for (char c : field) {
        if (isDecimalDigit(c)) {
            digits += c;
            longest = std::max(longest, ++groupLength);
        } else if (c == '-' || c == ',' || c == ' ') {
            separated = true;
            groupLength = 0;
        } else {
            return {};
        }
    }
    if (digits.size() < 2 || (separated && longest != 1))
        return {};
    return digits;
}

// Numbers of one or two digits each, at least one of two: "05-12-23-34-45",
// the drawing of a game of numbered balls, not of digits.
bool isBallNumbers(const std::string& field) {
    size_t groups = 0, groupLength = 0, longest = 0;
    for (char c : field) {
        if (isDecimalDigit(c)) {
            if (groupLength++ == 0)
                ++groups;
            longest = std::max(longest, groupLength);
        } else if (c == '-' || c == ',' || c == ' ') {
            groupLength = 0;
        } else {
            return false;
        }
        if (groupLength > 2)
            return false;
    }
    return groups >= 2 && longest == 2;
}

bool isTimeOfDay(const std::string& field) {
    // "12:00:00", "7:30", "AM", "PM"
    const std::string l = lowered(field);
    if (l == "am" || l == "pm" || l == "a.m." || l == "p.m.")
        return true;
    if (field.find(':') == std::string::npos)
        return false;
    for (char c : field)
        if (!isDecimalDigit(c) && c != ':' && c != '.')
            return false;
    return true;
}

bool isWeekday(const std::string& field) {
    static const std::set<std::string> days = {
        "mon", "tue",    "tues",    "wed",       "thu",      "thur",   "thurs",    "fri",   "sat",
        "sun", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
    std::string l = lowered(field);
    while (!l.empty() && (l.back() == ',' || l.back() == '.'))
        l.pop_back();
    return days.count(l) > 0;
}

// What a header names a column for.
enum class Column { Unknown, Ignored, Game };

Column columnOf(const std::string& name) {
    const std::string l = lowerLetters(name);
    static const std::set<std::string> games = {"game", "gamename", "lottery", "product"};
    static const std::set<std::string> ids = {"id",         "no",     "drawno",        "drawnum",
                                              "drawnumber", "drawid", "drawingnumber", "drawingno",
                                              "sequence"};
    static const char* const extras[] = {"fire", "bonus",   "prize",   "payout", "sum",
                                         "wild", "multipl", "jackpot", "winner", "amount",
                                         "plus", "booster", "extra",   "sales",  "odds"};
    if (games.count(l))
        return Column::Game;
    if (ids.count(l) || name.find('#') != std::string::npos)
        return Column::Ignored;
    for (const char* e : extras)
        if (l.find(e) != std::string::npos)
            return Column::Ignored;
    return Column::Unknown;
}

// A line split with one separator, with what the header names each column for.
struct LineFields {
    std::vector<std::string> fields;
    const std::vector<Column>& columns;

    size_t size() const { return fields.size(); }
    const std::string& operator[](size_t i) const { return fields[i]; }
    Column column(size_t i) const { return i < columns.size() ? columns[i] : Column::Unknown; }
};

// The first field outside the ignored columns that is a date, and the date.
std::optional<size_t> findDate(const LineFields& line, int thisYear, QDate& date) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line.column(i) == Column::Ignored)
            continue;
        date = parseResultDate(line[i], thisYear);
        if (date.isValid())
            return i;
    }
    return std::nullopt;
}

// The fields [start, end) that hold a drawing's number, and its digits; or
// the numbers of a game of numbered balls, which hold no digits to take.
struct NumberFields {
    size_t start = 0, end = 0;
    std::string digits;
    bool balls = false;
};

bool isOneDigit(const std::string& field) {
    return field.size() == 1 && isDecimalDigit(field[0]);
}

bool isOneOrTwoDigits(const std::string& field) {
    return !field.empty() && field.size() <= 2 &&
           std::all_of(field.begin(), field.end(), isDecimalDigit);
}

// The first number in the fields [from, to) of unnamed columns other than the
// date's: a field that holds a whole number, or a run of one-digit fields.
std::optional<NumberFields> findNumber(const LineFields& line, size_t dateAt, size_t from,
                                       size_t to) {
    auto free = [&](size_t i) { return i != dateAt && line.column(i) == Column::Unknown; };
    for (size_t i = from; i < to; ++i) {
        if (!free(i))
            continue;
        // Three or more fields of one or two digits, some of two: "05 12 23 34 45".
        size_t runEnd = i;
        bool twoDigits = false;
        while (runEnd < to && free(runEnd) && isOneOrTwoDigits(line[runEnd]))
            twoDigits |= line[runEnd++].size() == 2;
        if (twoDigits && runEnd - i >= 3)
            return NumberFields{i, runEnd, {}, true};
        if (isBallNumbers(line[i]))
            return NumberFields{i, i + 1, {}, true};
        if (isOneDigit(line[i])) {
            NumberFields run{i, i, {}};
            while (run.end < to && free(run.end) && isOneDigit(line[run.end]))
                run.digits += line[run.end++][0];
            return run;
        }
        if (std::string digits = numberDigits(line[i]); !digits.empty())
            return NumberFields{i, i + 1, std::move(digits)};
    }
    return std::nullopt;
}

// The fields left after the date and the number give the draw time (a field
// that is a draw word) and the words of the game: those of the game column, or
// of the text fields before the number when there is none.
std::vector<std::string> drawAndGameWords(const LineFields& line, size_t dateAt,
                                          const NumberFields& number,
                                          std::optional<DrawTime>& draw) {
    const bool hasGameColumn =
        std::find(line.columns.begin(), line.columns.end(), Column::Game) != line.columns.end();
    std::vector<std::string> gameWords;
    for (size_t i = 0; i < line.size(); ++i) {
        if (i == dateAt || (i >= number.start && i < number.end) ||
            line.column(i) == Column::Ignored)
            continue;
        const std::string& f = line[i];
        if (!draw && line.column(i) != Column::Game) {
            draw = parseDrawTime(f);
            if (draw)
                continue;
        }
        const bool gameField = hasGameColumn ? line.column(i) == Column::Game : i < number.start;
        if (!gameField || !hasLetter(f) || isWeekday(f) || isTimeOfDay(f))
            continue;
        for (const auto& word : splitFields(f, Separator::Blank))
            gameWords.push_back(word);
    }
    return gameWords;
}

// The game's text from its words. A game text that names the draw ("Pick 3
// Midday") gives the draw time when no field did; the draw words that agree
// with the draw time are left out of the text.
std::string gameText(const std::vector<std::string>& words, std::optional<DrawTime>& draw) {
    std::string game;
    for (const auto& word : words) {
        if (auto named = parseDrawTime(word)) {
            if (!draw) {
                draw = named;
                continue;
            }
            if (*named == *draw)
                continue;
        }
        game += (game.empty() ? "" : " ") + word;
    }
    return game;
}

// One line read with one separator.
struct LineReading {
    enum Kind { NoDate, Drawing, NoDigits, Balls } kind = NoDate;
    ResultRow row;
    size_t digitCount = 0;
};

LineReading readLine(const std::string& text, Separator sep, const std::vector<Column>& columns,
                     int thisYear) {
    LineReading reading;
    const LineFields line{splitFields(text, sep), columns};
    const std::optional<size_t> dateAt = findDate(line, thisYear, reading.row.date);
    if (!dateAt)
        return reading;
    // The number after the date; before it when there is none after it.
    std::optional<NumberFields> number = findNumber(line, *dateAt, *dateAt + 1, line.size());
    if (!number)
        number = findNumber(line, *dateAt, 0, *dateAt);
    if (!number) {
        reading.kind = LineReading::NoDigits;
        return reading;
    }
    if (number->balls) {
        reading.kind = LineReading::Balls;
        return reading;
    }
    reading.kind = LineReading::Drawing;
    reading.digitCount = number->digits.size();
    reading.row.number = spacedDigits(number->digits);
    const std::vector<std::string> words =
        drawAndGameWords(line, *dateAt, *number, reading.row.draw);
    reading.row.game = gameText(words, reading.row.draw);
    return reading;
}

// The columns a header line names; none with blanks as separator, where a
// header's names cannot be told from its words.
std::vector<Column> headerColumns(const std::string& text, Separator sep) {
    std::vector<Column> columns;
    if (sep == Separator::Blank)
        return columns;
    const auto names = splitFields(text, sep);
    if (names.size() >= 2)
        for (const auto& n : names)
            columns.push_back(columnOf(n));
    return columns;
}

std::string digitsText(size_t n) {
    return std::to_string(n) + (n == 1 ? " digit" : " digits");
}

// A file as read with one separator.
struct FileReading {
    ResultFile file;
    QDate today;
    int readable = 0; // lines that hold a drawing, of any game
    std::set<std::string> seenGames;
    // Drawings of fewer digits, and their lines: another game's when they
    // name a game the file's drawings of the game's digits do not.
    std::vector<std::pair<LineReading, RefusedLine>> shortRows;

    void add(LineReading reading, int lineNumber, const std::string& line) {
        switch (reading.kind) {
        case LineReading::NoDate:
            file.refused.push_back({lineNumber, line, "no date"});
            break;
        case LineReading::NoDigits:
            file.refused.push_back({lineNumber, line, "no digits"});
            break;
        case LineReading::Balls:
            ++readable;
            ++file.otherGameRows;
            break;
        case LineReading::Drawing:
            ++readable;
            if (reading.digitCount > size_t(file.digitCount)) {
                ++file.otherGameRows;
            } else if (reading.digitCount < size_t(file.digitCount)) {
                std::string reason =
                    digitsText(reading.digitCount) + ", not " + std::to_string(file.digitCount);
                shortRows.push_back({std::move(reading), {lineNumber, line, std::move(reason)}});
            } else if (reading.row.date > today) {
                file.refused.push_back(
                    {lineNumber, line, "dated after today, " + drawingDateText(today)});
            } else {
                reading.row.lineNumber = lineNumber;
                if (seenGames.insert(reading.row.game).second)
                    file.games.push_back(reading.row.game);
                file.rows.push_back(std::move(reading.row));
            }
            break;
        }
    }

    void finish() {
        for (auto& [reading, refused] : shortRows) {
            if (!reading.row.game.empty() && !seenGames.count(reading.row.game))
                ++file.otherGameRows;
            else
                file.refused.push_back(std::move(refused));
        }
        std::stable_sort(
            file.refused.begin(), file.refused.end(),
            [](const RefusedLine& a, const RefusedLine& b) { return a.lineNumber < b.lineNumber; });
        if (file.rows.size() >= 2)
            file.newestFirst = file.rows.front().date > file.rows.back().date;
    }
};

// The lines as they are split: month names made dates, without the UTF-8 mark
// that may open the file.
Lines textsToSplit(const Lines& lines) {
    Lines texts;
    texts.reserve(lines.size());
    for (const auto& line : lines)
        texts.push_back(withIsoMonthDates(line));
    if (!texts.empty() && texts[0].compare(0, 3, "\xEF\xBB\xBF") == 0)
        texts[0].erase(0, 3);
    return texts;
}

// `texts` are the lines as they are split (textsToSplit). Title and header
// lines before the first drawing are skipped; the last of them names the
// columns.
FileReading readWith(const Lines& lines, const Lines& texts, int digitCount, const QDate& today,
                     Separator sep) {
    FileReading reading;
    reading.file.digitCount = digitCount;
    reading.today = today;
    std::vector<Column> columns;
    bool started = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = texts[i];
        if (trimmedBlanks(text).empty())
            continue;
        LineReading line = readLine(text, sep, columns, today.year());
        if (line.kind == LineReading::NoDate && !started) {
            columns = headerColumns(text, sep);
            continue;
        }
        started = true;
        reading.add(std::move(line), int(i + 1), lines[i]);
    }
    reading.finish();
    return reading;
}
} // namespace

const char* drawTimeName(DrawTime draw) {
    switch (draw) {
    case DrawTime::Morning:
        return "Morning";
    case DrawTime::Midday:
        return "Midday";
    case DrawTime::Evening:
        return "Evening";
    case DrawTime::Night:
        return "Night";
    }
    return "";
}

std::optional<DrawTime> parseDrawTime(const std::string& word) {
    static const std::map<std::string, DrawTime> words = {
        {"morning", DrawTime::Morning},  {"morn", DrawTime::Morning},
        {"mid", DrawTime::Midday},       {"midday", DrawTime::Midday},
        {"md", DrawTime::Midday},        {"noon", DrawTime::Midday},
        {"day", DrawTime::Midday},       {"daytime", DrawTime::Midday},
        {"afternoon", DrawTime::Midday}, {"eve", DrawTime::Evening},
        {"evening", DrawTime::Evening},  {"ev", DrawTime::Evening},
        {"evn", DrawTime::Evening},      {"night", DrawTime::Night},
        {"nite", DrawTime::Night},       {"nighttime", DrawTime::Night}};
    const auto it = words.find(lowerLetters(word));
    if (it == words.end() || hasLetter(word) == false)
        return std::nullopt;
    // Only words: "Day 2" or "EVE1" are not draw times.
    for (char c : word)
        if (!isLetter(c) && c != '-' && c != '.' && c != ' ')
            return std::nullopt;
    return it->second;
}

std::vector<DrawTime> namedDrawTimes(const std::string& gameName) {
    std::set<DrawTime> draws;
    for (const auto& word : splitFields(gameName, Separator::Blank))
        if (auto draw = parseDrawTime(word))
            draws.insert(*draw);
    return {draws.begin(), draws.end()};
}

std::optional<DrawTime> proposedDrawTime(const std::string& gameName) {
    const std::vector<DrawTime> named = namedDrawTimes(gameName);
    if (named.size() == 1)
        return named.front();
    return std::nullopt;
}

ResultFile readResultFile(const Lines& lines, int digitCount, const QDate& today) {
    const Lines texts = textsToSplit(lines);
    ResultFile best;
    int bestReadable = -1;
    for (Separator sep :
         {Separator::Tab, Separator::Semicolon, Separator::Comma, Separator::Blank}) {
        FileReading reading = readWith(lines, texts, digitCount, today, sep);
        if (reading.readable > bestReadable ||
            (reading.readable == bestReadable && reading.file.rows.size() > best.rows.size())) {
            best = std::move(reading.file);
            bestReadable = reading.readable;
        }
    }
    return best;
}

std::vector<DrawTime> drawTimesOf(const ResultFile& file, const std::string& game) {
    std::set<DrawTime> draws;
    for (const auto& row : file.rows)
        if (row.draw && (game.empty() || row.game == game))
            draws.insert(*row.draw);
    return {draws.begin(), draws.end()};
}
