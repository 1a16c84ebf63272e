// The writer of stored graphs: the records of a graph (its form), made through each class's description,
// and the stream of a form written as blocks; the comparison of two graphs by their streams.
#include "support/stored_blocks.h"

#include <stdexcept>
#include <unordered_map>

#include "support/stored_containers.h"

namespace qvk {

using namespace stored_blocks;

struct detail::StoredMarks {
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

thread_local bool writing_a_graph = false;

struct WriterTurn {
    WriterTurn()
    {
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
    StoredForm& form;

    FormWriter() : form(own_form_) {}
    // Writes the records into `into`, emptied first: a form kept from one graph to the next keeps its room.
    explicit FormWriter(StoredForm& into) : form(into) { form.clear(); }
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
        mark = identity;
        marked_.push_back(object);
        pending_.push_back({object, identity});
        reached_.push_back(object);
        return identity;
    }

    int32_t value(const Stored& object) override
    {
        const int32_t identity = new_record(object.stored_type(), 1);
        pending_.push_back({&object, identity});
        reached_.push_back(&object);
        return identity;
    }

    int32_t text(std::string_view text) override
    {
        using namespace stored_fields;
        const int32_t identity = new_record(string_description().bare_type(), 1);
        FieldValue fields[4];
        fields[string_area] = FieldValue::identity(characters(text));
        fields[string_object_comparison] = FieldValue::of(false);
        fields[string_count] = FieldValue::of(int32_t(text.size()));
        fields[string_internal_hash_code] = FieldValue::of(int32_t(0));
        fill(identity, fields);
        return identity;
    }

    int32_t characters(std::string_view area) override
    {
        static const TypeExpression& characters_type = special_description(Kind::character).bare_type();
        const int32_t identity = new_array(characters_type, area.size());
        if (!area.empty())
            std::memcpy(form.bytes.data() + form.records[size_t(identity) - 1].body_offset, area.data(), area.size());
        return identity;
    }

    int32_t reserve(const TypeExpression& type, size_t count) override
    {
        const int32_t first = new_record(type, count);
        return first;
    }

