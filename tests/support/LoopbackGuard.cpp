/*
 * Replaces the C library's connect, sendto and sendmsg for the whole test binary. Each call asks
 * IsAllowed about its destination. Once InstallLoopbackGuard has switched the shared flag on, an
 * internet destination outside loopback goes to Refuse, which fails the running test and sets
 * errno. Every other call is handed on to the next definition of the same symbol, found through
 * dlsym.
 */
#include "support/LoopbackGuard.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

// Atomic because the overrides may be called from any thread.
std::atomic<bool> guardOn{false};

bool IsLoopbackV4(const in_addr& address)
{
    return (ntohl(address.s_addr) >> 24) == 127;
}

bool IsAllowed(const sockaddr* address, socklen_t length)
{
    // A null address names no destination and passes, as in sendto on a connected socket or
    // sendmsg without a name. Everything also passes until the guard is installed.
    if (address == nullptr || !guardOn)
        return true;
    if (address->sa_family == AF_INET && length >= sizeof(sockaddr_in))
        return IsLoopbackV4(reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
    if (address->sa_family == AF_INET6 && length >= sizeof(sockaddr_in6)) {
        const in6_addr& v6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        if (IN6_IS_ADDR_LOOPBACK(&v6))
            return true;
        if (IN6_IS_ADDR_V4MAPPED(&v6)) {
            in_addr v4;
            std::memcpy(&v4, &v6.s6_addr[12], sizeof v4);
            return IsLoopbackV4(v4);
        }
        return false;
    }
    // An internet family whose length is too short for its structure is refused rather than read.
    if (address->sa_family == AF_INET || address->sa_family == AF_INET6)
        return false;
    return true; // local sockets (unix, netlink) never leave the machine
}

void Refuse(const char* call, const sockaddr* address)
{
    char text[INET6_ADDRSTRLEN] = "?";
    if (address->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    else if (address->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    std::fprintf(stderr, "LOOPBACK GUARD: %s to %s refused; tests may only reach 127.0.0.0/8\n", call, text);
    ADD_FAILURE() << "a test tried to " << call << " to " << text << ", outside 127.0.0.0/8";
    // Set last, because fprintf and the gtest report that run before it may change errno.
    errno = ENETUNREACH;
}

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

void InstallLoopbackGuard()
{
    guardOn = true;
}

extern "C" int connect(int socket, const sockaddr* address, socklen_t length)
{
    // Looked up once, on the first call, and reused by every later call.
    static const auto next = Next<int (*)(int, const sockaddr*, socklen_t)>("connect");
    if (!IsAllowed(address, length)) {
        Refuse("connect", address);
        return -1;
    }
    return next(socket, address, length);
}

extern "C" ssize_t sendto(int socket, const void* data, size_t size, int flags, const sockaddr* address,
                          socklen_t length)
{
    static const auto next = Next<ssize_t (*)(int, const void*, size_t, int, const sockaddr*, socklen_t)>("sendto");
    if (!IsAllowed(address, length)) {
        Refuse("sendto", address);
        return -1;
    }
    return next(socket, data, size, flags, address, length);
}

extern "C" ssize_t sendmsg(int socket, const msghdr* message, int flags)
{
    static const auto next = Next<ssize_t (*)(int, const msghdr*, int)>("sendmsg");
    const auto* address = static_cast<const sockaddr*>(message->msg_name);
    if (!IsAllowed(address, message->msg_namelen)) {
        Refuse("sendmsg", address);
        return -1;
    }
    return next(socket, message, flags);
}
