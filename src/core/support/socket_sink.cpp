/*
 * Joins a lone byte to the write after it, so both leave in one socket send, and turns platform
 * errors into graph failures.
 */
#include "support/socket_sink.h"

#include "platform/platform_error.h"
#include "platform/socket_stream.h"

namespace qvk {

long SocketSink::write(const uint8_t* bytes, size_t length)
{
    // Reports the byte as written though nothing was sent; another one-byte write finds held_
    // filled and goes out with it.
    if (length == 1 && held_.empty()) {
        held_.push_back(bytes[0]);
        return 1;
    }
    try {
        if (held_.empty()) {
            socket_.write(bytes, length);
        } else {
            held_.insert(held_.end(), bytes, bytes + length);
            socket_.write(held_.data(), held_.size());
            held_.clear();
        }
    } catch (const PlatformError& failure) {
        const std::string text = failure.what();
        if (text == "Socket unavailable for writing") throw Failure(text);
        throw InputOutputFailure(text);
    }
    return static_cast<long>(length);
}

} // namespace qvk
