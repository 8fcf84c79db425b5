/*
 * Checks the guard through the real connect. An outside address must fail both the running test
 * and the call, and a loopback address must get through to the network stack.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in Address(const char* dotted, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, dotted, &address.sin_addr);
    return address;
}

int ConnectTo(const char* dotted, int& error)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Address(dotted, 9);
    const int result = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // Read before close, which may change errno itself.
    error = errno;
    close(fd);
    return result;
}

TEST(LoopbackGuard, RefusesAddressOutsideLoopbackAndFailsTheTest)
{
    int result = 0;
    int error = 0;
    // The failure is caught here, so this passes only if Refuse reported it with this text.
    EXPECT_NONFATAL_FAILURE(result = ConnectTo("203.0.113.1", error), "outside 127.0.0.0/8");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(error, ENETUNREACH);
}

TEST(LoopbackGuard, LetsLoopbackThrough)
{
    int error = 0;
    // Nothing listens on port 9 here: the connect reaches the stack and is refused there.
    EXPECT_EQ(ConnectTo("127.0.0.1", error), -1);
    EXPECT_EQ(error, ECONNREFUSED);
}

} // namespace
