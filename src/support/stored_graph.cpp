/*
 * Turns a graph of objects into a compressed byte stream and back, with StoredForm as the flat
 * middle stage: records, one byte vector with their bodies, and class lists for generic types. On
 * the way out, FormWriter walks the graph, write_stream orders and numbers what it found, and
 * BlockWriter cuts the result into blocks. On the way in, BlockReader undoes the blocks,
 * retrieve_form checks the records, and FormReader then makes and fills the objects. Marks on the
 * objects are guarded by writer_lock and the block buffers by buffer_lock; store_graph takes the
 * two one after the other, not together.
 */
#include "support/stored_graph.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <mutex>
#include <new>
#include <stdexcept>

#include "support/stored_containers.h"

namespace qvk {

namespace {

// ------------------------------------------------------------------------------------------ constants

constexpr uint8_t general_kind = 7;
constexpr size_t block_size = 262144;                           // uncompressed bytes per block
constexpr size_t block_header_size = 6;
// Room for the worst chunk: without a zero byte, each byte takes 9 bits, so 262144 bytes become
// 262144 * 9 / 8 = 294912. The reader refuses a longer claimed length before it reads the payload.
constexpr size_t max_payload = block_size * 9 / 8 + 7 - block_header_size;   // 294913
constexpr size_t max_header_line = 1023;
constexpr size_t expand_slack = 64;   // room after a block that the expansion may scribble on
// The most the reader takes in: far beyond any campaign or saved game, and a bound on what a hostile
// stream can make it allocate.
constexpr uint64_t max_stream_bytes = uint64_t(128) << 20;
constexpr int32_t max_records = 1 << 22;

// A record's flag word carries the type id in its low 16 bits, which is why ids stop at 0xFFFF,
// and these bits lie above it. The writer sets the middle two; the reader refuses a record with
// the first or the last.
constexpr uint32_t flag_expanded_elements = 0x00010000;
constexpr uint32_t flag_reference_elements = 0x00800000;
constexpr uint32_t flag_array_storage = 0x01000000;
constexpr uint32_t flag_tuple = 0x40000000;

// Failure texts of the writer and the reader.
const char* const text_store_kind = "Store: unable to write the kind of storable.";
const char* const text_store_size = "Store: incorrect compression size.";
const char* const text_store_type = "General store: unable to write type description.";
const char* const text_store_generic_name = "General store: unable to write the generic type name.";
const char* const text_store_not_storable = "General store: not a storable object.";
const char* const text_store_io = "Store: input/output failure.";
const char* const text_general_buffer = "Out of memory for general_buffer creation";
const char* const text_compressed_buffer = "out of memory for cmps_general_buffer creation";

const char* const text_retrieve_kind = "Retrieve: unable to read type of storable.";
const char* const text_invalid_kind = "invalid retrieve type";
const char* const text_header_mismatch = "Retrieve: compression header mismatch.";
const char* const text_incomplete = "incomplete file";
const char* const text_type_count = "General retrieve: unable to read number of different types.";
const char* const text_line_count = "General retrieve: unable to read number of header lines.";
const char* const text_type_line = "General retrieve: unable to read type description.";
const char* const text_generic = "General retrieve: unable to read generic information.";
const char* const text_retrieve_not_storable = "General retrieve: not a storable object.";
const char* const text_retrieve_io = "Retrieve: input/output failure.";
const char* const text_block_too_long = "Retrieve: block larger than the format allows.";
const char* const text_block_corrupt = "Retrieve: damaged compressed block.";
const char* const text_object_count = "Retrieve: invalid object count.";
const char* const text_no_object = "Retrieve: the graph holds no object.";
const char* const text_identity_zero = "Retrieve: a record has the identity 0.";
const char* const text_compound = "Retrieve: invalid compound type.";
const char* const text_element_count = "Retrieve: invalid element count.";
const char* const text_too_large = "Retrieve: the graph is larger than the game reads.";
const char* const text_array_flags = "Retrieve: array storage flags do not match the record's type.";

[[noreturn]] void fail(const std::string& text) { throw Failure(text); }

// ------------------------------------------------------------------------------------- little endian

void put_le(uint8_t* out, uint64_t value, int width)
{
    for (int i = 0; i < width; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

// The bits above the width stay zero, so no sign is extended here. A caller that wants a negative
// number casts through the right width: FE FF FF FF gives 0xFFFFFFFE, and int32_t(uint32_t(...))
// makes it -2.
uint64_t get_le(const uint8_t* in, int width)
{
    uint64_t value = 0;
    for (int i = 0; i < width; ++i) value |= uint64_t(in[i]) << (8 * i);
    return value;
}

// ----------------------------------------------------------------------------- the process's buffers

// One uncompressed and one compressed buffer, made at first use and kept (one graph at a time).
struct Buffers {
    std::vector<uint8_t> plain;
    std::vector<uint8_t> packed;   // block header + payload
};

// Takes no lock itself: store_form and retrieve_form hold buffer_lock while a BlockWriter or
// BlockReader uses the result. Each vector is tested on its own, so after a failed allocation a
// later call tries again for just the part that is still empty.
Buffers& buffers()
{
    static Buffers b;
    if (b.plain.empty()) {
        try {
            b.plain.resize(block_size + expand_slack);
        } catch (const std::bad_alloc&) {
            fail(text_general_buffer);
        }
    }
    if (b.packed.empty()) {
        try {
            b.packed.resize(block_header_size + max_payload);
        } catch (const std::bad_alloc&) {
            fail(text_compressed_buffer);
        }
    }
    return b;
}

// ------------------------------------------------------------------------------------ compression

// Compresses a chunk into `out` (payload only); returns the payload length and sets the padding bits.
size_t compress(const uint8_t* chunk, size_t n, uint8_t* out, uint8_t& padding)
{
    uint32_t bits = 0;   // pending bits, right-aligned
    int pending = 0;
    size_t length = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t b = chunk[i];
        // A zero byte becomes the single bit 0, another byte a 1 followed by its eight bits. The
        // chunk 00 41 00 gives 0, 101000001, 0, which is 11 bits: the first output byte is 0x50,
        // and the last three bits, 010, go out as 0x40 with a padding of 5.
        if (b == 0) {
            bits <<= 1;
            pending += 1;
        } else {
            bits = (bits << 9) | 0x100u | b;
            pending += 9;
        }
        while (pending >= 8) {
            pending -= 8;
            out[length++] = static_cast<uint8_t>(bits >> pending);
        }
        bits &= (1u << pending) - 1;
    }
    padding = 0;
    if (pending > 0) {
        out[length++] = static_cast<uint8_t>(bits << (8 - pending));
        padding = static_cast<uint8_t>(8 - pending);
    }
    return length;
}

// Expands a compressed payload into `out` (room for block_size + expand_slack bytes); returns the expanded length. The bits
// are taken through a 64-bit window, a run of zero bits (zero bytes) at a time.
size_t expand(const uint8_t* payload, size_t length, uint8_t padding, uint8_t* out)
{
    // An empty payload has no last byte to pad, and 8 or more padding bits would be a whole byte
    // too many. For a padding of 5 the mask in the next test is 0x1F: a last byte of 0x40 passes,
    // 0x41 fails.
    if (padding > 7 || (length == 0 && padding != 0)) fail(text_block_corrupt);
    if (length > 0 && (payload[length - 1] & ((1u << padding) - 1)) != 0) fail(text_block_corrupt);
    uint64_t remaining = uint64_t(length) * 8 - padding;   // bits still to decode
    uint64_t window = 0;                                     // next bits, most significant first
    int held = 0;                                            // valid bits in the window
    size_t next = 0;
    size_t produced = 0;
    while (remaining > 0) {
        // Tops the window up to at least 57 bits unless the payload is used up, so a whole 9-bit
        // code is in view below. Bits under the held ones are zero, which lets the new byte be
        // merged with an OR.
        while (held <= 56 && next < length) {
            window |= uint64_t(payload[next++]) << (56 - held);
            held += 8;
        }
        // Zeros below the held bits, and the padding bits at the end, look like zero bytes but are
        // not data; this limit keeps them out of the count.
        const int usable = int(std::min<uint64_t>(remaining, uint64_t(held)));
        const int zeros = std::min(window == 0 ? 64 : std::countl_zero(window), usable);
        if (zeros > 0) {
            // Tested before the memset: zeros is at least 1, so produced is still below block_size
            // and the 64 bytes written end within the slack.
            if (produced + size_t(zeros) > block_size) fail(text_block_too_long);
            std::memset(out + produced, 0, 64);   // a whole window at once: `out` has the slack
            produced += size_t(zeros);
            // A shift by the full 64 bits is undefined in C++, so a window used up whole is set to
            // 0 instead.
            window = zeros == 64 ? 0 : window << zeros;
            held -= zeros;
            remaining -= uint64_t(zeros);
            continue;
        }
        if (remaining < 9) fail(text_block_corrupt);
        if (produced >= block_size) fail(text_block_too_long);
        // The shift leaves the 9-bit code and the cast drops its leading 1. The payload 50 40 with
        // padding 5 runs like this: one zero bit gives 00, 101000001 gives 41, and the last bit
        // gives 00, three bytes in all.
        out[produced++] = static_cast<uint8_t>(window >> 55);
        window <<= 9;
        held -= 9;
        remaining -= 9;
    }
    return produced;
}

} // namespace

// Returns the length of header and payload together. `out` needs room for the compressed form at
// its worst, even where the chunk ends up stored as it is, because compress writes first and the
// choice comes after.
size_t encode_block(const uint8_t* chunk, size_t n, uint8_t* out)
{
    uint8_t* payload = out + block_header_size;
    uint8_t padding = 0;
    size_t length = compress(chunk, n, payload, padding);
    uint8_t mode = 1;
    // The header is counted in: 100 zero bytes pack into 13, and 13 + 6 is below 100, so they stay
    // compressed; the bytes 00 41 00 pack into 2, but 2 + 6 is above 3, so they are stored in mode
    // 0.
    if (length + block_header_size > n) {   // compression does not pay: store the chunk as it is
        mode = 0;
        length = n;
        padding = 0;
        if (n > 0) std::memmove(payload, chunk, n);
    }
    // The length is written highest byte first, unlike the numbers inside the stream, and leaves
    // out the 6 header bytes.
    out[0] = mode;
    out[1] = uint8_t(length >> 24);
    out[2] = uint8_t(length >> 16);
    out[3] = uint8_t(length >> 8);
    out[4] = uint8_t(length);
    out[5] = padding;
    return block_header_size + length;
}

std::vector<uint8_t> encode_block(std::span<const uint8_t> chunk)
{
    std::vector<uint8_t> out(block_header_size + chunk.size() * 9 / 8 + 2);
    out.resize(encode_block(chunk.data(), chunk.size(), out.data()));
    return out;
}

std::vector<uint8_t> expand_payload(std::span<const uint8_t> payload, uint8_t padding)
{
    std::vector<uint8_t> out(block_size + expand_slack);
    out.resize(expand(payload.data(), payload.size(), padding, out.data()));
    return out;
}

namespace {

// ------------------------------------------------------------------------------------ block writing

// Writes the uncompressed stream as blocks to a sink, or (for comparisons) appends it plainly to a vector.
class BlockWriter {
public:
    // One of sink_ and plain_ is set, never both. With plain_ the process's buffers are not
    // touched, so that use needs no buffer_lock.
    explicit BlockWriter(ByteSink& sink) : sink_(&sink), buffers_(&buffers()) {}
    explicit BlockWriter(std::vector<uint8_t>& plain) : plain_(&plain) {}

