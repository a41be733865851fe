#pragma once

#include "logic/money/money.h"
#include "logic/money/prize_table.h"

#include <array>
#include <string>
#include <vector>

// What a list wins in each of the 10^digits outcomes of a drawing, played as
// one Play under one version of a prize table: the same for every drawing that
// version covers, so a back-test over thousands of drawings looks each one up.
struct OutcomePrizes {
    Cents cost = 0;           // the list's cost for one drawing
    std::vector<int> tickets; // per outcome: the tickets that win anything
    std::vector<int> unknown; // per outcome: wins whose prize is not known
    std::vector<Cents> cents; // per outcome: the known prizes, summed
    // Per outcome, the wins of each part of the play: the Straight/Box's
    // straight half and box half; the one win of every other play first.
    std::vector<std::array<int, 2>> parts;
};

// The wins of an outcome by kind, as a report lists them: "Straight 1, Box
// 6-way 2", "Front Pair 10"; empty when nothing won.
std::string winsText(Wager wager, int digitCount, int outcome, const std::array<int, 2>& parts);

// An outcome's index: its digits read as a number ("0 4 7" is 47).
int outcomeIndex(const std::vector<int>& digits);

// The tickets are digit lists of `digitCount` digits (each 0-9); the version
// may be null (every win's prize not known). Equal, ticket by ticket, to
// prizeOfTicket summed over the list.
OutcomePrizes computeOutcomePrizes(const PrizeVersion* version, int digitCount, const Play& play,
                                   const std::vector<std::vector<int>>& tickets);
// The same from how many times each number (by outcomeIndex) is in the list.
OutcomePrizes computeOutcomePrizes(const PrizeVersion* version, int digitCount, const Play& play,
                                   const std::vector<int>& times);
