/*
 * Tests the plays file. Plays are written in a CRLF text format and read back equal, ids are
 * assigned on add and kept on remove, and each malformed line is rejected with the file path, its
 * 1-based line number and its quoted text. The file is replaced whole, so killing the writer
 * midway leaves the old or the new ledger. boxPlay and rangePlay give one play of each span type,
 * one with stake and checked drawings and one without.
 */
#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/tickets/play_ledger.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QDate day(int m, int d, int y = 2026) {
    return QDate(y, m, d);
}

// Holds a 50-cent stake, written as "stake 0.50", and two checked drawings in drawing order.
SavedPlay boxPlay() {
    SavedPlay p;
    p.saved = day(12, 13);
    p.wager = Wager::Box;
    p.stake = 50;
    p.cover = {PlaySpan::Next, 5, DrawingPlace{day(12, 11), 2}, {}, {}, DrawChoice::Whole};
    p.tickets = {"1 2 3", "4 5 6"};
    p.checked = {{{day(12, 12), 1}, "4 5 6"}, {{day(12, 12), 2}, "0 0 7"}};
    return p;
}

// Has no stake, so the expected file text below has no stake line for play 2.
SavedPlay rangePlay() {
    SavedPlay p;
    p.saved = day(1, 2, 2027);
    p.wager = Wager::FrontPair;
    p.cover = {PlaySpan::Dates, 1, std::nullopt, day(12, 1), day(12, 31), DrawChoice::Evening};
    p.tickets = {"9 9 1"};
    return p;
}

std::string tempPath(const QTemporaryDir& dir) {
    return localPath(dir.path()) + "/Plays.txt";
}

} // namespace

TEST(PlayLedger, WritesAPlainFileAndReadsEveryPlayBack) {
    QTemporaryDir dir;
    const std::string path = tempPath(dir);
    SavedPlay first = boxPlay();
    SavedPlay next = rangePlay();
    next.cover = {PlaySpan::Next, 1, std::nullopt, {}, {}, DrawChoice::Midday};
    // addPlay returns the id it assigned, counting up from 1 in an empty file.
    EXPECT_EQ(addPlay(path, 3, first), 1);
    EXPECT_EQ(addPlay(path, 3, rangePlay()), 2);
    EXPECT_EQ(addPlay(path, 3, next), 3);
    // Only the first two plays are compared as bytes. A Next span writes its starting date and
    // place, then the draw choice, where Whole is written "all"; a date span writes both dates,
    // then the draw.
    const std::string start = "Zarvento plays 1\r\n"
                              "play 1 saved 12/13/2026\r\n"
                              "type Box\r\n"
                              "stake 0.50\r\n"
                              "covers next 5 after 12/11/2026 2 all\r\n"
                              "ticket 1 2 3\r\n"
                              "ticket 4 5 6\r\n"
                              "checked 12/12/2026 1 4 5 6\r\n"
                              "checked 12/12/2026 2 0 0 7\r\n"
                              "end\r\n"
                              "play 2 saved 1/2/2027\r\n"
                              "type Front Pair\r\n"
                              "covers dates 12/1/2026 12/31/2026 evening\r\n"
                              "ticket 9 9 1\r\n"
                              "end\r\n";
    EXPECT_EQ(readFileBytes(path).substr(0, start.size()), start);
    const PlayLedger read = readPlayLedger(path, 3);
    ASSERT_EQ(read.plays.size(), 3u);
    // The stored play got id 1 from addPlay, so the local copy needs it before the full
    // comparison.
    first.id = 1;
    EXPECT_EQ(read.plays[0], first);
    EXPECT_EQ(read.plays[1].cover, rangePlay().cover);
    EXPECT_FALSE(read.plays[1].stake);
    EXPECT_EQ(read.plays[2].cover, next.cover);

    // Removing keeps the other plays and their numbers; a new play is never
    // given the number of one that went before it unless it was the last.
    EXPECT_TRUE(removePlay(path, 3, 2));
    // Removing an id that is no longer present returns false and changes nothing.
    EXPECT_FALSE(removePlay(path, 3, 2));
    // After removing id 2 the remaining ids are 1 and 3, and the new play takes 4.
    EXPECT_EQ(addPlay(path, 3, rangePlay()), 4);
    const PlayLedger after = readPlayLedger(path, 3);
    ASSERT_EQ(after.plays.size(), 3u);
    EXPECT_EQ(after.plays[0].id, 1);
    EXPECT_EQ(after.plays[1].id, 3);
    EXPECT_EQ(after.plays[2].id, 4);
    // A missing file reads as an empty ledger rather than an error.
    EXPECT_TRUE(readPlayLedger(localPath(dir.path()) + "/none.txt", 3).plays.empty());
}

