// Stored classes: how an object of the game describes itself so that campaign files, saved games, sprite data
// and network messages can hold it, and so that one generic routine can copy it.
//
// Every stored class says once, in its description, its stored class name (upper case, as written in the
// files), its parent's description and its own attributes, each given by a member pointer. The kind of each
// attribute comes from the member's C++ type:
//
//     bool -> BOOLEAN     int32_t -> INTEGER     float -> REAL     double -> DOUBLE     char -> CHARACTER
//     std::string, std::optional<std::string>    -> reference to a STRING (nullopt is none)
//     std::shared_ptr<X>, X a stored class         -> reference; the same object reached twice is one record
//     X held by value, X a stored class            -> reference to a record of its own (lists, dates, ...)
//
// The lists, arrays, maps, dates and times of stored_containers.h are stored classes too. A model class:
//
//     // map_position.h
//     class MapPosition : public Stored {
//     public:
//         int32_t x = 0;
//         int32_t y = 0;
//         QVK_STORED_CLASS(MapPosition)
//     };
//
//     // map_position.cpp
//     const ClassDescription& MapPosition::description()
//     {
//         static const ClassDescription d = describe<MapPosition>("MAP_POSITION",
//             attribute("x", &MapPosition::x),
//             attribute("y", &MapPosition::y));
//         return d;
//     }
//
// A derived class passes its parent's description after the name and lists only its own attributes:
//
//     describe<Tile>("TILE", MapObject::description(), attribute("country_id", &Tile::country_id), ...)
//
// The class needs a public default constructor unless it is abstract (then no object of it is ever read).
// The order in which attributes are listed does not matter: the stored order is computed from names and kinds.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "support/function_ref.h"

namespace qvk {

// The kinds of stored values. The numbers are the kind codes that type lines carry for generic parameters.
enum class Kind : int32_t {
    reference = -134217728,
    character = 134217728,
    boolean = 67108864,
    integer = 268435456,
    real = 402653184,
    double_real = 536870912,
    pointer = 1073741824,
    integer_8 = 201326592,
    integer_16 = 335544320,
    integer_64 = 603979776,
    natural_8 = 805306368,
    natural_16 = 872415232,
    natural_32 = 939524096,
    natural_64 = 1006632960,
    wide_character = 469762048,
};

// The width of a value of the kind in a record's body; 0 for a code that names no kind.
int kind_width(Kind kind);

// The kind's own name ("INTEGER", "reference", ...), for messages.
std::string_view kind_name(Kind kind);

class ClassDescription;
class GraphWriter;
class GraphReader;
class Stored;

// One stored value as it travels between an object and a record: a basic value or the identity of the
// record that a reference names (0: none).
struct FieldValue {
    uint64_t bits = 0;

    static FieldValue of(bool value) { return {value ? 1u : 0u}; }
    static FieldValue of(char value) { return {static_cast<uint8_t>(value)}; }
    static FieldValue of(int32_t value) { return {static_cast<uint32_t>(value)}; }
    static FieldValue of(float value)
    {
        uint32_t raw;
        std::memcpy(&raw, &value, 4);
        return {raw};
    }
    static FieldValue of(double value)
    {
        uint64_t raw;
        std::memcpy(&raw, &value, 8);
        return {raw};
    }
    static FieldValue identity(int32_t identity) { return of(identity); }

    bool as_boolean() const { return (bits & 0xFF) != 0; } // any nonzero byte is true
    char as_character() const { return static_cast<char>(bits & 0xFF); }
    int32_t as_integer() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    float as_real() const
    {
        uint32_t raw = static_cast<uint32_t>(bits);
        float value;
        std::memcpy(&value, &raw, 4);
        return value;
    }
    double as_double() const
    {
        double value;
        std::memcpy(&value, &bits, 8);
        return value;
    }
    int32_t as_identity() const { return as_integer(); }

