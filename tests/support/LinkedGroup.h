#pragma once

#include "mainwindow/TfmMain.h"
#include "protocol/LUnitControl.h"

#include <cstdint>

// Links a group as the link dialog leaves it: the leader's mask holds the group (bit j is channel
// j of the leader's side) and the members' own masks are cleared. Written with the refreshing
// flag, so nothing of the set-up is sent.
inline void LinkGroupQuietly(TfmMain& main, int leader, std::uint16_t mask)
{
    const int sideStart = leader < 8 ? 0 : 8;
    main.SetRefreshing(true);
    for (int j = 0; j < 8; ++j)
        if ((mask & (1 << j)) && sideStart + j != leader)
            main.UnitControl().SetLinkGroup(sideStart + j, 0);
    main.UnitControl().SetLinkGroup(leader, mask);
    main.SetRefreshing(false);
}
