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

QObject* FindDescendantByName(const QObject& root, const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    for (QObject* child : root.findChildren<QObject*>()) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
    }
    return nullptr;
}