    friend bool operator==(FieldValue, FieldValue) = default;
};

// The full type of a record: its class (for a generic class, the derivation) and, for a generic derivation
// with reference parameters, the declared types of those parameters (LINKED_LIST [UNIT]: the derivation
// LINKED_LIST of references, with UNIT as its parameter).
struct TypeExpression {
    const ClassDescription* type = nullptr;
    std::vector<TypeExpression> parameters;

    std::string text() const; // "LINKED_LIST [UNIT]"
    friend bool operator==(const TypeExpression&, const TypeExpression&);
};

// The C++-level view of one attribute's value, for the generic walk.
//   basic kinds: the value; references: the object referred to (nullptr for none), or the text of a string.
using AttributeValue =
    std::variant<std::monostate, bool, char, int32_t, float, double, const Stored*, std::string_view>;

// How one attribute is read from and written into an object; made by `attribute` from a member pointer.
class AttributeBinding {
public:
    virtual ~AttributeBinding() = default;
    virtual FieldValue store(const Stored& object, GraphWriter& graph) const = 0;
    virtual void retrieve(Stored& object, FieldValue value, GraphReader& graph) const = 0;
    virtual AttributeValue value(const Stored& object) const = 0;
};

// One attribute of a class: its stored name, its kind and (for classes of the game) the member it lives in.
// The library classes describe attributes without members; their objects lay out their records themselves.
struct AttributeDescription {
    std::string name;
    Kind kind = Kind::integer;
    std::shared_ptr<const AttributeBinding> binding;
};

// An attribute that a member holds, as the record loops read and write it: its binding, its index and the
// bytes it takes in a body.
struct BoundAttribute {
    const AttributeBinding* binding;
    uint16_t attribute;
    uint8_t width;
};

// The description of one stored class, or of one derivation of a generic library class.
class ClassDescription {
public:
    using Factory = std::shared_ptr<Stored> (*)();

    // Prefer `describe` below; this is the general form that the library classes use.
    //   parameters: the kind codes of a generic derivation (empty for other classes)
    //   array_storage: the class is raw element storage (SPECIAL), its element kind the one parameter
    ClassDescription(std::string name, const ClassDescription* parent, std::vector<AttributeDescription> own,
                     Factory factory, std::vector<Kind> parameters = {}, bool array_storage = false);
    ClassDescription(const ClassDescription&) = delete;
    ClassDescription& operator=(const ClassDescription&) = delete;

    const std::string& name() const { return name_; }
    const ClassDescription* parent() const { return parent_; }
    const std::vector<Kind>& parameters() const { return parameters_; }
    bool is_generic() const { return !parameters_.empty(); }
    bool has_reference_parameter() const { return has_reference_parameter_; }
    bool is_array_storage() const { return array_storage_; }
    Kind element_kind() const { return parameters_.empty() ? Kind::reference : parameters_.front(); }

    // Every attribute, the parent's first, in the order the classes listed them.
    const std::vector<AttributeDescription>& attributes() const { return attributes_; }
    // The attributes that members hold, in the same order.
    const std::vector<BoundAttribute>& bound_attributes() const { return bound_; }
    // Index of an attribute by name, or -1.
    int attribute_index(std::string_view name) const;
    // Attribute indices in canonical order: references, CHARACTER, BOOLEAN, INTEGER, REAL, POINTER, DOUBLE,
    // by name within each group. Bodies hold them in the reverse of this order.
    const std::vector<uint16_t>& canonical_order() const { return canonical_; }
    // How many attributes are references: the first ones of the canonical order of a storable class.
    size_t reference_count() const { return reference_count_; }
    // The object size of the type line, by the size rule (0 for array storage).
    int32_t size() const { return size_; }
    // Bytes of a record body and where each attribute (by index) lies in it.
    int32_t body_size() const { return body_size_; }
    int32_t body_offset(size_t attribute) const { return body_offsets_[attribute]; }
    // The bytes an attribute (by index) takes in a body, and an element of array storage.
    int body_width(size_t attribute) const { return body_widths_[attribute]; }
    int element_width() const { return element_width_; }
    // False when an attribute has a kind that no class of the game may use.
    bool is_storable() const { return storable_; }

