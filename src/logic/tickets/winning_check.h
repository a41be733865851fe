#pragma once

#include "logic/core/line_file.h"
#include "logic/money/prize_table.h"
#include "logic/money/ticket_prize.h"

#include <map>
#include <string>
#include <vector>

// The plays the check looks for in every ticket, in the order the report
// counts them: a ticket may win as several at once.
inline constexpr Wager kCheckedWagers[] = {Wager::Straight, Wager::Box, Wager::FrontPair,
                                           Wager::BackPair};

struct WinningTicket {
    int id;             // 1-based position in the check list
    std::string ticket; // the ticket line as it stands
    std::vector<Wager> plays;
};

struct NotCheckedTicket {
    int id;
    std::string ticket;
};

struct WinningCheckResult {
    std::string drawingDate;
    std::string drawingNumber;
    std::string boxName; // "6-way", "3-way", "24-way", ...; empty when the drawing has no box
    int checked = 0;     // tickets compared with the drawing
    std::map<Wager, int> counts; // the winning tickets of each checked play

    int count(Wager play) const {
        const auto found = counts.find(play);
        return found == counts.end() ? 0 : found->second;
    }
    std::vector<WinningTicket> winners;
    std::vector<NotCheckedTicket> notChecked;
};

// The box name of a drawing's digit pattern: 6-way or 3-way in Pick-3, 24-way,
// 12-way, 6-way or 4-way in Pick-4; empty for a triple or a quadruple.
std::string boxName(const std::vector<int>& drawing);

// Compares every ticket of the check list with the drawing: Straight (same
// digits, same order), Box (same digits, any order), Front Pair and Back Pair
// (the first two or the last two digits in place). Tickets that are not a
// number of `digitCount` digits are listed as not checked. A drawing number
// that is not such a number throws AppError.
WinningCheckResult checkWinningTickets(const Lines& tickets, const std::string& drawingDate,
                                       const std::string& drawingNumber, int digitCount);

// A drawing as the drawing selector offers it: its date and its number, so the
// drawings of one date can be told apart ("12/11/2026  4 5 6").
std::string drawingChoiceText(const std::string& dateText, const std::string& numberText);

// The result as the user reads it (and copies it).
std::string winningCheckReport(const WinningCheckResult& result, int digitCount);

// The check list's prizes against the drawing, every ticket played as `play`
// under the table's version for the drawing's date.
struct PrizedTicket {
    int id;
    std::string ticket;
    TicketPrize prize;
};
struct WinningPrizes {
    Play play;
    std::string version; // "from 11/14/2022", "from any date", "no prize table"
    std::vector<PrizedTicket> winners;
    Cents total = 0; // the known prizes
    int unknown = 0; // wins whose prize is not known, left out of the total
    Cents cost = 0;  // what the checked tickets cost for this drawing
};
// `table` may be null (the game has none): every win's prize is then not known.
WinningPrizes checkWinningPrizes(const Lines& tickets, const std::string& drawingDate,
                                 const std::string& drawingNumber, int digitCount,
                                 const PrizeTable* table, const Play& play);
// The prizes as the report's last part: each winning ticket's prize and the total.
std::string winningPrizeReport(const WinningPrizes& prizes);
