#include "logic/stats/skip_tally.h"

#include <algorithm>

std::vector<KeyTally> tallyKeys(const std::vector<int>& keys, int keyCount) {
    std::vector<KeyTally> tallies(size_t(std::max(keyCount, 0)));
    // Per key: the index of its last appearance so far, the first one, and the
    // longest gap between two appearances.
    std::vector<int> last(tallies.size(), -1), firstSeen(tallies.size(), -1),
        longestGap(tallies.size(), 0);
    const int n = int(keys.size());
    for (int i = 0; i < n; ++i) {
        const size_t k = size_t(keys[size_t(i)]);
        ++tallies[k].count;
        if (last[k] < 0)
            firstSeen[k] = i;
        else
            longestGap[k] = std::max(longestGap[k], i - last[k] - 1);
        last[k] = i;
    }
    for (size_t k = 0; k < tallies.size(); ++k) {
        DigitSkips& s = tallies[k].skips;
        const int count = tallies[k].count;
        if (count == 0) {
            s.current = s.longest = n;
            continue;
        }
        s.current = n - 1 - last[k];
        s.longest = std::max({firstSeen[k], longestGap[k], s.current});
        if (count >= 2) {
            // The gaps add up to the drawings between the first and the last
            // appearance that do not hold the key.
            const long gaps = count - 1;
            const long sum = last[k] - firstSeen[k] - gaps;
            s.averageTenths = int((20 * sum + gaps) / (2 * gaps));
        }
    }
    return tallies;
}
