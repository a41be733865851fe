#include "logic/core/folder_lock.h"

#include "logic/core/app_state.h"
#include "logic/core/file_names.h"

#include <QSysInfo>

ProgramFolderLock::ProgramFolderLock(const std::string& appDir)
    : appDir_(appDir), lock_(displayPath(appDir + kFolderLockName)) {
    // Only a holder that no longer runs makes a lock stale, however old it is:
    // the program may run for days.
    lock_.setStaleLockTime(0);
}

bool ProgramFolderLock::holderUnknown() const {
    qint64 pid = 0;
    QString host;
    QString application;
    return !lock_.getLockInfo(&pid, &host, &application) ||
           (!host.isEmpty() && host != QSysInfo::machineHostName());
}

ProgramFolderLock::Outcome ProgramFolderLock::acquire() {
    if (lock_.tryLock(0))
        return Outcome::Held;
    // A running copy keeps the system's lock on its file from the moment it
    // makes it, before it writes a byte, so removing fails while one runs.
    if (lock_.error() == QLockFile::LockFailedError && holderUnknown() &&
        lock_.removeStaleLockFile() && lock_.tryLock(0))
        return Outcome::Held;
    return lock_.error() == QLockFile::LockFailedError ? Outcome::Busy : Outcome::Unavailable;
}

std::string ProgramFolderLock::busyMessage() const {
    return std::string(kAppTitle) + " is already running in \"" + appDir_ +
           "\". This copy ends; use the one that is open.";
}

std::string ProgramFolderLock::unavailableMessage() const {
    if (lock_.error() == QLockFile::PermissionError)
        return "The folder \"" + appDir_ + "\" is read-only, and " + kAppTitle +
               " keeps its settings, histories and results there. This copy ends; make the "
               "folder writable, or start the program with --folder naming a folder where you "
               "may write.";
    return std::string(kAppTitle) + " cannot write in its folder \"" + appDir_ +
           "\" (is the disk full?), where it keeps its settings, histories and results. This "
           "copy ends; make room, then start it again.";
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