TEST(PlayLedger, ABadLineIsNamedWithItsNumberAndNothingIsGuessed) {
    // The good file has 10 lines, indexed from 0: header, play, type, stake, covers, two tickets,
    // two checked lines, end. Index 10 appends one line after the end.
    const Lines good = playLedgerLines({{[] {
        SavedPlay p = boxPlay();
        p.id = 1;
        return p;
    }()}});
    struct Case {
        size_t line; // 0-based line replaced (or appended at the end)
        std::string text;
        std::string said;
    } cases[] = {
        {0, "Plays", "is not \"Zarvento plays 1\""},
        {1, "play 0 saved 12/13/2026", "has no play number"},
        {1, "play 1 saved 13/13/2026", "has no date"},
        {2, "type Boxed", "names no play type of a game of 3 digits"},
        {2, "type box", "names no play type"},
        {3, "stake 0.505", "is not one stake"},
        {3, "stake -1.00", "is not one stake"},
        {3, "stake 10000.01", "is not one stake"},
        {4, "covers dates 1/1/1900 1/2/2000 all", "spans more than a hundred years"},
        {4, "covers next 0 after 12/11/2026 2 all", "covers no drawing"},
        {4, "covers next 5 after 12/11/2026 3 all", "place that is not 1 or 2"},
        {4, "covers next 5 after 12/11/2026 2 night", "names no draw"},
        {4, "covers dates 12/31/2026 12/1/2026 all", "last date before its first"},
        {4, "covers everything", "is not \"covers next"},
        {5, "ticket 1 2", "has no number of 3 digits"},
        {5, "ticket 1 2 3 4", "has no number of 3 digits"},
        {7, "checked 12/12/2026 1 4 5", "has no number of 3 digits"},
        {8, "checked 12/11/2026 1 0 0 7", "is not after the play's drawing checked before it"},
        {9, "end of it", "is not a line of a plays file"},
        {9, "ticket 1 2 3", "leaves the last play without its \"end\" line"},
        {10, "play 2 saved 12/13/2026", "leaves the last play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Lines lines = good;
        if (c.line < lines.size())
            lines[c.line] = c.text;
        else
            lines.push_back(c.text);
        try {
            parsePlayLedger(lines, 3, "/p/Plays.txt");
            FAIL() << "read";
        } catch (const FileError& e) {
            const std::string said = e.what();
            // The message must quote the path, give the 1-based line number, quote the offending
            // text, and also contain the reason.
            EXPECT_NE(said.find("\"/p/Plays.txt\" line " + std::to_string(c.line + 1) + ": \"" +
                                c.text + "\""),
                      std::string::npos)
                << said;
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        }
    }
    // A second play under a number already taken, and one without tickets.
    Lines twice = good;
    // Appends the good lines again without their header, so play 1 appears a second time.
    twice.insert(twice.end(), good.begin() + 1, good.end());
    EXPECT_THROW(parsePlayLedger(twice, 3, "p"), FileError);
    // "after none" is the written form of a Next span with no starting place. The play is rejected
    // because it has no ticket line.
    Lines bare = {kPlaysHeader, "play 1 saved 12/13/2026", "type Box",
                  "covers next 1 after none all", "end"};
    EXPECT_THROW(parsePlayLedger(bare, 3, "p"), FileError);
}

// The ledger is replaced whole: a program killed while it writes leaves either
// the ledger as it was or as it was to be, never a part of it.
TEST(PlayLedger, AKillDuringTheWriteLeavesTheOldOrTheNewLedger) {
    // Each round forks a child that writes the large and small ledgers alternately and forever,
    // and kills it at a slightly later moment each round.
    QTemporaryDir dir;
    const std::string path = tempPath(dir);
    PlayLedger small;
    small.plays.push_back(boxPlay());
    small.plays.back().id = 1;
    PlayLedger large = small;
    // Large enough that a write takes a while: every Pick-3 ticket.
    SavedPlay all = rangePlay();
    all.id = 2;
    all.tickets.clear();
    // Ticket n is written as its three decimal digits, 0 0 0 through 9 9 9.
    for (int n = 0; n < 1000; ++n)
        all.tickets.push_back(std::to_string(n / 100) + " " + std::to_string(n / 10 % 10) + " " +
                              std::to_string(n % 10));
    for (int p = 0; p < 20; ++p) {
        large.plays.push_back(all);
        large.plays.back().id = 2 + p;
    }
    writePlayLedger(path, small);
    const std::string marker = path + ".started";
    for (int round = 0; round < 5; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop; only SIGKILL ends it. The marker is written once the
        // first full write has finished.
        if (child == 0) {
            for (int n = 0;; ++n) {
                writePlayLedger(path, n % 2 ? small : large);
                if (n == 0)
                    writeFileBytes(marker, "");
            }
        }
        // Killed at some moment of a write after the first one ended.
        while (!fileExists(marker))
            QThread::yieldCurrentThread();
        // The spin grows with the round, from none to 80000 calls, so the kill lands at different
        // points of a write.
        for (int spin = 0; spin < round * 20000; ++spin)
            (void)fileExists(path);
        ::kill(child, SIGKILL);
        int status = 0;
        // Reaping the child ensures it has stopped before the file is read.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ::unlink(marker.c_str());
        const PlayLedger read = readPlayLedger(path, 3);
        EXPECT_TRUE(read == small || read == large) << "round " << round;
    }
}
