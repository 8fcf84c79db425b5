/*
 * Sets, reads and tests captions on controls of several unrelated kinds by trying qobject_cast
 * against each known type in turn and calling that type's own accessor. The setter and the getter
 * try the types in the same order, so an object that matches more than one type is handled by the
 * earliest match in both, and what one writes the other reads back. Only LBitmapButton has a down
 * state here.
 */
#include "mainwindow/ControlCaption.h"

#include "platform/LBitmapButton.h"
#include "platform/LButtonBase.h"
#include "platform/LGroupBox.h"
#include "platform/LPanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>

bool SetControlCaption(QObject* control, const QString& caption)
{
    // The first type that matches wins, so a more general type placed earlier would take over a
    // more specific one listed after it.
    if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(caption);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(caption);
    else if (auto* button = qobject_cast<LButtonBase*>(control))
        button->SetCaption(caption);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption);
    else if (auto* markedButton = qobject_cast<QAbstractButton*>(control))
        markedButton->setText(caption);
    else if (auto* box = qobject_cast<LGroupBox*>(control))
        box->SetCaption(caption);
    else if (auto* panel = qobject_cast<LPanel*>(control))
        panel->SetCaption(caption);
    else
        return false;
    return true;
}

QString GetControlCaption(const QObject* control)
{
    if (const auto* menu = qobject_cast<const QMenu*>(control))
        return menu->title();
    if (const auto* action = qobject_cast<const QAction*>(control))
        return action->text();
    if (const auto* button = qobject_cast<const LButtonBase*>(control))
        return button->GetCaption();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* markedButton = qobject_cast<const QAbstractButton*>(control))
        return markedButton->text();
    if (const auto* box = qobject_cast<const LGroupBox*>(control))
        return box->GetCaption();
    if (const auto* panel = qobject_cast<const LPanel*>(control))
        return panel->GetCaption();
    // Any other object, and a null pointer (qobject_cast yields null for it), gives an empty
    // string, the same as a control whose caption is empty.
    return {};
}

bool IsControlDown(const QObject* control)
{
    // Other two-state buttons, even checked ones, report false here.
    if (const auto* button = qobject_cast<const LBitmapButton*>(control))
        return button->GetDown();
    return false;
}
