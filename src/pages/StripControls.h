#pragma once

#include <QString>

#include <optional>

class LBitmapButton;
class LComboBox;
class LUnitControl;
class LUpDown;
class PageHost;
class QObject;

// The controls that show one channel's gain, polarity and mute, and one input's line/microphone
// block, wherever they stand: named prefix + tail, the tail "InA" or "Out1" on the shared pages
// and "Backup" + the channel's suffix on the Gain page's strips.

// The tail of a channel's strip on the Gain page: "BackupInC", "BackupOut2".
QString StripTail(int channel);

// The caption of a polarity button in the current language.
QString PhaseCaption(const PageHost& host, bool inverted);

struct LineBlock {
    LBitmapButton* toggle; // down = microphone
    LBitmapButton* phantom;
    LComboBox* list;
    LUpDown* upDown;
};

// The block under the tail; none when any of its four controls is missing.
std::optional<LineBlock> FindLineBlock(const PageHost& host, const QString& tail);

// The enabling rule: a microphone input offers its sensitivity and phantom power; a line input
// offers neither and has its phantom button released. The toggle gets the matching caption.
void ShowMicOrLine(const LineBlock& block, bool microphone, const PageHost& host);

// The block from the model's level byte and phantom power of the input.
void LoadLineBlock(const LineBlock& block, const LUnitControl& model, int input, const PageHost& host);

// A toggle of a shared page pressed: the page's channel, the toggle's new state and the same
// toggle on that channel's strip (family "rzbMute" and the like), which now shows the state;
// none when the sender or the strip's toggle is missing.
struct MirroredToggle {
    int channel;
    bool down;
    LBitmapButton* page;
    LBitmapButton* strip;
};
std::optional<MirroredToggle> MirrorOnStrip(const PageHost& host, QObject* sender, const QString& family);

// Gain slider and read-out, polarity and mute under the tail from the model; false (nothing
// changed) when one of them is missing.
bool LoadGainStrip(const PageHost& host, const QString& tail, const LUnitControl& model, int channel);
