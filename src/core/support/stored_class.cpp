/*
 * Works out each stored class's record layout once, in the description's constructor, and moves
 * objects' fields in and out of records through it. Attribute indices link the parts: bindings,
 * widths and body offsets are all looked up by them, and an heir keeps its parent's indices. The
 * registry takes function pointers at registration and calls them only at the next lookup, so
 * registering needs no other static to be ready. One mutex guards all registry state.
 */
#include "support/stored_class.h"

#include "support/stored_blocks.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace qvk {

// The library classes (stored_containers.cpp): always known to the registry.
std::vector<const ClassDescription*> library_stored_classes();

int kind_width(Kind kind) { return stored_blocks::width_of_kind(kind); }

// These names also end up in the registry's type keys through TypeExpression::text, so two kinds
// must not share one.
std::string_view kind_name(Kind kind)
{
    switch (kind) {
    case Kind::reference: return "reference";
    case Kind::character: return "CHARACTER";
    case Kind::boolean: return "BOOLEAN";
    case Kind::integer: return "INTEGER";
    case Kind::real: return "REAL";
    case Kind::double_real: return "DOUBLE";
    case Kind::pointer: return "POINTER";
    case Kind::integer_8: return "INTEGER_8";
    case Kind::integer_16: return "INTEGER_16";
    case Kind::integer_64: return "INTEGER_64";
    case Kind::natural_8: return "NATURAL_8";
    case Kind::natural_16: return "NATURAL_16";
    case Kind::natural_32: return "NATURAL_32";
    case Kind::natural_64: return "NATURAL_64";
    case Kind::wide_character: return "WIDE_CHARACTER";
    }
    return "unknown kind";
}

namespace {

// The group of a kind in the canonical order; -1 for kinds no class of the game may have.
int canonical_group(Kind kind)
{
    // The kinds that give -1 sort ahead of references, so references lead the canonical order only
    // in a storable class.
    switch (kind) {
    case Kind::reference: return 0;
    case Kind::character: return 1;
    case Kind::boolean: return 2;
    case Kind::integer: return 3;
    case Kind::real: return 4;
    case Kind::pointer: return 5;
    case Kind::double_real: return 6;
    default: return -1;
    }
}

// Adds 3 and clears the two low bits: 5 becomes 8, and 8 stays 8.
int32_t round_up_4(int32_t n) { return (n + 3) & ~3; }

} // namespace

// ------------------------------------------------------------------------------------ descriptions

ClassDescription::ClassDescription(std::string name, const ClassDescription* parent,
                                   std::vector<AttributeDescription> own, Factory factory, std::vector<Kind> parameters,
                                   bool array_storage)
    : name_(std::move(name)), parent_(parent), factory_(factory), parameters_(std::move(parameters)),
      array_storage_(array_storage)
{
    has_reference_parameter_ = std::find(parameters_.begin(), parameters_.end(), Kind::reference) != parameters_.end();
    // Copying the parent's attributes first gives each the same index in every heir;
    // retrieve_fields depends on that.
    if (parent_) attributes_ = parent_->attributes_;
    for (AttributeDescription& attribute : own) {
        // The search covers inherited attributes too, so an heir cannot reuse a parent's attribute
        // name.
        if (attribute_index(attribute.name) >= 0)
            throw std::logic_error("stored class " + name_ + " describes attribute " + attribute.name + " twice");
        attributes_.push_back(std::move(attribute));
    }
    // Indices are kept as uint16_t in bound_ and canonical_; a longer list would wrap them.
    if (attributes_.size() > 0xFFFF) throw std::logic_error("stored class " + name_ + " has too many attributes");
    // bound_ holds raw pointers. The shared pointers in attributes_ keep the bindings alive, so
    // attributes_ must not change after this.
    for (size_t i = 0; i < attributes_.size(); ++i)
        if (attributes_[i].binding)
            bound_.push_back({attributes_[i].binding.get(), uint16_t(i), uint8_t(kind_width(attributes_[i].kind))});

    canonical_.resize(attributes_.size());
    for (size_t i = 0; i < canonical_.size(); ++i) canonical_[i] = static_cast<uint16_t>(i);
    // MAP_POSITION's x and y are both INTEGER, so the name decides and x precedes y. Upper case
    // sorts before lower case.
    std::stable_sort(canonical_.begin(), canonical_.end(), [&](uint16_t a, uint16_t b) {
        const int ga = canonical_group(attributes_[a].kind), gb = canonical_group(attributes_[b].kind);
        if (ga != gb) return ga < gb;
        return attributes_[a].name < attributes_[b].name; // byte by byte
    });

    reference_count_ = size_t(std::count_if(attributes_.begin(), attributes_.end(),
                                            [](const AttributeDescription& a) { return a.kind == Kind::reference; }));

    // The size rule: references from 0, the 1-byte kinds packed after them, every 4- and 8-byte kind at the
    // next multiple of 4, the end rounded up to a multiple of 4.
    int32_t end = 0;
    // A BOOLEAN of 1 byte and an INTEGER of 4 give 8: the BOOLEAN ends at 1, the INTEGER starts at
    // 4 and ends at 8. An 8-byte kind is also aligned to 4, not to 8.
    for (uint16_t index : canonical_) {
        const Kind kind = attributes_[index].kind;
        // Such an attribute makes the class unstorable and is left out of the size, but it still
        // gets a body offset below, and the description can still be used.
        if (canonical_group(kind) < 0) {
            storable_ = false;
            continue;
        }
        const int width = kind_width(kind);
        if (width >= 4) end = round_up_4(end);
        end += width;
    }
    size_ = array_storage_ ? 0 : round_up_4(end);

    // Bodies hold the attributes in the reverse canonical order, packed.
    body_offsets_.assign(attributes_.size(), 0);
    body_widths_.assign(attributes_.size(), 0);
    for (size_t i = 0; i < attributes_.size(); ++i) body_widths_[i] = uint8_t(kind_width(attributes_[i].kind));
    // A class without parameters gets the width of a reference here, so the value means something
    // only for array storage.
    element_width_ = kind_width(element_kind());
    int32_t offset = 0;
    // Nothing is rounded here, so the body can be smaller than size_. For MAP_POSITION, y lies at
    // 0 and x at 4, the reverse of the canonical order.
    for (auto it = canonical_.rbegin(); it != canonical_.rend(); ++it) {
        body_offsets_[*it] = offset;
        offset += kind_width(attributes_[*it].kind);
    }
    body_size_ = offset;
}

