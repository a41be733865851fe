#pragma once

#include <QLockFile>

#include <string>

// One running copy per program folder: two copies would write one set of
// files. The lock is a file in the program folder that the system releases
// with the process; one left by a process that no longer runs (a crash, a
// kill), one that cannot be read (a power cut just after it was made leaves it
// empty) and one written on another machine are taken over, unless a running
// copy still holds the file itself.
class ProgramFolderLock {
public:
    explicit ProgramFolderLock(const std::string& appDir);

    enum class Outcome {
        Held,       // this process holds the folder
        Busy,       // another running copy holds it
        Unavailable // no lock can be made there (a read-only folder, a full disk)
    };
    Outcome acquire();

    // The one message a second copy shows before it ends.
    std::string busyMessage() const;
    // The one message shown when the lock is unavailable, before the program
    // ends: it cannot keep its files in a folder it cannot write.
    std::string unavailableMessage() const;

    // The running copy that holds the folder, for a command that refuses to
    // write beside it: "process 1234 on host", or the folder alone when the
    // lock does not say.
    std::string holder();

private:
    // A lock file that names no process of this machine.
    bool holderUnknown() const;

    std::string appDir_;
    QLockFile lock_;
};

inline constexpr const char* kFolderLockName = "zarvento.lock";
