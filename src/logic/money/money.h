#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Money is counted in whole cents, never in floating point: a prize, a stake
// and every sum of them are exact.
using Cents = long long;

// "12.50", "-3.00", "5000.00": dollars with two decimals, no sign for zero or
// more, no grouping. The form of the command line's CSV and of prize tables.
std::string centsText(Cents cents);
// "$12.50", "-$3.00", "$5,000.00": what the windows and reports show.
std::string dollarText(Cents cents);
// dollarText without the cents of whole dollars: "$40", "$0.50", "$5,000",
// "-$3.50", as the line after a check of the plays says them.
std::string roundDollarText(Cents cents);
// "50¢" below a dollar, else dollarText (the UTF-8 cent sign).
std::string shortMoneyText(Cents cents);

// An amount of dollars as a player writes it: digits with at most two decimals
// ("250", "0.50", ".5", "5000.00"), an optional "$" before them. Nothing else:
// no sign, no grouping, no more than two decimals. Nullopt otherwise, or when
// the amount is beyond a billion dollars.
std::optional<Cents> parseMoney(std::string_view text);

// The play type: the way a ticket is played, each at a stake (what the player
// pays for one ticket, or for one order of it in a Combo). The one name of a
// play throughout the program: the lists and the money figures, the plays
// saved, the winning check and the command line all speak of a Wager.
// - Straight: the drawing in the ticket's order;
// - Box: the drawing in any order of the ticket's digits (a ticket or a drawing
//   of one repeated digit has no box);
// - StraightBox: half the stake as a Straight, half as a Box;
// - Combo: a Straight on every distinct order of the ticket, one stake each;
// - FrontPair, BackPair: the first two, the last two digits in place;
// - SplitPair (Pick-3 only): the first and the last digit in place.
// A prize table's rows are not plays but kinds of win (PrizeKind): a Box wins
// as a Box 3-way or a Box 6-way by the drawing's digits, and Straight/Box and
// Combo are paid from the rows of other plays.
enum class Wager { Straight, Box, StraightBox, Combo, FrontPair, BackPair, SplitPair };
inline constexpr Wager kWagers[] = {Wager::Straight, Wager::Box,       Wager::StraightBox,
                                    Wager::Combo,    Wager::FrontPair, Wager::BackPair,
                                    Wager::SplitPair};

// "Straight", "Box", "Straight/Box", "Combo", "Front Pair", "Back Pair", "Split Pair".
const char* wagerName(Wager wager);
// A wager's name in any case, with or without its blanks, dashes or slash
// ("straight/box", "StraightBox", "front-pair"); nullopt for any other text.
std::optional<Wager> parseWager(std::string_view text);
// The play types a game of `digitCount` digits offers, in the order the
// windows list them: Split Pair only in Pick-3.
std::vector<Wager> wagersOf(int digitCount);

// A wager and its stake: how every ticket of a list is played.
struct Play {
    Wager wager = Wager::Straight;
    Cents stake = 0;
};
