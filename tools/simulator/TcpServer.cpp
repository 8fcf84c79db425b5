/*
 * Accepts TCP connections on a loopback address on a background thread and hands each one, in
 * turn, to ServeStream with the device, the shared stop signal and a callback that reads the
 * current write shaping. Start opens a nonblocking listening socket, binds it, listens and
 * launches Serve. Stop raises the stop signal, joins the thread and closes the listener. A mutex
 * guards the shaping value, because SetWriteShaping runs on the caller's thread while the serving
 * thread reads it through Shaping.
 */
#include "simulator/TcpServer.h"

#include "simulator/Endpoint.h"

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace zpt550sim {

TcpServer::TcpServer(Device& served, std::string listenAddress) : device(served), address(std::move(listenAddress))
{
    // The address is checked before any socket exists, so a rejected address leaves nothing to
    // clean up.
    if (!IsLoopbackAddress(address))
        throw std::invalid_argument("the simulator listens on loopback addresses (127.0.0.0/8) only, not "
                                    + address);
}

TcpServer::~TcpServer() { Stop(); }

std::uint16_t TcpServer::Start(std::uint16_t port)
{
    // Assigning a new thread to a still-joinable std::thread would terminate the program, so a
    // second Start is refused here.
    if (worker.joinable())
        throw std::logic_error("the TCP server is already running");
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0)
        throw std::system_error(errno, std::generic_category(), "socket");
    const int on = 1;
    // SO_REUSEADDR lets a restarted simulator bind the same port while earlier connections are
    // still in TIME_WAIT.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    inet_pton(AF_INET, address.c_str(), &local.sin_addr);
    // getsockname writes the bound address back into local, so with port 0 the returned port is
    // the one the kernel chose. A backlog of 1 suits serving a single client at a time.
    socklen_t length = sizeof local;
    if (bind(listener, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 || listen(listener, 1) != 0
        || getsockname(listener, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        // errno is saved first because the close inside CloseDescriptor could overwrite it.
        const int error = errno;
        CloseDescriptor(listener);
        throw std::system_error(error, std::generic_category(), "listen on " + address);
    }
    // Clearing the signal lets a stopped server be started again, and resetting accepted makes
    // AcceptCount count from this Start.
    stop.Clear();
    accepted = 0;
    // The thread uses this, so it must finish before the members go away; the destructor's Stop
    // joins it.
    worker = std::thread([this] { Serve(); });
    return ntohs(local.sin_port);
}

void TcpServer::Stop()
{
    if (worker.joinable()) {
        stop.Raise();
        worker.join();
    }
    // The listener is closed only after join, so the serving thread never polls a closed
    // descriptor.
    CloseDescriptor(listener);
}

void TcpServer::SetWriteShaping(const WriteShaping& newShaping)
{
    std::lock_guard lock(shapingMutex);
    shaping = newShaping;
}

WriteShaping TcpServer::Shaping() const
{
    // Shaping returns a copy taken under the lock, so each stream sees a whole value even while
    // SetWriteShaping replaces it.
    std::lock_guard lock(shapingMutex);
    return shaping;
}

void TcpServer::Serve()
{
    for (;;) {
        // With no timeout, the thread sleeps until a client connects or Stop makes the stop
        // descriptor readable.
        std::array<pollfd, 2> waits{pollfd{listener, POLLIN, 0}, pollfd{stop.Fd(), POLLIN, 0}};
        if (poll(waits.data(), waits.size(), -1) < 0 && errno != EINTR)
            return;
        // Stop wins over a pending connection: if both are ready, the thread returns without
        // accepting.
        if (waits[1].revents & POLLIN)
            return;
        int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            // A failed accept (a client gone already, or no descriptors left) is retried calmly.
            if (stop.WaitFor(std::chrono::milliseconds(10)))
                return;
            continue;
        }
        ++accepted;
        const int on = 1;
        // TCP_NODELAY sends each short reply at once instead of holding it back to merge with
        // later bytes.
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // ServeStream blocks until this client's stream ends, so a second client waits in the
        // backlog. The lambda lets each stream read the latest shaping.
        const StreamEnd end = ServeStream(client, device, stop, [this] { return Shaping(); });
        CloseDescriptor(client);
        // Any other way a stream ends goes back to accepting the next client.
        if (end == StreamEnd::Stopped)
            return;
    }
}

} // namespace zpt550sim
