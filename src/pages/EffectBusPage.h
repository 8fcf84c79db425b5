#pragma once

#include <QString>

class EditorDialogs;
class LUnitControl;
class PageHost;
class QObject;
class QWidget;
struct TwoWordsAndHalf;

// The effect bus's page (page 18) beside its EQ: the bus's gain and mute, the inputs that feed
// it, its compressor threshold, the on/off switches of the echo and reverb effect, camera
// tracking, the automatic mixer and echo cancellation, the set buttons that open those modules'
// dialogs loaded from the model, and the EQ bypass button of the bus's response box. The page
// keeps no state: every value lives in the model.
class EffectBusPage {
public:
    EffectBusPage(PageHost& host, EditorDialogs& dialogs) : host(host), dialogs(dialogs) {}

    // Places the groups in the page's parameter box and binds every handler, the bypass button
    // of the response box included (the window has made both boxes).
    void Build();

    void isGainEffChange();
    void rzbMuteEffClick(QObject* sender);
    // One handler for the eight input selectors; the selector's Tag is the input.
    void rzbAMatrixEffClick(QObject* sender);
    void isCompThresholdEffChange();
    void rzbOnOffEffClick(QObject* sender);
    void rzbCameraOnOffEffClick(QObject* sender);
    void rzbAutoMixOnOffEffClick(QObject* sender);
    void rzbAecOnOffEffClick(QObject* sender);
    // Turns the bus's EQ bypass to the opposite of what the model holds and sends it.
    void vrbEqBypassEffClick();
    void rzbCompSetEffClick();
    void rzbEffectSetEffClick();
    void rzbCameraSetEffClick();
    void rzbAutoMixSetEffClick();
    void rzbAecSetEffClick();

    // The whole-window refresh's rows of the bus, before and after its band editor: the input
    // selectors and the switches, then the threshold, the gain and mute. Handlers fired here
    // find the window refreshing, so nothing is sent.
    void RefreshInputsAndSwitches();
    void RefreshThresholdGainAndMute();

private:
    using BlockGetter = TwoWordsAndHalf (LUnitControl::*)() const;
    using BlockSetter = void (LUnitControl::*)(TwoWordsAndHalf);

    void BuildInputSelection(QWidget& box);
    void BuildCompressor(QWidget& box);
    void BuildGain(QWidget& box);
    // Down with the "on" caption, or up with the "off" one.
    void ShowSwitch(const QString& name, bool on);
    void ShowSwitchCaption(QObject* sender);
    // The automatic mixer's or camera's block as stored, with the switch's state as its on/off.
    void SwitchMixGateBlock(QObject* sender, BlockGetter get, BlockSetter set);
    // The selector's down state and the block diagram's label of the input, when it has one.
    void ShowInputFeed(int input, bool feeds);

    PageHost& host;
    EditorDialogs& dialogs;
};