    void put(const void* data, size_t n)
    {
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        if (plain_) {
            plain_->insert(plain_->end(), bytes, bytes + n);
            return;
        }
        // A full block is flushed at once, so each round starts with room. With 262100 bytes used,
        // a put of 100 fills the last 44, sends the block and starts the next with 56.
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
        qvk::put_le(bytes, value, width);
        put(bytes, size_t(width));
    }
    void put_text(std::string_view text) { put(text.data(), text.size()); }

    // Must follow the last put, as no destructor sends the rest. An exactly filled block has
    // already gone, and an empty one is not written, since next_block refuses a block without
    // bytes.
    void finish()
    {
        if (!plain_ && used_ > 0) flush();
    }

private:
    void flush()
    {
        uint8_t* header = buffers_->packed.data();
        const size_t wanted = encode_block(buffers_->plain.data(), used_, header);
        size_t taken = 0;
        while (taken < wanted) {
            const long written = sink_->write(header + taken, wanted - taken);
            // A sink may take part of the block, and the loop offers it the rest. A result of 0
            // counts as a failure, or the loop could go on without end.
            if (written <= 0) throw InputOutputFailure(text_store_io);
            taken += size_t(written);
        }
        if (taken != wanted) fail(text_store_size);
        used_ = 0;
    }

