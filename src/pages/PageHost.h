#pragma once

#include <QObject>
#include <QString>

class CurveDirtyMasks;
class LMyFFTDrawPhase;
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

protected:
    PageHost() = default;
    ~PageHost() = default;
    PageHost(const PageHost&) = default;
    PageHost& operator=(const PageHost&) = default;
};
