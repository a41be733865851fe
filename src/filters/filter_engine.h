#pragma once

#include "core/line_file.h"
#include "filters/filter_set.h"

#include <functional>
#include <string>

// The filter set built from the controls, or the message of the first checked
// filter (in run order) whose text is not a valid expression.
struct FilterSetResult {
    FilterSet set;
    std::string formatError; // shown in the plain box; empty when the set is good
};

// Parses every checked metric filter's trimmed text and, when "Delete Drawings:"
// is checked, collects the drawings of its span from the history file (nothing
// when the file is missing). A bad drawing in the span throws ConvertError.
FilterSetResult BuildFilterSet(const FilterControls& controls, const std::string& historyPath,
                               int digitCount);

// The tickets that pass every checked filter, unchanged and in order. A line
// that is not a valid number list, or too short for a checked position filter,
// throws AppError naming its line number. `progress` is told each ticket done.
Lines FilterTickets(const FilterSet& set, const Lines& tickets, int digitCount,
                    const std::function<void(int done)>& progress = {});

// One run over the ticket file: read it, filter it, replace it and read it back.
// Any failure throws before the file is replaced, so the list stays as it was.
Lines FilterTicketFile(const FilterSet& set, const std::string& ticketPath, int digitCount,
                       const std::function<void(int total)>& started = {},
                       const std::function<void(int done)>& progress = {});
