/*
 * Gives a clickable label a hand pointer while the mouse moves over it and restores the default
 * when it leaves.
 */
#include "pages/HandCursor.h"

#include "platform/LLabel.h"

void BindHandCursor(LLabel& label)
{
    label.OnMouseMove = [&label](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
        label.setCursor(Qt::PointingHandCursor);
    };
    label.OnMouseLeave = [&label](QObject*) { label.unsetCursor(); };
}
