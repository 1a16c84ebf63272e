// A connected stream socket as a byte sink and source, over POSIX sockets.
//
// Writes never raise SIGPIPE. A write that would block waits for the socket to become writable, up to the
// write time-out (60 s), and goes on with the rest of the bytes; when the time-out passes it fails with
// "Socket unavailable for writing". Waits interrupted by a signal are repeated. Other socket errors fail at
// once with the system's text and error number (PlatformError::result_code).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qvk {

class SocketStream {
public:
    static constexpr int default_write_timeout_ms = 60000;

    // Takes over a connected stream socket (and makes it non-blocking).
    explicit SocketStream(int descriptor);
    ~SocketStream();
    SocketStream(const SocketStream&) = delete;
    SocketStream& operator=(const SocketStream&) = delete;

    // Two connected local sockets.
    static std::pair<std::unique_ptr<SocketStream>, std::unique_ptr<SocketStream>> pair();
    // A connection to a host (name or address) and port. Throws PlatformError when it cannot be made.
    static std::unique_ptr<SocketStream> connect(const std::string& host, int port);

    void write(const void* data, size_t size);
    void write(std::string_view bytes) { write(bytes.data(), bytes.size()); }
    void set_write_timeout(int milliseconds) { write_timeout_ms_ = milliseconds; }

    // Up to `size` bytes that arrive within the time-out: their count, 0 when the peer has closed the
    // connection, nothing when no byte came in time.
    std::optional<size_t> read_some(void* data, size_t size, int timeout_ms);

    // Ends sending and receiving and closes the socket; a closed stream fails every write.
    void close();
    bool is_open() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
    int write_timeout_ms_ = default_write_timeout_ms;
};

// A listening socket for the other side of a network game to connect to.
class SocketListener {
public:
    // Listens on all addresses at the port (0: any free port). Throws PlatformError on failure.
    explicit SocketListener(int port);
    ~SocketListener();
    SocketListener(const SocketListener&) = delete;
    SocketListener& operator=(const SocketListener&) = delete;

    int port() const { return port_; }
    // The next connection that arrives within the time-out; empty when none came.
    std::unique_ptr<SocketStream> accept(int timeout_ms);

private:
    int descriptor_ = -1;
    int port_ = 0;
};

} // namespace qvk
