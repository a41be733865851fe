#pragma once

#include "logic/core/line_file.h"

#include <QFile>

#include <random>
#include <string>

// The size of the real New Jersey midday and evening history.
inline constexpr int kDrawings = 26832;

// The real New Jersey midday and evening history when the shared data folder
// is there, otherwise a generated one of the same size, two drawings a date.
inline Lines middayEveningHistory() {
    const char* name = "shared/data/nj-pick3-midday-evening.dat";
    for (const std::string up : {"../", "../../", ZV_SOURCE_DIR "/../", ZV_SOURCE_DIR "/../../"})
        if (QFile::exists(QString::fromStdString(up + name)))
            return readLines(up + name);
    std::mt19937 gen(7);
    Lines out;
    for (int i = 0; i < kDrawings; ++i) {
        const int day = i / 2;
        std::string line = std::to_string(1 + day / 28 % 12) + "/" + std::to_string(1 + day % 28) +
                           "/" + std::to_string(1990 + day / 336);
        for (int k = 0; k < 3; ++k)
            line += " " + std::to_string(gen() % 10);
        out.push_back(line);
    }
    return out;
}
