// The block layer of stored graphs: the process's buffers, the bit compression of a block, the blocks
// written and read, and the flattened full types.
#include "support/stored_blocks.h"

#include <bit>
#include <new>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QVK_BIT_EXTRACTION 1
#include <immintrin.h>
#else
#define QVK_BIT_EXTRACTION 0
#endif

namespace qvk {

using namespace stored_blocks;

namespace {

// ------------------------------------------------------------------------------------ compression

// The coder's inner loops wait on counts of leading or trailing zeros, which older x86 processors take
// several steps for: GCC makes each loop a copy for processors that count in one, chosen as the program
// starts (not in instrumented builds, whose start-up must not run such a choice before the instrumentation).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define QVK_ZERO_COUNTING_COPIES __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define QVK_ZERO_COUNTING_COPIES
#endif

// Eight bytes of the chunk, the first one lowest.
uint64_t load_le64(const uint8_t* bytes)
{
    uint64_t word;
    std::memcpy(&word, bytes, 8);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

uint64_t load_be64(const uint8_t* bytes)
{
    uint64_t word;
    std::memcpy(&word, bytes, 8);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    return word;
}

void store_be64(uint8_t* out, uint64_t word)
{
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    std::memcpy(out, &word, 8);
}

// The chunk's last bytes, one at a time, then the last bits, completed to a byte; sets the padding bits.
size_t finish_payload(const uint8_t* chunk, size_t i, size_t n, uint64_t bits, int pending, uint8_t* out, size_t length,
                      uint8_t& padding) noexcept
{
    for (; i < n; ++i) {
        const uint8_t b = chunk[i];
        const int width = b == 0 ? 1 : 9;
        bits = (bits << width) | (b == 0 ? 0u : 0x100u | b);
        pending += width;
        while (pending >= 8) {
            pending -= 8;
            out[length++] = static_cast<uint8_t>(bits >> pending);
        }
    }
    padding = 0;
    if (pending > 0) {
        out[length++] = static_cast<uint8_t>(bits << (8 - pending));
        padding = static_cast<uint8_t>(8 - pending);
    }
    return length;
}

} // namespace

namespace stored_blocks {

// The chunk is read eight bytes at a time: the zero bytes before each nonzero one are taken with it; the whole
// bytes of the bits gathered leave after each, in one eight-byte store (while `out` has room for it).
// Where the processor counts trailing zeros and shifts in one step, the program uses a copy made for it.
QVK_ZERO_COUNTING_COPIES size_t compress_plainly(const uint8_t* chunk, size_t n, uint8_t* out, size_t room,
                                                 uint8_t& padding) noexcept
{
    uint64_t bits = 0; // pending bits in the low `pending` bits (higher bits are already written)
    int pending = 0;
    size_t length = 0;
    size_t i = 0;
    for (; i + 8 <= n && length + 24 <= room; i += 8) {
        uint64_t word = load_le64(chunk + i);
        int taken = 0; // bytes of the word already in `bits`
        while (word != 0) {
            const int at = std::countr_zero(word) >> 3;
            const uint64_t byte = (word >> (8 * at)) & 0xFF;
            word ^= byte << (8 * at);
            const int width = at - taken + 9;
            bits = (bits << width) | 0x100u | byte;
            pending += width;
            store_be64(out + length, bits << (64 - pending));
            length += size_t(pending >> 3);
            pending &= 7;
            taken = at + 1;
        }
        bits <<= 8 - taken;
        pending += 8 - taken;
        if (pending >= 8) {
            store_be64(out + length, bits << (64 - pending));
            length += size_t(pending >> 3);
            pending &= 7;
        }
    }
    return finish_payload(chunk, i, n, bits, pending, out, length, padding);
}

#if QVK_BIT_EXTRACTION
// Six bytes a step, without a branch: they are spread into 9-bit lanes, the first uppermost; the lane of a
// nonzero byte gets its 1 bit; one extraction keeps the 0 bit of each zero lane and the nine bits of each
// other one. A step makes at most 54 bits, which join the at most 7 pending ones in one 64-bit word.
__attribute__((target("bmi2,popcnt"))) size_t compress_by_extraction(const uint8_t* chunk, size_t n, uint8_t* out,
                                                                     size_t room, uint8_t& padding) noexcept
{
    constexpr uint64_t byte_bits = 0x001FEFF7FBFDFEFFull; // the low 8 bits of each of six 9-bit lanes
    constexpr uint64_t flag_bits = 0x0020100804020100ull; // the top bit of each
    uint64_t bits = 0;
    int pending = 0;
    size_t length = 0;
    size_t i = 0;
    for (; i + 8 <= n && length + 24 <= room; i += 6) {
        const uint64_t lanes = _pdep_u64(load_be64(chunk + i) >> 16, byte_bits);
        const uint64_t flags = (lanes + byte_bits) & flag_bits; // a nonzero byte carries into its lane's top bit
        const uint64_t keep = flag_bits | (flags - (flags >> 8));
        const int width = std::popcount(keep);
        bits = (bits << width) | _pext_u64(lanes | flags, keep);
        pending += width;
        store_be64(out + length, bits << (64 - pending));
        length += size_t(pending >> 3);
        pending &= 7;
    }
    return finish_payload(chunk, i, n, bits, pending, out, length, padding);
}

bool processor_extracts_bits() { return __builtin_cpu_supports("bmi2"); }

// AMD's processors before Zen 3 extract bits in microcode, many times slower than the plain loop.
bool extraction_is_fast()
{
    static const bool fast =
        processor_extracts_bits() && !__builtin_cpu_is("amdfam15h") && !__builtin_cpu_is("amdfam17h");
    return fast;
}
#else
size_t compress_by_extraction(const uint8_t* chunk, size_t n, uint8_t* out, size_t room, uint8_t& padding) noexcept
{
    return compress_plainly(chunk, n, out, room, padding);
}
bool processor_extracts_bits() { return false; }
bool extraction_is_fast() { return false; }
#endif

} // namespace stored_blocks

namespace {

// Compresses a chunk into `out` (payload only, `room` bytes); returns the payload length and sets the padding
// bits. A zero byte is one 0 bit, any other byte a 1 bit and its eight bits.
size_t compress(const uint8_t* chunk, size_t n, uint8_t* out, size_t room, uint8_t& padding) noexcept
{
    if (extraction_is_fast()) return compress_by_extraction(chunk, n, out, room, padding);
    return compress_plainly(chunk, n, out, room, padding);
}

// Expands a compressed payload into `out`, which holds block_size zero bytes: only the nonzero bytes are
// written. Returns the expanded length. The bits are taken through a 64-bit window, filled eight bytes at a
// time; from each fill, up to four symbols (a nonzero byte and the zero bytes before it) without a branch, a
// symbol that is not wholly in the window leaving everything as it was. Near the ends of the payload and of
// the block, a run of zeros or one byte at a time with every check. Where the processor counts leading zeros
// in one step, the program uses a copy made for it: that count is the step every symbol waits for. The copies
// throw nothing (an exception cannot pass through the choice between them): they tell how they ended.
enum class Expansion { done, corrupt, too_long };

QVK_ZERO_COUNTING_COPIES Expansion expand_bits(const uint8_t* payload, size_t length, uint8_t padding, uint8_t* out,
                                               size_t& produced) noexcept
{
    if (padding > 7 || (length == 0 && padding != 0)) return Expansion::corrupt;
    if (length > 0 && (payload[length - 1] & ((1u << padding) - 1)) != 0) return Expansion::corrupt;
    uint64_t window = 0; // next bits, most significant first
    int held = 0;        // valid bits in the window
    size_t next = 0;
    produced = 0;
    // Far from both ends: after each fill the window holds 56 bits or more (the padding, in the last byte,
    // never enters it), and a fill produces at most 63 bytes, written below `produced` + 64.
    while (next + 8 <= length && produced + 64 <= block_size) {
        window |= load_be64(payload + next) >> held;
        const int taken = (63 - held) >> 3;
        next += size_t(taken);
        held += 8 * taken;
        if (std::countl_zero(window | 1) + 9 > held) { // a long run of zero bytes: 48 of them
            produced += 48;
            window <<= 48;
            held -= 48;
            continue;
        }
        for (int symbol = 0; symbol < 4; ++symbol) {
            const int zeros = std::countl_zero(window | 1);
            const bool fits = zeros + 9 <= held;
            const auto byte = static_cast<uint8_t>((window << zeros) << 1 >> 56);
            // A symbol that does not fit writes a zero where nothing was written yet.
            out[produced + (fits ? size_t(zeros) : 0)] = fits ? byte : 0;
            produced += fits ? size_t(zeros + 1) : 0;
            const int width = fits ? zeros + 9 : 0;
            window <<= width;
            held -= width;
        }
    }
    uint64_t remaining = uint64_t(length) * 8 - padding - (uint64_t(next) * 8 - uint64_t(held)); // bits to decode
    while (remaining > 0) {
        if (next + 8 <= length) {
            const uint64_t word = load_be64(payload + next); // the payload's first byte uppermost
            // Bits of a byte not yet counted may enter too: the next fill puts the same bits in the same places.
            if (held < 64) window |= word >> held;
            const int taken = held >= 56 ? 0 : (63 - held) >> 3;
            next += size_t(taken);
            held += 8 * taken;
        } else {
            while (held <= 56 && next < length) {
                window |= uint64_t(payload[next++]) << (56 - held);
                held += 8;
            }
        }
        const int usable = int(std::min<uint64_t>(remaining, uint64_t(held)));
        const int zeros = std::min(window == 0 ? 64 : std::countl_zero(window), usable);
        if (zeros > 0) {
            if (produced + size_t(zeros) > block_size) return Expansion::too_long;
            produced += size_t(zeros);
            window = zeros == 64 ? 0 : window << zeros;
            held -= zeros;
            remaining -= uint64_t(zeros);
            continue;
        }
        if (remaining < 9) return Expansion::corrupt;
        if (produced >= block_size) return Expansion::too_long;
        out[produced++] = static_cast<uint8_t>(window >> 55);
        window <<= 9;
        held -= 9;
        remaining -= 9;
    }
    return Expansion::done;
}

size_t expand(const uint8_t* payload, size_t length, uint8_t padding, uint8_t* out)
{
    size_t produced = 0;
    switch (expand_bits(payload, length, padding, out, produced)) {
    case Expansion::done: break;
    case Expansion::corrupt: fail(text_block_corrupt);
    case Expansion::too_long: fail(text_block_too_long);
    }
    return produced;
}

} // namespace

size_t encode_block(const uint8_t* chunk, size_t n, uint8_t* out)
{
    uint8_t* payload = out + block_header_size;
    uint8_t padding = 0;
    size_t length = compress(chunk, n, payload, max_payload, padding);
    uint8_t mode = 1;
    if (length + block_header_size > n) { // compression does not pay: store the chunk as it is
        mode = 0;
        length = n;
        padding = 0;
        if (n > 0) std::memmove(payload, chunk, n);
    }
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
    std::vector<uint8_t> out(block_header_size + std::max(max_payload, chunk.size() * 9 / 8 + 2));
    out.resize(encode_block(chunk.data(), chunk.size(), out.data()));
    return out;
}

std::vector<uint8_t> expand_payload(std::span<const uint8_t> payload, uint8_t padding)
{
    std::vector<uint8_t> out(block_size);
    out.resize(expand(payload.data(), payload.size(), padding, out.data()));
    return out;
}

namespace stored_blocks {

// ----------------------------------------------------------------------------- the process's buffers

Buffers& buffers()
{
    static Buffers b;
    if (b.plain.empty()) {
        try {
            b.plain.resize(block_size);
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

std::mutex& buffer_lock()
{
    static std::mutex lock;
    return lock;
}

namespace {
thread_local StoredForm kept_form;
thread_local bool kept_form_lent = false;
} // namespace

KeptForm::KeptForm()
{
    if (kept_form_lent) {
        form_ = &own_.emplace();
    } else {
        kept_form_lent = true;
        form_ = &kept_form;
    }
}

KeptForm::~KeptForm()
{
    if (own_) return;
    kept_form_lent = false;
    constexpr size_t kept_bytes = size_t(32) << 20;
    if (kept_form.bytes.capacity() > kept_bytes ||
        kept_form.records.capacity() * sizeof(StoredForm::Record) > kept_bytes)
        kept_form = StoredForm();
}

// ------------------------------------------------------------------------------------ block writing

void BlockWriter::flush()
{
    uint8_t* header = buffers_->packed.data();
    const size_t wanted = encode_block(buffers_->plain.data(), used_, header);
    size_t taken = 0;
    while (taken < wanted) {
        const long written = sink_->write(header + taken, wanted - taken);
        if (written <= 0) throw InputOutputFailure(text_store_io);
        taken += size_t(written);
    }
    if (taken != wanted) fail(text_store_size);
    used_ = 0;
}

// ------------------------------------------------------------------------------------ block reading

size_t BlockReader::read_fully(uint8_t* out, size_t n)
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

void BlockReader::next_block()
{
    uint8_t header[block_header_size];
    if (read_fully(header, block_header_size) != block_header_size) fail(text_header_mismatch);
    const uint8_t mode = header[0];
    const size_t length = size_t(header[1]) << 24 | size_t(header[2]) << 16 | size_t(header[3]) << 8 | header[4];
    const uint8_t padding = header[5];
    if (length > max_payload || (mode != 1 && length > block_size)) fail(text_block_too_long);
    uint8_t* payload = buffers_.packed.data();
    if (read_fully(payload, length) != length) throw InputOutputFailure(text_retrieve_io);
    const size_t at = stream_.size();
    if (mode == 1) {
        stream_.resize(at + block_size); // zeros, which the expansion leaves where the block has them
        stream_.resize(at + expand(payload, length, padding, stream_.data() + at));
    } else {
        stream_.insert(stream_.end(), payload, payload + length);
    }
    if (stream_.size() == at) fail(text_incomplete);
    if (stream_.size() > max_stream_bytes) fail(text_too_large);
}

// ------------------------------------------------------------------------------------- form helpers

uint64_t body_length(const StoredForm::Record& record)
{
    if (record.type->is_array_storage()) return uint64_t(record.element_count) * element_width(*record.type);
    return uint64_t(record.type->body_size());
}

// The full type flattened depth first: the class, then each reference parameter's own flattening.
void flatten(const TypeExpression& type, std::vector<const ClassDescription*>& out)
{
    out.push_back(type.type);
    if (!type.type->has_reference_parameter()) return;
    for (const TypeExpression& parameter : type.parameters) flatten(parameter, out);
}

// Whether the expression names every reference parameter (else only its class is written).
bool complete(const TypeExpression& type)
{
    if (!type.type->has_reference_parameter()) return true;
    const auto& kinds = type.type->parameters();
    const size_t references = size_t(std::count(kinds.begin(), kinds.end(), Kind::reference));
    if (type.parameters.size() != references) return false;
    for (const TypeExpression& parameter : type.parameters)
        if (!parameter.type || !complete(parameter)) return false;
    return true;
}

// Parses a flattened list from `at`; false when it is not well formed.
bool unflatten(const StoredForm& form, uint32_t begin, uint32_t end, uint32_t& at, TypeExpression& out, int depth)
{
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

} // namespace stored_blocks

void release_kept_form()
{
    if (!stored_blocks::kept_form_lent) stored_blocks::kept_form = StoredForm();
}

} // namespace qvk
