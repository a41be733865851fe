/*
 * Builds the ticket list from a digit selection. Each position's chosen digits are copied out, and
 * a position with none stops the build with its message. Otherwise every combination of one digit
 * per position becomes a ticket, and the list keeper replaces the game's list with them.
 */
#include "logic/tickets/ticket_builder.h"

#include "logic/tickets/digit_selection.h"
#include "logic/tickets/ticket_list_keeper.h"

QString emptyPositionMessage(int digitCount, int row) {
    static const char* const pick3[] = {"Hundred is NULL!", "Ten NULL!", "Units is NULL!"};
    static const char* const pick4[] = {"Thousand is NULL!", "Hundred is NULL!", "Ten is NULL",
                                        "Units is NULL!"};
    // Rows are 1-based; a row or digit count outside a three- or four-digit game gives an empty
    // message.
    if (row < 1 || row > digitCount || digitCount < 3 || digitCount > 4)
        return {};
    return digitCount == 3 ? pick3[row - 1] : pick4[row - 1];
}

DigitLists digitLists(const DigitSelection& selection) {
    DigitLists lists;
    for (int row = 1; row <= kDigitRows; ++row)
        lists[size_t(row - 1)] = selection.digits(row);
    return lists;
}

QString firstEmptyPosition(const DigitLists& lists, int digitCount) {
    for (int row = 1; row <= digitCount; ++row)
        if (lists[size_t(row - 1)].empty())
            return emptyPositionMessage(digitCount, row);
    return {};
}

Lines combineTickets(const DigitLists& lists, int digitCount) {
    size_t total = 1;
    for (int row = 0; row < digitCount; ++row)
        total *= lists[size_t(row)].size();
    Lines lines;
    lines.reserve(total);
    if (total == 0)
        return lines;
    // An odometer over the rows, the last position turning fastest.
    std::vector<size_t> at(size_t(digitCount), 0);
    // Digits sit at even offsets with blanks between, so lists {1,2}, {3}, {4,5} give "1 3 4", "1
    // 3 5", "2 3 4" and "2 3 5".
    std::string line(size_t(2 * digitCount - 1), ' ');
    for (size_t n = 0; n < total; ++n) {
        for (int row = 0; row < digitCount; ++row)
            line[size_t(2 * row)] = char('0' + lists[size_t(row)][at[size_t(row)]]);
        lines.push_back(line);
        for (int row = digitCount - 1; row >= 0; --row) {
            // A row that runs out resets to 0 and carries into the row before it.
            if (++at[size_t(row)] < lists[size_t(row)].size())
                break;
            at[size_t(row)] = 0;
        }
    }
    return lines;
}

BuildOutcome buildTickets(const DigitSelection& selection, const GameFolder& game,
                          TicketListKeeper& list, const FillProgress& progress) {
    const int digitCount = selection.digitCount();
    const DigitLists lists = digitLists(selection);
    if (QString message = firstEmptyPosition(lists, digitCount); !message.isEmpty())
        return {message, 0};
    const Lines lines = combineTickets(lists, digitCount);
    list.replace(game, lines, progress);
    return {{}, int(lines.size())};
}
