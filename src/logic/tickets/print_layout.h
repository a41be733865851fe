#pragma once

#include "logic/core/line_file.h"
#include "logic/games/game_folder.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <string>

// The options of the "Print to paper" dialog.
struct PrintOptions {
    int perLine = 2;       // tickets per printed line, K (1..16)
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

// Reads Tickets.Tkt afresh and replaces print.txt with its layout, dated `when`.
// Throws FileError (print.txt is then not written). Returns print.txt's path.
std::string BuildPrintFile(const GameFolder& game, const PrintOptions& options,
                           const QDateTime& when);

// Shown when the system has no printer.
inline const char* const kNoPrinter = "You have no install printer, please install the printer!";

// The lines of print.txt before its first ticket line: the title lines, the
// date line and the empty line after them. They head every printed page.
int printHeadingLines(const PrintOptions& options);
