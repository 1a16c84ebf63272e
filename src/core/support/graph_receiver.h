// Stored graphs that arrive one after another on a connection, taken as their bytes come in.
//
// The bytes of the graph under way are kept until they make a whole graph. The block frames are followed as
// they arrive: the game's writer fills every block but the last with 262144 bytes, so a shorter block ends
// the graph, and after a full block the next byte tells whether another block (mode 0 or 1) or the next
// graph (its kind byte) follows. Only then is the hardened reader run on the graph, so each graph is read
// about once however its bytes are cut. A graph may hold no more bytes, sent or unpacked, than the
// receiver's limit (far below the reader's general one): a peer that sends a huge or a never-ending graph is
// refused as soon as it passes the limit.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "support/stored_class.h"

namespace qvk {

class GraphReceiver {
public:
    explicit GraphReceiver(size_t byte_limit) : byte_limit_(byte_limit) {}

    size_t byte_limit() const { return byte_limit_; }

    // Adds bytes that arrived.
    void take(std::span<const uint8_t> bytes);
    // The next whole graph, read by the hardened reader; none while its bytes are still on the way. Throws
    // Failure when the bytes are not a stored graph of the game or the graph passes the limit.
    std::shared_ptr<Stored> next_graph();

    // Bytes of a graph have come and the graph is not whole yet.
    bool graph_under_way() const { return !pending_.empty(); }
    // When the first byte of the graph under way came.
    std::chrono::steady_clock::time_point under_way_since() const { return since_; }

private:
    // Where the graph under way ends, once its frame says so; 0 while it may go on.
    size_t graph_end();

    size_t byte_limit_;
    std::vector<uint8_t> pending_; // from the first byte of the graph under way
    size_t scanned_ = 0;           // the end of the frame followed so far (after the kind byte, whole blocks)
    size_t unpacked_ = 0;          // the bytes the whole blocks unpack to
    bool last_block_full_ = false; // the last whole block held a full 262144 bytes
    size_t tried_at_ = 0;          // the frame's end when the reader last found the graph unfinished
    std::chrono::steady_clock::time_point since_{};
};

} // namespace qvk
