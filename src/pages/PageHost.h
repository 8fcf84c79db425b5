#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

class CurveDirtyMasks;
class LCmd;
class LMyFFTDrawPhase;
class LUnitControl;
class Plot;

// What a page of the main window needs of the window. The pages sit below the window in the
// library order and reach it only through this interface, which the window implements and
// tests may fake. It holds what the pages built so far use; a new page adds what it needs.
class PageHost {
public:
    // A control of the window by its name, letter case ignored; null when the window has none.
    virtual QObject* FindControl(const QString& name) const = 0;
    template <typename T>
    T* FindControlAs(const QString& name) const
    {
        return qobject_cast<T*>(FindControl(name));
    }

    // The response curves of plot 0..18 (channels 0..15, the overviews 16 and 17, the effect bus
    // 18) and the control they are drawn into.
    virtual Plot& PlotOf(int index) = 0;
    virtual LMyFFTDrawPhase& PlotControlOf(int index) = 0;
    // Which channels' totals each plot has yet to take.
    virtual CurveDirtyMasks& CurveDirty() = 0;

    virtual LUnitControl& UnitControl() = 0;
    virtual bool IsRefreshing() const = 0;
    virtual void SetRefreshing(bool flag) = 0;
    virtual std::uint8_t GetDeviceId() const = 0;
    virtual void SendCommand(const LCmd& command, bool force) = 0;
    // The channel whose values the shared page edits (a member's page edits its group's
    // leader) and the channel the shared page was loaded for.
    virtual int GetCurrentChannel() const = 0;
    virtual int GetPageChannel() const = 0;
    // How much taller than its design height the window was at its last layout.
    virtual int GetExtraHeight() const = 0;

    // "BYPASS" on the channel's plot while the model has the channel's EQ bypassed.
    virtual void ShowEqBypassText(int channel) = 0;
    // The cut filter's stages and result section from base on, with its marker.
    virtual void BuildCutResponse(bool isHighPass, int slopeType, float freqHz, int base, int channel) = 0;
    // Every member of the channel's link group shows the delay: slider, texts, marker and dash line.
    virtual void PropagateDelay(int channel, int samples, int markerLeft) = 0;

    // The compressor and gate pages: the language's texts, the model's dynamics setters (which
    // send unless refreshing) and the propagation of a value to the channel's linked partners.
    virtual QString GetSidText(const QString& key) const = 0;
    virtual void SetCompParam(int channel, int which, int value) = 0;
    virtual void SetGateParam(int input, int which, int value) = 0;
    // The module setter the effect bus's page shares with its dialogs.
    virtual void SetAecParam(int type, int value) = 0;
    virtual void PropagateComp(int output, int field, int position) = 0;
    virtual void PropagateGate(int input, int field, int position) = 0;
    // Every member of the edited channel's group shows the value the model stored; polarity,
    // mute, line and phantom send each member's command as well.
    virtual void PropagateGain(int channel, int position) = 0;
    virtual void PropagatePhase(int channel, bool on) = 0;
    virtual void PropagateMute(int channel, bool on) = 0;
    virtual void PropagateLine(int input, int level) = 0;
    virtual void PropagatePhantom(int input, bool on) = 0;
    // The name dialog of input or output channel, filled with the name as a label shows it.
    virtual void EditChannelName(int channel, const QString& name) = 0;

protected:
    PageHost() = default;
    ~PageHost() = default;
    PageHost(const PageHost&) = default;
    PageHost& operator=(const PageHost&) = default;
};
