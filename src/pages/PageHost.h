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
    virtual std::uint8_t GetDeviceId() const = 0;
    virtual void SendCommand(const LCmd& command, bool force) = 0;
    // The channel whose values the shared page edits (a member's page edits its group's
    // leader) and the channel the shared page was loaded for.
    virtual int GetCurrentChannel() const = 0;
    virtual int GetPageChannel() const = 0;
    // How much taller than its design height the window was at its last layout.
    virtual int GetExtraHeight() const = 0;

    // The band on the EQ sliders and read-outs of the channel's page; quiet while refreshing.
    virtual void ShowEqValues(int channel, bool enabled, double q, double gainDb, double freqHz) = 0;
    // "BYPASS" on the channel's plot while the model has the channel's EQ bypassed.
    virtual void ShowEqBypassText(int channel) = 0;
    // The cut filter's stages and result section from base on, with its marker.
    virtual void BuildCutResponse(bool isHighPass, int slopeType, float freqHz, int base, int channel) = 0;
    // The name dialog of input or output channel, filled with the name as a label shows it.
    virtual void EditChannelName(int channel, const QString& name) = 0;

protected:
    PageHost() = default;
    ~PageHost() = default;
    PageHost(const PageHost&) = default;
    PageHost& operator=(const PageHost&) = default;
};
