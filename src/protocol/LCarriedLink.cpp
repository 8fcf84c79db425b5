/*
 * Runs a link session whose bytes travel through an external carrier. Arriving bytes queue under
 * one mutex and wake the worker through an event. Frames the worker writes queue under another
 * mutex and are posted to the owner's thread, which hands them to the carrier in order.
 */
#include "protocol/LCarriedLink.h"

LCarriedLink::LCarriedLink(LinkListener& owner, LinkCarrier& carrier, const char* name)
    : LinkSession(owner, *this, nullptr, name, {}), carrier(carrier)
{
    carrier.Attach(this);
}

LCarriedLink::~LCarriedLink()
{
    LCarriedLink::Close();
    carrier.Detach(this);
}

bool LCarriedLink::Open()
{
    if (IsSessionOpen())
        return false;
    // A wake or bytes left from an earlier session are dropped before the worker starts.
    receivedEvent.Consume();
    {
        const std::lock_guard lock(receivedMutex);
        received.clear();
    }
    return StartSession();
}

void LCarriedLink::OnReceive(const BSTM& bytes)
{
    if (!IsOpen() || bytes.empty())
        return;
    {
        const std::lock_guard lock(receivedMutex);
        received.insert(received.end(), bytes.begin(), bytes.end());
    }
    receivedEvent.Signal();
}

int LCarriedLink::InputFd() const
{
    return receivedEvent.Fd();
}

bool LCarriedLink::ReadInput(BSTM& into)
{
    // Consuming before taking the bytes means anything arriving afterwards signals again, so no
    // bytes wait unseen.
    receivedEvent.Consume();
    const std::lock_guard lock(receivedMutex);
    into.insert(into.end(), received.begin(), received.end());
    received.clear();
    return true;
}

void LCarriedLink::Close()
{
    LinkSession::Close();
    WriteQueued();
}

bool LCarriedLink::Write(const BSTM& frame, int)
{
    {
        const std::lock_guard lock(outgoingMutex);
        outgoing.push_back(frame);
    }
    Post([this] { WriteQueued(); });
    return true;
}

void LCarriedLink::WriteQueued()
{
    std::vector<BSTM> frames;
    {
        const std::lock_guard lock(outgoingMutex);
        // Swapping under the lock lets the carrier run without holding it while the worker keeps
        // queuing.
        frames.swap(outgoing);
    }
    for (const BSTM& frame : frames)
        carrier.WriteFrame(frame);
}
