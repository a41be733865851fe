#pragma once

#include "logic/money/money.h"
#include "logic/money/prize_table.h"

#include <string>
#include <vector>

// What a list of tickets costs and can win in one drawing, exactly: every one
// of the 1,000 (Pick-3) or 10,000 (Pick-4) outcomes of a drawing is equally
// likely, and the list is played against each of them.
struct ListOdds {
    int tickets = 0;               // tickets played
    Cents cost = 0;                // the list's cost for one drawing
    long long outcomes = 0;        // 10^digits
    long long winning = 0;         // outcomes in which some ticket wins something
    Cents prizeSum = 0;            // the known prizes of every outcome, summed
    long long unknownWins = 0;     // wins whose prize is not known, over every outcome
    long long unknownOutcomes = 0; // outcomes with such a win, left out of nothing but the sum

    // Whether every prize the list can win is known, and so its return.
    bool returnKnown() const { return unknownWins == 0; }
    // The chance of winning anything, winning / outcomes.
    double chance() const;
    // The expected return of one drawing in cents, rounded to the nearest cent
    // (half away from zero): prizeSum / outcomes.
    Cents expectedReturn() const;
    // Cents returned per dollar of cost, rounded likewise: 100 * prizeSum / (outcomes * cost).
    Cents returnPerDollar() const;
};

// The list played as `play` under `version` (null: no prize known) of a game of
// `digitCount` digits. The tickets are digit lists of that length.
ListOdds computeListOdds(const PrizeVersion* version, int digitCount, const Play& play,
                         const std::vector<std::vector<int>>& tickets);

// "0.036000": a chance as a fraction with six decimals.
std::string fractionText(double chance);
// "1 in 27.8": a chance as the player says it; "never" for none.
std::string oneInText(double chance);

// The edge in plain words: "on average this list returns 50¢ of each dollar"
// and what the house keeps; where a prize is not known, that the return is not
// known and how many wins make it so.
std::string edgeText(const ListOdds& odds);
// The expected return of one drawing in dollars, or "not known" where a prize is.
std::string expectedReturnText(const ListOdds& odds);

// The cost report of the command line and the panel's copy: the play, the
// list, cost, chance, expected return and the edge, one figure a line.
std::string costReport(const ListOdds& odds, const Play& play, const std::string& gameName,
                       const std::string& versionText);
// "from 11/14/2022", "from any date", "no prize table".
std::string versionText(const PrizeVersion* version);