    ByteSink* sink_ = nullptr;
    Buffers* buffers_ = nullptr;
    std::vector<uint8_t>* plain_ = nullptr;
    size_t used_ = 0;
};

// ------------------------------------------------------------------------------------ block reading

class BlockReader {
public:
    explicit BlockReader(ByteSource& source) : source_(source), buffers_(buffers()) {}

    // Reads straight from the source, because the kind byte stands in front of the first block; so
    // it has to come before the first get.
    uint8_t kind()
    {
        uint8_t kind = 0;
        const long got = source_.read(&kind, 1);
        if (got <= 0) fail(text_retrieve_kind);
        return kind;
    }

    void get(void* data, size_t n)
    {
        uint8_t* out = static_cast<uint8_t*>(data);
        while (n > 0) {
            // Both positions start at 0, so the first read loads the first block. next_block
            // either supplies at least one byte or throws, which keeps the loop moving, and a
            // value may run across two blocks.
            if (position_ == available_) next_block();
            const size_t take = std::min(n, available_ - position_);
            std::memcpy(out, buffers_.plain.data() + position_, take);
            position_ += take;
            out += take;
            n -= take;
        }
    }
    // Appends n bytes to `out`, growing it only as the bytes actually arrive.
    void append(std::vector<uint8_t>& out, uint64_t n)
    {
        while (n > 0) {
            if (position_ == available_) next_block();
            const size_t take = size_t(std::min<uint64_t>(n, available_ - position_));
            out.insert(out.end(), buffers_.plain.data() + position_, buffers_.plain.data() + position_ + take);
            position_ += take;
            n -= take;
        }
    }
    uint64_t get_le(int width)
    {
        uint8_t bytes[8];
        get(bytes, size_t(width));
        return qvk::get_le(bytes, width);
    }
    // One header line without its line feed; std::nullopt when it runs past the longest line.
    std::optional<std::string> line()
    {
        std::string text;
        for (;;) {
            char c;
            get(&c, 1);
            if (c == '\n') return text;
            // A line of exactly 1023 characters passes, since its line feed is tested first; one
            // more character ends the read.
            if (text.size() >= max_header_line) return std::nullopt;
            text.push_back(c);
        }
    }

private:
    // A source may deliver less than asked for, so this repeats until n bytes are there or a read
    // returns 0. The short count goes back to the caller, which chooses the failure.
    size_t read_fully(uint8_t* out, size_t n)
    {
        size_t got = 0;
        while (got < n) {
            const long r = source_.read(out + got, n - got);
            if (r < 0) throw InputOutputFailure(text_retrieve_io);
            if (r == 0) break;
            got += size_t(r);
        }
        return got;
    }

    void next_block()
    {
        uint8_t header[block_header_size];
        if (read_fully(header, block_header_size) != block_header_size) fail(text_header_mismatch);
        const uint8_t mode = header[0];
        const size_t length = size_t(header[1]) << 24 | size_t(header[2]) << 16 | size_t(header[3]) << 8 | header[4];
        const uint8_t padding = header[5];
        // Both limits are tested before the payload is read: packed has room for max_payload
        // bytes, and a block that is not compressed is copied unchanged into plain, so it may not
        // exceed 262144.
        if (length > max_payload || (mode != 1 && length > block_size)) fail(text_block_too_long);
        uint8_t* payload = buffers_.packed.data();
        if (read_fully(payload, length) != length) throw InputOutputFailure(text_retrieve_io);
        if (mode == 1) {
            available_ = expand(payload, length, padding, buffers_.plain.data());
        } else {
            std::memcpy(buffers_.plain.data(), payload, length);
            available_ = length;
        }
        position_ = 0;
        if (available_ == 0) fail(text_incomplete);
        // Expanded bytes are counted, since the packed length says little about them: a block of
        // 262144 zero bytes arrives as a payload of 32768. The limit is 134217728 bytes, tested
        // after each block.
        total_ += available_;
        if (total_ > max_stream_bytes) fail(text_too_large);
    }

