// Reading a file of results: its separator, its columns and its drawings.
#include "logic/games/result_import.h"

#include "logic/core/file_names.h"
#include "logic/games/drawing_check.h"
#include "logic/games/drawing_edits.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

std::string lowerLetters(const std::string& text) {
    std::string out;
    for (char c : text)
        if (isLetter(c))
            out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string lower(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trimBlanks(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t'))
        ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t'))
        --e;
    return text.substr(b, e - b);
}

// "Dec 11, 2026" and "December 11 2026" become "2026-12-11", so that no
// separator splits them.
std::string withIsoMonthNames(const std::string& line) {
    static const QRegularExpression monthDate("\\b(jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)"
                                              "[a-z]*\\.?\\s+(\\d{1,2}),?\\s+(\\d{4})\\b",
                                              QRegularExpression::CaseInsensitiveOption);
    static const char* const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    // Cheap test first: most files have no month names at all.
    bool letters = false;
    for (char c : line)
        if (isLetter(c)) {
            letters = true;
            break;
        }
    if (!letters)
        return line;
    // Latin-1 maps each byte to one character, so the text between matches comes back byte for
    // byte through toLatin1.
    QString text = QString::fromLatin1(line);
    QString out;
    qsizetype at = 0;
    auto it = monthDate.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const std::string month = m.captured(1).toLower().toStdString();
        // The captured prefix is always one of the twelve listed, so the loop sets its month
        // number.
        int number = 1;
        for (int i = 0; i < 12; ++i)
            if (month == months[i])
                number = i + 1;
        out += text.mid(at, m.capturedStart() - at);
        // For "Dec 11, 2026" this gives year "2026", month 12 and day 11, written as "2026-12-11".
        // For "Jan 5 2026" it gives "2026-01-05", zero-padded so that parseFieldDate reads it as
        // YYYY-MM-DD.
        out += QString("%1-%2-%3")
                   .arg(m.captured(3))
                   .arg(number, 2, 10, QChar('0'))
                   .arg(m.captured(2).toInt(), 2, 10, QChar('0'));
        at = m.capturedEnd();
    }
    // With no match the original line is returned untouched.
    if (at == 0)
        return line;
    out += text.mid(at);
    return out.toLatin1().toStdString();
}

// ReadResultFile tries the separators in this order, and on a full tie the earlier one wins.
enum class Separator { Tab, Semicolon, Comma, Blank };

// In Blank mode, runs of blanks, tabs and double quotes count as one break, so there are no empty
// fields and an empty line gives none. The other modes honour double quotes, read "" inside quotes
// as one quote, keep empty fields ("a,,b" gives "a", "", "b"), trim each field and always return
// at least one.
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
            fields.push_back(trimBlanks(current));
            current.clear();
        } else {
            current += c;
        }
    }
    fields.push_back(trimBlanks(current));
    return fields;
}

// A two-digit year pivots at 70: 69 becomes 2069 and 70 becomes 1970.
int twoOrFourDigitYear(int year, size_t length) {
    if (length == 4)
        return year;
    return year < 70 ? 2000 + year : 1900 + year;
}

// Reads a run of digits at `at`; returns its value and length.
std::pair<int, size_t> digitsAt(const std::string& text, size_t at) {
    // At most five digits are read, so the value stays well inside int. A longer run reports
    // length 5, and the caller's separator check then fails.
    size_t n = 0;
    int value = 0;
    while (at + n < text.size() && isDigit(text[at + n]) && n < 5) {
        value = value * 10 + (text[at + n] - '0');
        ++n;
    }
    return {value, n};
}

