// zpt550-sim: a simulated ZPT-550 for trying the editor without hardware.
//   zpt550-sim --pty                      prints the pseudo-terminal's path, serves until killed
//   zpt550-sim --tcp 127.0.0.1:9761       serves TCP on a loopback address
// Options: --id N (device ID 1 to 250), --lock PASSWORD (four characters: the panel starts
// locked), --identity TEXT (the identity reply; anything but "ZPT550 V010" is refused),
// --levels moving|silent (the meters follow a slow repeating signal, the default, or stay dark),
// --unit factory|realistic (the settings it starts with).
#include "simulator/Device.h"
#include "simulator/Endpoint.h"
#include "simulator/PtyServer.h"
#include "simulator/RealisticUnit.h"
#include "simulator/TcpServer.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zpt550sim;

// An empty optional means the device keeps its own default for that setting.
struct Options {
    bool pty = false;
    std::optional<Endpoint> tcp;
    std::optional<std::uint8_t> deviceId;
    std::optional<Password> password;
    std::optional<std::string> identity;
    bool silent = false;
    bool realistic = false;
    bool help = false;
};

constexpr const char* Usage =
    "usage: zpt550-sim (--pty | --tcp 127.0.0.1:PORT) [--id N] [--lock PASSWORD] [--identity TEXT]\n"
    "                  [--levels moving|silent] [--unit factory|realistic]\n"
    "  --pty              serve on a new pseudo-terminal and print its path\n"
    "  --tcp ADDRESS:PORT serve TCP on a loopback address (port 0 picks a free one)\n"
    "  --id N             device ID, 1 to 250 (default 1)\n"
    "  --lock PASSWORD    start with the front panel locked by this four-character password\n"
    "  --identity TEXT    answer the identity request with this text (default ZPT550 V010)\n"
    "  --levels MODE      moving: every meter follows a slow repeating signal (default);\n"
    "                     silent: every meter stays dark\n"
    "  --unit SETTINGS    factory: the settings of a new processor (default);\n"
    "                     realistic: a room's settings, every EQ band and cut filter in use,\n"
    "                     channel names and linked channels\n"
    "  --help             print this and exit\n";

int Fail(const std::string& message)
{
    // Exit status 2 marks bad usage, kept apart from the 1 that main returns for runtime failures.
    std::fprintf(stderr, "zpt550-sim: %s\n%s", message.c_str(), Usage);
    return 2;
}

// Returns an error text, or nothing when the arguments are usable.
std::optional<std::string> ParseOptions(const std::vector<std::string_view>& args, Options& options)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // --pty is the only option without a value, so it is handled before the check for a
        // following value.
        if (arg == "--pty") {
            options.pty = true;
            continue;
        }
        // Returning here skips the later arguments and the mode check, so --help works even beside
        // bad options.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return std::nullopt;
        }
        // Every other argument needs a following value, so a trailing option, known or not, is
        // reported here.
        if (i + 1 >= args.size())
            return "unknown option or missing value: " + std::string(arg);
        // Taking the value moves i past it. A repeated option simply overwrites the earlier value.
        const std::string_view value = args[++i];
        if (arg == "--tcp") {
            std::string error;
            options.tcp = ParseTcpEndpoint(value, error);
            if (!options.tcp)
                return error;
        } else if (arg == "--id") {
            unsigned id = 0;
            // The whole text must parse: "12x" fails the end check, "0" and "251" fail the range
            // check, and "-3" does not parse as unsigned.
            const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), id);
            if (failure != std::errc() || end != value.data() + value.size() || id < 1 || id > 250)
                return "the device ID is a number from 1 to 250";
            options.deviceId = static_cast<std::uint8_t>(id);
        } else if (arg == "--lock") {
            if (value.size() != 4)
                return "the panel password has four characters";
            options.password = Password{};
            std::copy(value.begin(), value.end(), options.password->begin());
        } else if (arg == "--identity") {
            options.identity = std::string(value);
        } else if (arg == "--levels") {
            if (value != "moving" && value != "silent")
                return "the levels are moving or silent";
            options.silent = value == "silent";
        } else if (arg == "--unit") {
            if (value != "factory" && value != "realistic")
                return "the unit is factory or realistic";
            options.realistic = value == "realistic";
        } else {
            return "unknown option: " + std::string(arg);
        }
    }
    // The two sides are equal when both modes or neither were given, so exactly one mode is
    // required.
    if (options.pty == options.tcp.has_value())
        return std::string("choose one of --pty and --tcp");
    return std::nullopt;
}

void Configure(Device& device, const Options& options)
{
    // Each setting touches the device only when its option was given.
    if (options.deviceId)
        device.SetDeviceId(*options.deviceId);
    if (options.password)
        device.LockPanel(*options.password);
    if (options.identity)
        device.SetIdentity(*options.identity);
    if (options.silent)
        device.SetLevels(SilentLevels());
    if (options.realistic)
        device.SetImage(RealisticUnitImage());
}

// Blocks until SIGINT or SIGTERM; the servers' threads inherit the blocked mask.
sigset_t BlockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    Options options;
    if (const auto error = ParseOptions(args, options))
        return Fail(*error);
    if (options.help) {
        std::fputs(Usage, stdout);
        return 0;
    }
    try {
        Device device;
        Configure(device, options);
        // The mask must be set before the servers create their threads, because threads inherit it
        // at creation. Otherwise SIGINT could reach a server thread and end the process by its
        // default action, with no destructors run.
        const sigset_t signals = BlockStopSignals();
        PtyServer pty(device);
        // TcpServer is built only in TCP mode. Its constructor's loopback check throws into the
        // catch below.
        std::optional<TcpServer> tcp;
        if (options.pty) {
            // The PtyServer object exists in both modes but is started only with --pty.
            std::printf("%s\n", pty.Start().c_str());
        } else {
            tcp.emplace(device, options.tcp->address);
            // With port 0, Start returns the port the kernel picked, so the printed line tells a
            // client where to connect.
            std::printf("listening on %s:%u\n", options.tcp->address.c_str(), tcp->Start(options.tcp->port));
        }
        // Flushing makes the path or port visible to a process reading a pipe before this one
        // blocks in sigwait.
        std::fflush(stdout);
        int received = 0;
        // Returning from the try destroys tcp, then pty, then device. TcpServer's destructor stops
        // its thread before the device it serves is gone.
        sigwait(&signals, &received);
        return 0;
    } catch (const std::exception& error) {
        // This reports, for example, the loopback rejection from TcpServer and socket errors from
        // Start.
        std::fprintf(stderr, "zpt550-sim: %s\n", error.what());
        return 1;
    }
}
