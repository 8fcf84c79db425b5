#pragma once

#include <QString>

// The name a chosen file is saved under: everything before the first ".prs" (all lower or all
// upper case), then ".prs", so "show.prs", "show.PRS.prs" and "show" all become "show.prs".
QString PresetFileName(const QString& chosen);
