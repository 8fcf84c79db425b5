/*
 * Builds a form with one of each control in several states, grabs it as a pixmap and saves it as a
 * PNG artifact for a person to inspect. The test fails only if the grab is empty or the file
 * cannot be saved. Button places a bitmap button in a group of its own, and Fader places a
 * vertical slider. Every widget is created under a parent, so the form on the stack deletes all of
 * them when the test ends.
 */
#include "platform/LBitmapButton.h"
#include "platform/LCheckBox.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LForm.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"
#include "platform/LLampButton.h"
#include "platform/LLed.h"
#include "platform/LPanel.h"
#include "platform/LRadioButton.h"
#include "platform/LSlider.h"
#include "platform/LXYPlot.h"

#include "support/Artifacts.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// The caller may drop the returned pointer, because the parent owns the button.
LBitmapButton* Button(QWidget* parent, const QString& caption, ButtonFamily family, QRect geometry, bool down)
{
    // The counter is shared by every call, including the disabled button made later, so group
    // numbers keep rising for the whole process.
    static int nextGroup = 1; // a group of its own: each button toggles alone
    auto* button = new LBitmapButton(parent);
    button->SetCaption(caption);
    button->SetFamily(family);
    // The group index is set before SetDown on purpose: a button that was never given a group
    // index acts as a push button and ignores SetDown(true).
    button->SetGroupIndex(nextGroup++);
    // With all-up allowed, a down button in its one-member group can be clicked back up; without
    // it, a second click would leave it down.
    button->SetAllowAllUp(true);
    button->SetDown(down);
    button->setGeometry(geometry);
    return button;
}

// Makes a vertical fader over -280..120 at the given position, with a chosen thumb and family
// colour.
LSlider* Fader(QWidget* parent, QRect geometry, int position, LSlider::Thumb thumb, QColor family)
{
    auto* slider = new LSlider(Qt::Vertical, parent);
    slider->SetMin(-280);
    slider->SetMax(120);
    // The range is set before the position, so the position is clamped against -280..120 and not
    // against the range the slider had before.
    slider->SetPosition(position);
    slider->SetThumb(thumb);
    slider->SetFamilyColor(family);
    slider->setGeometry(geometry);
    return slider;
}

} // namespace

