#include "logic/core/file_names.h"
#include "logic/core/folder_lock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

TEST(ProgramFolderLock, SecondCopyIsTurnedAwayUntilTheFirstEnds) {
    QTemporaryDir temp;
    const std::string appDir = localPath(temp.path()) + "/";
    auto first = std::make_unique<ProgramFolderLock>(appDir);
    EXPECT_EQ(first->acquire(), ProgramFolderLock::Outcome::Held);
    ProgramFolderLock second(appDir);
    EXPECT_EQ(second.acquire(), ProgramFolderLock::Outcome::Busy);
    EXPECT_EQ(second.busyMessage(), "Zarvento For R3O4 is already running in \"" + appDir +
                                        "\". This copy ends; use the one that is open.");
    first.reset();
    EXPECT_EQ(second.acquire(), ProgramFolderLock::Outcome::Held);
}

TEST(ProgramFolderLock, LockOfACopyThatDiedIsTakenOver) {
    QTemporaryDir temp;
    const std::string appDir = localPath(temp.path()) + "/";
    // A copy that takes the lock and dies without releasing it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ProgramFolderLock dying(appDir);
        _exit(dying.acquire() == ProgramFolderLock::Outcome::Held ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(temp.path() + "/" + kFolderLockName));

    ProgramFolderLock next(appDir);
    EXPECT_EQ(next.acquire(), ProgramFolderLock::Outcome::Held);
}