int ClassDescription::attribute_index(std::string_view name) const
{
    for (size_t i = 0; i < attributes_.size(); ++i)
        if (attributes_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Compares addresses, so each class must have a single description object, and two derivations of
// one generic class do not conform to each other.
bool ClassDescription::conforms_to(const ClassDescription& ancestor) const
{
    for (const ClassDescription* c = this; c; c = c->parent_)
        if (c == &ancestor) return true;
    return false;
}

// Shows kinds only, so a list of UNIT reads LINKED_LIST [reference]; TypeExpression::text gives
// the declared parameter types.
std::string ClassDescription::type_name() const
{
    if (parameters_.empty()) return name_;
    std::string text = name_ + " [";
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (i) text += ", ";
        text += kind_name(parameters_[i]);
    }
    return text + "]";
}

std::string TypeExpression::text() const
{
    // Applies only to the outermost type; an unnamed parameter inside a generic type is written
    // ANY.
    if (!type) return "NONE";
    if (!type->is_generic()) return type->name();
    std::string text = type->name() + " [";
    // Counts reference parameters only, since the expression lists types for those alone. With
    // kinds INTEGER and reference and the one parameter UNIT, the text ends in [INTEGER, UNIT].
    size_t next = 0;
    for (size_t i = 0; i < type->parameters().size(); ++i) {
        if (i) text += ", ";
        const Kind kind = type->parameters()[i];
        if (kind != Kind::reference)
            text += kind_name(kind);
        else if (next < parameters.size() && parameters[next].type)
            text += parameters[next++].text();
        else {
            // An unnamed parameter still uses up its place, so the next reference kind is matched
            // with its own type.
            ++next;
            text += "ANY"; // not named: any object
        }
    }
    return text + "]";
}

// Stricter than comparing texts: a list with no parameters and one with a single unnamed parameter
// both read LINKED_LIST [ANY], yet are unequal.
bool operator==(const TypeExpression& a, const TypeExpression& b)
{
    return a.type == b.type && a.parameters == b.parameters;
}

// ------------------------------------------------------------------------------ default record fields

void Stored::store_fields(GraphWriter& graph, std::span<FieldValue> fields) const
{
    // Entries of attributes without a binding are left as the caller set them. The span must reach
    // the highest bound index.
    for (const BoundAttribute& bound : stored_class().bound_attributes())
        fields[bound.attribute] = bound.binding->store(*this, graph);
}

// The bodies of a record's own class, or of a class derived from the object's, hold the object's attributes
// under the same indices.
void Stored::retrieve_fields(GraphReader& graph, const RecordView& record)
{
    // Offsets must come from the record's class, because an heir's attributes shift them. If an
    // heir of MAP_POSITION adds an INTEGER z, x moves from 4 to 8 while its index stays the same.
    const ClassDescription& layout = record.type();
    const uint8_t* body = record.body();
    for (const BoundAttribute& bound : stored_class().bound_attributes())
        bound.binding->retrieve(*this, {little_endian::get(body + layout.body_offset(bound.attribute), bound.width)},
                                graph);
}

namespace {
// A reader of an empty graph: every reference reads as none.
class EmptyGraphReader final : public GraphReader {
public:
    EmptyGraphReader() : GraphReader(nullptr) {}
    const std::shared_ptr<Stored>& shared(int32_t, std::shared_ptr<Stored> (*)(const RecordView&)) override
    {
        return none_;
    }
    [[noreturn]] void reject(const std::string& text) const override { throw std::logic_error(text); }

private:
    // A member, because shared returns a reference that must outlive the call.
    const std::shared_ptr<Stored> none_;
};
} // namespace

// Retrieves identity 0 into each bound reference: shared pointers become null, texts empty, and
// objects held by value are replaced by new empty ones. Basic values keep their contents.
void Stored::clear_references()
{
    EmptyGraphReader empty;
    for (const AttributeDescription& attribute : stored_class().attributes())
        if (attribute.binding && attribute.kind == Kind::reference)
            attribute.binding->retrieve(*this, FieldValue{}, empty);
}

void GraphReader::reject_record(const std::optional<RecordView>& record, const ClassDescription& type) const
{
    reject("Retrieve: " + (record ? record->type().type_name() : std::string("no record")) + " where " +
           type.type_name() + " is expected.");
}

void for_each_attribute(const Stored& object,
                        FunctionRef<void(const AttributeDescription&, const AttributeValue&)> visit)
{
    // An attribute without a binding is still visited, with monostate, which is also what an
    // optional text of none gives.
    for (const AttributeDescription& attribute : object.stored_class().attributes())
        visit(attribute, attribute.binding ? attribute.binding->value(object) : AttributeValue{});
}

// -------------------------------------------------------------------------------------------- registry

namespace {

using InstantiationFactory = std::shared_ptr<Stored> (*)();

// The two vectors of function pointers only grow, and each counter tells how many entries have
// been resolved. Descriptions are pointed to, not owned.
struct Registry {
    std::mutex mutex;
    std::vector<const ClassDescription& (*)()> classes;
    std::vector<std::pair<TypeExpression (*)(), InstantiationFactory>> instantiations;
    // Resolved on demand, after static initialisation has registered everything.
    size_t classes_resolved = 0;
    size_t instantiations_resolved = 0;
    bool library_added = false;
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::vector<const ClassDescription*>, std::less<>> by_name;
    std::vector<const ClassDescription*> all;
    std::unordered_map<std::string, InstantiationFactory> by_type;

    // Adding the same description again does nothing. A different one under a taken name is
    // accepted only if those already there are generic with other kinds, as LINKED_LIST of INTEGER
    // beside LINKED_LIST of references.
    void add(const ClassDescription* description)
    {
        auto& named = by_name[description->name()];
        if (std::find(named.begin(), named.end(), description) != named.end()) return;
        for (const ClassDescription* other : named)
            if (!other->is_generic() || other->parameters() == description->parameters())
                throw std::logic_error("two stored classes are named " + description->type_name());
        named.push_back(description);
        all.push_back(description);
    }

    // The caller must hold the mutex. The functions called from here must not use the registry
    // themselves, as the mutex is not recursive.
    void resolve()
    {
        if (!library_added) {
            library_added = true;
            for (const ClassDescription* description : library_stored_classes()) add(description);
        }
        // The counter advances only after add succeeds, so a clash of names is thrown again at the
        // next lookup. Classes registered after a lookup are picked up by the following one.
        for (; classes_resolved < classes.size(); ++classes_resolved) add(&classes[classes_resolved]());
        for (; instantiations_resolved < instantiations.size(); ++instantiations_resolved) {
            auto [type, create] = instantiations[instantiations_resolved];
            // emplace keeps the first factory when a type text is registered twice.
            by_type.emplace(type().text(), create);
        }
    }
};

Registry& registry()
{
    // Built at the first call, so static initialisers in any source file can register, whatever
    // order they run in.
    static Registry instance;
    return instance;
}

} // namespace

bool register_stored_class(const ClassDescription& (*description)())
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.classes.push_back(description);
    return true;
}