    // The full type of a record of the class that names no parameters: the class alone.
    const TypeExpression& bare_type() const { return bare_type_; }

    // A new empty object of the class; nullptr for an abstract class and for library derivations.
    std::shared_ptr<Stored> create() const { return factory_ ? factory_() : nullptr; }
    // True when this class is `ancestor` or inherits from it.
    bool conforms_to(const ClassDescription& ancestor) const;
    // "LINKED_LIST [INTEGER]", "UNIT": the name with the derivation's kinds, for messages.
    std::string type_name() const;

private:
    std::string name_;
    const ClassDescription* parent_;
    std::vector<AttributeDescription> attributes_;
    std::vector<BoundAttribute> bound_;
    Factory factory_;
    std::vector<Kind> parameters_;
    bool array_storage_;
    bool has_reference_parameter_ = false;
    std::vector<uint16_t> canonical_;
    size_t reference_count_ = 0;
    std::vector<int32_t> body_offsets_;
    std::vector<uint8_t> body_widths_;
    int element_width_ = 0;
    int32_t size_ = 0;
    int32_t body_size_ = 0;
    bool storable_ = true;
    TypeExpression bare_type_{this, {}};
};

namespace detail {
struct StoredMarks;
}

// Every object that a stored graph can hold.
class Stored {
public:
    Stored() = default;
    Stored(const Stored&) {} // a copy is a new object: it has no mark of its own yet
    Stored& operator=(const Stored&) { return *this; }
    virtual ~Stored() = default;
    virtual const ClassDescription& stored_class() const = 0;

    // The full type of the object's record; a generic library class adds its parameters.
    virtual const TypeExpression& stored_type() const { return stored_class().bare_type(); }

    // The fields of the object's record, in the order of `stored_class().attributes()`, and back. The
    // defaults walk the description's attributes; only the library classes, whose records are laid out
    // differently from their C++ form (cells, areas), override them.
    virtual void store_fields(GraphWriter& graph, std::span<FieldValue> fields) const;
    virtual void retrieve_fields(GraphReader& graph, const class RecordView& record);

    // Lets go of every object this one refers to, so that a graph with cycles can be freed (the reader does
    // it to the objects of a graph it rejects).
    virtual void clear_references();

private:
    friend struct detail::StoredMarks;
    // The identity of the object's record while a graph that holds it is being written; 0 otherwise.
    mutable int32_t stored_mark_ = 0;
};

// ---- reading and writing records; used by the value mapping below and by the library classes ----

// One record of a stored graph, as the reader sees it.
class RecordView {
public:
    RecordView(const class StoredForm& form, uint32_t index) : form_(&form), index_(index) {}

    const ClassDescription& type() const;
    int32_t identity() const;
    FieldValue field(size_t attribute) const; // by attribute index of type()
    int32_t element_count() const;            // array storage
    FieldValue element(size_t index) const;   // array storage
    std::string_view characters() const;      // array storage of CHARACTER
    const uint8_t* body() const;              // the record's body as stored
    uint32_t index() const { return index_; }

private:
    const StoredForm* form_;
    uint32_t index_;
};

// Builds the records of a graph from its objects.
class GraphWriter {
public:
    virtual ~GraphWriter() = default;
    // The identity of an object that may be reached more than once: one record however often it is reached.
    virtual int32_t shared(const Stored* object) = 0;
    // A record of its own for a value held in place (a list member, a date member).
    virtual int32_t value(const Stored& object) = 0;
    // A STRING record and its area.
    virtual int32_t text(std::string_view text) = 0;
    // An array storage record of CHARACTER (a STRING's area).
    virtual int32_t characters(std::string_view area) = 0;
    // Records that a library class lays out itself: reserve identities first when records refer to each
    // other (list cells), then fill each with its fields in the order of its class's attributes.
    virtual int32_t reserve(const TypeExpression& type, size_t count = 1) = 0;
    virtual void fill(int32_t identity, std::span<const FieldValue> fields) = 0;
    // An array storage record (SPECIAL) with its elements.
    virtual int32_t array(const TypeExpression& type, std::span<const FieldValue> elements) = 0;
};

// Builds the objects of a graph from its records (a form's). Every rejection throws qvk::Failure with a text.
class GraphReader {
public:
    // A reader of no form finds no record: every reference reads as none.
    explicit GraphReader(const class StoredForm* form) : form_(form) {}
    virtual ~GraphReader() = default;
    // The record of an identity; none for 0 and for an identity that has no record.
    std::optional<RecordView> find(int32_t identity) const;
    // The object of a record that may be reached more than once; created at the first request, filled
    // after it. `create` makes the empty object for a record. The reference stays as long as the reader.
    virtual const std::shared_ptr<Stored>& shared(int32_t identity,
                                                  std::shared_ptr<Stored> (*create)(const RecordView&)) = 0;
    // Fills an object held in place from its record now.
    void fill_value(Stored& object, const RecordView& record);
    // The text of a STRING record; the empty text for none.
    std::string text(int32_t identity) const;
    size_t record_count() const;
    [[noreturn]] virtual void reject(const std::string& text) const = 0;

