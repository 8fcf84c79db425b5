#include "mainwindow/AtomicFile.h"

#include <QSaveFile>

bool WriteWholeFile(const QString& name, std::span<const char> bytes)
{
    QSaveFile file(name);
    const auto size = static_cast<qint64>(bytes.size());
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size && file.commit();
}
