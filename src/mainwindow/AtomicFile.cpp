#include "mainwindow/AtomicFile.h"

#include <QFile>
#include <QSaveFile>

bool WriteWholeFile(const QString& name, std::span<const char> bytes)
{
    QSaveFile file(name);
    const auto size = static_cast<qint64>(bytes.size());
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size && file.commit();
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
