#pragma once

#include "platform/ControlLook.h"

#include <QRect>
#include <QString>

class LBitmapButton;
class LEdit;
class LSlider;
class QWidget;

// The kinds of control every page places alike, named and placed as PlaceControl does.

// A button that stays down until clicked again, alone in its button group of the parent.
LBitmapButton* PlaceToggle(QWidget& parent, const QString& name, const QRect& geometry, ButtonFamily family, int group);

LSlider* PlaceSlider(QWidget& parent, const QString& name, const QRect& geometry, int min, int max,
                     Qt::Orientation orientation = Qt::Horizontal);

// A value's read-out: lime text that takes no keyboard focus.
LEdit* PlaceReadOut(QWidget& parent, const QString& name, const QRect& geometry);
