/*
 * Runs the built simulator executable as a child process and talks to it as the editor would: over
 * the pseudo-terminal path or TCP address it prints on standard output. SimProcess spawns it with
 * standard output and error on pipes, reads lines with a timeout, and terminates and reaps it in
 * its destructor if a test has not already done so. Exchange writes one frame and reassembles the
 * bytes read until a whole frame arrives. The tests cover both transports, argument errors with
 * exit status 2, help, level meters and the choice of unit image.
 */
#include "simulator/Codes.h"
#include "simulator/PresetStream.h"
#include "simulator/RealisticUnit.h"
#include "simulator/StreamServer.h"

#include "tools/SimTestSupport.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zpt550sim;
using namespace simtest;

namespace {

// Each blocking read gives up after 5 s, so a hung or silent simulator fails the test instead of
// stalling it.
constexpr int FailureTimeoutMs = 5000;

// zpt550-sim started with its standard output and error on pipes.
class SimProcess {
public:
    explicit SimProcess(std::vector<std::string> args)
    {
        int out[2];
        int err[2];
        // Close-on-exec keeps the pipe ends out of the child. dup2 clears that flag on the target
        // descriptor, so the child still gets its standard output and error.
        if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        // argv holds non-const pointers into args, which lives until the call returns.
        args.insert(args.begin(), ZPT550_SIM_EXECUTABLE);
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        // A failed spawn leaves spawned false, so the destructor never signals pid -1.
        spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        // The parent drops the write ends so that reads see end of file once the child exits,
        // instead of waiting out the timeout.
        close(out[1]);
        close(err[1]);
        output = out[0];
        errors = err[0];
    }

    ~SimProcess()
    {
        // Only a child that was spawned and not yet reaped is signalled, which avoids signalling a
        // pid the system may already have reused.
        if (spawned && !waited)
            Terminate();
        CloseDescriptor(output);
        CloseDescriptor(errors);
    }

    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // The first line of standard output, without its line end.
    std::string OutputLine() const { return ReadLine(output); }
    std::string ErrorLine() const { return ReadLine(errors); }

    int Terminate()
    {
        kill(pid, SIGTERM);
        return Wait();
    }