// A date at the start of the field (M/D/YYYY, MM/DD/YY, M-D-YYYY, YYYY-MM-DD,
// YYYY/MM/DD), followed by nothing, a blank or "T" and a time of day.
QDate parseFieldDate(const std::string& field) {
    // The first number must be followed by a separator. For "12/11/2026 8:00 PM" this gives a=12,
    // b=11, c=2026 (lc=4), and the blank after it ends the date.
    auto [a, la] = digitsAt(field, 0);
    if (la == 0 || la > 4 || la >= field.size())
        return {};
    const char sep = field[la];
    if (sep != '/' && sep != '-' && sep != '.')
        return {};
    auto [b, lb] = digitsAt(field, la + 1);
    if (lb == 0 || lb > 2 || la + 1 + lb >= field.size() || field[la + 1 + lb] != sep)
        return {};
    const size_t cAt = la + 2 + lb;
    auto [c, lc] = digitsAt(field, cAt);
    const size_t end = cAt + lc;
    if (end < field.size() && field[end] != ' ' && field[end] != 'T')
        return {};
    QDate date;
    // A year-first date needs a day of one or two digits. A month-first date needs a four-digit
    // year, or two digits only with slashes, so "12-11-26" is refused. An impossible day such as
    // 2/30 gives an invalid QDate and is refused, as are years outside 1900 to 2199.
    if (la == 4 && lc >= 1 && lc <= 2)
        date = QDate(a, b, c);
    else if (la <= 2 && (lc == 4 || (lc == 2 && sep == '/')))
        date = QDate(twoOrFourDigitYear(c, lc), a, b);
    if (!date.isValid() || date.year() < 1900 || date.year() > 2199)
        return {};
    return date;
}

