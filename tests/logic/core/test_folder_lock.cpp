/*
 * Tests ProgramFolderLock, which keeps one running copy for each program folder through a lock
 * file named kFolderLockName. acquire gives Held, Busy or Unavailable, and a refused lock can ask
 * again later. A lock file left by a copy that died, or one that names no running process of this
 * machine, is taken over. An empty file whose system lock is held by a starting copy is not taken
 * over. The tests use fork, a raw flock and a read-only scratch folder to make these cases.
 */
#include "logic/core/file_names.h"
#include "logic/core/folder_lock.h"
#include "support/scratch_folder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(ProgramFolderLock, SecondCopyIsTurnedAwayUntilTheFirstEnds) {
    QTemporaryDir temp;
    const std::string appDir = localPath(temp.path()) + "/";
    // Held through unique_ptr so that reset() below ends the first copy in the middle of the test.
    auto first = std::make_unique<ProgramFolderLock>(appDir);
    EXPECT_EQ(first->acquire(), ProgramFolderLock::Outcome::Held);
    ProgramFolderLock second(appDir);
    EXPECT_EQ(second.acquire(), ProgramFolderLock::Outcome::Busy);
    EXPECT_EQ(second.busyMessage(), "Zarvento For R3O4 is already running in \"" + appDir +
                                        "\". This copy ends; use the one that is open.");
    first.reset();
    // The same object that was turned away gets the lock once the first one is gone.
    EXPECT_EQ(second.acquire(), ProgramFolderLock::Outcome::Held);
}

TEST(ProgramFolderLock, LockOfACopyThatDiedIsTakenOver) {
    QTemporaryDir temp;
    const std::string appDir = localPath(temp.path()) + "/";
    // A copy that takes the lock and dies without releasing it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child takes the lock and leaves by _exit, which runs no destructors, so the lock file
    // stays behind as a crashed copy's would.
    if (child == 0) {
        ProgramFolderLock dying(appDir);
        _exit(dying.acquire() == ProgramFolderLock::Outcome::Held ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Exit status 0 means the child held the lock before it died.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(temp.path() + "/" + kFolderLockName));

    ProgramFolderLock next(appDir);
    EXPECT_EQ(next.acquire(), ProgramFolderLock::Outcome::Held);
}

namespace {

// Writes the given bytes as the lock file and returns the folder path with its final slash, as
// ProgramFolderLock takes it; a short write throws.
std::string writeLock(const QTemporaryDir& temp, const QByteArray& bytes) {
    QFile lock(temp.path() + "/" + kFolderLockName);
    if (!lock.open(QIODevice::WriteOnly) || lock.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the lock file");
    return localPath(temp.path()) + "/";
}

} // namespace

TEST(ProgramFolderLock, LockThatNamesNoProcessOfThisMachineIsTakenOver) {
    // Our own pid: a lock naming a process of this machine that runs would hold.
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    const std::pair<const char*, QByteArray> locks[] = {
        {"empty (a power cut just after a start)", ""},
        {"a blank line", "\n"},
        {"garbage", "\x01\xff garbage\nmore\n"},
        {"another machine", pid + "\nzarvento\nanother-machine\nanother-machine-id\nboot\n"},
    };
    for (const auto& [name, bytes] : locks) {
        SCOPED_TRACE(name);
        QTemporaryDir temp;
        const std::string appDir = writeLock(temp, bytes);
        ProgramFolderLock next(appDir);
        EXPECT_EQ(next.acquire(), ProgramFolderLock::Outcome::Held);
        // Taken over for real: a second copy is turned away.
        EXPECT_EQ(ProgramFolderLock(appDir).acquire(), ProgramFolderLock::Outcome::Busy);
    }
}

TEST(ProgramFolderLock, EmptyLockOfACopyThatIsStartingIsNotTakenOver) {
    QTemporaryDir temp;
    const std::string appDir = writeLock(temp, "");
    // A starting copy holds the system's lock on its lock file before it writes
    // its process into it.
    const int fd = ::open((appDir + kFolderLockName).c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    // LOCK_NB makes the test fail at once, rather than wait, if the lock is already taken.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ProgramFolderLock second(appDir);
    EXPECT_EQ(second.acquire(), ProgramFolderLock::Outcome::Busy);
    ::close(fd);
    // Once close drops the system lock, the empty file is taken over by the same object.
    EXPECT_EQ(second.acquire(), ProgramFolderLock::Outcome::Held);
}

TEST(ProgramFolderLock, ReadOnlyFolderIsUnavailableAndSaysSo) {
    const ScratchFolder folder;
    if (!folder.makeReadOnly())
        GTEST_SKIP() << "no read-only folder can be made here";
    ProgramFolderLock lock(folder.dir());
    EXPECT_EQ(lock.acquire(), ProgramFolderLock::Outcome::Unavailable);
    EXPECT_EQ(lock.unavailableMessage(),
              "The folder \"" + folder.dir() +
                  "\" is read-only, and Zarvento For R3O4 keeps its settings, histories and "
                  "results there. This copy ends; make the folder writable, or start the "
                  "program with --folder naming a folder where you may write.");
}
