/*
 * Builds a key/text lookup over the lines of a language text compiled into the program. Each line
 * is indexed lower-cased by its first position, and a lookup returns the line that follows.
 */
#include "mainwindow/LanguageTable.h"

#include <QFile>

// The tables are compiled into this library; a static library must register them itself.
static void RegisterLanguageResources()
{
    Q_INIT_RESOURCE(lang);
}

namespace {

LanguageTable FromResource(const QString& path)
{
    RegisterLanguageResources();
    QFile file(path);
    // A table missing from the resources stops the program here rather than yielding an empty
    // table.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("language table %s is missing from the build", qPrintable(path));
    return LanguageTable::FromText(QString::fromUtf8(file.readAll()));
}

} // namespace

LanguageTable::LanguageTable(QStringList tableLines) : lines(std::move(tableLines))
{
    // Only the first occurrence of a line is indexed, so a repeated key keeps its earliest text.
    // Text lines are indexed too, because every line goes in.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString folded = lines[i].toLower();
        if (!firstIndex.contains(folded))
            firstIndex.insert(folded, i);
    }
}

LanguageTable LanguageTable::FromText(const QString& text)
{
    // Splitting on LF and then chopping one trailing CR accepts both LF and CR LF files.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return LanguageTable(std::move(lines));
}

const LanguageTable& LanguageTable::English()
{
    // A function-local static, so the resource is read and parsed once, on the first call.
    static const LanguageTable table = FromResource(QStringLiteral(":/lang/english.txt"));
    return table;
}

const LanguageTable& LanguageTable::Simplified()
{
    static const LanguageTable table = FromResource(QStringLiteral(":/lang/simplified.txt"));
    return table;
}

QString LanguageTable::Text(const QString& key) const
{
    // A missing key gives -1, so the lookup reads index 0. QStringList::value returns an empty
    // string past the end.
    const qsizetype index = firstIndex.value(key.toLower(), -1);
    return lines.value(index + 1);
}
