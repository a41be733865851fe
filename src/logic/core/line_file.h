#pragma once

#include <functional>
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

// The largest file each kind of reader takes, far above real use, so that a
// damaged or hostile file is refused at once instead of filling the memory:
// - the small settings files (LotterySet.ini, the catalogue, digit selections,
//   filter files) hold a few lines, a catalogue of every game a few kilobytes;
// - histories and ticket lists: a century of two drawings a day is about
//   1.5 MB, every Pick-4 ticket about 120 KB;
// - result files as lottery sites publish them: a few megabytes, more for a
//   file of every game of a site.
inline constexpr size_t kSmallFileLimit = size_t(1) << 20;
inline constexpr size_t kListFileLimit = size_t(16) << 20;
inline constexpr size_t kResultFileLimit = size_t(64) << 20;

// Reads the whole file; throws FileError naming the path when it cannot, or
// when the file is larger than `limit` bytes (its size and the limit named).
Lines readLines(const std::string& path, size_t limit = kListFileLimit);
std::string readFileBytes(const std::string& path, size_t limit = kListFileLimit);

// A window that writes one of its own files back (on closing) must not replace
// a file it could not read: the file is first moved aside, to
// "<path>.unreadable" (".unreadable.2", ... when that is taken), and returned.
// Throws FileError naming the path when it cannot be moved.
std::string setAside(const std::string& path);
// Runs `read`, which reads `path`. When it throws AppError the file is set aside
// and the text returned says what was wrong and where the file went; empty when
// the read went well. Throws FileError when the file cannot be set aside: the
// caller must then leave it in place.
std::string readOrSetAside(const std::string& path, const std::function<void()>& read);

// Replaces the file with the lines: a temporary file in the same folder is
// written, flushed and renamed over the old one, so a failure leaves the old
// file byte for byte. Throws FileError naming the path.
void writeLines(const std::string& path, const Lines& lines);

// Replaces the file with the bytes in the same atomic way (exports, pictures).
void writeFileBytes(const std::string& path, const std::string& bytes);
