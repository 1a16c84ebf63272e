// Hand-made stored graphs for the reader's tests: a stream written field by field, wrapped in blocks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/stored_graph.h"

namespace qvk::testing {

// The uncompressed stream of a graph, built up field by field.
struct Stream {
    std::string bytes;

    Stream& text(std::string_view line)
    {
        bytes += line;
        return *this;
    }
    Stream& le(uint64_t value, int width)
    {
        for (int i = 0; i < width; ++i) bytes.push_back(char(value >> (8 * i)));
        return *this;
    }
    Stream& u8(uint8_t v) { return le(v, 1); }
    Stream& u16(uint16_t v) { return le(v, 2); }
    Stream& u32(uint32_t v) { return le(v, 4); }
    // A record header of an object whose type id alone names its type.
    Stream& record(int32_t identity, uint32_t flags) { return u32(uint32_t(identity)).u32(flags).u16(1); }
};

// The kind byte and the stream cut into blocks of at most 262144 bytes.
inline std::vector<uint8_t> wrap(const std::string& stream, uint8_t kind = 7)
{
    std::vector<uint8_t> out{kind};
    for (size_t at = 0; at < stream.size(); at += 262144) {
        const size_t n = std::min<size_t>(262144, stream.size() - at);
        auto block = encode_block(std::span(reinterpret_cast<const uint8_t*>(stream.data()) + at, n));
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

inline std::vector<uint8_t> wrap(const Stream& stream) { return wrap(stream.bytes); }

// The text of the failure that reading the bytes ends with ("" when it succeeds).
inline std::string retrieve_failure(const std::vector<uint8_t>& bytes)
{
    MemorySource source(bytes);
    try {
        retrieve_graph(source);
    } catch (const Failure& failure) {
        return failure.text();
    }
    return "";
}

// The blocks of a stored graph: mode, payload length and padding of each.
struct BlockHeader {
    int mode;
    size_t length;
    int padding;
};

inline std::vector<BlockHeader> blocks_of(const std::vector<uint8_t>& bytes)
{
    std::vector<BlockHeader> out;
    size_t at = 1;
    while (at + 6 <= bytes.size()) {
        BlockHeader h{bytes[at],
                      size_t(bytes[at + 1]) << 24 | size_t(bytes[at + 2]) << 16 | size_t(bytes[at + 3]) << 8 |
                          bytes[at + 4],
                      bytes[at + 5]};
        out.push_back(h);
        at += 6 + h.length;
    }
    return out;
}

} // namespace qvk::testing
