#pragma once

#include <QString>

// The names chosen files are saved under. In the file name, never in its folder: everything
// before the first extension written all in lower or all in upper case, then the extension in
// lower case, so "show.prs", "show.PRS.prs" and "show" all become "show.prs", and "show.Prs"
// becomes "show.Prs.prs".
QString PresetFileName(const QString& chosen);
QString UnitFileName(const QString& chosen);
