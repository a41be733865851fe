#include "logic/core/errors.h"
#include "logic/core/line_file.h"
#include "logic/core/text_util.h"
#include "support/program_folder.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstring>

#include <sys/resource.h>
#include <sys/stat.h>

#include <unistd.h>

#include <gtest/gtest.h>

TEST(LineFile, SplitsOnEveryLineEndAndIgnoresTheFinalBreak) {
    struct Case {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc\r\n", {"a", "b", "c"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\n", {""}},
        {"a\n\r", {"a", ""}}, // LF then a lone CR: two breaks
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.bytes), c.lines) << c.bytes;
}

TEST(LineFile, WritesCrLfAfterEveryLineAndKeepsEveryByte) {
    ProgramFolder folder;
    const std::string high = "caf\xe9 \xa3\x80";
    folder.write("x.txt", {"1 2 3", "", high});
    EXPECT_EQ(folder.bytes("x.txt"), "1 2 3\r\n\r\n" + high + "\r\n");
    EXPECT_EQ(folder.read("x.txt"), (Lines{"1 2 3", "", high}));
    folder.write("x.txt", {});
    EXPECT_EQ(folder.bytes("x.txt"), "");
}

TEST(LineFile, FailedWritesLeaveTheOldFileAndNameThePath) {
    ProgramFolder folder;
    folder.writeBytes("keep.txt", "old\n");
    QFile::setPermissions(QString::fromStdString(folder.path("keep.txt")), QFile::ReadOwner);
    // Refused by its mode, also when the tests run as root.
    try {
        writeLines(folder.path("keep.txt"), {"new"});
        FAIL() << "wrote over a read-only file";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(folder.path("keep.txt")), std::string::npos);
        EXPECT_EQ(folder.bytes("keep.txt"), "old\n");
    }
    // A target that is a folder cannot be replaced; the folder stays.
    folder.write("Test_Pick-3/inside.txt", {"x"});
    EXPECT_THROW(writeLines(folder.path("Test_Pick-3"), {"a"}), FileError);
    EXPECT_EQ(folder.read("Test_Pick-3/inside.txt"), Lines{"x"});
    EXPECT_THROW(writeLines(folder.path("NOFOLDER/x.dat"), {"a"}), FileError);
    EXPECT_FALSE(folder.exists("NOFOLDER"));
    EXPECT_THROW(readLines(folder.path("missing.txt")), FileError);
}

// Lowers the file size limit for the life of the object, so that writes past it
// fail with the system's reason as a full disk makes them fail.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = saved_;
        lower.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(LineFile, AWriteThatDoesNotFitFailsWithTheReasonAndLeavesTheOldFile) {
    ProgramFolder folder;
    const std::string old = "7/4/2006 1 2 3\r\n";
    // Sizes around the buffered write's block, where the last bytes used to be lost unseen.
    QDir().mkpath(QString::fromStdString(folder.path("out")));
    for (size_t size : {size_t(9000), size_t(16380), size_t(200000)}) {
        folder.writeBytes("out/Game.dat", old);
        try {
            FileSizeLimit limit(8192);
            writeFileBytes(folder.path("out/Game.dat"), std::string(size, '1'));
            FAIL() << "a write of " << size << " bytes past the limit succeeded";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(folder.path("out/Game.dat")), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(std::strerror(EFBIG)), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(folder.bytes("out/Game.dat"), old);
        EXPECT_EQ(
            QDir(QString::fromStdString(folder.path("out"))).entryList(QDir::Files | QDir::Hidden),
            QStringList{"Game.dat"})
            << "the temporary file was left behind";
    }
}

TEST(LineFile, ReplacingAFileKeepsItsPermissionBits) {
    ProgramFolder folder;
    folder.writeBytes("Filters.Flt", "old\n");
    const std::string path = folder.path("Filters.Flt");
    ::chmod(path.c_str(), 0640);
    writeLines(path, {"new"});
    EXPECT_EQ(folder.bytes("Filters.Flt"), "new\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0640));
}

TEST(TextUtil, IntegersAreStrict) {
    EXPECT_EQ(parseInt("4"), 4);
    EXPECT_EQ(parseInt("-12"), -12);
    EXPECT_EQ(parseInt("+5"), 5);
    for (const char* bad : {"", " 4", "4 ", "4a", "0x4", "+", "-", "++4", "99999999999"})
        EXPECT_FALSE(parseInt(bad).has_value()) << bad;
    EXPECT_THROW(strToInt("abc"), ConvertError);
    EXPECT_EQ(trimmed(" \t a b \r"), "a b");
}

namespace {

// A sparse file of `size` bytes: huge files cost no disk and no time.
void makeSparse(const std::string& path, off_t size) {
    std::fclose(std::fopen(path.c_str(), "w"));
    ASSERT_EQ(::truncate(path.c_str(), size), 0);
}

} // namespace

TEST(LineFile, AFileLargerThanItsKindIsRefusedBeforeItIsRead) {
    ProgramFolder folder;
    const std::string path = folder.path("big.dat");
    struct Case {
        off_t size;
        size_t limit;
        std::string said; // empty: the file is read
    } cases[] = {
        {off_t(2) << 30, kListFileLimit, "is 2.0 GB; a file of this kind is at most 16 MB."},
        {(off_t(11) << 29), kResultFileLimit, "is 5.5 GB; a file of this kind is at most 64 MB."},
        {off_t(kSmallFileLimit) + 1, kSmallFileLimit,
         "is 1.1 MB; a file of this kind is at most 1 MB."}, // rounded up, never "1.0"
        {off_t(kSmallFileLimit), kSmallFileLimit, ""},
        {off_t(kSmallFileLimit) + 1, kListFileLimit, ""},
    };
    for (const auto& c : cases) {
        makeSparse(path, c.size);
        if (c.said.empty()) {
            EXPECT_EQ(readFileBytes(path, c.limit).size(), size_t(c.size));
            continue;
        }
        try {
            readLines(path, c.limit);
            FAIL() << "read a file of " << c.size << " bytes";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "\"" + path + "\" " + c.said);
        }
    }
    // Every reader has a limit: the one it gets when it names none is the lists'.
    makeSparse(path, off_t(kListFileLimit) + 1);
    EXPECT_THROW(readLines(path), FileError);
}

TEST(LineFile, AFileWithoutASizeIsHeldToTheLimitWhileItIsRead) {
    // A device reports no size and never ends.
    try {
        readFileBytes("/dev/zero", kSmallFileLimit);
        FAIL() << "read /dev/zero";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "\"/dev/zero\" is larger than 1 MB; a file of this kind is at most 1 MB.");
    }
}

