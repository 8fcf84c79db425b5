/*
 * Sets up a segmented level bar for one of three meter kinds. It gives the bar three zone sizes
 * and a full scale equal to their sum. The limiter also gets its own unlit and lit colours for the
 * middle zone.
 */
#include "controls/MeterKinds.h"

#include "controls/LProgressBar.h"

namespace {

constexpr TColor LimiterOff = 0x004E9B;
constexpr TColor LimiterLit = 0x46A3FF;

struct Zones {
    int first;
    int second;
    int third;
};

void SetZones(LProgressBar& bar, Zones zones)
{
    bar.SetFirstNum(zones.first);
    bar.SetSecondNum(zones.second);
    bar.SetThirdNum(zones.third);
    bar.SetMax(zones.first + zones.second + zones.third);
}

} // namespace

void MakeMeter(LProgressBar& bar, MeterKind kind)
{
    switch (kind) {
    case MeterKind::Input: SetZones(bar, {1, 2, 6}); break;
    case MeterKind::Output: SetZones(bar, {1, 3, 4}); break;
    case MeterKind::Limiter:
        // Only the middle zone exists, so the limiter is a single lamp whose full scale is 1.
        SetZones(bar, {0, 1, 0});
        bar.SetSecondColor(LimiterOff);
        bar.SetLSecondColor(LimiterLit);
        break;
    }
}
