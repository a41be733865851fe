#pragma once

#include <string>
#include <vector>

// Every text file of the program is a list of single-byte lines. Reading accepts
// CR LF, LF or CR; a final break adds no empty line. Writing puts CR LF after
// every line, the last included, and replaces the file atomically.
using Lines = std::vector<std::string>;

Lines splitLines(const std::string& bytes);
std::string joinLines(const Lines& lines);

bool fileExists(const std::string& path);
// Anything at the path: a file, a folder, a link that leads nowhere.
bool pathExists(const std::string& path);

// Reads the whole file; throws FileError naming the path when it cannot.
Lines readLines(const std::string& path);
std::string readFileBytes(const std::string& path);

// Replaces the file with the lines: a temporary file in the same folder is
// written, flushed and renamed over the old one, so a failure leaves the old
// file byte for byte. Throws FileError naming the path.
void writeLines(const std::string& path, const Lines& lines);

// Replaces the file with the bytes in the same atomic way (exports, pictures).
void writeFileBytes(const std::string& path, const std::string& bytes);
