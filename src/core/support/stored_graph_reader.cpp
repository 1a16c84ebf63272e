// The reader of stored graphs: the stream read back into a form, every field checked before it is used,
// and the objects of a form built.
#include "support/stored_blocks.h"

#include <charconv>
#include <unordered_set>

#include "support/stored_containers.h"

namespace qvk {

using namespace stored_blocks;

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
        if (candidate->size() != size) break;
        return candidate;
    }
    fail(readable_name(name));
}

} // namespace

namespace {

// Reads one stream into `form`: its bytes become the uncompressed stream, each record's body where it stands.
void read_form(ByteSource& source, StoredForm& form)
{
    form.clear();
    std::lock_guard lock(buffer_lock());
    BlockReader in(source, form.bytes);
    const uint8_t kind = in.kind();
    if (kind == 6 || kind == 9 || kind == 10 || kind == 11 || kind == 12 || kind == 14)
        fail("Retrieve: stored graphs of kind " + std::to_string(kind) + " are not supported.");
    if (kind != general_kind) fail(text_invalid_kind);

    // The header: the writer's number of type ids, then the type lines.
    const int64_t type_count = header_number(in, text_type_count);
    const int64_t line_count = header_number(in, text_line_count);
    if (line_count > std::min<int64_t>(type_count, 0x10000)) fail(text_line_count);
    std::vector<const ClassDescription*> types(size_t(std::min<int64_t>(type_count, 0x10000)), nullptr);
    for (int64_t n = 0; n < line_count; ++n) {
        std::optional<std::string> line = in.line();
        if (!line) fail(text_type_line);
        auto parts = words(*line);
        int64_t id = 0, size = 0, generics = 0;
        if (parts.size() < 4 || !number(parts[0], id) || !number(parts[2], size) || !number(parts[3], generics))
            fail(text_type_line);
        if (generics < 0 || generics > 16) fail(text_generic);
        if (parts.size() != size_t(4 + generics))
            fail(parts.size() < size_t(4 + generics) ? text_generic : text_type_line);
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

    // Room for the records of a large campaign at once; a count beyond it is believed only as records arrive.
    form.records.reserve(size_t(std::min(count, 1 << 17)));
    // The identities met so far: a bit each for those up to four times the object count, a set for the others.
    const size_t seen_limit = 4 * size_t(count) + 1024;
    std::vector<uint64_t> seen((seen_limit + 63) / 64, 0);
    std::unordered_set<int32_t> seen_elsewhere;
    auto met_before = [&](int32_t identity) {
        if (identity > 0 && size_t(identity) < seen_limit) {
            uint64_t& word = seen[size_t(identity) / 64];
            const uint64_t bit = uint64_t(1) << (size_t(identity) % 64);
            const bool met = (word & bit) != 0;
            word |= bit;
            return met;
        }
        return !seen_elsewhere.insert(identity).second;
    };
    uint32_t last_compound_offset = 0; // the last full type checked, in form.compound
    uint16_t last_compound_count = 0;
    for (int32_t n = 0; n < count; ++n) {
        // Made in its place: a record put together aside and then copied in costs a stall each.
        StoredForm::Record& record = form.records.emplace_back();
        // The head in one piece: identity, flags, compound count.
        const uint8_t* head = in.take(10);
        record.identity = int32_t(uint32_t(get_le(head, 4)));
        if (record.identity == 0) fail(text_identity_zero);
        if (met_before(record.identity))
            fail("Retrieve: two records have the identity " + std::to_string(record.identity) + ".");
        const uint32_t flags = uint32_t(get_le(head + 4, 4));
        record.type = type_of(flags & 0xFFFF);
        if (flags & (flag_expanded_elements | flag_tuple)) fail(text_retrieve_not_storable);
        const bool array_storage = (flags & flag_array_storage) != 0;
        if (array_storage != record.type->is_array_storage()) fail(text_array_flags);
        if (array_storage &&
            ((flags & flag_reference_elements) != 0) != (record.type->element_kind() == Kind::reference))
            fail(text_array_flags);
        if (!record.type->is_storable()) fail(text_retrieve_not_storable);

        const uint16_t compound_count = uint16_t(get_le(head + 8, 2));
        if (compound_count == 0) fail(text_compound);
        record.compound_count = compound_count;
        if (compound_count > 1) {
            record.compound_offset = uint32_t(form.compound.size());
            for (uint16_t i = 0; i < compound_count; ++i) form.compound.push_back(type_of(uint32_t(in.get_le(2))));
            const uint32_t end = record.compound_offset + compound_count;
            // Records of one full type often come one after another: a list checked once is well formed again.
            const bool as_last = last_compound_count == compound_count &&
                                 std::equal(form.compound.begin() + last_compound_offset,
                                            form.compound.begin() + last_compound_offset + compound_count,
                                            form.compound.begin() + record.compound_offset);
            if (form.compound[record.compound_offset] != record.type) fail(text_compound);
            if (as_last) {
                // The records share the one copy.
                form.compound.resize(record.compound_offset);
                record.compound_offset = last_compound_offset;
            } else {
                uint32_t at = record.compound_offset;
                TypeExpression parsed;
                if (!unflatten(form, record.compound_offset, end, at, parsed, 0) || at != end) fail(text_compound);
                last_compound_offset = record.compound_offset;
                last_compound_count = compound_count;
            }
        }

        if (array_storage) {
            const uint8_t* sizes = in.take(8); // the element count, then the element size (known from the type)
            record.element_count = int32_t(uint32_t(get_le(sizes, 4)));
            if (record.element_count < 0) fail(text_element_count);
        }
        record.body_offset = in.position();
        in.skip(body_length(record));
    }
    form.root = uint32_t(form.records.size() - 1);
    form.index_all();
}

} // namespace

StoredForm retrieve_form(ByteSource& source)
{
    StoredForm form;
    read_form(source, form);
    return form;
}

// ------------------------------------------------------------------------------------------ builder

namespace {

// Makes the objects of a form: each shared record's object is made when first asked for and filled after,
// in the order they were asked for, so long chains and cycles need no recursion.
class FormReader final : public GraphReader {
public:
    explicit FormReader(const StoredForm& form) : GraphReader(&form), form_(form), object_of_(form.size(), 0)
    {
        // Room for an object of every record that is no array storage: the objects never move.
        size_t objects = 0;
        for (const StoredForm::Record& record : form.records) objects += record.type->is_array_storage() ? 0 : 1;
        objects_.reserve(objects);
        record_of_.reserve(objects);
    }

