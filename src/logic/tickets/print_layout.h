#pragma once

#include "logic/core/line_file.h"
#include "logic/games/game_folder.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <string>

inline constexpr int kPerLineFitsPaper = 0;
inline constexpr int kMaxPerLine = 16;

// The options of the "Print to paper" dialog.
struct PrintOptions {
    // Tickets per printed line, K (1..16). kPerLineFitsPaper leaves K to the
    // paper: printOptionsForPaper settles it once the paper is known.
    int perLine = kPerLineFitsPaper;
    bool group = false;    // "Line Group:": an empty line after every G ticket lines
    int groupLines = 5;    // G (1..20)
    bool title = false;    // "Print Title:"
    std::string titleText; // the title as typed, single-byte
    bool dateTime = false; // "Print Date/Time."
};

// The full-width colon U+FF1A as the program stores it (code page 936).
inline const char* const kFullWidthColon = "\xA3\xBA";

// The locale's short date, one blank and its long time (without a time zone).
std::string printDateTimeText(const QDateTime& when, const QLocale& locale = QLocale::system());

// The lines of print.txt for the tickets: optional title lines, optional
// date-time line, one empty line, then K numbered cells to a line, with an empty
// line after every G-th ticket line when grouping.
Lines printLines(const Lines& tickets, const PrintOptions& options, const std::string& dateTime);

// Columns one numbered cell takes on a line of print.txt for `ticketCount`
// tickets of `ticketWidth` characters: the number (five wide, wider past
// 99,999), ". ", the ticket and three blanks.
int printCellColumns(size_t ticketCount, size_t ticketWidth);
// The same for the tickets themselves (their widest one).
int printCellColumns(const Lines& tickets);

// Tickets.Tkt, read afresh for printing. Throws FileError.
Lines readTicketsToPrint(const GameFolder& game);
// Replaces print.txt with the layout of `tickets`, dated `when`; K as
// `options` say (settled for the paper first). Throws FileError (print.txt is
// then left as it was). Returns print.txt's path.
std::string buildPrintFile(const GameFolder& game, const Lines& tickets,
                           const PrintOptions& options, const QDateTime& when);

// Shown when the system has no printer.
inline const char* const kNoPrinter = "You have no install printer, please install the printer!";

// The lines of print.txt before its first ticket line: the title lines, the
// date line and the empty line after them. They head every printed page.
int printHeadingLines(const PrintOptions& options);
