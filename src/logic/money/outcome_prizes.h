#pragma once

#include "logic/money/money.h"
#include "logic/money/prize_table.h"

#include <vector>

// What a list wins in each of the 10^digits outcomes of a drawing, played as
// one Play under one version of a prize table: the same for every drawing that
// version covers, so a back-test over thousands of drawings looks each one up.
struct OutcomePrizes {
    Cents cost = 0;           // the list's cost for one drawing
    std::vector<int> tickets; // per outcome: the tickets that win anything
    std::vector<int> unknown; // per outcome: wins whose prize is not known
    std::vector<Cents> cents; // per outcome: the known prizes, summed
};

// An outcome's index: its digits read as a number ("0 4 7" is 47).
int outcomeIndex(const std::vector<int>& digits);

// The tickets are digit lists of `digitCount` digits (each 0-9); the version
// may be null (every win's prize not known). Equal, ticket by ticket, to
// PrizeOfTicket summed over the list.
OutcomePrizes ComputeOutcomePrizes(const PrizeVersion* version, int digitCount, const Play& play,
                                   const std::vector<std::vector<int>>& tickets);
// The same from how many times each number (by outcomeIndex) is in the list.
OutcomePrizes ComputeOutcomePrizes(const PrizeVersion* version, int digitCount, const Play& play,
                                   const std::vector<int>& times);
