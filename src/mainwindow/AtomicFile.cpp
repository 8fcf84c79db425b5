#include "mainwindow/AtomicFile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace {

// The bytes reach the disk before the old file is replaced: a short file waits in Qt's write
// buffer until the commit, and a commit whose last write fails (a full disk) still puts the
// empty temporary file in place of the old one. A file system that cannot sync (EINVAL) has
// nothing further to report.
bool OnDisk(QSaveFile& file)
{
    if (!file.flush())
        return false;
    return ::fsync(file.handle()) == 0 || errno == EINVAL;
}

} // namespace

bool WriteWholeFile(const QString& name, std::span<const char> bytes)
{
    QSaveFile file(name);
    const auto size = static_cast<qint64>(bytes.size());
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size && OnDisk(file) &&
           file.commit();
}

std::optional<QByteArray> ReadFileStart(const QString& name, qint64 limit)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}