    ByteSource& source_;
    Buffers& buffers_;
    size_t position_ = 0;
    size_t available_ = 0;
    uint64_t total_ = 0;
};

// ------------------------------------------------------------------------------------- form helpers

int element_width(const ClassDescription& type) { return kind_width(type.element_kind()); }

uint64_t body_length(const StoredForm::Record& record)
{
    if (record.type->is_array_storage()) return uint64_t(record.element_count) * element_width(*record.type);
    return uint64_t(record.type->body_size());
}

// The full type flattened depth first: the class, then each reference parameter's own flattening.
void flatten(const TypeExpression& type, std::vector<const ClassDescription*>& out)
{
    // `parameters` lists the reference parameters alone. A class with one such parameter, itself a
    // class with one, flattens to three entries. compound_of runs complete first, because a null
    // class would be dereferenced here.
    out.push_back(type.type);
    if (!type.type->has_reference_parameter()) return;
    for (const TypeExpression& parameter : type.parameters) flatten(parameter, out);
}

// Whether the expression names every reference parameter (else only its class is written).
bool complete(const TypeExpression& type)
{
    if (!type.type->has_reference_parameter()) return true;
    const auto kinds = type.type->parameters();
    const size_t references = size_t(std::count(kinds.begin(), kinds.end(), Kind::reference));
    if (type.parameters.size() != references) return false;
    for (const TypeExpression& parameter : type.parameters)
        if (!parameter.type || !complete(parameter)) return false;
    return true;
}

// Parses a flattened list from `at`; false when it is not well formed.
bool unflatten(const StoredForm& form, uint32_t begin, uint32_t end, uint32_t& at, TypeExpression& out, int depth)
{
    // The list needs no brackets, because each class tells how many reference parameters follow.
    // If PAIR takes two, LIST one, and NODE and LEAF none, then PAIR LIST NODE LEAF reads as
    // PAIR[LIST[NODE], LEAF]. The depth limit bounds the recursion for lists that come from a
    // stream; leftover entries are for the caller to detect from `at`.
    if (at >= end || depth > 64) return false;
    out.type = form.compound[at++];
    if (!out.type->has_reference_parameter()) return true;
    for (Kind kind : out.type->parameters()) {
        if (kind != Kind::reference) continue;
        out.parameters.emplace_back();
        if (!unflatten(form, begin, end, at, out.parameters.back(), depth + 1)) return false;
    }
    return true;
}

} // namespace

// --------------------------------------------------------------------------------------- RecordView

const ClassDescription& RecordView::type() const { return *form_->records[index_].type; }
int32_t RecordView::identity() const { return form_->records[index_].identity; }

FieldValue RecordView::field(size_t attribute) const
{
    const StoredForm::Record& record = form_->records[index_];
    const ClassDescription& type = *record.type;
    const Kind kind = type.attributes()[attribute].kind;
    return {get_le(form_->bytes.data() + record.body_offset + type.body_offset(attribute), kind_width(kind))};
}

int32_t RecordView::element_count() const { return form_->records[index_].element_count; }

FieldValue RecordView::element(size_t index) const
{
    const StoredForm::Record& record = form_->records[index_];
    const int width = element_width(*record.type);
    return {get_le(form_->bytes.data() + record.body_offset + index * size_t(width), width)};
}

// Counts one byte per element, so it fits character arrays. The view points into the form's bytes
// and lapses when they are moved or freed.
std::string_view RecordView::characters() const
{
    const StoredForm::Record& record = form_->records[index_];
    return {reinterpret_cast<const char*>(form_->bytes.data() + record.body_offset), size_t(record.element_count)};
}

// --------------------------------------------------------------------------------------- StoredForm

std::optional<uint32_t> StoredForm::index_of(int32_t identity) const
{
    if (identity == 0) return std::nullopt;
    // Forms made by the writer number their records 1, 2, 3 ...
    if (identity > 0 && size_t(identity) <= records.size() && records[size_t(identity) - 1].identity == identity)
        return uint32_t(identity - 1);
    // ... and so do most files, in another order: small identities are looked up in a table.
    if (identity > 0 && size_t(identity) < dense_.size() && dense_[size_t(identity)] != 0)
        return dense_[size_t(identity)] - 1;
    // Holds negative and large identities, and those that were too large for the table when their
    // record came. If the first record has the identity 5000, the limit is 4 * 1 + 1024 = 1028 and
    // it goes here. The table may later grow past 5000, but its entry for 5000 stays 0, so the
    // search must fall through to this map.
    auto found = by_identity_.find(identity);
    if (found == by_identity_.end()) return std::nullopt;
    return found->second;
}

void StoredForm::index_last()
{
    // Called right after push_back, as it indexes the last record. The table keeps index + 1, so
    // that 0 can mean an empty place. FormWriter does not call it: its identities are position +
    // 1, which index_of finds directly.
    const uint32_t index = uint32_t(records.size() - 1);
    const int32_t identity = records.back().identity;
    // The table grows only as far as the records read so far justify, whatever identities a file claims.
    const size_t limit = 4 * records.size() + 1024;
    if (identity > 0 && size_t(identity) < limit) {
        if (size_t(identity) >= dense_.size()) dense_.resize(std::max(size_t(identity) + 1, dense_.size() * 2), 0);
        dense_[size_t(identity)] = index + 1;
    } else {
        by_identity_.emplace(identity, index);
    }
}

TypeExpression StoredForm::full_type(uint32_t index) const
{
    const Record& record = records[index];
    TypeExpression type{record.type, {}};
    // With a count of 1 the class stands alone and compound_offset has no meaning. Parsing goes
    // into a separate expression because unflatten can fail with part of it filled in; the bare
    // class is returned then.
    if (record.compound_count > 1) {
        uint32_t at = record.compound_offset;
        TypeExpression parsed;
        if (unflatten(*this, record.compound_offset, record.compound_offset + record.compound_count, at, parsed, 0))
            type = parsed;
    }
    return type;
}

// ------------------------------------------------------------------------------------------- writer

namespace {

} // namespace

struct detail::StoredMarks {
    // The mark is written through a const object, so a graph can be walked as const. 0 means not
    // reached; another value is the identity given by the current FormWriter.
    static int32_t& of(const Stored& object) { return object.stored_mark_; }
};

namespace {

// One graph is written at a time: the marks on the objects and the block buffers are the process's. Another
// thread waits for its turn; a writer started inside a writer is a fault of the program.
std::mutex& writer_lock()
{
    static std::mutex lock;
    return lock;
}

// Separate from writer_lock, so walking one graph does not hold up a thread that reads or writes
// blocks. std::mutex cannot be locked twice by one thread, so a sink or source must not itself
// store or retrieve a form while it is in use.
std::mutex& buffer_lock()
{
    static std::mutex lock;
    return lock;
}

thread_local bool writing_a_graph = false;

struct WriterTurn {
    WriterTurn()
    {
        // Tested before locking, since a second lock of a std::mutex by its owner is undefined
        // behaviour. The flag is per thread: another thread sees its own, still false, and waits
        // at the lock.
        if (writing_a_graph) throw std::logic_error("a stored graph is written while another one is");
        lock = std::unique_lock(writer_lock());
        writing_a_graph = true;
    }
    ~WriterTurn() { writing_a_graph = false; }
    WriterTurn(const WriterTurn&) = delete;
    WriterTurn& operator=(const WriterTurn&) = delete;
    std::unique_lock<std::mutex> lock;
};

// Builds the records of a graph: identities count from 1 in the order records are made. An object reached
// carries its identity as its mark until the writer is done, so finding it again costs nothing.
class FormWriter final : public GraphWriter {
public:
    StoredForm form;

    FormWriter() = default;
    // Runs before the members are destroyed, so turn_ still holds the lock while the marks go back
    // to 0, also when store_fields threw halfway. The marked objects must still be alive.
    ~FormWriter() override { clear_marks(); }
    FormWriter(const FormWriter&) = delete;
    FormWriter& operator=(const FormWriter&) = delete;

    void clear_marks()
    {
        for (const Stored* object : marked_) detail::StoredMarks::of(*object) = 0;
        marked_.clear();
    }

    void add_root(const Stored& root)
    {
        shared(&root);
        drain();
        // The root's record was the first one made, so it has index 0 and identity 1.
        form.root = 0;
    }

    // Every object reached, in the order reached (values held in place included).
    const std::vector<const Stored*>& reached() const { return reached_; }

    int32_t shared(const Stored* object) override
    {
        if (!object) return 0;
        int32_t& mark = detail::StoredMarks::of(*object);
        if (mark != 0) return mark;
        const int32_t identity = new_record(object->stored_type(), 1);
        // The mark is set before the object's fields are looked at, which ends cycles: of two
        // objects that refer to each other, the first gets 1, its fields give the second 2, and
        // the second's fields find the mark and return 1.
        mark = identity;
        marked_.push_back(object);
        pending_.push_back({object, identity});
        reached_.push_back(object);
        return identity;
    }

    int32_t value(const Stored& object) override
    {
        // No mark is set or looked up, so each call makes a new record, even for the same object.
        // The address is kept until drain, so the object must stay in place till then.
        const int32_t identity = new_record(object.stored_type(), 1);
        pending_.push_back({&object, identity});
        reached_.push_back(&object);
        return identity;
    }

