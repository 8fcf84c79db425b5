#pragma once

#include <QDir>
#include <QString>

// Where tests leave files for a person to look at (screenshots): $ZPT550_TEST_ARTIFACTS,
// or test-artifacts/ under the directory the test runs in.
inline QString ArtifactPath(const QString& fileName)
{
    QString folder = qEnvironmentVariable("ZPT550_TEST_ARTIFACTS");
    if (folder.isEmpty())
        folder = QDir::current().filePath(QStringLiteral("test-artifacts"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(fileName);
}
