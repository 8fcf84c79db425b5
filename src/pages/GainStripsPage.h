#pragma once

class PageHost;
class QObject;
class QWidget;

// The Gain page's channel strips (parameter box rzgParamGain): eight input strips on rzpGainIn
// and eight output strips on rzpGainOut, stacked, with the side selector. Each strip has the
// channel's gain, polarity and mute, its meter (outputs also the limiter lamp) and, on inputs,
// the line/microphone block. The page also owns the gain, polarity and mute handlers of the
// shared channel pages, which keep the strip of the shown channel in step.
class GainStripsPage {
public:
    explicit GainStripsPage(PageHost& host) : host(host) {}

    void Build();
    // Binds the strips and the shared pages' gain, polarity and mute controls.
    void Bind();
    // The channel's strip from the model (inputs with their line/microphone block).
    void RefreshStrip(int channel);

    // Shared channel pages (the channel loaded into the page).
    void isGainInAChange();
    void rzbPhaseInAClick(QObject* sender);
    void rzbMuteInAClick(QObject* sender);
    // Strips (the channel in the sender's Tag).
    void isGainBackupInAChange(QObject* sender);
    void rzbPhaseBackupInAClick(QObject* sender);
    void rzbMuteBackupInAClick(QObject* sender);
    void rzbGainSelInClick(QObject* sender);

private:
    void BuildStrip(QWidget& panel, int channel);
    void BuildSelector(QWidget& box);
    void ShowSide(bool outputs);

    PageHost& host;
};
