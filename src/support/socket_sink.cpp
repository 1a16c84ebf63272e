/*
 * Joins a held kind byte to the write that follows it, then pushes bytes into a channel that may
 * take only some of them, waiting whenever it takes none.
 */
#include "support/socket_sink.h"

namespace qvk {

long SocketSink::write(const uint8_t* bytes, size_t length)
{
    if (length == 1 && held_.empty()) {
        held_.push_back(bytes[0]);
        return 1;
    }
    if (!held_.empty()) {
        // Moved out before sending, so held_ is already empty when send_all throws.
        std::vector<uint8_t> joined = std::move(held_);
        held_.clear();
        joined.insert(joined.end(), bytes, bytes + length);
        send_all(joined.data(), joined.size());
    } else {
        send_all(bytes, length);
    }
    return static_cast<long>(length);
}

void SocketSink::send_all(const uint8_t* bytes, size_t length)
{
    size_t sent = 0;
    while (sent < length) {
        const long n = channel_.send_some(bytes + sent, length - sent);
        if (n < 0) throw InputOutputFailure("Socket write failure");
        if (n > 0) {
            sent += size_t(n);
            continue;
        }
        // Reached when the channel took 0 bytes; leaving this loop retries the send from the same
        // offset.
        for (;;) {
            const SocketChannel::Wait wait = channel_.wait_writable(writable_wait_ms);
            if (wait == SocketChannel::Wait::writable) break;
            if (wait == SocketChannel::Wait::interrupted) continue;
            if (wait == SocketChannel::Wait::timed_out) throw Failure("Socket unavailable for writing");
            throw InputOutputFailure("Socket wait failure");
        }
    }
}

} // namespace qvk
