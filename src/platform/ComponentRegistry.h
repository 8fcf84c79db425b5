#pragma once

#include <QObject>
#include <QString>

// Every control carries a Tag, an integer its handlers read (a channel index, a band, a page
// number). It lives in a dynamic property so any QObject can carry it, our controls and Qt's.
void SetTag(QObject* component, int tag);
// 0 for a component that was never given a Tag.
int GetTag(const QObject* component);

// The first descendant of root whose objectName equals name, letter case ignored; null when
// none. Handlers find sibling controls by names they build at run time.
QObject* FindDescendantByName(const QObject& root, const QString& name);
