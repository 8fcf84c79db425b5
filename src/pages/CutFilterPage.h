#pragma once

#include "platform/ControlEvents.h"
#include "platform/core/Timer.h"

#include <QString>

#include <optional>

class PageHost;

// The low-cut (high-pass) and high-cut (low-pass) filters of the shared input and output pages:
// frequency sliders, slope lists and bypass buttons. Every change is stored and sent at once for
// the channel on view; a slider's redraw waits for tmHpLpCurve.
class CutFilterPage {
public:
    enum class Filter { LowCut, HighCut };

    explicit CutFilterPage(PageHost& host) : host(host) {}

    void Bind();

    void isCutFreqChange(Filter filter);
    // The slope list and the bypass button of a filter do the same.
    void CutTypeChange(Filter filter);
    void tmHpLpCurveTimer();
    // Redraws the filter on the channel's plot when tmHpLpCurve fires.
    void QueueRedraw(Filter filter, int channel, float frequency, int slope);

    // The slope type the page shows: 0 while the bypass button is down, else the item + 1;
    // -1 without the page's controls.
    int PageSlopeType(Filter filter) const;

    // The slope and sensitivity lists show their value only: a wheel turn over one is taken and
    // changes nothing.
    static void rzcLowCutSlopInAMouseWheel(QObject* sender, Qt::KeyboardModifiers shift, int wheelDelta, QPoint position,
                                           bool& handled);

private:
    struct PendingRedraw {
        int channel = 0;
        float frequency = 0;
        int slope = 0;
    };

    // The side of the loaded page ("InA" or "Out1").
    QString Side() const;
    // Stores the filter's half of the channel's record as the page shows it.
    void Store(Filter filter, int slope, int frequencyCode);
    void Redraw(Filter filter, int channel, int slope, float frequency);

    PageHost& host;
    std::optional<PendingRedraw> pendingLowCut;
    std::optional<PendingRedraw> pendingHighCut;
    Timer tmHpLpCurve{1, [this] { tmHpLpCurveTimer(); }};
};
