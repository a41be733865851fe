#pragma once

#include "logic/stats/stats_pages.h"

#include <optional>
#include <ostream>
#include <string>

// What --stats chooses: the page and the span of drawings.
struct StatsChoice {
    StatsPageKind page = StatsPageKind::Distribution;
    std::optional<std::string> from, to; // drawing dates as the history writes them
    std::optional<int> last;             // the newest drawings instead of from / to
    std::optional<std::string> draw;     // "midday", "evening" or "all"
};

// Writes the page over the range the command chooses, as comma-separated
// values, as the statistics window would show it for the same choice. Only
// `from` chooses from that date to the newest drawing, only `to` from the
// oldest; neither chooses the window's default span; `last` counts drawings of
// the chosen draw. A date no drawing has, From after To (SpanError), a missing
// history or a choice of draw for a history of one drawing a date throws
// AppError.
void writeStatsPage(std::ostream& out, const StatsChoice& choice, const std::string& historyPath,
                    int digitCount);
