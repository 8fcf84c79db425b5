#pragma once

#include "protocol/LCarriedLink.h"

// The network link's base: a carried link whose carrier is the TCP client.
class LNet : public LCarriedLink {
public:
    LNet(LinkListener& owner, LinkCarrier& carrier);
};
