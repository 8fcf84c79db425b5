#include "platform/ComponentRegistry.h"

#include <QVariant>

namespace {
constexpr const char* TagProperty = "Tag";
}

void SetTag(QObject* component, int tag)
{
    component->setProperty(TagProperty, tag);
}

int GetTag(const QObject* component)
{
    return component ? component->property(TagProperty).toInt() : 0;
}

// Depth first, each child before its own children, as findChildren lists them; it stops at the
// first match instead of listing the whole tree, which the main window looks up by name often.
QObject* FindDescendantByName(const QObject& root, const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    for (QObject* child : root.children()) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
        if (QObject* found = FindDescendantByName(*child, name))
            return found;
    }
    return nullptr;
}
