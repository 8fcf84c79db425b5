/*
 * Serves a Device over a pseudo-terminal. Start opens a master and slave pair, puts the slave into
 * raw mode, runs ServeStream on the master in a worker thread and returns the slave's path for a
 * client to open. Stop raises the stop flag, joins the worker and closes both descriptors, and the
 * destructor calls it. The slave stays open here as well, which lets WaitUntilAllReceived write a
 * marker frame through it after Start.
 */
#include "simulator/PtyServer.h"

#include <array>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <pty.h>
#include <stdexcept>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace zpt550sim {

namespace {

void MakeRaw(int fd)
{
    termios settings{};
    if (tcgetattr(fd, &settings) != 0)
        throw std::system_error(errno, std::generic_category(), "tcgetattr");
    cfmakeraw(&settings);
    // CLOCAL ignores modem control lines; with software flow control off as well, bytes 0x11 and
    // 0x13 inside frames pass through as data.
    settings.c_cflag |= CLOCAL | CREAD;
    settings.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    cfsetispeed(&settings, B115200);
    cfsetospeed(&settings, B115200);
    if (tcsetattr(fd, TCSANOW, &settings) != 0)
        throw std::system_error(errno, std::generic_category(), "tcsetattr");
}

} // namespace

PtyServer::PtyServer(Device& served) : device(served) {}

PtyServer::~PtyServer() { Stop(); }

std::string PtyServer::Start()
{
    if (worker.joinable())
        throw std::logic_error("the pty server is already running");
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        throw std::system_error(errno, std::generic_category(), "openpty");
    // Close-on-exec keeps these descriptors out of any program this process starts.
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave, F_SETFD, FD_CLOEXEC);
    std::array<char, PATH_MAX> path{};
    const int named = ttyname_r(slave, path.data(), path.size());
    // On failure both descriptors are closed before the exception goes on, so a failed Start
    // leaves none open.
    try {
        if (named != 0)
            throw std::system_error(named, std::generic_category(), "ttyname_r");
        MakeRaw(slave);
    } catch (...) {
        CloseDescriptor(master);
        CloseDescriptor(slave);
        throw;
    }
    // Clearing first keeps a flag raised by an earlier Stop from ending the new worker at once.
    stop.Clear();
    worker = std::thread([this] { ServeStream(master, device, stop, [] { return WriteShaping{}; }); });
    return path.data();
}

void PtyServer::Stop()
{
    // The worker is joined before the descriptors close, so it never reads from a closed master.
    if (worker.joinable()) {
        stop.Raise();
        worker.join();
    }
    CloseDescriptor(master);
    CloseDescriptor(slave);
}

bool PtyServer::WaitUntilAllReceived(std::chrono::milliseconds timeout)
{
    const std::string text = "mark " + std::to_string(++marks);
    // A mark is a frame to ID 0 with code 0 and the text "mark N"; flipping the check byte makes
    // it fail the check, so the device records it but neither acts on it nor answers. Bytes arrive
    // in order, so once the mark is recorded every byte written before it has been taken in.
    Bytes mark = EncodeCommand(0, 0, Bytes(text.begin(), text.end()));
    mark.back() ^= 0xFF;
    // Without an open slave, or on a short write, the wait reports false at once.
    if (slave < 0 || write(slave, mark.data(), mark.size()) != static_cast<ssize_t>(mark.size()))
        return false;
    return device.WaitForReceivedFrame(mark, timeout);
}

} // namespace zpt550sim
