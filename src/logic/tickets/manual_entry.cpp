/*
 * Handles the digit boxes of the Add a Ticket dialog and turns what the player gives into ticket
 * lines. tickOnlyInRow keeps each row to one tick, and randomTicks relies on it to leave exactly
 * one drawn digit per position. assembleTicket reads the rows back in order. parseTypedTickets
 * splits typed text into tokens and passes each to typedTicket, which accepts plain or dashed
 * digits and rewrites them in the spaced form.
 */
#include "logic/tickets/manual_entry.h"

#include "logic/core/platform.h"
#include "logic/core/text_util.h"
#include "logic/tickets/digit_selection.h"
#include "logic/tickets/ticket_builder.h"

#include <algorithm>
#include <optional>

void tickOnlyInRow(DigitSelection& ticks, int tag) {
    if (!ticks.ticked(tag))
        return;
    const int row = tagRow(tag);
    // Only the row's other nine tags are cleared: row 2, digit 4 is tag 15, so tags 11..14 and
    // 16..20 are unticked.
    for (int digit = 0; digit <= 9; ++digit)
        if (digitTag(row, digit) != tag)
            ticks.setTicked(digitTag(row, digit), false);
}

void randomTicks(DigitSelection& ticks, int enabledRows) {
    for (int tag = 1; tag <= 10 * enabledRows; ++tag)
        ticks.setTicked(tag, false);
    // Rows past enabledRows are not cleared above, but tickOnlyInRow unticks the rest of each
    // position's row, so the drawn digit is left as that row's only tick.
    for (int row = 1; row <= ticks.digitCount(); ++row) {
        const int r = platform().random(10);
        const int tag = digitTag(row, r % 10);
        ticks.setTicked(tag, true);
        tickOnlyInRow(ticks, tag);
    }
}

AssembledTicket assembleTicket(const DigitSelection& ticks) {
    std::string text;
    for (int row = 1; row <= ticks.digitCount(); ++row) {
        const auto digits = ticks.digits(row);
        // The message names the first position with no tick; a row with several ticks adds all of
        // them, ascending.
        if (digits.empty())
            return {emptyPositionMessage(ticks.digitCount(), row), {}};
        for (int d : digits) {
            // Rows {4}, {5}, {6} give "4 5 6 ", which trimmed() turns into "4 5 6".
            text += char('0' + d);
            text += ' ';
        }
    }
    return {{}, trimmed(text)};
}

namespace {

// The digits of one typed ticket: N digits, or N digits joined by dashes.
std::optional<std::string> typedTicket(const std::string& token, int digitCount) {
    std::string digits;
    for (size_t i = 0; i < token.size(); ++i) {
        const char c = token[i];
        // A dash counts only between two characters and not right after another dash, so "-12",
        // "12-" and "1--2" are rejected here.
        const bool dash = c == '-' && i > 0 && i + 1 < token.size() && token[i - 1] != '-';
        if (!isDecimalDigit(c) && !dash)
            return std::nullopt;
        if (!dash)
            digits += c;
    }
    const bool dashed = token.find('-') != std::string::npos;
    // A dashed token needs a dash between every pair of digits: for 3 digits "1-2-3" has length 5
    // = 2 x 3 - 1 and passes, while "12-3" has length 4 and fails.
    if (int(digits.size()) != digitCount || (dashed && int(token.size()) != 2 * digitCount - 1))
        return std::nullopt;
    std::string line;
    for (char d : digits)
        line += std::string(line.empty() ? "" : " ") + d;
    return line;
}

} // namespace

TypedTickets parseTypedTickets(const std::string& text, int digitCount) {
    TypedTickets out;
    const Lines lines = splitLines(text);
    for (size_t n = 0; n < lines.size(); ++n) {
        std::vector<std::string> tokens;
        std::string token;
        // The added blank ends the line's last token, which would otherwise never be pushed.
        for (char c : lines[n] + ' ') {
            if (c == ' ' || c == '\t' || c == ',' || c == ';') {
                if (!token.empty())
                    tokens.push_back(token);
                token.clear();
            } else {
                token += c;
            }
        }
        // "1 2 3": the program's own form of one ticket.
        const bool ownForm = int(tokens.size()) == digitCount && digitCount > 1 &&
                             std::all_of(tokens.begin(), tokens.end(), [](const std::string& t) {
                                 return t.size() == 1 && isDecimalDigit(t[0]);
                             });
        // Joined into "123" for typedTicket. A line with the wrong number of single digits, such
        // as "1 2" for 3 digits, stays split, and each digit is reported on its own.
        if (ownForm) {
            std::string joined;
            for (const std::string& t : tokens)
                joined += t;
            tokens = {joined};
        }
        for (const std::string& t : tokens) {
            if (const auto ticket = typedTicket(t, digitCount))
                out.tickets.push_back(*ticket);
            else
                out.notTickets.push_back("line " + std::to_string(n + 1) + ": \"" + quotedLine(t) +
                                         "\" is not a number of " + std::to_string(digitCount) +
                                         " digits");
        }
    }
    return out;
}