// The digits of a field that holds a whole number: "123", "1-2-3", "1,2,3",
// "1 2 3"; empty otherwise. Fields of one digit are left to the caller.
std::string numberDigits(const std::string& field) {
    // Separated groups must be single digits: "1-2-3" gives "123", "12-34" gives nothing (longest
    // group 2), and "123" gives "123". A single "7" gives nothing. Any other character, as in "$5"
    // or "12:00", refuses the whole field.
    std::string digits;
    bool separated = false;
    size_t groupLength = 0;
    size_t longest = 0;
    for (char c : field) {
        if (isDigit(c)) {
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

bool isTimeOfDay(const std::string& field) {
    // "12:00:00", "7:30", "AM", "PM"
    const std::string l = lower(field);
    // Clock times are fields with a colon and only digits, colons and dots.
    if (l == "am" || l == "pm" || l == "a.m." || l == "p.m.")
        return true;
    if (field.find(':') == std::string::npos)
        return false;
    for (char c : field)
        if (!isDigit(c) && c != ':' && c != '.')
            return false;
    return true;
}

bool isWeekday(const std::string& field) {
    static const std::set<std::string> days = {
        "mon", "tue",    "tues",    "wed",       "thu",      "thur",   "thurs",    "fri",   "sat",
        "sun", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
    // Trailing commas and dots are dropped, so "Mon.," reads as "mon".
    std::string l = lower(field);
    while (!l.empty() && (l.back() == ',' || l.back() == '.'))
        l.pop_back();
    return days.count(l) > 0;
}

bool hasLetter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), isLetter);
}

// What a header names a column for.
enum class Column { Unknown, Ignored, Game };

Column columnOf(const std::string& name) {
    // Only letters count, so "Game Name" and "game_name" both become "gamename". Game names are
    // checked first. A '#' anywhere ("Draw #") or an extras stem anywhere in the name ("Fireball",
    // "Multiplier") makes the column ignored.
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

// One line read with one separator.
struct LineReading {
    // NoDate means no field outside an ignored column parsed as a date; NoDigits means a date was
    // found but no number.
    enum Kind { NoDate, Drawing, NoDigits } kind = NoDate;
    ResultRow row;
    size_t digitCount = 0;
};

LineReading readLine(const std::string& line, Separator sep, const std::vector<Column>& columns) {
    LineReading reading;
    const std::vector<std::string> fields = splitFields(line, sep);
    auto column = [&](size_t i) { return i < columns.size() ? columns[i] : Column::Unknown; };

    // The first parseable field wins; fields of ignored columns are never taken as the date.
    size_t dateAt = fields.size();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (column(i) == Column::Ignored)
            continue;
        const QDate date = parseFieldDate(fields[i]);
        if (date.isValid()) {
            reading.row.date = date;
            dateAt = i;
            break;
        }
    }
    if (dateAt == fields.size())
        return reading;

    // The digits: the first whole number or run of one-digit fields after the
    // date; before it when there is none after it.
    auto findDigits = [&](size_t from, size_t to, size_t& start, size_t& end) -> std::string {
        // Fields of any column with a known role are skipped. For the fields "12/11/2026", "1",
        // "2", "3", "Evening" a run starts at field 1 and gives "123" with start 1 and end 4; the
        // run stops at the date or at a column that is not Unknown.
        for (size_t i = from; i < to; ++i) {
            if (i == dateAt || column(i) != Column::Unknown)
                continue;
            const std::string& f = fields[i];
            if (f.size() == 1 && isDigit(f[0])) {
                std::string run;
                size_t j = i;
                while (j < to && j != dateAt && column(j) == Column::Unknown &&
                       fields[j].size() == 1 && isDigit(fields[j][0]))
                    run += fields[j++][0];
                start = i;
                end = j;
                return run;
            }
            std::string digits = numberDigits(f);
            if (!digits.empty()) {
                start = i;
                end = i + 1;
                return digits;
            }
        }
        return {};
    };
    size_t start = 0, end = 0;
    // A number before the date, such as a draw id in an unnamed column, is used only when none
    // follows the date.
    std::string digits = findDigits(dateAt + 1, fields.size(), start, end);
    if (digits.empty())
        digits = findDigits(0, dateAt, start, end);
    if (digits.empty()) {
        reading.kind = LineReading::NoDigits;
        return reading;
    }
    reading.kind = LineReading::Drawing;
    reading.digitCount = digits.size();
    // The number is kept as the history writes it, one blank between digits: "1 2 3".
    for (char d : digits) {
        if (!reading.row.number.empty())
            reading.row.number += ' ';
        reading.row.number += d;
    }

    // Draw time and game: a field that is a draw word, and the words of the
    // game column (or of the text fields before the digits).
    const bool hasGameColumn =
        std::find(columns.begin(), columns.end(), Column::Game) != columns.end();
    std::vector<std::string> gameWords;
    for (size_t i = 0; i < fields.size(); ++i) {
        // The date and the fields of the digits never count as draw or game words.
        if (i == dateAt || (i >= start && i < end) || column(i) == Column::Ignored)
            continue;
        const std::string& f = fields[i];
        // The first draw word outside the game column sets the draw. Later draw words fall through
        // to the game test.
        if (!reading.row.draw && column(i) != Column::Game)
            if (auto draw = ParseDrawTime(f)) {
                reading.row.draw = draw;
                continue;
            }
        // Without a game column, the text fields before the digits are the game. In "Pick
        // 3,12/11/2026,123" the field "Pick 3" (index 0, before start 2) gives the game words.
        const bool gameField = hasGameColumn ? column(i) == Column::Game : i < start;
        if (!gameField || !hasLetter(f) || isWeekday(f) || isTimeOfDay(f))
            continue;
        for (const auto& word : splitFields(f, Separator::Blank))
            gameWords.push_back(word);
    }
    // A game text that names the draw ("Pick 3 Midday") gives the draw time.
    std::string game;
    // A draw word inside the game text sets the draw when none is set and is left out. One equal
    // to the set draw is also left out, while a different one stays in the game text. So "Pick 3
    // Midday" gives game "Pick 3" and draw Midday.
    for (const auto& word : gameWords) {
        if (auto draw = ParseDrawTime(word)) {
            if (!reading.row.draw) {
                reading.row.draw = draw;
                continue;
            }
            if (*draw == *reading.row.draw)
                continue;
        }
        game += (game.empty() ? "" : " ") + word;
    }
    reading.row.game = game;
    return reading;
}

// `texts` are the lines with their month names made dates.
ResultFile readWith(const Lines& lines, const Lines& texts, int digitCount, Separator sep,
                    int& readable) {
    ResultFile file;
    file.digitCount = digitCount;
    readable = 0;
    std::vector<Column> columns;
    bool started = false;
    std::set<std::string> seenGames;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = texts[i];
        if (trimBlanks(text).empty())
            continue;
        LineReading reading = readLine(text, sep, columns);
        // Every dateless line before the first drawing replaces the columns, so the last one names
        // them. A line of a single field clears them, and Blank mode never reads headers.
        if (reading.kind == LineReading::NoDate && !started) {
            // Title and header lines before the first drawing; the last one
            // names the columns.
            if (sep != Separator::Blank) {
                const auto names = splitFields(text, sep);
                columns.clear();
                if (names.size() >= 2)
                    for (const auto& n : names)
                        columns.push_back(columnOf(n));
            }
            continue;
        }
        // After the first drawing, dateless lines are refused instead of read as headers.
        started = true;
        const int lineNumber = int(i + 1);
        switch (reading.kind) {
        case LineReading::NoDate:
            file.refused.push_back({lineNumber, lines[i], "no date"});
            break;
        case LineReading::NoDigits:
            file.refused.push_back({lineNumber, lines[i], "no digits"});
            break;
        case LineReading::Drawing:
            // Every line read as a drawing counts toward readable, whatever its digit count, since
            // the separators are compared by how well they read the lines at all.
            ++readable;
            if (reading.digitCount != size_t(digitCount)) {
                ++file.otherGameRows;
                break;
            }
            reading.row.lineNumber = lineNumber;
            // Game texts, the empty one included, are listed once each in the order first met.
            if (seenGames.insert(reading.row.game).second)
                file.games.push_back(reading.row.game);
            file.rows.push_back(std::move(reading.row));
            break;
        }
    }
    // Only the first and last rows are compared, so a file of one row counts as oldest first.
    if (file.rows.size() >= 2)
        file.newestFirst = file.rows.front().date > file.rows.back().date;
    return file;
}

} // namespace

