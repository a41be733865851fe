#pragma once

#include "logic/store/result_store.h"
#include "support/program_folder.h"

#include <QDate>

#include <string>
#include <vector>

// History lines "m/d/yyyy d d d" for consecutive days from 1/1/2024, one per number.
inline Lines historyOf(const std::vector<std::string>& numbers) {
    Lines lines;
    QDate day(2024, 1, 1);
    for (const std::string& n : numbers) {
        std::string line = std::to_string(day.month()) + "/" + std::to_string(day.day()) + "/" +
                           std::to_string(day.year());
        for (char c : n)
            line += std::string(" ") + c;
        lines.push_back(line);
        day = day.addDays(1);
    }
    return lines;
}

// `count` drawings whose digits run through the numbers 0, 7, 14, ...
inline std::vector<std::string> numbersOf(int count, int digitCount) {
    std::vector<std::string> out;
    const int modulus = digitCount == 3 ? 1000 : 10000;
    for (int i = 0; i < count; ++i) {
        std::string n = std::to_string((i * 7) % modulus);
        out.push_back(std::string(size_t(digitCount) - n.size(), '0') + n);
    }
    return out;
}

// Every row of a table, each cell as text and an empty cell as "-".
inline std::vector<std::vector<std::string>> tableText(const ResultStore& store,
                                                       const QString& table) {
    std::vector<std::vector<std::string>> out;
    for (const auto& row : readTable(store, table)) {
        std::vector<std::string> cells;
        for (const QVariant& v : row)
            cells.push_back(v.isNull() ? "-" : v.toString().toStdString());
        out.push_back(cells);
    }
    return out;
}

// A program folder of one game with its store open and the statistics
// window's own query on it.
struct StatsFolder {
    explicit StatsFolder(int digitCount = 3)
        : folder(digitCount == 3 ? "Stats Pick-3" : "Stats Pick-4", digitCount),
          store(folder.openStore()), digits(digitCount) {
        folder.makeCurrent();
    }
    std::string historyPath() const { return folder.path(folder.historyRelative()); }
    void setNumbers(const std::vector<std::string>& numbers) {
        folder.setHistory(historyOf(numbers));
    }

    ProgramFolder folder;
    ResultStore& store;
    StoreQuery analyzeQuery{store, "analyzeQuery"};
    int digits;
};