    int Wait()
    {
        int status = 0;
        waitpid(pid, &status, 0);
        waited = true;
        // -1 when the child did not exit normally, for instance when killed by a signal. The tests
        // expect 0 after SIGTERM, so the simulator must exit cleanly on it.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    static std::string ReadLine(int fd)
    {
        std::string line;
        char c = 0;
        pollfd wait{fd, POLLIN, 0};
        // Reads one byte at a time so nothing past the newline is consumed. Stops at a newline, a
        // timeout, end of file or an error, and returns whatever was read, possibly empty.
        while (poll(&wait, 1, FailureTimeoutMs) == 1 && read(fd, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }

    pid_t pid = -1;
    bool spawned = false;
    bool waited = false;
    int output = -1;
    int errors = -1;
};

Bytes Exchange(int fd, const Bytes& frame)
{
    EXPECT_EQ(write(fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
    FrameAssembler assembler;
    std::vector<Bytes> frames;
    std::uint8_t buffer[256];
    pollfd wait{fd, POLLIN, 0};
    // Stops at the first complete frame; further frames in the same read are dropped. A timeout or
    // end of file returns empty Bytes.
    while (frames.empty() && poll(&wait, 1, FailureTimeoutMs) == 1) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        assembler.Push(std::span(buffer, static_cast<std::size_t>(got)), frames);
    }
    return frames.empty() ? Bytes{} : frames.front();
}

} // namespace

TEST(SimExecutable, ServesAPtyAndPrintsItsPath)
{
    SimProcess sim({"--pty", "--id", "3"});
    const std::string path = sim.OutputLine();
    ASSERT_EQ(path.rfind("/dev/", 0), 0U) << path;
    const int port = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(port, 0);
    EXPECT_EQ(Exchange(port, Command(code::KeepAlive)), EncodeReply(3, code::Ack, Bytes{code::KeepAlive}));
    close(port);
    EXPECT_EQ(sim.Terminate(), 0);
}

TEST(SimExecutable, ServesTcpOnLoopback)
{
    // Port 0 lets the system choose a port; the printed line gives the chosen port, parsed after
    // the prefix.
    SimProcess sim({"--tcp", "127.0.0.1:0", "--lock", "AB12"});
    const std::string line = sim.OutputLine();
    const std::string prefix = "listening on 127.0.0.1:";
    ASSERT_EQ(line.rfind(prefix, 0), 0U) << line;
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(std::stoi(line.substr(prefix.size()))));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    const DecodedFrame status = DecodeFrame(Exchange(socket, Command(code::LockStatus)));
    ASSERT_EQ(status.error, FrameError::None);
    // Payload byte 5 of the lock status is 1 while the panel is locked; --lock sets that lock.
    EXPECT_EQ(status.frame.payload.at(5), 1);
    close(socket);
    EXPECT_EQ(sim.Terminate(), 0);
}

TEST(SimExecutable, RefusesBadArgumentsWithAMessage)
{
    // Each argument list must make the program print a message prefixed with its name to standard
    // error and exit with status 2.
    const std::vector<std::vector<std::string>> cases = {
        {"--tcp", "203.0.113.5:9761"}, {}, {"--pty", "--tcp", "127.0.0.1:1"}, {"--pty", "--id", "251"},
        {"--pty", "--lock", "12345"},  {"--serial"}, {"--pty", "--levels", "loud"},
        {"--pty", "--unit", "studio"},
    };
    for (const auto& args : cases) {
        SimProcess sim(args);
        EXPECT_EQ(sim.ErrorLine().rfind("zpt550-sim: ", 0), 0U);
        EXPECT_EQ(sim.Wait(), 2);
    }
}

TEST(SimExecutable, HelpPrintsTheUsage)
{
    SimProcess sim({"--help"});
    EXPECT_EQ(sim.OutputLine().rfind("usage: zpt550-sim", 0), 0U);
    // ErrorLine returns empty once the pipe closes with nothing written.
    EXPECT_EQ(sim.ErrorLine(), "");
    EXPECT_EQ(sim.Wait(), 0);
}

TEST(SimExecutable, LevelsMoveUnlessAskedForSilence)
{
    for (const bool silent : {false, true}) {
        std::vector<std::string> args{"--pty"};
        if (silent)
            args.insert(args.end(), {"--levels", "silent"});
        SimProcess sim(args);
        const int port = open(sim.OutputLine().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(port, 0);
        // Two reads in a row: with --levels silent both equal SilentLevels; otherwise the meters
        // must have moved between them.
        const Bytes first = DecodeFrame(Exchange(port, Command(code::Levels))).frame.payload;
        const Bytes second = DecodeFrame(Exchange(port, Command(code::Levels))).frame.payload;
        close(port);
        ASSERT_EQ(first.size(), LevelReplySize);
        if (silent) {
            const LevelReply silentLevels = SilentLevels();
            EXPECT_EQ(first, Bytes(silentLevels.begin(), silentLevels.end()));
            EXPECT_EQ(second, first);
        } else {
            EXPECT_NE(second, first);
        }
        EXPECT_EQ(sim.Terminate(), 0);
    }
}

TEST(SimExecutable, ServesTheRealisticUnitWhenAsked)
{
    struct Case {
        std::vector<std::string> args;
        UnitImage image;
    };
    const Case cases[] = {
        {{"--pty"}, DefaultUnitImage()},
        {{"--pty", "--unit", "factory"}, DefaultUnitImage()},
        {{"--pty", "--unit", "realistic"}, RealisticUnitImage()},
    };
    // The chunk holding input A's EQ bands and cut filters.
    constexpr std::uint8_t chunk = 1;
    for (const Case& c : cases) {
        SimProcess sim(c.args);
        const int port = open(sim.OutputLine().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(port, 0);
        const Bytes reply = DecodeFrame(Exchange(port, Command(code::ReadImage, {chunk}))).frame.payload;
        close(port);
        // The expected reply is the chunk number followed by that chunk of the image's stream
        // encoding. No --unit and --unit factory both serve DefaultUnitImage.
        EXPECT_EQ(reply, Concat(Bytes{chunk}, StreamChunk(RecordToStream(c.image), chunk))) << c.args.back();
        EXPECT_EQ(sim.Terminate(), 0);
    }
}
