/*
 * Lays out tickets as the lines of print.txt: an optional title and date-time heading and one
 * empty line, then numbered cells K to a line, with empty lines between groups when grouping.
 * printHeadingLines counts the heading lines printLines writes, and printCellColumns measures one
 * cell as printLines builds it, so all three change together.
 */
#include "logic/tickets/print_layout.h"

#include "logic/tickets/ticket_list.h"

#include <algorithm>

std::string printDateTimeText(const QDateTime& when, const QLocale& locale) {
    // The long time format may carry a time zone (an unquoted "t"); the printed
    // line does not.
    QString timeFormat;
    bool quoted = false;
    // An apostrophe toggles quoting, so a quoted 't' stays literal; only unquoted ones are
    // dropped, and trimming then removes any blank they leave at either end.
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        if (c == '\'')
            quoted = !quoted;
        if (quoted || c != 't')
            timeFormat += c;
    }
    timeFormat = timeFormat.trimmed();
    const QString text = locale.toString(when.date(), QLocale::ShortFormat) + ' ' +
                         locale.toString(when.time(), timeFormat);
    return text.toLatin1().toStdString();
}

Lines printLines(const Lines& tickets, const PrintOptions& options, const std::string& dateTime) {
    // Both are at least 1, so an unsettled K (kPerLineFitsPaper, 0) prints one ticket a line and
    // the modulo below never divides by zero.
    const size_t perLine = size_t(std::max(1, options.perLine));
    const size_t groupLines = size_t(std::max(1, options.groupLines));
    Lines lines;
    lines.reserve(tickets.size() / perLine + 8);
    if (options.title) {
        lines.emplace_back();
        lines.push_back(std::string(11, ' ') + options.titleText);
        lines.emplace_back();
    }
    if (options.dateTime)
        lines.push_back(std::string(24, ' ') + "Print datetime" + kFullWidthColon + dateTime);
    lines.emplace_back();

    std::string line;
    size_t ticketLines = 0;
    for (size_t j = 1; j <= tickets.size(); ++j) {
        std::string number = std::to_string(j);
        // Numbers are right-aligned five wide, so ticket 7 starts "    7. "; past 99,999 they
        // simply grow wider.
        if (number.size() < 5)
            number.insert(0, 5 - number.size(), ' ');
        line += number;
        line += ". ";
        line += tickets[j - 1];
        line += "   ";
        // The last ticket also closes a short final line.
        if (j % perLine == 0 || j == tickets.size()) {
            lines.push_back(std::move(line));
            line.clear();
            ++ticketLines;
            if (options.group && ticketLines % groupLines == 0)
                lines.emplace_back();
        }
    }
    return lines;
}

int printCellColumns(size_t ticketCount, size_t ticketWidth) {
    const size_t number = std::max<size_t>(5, std::to_string(ticketCount).size());
    return int(number + 2 + ticketWidth + 3);
}

int printCellColumns(const Lines& tickets) {
    size_t widest = 0;
    for (const std::string& ticket : tickets)
        widest = std::max(widest, ticket.size());
    return printCellColumns(tickets.size(), widest);
}

Lines readTicketsToPrint(const GameFolder& game) {
    return readLines(listPath(TicketTable::Tickets, game));
}

std::string buildPrintFile(const GameFolder& game, const Lines& tickets,
                           const PrintOptions& options, const QDateTime& when) {
    const std::string dateTime = options.dateTime ? printDateTimeText(when) : std::string();
    const std::string path = game.printFile();
    writeLines(path, printLines(tickets, options, dateTime));
    return path;
}

int printHeadingLines(const PrintOptions& options) {
    return (options.title ? 3 : 0) + (options.dateTime ? 1 : 0) + 1;
}
