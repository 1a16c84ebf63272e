// The block layer of stored graphs, shared by the writer (stored_graph_writer.cpp) and the reader
// (stored_graph_reader.cpp): the format's constants and failure texts, the process's block buffers, the
// blocks written to a sink and read from a source, and the flattened full types of the records.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/little_endian.h"
#include "support/stored_graph.h"

namespace qvk::stored_blocks {

// ------------------------------------------------------------------------------------------ constants

inline constexpr uint8_t general_kind = 7;
inline constexpr size_t block_size = 262144; // uncompressed bytes per block
inline constexpr size_t block_header_size = 6;
inline constexpr size_t max_payload = block_size * 9 / 8 + 7 - block_header_size; // 294913
inline constexpr size_t max_header_line = 1023;
// The most the reader takes in: far beyond any campaign or saved game, and a bound on what a hostile
// stream can make it allocate.
inline constexpr uint64_t max_stream_bytes = uint64_t(128) << 20;
inline constexpr int32_t max_records = 1 << 22;

inline constexpr uint32_t flag_expanded_elements = 0x00010000;
inline constexpr uint32_t flag_reference_elements = 0x00800000;
inline constexpr uint32_t flag_array_storage = 0x01000000;
inline constexpr uint32_t flag_tuple = 0x40000000;

// Failure texts of the writer and the reader.
inline constexpr const char* text_store_kind = "Store: unable to write the kind of storable.";
inline constexpr const char* text_store_size = "Store: incorrect compression size.";
inline constexpr const char* text_store_type = "General store: unable to write type description.";
inline constexpr const char* text_store_generic_name = "General store: unable to write the generic type name.";
inline constexpr const char* text_store_not_storable = "General store: not a storable object.";
inline constexpr const char* text_store_io = "Store: input/output failure.";
inline constexpr const char* text_general_buffer = "Out of memory for general_buffer creation";
inline constexpr const char* text_compressed_buffer = "out of memory for cmps_general_buffer creation";

inline constexpr const char* text_retrieve_kind = "Retrieve: unable to read type of storable.";
inline constexpr const char* text_invalid_kind = "invalid retrieve type";
inline constexpr const char* text_header_mismatch = "Retrieve: compression header mismatch.";
inline constexpr const char* text_incomplete = "incomplete file";
inline constexpr const char* text_type_count = "General retrieve: unable to read number of different types.";
inline constexpr const char* text_line_count = "General retrieve: unable to read number of header lines.";
inline constexpr const char* text_type_line = "General retrieve: unable to read type description.";
inline constexpr const char* text_generic = "General retrieve: unable to read generic information.";
inline constexpr const char* text_retrieve_not_storable = "General retrieve: not a storable object.";
inline constexpr const char* text_retrieve_io = "Retrieve: input/output failure.";
inline constexpr const char* text_block_too_long = "Retrieve: block larger than the format allows.";
inline constexpr const char* text_block_corrupt = "Retrieve: damaged compressed block.";
inline constexpr const char* text_object_count = "Retrieve: invalid object count.";
inline constexpr const char* text_no_object = "Retrieve: the graph holds no object.";
inline constexpr const char* text_identity_zero = "Retrieve: a record has the identity 0.";
inline constexpr const char* text_compound = "Retrieve: invalid compound type.";
inline constexpr const char* text_element_count = "Retrieve: invalid element count.";
inline constexpr const char* text_too_large = "Retrieve: the graph is larger than the game reads.";
inline constexpr const char* text_array_flags = "Retrieve: array storage flags do not match the record's type.";

[[noreturn]] inline void fail(const std::string& text) { throw Failure(text); }

// ------------------------------------------------------------------------------------- little endian

inline void put_le(uint8_t* out, uint64_t value, int width) { little_endian::put(out, value, width); }
inline uint64_t get_le(const uint8_t* in, int width) { return little_endian::get(in, width); }

// The width of a value of the kind in a record's body (kind_width), here where the record loops see it.
inline int width_of_kind(Kind kind)
{
    switch (kind) {
    case Kind::character:
    case Kind::boolean:
    case Kind::integer_8:
    case Kind::natural_8: return 1;
    case Kind::integer_16:
    case Kind::natural_16: return 2;
    case Kind::double_real:
    case Kind::integer_64:
    case Kind::natural_64: return 8;
    case Kind::reference:
    case Kind::integer:
    case Kind::real:
    case Kind::pointer:
    case Kind::natural_32:
    case Kind::wide_character: return 4;
    }
    return 0;
}

// ----------------------------------------------------------------------------- the process's buffers

// The uncompressed block that is written and the compressed block that is written or read, made at first
// use and kept (one graph at a time).
struct Buffers {
    std::vector<uint8_t> plain;
    std::vector<uint8_t> packed; // block header + payload
};

Buffers& buffers();
// Held while a stream is written or read: one stream at a time uses the buffers.
std::mutex& buffer_lock();

// The form of the last graph that this thread stored or retrieved, lent to the next one so that its room is
// made once (a game stores and loads the same campaign again and again). A graph stored or retrieved while
// the kept form is lent (by a sink that stores a graph) gets a form of its own; one that grew very large is
// let go when it comes back.
class KeptForm {
public:
    KeptForm();
    ~KeptForm();
    KeptForm(const KeptForm&) = delete;
    KeptForm& operator=(const KeptForm&) = delete;
    StoredForm& form() { return *form_; }

private:
    StoredForm* form_;
    std::optional<StoredForm> own_;
};

// ------------------------------------------------------------------------------------ compression

// The payload of a chunk (see encode_block) by each copy of the compression: the plain loop, and six bytes a
// step by bit extraction (BMI2), which encode_block takes where the processor extracts bits in one step. Both
// give the same bytes; they are here so that tests can hold them to it.
size_t compress_plainly(const uint8_t* chunk, size_t n, uint8_t* out, size_t room, uint8_t& padding) noexcept;
size_t compress_by_extraction(const uint8_t* chunk, size_t n, uint8_t* out, size_t room, uint8_t& padding) noexcept;
bool processor_extracts_bits();
bool extraction_is_fast();

// ------------------------------------------------------------------------------------ block writing

// Writes the uncompressed stream as blocks to a sink, or (for comparisons) appends it plainly to a vector.
class BlockWriter {
public:
    explicit BlockWriter(ByteSink& sink) : sink_(&sink), buffers_(&buffers()) {}
    explicit BlockWriter(std::vector<uint8_t>& plain) : plain_(&plain) {}

