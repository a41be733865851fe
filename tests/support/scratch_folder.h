#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <string>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// A temporary folder that a test can make read-only or fill up. Modes do not
// stop root, so root gets a small tmpfs of its own, remounted read-only when
// asked; an ordinary user gets a folder whose mode is taken away, and cannot
// fill a disk.
class ScratchFolder {
public:
    ScratchFolder() {
        char name[] = "/tmp/zv-scratch-XXXXXX";
        if (!::mkdtemp(name))
            return;
        dir_ = std::string(name) + "/";
        mounted_ = ::getuid() == 0 && ::mount("tmpfs", name, "tmpfs", 0, "size=1m") == 0;
    }
    ~ScratchFolder() {
        if (dir_.empty())
            return;
        if (mounted_)
            ::umount2(dir_.c_str(), MNT_DETACH);
        else
            ::chmod(dir_.c_str(), 0700);
        QDir(QString::fromStdString(dir_)).removeRecursively();
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder with a trailing '/'; empty when none could be made.
    const std::string& dir() const { return dir_; }

    // False where it cannot be done here (root without the right to mount).
    bool makeReadOnly() const {
        if (::getuid() == 0)
            return mounted_ &&
                   ::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=1m") == 0;
        return !dir_.empty() && ::chmod(dir_.c_str(), 0555) == 0;
    }
    // Takes every free byte of the folder's own disk; false without one.
    bool fill() const {
        QFile filler(QString::fromStdString(dir_ + "filler"));
        if (!mounted_ || !filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        return true;
    }

private:
    std::string dir_;
    bool mounted_ = false;
};