    int32_t text(std::string_view text) override
    {
        using namespace stored_fields;
        const int32_t identity = new_record({&string_description(), {}}, 1);
        FieldValue fields[4];
        // The string's own record comes first and its characters take the next identity. Equal
        // texts are not shared: two calls make four records. new_array refuses an over-long text
        // before its size is cast to int32_t.
        fields[string_area] = FieldValue::identity(characters(text));
        fields[string_object_comparison] = FieldValue::of(false);
        fields[string_count] = FieldValue::of(int32_t(text.size()));
        fields[string_internal_hash_code] = FieldValue::of(int32_t(0));
        fill(identity, fields);
        return identity;
    }

    int32_t characters(std::string_view area) override
    {
        const int32_t identity = new_array({&special_description(Kind::character), {}}, area.size());
        if (!area.empty())
            std::memcpy(form.bytes.data() + form.records[size_t(identity) - 1].body_offset, area.data(), area.size());
        return identity;
    }

    int32_t reserve(const TypeExpression& type, size_t count) override
    {
        // Gives `count` records consecutive identities and zero bodies, to be filled afterwards.
        // With 10 records present and a count of 3, the identities are 11, 12 and 13, and 11 is
        // returned.
        const int32_t first = new_record(type, count);
        return first;
    }

    void fill(int32_t identity, std::span<const FieldValue> fields) override
    {
        const StoredForm::Record& record = form.records[size_t(identity) - 1];
        const ClassDescription& type = *record.type;
        // Taken afresh here, since a record made in between may have moved form.bytes. Surplus
        // values are ignored, and attributes without a value keep the zeros from new_record.
        uint8_t* body = form.bytes.data() + record.body_offset;
        for (size_t i = 0; i < fields.size() && i < type.attributes().size(); ++i)
            put_le(body + type.body_offset(i), fields[i].bits, kind_width(type.attributes()[i].kind));
    }

    int32_t array(const TypeExpression& type, std::span<const FieldValue> elements) override
    {
        const int32_t identity = new_array(type, elements.size());
        const StoredForm::Record& record = form.records[size_t(identity) - 1];
        const int width = element_width(*record.type);
        uint8_t* body = form.bytes.data() + record.body_offset;
        for (size_t i = 0; i < elements.size(); ++i) put_le(body + i * size_t(width), elements[i].bits, width);
        return identity;
    }

private:
    struct Pending {
        const Stored* object;
        int32_t identity;
    };

    // Fills the records of objects in the order they were reached, until none is left.
    void drain()
    {
        std::vector<FieldValue> fields;
        // store_fields can call back into shared and value, which append to pending_; hence the
        // index instead of an iterator, and the copy of the entry.
        for (size_t next = 0; next < pending_.size(); ++next) {
            const Pending p = pending_[next];
            const ClassDescription& type = p.object->stored_class();
            // Reset each time, so a field that an object leaves alone is stored as zero and not
            // with the previous object's value.
            fields.assign(type.attributes().size(), FieldValue{});
            p.object->store_fields(*this, fields);
            fill(p.identity, fields);
        }
        pending_.clear();
    }

    int32_t new_record(const TypeExpression& type, size_t count)
    {
        if (!type.type) fail(text_store_not_storable);
        if (!type.type->is_storable() || type.type->is_array_storage()) fail(text_store_not_storable);
        const uint32_t compound = compound_of(type);
        const int32_t first = int32_t(form.records.size()) + 1;
        const size_t body = size_t(type.type->body_size());
        for (size_t i = 0; i < count; ++i) {
            StoredForm::Record record;
            record.type = type.type;
            // Identity is position + 1 throughout this writer; fill, characters and array subtract
            // 1 to get the index back.
            record.identity = int32_t(form.records.size()) + 1;
            record.compound_offset = compound;
            record.compound_count = compound_count_;
            record.body_offset = form.bytes.size();
            form.records.push_back(record);
            form.bytes.resize(form.bytes.size() + body);
        }
        return first;
    }

    int32_t new_array(const TypeExpression& type, size_t count)
    {
        if (!type.type || !type.type->is_array_storage() || kind_width(type.type->element_kind()) == 0)
            fail(text_store_not_storable);
        if (count > size_t(INT32_MAX)) fail(text_store_not_storable);
        StoredForm::Record record;
        record.type = type.type;
        record.identity = int32_t(form.records.size()) + 1;
        // The order matters: compound_of returns the offset and leaves the length in
        // compound_count_, which is read next.
        record.compound_offset = compound_of(type);
        record.compound_count = compound_count_;
        record.element_count = int32_t(count);
        record.body_offset = form.bytes.size();
        form.records.push_back(record);
        form.bytes.resize(form.bytes.size() + count * size_t(element_width(*type.type)));
        return record.identity;
    }

    // Where the flattened full type lies in form.compound; records of one type share one copy.
    uint32_t compound_of(const TypeExpression& type)
    {
        compound_count_ = 1;
        if (!type.type->has_reference_parameter() || !complete(type)) return 0;
        // Just the latest type is remembered, which suits runs of equal records: for the generic
        // types LIST, LIST, PAIR, LIST, the list of LIST goes in twice.
        if (type == last_type_) {
            compound_count_ = last_count_;
            return last_offset_;
        }
        scratch_.clear();
        flatten(type, scratch_);
        if (scratch_.size() > 0xFFFF) fail(text_store_not_storable);
        last_type_ = type;
        last_offset_ = uint32_t(form.compound.size());
        last_count_ = uint16_t(scratch_.size());
        form.compound.insert(form.compound.end(), scratch_.begin(), scratch_.end());
        compound_count_ = last_count_;
        return last_offset_;
    }

