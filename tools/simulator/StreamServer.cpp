/*
 * Serves a device over one byte stream, a socket or a pseudo-terminal master. ServeStream waits
 * for input, collects whole frames from the bytes read, lets the device answer each frame and
 * writes the answers before it reads again. Every wait polls the stream together with a
 * StopSignal, an eventfd that stays readable once raised, so one Raise ends every pending read,
 * write or pause. Writes can be cut in two with a pause or merged into one, so the reader meets
 * partial and joined frames.
 */
#include "simulator/StreamServer.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace zpt550sim {

// The eventfd is non-blocking so that Clear returns at once when the counter is already zero. A
// failure to create it throws.
StopSignal::StopSignal() : fd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
}

StopSignal::~StopSignal() { CloseDescriptor(fd); }

void StopSignal::Raise()
{
    const std::uint64_t one = 1;
    // The counter only grows, so a failed write means it is already raised.
    [[maybe_unused]] const ssize_t written = write(fd, &one, sizeof one);
}

void StopSignal::Clear()
{
    // Reading an eventfd returns its counter and resets it to zero, so one read clears any number
    // of Raise calls. On an unraised signal the read fails without waiting.
    std::uint64_t value = 0;
    [[maybe_unused]] const ssize_t count = read(fd, &value, sizeof value);
}

bool StopSignal::WaitFor(std::chrono::milliseconds pause) const
{
    // Polling does not consume the counter, so the signal stays raised for every other wait until
    // Clear. An interrupted poll restarts with the full pause, so a wait can outlast it.
    pollfd entry{fd, POLLIN, 0};
    int ready = 0;
    do
        ready = poll(&entry, 1, static_cast<int>(pause.count()));
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

void CloseDescriptor(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

namespace {

enum class WriteResult { Done, Stopped, Failed };

enum class Readiness { Ready, Stopped, Failed };

// Waits until the descriptor is ready for the events or the stop is raised; the stop wins when
// both come at once.
Readiness WaitUntilReady(int fd, short events, const StopSignal& stop)
{
    std::array<pollfd, 2> waits{pollfd{fd, events, 0}, pollfd{stop.Fd(), POLLIN, 0}};
    // The wait has no timeout: an interruption restarts it and any other poll failure is reported.
    // A hang-up or error on fd counts as Ready, and the following read or write then reports it.
    while (poll(waits.data(), waits.size(), -1) < 0)
        if (errno != EINTR)
            return Readiness::Failed;
    return waits[1].revents & POLLIN ? Readiness::Stopped : Readiness::Ready;
}

// A socket is sent to without SIGPIPE, so a client that leaves while a reply is being written
// ends its stream, not the process serving it; a pty's master takes a plain write.
ssize_t WriteSome(int fd, std::span<const std::uint8_t> bytes)
{
    const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // ENOTSOCK marks a descriptor that is not a socket, such as a pty master, and the bytes are
    // then written again with write().
    return sent < 0 && errno == ENOTSOCK ? write(fd, bytes.data(), bytes.size()) : sent;
}

WriteResult WriteAll(int fd, std::span<const std::uint8_t> bytes, const StopSignal& stop)
{
    while (!bytes.empty()) {
        const ssize_t written = WriteSome(fd, bytes);
        if (written > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return WriteResult::Failed;
        // Reached on EAGAIN or on a zero-byte write: the function waits for room, so a full buffer
        // holds the reply back but cannot hold back a stop.
        switch (WaitUntilReady(fd, POLLOUT, stop)) {
        case Readiness::Ready:
            break;
        case Readiness::Stopped:
            return WriteResult::Stopped;
        case Readiness::Failed:
            return WriteResult::Failed;
        }
    }
    return WriteResult::Done;
}

WriteResult WriteShaped(int fd, std::span<const std::uint8_t> bytes, const WriteShaping& shaping,
                        const StopSignal& stop)
{
    // Each call is cut at most once. With splitAt 5, a 12-byte frame goes out as 5 bytes, a pause
    // and then 7 bytes, while a frame of 5 bytes or fewer goes out whole.
    if (shaping.splitAt == 0 || shaping.splitAt >= bytes.size())
        return WriteAll(fd, bytes, stop);
    const WriteResult head = WriteAll(fd, bytes.first(shaping.splitAt), stop);
    if (head != WriteResult::Done)
        return head;
    if (stop.WaitFor(shaping.splitPause))
        return WriteResult::Stopped;
    return WriteAll(fd, bytes.subspan(shaping.splitAt), stop);
}

WriteResult Send(int fd, std::vector<Outgoing> outgoing, const WriteShaping& shaping, const StopSignal& stop)
{
    // A reset, a bad frame or a silent fault answers nothing: there is nothing to merge.
    if (outgoing.empty())
        return WriteResult::Done;
    if (shaping.mergeReplies) {
        // Merging takes the first part's delay and hold, drops the later parts' delays and expands
        // every repeat into one buffer: parts [A ×2, B] become a single write of AAB.
        Outgoing merged{{}, outgoing.front().delay, 1, outgoing.front().afterNextFrame};
        for (const Outgoing& part : outgoing)
            for (std::uint32_t copy = 0; copy < part.repeat; ++copy)
                merged.bytes.insert(merged.bytes.end(), part.bytes.begin(), part.bytes.end());
        outgoing = {std::move(merged)};
    }
    for (const Outgoing& part : outgoing) {
        if (part.delay.count() > 0 && stop.WaitFor(part.delay))
            return WriteResult::Stopped;
        // The next frame is left to be read once the held reply has gone.
        if (part.afterNextFrame && WaitUntilReady(fd, POLLIN, stop) == Readiness::Stopped)
            return WriteResult::Stopped;
        // Each repeat is shaped and written on its own, so a repeated reply is cut at the same
        // point every time.
        for (std::uint32_t copy = 0; copy < part.repeat; ++copy) {
            const WriteResult result = WriteShaped(fd, part.bytes, shaping, stop);
            if (result != WriteResult::Done)
                return result;
        }
    }
    return WriteResult::Done;
}

} // namespace

StreamEnd ServeStream(int fd, Device& device, const StopSignal& stop, const std::function<WriteShaping()>& shaping)
{
    // Non-blocking mode lets a short write return EAGAIN and wait in WriteAll, where the stop can
    // still end it.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    FrameAssembler assembler;
    std::array<std::uint8_t, 512> buffer{};
    for (;;) {
        const Readiness readiness = WaitUntilReady(fd, POLLIN, stop);
        if (readiness == Readiness::Stopped)
            return StreamEnd::Stopped;
        if (readiness == Readiness::Failed)
            return StreamEnd::Closed;
        // A read of 0 bytes means the peer has closed. A spurious wake-up on the non-blocking
        // descriptor only loops back to the wait.
        const ssize_t count = read(fd, buffer.data(), buffer.size());
        if (count < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (count <= 0)
            return StreamEnd::Closed;
        std::vector<Bytes> frames;
        // The assembler keeps a partial frame across reads, so a frame split over two reads is
        // answered once both halves have arrived.
        assembler.Push(std::span(buffer).first(static_cast<std::size_t>(count)), frames);
        for (const Bytes& frame : frames) {
            // The shaping is fetched again for every frame, so a change takes effect from the next
            // frame on. Every reply to one frame is written before the next frame is handled.
            switch (Send(fd, device.HandleFrame(frame), shaping(), stop)) {
            case WriteResult::Done: break;
            case WriteResult::Stopped: return StreamEnd::Stopped;
            case WriteResult::Failed: return StreamEnd::Closed;
            }
        }
    }
}

} // namespace zpt550sim