TEST(LineFile, AnUnreadableFileIsSetAsideUnderAFreeName) {
    ProgramFolder folder;
    const std::string path = folder.path("Sel_Number.ini");
    folder.writeBytes("Sel_Number.ini", "first\n");
    EXPECT_EQ(setAside(path), path + ".unreadable");
    folder.writeBytes("Sel_Number.ini", "second\n");
    EXPECT_EQ(setAside(path), path + ".unreadable.2");
    EXPECT_FALSE(folder.exists("Sel_Number.ini"));
    EXPECT_EQ(folder.bytes("Sel_Number.ini.unreadable"), "first\n");
    EXPECT_EQ(folder.bytes("Sel_Number.ini.unreadable.2"), "second\n");

    // A read that goes well leaves the file; one that fails moves it and says both why and where.
    folder.writeBytes("Sel_Number.ini", "third\n");
    EXPECT_EQ(readOrSetAside(path, [] {}), "");
    EXPECT_TRUE(folder.exists("Sel_Number.ini"));
    EXPECT_EQ(readOrSetAside(path, [] { throw FileError("Unusable."); }),
              "Unusable.\nThe file is kept as \"" + path + ".unreadable.3\".");
    EXPECT_EQ(folder.bytes("Sel_Number.ini.unreadable.3"), "third\n");

    // With every name taken the file stays where it is, and the caller hears why.
    folder.writeBytes("Sel_Number.ini", "fourth\n");
    for (int n = 4; n <= 99; ++n)
        folder.writeBytes("Sel_Number.ini.unreadable." + std::to_string(n), "");
    try {
        readOrSetAside(path, [] { throw FileError("Unusable."); });
        FAIL() << "set aside under a taken name";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Unusable.\nCannot set \"" + path + "\" aside", 0),
                  0u)
            << e.what();
    }
    EXPECT_EQ(folder.bytes("Sel_Number.ini"), "fourth\n");
}

TEST(QuotedLine, KeepsEightyCharactersAndShowsWhatWasCut) {
    const std::string eighty(80, 'x');
    struct Case {
        std::string line;
        std::string quote;
    } cases[] = {
        {"", ""},
        {"12/11/2026 1 2 3", "12/11/2026 1 2 3"},
        {eighty, eighty},
        {eighty + "y", eighty + "\u2026"},
        // Control characters show as codes: a NUL would end the message's text.
        {std::string("a\0b", 3), "a\\x00b"},
        {"1\t2\x7f", "1\\x092\\x7F"},
        // A Latin-1 line comes out in the file system's encoding, as the paths.
        {"caf\xe9", "caf\u00e9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quotedLine(c.line), c.quote) << c.line;
}

TEST(QuotedLine, AHugeLineGivesAShortQuote) {
    // A line of 20 MB, as a damaged file holds, is cut before it is converted.
    const std::string huge(20 << 20, '7');
    EXPECT_EQ(quotedLine(huge), std::string(80, '7') + "\u2026");
    try {
        strToInt(huge);
        FAIL() << "read 20 MB of sevens as a number";
    } catch (const ConvertError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "'" + std::string(80, '7') + "\u2026' is not a valid integer value");
    }
}
