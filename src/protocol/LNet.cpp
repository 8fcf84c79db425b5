#include "protocol/LNet.h"

LNet::LNet(LinkListener& owner, LinkCarrier& carrier) : LCarriedLink(owner, carrier, "network link")
{
}
