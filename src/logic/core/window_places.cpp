/*
 * Reads and rewrites the one-line-per-window entries of the window places file in the program
 * folder. Both directions go through placeLines, which treats a missing or unreadable file as
 * having no lines. Saving drops the window's old line, appends a fresh one at the end and rewrites
 * the whole file.
 */
#include "logic/core/window_places.h"

#include "logic/core/errors.h"
#include "logic/core/line_file.h"

#include <sstream>

namespace {

std::string pathIn(const std::string& appDir) {
    return appDir + kWindowPlacesFile;
}

Lines placeLines(const std::string& appDir) {
    try {
        return fileExists(pathIn(appDir)) ? readLines(pathIn(appDir)) : Lines{};
    } catch (const FileError&) {
        return {};
    }
}

} // namespace

std::optional<WindowPlace> readWindowPlace(const std::string& appDir, const std::string& name) {
    for (const std::string& line : placeLines(appDir)) {
        std::istringstream fields(line);
        std::string lineName;
        WindowPlace p;
        int maximized = 0;
        // The first line that parses all six fields, has this exact name and a positive size wins;
        // any other line is skipped.
        if (fields >> lineName >> p.x >> p.y >> p.width >> p.height >> maximized &&
            lineName == name && p.width > 0 && p.height > 0) {
            p.maximized = maximized != 0;
            return p;
        }
    }
    return std::nullopt;
}

void saveWindowPlace(const std::string& appDir, const std::string& name, const WindowPlace& place) {
    Lines lines;
    for (std::string& line : placeLines(appDir))
        if (line.rfind(name + " ", 0) != 0)
            lines.push_back(std::move(line));
    lines.push_back(name + " " + std::to_string(place.x) + " " + std::to_string(place.y) + " " +
                    std::to_string(place.width) + " " + std::to_string(place.height) + " " +
                    (place.maximized ? "1" : "0"));
    try {
        writeLines(pathIn(appDir), lines);
    } catch (const FileError&) {
    }
}