    WriterTurn turn_;
    std::vector<const Stored*> marked_;
    std::vector<Pending> pending_;
    std::vector<const Stored*> reached_;
    std::vector<const ClassDescription*> scratch_;
    TypeExpression last_type_;
    uint32_t last_offset_ = 0;
    uint16_t last_count_ = 1;
    uint16_t compound_count_ = 1;
};

// The records in depth-first post-order from the root: each after the records it refers to (in canonical
// attribute order, or element order), a record reached again while its own visit is open written when that
// visit closes. The root is last.
std::vector<uint32_t> post_order(const StoredForm& form)
{
    std::vector<uint32_t> order;
    if (form.records.empty()) return order;
    order.reserve(form.records.size());
    std::vector<uint8_t> state(form.records.size(), 0);   // 0 new, 1 open, 2 written
    struct Frame {
        uint32_t index;
        uint32_t next;   // next canonical attribute or element to look at
    };
    std::vector<Frame> stack;
    stack.push_back({form.root, 0});
    state[form.root] = 1;
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const StoredForm::Record& record = form.records[frame.index];
        const ClassDescription& type = *record.type;
        RecordView view(form, frame.index);
        int32_t child = 0;
        if (type.is_array_storage()) {
            if (type.element_kind() == Kind::reference) {
                while (frame.next < uint32_t(record.element_count) && child == 0) {
                    // next moves on before the test, so when the child is done and this frame is
                    // on top again, it goes on with the following element. An identity without a
                    // record, 0 among them, is skipped, and so is one already open or written.
                    const int32_t identity = view.element(frame.next++).as_identity();
                    auto index = form.index_of(identity);
                    if (index && state[*index] == 0) child = identity;
                }
            }
        } else {
            const auto& canonical = type.canonical_order();
            while (frame.next < canonical.size() && child == 0) {
                const uint16_t attribute = canonical[frame.next++];
                if (type.attributes()[attribute].kind != Kind::reference) continue;
                const int32_t identity = view.field(attribute).as_identity();
                auto index = form.index_of(identity);
                if (index && state[*index] == 0) child = identity;
            }
        }
        // If record 1 refers to 2 and 3, and 2 refers to 1 and 3, the order is 3, 2, 1: record 2
        // finds 1 open and passes over it, and 1 later finds 3 written. `frame` must not be used
        // after the push, which may move the stack.
        if (child != 0) {
            const uint32_t index = *form.index_of(child);
            state[index] = 1;
            stack.push_back({index, 0});
        } else {
            state[frame.index] = 2;
            order.push_back(frame.index);
            stack.pop_back();
        }
    }
    return order;
}

// A type line's class name must read back as one word.
void check_class_name(const ClassDescription& type)
{
    // words() splits a type line at blanks, so a blank inside a name would shift the size and the
    // parameter count by one word.
    const std::string& name = type.name();
    const bool bad = name.empty() || name.size() > 256 ||
                     std::any_of(name.begin(), name.end(), [](char c) { return c <= ' ' || c == 127; });
    if (bad) fail(type.is_generic() ? text_store_generic_name : text_store_type);
}

} // namespace

void release_graph(Stored& root)
{
    FormWriter writer;
    writer.add_root(root);
    // The marks must go back to 0 before references are cut: cutting can free objects, and the
    // writer's destructor would then write to freed memory. After this call its list is empty.
    writer.clear_marks();
    // Latest reached first: an object reached earlier is still held through the objects reached before it,
    // whose references are not cut yet, so nothing is freed while it is still to be visited.
    const auto& reached = writer.reached();
    for (auto it = reached.rbegin(); it != reached.rend(); ++it) const_cast<Stored*>(*it)->clear_references();
}

StoredForm stored_form_of(const Stored& root)
{
    FormWriter writer;
    writer.add_root(root);
    // Moving the form out leaves marked_ in place, so the destructor still resets the marks.
    return std::move(writer.form);
}

namespace {
// The uncompressed stream of a form: header text, object count, records in post-order.
void write_stream(const StoredForm& form, const TypeNumbering* numbering, BlockWriter& out)
{
    const std::vector<uint32_t> order = post_order(form);

    // Number the types used, in the order of their first use, unless the caller numbers them.
    std::unordered_map<const ClassDescription*, int32_t> ids;
    std::vector<std::pair<int32_t, const ClassDescription*>> lines;
    auto use = [&](const ClassDescription* type) {
        if (ids.count(type)) return;
        // ids.size() is read before the insertion, so the first type gets 0 and the next 1. A
        // caller's numbering can come in another order, which is why the lines are sorted below.
        const int32_t id = numbering ? numbering->id_of(*type) : int32_t(ids.size());
        if (id < 0 || id > 0xFFFF) fail(text_store_type);
        ids.emplace(type, id);
        lines.emplace_back(id, type);
    };
    for (uint32_t index : order) {
        const StoredForm::Record& record = form.records[index];
        use(record.type);
        for (uint16_t i = 1; i < record.compound_count; ++i) use(form.compound[record.compound_offset + i]);
    }
    std::sort(lines.begin(), lines.end());
    // With a caller's numbering this is the size of the whole numbering and can exceed the number
    // of lines. The reader sizes its table from it, so each id must lie below it.
    const int32_t type_count = numbering ? numbering->type_count : int32_t(lines.size());

    out.put_text(std::to_string(type_count) + "\n" + std::to_string(lines.size()) + "\n");
    for (const auto& [id, type] : lines) {
        if (id >= type_count) fail(text_store_type);
        check_class_name(*type);
        // Id 2, name NODE, size 16 and two parameters of kinds 1 and 4 give the line "2 NODE 16 2
        // 1 4".
        std::string line = std::to_string(id) + " " + type->name() + " " + std::to_string(type->size()) + " " +
                           std::to_string(type->parameters().size());
        for (Kind parameter : type->parameters()) line += " " + std::to_string(int32_t(parameter));
        if (line.size() > max_header_line) fail(text_store_type);
        out.put_text(line + "\n");
    }
    out.put_le(uint32_t(order.size()), 4);

    for (uint32_t index : order) {
        const StoredForm::Record& record = form.records[index];
        const ClassDescription& type = *record.type;
        uint32_t flags = uint32_t(ids.at(record.type));
        if (type.is_array_storage()) {
            flags |= flag_array_storage;
            if (type.element_kind() == Kind::reference) flags |= flag_reference_elements;
        }
        // A record starts with identity, flags and compound count, 4 + 4 + 2 = 10 bytes. The class
        // list follows only when it has more than one entry, since the flags already name the
        // class. An array adds 8 bytes for element count and width, and then comes the body.
        out.put_le(uint32_t(record.identity), 4);
        out.put_le(flags, 4);
        out.put_le(record.compound_count, 2);
        if (record.compound_count > 1)
            for (uint16_t i = 0; i < record.compound_count; ++i)
                out.put_le(uint16_t(ids.at(form.compound[record.compound_offset + i])), 2);
        if (type.is_array_storage()) {
            out.put_le(uint32_t(record.element_count), 4);
            out.put_le(uint32_t(element_width(type)), 4);
        }
        out.put(form.bytes.data() + record.body_offset, size_t(body_length(record)));
    }
    out.finish();
}
} // namespace

void store_form(const StoredForm& form, ByteSink& sink, const TypeNumbering* numbering)
{
    // Must come before BlockWriter, whose constructor fetches the shared buffers. The kind byte
    // goes out alone and uncompressed in front of the first block; a SocketSink holds it back and
    // sends it with that block.
    std::lock_guard lock(buffer_lock());
    const uint8_t kind = general_kind;
    if (sink.write(&kind, 1) <= 0) fail(text_store_kind);
    BlockWriter out(sink);
    write_stream(form, numbering, out);
}

void store_graph(const Stored& root, ByteSink& sink, const TypeNumbering* numbering)
{
    // The form is finished before the first byte is written, so a failure in an object's
    // store_fields leaves the sink untouched. By then the writer's turn is over, and buffer_lock
    // is taken without it.
    store_form(stored_form_of(root), sink, numbering);
}

std::vector<uint8_t> uncompressed_stream(const Stored& root)
{
    std::vector<uint8_t> stream;
    // No kind byte, no block headers and no buffer_lock: this is the plain stream, which
    // same_graph compares byte by byte.
    BlockWriter out(stream);
    write_stream(stored_form_of(root), nullptr, out);
    return stream;
}

// ------------------------------------------------------------------------------------------- reader

namespace {

std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

template <class N>
bool number(std::string_view word, N& value)
{
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: 12x fails although 12 was read, and a number too large for
    // the type fails by its error code.
    return error == std::errc() && end == word.data() + word.size();
}

// A header line holding one number.
int64_t header_number(BlockReader& in, const char* failure)
{
    std::optional<std::string> line = in.line();
    if (!line) fail(failure);
    auto parts = words(*line);
    int64_t value = 0;
    if (parts.size() != 1 || !number(parts[0], value) || value < 0) fail(failure);
    return value;
}

// A class name as a failure can show it: bytes that do not print, and the backslash, as "\xNN".
std::string readable_name(std::string_view name)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > ' ' && byte < 127 && byte != '\\') {
            text += c;
        } else {
            text += "\\x";
            text += digits[byte >> 4];
            text += digits[byte & 15];
        }
    }
    return text;
}

