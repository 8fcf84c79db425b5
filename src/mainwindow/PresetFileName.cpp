#include "mainwindow/PresetFileName.h"

#include <algorithm>

QString PresetFileName(const QString& chosen)
{
    const qsizetype lower = chosen.indexOf(QStringLiteral(".prs"));
    const qsizetype upper = chosen.indexOf(QStringLiteral(".PRS"));
    qsizetype end = chosen.size();
    if (lower >= 0)
        end = lower;
    if (upper >= 0)
        end = std::min(end, upper);
    return chosen.left(end) + QStringLiteral(".prs");
}
