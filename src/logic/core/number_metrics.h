#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The measures of one number's digits (d1 most significant), defined once for
// the statistics and the filters. Every measure takes time linear in the list
// (acValue over values beyond 0..63 excepted, which no reader gives); sums are
// 64-bit.
struct NumberMetrics {
    int thousand = 0;
    int hundred = 0;
    int ten = 0;
    int units = 0;
    int smallNumberCount = 0;
    int bigNumberCount = 0;
    int maxNumber = 0;
    int minNumber = 0;
    long long numberSum = 0;
    long long smallNumberSum = 0;
    long long bigNumberSum = 0;
    int oddNumberCount = 0;
    int evenNumberCount = 0;
    int differentNumCount = 0;
    int acValue = 0;
};

using Digits = std::span<const int>;

// Position fields count from the right: Units is the last digit. Thousand is d1
// whatever the length. A position beyond the list gives 0.
int thousand(Digits d);
int hundred(Digits d, int digitCount);
int ten(Digits d, int digitCount);
int units(Digits d, int digitCount);
int smallNumberCount(Digits d); // digits below 5
int bigNumberCount(Digits d);   // digits above 4
int maxNumber(Digits d);        // 0 for an empty list
int minNumber(Digits d);        // 0 for an empty list
long long numberSum(Digits d);
long long smallNumberSum(Digits d);
long long bigNumberSum(Digits d);
int oddNumberCount(Digits d);
int evenNumberCount(Digits d);
int differentNumCount(Digits d);
int acValue(Digits d); // distinct |di - dj| over all pairs, 0 included

NumberMetrics computeNumberMetrics(Digits d, int digitCount);

// The digits of a number written as a ticket line: exactly `digitCount` digits
// 0-9 joined by single blanks; no value for anything else.
std::optional<std::vector<int>> ticketDigits(std::string_view line, int digitCount);