// Resolves one type line to the reader's own class; the line's class name, made readable, is the failure
// text.
const ClassDescription* resolve_type(std::string_view name, int64_t size, const std::vector<int64_t>& kinds)
{
    for (const ClassDescription* candidate : stored_classes_named(name)) {
        if (candidate->parameters().size() != kinds.size()) continue;
        bool same = true;
        for (size_t i = 0; i < kinds.size(); ++i) same = same && int64_t(candidate->parameters()[i]) == kinds[i];
        if (!same) continue;
        // Classes may share a name with different parameters, so the search goes on past those; a
        // class with matching parameters but another size ends it, and the line is refused.
        if (candidate->size() != size) break;
        return candidate;
    }
    fail(readable_name(name));
}

} // namespace

StoredForm retrieve_form(ByteSource& source)
{
    std::lock_guard lock(buffer_lock());
    BlockReader in(source);
    const uint8_t kind = in.kind();
    if (kind == 6 || kind == 9 || kind == 10 || kind == 11 || kind == 12 || kind == 14)
        fail("Retrieve: stored graphs of kind " + std::to_string(kind) + " are not supported.");
    if (kind != general_kind) fail(text_invalid_kind);

    // The header: the writer's number of type ids, then the type lines.
    const int64_t type_count = header_number(in, text_type_count);
    const int64_t line_count = header_number(in, text_line_count);
    if (line_count > std::min<int64_t>(type_count, 0x10000)) fail(text_line_count);
    // Ids have 16 bits in the records, so the table stops at 65536 entries however many the header
    // claims. Ids without a type line stay null, and type_of refuses them.
    std::vector<const ClassDescription*> types(size_t(std::min<int64_t>(type_count, 0x10000)), nullptr);
    for (int64_t n = 0; n < line_count; ++n) {
        std::optional<std::string> line = in.line();
        if (!line) fail(text_type_line);
        auto parts = words(*line);
        int64_t id = 0, size = 0, generics = 0;
        if (parts.size() < 4 || !number(parts[0], id) || !number(parts[2], size) || !number(parts[3], generics))
            fail(text_type_line);
        if (generics < 0 || generics > 16) fail(text_generic);
        // A line holds id, name, size and number of parameters, then one word per parameter. The
        // limit of 16 is tested first, since this number also sizes `kinds`.
        if (parts.size() != size_t(4 + generics)) fail(parts.size() < size_t(4 + generics) ? text_generic : text_type_line);
        std::vector<int64_t> kinds(static_cast<size_t>(generics));
        for (int64_t g = 0; g < generics; ++g)
            if (!number(parts[size_t(4 + g)], kinds[size_t(g)])) fail(text_generic);
        if (id < 0 || id >= int64_t(types.size()) || types[size_t(id)])
            fail("Retrieve: type id " + std::to_string(id) + " outside the table of types.");
        types[size_t(id)] = resolve_type(parts[1], size, kinds);
    }
    auto type_of = [&](uint32_t id) {
        if (id >= types.size() || !types[id])
            fail("Retrieve: type id " + std::to_string(id) + " outside the table of types.");
        return types[id];
    };

    const int32_t count = int32_t(uint32_t(in.get_le(4)));
    if (count < 0) fail(text_object_count);
    if (count > max_records) fail(text_too_large);
    if (count == 0) fail(text_no_object);

    StoredForm form;
    // The claimed count sets aside room for 65536 records at most; beyond that the vector grows as
    // records really arrive.
    form.records.reserve(size_t(std::min(count, 1 << 16)));
    std::vector<const ClassDescription*> compound;
    for (int32_t n = 0; n < count; ++n) {
        StoredForm::Record record;
        record.identity = int32_t(uint32_t(in.get_le(4)));
        if (record.identity == 0) fail(text_identity_zero);
        if (form.index_of(record.identity))
            fail("Retrieve: two records have the identity " + std::to_string(record.identity) + ".");
        const uint32_t flags = uint32_t(in.get_le(4));
        record.type = type_of(flags & 0xFFFF);
        if (flags & (flag_expanded_elements | flag_tuple)) fail(text_retrieve_not_storable);
        const bool array_storage = (flags & flag_array_storage) != 0;
        if (array_storage != record.type->is_array_storage()) fail(text_array_flags);
        if (array_storage && ((flags & flag_reference_elements) != 0) != (record.type->element_kind() == Kind::reference))
            fail(text_array_flags);
        if (!record.type->is_storable()) fail(text_retrieve_not_storable);

        const uint16_t compound_count = uint16_t(in.get_le(2));
        if (compound_count == 0) fail(text_compound);
        record.compound_count = compound_count;
        if (compound_count > 1) {
            record.compound_offset = uint32_t(form.compound.size());
            for (uint16_t i = 0; i < compound_count; ++i) form.compound.push_back(type_of(uint32_t(in.get_le(2))));
            uint32_t at = record.compound_offset;
            TypeExpression parsed;
            const uint32_t end = record.compound_offset + compound_count;
            // The list must start with the record's class, parse, and be used up. Of three entries
            // where the first class takes one reference parameter and the second none, just two
            // are read, so `at` is one short of `end` and the record is refused.
            if (form.compound[record.compound_offset] != record.type ||
                !unflatten(form, record.compound_offset, end, at, parsed, 0) || at != end)
                fail(text_compound);
        }

        record.body_offset = form.bytes.size();
        if (array_storage) {
            record.element_count = int32_t(uint32_t(in.get_le(4)));
            if (record.element_count < 0) fail(text_element_count);
            // These four bytes still have to be taken, or the body would start at the wrong place.
            in.get_le(4);   // the element size: the reader knows it from the type
        }
        in.append(form.bytes, body_length(record));
        form.records.push_back(record);
        // Needs the record already pushed. Without it the test for doubled identities above could
        // overlook this record, and references to it might not be found.
        form.index_last();
    }
    // post_order puts the root last, so the last record read is taken as the root.
    form.root = uint32_t(form.records.size() - 1);
    return form;
}

