#pragma once

#include "platform/ComponentRegistry.h"

#include <QRect>
#include <QString>
#include <QWidget>

// A new control of the window: its documented name, its place in the parent and its Tag.
template <typename Widget>
Widget* PlaceControl(QWidget& parent, const QString& name, const QRect& geometry, int tag = 0)
{
    auto* widget = new Widget(&parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    SetTag(widget, tag);
    return widget;
}
