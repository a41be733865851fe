#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The measures of one number's digits (d1 most significant), defined once for
// the statistics and the filters. Every measure takes time linear in the list
// (ACValue over values beyond 0..63 excepted, which no reader gives); sums are
// 64-bit.
struct NumberMetrics {
    int Thousand = 0;
    int Hundred = 0;
    int Ten = 0;
    int Units = 0;
    int SmallNumberCount = 0;
    int BigNumberCount = 0;
    int MaxNumber = 0;
    int MinNumber = 0;
    long long NumberSum = 0;
    long long SmallNumberSum = 0;
    long long BigNumberSum = 0;
    int OddNumberCount = 0;
    int EvenNumberCount = 0;
    int DifferentNumCount = 0;
    int ACValue = 0;
};

using Digits = std::span<const int>;

// Position fields count from the right: Units is the last digit. Thousand is d1
// whatever the length. A position beyond the list gives 0.
int Thousand(Digits d);
int Hundred(Digits d, int digitCount);
int Ten(Digits d, int digitCount);
int Units(Digits d, int digitCount);
int SmallNumberCount(Digits d); // digits below 5
int BigNumberCount(Digits d);   // digits above 4
int MaxNumber(Digits d);        // 0 for an empty list
int MinNumber(Digits d);        // 0 for an empty list
long long NumberSum(Digits d);
long long SmallNumberSum(Digits d);
long long BigNumberSum(Digits d);
int OddNumberCount(Digits d);
int EvenNumberCount(Digits d);
int DifferentNumCount(Digits d);
int ACValue(Digits d); // distinct |di - dj| over all pairs, 0 included

NumberMetrics ComputeNumberMetrics(Digits d, int digitCount);

// The digits of a number written as a ticket line: exactly `digitCount` digits
// 0-9 joined by single blanks; no value for anything else.
std::optional<std::vector<int>> ticketDigits(std::string_view line, int digitCount);
