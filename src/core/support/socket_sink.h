// The byte sink that network play writes its stored graphs onto: the platform's socket stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/stored_graph.h"

namespace qvk {

class SocketStream;

// A one-byte write (the kind byte) is held back and sent in front of the next write, in one send. The socket
// stream sends every byte of a write, waiting up to 60 seconds whenever the socket would block, and fails
// with "Socket unavailable for writing" when it stays unwritable; other socket failures are input/output
// failures. Every failure reaches the writer as a Failure with the socket's text.
class SocketSink : public ByteSink {
public:
    explicit SocketSink(SocketStream& socket) : socket_(socket) {}
    long write(const uint8_t* bytes, size_t length) override;

private:
    SocketStream& socket_;
    std::vector<uint8_t> held_;
};

} // namespace qvk
