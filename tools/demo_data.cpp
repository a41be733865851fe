// Writes a practice drawing history: `count` daily drawings of `digits` digits
// ending on 11/30/2026, from a fixed seed, so every program folder gets the same
// demo data. Never overwrites an existing file.
#include "logic/core/line_file.h"
#include "logic/core/text_util.h"
#include "logic/games/drawing_history.h"

#include <QDate>

#include <cstdio>
#include <random>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: zarvento_demo_data FILE DIGITS COUNT SEED\n");
        return 2;
    }
    const std::string path = argv[1];
    const int digits = parseInt(argv[2]).value_or(3);
    const int count = parseInt(argv[3]).value_or(300);
    const unsigned seed = unsigned(parseInt(argv[4]).value_or(1));
    if (fileExists(path))
        return 0;
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    Lines lines;
    QDate day = QDate(2026, 11, 30).addDays(-(count - 1));
    for (int i = 0; i < count; ++i, day = day.addDays(1)) {
        std::string line = std::to_string(day.month()) + "/" + std::to_string(day.day()) + "/" +
                           std::to_string(day.year());
        for (int k = 0; k < digits; ++k)
            line += " " + std::to_string(digit(gen));
        lines.push_back(line);
    }
    try {
        writeDrawingHistory(path, lines);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zarvento_demo_data: %s\n", e.what());
        return 1;
    }
    std::printf("made %s\n", path.c_str());
    return 0;
}
