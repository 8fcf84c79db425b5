/*
 * Runs a pty pair whose master side plays the processor. A server thread reads what the link
 * writes, and Cut reassembles the bytes into frames, records each one and writes back the script's
 * replies. WriteRaw and a flood thread may write as well, and writeMutex keeps their frames whole.
 * mutex guards the script and the record. HangUp stops and joins both threads before it closes the
 * master.
 */
#include "support/ScriptedPeer.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr std::size_t LengthOffset = 4;

} // namespace

BSTM ScriptedPeer::Reply(std::uint8_t code, const BSTM& payload, std::uint8_t deviceId)
{
    // The length byte counts the payload plus the code. An Ack with no payload carries 1, and
    // every frame is that value plus 8 bytes long, so an Ack is 9.
    BSTM frame = {0x10, 0x02, deviceId, deviceId, static_cast<std::uint8_t>(payload.size() + 1), code};
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.insert(frame.end(), {0x10, 0x03});
    std::uint8_t check = 0;
    for (std::uint8_t byte : frame)
        check ^= byte;
    frame.push_back(check);
    return frame;
}

BSTM ScriptedPeer::Ack(std::uint8_t deviceId)
{
    return Reply(0x01, {}, deviceId);
}

std::vector<BSTM> ScriptedPeer::AckEverything(const BSTM&)
{
    return {Ack()};
}

ScriptedPeer::ScriptedPeer(Script script) : script(std::move(script))
{
    std::array<char, 128> name{};
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&master, &slave, name.data(), &raw, nullptr) != 0) {
        master = slave = -1;
        return;
    }
    path = QString::fromLocal8Bit(name.data());
    // Non-blocking, so that WriteAll waits in poll, where it can also see its abort signal,
    // instead of blocking inside write.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    server = std::thread(&ScriptedPeer::Serve, this);
}

ScriptedPeer::~ScriptedPeer()
{
    HangUp();
    if (slave >= 0)
        close(slave);
}

void ScriptedPeer::SetScript(Script newScript)
{
    const std::lock_guard lock(mutex);
    script = std::move(newScript);
}

std::vector<BSTM> ScriptedPeer::Received() const
{
    const std::lock_guard lock(mutex);
    return received;
}

std::size_t ScriptedPeer::ReceivedCount() const
{
    const std::lock_guard lock(mutex);
    return received.size();
}

void ScriptedPeer::WriteRaw(const BSTM& bytes)
{
    WriteAll(bytes, stopServing.Fd());
}

void ScriptedPeer::StartFlood(BSTM frame)
{
    StopFlood();
    // Clears the signal the previous StopFlood left, which would otherwise stop the new flooder at
    // once.
    stopFlooding.Consume();
    flooder = std::thread(&ScriptedPeer::Flood, this, std::move(frame));
}

void ScriptedPeer::StopFlood()
{
    if (!flooder.joinable())
        return;
    stopFlooding.Signal();
    flooder.join();
}

void ScriptedPeer::HangUp()
{
    StopFlood();
    stopServing.Signal();
    if (server.joinable())
        server.join();
    if (master >= 0) {
        close(master);
        master = -1;
    }
}

void ScriptedPeer::Flood(BSTM frame)
{
    while (WriteAll(frame, stopFlooding.Fd())) {
    }
}

bool ScriptedPeer::WriteAll(const BSTM& bytes, int abortFd)
{
    const std::lock_guard lock(writeMutex);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = write(master, bytes.data() + done, bytes.size() - done);
        if (count > 0) {
            done += static_cast<std::size_t>(count);
            continue;
        }
        // EAGAIN, EINTR and a zero count all fall through to poll, which waits with no timeout
        // until the master takes bytes or abortFd is signalled.
        if (count < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        std::array<pollfd, 2> waits = {{{master, POLLOUT, 0}, {abortFd, POLLIN, 0}}};
        poll(waits.data(), waits.size(), -1);
        if (waits[1].revents != 0)
            return false;
    }
    return done == bytes.size();
}

void ScriptedPeer::Serve()
{
    std::array<std::uint8_t, 512> chunk{};
    for (;;) {
        std::array<pollfd, 2> waits = {{{stopServing.Fd(), POLLIN, 0}, {master, POLLIN, 0}}};
        if (poll(waits.data(), waits.size(), -1) < 0 && errno != EINTR)
            return;
        // The stop signal is checked before any data, so a hang-up ends the thread even while
        // bytes keep arriving.
        if (waits[0].revents != 0)
            return;
        if ((waits[1].revents & POLLIN) == 0)
            continue;
        const ssize_t count = read(master, chunk.data(), chunk.size());
        if (count > 0)
            Cut(chunk.data(), static_cast<std::size_t>(count));
    }
}

void ScriptedPeer::Cut(const std::uint8_t* data, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        pending.push_back(data[i]);
        // Drops leading bytes until pending starts with 0x10 0x02, which resynchronises the reader
        // after noise or a broken frame.
        while (!pending.empty() && (pending[0] != 0x10 || (pending.size() > 1 && pending[1] != 0x02)))
            pending.erase(pending.begin());
        // Waits for the length byte at offset 4, then for that value plus 8 bytes. The check byte
        // is not verified.
        if (pending.size() <= LengthOffset || pending.size() < pending[LengthOffset] + 8u)
            continue;
        std::vector<BSTM> replies;
        {
            const std::lock_guard lock(mutex);
            received.push_back(pending);
            replies = script(pending);
        }
        pending.clear();
        // Written after the lock is released, so that a write blocked on a full pty does not hold
        // up Received or SetScript.
        for (const BSTM& reply : replies)
            WriteRaw(reply);
    }
}
