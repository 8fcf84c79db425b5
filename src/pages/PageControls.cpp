/*
 * Places the controls pages share, each with fixed settings: toggles, sliders, and read-only value
 * boxes.
 */
#include "pages/PageControls.h"

#include "pages/PlaceControl.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"

LBitmapButton* PlaceToggle(QWidget& parent, const QString& name, const QRect& geometry, ButtonFamily family, int group)
{
    auto* button = PlaceControl<LBitmapButton>(parent, name, geometry);
    button->SetFamily(family);
    button->SetGroupIndex(group);
    // AllowAllUp lets the toggle come back up on a second click, even though it is alone in its
    // group.
    button->SetAllowAllUp(true);
    return button;
}

LSlider* PlaceSlider(QWidget& parent, const QString& name, const QRect& geometry, int min, int max,
                     Qt::Orientation orientation)
{
    // LSlider takes its orientation in its constructor, so it is created here with new and then
    // named and placed by hand.
    auto* slider = new LSlider(orientation, &parent);
    slider->setObjectName(name);
    slider->setGeometry(geometry);
    slider->SetMin(min);
    slider->SetMax(max);
    return slider;
}

LEdit* PlaceReadOut(QWidget& parent, const QString& name, const QRect& geometry)
{
    LEdit* box = PlaceControl<LEdit>(parent, name, geometry);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->SetFontColor(clLime);
    return box;
}
