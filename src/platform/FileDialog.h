#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

enum class FileDialogMode { Open, Save };

// Turns the name chosen in a save dialog into the name the file is saved under.
using SavedNameRule = std::function<QString(const QString& chosen)>;

// Qt's own file dialog for one filter, started in the current directory. A save dialog returns
// the name the file is saved under and, before it closes, asks about replacing that file, not
// the one the name as typed would be.
std::optional<QString> RunFileDialog(QWidget* owner, FileDialogMode mode, const QString& filter,
                                     const SavedNameRule& savedName);

// True when no file has the name, or the user lets the save replace it; asked in the file
// dialog's own words.
bool MayReplace(QWidget* parent, const QString& name);
