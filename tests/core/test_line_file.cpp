/*
 * Checks the line-file helpers and strict integer parsing. splitLines turns raw bytes into lines,
 * the folder's write and read go through real files written with CRLF endings, and a failed write
 * must leave the old file in place and name its path.
 */
#include "core/errors.h"
#include "core/line_file.h"
#include "core/text_util.h"
#include "support/program_folder.h"

#include <QFile>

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
    // Each of CR, LF and CRLF ends a line, and a break at the very end adds no empty line, yet a
    // lone "\n" is one empty line.
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.bytes), c.lines) << c.bytes;
}

TEST(LineFile, WritesCrLfAfterEveryLineAndKeepsEveryByte) {
    ProgramFolder folder;
    const std::string high = "caf\xe9 \xa3\x80";
    // The line named high must come back byte for byte, both from disk and through read.
    folder.write("x.txt", {"1 2 3", "", high});
    EXPECT_EQ(folder.bytes("x.txt"), "1 2 3\r\n\r\n" + high + "\r\n");
    EXPECT_EQ(folder.read("x.txt"), (Lines{"1 2 3", "", high}));
    // An empty list writes an empty file, with no line end.
    folder.write("x.txt", {});
    EXPECT_EQ(folder.bytes("x.txt"), "");
}

TEST(LineFile, FailedWritesLeaveTheOldFileAndNameThePath) {
    ProgramFolder folder;
    folder.writeBytes("keep.txt", "old\n");
    QFile::setPermissions(QString::fromStdString(folder.path("keep.txt")), QFile::ReadOwner);
    try {
        writeLines(folder.path("keep.txt"), {"new"});
        // Root can write over a read-only file, so the write counts as a failure only for other
        // users; when FileError is thrown, it must name the path and the old bytes must stay.
        if (::getuid() != 0)
            FAIL() << "wrote over a read-only file";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(folder.path("keep.txt")), std::string::npos);
        EXPECT_EQ(folder.bytes("keep.txt"), "old\n");
    }
    // A target that is a folder cannot be replaced; the folder stays.
    folder.write("Test_Pick-3/inside.txt", {"x"});
    EXPECT_THROW(writeLines(folder.path("Test_Pick-3"), {"a"}), FileError);
    EXPECT_EQ(folder.read("Test_Pick-3/inside.txt"), Lines{"x"});
    // A missing parent folder is not created by the failed write.
    EXPECT_THROW(writeLines(folder.path("NOFOLDER/x.dat"), {"a"}), FileError);
    EXPECT_FALSE(folder.exists("NOFOLDER"));
    EXPECT_THROW(readLines(folder.path("missing.txt")), FileError);
}

TEST(TextUtil, IntegersAreStrict) {
    EXPECT_EQ(parseInt("4"), 4);
    EXPECT_EQ(parseInt("-12"), -12);
    // parseInt accepts one leading sign but rejects whitespace, trailing text, hex, a bare sign
    // and values outside int.
    EXPECT_EQ(parseInt("+5"), 5);
    for (const char* bad : {"", " 4", "4 ", "4a", "0x4", "+", "-", "++4", "99999999999"})
        EXPECT_FALSE(parseInt(bad).has_value()) << bad;
    EXPECT_THROW(strToInt("abc"), ConvertError);
    EXPECT_EQ(trimmed(" \t a b \r"), "a b");
}
