#include "logic/core/folder_lock.h"

#include "logic/core/app_state.h"
#include "logic/core/file_names.h"

ProgramFolderLock::ProgramFolderLock(const std::string& appDir)
    : appDir_(appDir), lock_(displayPath(appDir + kFolderLockName)) {
    // Only a holder that no longer runs makes a lock stale, however old it is:
    // the program may run for days.
    lock_.setStaleLockTime(0);
}

ProgramFolderLock::Outcome ProgramFolderLock::acquire() {
    if (lock_.tryLock(0))
        return Outcome::Held;
    return lock_.error() == QLockFile::LockFailedError ? Outcome::Busy : Outcome::Unavailable;
}

std::string ProgramFolderLock::busyMessage() const {
    return std::string(kAppTitle) + " is already running in \"" + appDir_ +
           "\". This copy ends; use the one that is open.";
}

std::string ProgramFolderLock::holder() {
    qint64 pid = 0;
    QString host, app;
    std::string held = "in \"" + appDir_ + "\"";
    if (lock_.getLockInfo(&pid, &host, &app))
        held += " (process " + std::to_string(pid) +
                (host.isEmpty() ? std::string() : " on " + host.toLocal8Bit().toStdString()) + ")";
    return held;
}
