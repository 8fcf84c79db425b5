#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>

// A small file system of its own that a test fills up: a tmpfs mounted in a private mount
// namespace of the calling thread, so nothing outside the test ever sees it. Making one needs the
// right to create mount namespaces (root, as the tests run in CI); where that is missing the disk
// says why, for the test to skip.
class FullDisk {
public:
    FullDisk()
    {
        if (!folder.isValid()) {
            reason = QStringLiteral("no temporary folder for the mount point");
            return;
        }
        if (::unshare(CLONE_NEWNS) != 0) {
            reason = QStringLiteral("no mount namespace can be made here: ") + std::strerror(errno);
            return;
        }
        // Private first: a mount shared with the host's namespace would show up there too.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", QFile::encodeName(folder.path()).constData(), "tmpfs", 0, "size=64k") != 0) {
            reason = QStringLiteral("no tmpfs can be mounted here: ") + std::strerror(errno);
            return;
        }
        mounted = true;
    }
    ~FullDisk()
    {
        if (mounted)
            ::umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool IsMounted() const { return mounted; }
    const QString& WhyNot() const { return reason; }
    QString FilePath(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // Writes the file, then takes every free block; false when either failed.
    bool FillAfter(const QString& name, const QByteArray& bytes) const
    {
        QFile old(FilePath(name));
        if (!old.open(QIODevice::WriteOnly) || old.write(bytes) != bytes.size() || !old.flush())
            return false;
        QFile filler(FilePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
        return filler.error() != QFileDevice::NoError;
    }

private:
    QTemporaryDir folder;
    QString reason;
    bool mounted = false;
};