// ------------------------------------------------------------------------------------------ builder

namespace {

// Makes the objects of a form: each shared record's object is made when first asked for and filled after,
// in the order they were asked for, so long chains and cycles need no recursion.
class FormReader final : public GraphReader {
public:
    explicit FormReader(const StoredForm& form) : form_(form), objects_(form.size()) {}

    std::shared_ptr<Stored> build(std::shared_ptr<Stored> (*create_root)(const RecordView&))
    {
        try {
            std::shared_ptr<Stored> root = make(form_.root, create_root);
            // retrieve_fields can ask shared for further objects, which append to pending_ during
            // the loop; objects_ keeps its size, one slot per record.
            for (size_t next = 0; next < pending_.size(); ++next) {
                const uint32_t index = pending_[next];
                objects_[index]->retrieve_fields(*this, form_.view(index));
            }
            return root;
        } catch (...) {
            // No partial graph survives a rejection; cut its references so that cycles are freed too.
            for (const auto& object : objects_)
                if (object) object->clear_references();
            throw;
        }
    }

    std::optional<RecordView> find(int32_t identity) const override
    {
        auto index = form_.index_of(identity);
        if (!index) return std::nullopt;
        return form_.view(*index);
    }

    std::shared_ptr<Stored> shared(int32_t identity, std::shared_ptr<Stored> (*create)(const RecordView&)) override
    {
        auto index = form_.index_of(identity);
        if (!index) return nullptr;
        // The object may still be unfilled, as in a cycle, so a retrieve_fields that receives it
        // can keep the pointer but cannot rely on its fields. `create` is not called again.
        if (objects_[*index]) return objects_[*index];
        return make(*index, create);
    }

    // A value held in place is filled at once instead of being queued, and does not enter
    // objects_.
    void fill_value(Stored& object, const RecordView& record) override { object.retrieve_fields(*this, record); }

    std::string text(int32_t identity) override
    {
        using namespace stored_fields;
        if (!find(identity)) return {};
        const RecordView record = expect(identity, string_description());
        const int32_t count = record.field(string_count).as_integer();
        std::string_view area;
        const int32_t area_identity = record.field(string_area).as_identity();
        if (find(area_identity)) area = expect(area_identity, special_description(Kind::character)).characters();
        // The count may be below the area's length: 5 of 8 characters gives the first 5. An area
        // identity without a record leaves `area` empty, and then only a count of 0 passes.
        if (count < 0 || size_t(count) > area.size())
            reject("Retrieve: a STRING counts more characters than its area holds.");
        return std::string(area.substr(0, size_t(count)));
    }

    size_t record_count() const override { return form_.size(); }

    [[noreturn]] void reject(const std::string& text) const override { fail(text); }

private:
    std::shared_ptr<Stored> make(uint32_t index, std::shared_ptr<Stored> (*create)(const RecordView&))
    {
        const RecordView record = form_.view(index);
        const ClassDescription& type = record.type();
        if (type.is_array_storage()) reject("Retrieve: " + type.type_name() + " where an object is expected.");
        std::shared_ptr<Stored> object = create(record);
        // `create` may return null; for a generic class the full type with its parameters is then
        // tried.
        if (!object && type.is_generic()) object = create_instantiation(form_.full_type(index));
        if (!object) reject("Retrieve: no class of the game can hold a " + form_.full_type(index).text() + ".");
        if (!type.conforms_to(object->stored_class()))
            reject("Retrieve: " + type.type_name() + " where " + object->stored_class().type_name() + " is expected.");
        // Entered after the checks but before the fields are read, so a reference back to this
        // record finds the object and cycles close.
        objects_[index] = object;
        pending_.push_back(index);
        return object;
    }

    const StoredForm& form_;
    std::vector<std::shared_ptr<Stored>> objects_;
    std::vector<uint32_t> pending_;
};

} // namespace

namespace detail {
std::shared_ptr<Stored> build_graph(const StoredForm& form, std::shared_ptr<Stored> (*create_root)(const RecordView&))
{
    if (form.records.empty()) fail(text_no_object);
    FormReader reader(form);
    return reader.build(create_root);
}
} // namespace detail

namespace {
std::shared_ptr<Stored> create_any(const RecordView& record) { return record.type().create(); }
} // namespace

std::shared_ptr<Stored> build_graph(const StoredForm& form) { return detail::build_graph(form, &create_any); }

std::shared_ptr<Stored> retrieve_graph(ByteSource& source)
{
    // The whole stream is read and checked before the first object is made, and buffer_lock is
    // free again when the objects' retrieve_fields run.
    const StoredForm form = retrieve_form(source);
    return build_graph(form);
}

// ------------------------------------------------------------------------------------- comparisons

bool same_graph(const Stored& a, const Stored& b) { return uncompressed_stream(a) == uncompressed_stream(b); }

// ------------------------------------------------------------------------------------ memory sinks

long MemorySink::write(const uint8_t* data, size_t length)
{
    bytes.insert(bytes.end(), data, data + length);
    return long(length);
}

long MemorySource::read(uint8_t* buffer, size_t length)
{
    // position_ stays within the size, so the subtraction cannot wrap. At the end n is 0, which
    // read_fully takes as the end of the stream.
    const size_t n = std::min(length, bytes_.size() - position_);
    if (n > 0) std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return long(n);
}

} // namespace qvk
