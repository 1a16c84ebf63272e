// Stored object graphs: the one byte format of campaign files, saved games, sprite data files and network
// messages, and the generic deep copy and comparison built on it.
//
// A graph is written in two steps: its objects become records (StoredForm, through each class's
// description), and the records become bytes (the kind byte, then 256 KB blocks with their bit compression
// holding the header text, the object count and the records, the root last). Reading runs the other way and
// treats its input as hostile: everything is checked before it is used, and every rejection is a Failure
// with a text; no partial graph is ever returned.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "support/failure.h"
#include "support/little_endian.h"
#include "support/stored_class.h"

namespace qvk {

// A failure of the sink or the source below the format (a write taking no bytes, a read failing, a file
// ending in the middle of a block).
class InputOutputFailure : public Failure {
public:
    using Failure::Failure;
};

// Where a graph is written: write takes up to `length` bytes and returns how many it took, 0 or less on failure.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual long write(const uint8_t* bytes, size_t length) = 0;
};

// Where a graph is read from: read returns the number of bytes read, 0 at the end, less than 0 on failure.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual long read(uint8_t* buffer, size_t length) = 0;
};

// A sink that collects the bytes, and a source over bytes in memory.
class MemorySink : public ByteSink {
public:
    long write(const uint8_t* bytes, size_t length) override;
    std::vector<uint8_t> bytes;
};

class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    MemorySource(const std::vector<uint8_t>& bytes) : bytes_(reinterpret_cast<const char*>(bytes.data()), bytes.size())
    {}
    long read(uint8_t* buffer, size_t length) override;

private:
    std::string_view bytes_;
    size_t position_ = 0;
};

// The records of one graph, as written or as read. Also the generic walk over a whole graph: each record
// with its class, identity and fields (see RecordView in stored_class.h).
class StoredForm {
public:
    struct Record {
        const ClassDescription* type = nullptr;
        int32_t identity = 0;
        uint32_t compound_offset = 0; // the full type's parameters, flattened depth first, in `compound`
        uint16_t compound_count = 0;
        int32_t element_count = 0; // array storage
        uint64_t body_offset = 0;  // in `bytes`
    };

    std::vector<Record> records;
    std::vector<const ClassDescription*> compound; // depth-first lists of parameter classes
    std::vector<uint8_t> bytes;                    // the bodies, as stored (read: the whole stream, around them)
    uint32_t root = 0;                             // index of the root record

    size_t size() const { return records.size(); }
    RecordView view(uint32_t index) const { return RecordView(*this, index); }
    // The record of an identity, or none.
    [[gnu::always_inline]] std::optional<uint32_t> index_of(int32_t identity) const
    {
        if (identity <= 0) return identity == 0 ? std::nullopt : index_of_rare(identity);
        // Files number most records 1, 2, 3 ... in another order: small identities are in a table ...
        if (!dense_.empty()) {
            if (size_t(identity) < dense_.size() && dense_[size_t(identity)] != 0) return dense_[size_t(identity)] - 1;
            return by_identity_.empty() ? std::nullopt : index_of_rare(identity);
        }
        // ... and forms made by the writer have each record at its identity's place.
        if (size_t(identity) <= records.size() && records[size_t(identity) - 1].identity == identity)
            return uint32_t(identity - 1);
        return by_identity_.empty() ? std::nullopt : index_of_rare(identity);
    }
    // The full type of a record (its class with the declared types of its reference parameters).
    TypeExpression full_type(uint32_t index) const;
    // Records the identity of the last record added.
    void index_last();
    // Looks every record up again once all are in, so that the identities that came before their table had
    // grown far enough are found in it too.
    void index_all();
    // No record left; the room stays.
    void clear();

private:
    std::optional<uint32_t> index_of_rare(int32_t identity) const;

    std::vector<uint32_t> dense_; // small identities: index + 1, 0 for none
    std::unordered_map<int32_t, uint32_t> by_identity_;
};

// A field and an element are read where the record loops see them: they are the reader's innermost step,
// and so are the look-ups of the records that references name.
inline const ClassDescription& RecordView::type() const { return *form_->records[index_].type; }
inline int32_t RecordView::identity() const { return form_->records[index_].identity; }
inline int32_t RecordView::element_count() const { return form_->records[index_].element_count; }
inline const uint8_t* RecordView::body() const { return form_->bytes.data() + form_->records[index_].body_offset; }

inline FieldValue RecordView::field(size_t attribute) const
{
    const StoredForm::Record& record = form_->records[index_];
    const ClassDescription& type = *record.type;
    return {little_endian::get(form_->bytes.data() + record.body_offset + type.body_offset(attribute),
                               type.body_width(attribute))};
}

