#pragma once

#include "logic/core/line_file.h"

#include <QDate>

#include <optional>
#include <string>
#include <vector>

// Results as lottery web sites publish them, merged into a game's history.
//
// A result file is a text file of one drawing a line: fields separated by
// commas, semicolons, tabs or blanks (the separator that reads most lines wins),
// an optional header line, a date (M/D/YYYY, MM/DD/YY, YYYY-MM-DD or
// "Dec 11, 2026"; a two-digit year is the latest year ending in those digits
// that is not after today's, so 26 is 2026 and 27 is 1927 in 2026), the digits
// ("123", "1 2 3", "1-2-3", "1,2,3" or one field per digit), optionally a draw
// time (MID, Midday, Day, EVE, Evening, Night, ...) and a game; other fields are
// ignored.

// The draw times of a day, in the order they are drawn.
enum class DrawTime { Morning, Midday, Evening, Night };

// "Midday" for Midday; the names the choices show.
const char* drawTimeName(DrawTime draw);
// The draw time a word names ("EVE", "Mid-day", "night"); none for other words.
std::optional<DrawTime> parseDrawTime(const std::string& word);
// The draw times a game's name names, each once, in the order of the day:
// Midday and Evening for "NJ Pick 3 Midday Evening".
std::vector<DrawTime> namedDrawTimes(const std::string& gameName);
// The draw time a game's name proposes: the one it names ("NJ Pick 3 Midday");
// none when it names none or several, whose game takes every draw.
std::optional<DrawTime> proposedDrawTime(const std::string& gameName);

struct ResultRow {
    int lineNumber = 0; // 1-based line of the file
    QDate date;
    std::string number; // as the history writes it: "1 2 3"
    std::string game;   // the row's game text, empty when the file has none
    std::optional<DrawTime> draw;
};

struct RefusedLine {
    int lineNumber = 0;
    std::string text;
    std::string reason;
};

struct ResultFile {
    int digitCount = 0;
    std::vector<ResultRow> rows;      // the drawings of digitCount digits, in file order
    std::vector<RefusedLine> refused; // lines that hold no drawing to take, in file order
    // Drawings of another game: of more digits, of numbers of two digits
    // ("05-12-23-34-45"), or of fewer digits under another game's name.
    int otherGameRows = 0;
    std::vector<std::string> games; // the rows' game texts, each once, in file order
    bool newestFirst = false;       // the file lists its dates newest first
};

// Reads the lines of a result file for a game of `digitCount` digits. A drawing
// dated after `today` is refused, as is one of fewer digits that names no other
// game ("1-2" for a Pick-3).
ResultFile readResultFile(const Lines& lines, int digitCount, const QDate& today);

// The draw times of the rows of one game (all rows when `game` is empty), each
// once, in the order of the day.
std::vector<DrawTime> drawTimesOf(const ResultFile& file, const std::string& game);
