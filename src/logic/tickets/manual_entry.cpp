#include "logic/tickets/manual_entry.h"

#include "logic/core/platform.h"
#include "logic/core/text_util.h"
#include "logic/tickets/digit_selection.h"
#include "logic/tickets/ticket_builder.h"

void tickOnlyInRow(DigitSelection& ticks, int tag) {
    if (!ticks.ticked(tag))
        return;
    const int row = tagRow(tag);
    for (int digit = 0; digit <= 9; ++digit)
        if (digitTag(row, digit) != tag)
            ticks.setTicked(digitTag(row, digit), false);
}

void randomTicks(DigitSelection& ticks, int enabledRows) {
    for (int tag = 1; tag <= 10 * enabledRows; ++tag)
        ticks.setTicked(tag, false);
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
        if (digits.empty())
            return {emptyPositionMessage(ticks.digitCount(), row), {}};
        for (int d : digits) {
            text += char('0' + d);
            text += ' ';
        }
    }
    return {{}, trimmed(text)};
}