    void put(const void* data, size_t n)
    {
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        if (plain_) {
            plain_->insert(plain_->end(), bytes, bytes + n);
            return;
        }
        if (used_ + n < block_size) {
            std::memcpy(buffers_->plain.data() + used_, bytes, n);
            used_ += n;
            return;
        }
        while (n > 0) {
            const size_t room = block_size - used_;
            const size_t take = std::min(room, n);
            std::memcpy(buffers_->plain.data() + used_, bytes, take);
            used_ += take;
            bytes += take;
            n -= take;
            if (used_ == block_size) flush();
        }
    }
    void put_le(uint64_t value, int width)
    {
        uint8_t bytes[8];
        stored_blocks::put_le(bytes, value, width);
        put(bytes, size_t(width));
    }
    void put_text(std::string_view text) { put(text.data(), text.size()); }

    void finish()
    {
        if (!plain_ && used_ > 0) flush();
    }

private:
    void flush();

    ByteSink* sink_ = nullptr;
    Buffers* buffers_ = nullptr;
    std::vector<uint8_t>* plain_ = nullptr;
    size_t used_ = 0;
};

// ------------------------------------------------------------------------------------ block reading

// Reads blocks from a source into one uncompressed stream, each block as it is needed: the stream grows only
// as the bytes actually arrive, so the records can lie in it where they stand.
class BlockReader {
public:
    BlockReader(ByteSource& source, std::vector<uint8_t>& stream)
        : source_(source), stream_(stream), buffers_(buffers())
    {
        stream_.clear();
    }

    uint8_t kind()
    {
        uint8_t kind = 0;
        const long got = source_.read(&kind, 1);
        if (got <= 0) fail(text_retrieve_kind);
        return kind;
    }

    // Where the next byte lies in the stream.
    size_t position() const { return position_; }
    // The next n bytes, read in first as far as needed; valid until the next call.
    const uint8_t* take(size_t n)
    {
        while (stream_.size() - position_ < n) next_block();
        const uint8_t* at = stream_.data() + position_;
        position_ += n;
        return at;
    }
    void skip(uint64_t n)
    {
        while (stream_.size() - position_ < n) next_block();
        position_ += size_t(n);
    }
    uint64_t get_le(int width) { return stored_blocks::get_le(take(size_t(width)), width); }
    // One header line without its line feed; std::nullopt when it runs past the longest line.
    std::optional<std::string> line()
    {
        std::string text;
        for (;;) {
            const char c = char(*take(1));
            if (c == '\n') return text;
            if (text.size() >= max_header_line) return std::nullopt;
            text.push_back(c);
        }
    }

private:
    size_t read_fully(uint8_t* out, size_t n);
    void next_block();

    ByteSource& source_;
    std::vector<uint8_t>& stream_;
    Buffers& buffers_;
    size_t position_ = 0;
};

// ------------------------------------------------------------------------------------- form helpers

inline int element_width(const ClassDescription& type) { return type.element_width(); }
uint64_t body_length(const StoredForm::Record& record);
// The full type flattened depth first: the class, then each reference parameter's own flattening.
void flatten(const TypeExpression& type, std::vector<const ClassDescription*>& out);
// Whether the expression names every reference parameter (else only its class is written).
bool complete(const TypeExpression& type);
// Parses a flattened list from `at`; false when it is not well formed.
bool unflatten(const StoredForm& form, uint32_t begin, uint32_t end, uint32_t& at, TypeExpression& out, int depth);

} // namespace qvk::stored_blocks
