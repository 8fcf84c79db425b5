#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// One language's key/text table: "//" lines are comments, every key line ("SID_...") is
// followed by its text line, taken whole.
class LanguageTable {
public:
    explicit LanguageTable(QStringList lines);
    // The lines of a text; CR LF line ends are allowed.
    static LanguageTable FromText(const QString& text);
    // The built-in tables.
    static const LanguageTable& English();
    static const LanguageTable& Simplified();

    // The line after the first line equal to the key, letter case ignored. A key the table
    // lacks gives the table's first line; a key on the last line gives an empty text.
    QString Text(const QString& key) const;
    const QStringList& Lines() const { return lines; }

private:
    QStringList lines;
    // Lower-cased line to the index of its first occurrence.
    QHash<QString, qsizetype> firstIndex;
};
