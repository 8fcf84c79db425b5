#pragma once

#include <QString>

#include <span>

// Writes the whole file or nothing: an earlier file of the name stays as it was when the write
// fails. False on failure.
bool WriteWholeFile(const QString& name, std::span<const char> bytes);