const char* DrawTimeName(DrawTime draw) {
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
    // This is reached only for a value outside the four enumerators.
    return "";
}

std::optional<DrawTime> ParseDrawTime(const std::string& word) {
    // The keys are letters only and lowercased, since lowerLetters drops '-' and '.': "Mid-day"
    // looks up "midday" and "E.V.E." looks up "eve".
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
    // lowerLetters drops digits too, so "EVE1" finds "eve". The loop below refuses any word with
    // characters other than letters, '-', '.' or blanks.
    if (it == words.end() || hasLetter(word) == false)
        return std::nullopt;
    // Only words: "Day 2" or "EVE1" are not draw times.
    for (char c : word)
        if (!isLetter(c) && c != '-' && c != '.' && c != ' ')
            return std::nullopt;
    return it->second;
}

std::optional<DrawTime> ProposedDrawTime(const std::string& gameName) {
    // The first draw word of the blank-split name is returned: "NJ Pick 3 Midday Evening" gives
    // Midday.
    for (const auto& word : splitFields(gameName, Separator::Blank))
        if (auto draw = ParseDrawTime(word))
            return draw;
    return std::nullopt;
}

ResultFile ReadResultFile(const Lines& lines, int digitCount) {
    Lines texts;
    texts.reserve(lines.size());
    for (const auto& line : lines)
        texts.push_back(withIsoMonthNames(line));
    // The UTF-8 byte order mark is stripped from the first line's text only; refused lines keep
    // the original bytes from `lines`.
    if (!texts.empty() && texts[0].compare(0, 3, "\xEF\xBB\xBF") == 0)
        texts[0].erase(0, 3);
    ResultFile best;
    // Starting at -1 makes the first separator win even when no line reads as a drawing.
    int bestReadable = -1;
    for (Separator sep :
         {Separator::Tab, Separator::Semicolon, Separator::Comma, Separator::Blank}) {
        int readable = 0;
        ResultFile file = readWith(lines, texts, digitCount, sep, readable);
        // The most lines read as drawings wins, and a tie goes to more rows of the wanted digit
        // count. Because the comparison is strict, a full tie keeps the earlier separator.
        if (readable > bestReadable ||
            (readable == bestReadable && file.rows.size() > best.rows.size())) {
            best = std::move(file);
            bestReadable = readable;
        }
    }
    return best;
}

std::vector<DrawTime> DrawTimesOf(const ResultFile& file, const std::string& game) {
    // A std::set of the enum returns each draw once, in enumerator order, which is the order of
    // the day.
    std::set<DrawTime> draws;
    for (const auto& row : file.rows)
        if (row.draw && (game.empty() || row.game == game))
            draws.insert(*row.draw);
    return {draws.begin(), draws.end()};
}