    void fill(int32_t identity, std::span<const FieldValue> fields) override
    {
        const StoredForm::Record& record = form.records[size_t(identity) - 1];
        const ClassDescription& type = *record.type;
        uint8_t* body = form.bytes.data() + record.body_offset;
        const size_t count = std::min(fields.size(), type.attributes().size());
        for (size_t i = 0; i < count; ++i) put_le(body + type.body_offset(i), fields[i].bits, type.body_width(i));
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
        for (size_t next = 0; next < pending_.size(); ++next) {
            const Pending p = pending_[next];
            const ClassDescription& type = p.object->stored_class();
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
    StoredForm own_form_;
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
    std::vector<uint8_t> state(form.records.size(), 0); // 0 new, 1 open, 2 written
    struct Frame {
        uint32_t index;
        uint32_t next; // next canonical attribute or element to look at
    };
    std::vector<Frame> stack;
    stack.push_back({form.root, 0});
    state[form.root] = 1;
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const StoredForm::Record& record = form.records[frame.index];
        const ClassDescription& type = *record.type;
        const uint8_t* body = form.bytes.data() + record.body_offset;
        int32_t child = 0;
        if (type.is_array_storage()) {
            if (type.element_kind() == Kind::reference) {
                const int width = element_width(type);
                while (frame.next < uint32_t(record.element_count) && child == 0) {
                    const auto identity = int32_t(uint32_t(get_le(body + size_t(frame.next++) * size_t(width), width)));
                    auto index = form.index_of(identity);
                    if (index && state[*index] == 0) child = identity;
                }
            }
        } else {
            const auto& canonical = type.canonical_order();
            while (frame.next < type.reference_count() && child == 0) {
                const uint16_t attribute = canonical[frame.next++];
                const auto identity = int32_t(uint32_t(get_le(body + type.body_offset(attribute), 4)));
                auto index = form.index_of(identity);
                if (index && state[*index] == 0) child = identity;
            }
        }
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
    return std::move(writer.form);
}

namespace {

// The type ids of one stream: an open table keyed by the class, asked once or twice a record.
class StreamTypeIds {
public:
    StreamTypeIds() : slots_(256) {}

    // The id of a type, or -1 when it has none yet.
    int32_t find(const ClassDescription* type) const
    {
        for (size_t at = slot_of(type);; at = (at + 1) & (slots_.size() - 1)) {
            if (slots_[at].type == type) return slots_[at].id;
            if (!slots_[at].type) return -1;
        }
    }
    int32_t at(const ClassDescription* type) const
    {
        const int32_t id = find(type);
        if (id < 0) throw std::out_of_range("a type without an id in the stream");
        return id;
    }
    void add(const ClassDescription* type, int32_t id)
    {
        if (2 * (count_ + 1) > slots_.size()) grow();
        size_t at = slot_of(type);
        while (slots_[at].type) at = (at + 1) & (slots_.size() - 1);
        slots_[at] = {type, id};
        ++count_;
    }
    size_t size() const { return count_; }

private:
    struct Slot {
        const ClassDescription* type = nullptr;
        int32_t id = -1;
    };
    size_t slot_of(const ClassDescription* type) const
    {
        const uint64_t key = uint64_t(reinterpret_cast<uintptr_t>(type)) * 0x9E3779B97F4A7C15ull;
        return size_t(key >> 40) & (slots_.size() - 1);
    }
    void grow()
    {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        count_ = 0;
        for (const Slot& slot : old)
            if (slot.type) add(slot.type, slot.id);
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

// The uncompressed stream of a form: header text, object count, records in post-order.
void write_stream(const StoredForm& form, const TypeNumbering* numbering, BlockWriter& out)
{
    const std::vector<uint32_t> order = post_order(form);

    // Number the types used, in the order of their first use, unless the caller numbers them.
    StreamTypeIds ids;
    std::vector<std::pair<int32_t, const ClassDescription*>> lines;
    const ClassDescription* last_used = nullptr; // records of one type often come one after another
    auto use = [&](const ClassDescription* type) {
        if (type == last_used || ids.find(type) >= 0) return;
        const int32_t id = numbering ? numbering->id_of(*type) : int32_t(ids.size());
        if (id < 0 || id > 0xFFFF) fail(text_store_type);
        ids.add(type, id);
        lines.emplace_back(id, type);
    };
    for (uint32_t index : order) {
        const StoredForm::Record& record = form.records[index];
        use(record.type);
        last_used = record.type;
        for (uint16_t i = 1; i < record.compound_count; ++i) use(form.compound[record.compound_offset + i]);
    }
    std::sort(lines.begin(), lines.end());
    const int32_t type_count = numbering ? numbering->type_count : int32_t(lines.size());

    out.put_text(std::to_string(type_count) + "\n" + std::to_string(lines.size()) + "\n");
    for (const auto& [id, type] : lines) {
        if (id >= type_count) fail(text_store_type);
        check_class_name(*type);
        std::string line = std::to_string(id) + " " + type->name() + " " + std::to_string(type->size()) + " " +
                           std::to_string(type->parameters().size());
        for (Kind parameter : type->parameters()) line += " " + std::to_string(int32_t(parameter));
        if (line.size() > max_header_line) fail(text_store_type);
        out.put_text(line + "\n");
    }
    out.put_le(uint32_t(order.size()), 4);

    const ClassDescription* last_type = nullptr;
    uint32_t last_id = 0;
    for (uint32_t index : order) {
        const StoredForm::Record& record = form.records[index];
        const ClassDescription& type = *record.type;
        if (record.type != last_type) {
            last_type = record.type;
            last_id = uint32_t(ids.at(record.type));
        }
        uint32_t flags = last_id;
        if (type.is_array_storage()) {
            flags |= flag_array_storage;
            if (type.element_kind() == Kind::reference) flags |= flag_reference_elements;
        }
        // The record's head in one piece: identity, flags, compound count (and the compound's ids, then for
        // array storage the element count and width).
        uint8_t head[18];
        put_le(head, uint32_t(record.identity), 4);
        put_le(head + 4, flags, 4);
        put_le(head + 8, record.compound_count, 2);
        size_t used = 10;
        if (record.compound_count > 1) {
            out.put(head, used);
            used = 0;
            for (uint16_t i = 0; i < record.compound_count; ++i)
                out.put_le(uint16_t(ids.at(form.compound[record.compound_offset + i])), 2);
        }
        if (type.is_array_storage()) {
            put_le(head + used, uint32_t(record.element_count), 4);
            put_le(head + used + 4, uint32_t(element_width(type)), 4);
            used += 8;
        }
        out.put(head, used);
        out.put(form.bytes.data() + record.body_offset, size_t(body_length(record)));
    }
    out.finish();
}
} // namespace

void store_form(const StoredForm& form, ByteSink& sink, const TypeNumbering* numbering)
{
    std::lock_guard lock(buffer_lock());
    const uint8_t kind = general_kind;
    if (sink.write(&kind, 1) <= 0) fail(text_store_kind);
    BlockWriter out(sink);
    write_stream(form, numbering, out);
}

void store_graph(const Stored& root, ByteSink& sink, const TypeNumbering* numbering)
{
    KeptForm kept;
    {
        FormWriter writer(kept.form());
        writer.add_root(root);
    }
    store_form(kept.form(), sink, numbering);
}

std::vector<uint8_t> uncompressed_stream(const Stored& root)
{
    std::vector<uint8_t> stream;
    BlockWriter out(stream);
    write_stream(stored_form_of(root), nullptr, out);
    return stream;
}

// ------------------------------------------------------------------------------------- comparisons

bool same_graph(const Stored& a, const Stored& b) { return uncompressed_stream(a) == uncompressed_stream(b); }

} // namespace qvk
