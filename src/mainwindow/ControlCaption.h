#pragma once

#include <QString>

class QObject;

// The caption of whatever kind of control or menu item the object is; false when it has none.
bool SetControlCaption(QObject* control, const QString& caption);
QString GetControlCaption(const QObject* control);

// The pressed state of a two-state button; false for anything else.
bool IsControlDown(const QObject* control);
