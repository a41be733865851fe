#include "logic/core/line_file.h"

#include "logic/core/errors.h"
#include "logic/core/file_names.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Lines splitLines(const std::string& bytes) {
    Lines lines;
    std::string current;
    bool pending = false; // text or a break seen since the last pushed line
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            pending = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            current.push_back(c);
            pending = true;
        }
    }
    if (pending)
        lines.push_back(std::move(current));
    return lines;
}

std::string joinLines(const Lines& lines) {
    size_t size = 0;
    for (const auto& l : lines)
        size += l.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

bool fileExists(const std::string& path) {
    QFileInfo info(displayPath(path));
    return info.exists() && !info.isDir();
}

bool pathExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

// "2.0 GB": the size of a file over a limit (a megabyte at least), rounded up
// to a tenth of its unit so that it never reads as the limit itself.
std::string sizeText(unsigned long long bytes) {
    const char* const units[] = {"MB", "GB", "TB"};
    unsigned long long unit = 1 << 20;
    int u = 0;
    for (; u < 2 && bytes >= unit * 1024; ++u)
        unit *= 1024;
    const unsigned long long tenths = (bytes * 10 + unit - 1) / unit;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " " + units[u];
}

// The limits are whole megabytes.
std::string limitText(size_t limit) {
    return std::to_string(limit >> 20) + " MB";
}

[[noreturn]] void refuseSize(const std::string& path, const std::string& size, size_t limit) {
    throw FileError("\"" + path + "\" is " + size + "; a file of this kind is at most " +
                    limitText(limit) + ".");
}

} // namespace

Lines readLines(const std::string& path, size_t limit) {
    return splitLines(readFileBytes(path, limit));
}

std::string readFileBytes(const std::string& path, size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw FileError("Cannot open file \"" + path + "\". " + systemReason(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // The size on record refuses a large file before a byte is read; reading at
    // most one byte past the limit also holds a device or a growing file to it.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0 &&
        static_cast<unsigned long long>(info.st_size) > limit)
        refuseSize(path, sizeText(static_cast<unsigned long long>(info.st_size)), limit);
    std::string bytes;
    bytes.reserve(info.st_size > 0 ? size_t(info.st_size) + 1 : 0);
    char chunk[65536];
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(fd, chunk, std::min(sizeof chunk, limit + 1 - bytes.size()));
        if (got == 0)
            return bytes;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw FileError("Cannot read file \"" + path + "\". " + systemReason(errno));
        }
        bytes.append(chunk, size_t(got));
    }
    refuseSize(path, "larger than " + limitText(limit), limit);
}

std::string setAside(const std::string& path) {
    std::string aside = path + ".unreadable";
    for (int n = 2; pathExists(aside); ++n) {
        if (n > 99)
            throw FileError("Cannot set \"" + path + "\" aside: \"" + path +
                            ".unreadable\" and its numbered copies are taken.");
        aside = path + ".unreadable." + std::to_string(n);
    }
    if (::rename(path.c_str(), aside.c_str()) != 0)
        throw FileError("Cannot set \"" + path + "\" aside. " + systemReason(errno));
    return aside;
}

std::string readOrSetAside(const std::string& path, const std::function<void()>& read) {
    try {
        read();
        return {};
    } catch (const AppError& e) {
        const std::string problem = e.what();
        std::string aside;
        try {
            aside = setAside(path);
        } catch (const FileError& failed) {
            throw FileError(problem + "\n" + failed.what());
        }
        return problem + "\nThe file is kept as \"" + aside + "\".";
    }
}

namespace {

// Writes every byte, retrying short writes and interruptions.
bool writeAll(int fd, const std::string& bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= size_t(written);
    }
    return true;
}

mode_t newFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

void writeFileBytes(const std::string& path, const std::string& bytes) {
    // The rename below would replace a read-only file even for root; refuse it
    // by its mode, as a direct write by an ordinary user would be refused.
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists &&
        (S_ISDIR(old.st_mode) || (old.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0))
        throw FileError("Cannot create file \"" + path + "\". Access is denied");

    const size_t slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temporary = folder + "." + name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        throw FileError("Cannot create file \"" + path + "\". " + systemReason(errno));

    // Every step is checked, the last buffered bytes and the sync included: a full
    // disk must fail here, not leave a file cut short behind a reported success.
    const mode_t mode = exists ? (old.st_mode & 07777) : newFileMode();
    bool ok = writeAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fdatasync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        throw FileError("Cannot write file \"" + path + "\". " + systemReason(error));
    }
}

void writeLines(const std::string& path, const Lines& lines) {
    writeFileBytes(path, joinLines(lines));
}
