#pragma once

#include <QDir>
#include <QString>

// Where tests leave files for a person to look at (screenshots): $ZPT550_TEST_ARTIFACTS, which
// the test main sets to test-artifacts/ under the directory the run started in unless it is set.
inline QString ArtifactPath(const QString& fileName)
{
    const QString folder = qEnvironmentVariable("ZPT550_TEST_ARTIFACTS");
    QDir().mkpath(folder);
    return QDir(folder).filePath(fileName);
}