inline FieldValue RecordView::element(size_t index) const
{
    const StoredForm::Record& record = form_->records[index_];
    const int width = record.type->element_width();
    return {little_endian::get(form_->bytes.data() + record.body_offset + index * size_t(width), width)};
}

inline std::optional<RecordView> GraphReader::find(int32_t identity) const
{
    if (!form_) return std::nullopt;
    const std::optional<uint32_t> index = form_->index_of(identity);
    if (!index) return std::nullopt;
    return form_->view(*index);
}

inline RecordView GraphReader::expect(int32_t identity, const ClassDescription& type) const
{
    const std::optional<RecordView> record = find(identity);
    if (!record || (&record->type() != &type && !record->type().conforms_to(type))) reject_record(record, type);
    return *record;
}

inline size_t GraphReader::record_count() const { return form_ ? form_->size() : 0; }

inline void GraphReader::fill_value(Stored& object, const RecordView& record) { object.retrieve_fields(*this, record); }

// The records of the graph of `root`: identities counted from 1 in the order records are made, the root 1.
StoredForm stored_form_of(const Stored& root);

// How the type lines of a stream number their types. By default the types of the graph are numbered from 0
// in the order of their first use and the first header line is their count.
struct TypeNumbering {
    int32_t type_count = 0;
    std::function<int32_t(const ClassDescription&)> id_of;
};

// Writes the graph of `root` to the sink: the kind byte 7 and the blocks.
void store_graph(const Stored& root, ByteSink& sink, const TypeNumbering* numbering = nullptr);
void store_form(const StoredForm& form, ByteSink& sink, const TypeNumbering* numbering = nullptr);

// Reads one graph and returns its root. Throws Failure with the format's text on any fault.
std::shared_ptr<Stored> retrieve_graph(ByteSource& source);
// Lets go of the room that graphs stored and retrieved on this thread keep for the next one: a program about
// to wait for its player gives it back, and the next store makes it again.
void release_kept_form();
// Reads the records only (for tools and tests that look at a stream's content).
StoredForm retrieve_form(ByteSource& source);

// The objects of a form; the root as `Root` (a record of another class is rejected).
std::shared_ptr<Stored> build_graph(const StoredForm& form);

template <class Root>
std::shared_ptr<Root> build_graph_as(const StoredForm& form);

// The uncompressed stream of a graph (header text, count, records), for comparisons and measurements.
std::vector<uint8_t> uncompressed_stream(const Stored& root);

// A deep copy of a graph: every object reachable from `root` copied once, shared objects still shared.
template <class T>
std::shared_ptr<T> deep_copy(const T& root)
{
    return build_graph_as<T>(stored_form_of(root));
}
template <class T>
std::shared_ptr<T> deep_copy(const std::shared_ptr<T>& root)
{
    return root ? deep_copy(*root) : nullptr;
}

// One block of the stream: the 6-byte block header and the payload of a chunk of at most 262144 bytes,
// compressed when that makes it no longer than the chunk. `out` has room for 294919 bytes.
size_t encode_block(const uint8_t* chunk, size_t n, uint8_t* out);
std::vector<uint8_t> encode_block(std::span<const uint8_t> chunk);
// The bytes of a compressed payload; a damaged payload or one that expands beyond 262144 bytes is rejected.
std::vector<uint8_t> expand_payload(std::span<const uint8_t> payload, uint8_t padding);

// Cuts every reference between the objects reachable from `root` (the root's own included), so that a graph
// that holds cycles of shared objects is freed once its last outside holder lets go.
void release_graph(Stored& root);

// True when two graphs have the same shape and the same values (their stored streams are equal).
bool same_graph(const Stored& a, const Stored& b);

// ---- implementation of the typed root ----
namespace detail {
// Builds the objects of a form; the root made by `create_root`.
std::shared_ptr<Stored> build_graph(const StoredForm& form, std::shared_ptr<Stored> (*create_root)(const RecordView&));
} // namespace detail

template <class Root>
std::shared_ptr<Root> build_graph_as(const StoredForm& form)
{
    std::shared_ptr<Stored> root = detail::build_graph(form, &create_for<Root>);
    auto typed = std::dynamic_pointer_cast<Root>(root);
    if (!typed)
        throw Failure("Retrieve: the root is " + form.full_type(form.root).text() + " where " +
                      declared_type<Root>().text() + " is expected.");
    return typed;
}

} // namespace qvk
