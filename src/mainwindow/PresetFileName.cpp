/*
 * Gives the name a chosen preset or unit file is saved under; both kinds share one rule and differ
 * only in the extension.
 */
#include "mainwindow/PresetFileName.h"

#include <algorithm>

namespace {

QString WithExtension(const QString& chosen, const QString& extension)
{
    // With no slash, lastIndexOf gives -1, so the search starts at 0; a folder named like the
    // extension is never cut.
    const qsizetype nameStart = chosen.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype lower = chosen.indexOf(extension, nameStart);
    const qsizetype upper = chosen.indexOf(extension.toUpper(), nameStart);
    qsizetype end = chosen.size();
    if (lower >= 0)
        end = lower;
    // The earlier match wins: in "show.PRS.prs" the upper ".PRS" at 4 comes before the lower
    // ".prs" at 8, giving "show.prs".
    if (upper >= 0)
        end = std::min(end, upper);
    return chosen.left(end) + extension;
}

} // namespace

QString PresetFileName(const QString& chosen)
{
    return WithExtension(chosen, QStringLiteral(".prs"));
}

QString UnitFileName(const QString& chosen)
{
    return WithExtension(chosen, QStringLiteral(".unt"));
}
