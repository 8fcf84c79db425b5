#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>

// Writes the whole file or nothing: an earlier file of the name stays as it was when the write
// fails. False on failure.
bool WriteWholeFile(const QString& name, std::span<const char> bytes);

// The file's first `limit` bytes (all of a shorter file); nothing when it cannot be read.
// Reading one byte more than a format's size tells a longer file from one of the right size.
std::optional<QByteArray> ReadFileStart(const QString& name, qint64 limit);