    std::shared_ptr<Stored> build(std::shared_ptr<Stored> (*create_root)(const RecordView&))
    {
        try {
            std::shared_ptr<Stored> root = make(form_.root, create_root);
            for (size_t next = 0; next < objects_.size(); ++next)
                objects_[next]->retrieve_fields(*this, form_.view(record_of_[next]));
            return root;
        } catch (...) {
            // No partial graph survives a rejection; cut its references so that cycles are freed too.
            for (const auto& object : objects_)
                if (object) object->clear_references();
            throw;
        }
    }

    const std::shared_ptr<Stored>& shared(int32_t identity,
                                          std::shared_ptr<Stored> (*create)(const RecordView&)) override
    {
        auto index = form_.index_of(identity);
        if (!index) return none_;
        if (object_of_[*index] != 0) return objects_[object_of_[*index] - 1];
        return make(*index, create);
    }

    [[noreturn]] void reject(const std::string& text) const override { fail(text); }

private:
    const std::shared_ptr<Stored>& make(uint32_t index, std::shared_ptr<Stored> (*create)(const RecordView&))
    {
        const RecordView record = form_.view(index);
        const ClassDescription& type = record.type();
        if (type.is_array_storage()) reject("Retrieve: " + type.type_name() + " where an object is expected.");
        std::shared_ptr<Stored> object = create(record);
        if (!object && type.is_generic()) object = create_instantiation(form_.full_type(index));
        if (!object) reject("Retrieve: no class of the game can hold a " + form_.full_type(index).text() + ".");
        if (!type.conforms_to(object->stored_class()))
            reject("Retrieve: " + type.type_name() + " where " + object->stored_class().type_name() + " is expected.");
        objects_.push_back(std::move(object));
        record_of_.push_back(index);
        object_of_[index] = uint32_t(objects_.size());
        return objects_.back();
    }

    const StoredForm& form_;
    // The objects in the order they were made (and are filled), each with its record, and the object of each
    // record (its number from 1, 0 for none yet).
    std::vector<std::shared_ptr<Stored>> objects_;
    std::vector<uint32_t> record_of_;
    std::vector<uint32_t> object_of_;
    const std::shared_ptr<Stored> none_;
};

} // namespace

std::string GraphReader::text(int32_t identity) const
{
    using namespace stored_fields;
    static const ClassDescription& string_type = string_description();
    static const ClassDescription& characters_type = special_description(Kind::character);
    if (!find(identity)) return {};
    const RecordView record = expect(identity, string_type);
    const int32_t count = record.field(string_count).as_integer();
    std::string_view area;
    const int32_t area_identity = record.field(string_area).as_identity();
    if (find(area_identity)) area = expect(area_identity, characters_type).characters();
    if (count < 0 || size_t(count) > area.size())
        reject("Retrieve: a STRING counts more characters than its area holds.");
    return std::string(area.substr(0, size_t(count)));
}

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
    KeptForm kept;
    read_form(source, kept.form());
    return build_graph(kept.form());
}

} // namespace qvk
