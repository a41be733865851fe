#pragma once

#include <optional>
#include <vector>

// How long a category (a digit at one position, a pair, a box, a sum) has been
// away over a range, in drawings. Every page counts skips this one way.
struct DigitSkips {
    // The drawings after its last appearance up to the range's last drawing: 0
    // when the last drawing has it, the range's length when it never came.
    int current = 0;
    // The longest run of drawings without it, the runs before its first and
    // after its last appearance included (the range's length when it never came).
    int longest = 0;
    // The mean of the gaps between consecutive appearances (a gap being the
    // drawings between two appearances) in tenths, rounded half up; no value
    // when it came fewer than twice.
    std::optional<int> averageTenths;
};

// A category's count over the range and its skips.
struct KeyTally {
    int count = 0;
    DigitSkips skips;
};

// The tallies of the categories 0 to keyCount - 1, given each drawing's
// category in range order (every key lies in that span).
std::vector<KeyTally> tallyKeys(const std::vector<int>& keys, int keyCount);