    // The record of an identity, which must be of the class (or a derivation with these kinds) given.
    RecordView expect(int32_t identity, const ClassDescription& type) const;
    // The object of a reference, as the C++ type X; a record of another class is rejected.
    template <class X>
    std::shared_ptr<X> object(int32_t identity);

private:
    // Rejects the record found (or none) where a record of the class is expected.
    void reject_record(const std::optional<RecordView>& record, const ClassDescription& type) const;

    const class StoredForm* form_;
};

// ---- how each C++ member type maps onto a stored value ----

template <class T, class Enable = void>
struct StoredValue; // not defined: the format cannot hold this member type

template <class T, Kind K>
struct BasicStoredValue {
    static constexpr Kind kind = K;
    static FieldValue store(const T& value, GraphWriter&) { return FieldValue::of(value); }
    static AttributeValue view(const T& value) { return value; }
};

template <>
struct StoredValue<bool> : BasicStoredValue<bool, Kind::boolean> {
    static void retrieve(bool& value, FieldValue field, GraphReader&) { value = field.as_boolean(); }
};
template <>
struct StoredValue<char> : BasicStoredValue<char, Kind::character> {
    static void retrieve(char& value, FieldValue field, GraphReader&) { value = field.as_character(); }
};
template <>
struct StoredValue<int32_t> : BasicStoredValue<int32_t, Kind::integer> {
    static void retrieve(int32_t& value, FieldValue field, GraphReader&) { value = field.as_integer(); }
};
template <>
struct StoredValue<float> : BasicStoredValue<float, Kind::real> {
    static void retrieve(float& value, FieldValue field, GraphReader&) { value = field.as_real(); }
};
template <>
struct StoredValue<double> : BasicStoredValue<double, Kind::double_real> {
    static void retrieve(double& value, FieldValue field, GraphReader&) { value = field.as_double(); }
};

// A coded field (a scoped enum over int32_t) is stored as its number, an INTEGER like any other.
template <class E>
struct StoredValue<E, std::enable_if_t<std::is_enum_v<E> && std::is_same_v<std::underlying_type_t<E>, int32_t>>> {
    static constexpr Kind kind = Kind::integer;
    static FieldValue store(const E& value, GraphWriter&) { return FieldValue::of(static_cast<int32_t>(value)); }
    static void retrieve(E& value, FieldValue field, GraphReader&) { value = static_cast<E>(field.as_integer()); }
    static AttributeValue view(const E& value) { return static_cast<int32_t>(value); }
};

const ClassDescription& string_description(); // STRING

// A text. A string that a file holds as none reads as the empty text; a text is always written as a STRING.
template <>
struct StoredValue<std::string> {
    static constexpr Kind kind = Kind::reference;
    static TypeExpression type() { return {&string_description(), {}}; }
    static FieldValue store(const std::string& value, GraphWriter& graph)
    {
        return FieldValue::identity(graph.text(value));
    }
    static void retrieve(std::string& value, FieldValue field, GraphReader& graph)
    {
        value = graph.text(field.as_identity());
    }
    static AttributeValue view(const std::string& value) { return std::string_view(value); }
};

// A text that may be none.
template <>
struct StoredValue<std::optional<std::string>> {
    static constexpr Kind kind = Kind::reference;
    static TypeExpression type() { return {&string_description(), {}}; }
    static FieldValue store(const std::optional<std::string>& value, GraphWriter& graph)
    {
        return FieldValue::identity(value ? graph.text(*value) : 0);
    }
    static void retrieve(std::optional<std::string>& value, FieldValue field, GraphReader& graph)
    {
        if (graph.find(field.as_identity()))
            value = graph.text(field.as_identity());
        else
            value.reset();
    }
    static AttributeValue view(const std::optional<std::string>& value)
    {
        if (!value) return std::monostate{};
        return std::string_view(*value);
    }
};

namespace detail {
template <class X, class = void>
struct has_static_stored_type : std::false_type {};
template <class X>
struct has_static_stored_type<X, std::void_t<decltype(X::static_stored_type())>> : std::true_type {};

template <class X, class = void>
struct has_create_stored : std::false_type {};
template <class X>
struct has_create_stored<X, std::void_t<decltype(X::create_stored(std::declval<const RecordView&>()))>>
    : std::true_type {};
} // namespace detail

// The declared type of a stored class X, as a generic parameter: its description, or for a library template
// its derivation with its own parameters; none for Stored itself, which stands for any object.
template <class X>
TypeExpression declared_type()
{
    if constexpr (std::is_same_v<X, Stored>)
        return {}; // any object: the parameter is left unnamed (ANY)
    else if constexpr (detail::has_static_stored_type<X>::value)
        return X::static_stored_type();
    else
        return {&X::description(), {}};
}

// The empty object for a record, where the C++ type asks for an X: a class of the game is made from the
// record's own class (which may be an heir of X); a library template makes its own instantiation.
template <class X>
std::shared_ptr<Stored> create_for(const RecordView& record)
{
    if constexpr (detail::has_create_stored<X>::value)
        return X::create_stored(record);
    else if constexpr (detail::has_static_stored_type<X>::value)
        return std::make_shared<X>();
    else
        return record.type().create();
}

// A reference to an object that may be shared; none is nullptr.
template <class X>
struct StoredValue<std::shared_ptr<X>, std::enable_if_t<std::is_base_of_v<Stored, X>>> {
    static constexpr Kind kind = Kind::reference;
    static TypeExpression type() { return declared_type<X>(); }
    static FieldValue store(const std::shared_ptr<X>& value, GraphWriter& graph)
    {
        return FieldValue::identity(graph.shared(value.get()));
    }
    static void retrieve(std::shared_ptr<X>& value, FieldValue field, GraphReader& graph)
    {
        value = graph.object<X>(field.as_identity());
    }
    static AttributeValue view(const std::shared_ptr<X>& value) { return static_cast<const Stored*>(value.get()); }
};

// A stored class held by value: a record of its own; none reads as an empty object.
template <class X>
struct StoredValue<X, std::enable_if_t<std::is_base_of_v<Stored, X>>> {
    static constexpr Kind kind = Kind::reference;
    static TypeExpression type() { return declared_type<X>(); }
    static FieldValue store(const X& value, GraphWriter& graph) { return FieldValue::identity(graph.value(value)); }
    static void retrieve(X& value, FieldValue field, GraphReader& graph)
    {
        value = X();
        if (graph.find(field.as_identity())) {
            RecordView record = graph.expect(field.as_identity(), value.stored_class());
            graph.fill_value(value, record);
        }
    }
    static AttributeValue view(const X& value) { return static_cast<const Stored*>(&value); }
};

template <class X>
std::shared_ptr<X> GraphReader::object(int32_t identity)
{
    const std::shared_ptr<Stored>& object = shared(identity, &create_for<X>);
    if constexpr (std::is_same_v<X, Stored>) {
        return object;
    } else {
        if (!object) return nullptr;
        X* typed = dynamic_cast<X*>(object.get());
        if (!typed)
            reject("Retrieve: " + object->stored_type().text() + " where " + declared_type<X>().text() +
                   " is expected.");
        return std::shared_ptr<X>(object, typed);
    }
}

// ---- building descriptions ----

template <class C, class M>
class MemberBinding final : public AttributeBinding {
public:
    explicit MemberBinding(M C::*member) : member_(member) {}
    FieldValue store(const Stored& object, GraphWriter& graph) const override
    {
        return StoredValue<M>::store(static_cast<const C&>(object).*member_, graph);
    }
    void retrieve(Stored& object, FieldValue value, GraphReader& graph) const override
    {
        StoredValue<M>::retrieve(static_cast<C&>(object).*member_, value, graph);
    }
    AttributeValue value(const Stored& object) const override
    {
        return StoredValue<M>::view(static_cast<const C&>(object).*member_);
    }

private:
    M C::*member_;
};

// One attribute of a described class: its stored name and its member; the kind follows from the member.
template <class C, class M>
AttributeDescription attribute(std::string name, M C::*member)
{
    static_assert(std::is_base_of_v<Stored, C>, "attributes belong to stored classes");
    return {std::move(name), StoredValue<M>::kind, std::make_shared<MemberBinding<C, M>>(member)};
}

template <class C>
ClassDescription::Factory factory_of()
{
    if constexpr (std::is_abstract_v<C> || !std::is_default_constructible_v<C>)
        return nullptr;
    else
        return []() -> std::shared_ptr<Stored> { return std::make_shared<C>(); };
}

// The description of a class of the game without a stored parent.
template <class C, class... Attributes>
ClassDescription describe(std::string name, Attributes&&... attributes)
{
    return ClassDescription(std::move(name), nullptr, {std::forward<Attributes>(attributes)...}, factory_of<C>());
}

// The description of a class that inherits the attributes of `parent`.
template <class C, class... Attributes>
ClassDescription describe(std::string name, const ClassDescription& parent, Attributes&&... attributes)
{
    return ClassDescription(std::move(name), &parent, {std::forward<Attributes>(attributes)...}, factory_of<C>());
}

// ---- the registry that the reader resolves class names with ----

// Makes a class known by its stored name (register_stored_classes does it for every class of the game; a
// second registration of the same class changes nothing).
bool register_stored_class(const ClassDescription& (*description)());
// Makes an instantiation of a library template known by its full type (a GAME_LIST [GAME_OBJECT] root).
bool register_stored_instantiation(TypeExpression (*type)(), std::shared_ptr<Stored> (*create)());

// The known classes of a stored name: one, or for a generic class each of its derivations.
std::vector<const ClassDescription*> stored_classes_named(std::string_view name);
// The object for a record of a generic derivation when no C++ type asks for a particular one.
std::shared_ptr<Stored> create_instantiation(const TypeExpression& type);
// Every known class and derivation, in a fixed order.
std::vector<const ClassDescription*> all_stored_classes();

// ---- the generic walk ----

// Visits each attribute of the object (the parent's first) with its description and its current value.
void for_each_attribute(const Stored& object,
                        FunctionRef<void(const AttributeDescription&, const AttributeValue&)> visit);

} // namespace qvk

// Declares a stored class's description. Put it in the class body; define `Class::description()` with
// `describe`, and add the class to the game's list of stored classes (model/stored_classes.cpp) so that the
// reader knows it by its stored name.
#define QVK_STORED_CLASS(Class)                                                                                        \
public:                                                                                                                \
    static const ::qvk::ClassDescription& description();                                                               \
    const ::qvk::ClassDescription& stored_class() const override { return description(); }

// The records' forms, where a record's fields are read (RecordView::field and element are inline there).
#include "support/stored_graph.h"
