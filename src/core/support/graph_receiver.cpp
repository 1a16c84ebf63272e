/*
 * Collects bytes as they arrive and cuts them into stored graphs, each a kind byte followed by
 * blocks. take only appends; next_graph has graph_end check the blocks, reads the form up to the
 * end found, drops those bytes and builds the graph. A null answer means that more bytes are
 * needed, while malformed data throws Failure. A short block ends a graph; after a full one the
 * end is uncertain, so reading is tried and the place remembered. One take may bring several
 * graphs, but a call returns at most one.
 */
#include "support/graph_receiver.h"

#include <algorithm>
#include <string>

#include "support/failure.h"
#include "support/stored_blocks.h"
#include "support/stored_graph.h"

namespace qvk {

namespace {

// The stream's form is the stored blocks' own.
using stored_blocks::block_header_size;
constexpr uint8_t stored_graph_kind = stored_blocks::general_kind; // the one kind the game writes
constexpr size_t full_block = stored_blocks::block_size;

// Where the reader asks for more than has come.
struct MoreBytesNeeded {};

// Throws at the end instead of returning 0, so that running out of bytes can be told apart from a
// fault in the data. It keeps a reference, so the vector must stay unchanged while it reads.
class ArrivedBytes : public ByteSource {
public:
    ArrivedBytes(const std::vector<uint8_t>& bytes, size_t end) : bytes_(bytes), end_(end) {}
    long read(uint8_t* buffer, size_t length) override
    {
        if (position_ >= end_) throw MoreBytesNeeded{};
        const size_t n = std::min(length, end_ - position_);
        std::copy(bytes_.begin() + long(position_), bytes_.begin() + long(position_ + n), buffer);
        position_ += n;
        return long(n);
    }
    size_t position() const { return position_; }

private:
    const std::vector<uint8_t>& bytes_;
    size_t end_;
    size_t position_ = 0;
};

[[noreturn]] void refuse(const std::string& text) { throw Failure(text); }

} // namespace

void GraphReceiver::take(std::span<const uint8_t> bytes)
{
    if (bytes.empty()) return;
    // Set by the first waiting byte only; later arrivals do not move it.
    if (pending_.empty()) since_ = std::chrono::steady_clock::now();
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
}

// Resumes at scanned_, the offset behind the last block checked, so finished blocks are not
// expanded again on later calls. Returns 0 while the end is not known.
size_t GraphReceiver::graph_end()
{
    const std::string too_large =
        "The other side sent a message of more than " + std::to_string(byte_limit_) + " bytes.";
    if (scanned_ == 0) {
        if (pending_.empty()) return 0;
        if (pending_[0] != stored_graph_kind) refuse("The other side sent something that is not a stored graph.");
        scanned_ = 1;
    }
    for (;;) {
        if (last_block_full_ || scanned_ == 1) {
            // After the kind byte a block must follow; after a full block, another block or the next graph.
            if (scanned_ == pending_.size()) return scanned_ > 1 ? scanned_ : 0;
            const uint8_t next = pending_[scanned_];
            if (scanned_ > 1 && next == stored_graph_kind) {
                // Reading up to here already ran short, and a new graph now follows, so the
                // missing part can no longer come.
                if (scanned_ == tried_at_) refuse("The other side sent a graph that stops before its end.");
                return scanned_;
            }
            if (next > 1) refuse("The other side sent a block of an unknown kind.");
        } else {
            return scanned_; // a short block was the last
        }
        if (scanned_ + block_header_size > pending_.size()) return 0;
        const uint8_t* header = pending_.data() + scanned_;
        const uint8_t mode = header[0];
        // The length has its highest byte first: 0, 0, 1, 44 is 256 + 44 = 300.
        const size_t length = size_t(header[1]) << 24 | size_t(header[2]) << 16 | size_t(header[3]) << 8 | header[4];
        const size_t block_end = scanned_ + block_header_size + length;
        // Tested before waiting for the payload, so an excessive length is refused from the header
        // alone.
        if (block_end > byte_limit_) refuse(too_large);
        if (mode == 0 && length > full_block) refuse("The other side sent a block longer than a block may be.");
        if (block_end > pending_.size()) return 0;
        const std::span<const uint8_t> payload(header + block_header_size, length);
        const size_t block_bytes = mode == 1 ? expand_payload(payload, header[5]).size() : length;
        if (block_bytes == 0) refuse("The other side sent an empty block.");
        unpacked_ += block_bytes;
        if (unpacked_ > byte_limit_) refuse(too_large);
        last_block_full_ = block_bytes == full_block;
        scanned_ = block_end;
    }
}

std::shared_ptr<Stored> GraphReceiver::next_graph()
{
    const size_t end = graph_end();
    if (end == 0 || end == tried_at_) return nullptr;
    ArrivedBytes source(pending_, end);
    StoredForm form;
    try {
        form = retrieve_form(source);
    } catch (const MoreBytesNeeded&) {
        // Only a graph that ends on a full block may still go on; after a short block it is a fault.
        if (!last_block_full_) refuse("The other side sent a graph that goes on after its last block.");
        tried_at_ = end;
        return nullptr;
    }
    if (source.position() != end) refuse("The other side sent a graph that ends inside a block.");
    // Bytes behind the end belong to the next graph and move to the front, so the offsets restart
    // at 0. This comes before build_graph, so a throw there does not leave the same graph waiting.
    pending_.erase(pending_.begin(), pending_.begin() + long(end));
    scanned_ = unpacked_ = tried_at_ = 0;
    last_block_full_ = false;
    since_ = std::chrono::steady_clock::now();
    return build_graph(form);
}

} // namespace qvk