bool register_stored_instantiation(TypeExpression (*type)(), std::shared_ptr<Stored> (*create)())
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.instantiations.emplace_back(type, create);
    return true;
}

// Returns a copy, which stays valid after the lock is released even if the registry grows.
std::vector<const ClassDescription*> stored_classes_named(std::string_view name)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.resolve();
    auto found = r.by_name.find(name);
    return found == r.by_name.end() ? std::vector<const ClassDescription*>{} : found->second;
}

// The factory runs after the lock is released, so it may use the registry itself. An unregistered
// type gives nullptr.
std::shared_ptr<Stored> create_instantiation(const TypeExpression& type)
{
    Registry& r = registry();
    InstantiationFactory create = nullptr;
    {
        std::lock_guard lock(r.mutex);
        r.resolve();
        auto found = r.by_type.find(type.text());
        if (found != r.by_type.end()) create = found->second;
    }
    return create ? create() : nullptr;
}

std::vector<const ClassDescription*> all_stored_classes()
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.resolve();
    std::vector<const ClassDescription*> all = r.all;
    // Registration order can vary with static initialisation, so the copy is sorted. Derivations
    // of one name compare by kind code; the code for reference is negative and comes first.
    std::sort(all.begin(), all.end(), [](const ClassDescription* a, const ClassDescription* b) {
        if (a->name() != b->name()) return a->name() < b->name();
        return a->parameters() < b->parameters();
    });
    return all;
}

} // namespace qvk
