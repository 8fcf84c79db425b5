#pragma once

#include "platform/core/Timer.h"

#include <QString>

#include <optional>

class PageHost;
class QObject;
class TMyPEQAllpass;

// EQ band editing of every channel with bands (inputs, outputs, effect bus): the band editors'
// change handler, which alone draws, stores and sends a band; band selection by row and band
// button; the page's EQ sliders and the keys of its frequency box; the channel's EQ bypass and
// show-all switches.
class EqEditPage {
public:
    explicit EqEditPage(PageHost& host) : host(host) {}

    // Binds the handlers to the controls the window and the shared pages have made.
    void Bind();

    void peqPeqInAChange(QObject* sender);
    void peqPeqInAEditMouseDown(QObject* sender);
    void rzbEq1InAClick(QObject* sender);
    void isEqFreqInAChange(int channel);
    void isEqBwInAChange(int channel);
    void isEqGainInAChange(int channel);
    void tmEqCurveTimer();
    void cvdEqFreqInAKeyDown(const QString& side, int& key);
    void vrbEqBypassInAClick(QObject* sender);
    void vrbEqShowAllInAClick(QObject* sender);
    void FocusEqFreqEdit(int channel);

    // The selected bands (EqEditPageSelection.cpp). Before the window is rebuilt from the model
    // every band selection is cleared (ResetEqSelection also redraws the plots); afterwards band
    // 1 is chosen on every plot.
    void ResetEqSelection();
    void ClearEqSelection();
    void RefreshEqBandState();
    // The band on the EQ sliders and read-outs of the channel's page; quiet while refreshing.
    void ShowEqValues(int channel, bool enabled, double q, double gainDb, double freqHz);
    // The selected band of the channel on its page's sliders; nothing with no band selected.
    void ShowSelectedBand(int channel);
    // The selected bands of the loaded channel page and of the effect bus on their sliders.
    void ShowEditedBands();
    // The channel whose band the sliders of a page show: the channel on view when it is of the
    // page's kind (a member's page shows its leader), else the page's own.
    int EditedChannelOf(int page) const;

    // After the channel's EQ was reset: its first band selected (its button instead of the old
    // band's, its text and fill on the plot), and the page's edited bands shown.
    void ShowResetChannel(int channel);

    // A marker drag writes the editor itself; the change handler then stays out of it.
    void SetDragging(bool dragging) { this->dragging = dragging; }
    // Draws the band's section, marker and information on its plot and repaints it.
    void DrawBand(int channel, int band, int type, double gain, double frequency, double q, bool bypass);

private:
    // The slider edits waiting for tmEqCurve: each field keeps its latest value, so a
    // frequency step followed by a gain step within one period applies both.
    struct PendingBandEdit {
        int channel = -1;
        std::optional<double> frequency;
        std::optional<int> qCode;
        std::optional<double> gain;
    };

    // The editor the page's sliders edit and its selected band; null with no band selected.
    TMyPEQAllpass* EditedEditor(int channel, int& band) const;
    void ApplyQRules(TMyPEQAllpass& editor, int channel, int band, double& q);
    // Selects the band as a click in its editor row does: its button, its values on the page's
    // sliders, its marker and information on the plot.
    void SelectBand(int channel, int band, bool pressButton);
    PendingBandEdit& Pending(int channel);

    PageHost& host;
    bool dragging = false;
    PendingBandEdit pending;
    Timer tmEqCurve{1, [this] { tmEqCurveTimer(); }};
};