// One of each stand-in control in its states, for a person to judge the look.
TEST(ControlsScreenshot, EveryStandInControl)
{
    // The form is on the stack and owns the three group boxes and, through them, every control
    // below.
    LForm form;
    form.resize(760, 360);

    auto* strip = new LGroupBox(&form);
    strip->SetCaption("Channel strip");
    strip->setGeometry(16, 16, 248, 328);
    Button(strip, "Mute", ButtonFamily::Mute, {16, 40, 64, 26}, true);
    Button(strip, "Phase", ButtonFamily::Polarity, {88, 40, 64, 26}, true);
    Button(strip, "+48V", ButtonFamily::Phantom, {160, 40, 64, 26}, false);
    Button(strip, "Mic", ButtonFamily::Line, {16, 74, 64, 26}, true);
    Button(strip, "Bypass", ButtonFamily::Bypass, {88, 74, 64, 26}, true);
    // Button returns its widget so this one can also be given its own caption colour.
    Button(strip, "In1", ButtonFamily::Page, {160, 74, 64, 26}, false)->SetFontColor(0x00FF00);
    // Two faders show the Standard and Blue thumbs in the same family colour; positions 0 and -120
    // put them at different heights.
    Fader(strip, {24, 112, 26, 200}, 0, LSlider::Thumb::Standard, FamilyColor(ButtonFamily::Standard));
    Fader(strip, {64, 112, 26, 200}, -120, LSlider::Thumb::Blue, FamilyColor(ButtonFamily::Standard));
    auto* gain = new LEdit(strip);
    gain->setText("+0.0dB");
    gain->setAlignment(Qt::AlignCenter);
    gain->setGeometry(112, 112, 112, 24);
    auto* slope = new LComboBox(strip);
    slope->addItems({"BW -12", "LK -24", "BL -48"});
    slope->setGeometry(112, 144, 112, 24);
    // Only the maximum is set, so the minimum stays at the slider's default.
    auto* delay = new LSlider(Qt::Horizontal, strip);
    delay->SetMax(32640);
    delay->SetPosition(9000);
    delay->setGeometry(104, 176, 128, 26);
    auto* lampOn = new LLampButton(strip);
    lampOn->SetCaption("Show all");
    lampOn->SetActive(true);
    lampOn->setGeometry(112, 212, 112, 26);
    auto* lampOff = new LLampButton(strip);
    lampOff->SetCaption("EQ bypass");
    lampOff->setGeometry(112, 246, 112, 26);
    // A second Phantom button is disabled, so its look can be compared with the enabled one above
    // it.
    auto* disabled = Button(strip, "+48V", ButtonFamily::Phantom, {112, 282, 112, 26}, false);
    disabled->setEnabled(false);

    auto* options = new LGroupBox(&form);
    options->SetCaption("Options");
    options->setGeometry(280, 16, 464, 96);
    const char* captions[] = {"Sine", "Pink noise", "White noise"};
    // Three radio buttons under one parent, 112 pixels apart; i == 1 checks only the middle one.
    for (int i = 0; i < 3; ++i) {
        auto* radio = new LRadioButton(options);
        radio->SetCaption(captions[i]);
        radio->setGeometry(16 + i * 112, 40, 104, 20);
        radio->SetChecked(i == 1);
    }
    auto* check = new LCheckBox(options);
    check->SetCaption("ByPass");
    check->SetChecked(true);
    check->setGeometry(16, 66, 104, 20);
    auto* label = new LLabel(options);
    label->SetCaption("Active");
    label->setGeometry(352, 40, 56, 20);
    // A rectangular LED with explicit active and inactive colours, shown active.
    auto* led = new LLed(LLed::Shape::Rectangle, options);
    led->SetActiveColor(QColor(0xe0, 0xd0, 0x30));
    led->SetInactiveColor(QColor(0x50, 0x4a, 0x10));
    led->SetActive(true);
    led->setGeometry(408, 42, 32, 14);
    // Three round LEDs, 24 pixels apart; the first two are active and the third (i == 2) is not.
    for (int i = 0; i < 3; ++i) {
        auto* round = new LLed(LLed::Shape::Round, options);
        round->SetActive(i != 2);
        round->setGeometry(352 + i * 24, 64, 16, 16);
    }
    auto* panel = new LPanel(options);
    panel->SetCaption("Aux");
    panel->setGeometry(136, 64, 80, 24);

    auto* transfer = new LGroupBox(&form);
    transfer->SetCaption("Compressor");
    transfer->setGeometry(280, 128, 464, 216);
    auto* plot = new LXYPlot(transfer);
    plot->setGeometry(16, 36, 280, 168);
    // Both axes span -100..20, the same range the points below use.
    plot->SetXAxis({-100, 20, 20});
    plot->SetYAxis({-100, 20, 20});
    // AddChannel returns an index and Channel turns it into a pointer; the curve runs from
    // (-100,-100) to (-10,-10) and then rises more slowly to (20,5).
    XYPlotChannel* curve = plot->Channel(plot->AddChannel({Qt::white, 2.0, Qt::SolidLine, false, 5}));
    for (const QPointF& point : {QPointF(-100, -100), QPointF(-10, -10), QPointF(20, 5)})
        curve->AddXY(point.x(), point.y());
    // A second channel holds a single point at (-10,-10), where the curve bends.
    XYPlotChannel* marker = plot->Channel(plot->AddChannel({QColor(0xff, 0x80, 0x80), 5.0, Qt::DotLine, true, 5}));
    marker->AddXY(-10, -10);
    auto* limit = Button(transfer, "Limit", ButtonFamily::Matrix, {312, 36, 64, 26}, true);
    limit->setObjectName("rzbAMatrixOut1");
    Button(transfer, "Off", ButtonFamily::Matrix, {384, 36, 64, 26}, false);

    // The form is shown before grab, so the pixmap holds the painted widgets.
    form.show();
    const QPixmap shot = form.grab();
    ASSERT_FALSE(shot.isNull());
    // The path is streamed with a failed save, so the report shows where the file should have
    // gone.
    const QString path = ArtifactPath("stand-in-controls.png");
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
}
