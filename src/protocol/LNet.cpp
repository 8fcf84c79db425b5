#include "protocol/LNet.h"

LNet::LNet(LinkListener& owner, NetCarrier& carrier)
    : LinkSession(owner, *this, nullptr, "network link", {}), carrier(carrier)
{
}

LNet::~LNet()
{
    LNet::Close();
}

bool LNet::Open()
{
    if (IsSessionOpen() || carrier.InputFd() < 0)
        return false;
    carrier.BeginSession(this);
    if (StartSession())
        return true;
    carrier.EndSession(this);
    return false;
}

void LNet::Close()
{
    LinkSession::Close();
    carrier.EndSession(this);
}

int LNet::InputFd() const
{
    return carrier.InputFd();
}

bool LNet::ReadInput(BSTM& into)
{
    // A connection the peer ends is no failure of the link: its resends and time-out tell. One
    // that a write could not finish is.
    return carrier.ReadInput(into);
}

bool LNet::Write(const BSTM& frame, int abortFd)
{
    return carrier.WriteFrame(frame, abortFd);
}
