/*
 * Carries bytes over non-blocking stream sockets. Sending, receiving and accepting try the system
 * call first and turn to poll only when it would block, so a time-out costs nothing while data
 * flows. Connecting, pairing and accepting all hand their descriptor to a SocketStream, which owns
 * it until it is closed or destroyed. Failures of the system calls become PlatformError exceptions
 * that carry errno, whereas a read or accept that runs out of time returns an empty result.
 */
#include "platform/socket_stream.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/platform_error.h"

namespace qvk {
namespace {

[[noreturn]] void fail_with_errno(const std::string& what)
{
    // Saved first, because building the message can change errno.
    int error = errno;
    throw PlatformError(what + ": " + std::strerror(error), error);
}

void make_non_blocking(int descriptor)
{
    int flags = fcntl(descriptor, F_GETFL, 0);
    if (flags >= 0) fcntl(descriptor, F_SETFL, flags | O_NONBLOCK);
}

// Waits for the event up to the time-out, repeating waits that a signal interrupts. True when it came.
bool wait_for(int descriptor, short event, int timeout_ms)
{
    using steady = std::chrono::steady_clock;
    // The deadline is fixed once, so signals cannot stretch the wait: a 1000 ms wait interrupted
    // after 300 ms polls again for about 700.
    auto deadline = steady::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady::now()).count();
        pollfd p{descriptor, event, 0};
        // Clamped at 0 because poll takes a negative time-out as waiting without limit; at 0 it
        // only checks the socket.
        int ready = poll(&p, 1, static_cast<int>(std::max<long long>(left, 0)));
        if (ready > 0) return true; // ready, or an error that the next call reports
        if (ready == 0) return false;
        if (errno != EINTR) fail_with_errno("Waiting on the socket failed");
    }
}

} // namespace

SocketStream::SocketStream(int descriptor) : descriptor_(descriptor) { make_non_blocking(descriptor_); }

SocketStream::~SocketStream() { close(); }

std::pair<std::unique_ptr<SocketStream>, std::unique_ptr<SocketStream>> SocketStream::pair()
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) fail_with_errno("A local socket pair could not be made");
    return {std::make_unique<SocketStream>(ends[0]), std::make_unique<SocketStream>(ends[1])};
}

std::unique_ptr<SocketStream> SocketStream::connect(const std::string& host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    if (int error = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); error != 0)
        throw PlatformError("The host " + host + " was not found: " + gai_strerror(error));
    // The error reported when no address got as far as a connection attempt.
    int last_error = ECONNREFUSED;
    for (addrinfo* a = found; a; a = a->ai_next) {
        int descriptor = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (descriptor < 0) continue;
        int result;
        do result = ::connect(descriptor, a->ai_addr, a->ai_addrlen);
        while (result != 0 && errno == EINTR);
        if (result == 0) {
            freeaddrinfo(found);
            // The socket becomes non-blocking only here, in the constructor; until then it blocks,
            // so connect does not return with the attempt merely in progress.
            return std::make_unique<SocketStream>(descriptor);
        }
        // Kept before close can overwrite errno. If every address fails, the last attempt's error
        // is the one thrown.
        last_error = errno;
        ::close(descriptor);
    }
    freeaddrinfo(found);
    errno = last_error;
    fail_with_errno("The connection to " + host + " could not be made");
}

void SocketStream::write(const void* data, size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        if (descriptor_ < 0) throw PlatformError("The connection is closed", EBADF);
        ssize_t sent = ::send(descriptor_, bytes, size, MSG_NOSIGNAL);
        if (sent > 0) {
            // A partial write goes on with the rest.
            bytes += sent;
            size -= static_cast<size_t>(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Each wait gets the full time-out again, so it limits one stall and not the whole
            // write. Of 10 bytes, 4 may go out at once and the other 6 after a wait; a time-out
            // then throws with those 4 already sent.
            if (!wait_for(descriptor_, POLLOUT, write_timeout_ms_))
                throw PlatformError("Socket unavailable for writing");
            continue;
        }
        fail_with_errno("Writing to the socket failed");
    }
}

std::optional<size_t> SocketStream::read_some(void* data, size_t size, int timeout_ms)
{
    if (descriptor_ < 0) throw PlatformError("The connection is closed", EBADF);
    // Receiving comes before waiting, so bytes that have already arrived are returned even with a
    // time-out of 0.
    for (;;) {
        ssize_t got = ::recv(descriptor_, data, size, 0);
        if (got >= 0) return static_cast<size_t>(got);
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) fail_with_errno("Reading from the socket failed");
        if (!wait_for(descriptor_, POLLIN, timeout_ms)) return std::nullopt;
        timeout_ms = 0; // it is readable now (or has an error the next call reports)
    }
}

void SocketStream::close()
{
    if (descriptor_ < 0) return;
    ::shutdown(descriptor_, SHUT_RDWR);
    ::close(descriptor_);
    // Marks the stream closed, which makes a second close, such as the destructor's, do nothing.
    // The system may already have given the old number to another descriptor.
    descriptor_ = -1;
}

SocketListener::SocketListener(int port)
{
    descriptor_ = socket(AF_INET, SOCK_STREAM, 0);
    if (descriptor_ < 0) fail_with_errno("A listening socket could not be made");
    int yes = 1;
    // Lets the port be bound again while old connections on it are still in TIME_WAIT.
    setsockopt(descriptor_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(descriptor_, 1) != 0) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here,
        // with errno kept across the close for the message.
        int error = errno;
        ::close(descriptor_);
        errno = error;
        fail_with_errno("Listening on port " + std::to_string(port) + " failed");
    }
    socklen_t length = sizeof address;
    // Reads back the bound address, since for port 0 the system chose the number that port() has
    // to report.
    getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    make_non_blocking(descriptor_);
}

SocketListener::~SocketListener()
{
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::unique_ptr<SocketStream> SocketListener::accept(int timeout_ms)
{
    for (;;) {
        int connection = ::accept(descriptor_, nullptr, nullptr);
        if (connection >= 0) return std::make_unique<SocketStream>(connection);
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) fail_with_errno("Accepting a connection failed");
        if (!wait_for(descriptor_, POLLIN, timeout_ms)) return nullptr;
        // Once the wait has succeeded, a connection that vanished before accept leads to one more
        // check without waiting, not to a second full time-out.
        timeout_ms = 0;
    }
}

} // namespace qvk
