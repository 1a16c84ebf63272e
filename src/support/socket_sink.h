// The byte sink that network play writes its stored graphs onto.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/stored_graph.h"

namespace qvk {

// What the sink needs of a connected socket.
class SocketChannel {
public:
    enum class Wait { writable, timed_out, interrupted, failed };
    virtual ~SocketChannel() = default;
    // Sends some of the bytes and returns how many; 0 when the socket would block, less than 0 on failure.
    virtual long send_some(const uint8_t* bytes, size_t length) = 0;
    // Waits until the socket can take bytes again.
    virtual Wait wait_writable(int milliseconds) = 0;
};

// A one-byte write (the kind byte) is held back and sent in front of the next write, in one send; every
// send is repeated until all its bytes are gone; a socket that stays unwritable for 60 seconds fails with
// "Socket unavailable for writing". Other failures are input/output failures.
class SocketSink : public ByteSink {
public:
    static constexpr int writable_wait_ms = 60000;

    explicit SocketSink(SocketChannel& channel) : channel_(channel) {}
    long write(const uint8_t* bytes, size_t length) override;

private:
    void send_all(const uint8_t* bytes, size_t length);

    SocketChannel& channel_;
    std::vector<uint8_t> held_;
};

} // namespace qvk
