// The library classes of stored graphs: lists, arrays, maps, strings, dates, times, fonts and colours.
//
// In memory they are plain C++ containers with the game's interface (lists count from 1, arrays carry their
// bounds, maps are addressed by column and row). In a stored graph each is the record layout the files use:
//
//     LinkedList<T>        LINKED_LIST, its items in LINKABLE cells
//     GameList<T>          GAME_LIST (the game's own list, an heir of LINKED_LIST; references only)
//     SortedTwoWayList<T>  SORTED_TWO_WAY_LIST, its items in BI_LINKABLE cells
//     Array<T>             ARRAY with `lower` and `upper`, its items in a SPECIAL area
//     Map<T>               MAP, `width` x `height` cells row after row in a SPECIAL area
//     String               STRING exactly as stored (area, count); members use std::string instead
//     Date, Time, Font, ColorReference
//
// T is a reference (std::shared_ptr<X>, std::string, or a stored class held by value), int32_t or float.
// Hold a container by value when it always exists and belongs to one object; hold it through std::shared_ptr
// when it may be none or is shared (a map layer of lists: Map<std::shared_ptr<LinkedList<...>>>).
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "support/failure.h"
#include "support/stored_class.h"

namespace qvk {

// Descriptions of the library classes' derivations (kind: the element kind of the derivation).
const ClassDescription& special_description(Kind element);     // SPECIAL: reference, INTEGER, CHARACTER, REAL
const ClassDescription& array_description(Kind element);       // ARRAY: reference, INTEGER, REAL
const ClassDescription& linked_list_description(Kind element); // LINKED_LIST: reference, INTEGER, REAL
const ClassDescription& game_list_description();               // GAME_LIST of references
const ClassDescription& linkable_description(Kind element);    // LINKABLE: reference, INTEGER, REAL
const ClassDescription& bi_linkable_description();             // BI_LINKABLE of references
const ClassDescription& sorted_two_way_list_description();     // SORTED_TWO_WAY_LIST of references
const ClassDescription& map_description(Kind element);         // MAP: reference, INTEGER, REAL

// Attribute indices of the library records, in the order their descriptions list them.
namespace stored_fields {
enum String { string_area, string_object_comparison, string_count, string_internal_hash_code };
enum Array { array_area, array_object_comparison, array_lower, array_upper };
enum List { list_active, list_first_element, list_after, list_before, list_object_comparison, list_count };
enum Linkable { linkable_item, linkable_right }; // the same indices for every element kind
enum BiLinkable { bi_linkable_item, bi_linkable_left, bi_linkable_right };
enum SortedList {
    sorted_active,
    sorted_first_element,
    sorted_last_element,
    sorted_sublist,
    sorted_after,
    sorted_before,
    sorted_object_comparison,
    sorted_count
};
enum Map { map_area, map_object_comparison, map_height, map_lower, map_upper, map_width };
} // namespace stored_fields

namespace detail {
// A container index outside its bounds: a fault of the caller, reported like every failure.
[[noreturn]] void index_failure(const char* container, int64_t index, int64_t lower, int64_t upper);

template <class T>
std::vector<TypeExpression> element_parameters()
{
    if constexpr (StoredValue<T>::kind == Kind::reference)
        return {StoredValue<T>::type()};
    else
        return {};
}

// A full type made once: the writer asks for the full types of the containers' records (their own, their
// cells', their areas') at every record, and they never change.
template <TypeExpression (*make)()>
const TypeExpression& made_once()
{
    static const TypeExpression type = make();
    return type;
}

template <class T>
TypeExpression linkable_of()
{
    return {&linkable_description(StoredValue<T>::kind), element_parameters<T>()};
}
template <class T>
TypeExpression bi_linkable_of()
{
    return {&bi_linkable_description(), element_parameters<T>()};
}
template <class T>
TypeExpression area_of()
{
    return {&special_description(StoredValue<T>::kind), element_parameters<T>()};
}

// The full type of a library class's instantiation, and those of the records its containers lay out.
template <class C>
const TypeExpression& instantiation_type()
{
    return made_once<&C::static_stored_type>();
}
template <class T>
const TypeExpression& linkable_type()
{
    return made_once<&linkable_of<T>>();
}
template <class T>
const TypeExpression& bi_linkable_type()
{
    return made_once<&bi_linkable_of<T>>();
}
template <class T>
const TypeExpression& area_type()
{
    return made_once<&area_of<T>>();
}

// The SPECIAL area record of an array's or a map's items.
template <class T>
FieldValue store_area(const std::vector<T>& items, GraphWriter& graph)
{
    std::vector<FieldValue> elements;
    elements.reserve(items.size());
    for (const T& item : items) elements.push_back(StoredValue<T>::store(item, graph));
    return FieldValue::identity(graph.array(area_type<T>(), elements));
}

// The elements of an area record into `items`; the area must be of the element kind and hold `count` items.
template <class T>
void retrieve_elements(std::vector<T>& items, int64_t count, int32_t area, GraphReader& graph)
{
    items.clear();
    if (count == 0 && !graph.find(area)) return;
    RecordView record = graph.expect(area, *area_type<T>().type);
    if (count < 0 || count > record.element_count())
        graph.reject("Retrieve: " + record.type().type_name() + " holds fewer elements than its container counts.");
    items.resize(static_cast<size_t>(count));
    for (size_t i = 0; i < items.size(); ++i) StoredValue<T>::retrieve(items[i], record.element(i), graph);
}

// The items of a chain of list cells (LINKABLE or BI_LINKABLE) that starts at `first`: exactly `count`
// cells, the last one without a right neighbour, so a damaged chain (a loop, a short or long chain) is
// rejected instead of followed.
template <class T>
void retrieve_cells(std::vector<T>& items, int32_t count, int32_t first, const ClassDescription& cell_class,
                    int right_field, GraphReader& graph)
{
    items.clear();
    if (count < 0 || static_cast<size_t>(count) > graph.record_count())
        graph.reject("Retrieve: a list counts more items than the graph holds.");
    items.resize(static_cast<size_t>(count));
    int32_t cell = first;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!graph.find(cell)) graph.reject("Retrieve: a list has fewer cells than its count.");
        RecordView record = graph.expect(cell, cell_class);
        StoredValue<T>::retrieve(items[i], record.field(stored_fields::linkable_item), graph);
        cell = record.field(right_field).as_identity();
    }
    if (graph.find(cell)) graph.reject("Retrieve: a list has more cells than its count.");
}
} // namespace detail

// ---------------------------------------------------------------------------------------------- lists

// A list of items counted from 1, stored as LINKED_LIST.
template <class T>
class LinkedList : public Stored {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    LinkedList() { (void)registered_; }
    LinkedList(std::initializer_list<T> items) : items_(items) { (void)registered_; }

    int32_t count() const { return static_cast<int32_t>(items_.size()); }
    bool is_empty() const { return items_.empty(); }
    bool valid_index(int32_t i) const { return i >= 1 && i <= count(); }

    const T& i_th(int32_t i) const { return items_[checked(i)]; }
    T& i_th(int32_t i) { return items_[checked(i)]; }
    const T& first() const { return i_th(1); }
    const T& last() const { return i_th(count()); }

    void extend(T item) { items_.push_back(std::move(item)); }
    void put_front(T item) { items_.insert(items_.begin(), std::move(item)); }
    void put_i_th(T item, int32_t i) { items_[checked(i)] = std::move(item); }
    // Inserts so that the item becomes item number i (1 to count + 1).
    void insert_at(T item, int32_t i)
    {
        if (i != count() + 1) checked(i);
        items_.insert(items_.begin() + (i - 1), std::move(item));
    }
    void remove_i_th(int32_t i) { items_.erase(items_.begin() + checked(i)); }
    // Removes the first item equal to `item` (the same object, for references); false when there is none.
    bool prune(const T& item)
    {
        auto found = std::find(items_.begin(), items_.end(), item);
        if (found == items_.end()) return false;
        items_.erase(found);
        return true;
    }
    void wipe_out() { items_.clear(); }
    bool has(const T& item) const { return index_of(item) != 0; }
    // The number of the first item equal to `item`, 0 when there is none.
    int32_t index_of(const T& item) const
    {
        auto found = std::find(items_.begin(), items_.end(), item);
        return found == items_.end() ? 0 : static_cast<int32_t>(found - items_.begin()) + 1;
    }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    std::vector<T>& items() { return items_; }
    const std::vector<T>& items() const { return items_; }

    friend bool operator==(const LinkedList& a, const LinkedList& b) { return a.items_ == b.items_; }

    // ---- stored form ----
    static TypeExpression static_stored_type()
    {
        return {&linked_list_description(StoredValue<T>::kind), detail::element_parameters<T>()};
    }
    static std::shared_ptr<Stored> create_stored(const RecordView& record);
    const ClassDescription& stored_class() const override { return *stored_type().type; }
    const TypeExpression& stored_type() const override { return detail::instantiation_type<LinkedList>(); }

    void store_fields(GraphWriter& graph, std::span<FieldValue> fields) const override
    {
        using namespace stored_fields;
        const int32_t first = items_.empty() ? 0 : graph.reserve(detail::linkable_type<T>(), items_.size());
        for (size_t i = 0; i < items_.size(); ++i) {
            FieldValue cell_fields[2];
            cell_fields[linkable_item] = StoredValue<T>::store(items_[i], graph);
            cell_fields[linkable_right] = FieldValue::identity(i + 1 < items_.size() ? first + int32_t(i) + 1 : 0);
            graph.fill(first + int32_t(i), cell_fields);
        }
        // A list whose cursor stands on its first item (before the first for an empty list).
        fields[list_active] = FieldValue::identity(first);
        fields[list_first_element] = FieldValue::identity(first);
        fields[list_after] = FieldValue::of(false);
        fields[list_before] = FieldValue::of(items_.empty());
        fields[list_object_comparison] = FieldValue::of(false);
        fields[list_count] = FieldValue::of(count());
    }
    void retrieve_fields(GraphReader& graph, const RecordView& record) override
    {
        using namespace stored_fields;
        detail::retrieve_cells(items_, record.field(list_count).as_integer(),
                               record.field(list_first_element).as_identity(), *detail::linkable_type<T>().type,
                               linkable_right, graph);
    }
    void clear_references() override { items_.clear(); }

protected:
    size_t checked(int32_t i) const
    {
        if (!valid_index(i)) detail::index_failure("list", i, 1, count());
        return static_cast<size_t>(i - 1);
    }

    std::vector<T> items_;

private:
    static std::shared_ptr<Stored> create_default() { return std::make_shared<LinkedList>(); }
    // Not const: GCC would reckon a const flag's first value where an instantiation is only declared (extern
    // template), and the registration is no constant.
    static inline bool registered_ = register_stored_instantiation(&static_stored_type, &create_default);
};

// The game's own list: a LinkedList of references stored under GAME_LIST.
template <class T>
class GameList : public LinkedList<T> {
    static_assert(StoredValue<T>::kind == Kind::reference, "a GAME_LIST holds references");

public:
    GameList() { (void)registered_; }
    GameList(std::initializer_list<T> items) : LinkedList<T>(items) { (void)registered_; }

    static TypeExpression static_stored_type() { return {&game_list_description(), detail::element_parameters<T>()}; }
    static std::shared_ptr<Stored> create_stored(const RecordView&) { return std::make_shared<GameList>(); }
    const ClassDescription& stored_class() const override { return game_list_description(); }
    const TypeExpression& stored_type() const override { return detail::instantiation_type<GameList>(); }

private:
    static std::shared_ptr<Stored> create_default() { return std::make_shared<GameList>(); }
    static inline bool registered_ = register_stored_instantiation(&static_stored_type, &create_default);
};

// A record of GAME_LIST read where a LinkedList of references is asked for becomes a GameList.
template <class T>
std::shared_ptr<Stored> LinkedList<T>::create_stored(const RecordView& record)
{
    if constexpr (StoredValue<T>::kind == Kind::reference) {
        if (&record.type() == &game_list_description()) return std::make_shared<GameList<T>>();
    }
    return std::make_shared<LinkedList<T>>();
}

// The order of a sorted list: by the items' own `<` (the objects', for references).
template <class T>
bool sorts_before(const T& a, const T& b)
{
    if constexpr (requires { *a < *b; })
        return *a < *b;
    else
        return a < b;
}

// A list of references counted from 1 that keeps its items in ascending order (by `<` of the objects);
// stored as SORTED_TWO_WAY_LIST with BI_LINKABLE cells. A stored list reads back in its stored order.
template <class T>
class SortedTwoWayList : public Stored {
    static_assert(StoredValue<T>::kind == Kind::reference, "a SORTED_TWO_WAY_LIST holds references");

public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    SortedTwoWayList() { (void)registered_; }

    int32_t count() const { return static_cast<int32_t>(items_.size()); }
    bool is_empty() const { return items_.empty(); }
    bool valid_index(int32_t i) const { return i >= 1 && i <= count(); }
    const T& i_th(int32_t i) const
    {
        if (!valid_index(i)) detail::index_failure("sorted list", i, 1, count());
        return items_[static_cast<size_t>(i - 1)];
    }
    const T& first() const { return i_th(1); }
    const T& last() const { return i_th(count()); }

    // Puts the item at its place in the order, after the items that are not greater.
    void extend(T item)
    {
        auto place = std::upper_bound(items_.begin(), items_.end(), item,
                                      [](const T& a, const T& b) { return sorts_before(a, b); });
        items_.insert(place, std::move(item));
    }
    // For rules that keep the order themselves (a build list puts a new name before its equals): puts the
    // item so that it becomes item number i (1 to count + 1), or replaces item number i in place.
    void insert_at(T item, int32_t i)
    {
        if (i != count() + 1) i_th(i);
        items_.insert(items_.begin() + (i - 1), std::move(item));
    }
    void put_i_th(T item, int32_t i)
    {
        i_th(i);
        items_[static_cast<size_t>(i - 1)] = std::move(item);
    }
    void remove_i_th(int32_t i)
    {
        i_th(i);
        items_.erase(items_.begin() + (i - 1));
    }
    bool prune(const T& item)
    {
        auto found = std::find(items_.begin(), items_.end(), item);
        if (found == items_.end()) return false;
        items_.erase(found);
        return true;
    }
    void wipe_out() { items_.clear(); }
    bool has(const T& item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const std::vector<T>& items() const { return items_; }

    friend bool operator==(const SortedTwoWayList& a, const SortedTwoWayList& b) { return a.items_ == b.items_; }

    // ---- stored form ----
    static TypeExpression static_stored_type()
    {
        return {&sorted_two_way_list_description(), detail::element_parameters<T>()};
    }
    const ClassDescription& stored_class() const override { return sorted_two_way_list_description(); }
    const TypeExpression& stored_type() const override { return detail::instantiation_type<SortedTwoWayList>(); }

    void store_fields(GraphWriter& graph, std::span<FieldValue> fields) const override
    {
        using namespace stored_fields;
        const int32_t n = count();
        const int32_t first = n == 0 ? 0 : graph.reserve(detail::bi_linkable_type<T>(), items_.size());
        for (int32_t i = 0; i < n; ++i) {
            FieldValue cell_fields[3];
            cell_fields[bi_linkable_item] = StoredValue<T>::store(items_[size_t(i)], graph);
            cell_fields[bi_linkable_left] = FieldValue::identity(i > 0 ? first + i - 1 : 0);
            cell_fields[bi_linkable_right] = FieldValue::identity(i + 1 < n ? first + i + 1 : 0);
            graph.fill(first + i, cell_fields);
        }
        fields[sorted_active] = FieldValue::identity(first);
        fields[sorted_first_element] = FieldValue::identity(first);
        fields[sorted_last_element] = FieldValue::identity(n == 0 ? 0 : first + n - 1);
        fields[sorted_sublist] = FieldValue::identity(0);
        fields[sorted_after] = FieldValue::of(false);
        fields[sorted_before] = FieldValue::of(n == 0);
        fields[sorted_object_comparison] = FieldValue::of(false);
        fields[sorted_count] = FieldValue::of(n);
    }
    void retrieve_fields(GraphReader& graph, const RecordView& record) override
    {
        using namespace stored_fields;
        detail::retrieve_cells(items_, record.field(sorted_count).as_integer(),
                               record.field(sorted_first_element).as_identity(), bi_linkable_description(),
                               bi_linkable_right, graph);
    }
    void clear_references() override { items_.clear(); }

private:
    std::vector<T> items_;

    static std::shared_ptr<Stored> create_default() { return std::make_shared<SortedTwoWayList>(); }
    static inline bool registered_ = register_stored_instantiation(&static_stored_type, &create_default);
};

// --------------------------------------------------------------------------------------------- arrays

// An array with explicit bounds `lower` to `upper` (upper = lower - 1 when empty), stored as ARRAY.
template <class T>
class Array : public Stored {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = typename std::vector<T>::iterator;

    Array() { (void)registered_; }
    // Every item empty (none, 0 or 0.0).
    Array(int32_t lower, int32_t upper) : lower_(lower), items_(upper >= lower ? size_t(upper - lower + 1) : 0)
    {
        (void)registered_;
    }
    Array(int32_t lower, std::initializer_list<T> items) : lower_(lower), items_(items) { (void)registered_; }

    int32_t lower() const { return lower_; }
    // The count is taken off first: a stored array may start at any 32-bit number, its last item too.
    int32_t upper() const { return lower_ + (count() - 1); }
    int32_t count() const { return static_cast<int32_t>(items_.size()); }
    bool valid_index(int32_t i) const { return i >= lower_ && i <= upper(); }

    const T& item(int32_t i) const { return items_[checked(i)]; }
    T& item(int32_t i) { return items_[checked(i)]; }
    const T& operator[](int32_t i) const { return item(i); }
    T& operator[](int32_t i) { return item(i); }
    void put(T value, int32_t i) { items_[checked(i)] = std::move(value); }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    std::vector<T>& items() { return items_; }
    const std::vector<T>& items() const { return items_; }

    friend bool operator==(const Array& a, const Array& b) { return a.lower_ == b.lower_ && a.items_ == b.items_; }

    // ---- stored form ----
    static TypeExpression static_stored_type()
    {
        return {&array_description(StoredValue<T>::kind), detail::element_parameters<T>()};
    }
    const ClassDescription& stored_class() const override { return *stored_type().type; }
    const TypeExpression& stored_type() const override { return detail::instantiation_type<Array>(); }

    void store_fields(GraphWriter& graph, std::span<FieldValue> fields) const override
    {
        using namespace stored_fields;
        fields[array_area] = detail::store_area(items_, graph);
        fields[array_object_comparison] = FieldValue::of(false);
        fields[array_lower] = FieldValue::of(lower_);
        fields[array_upper] = FieldValue::of(upper());
    }
    void retrieve_fields(GraphReader& graph, const RecordView& record) override
    {
        using namespace stored_fields;
        lower_ = record.field(array_lower).as_integer();
        const int64_t count = int64_t(record.field(array_upper).as_integer()) - lower_ + 1;
        detail::retrieve_elements(items_, count, record.field(array_area).as_identity(), graph);
    }
    void clear_references() override { items_.assign(items_.size(), T()); }

private:
    size_t checked(int32_t i) const
    {
        if (!valid_index(i)) detail::index_failure("array", i, lower_, upper());
        return static_cast<size_t>(int64_t(i) - lower_);
    }

    int32_t lower_ = 1;
    std::vector<T> items_;

    static std::shared_ptr<Stored> create_default() { return std::make_shared<Array>(); }
    static inline bool registered_ = register_stored_instantiation(&static_stored_type, &create_default);
};

// A map layer: `width` columns by `height` rows, cell (x, y) at element y * width + x; stored as MAP.
// Tells one state of a layer's cells from every other state of every layer of the program, so that what is
// kept of a layer between calls is made again once the layer was written. Each value comes from one counter
// of the program: a new layer, even at the address of one gone, or a copy, never has the value of another.
// A write only marks the state as left; the next read of the value takes a new one, so that a run of
// writes costs one count.
class LayerVersion {
public:
    LayerVersion() : value_(next()) {}
    LayerVersion(const LayerVersion&) : value_(next()) {}
    LayerVersion& operator=(const LayerVersion&)
    {
        value_ = next();
        written_ = false;
        return *this;
    }
    uint64_t value() const
    {
        if (written_) {
            value_ = next();
            written_ = false;
        }
        return value_;
    }
    void written() { written_ = true; }

    static uint64_t next();

private:
    mutable uint64_t value_;
    mutable bool written_ = false;
};

// A cell of a layer whose objects hold facts that the rules keep (a tile, a terrain feature), as it reads:
// the object is const, so that it is written only through the layer's write(), which counts the write.
template <class Object>
class ReadCell {
public:
    explicit ReadCell(const std::shared_ptr<Object>& cell) : cell_(&cell) {}
    const Object* get() const { return cell_->get(); }
    const Object& operator*() const { return **cell_; }
    const Object* operator->() const { return cell_->get(); }
    explicit operator bool() const { return *cell_ != nullptr; }
    // To hand the object on (to a copy, to a dialog that shows it), still const.
    operator std::shared_ptr<const Object>() const { return *cell_; }
    friend bool operator==(const ReadCell& cell, std::nullptr_t) { return *cell.cell_ == nullptr; }

private:
    const std::shared_ptr<Object>* cell_;
};

// All the cells of such a layer as they read, by the layer's own index (y * width + x): each a ReadCell. The hot
// loops keep one of these where they would keep a pointer to the cells; it reads the same memory.
template <class Object>
class ReadCells {
public:
    class iterator {
    public:
        using value_type = ReadCell<Object>;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(const std::shared_ptr<Object>* at) : at_(at) {}
        ReadCell<Object> operator*() const { return ReadCell<Object>(*at_); }
        iterator& operator++()
        {
            ++at_;
            return *this;
        }
        iterator operator++(int)
        {
            iterator was = *this;
            ++at_;
            return was;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.at_ == b.at_; }

    private:
        const std::shared_ptr<Object>* at_ = nullptr;
    };

    ReadCells(const std::shared_ptr<Object>* cells, size_t count) : cells_(cells), count_(count) {}
    size_t size() const { return count_; }
    ReadCell<Object> operator[](size_t i) const { return ReadCell<Object>(cells_[i]); }
    iterator begin() const { return iterator(cells_); }
    iterator end() const { return iterator(cells_ + count_); }

private:
    const std::shared_ptr<Object>* cells_;
    size_t count_;
};

namespace detail {
// Whether the cells of a layer of T read as ReadCell: references to a class that names itself as
// `kept_by_the_rules` (a class derived from it names another and reads as usual).
template <class T>
constexpr bool reads_const_objects = false;
template <class Object>
requires std::is_same_v<typename Object::kept_by_the_rules, Object>
constexpr bool reads_const_objects<std::shared_ptr<Object>> = true;
} // namespace detail

// A layer of cells addressed by column and row. Reading a cell (item, cells) never changes it, and in a layer of
// objects that the rules keep hands out no object to write; every write goes through put, write or write_cells,
// and each of those counts in the layer's version. The reference that write and write_cells hand out is for the
// write at hand: the count is taken as they are called, so a reference kept past the next read of the version
// writes uncounted.
template <class T>
class Map : public Stored {
public:
    using value_type = T;

    Map() { (void)registered_; }
    // Every cell empty (none, 0 or 0.0).
    Map(int32_t width, int32_t height)
        : width_(std::max(width, 0)), height_(std::max(height, 0)), cells_(size_t(width_) * size_t(height_))
    {
        (void)registered_;
    }

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    int32_t lower() const { return 1; }
    int32_t upper() const { return width_ * height_; }
    bool valid_position(int32_t x, int32_t y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    decltype(auto) item(int32_t x, int32_t y) const
    {
        if constexpr (detail::reads_const_objects<T>)
            return ReadCell<typename T::element_type>(cells_[checked(x, y)]);
        else
            return static_cast<const T&>(cells_[checked(x, y)]);
    }
    decltype(auto) cells() const
    {
        if constexpr (detail::reads_const_objects<T>)
            return ReadCells<typename T::element_type>(cells_.data(), cells_.size());
        else
            return static_cast<const std::vector<T>&>(cells_);
    }

    void put(T value, int32_t x, int32_t y)
    {
        version_.written();
        cells_[checked(x, y)] = std::move(value);
    }
    // The cell to write (and, through it, the object it holds); the write counts.
    T& write(int32_t x, int32_t y)
    {
        version_.written();
        return cells_[checked(x, y)];
    }
    std::vector<T>& write_cells()
    {
        version_.written();
        return cells_;
    }
    // The state of the cells (and, for a layer of objects that the rules keep, of those objects): the same
    // value as long as nothing was written through the layer.
    uint64_t version() const { return version_.value(); }

    friend bool operator==(const Map& a, const Map& b)
    {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.cells_ == b.cells_;
    }

    // ---- stored form (the version is not stored) ----
    static TypeExpression static_stored_type()
    {
        return {&map_description(StoredValue<T>::kind), detail::element_parameters<T>()};
    }
    const ClassDescription& stored_class() const override { return *stored_type().type; }
    const TypeExpression& stored_type() const override { return detail::instantiation_type<Map>(); }

    void store_fields(GraphWriter& graph, std::span<FieldValue> fields) const override
    {
        using namespace stored_fields;
        fields[map_area] = detail::store_area(cells_, graph);
        fields[map_object_comparison] = FieldValue::of(false);
        fields[map_height] = FieldValue::of(height_);
        fields[map_lower] = FieldValue::of(1);
        fields[map_upper] = FieldValue::of(upper());
        fields[map_width] = FieldValue::of(width_);
    }
    void retrieve_fields(GraphReader& graph, const RecordView& record) override
    {
        using namespace stored_fields;
        version_.written();
        width_ = record.field(map_width).as_integer();
        height_ = record.field(map_height).as_integer();
        if (width_ < 0 || height_ < 0) graph.reject("Retrieve: a map has a negative size.");
        detail::retrieve_elements(cells_, int64_t(width_) * height_, record.field(map_area).as_identity(), graph);
    }
    void clear_references() override
    {
        version_.written();
        cells_.assign(cells_.size(), T());
    }

private:
    size_t checked(int32_t x, int32_t y) const
    {
        if (x < 0 || x >= width_) detail::index_failure("map column", x, 0, int64_t(width_) - 1);
        if (y < 0 || y >= height_) detail::index_failure("map row", y, 0, int64_t(height_) - 1);
        return size_t(y) * size_t(width_) + size_t(x);
    }

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<T> cells_;
    LayerVersion version_;

    static std::shared_ptr<Stored> create_default() { return std::make_shared<Map>(); }
    static inline bool registered_ = register_stored_instantiation(&static_stored_type, &create_default);
};

// --------------------------------------------------------------------------------------- plain classes

// A STRING as stored: its area may hold more characters than its count. Members of the game use std::string;
// this class is what a graph whose root (or a reference of no particular class) is a STRING reads as.
class String : public Stored {
public:
    String() = default;
    explicit String(std::string text) : area(std::move(text)), count(int32_t(area.size())) {}

    std::string area; // the whole storage; its size is the stored area size
    int32_t count = 0;
    bool object_comparison = false;
    int32_t internal_hash_code = 0;

    std::string text() const { return area.substr(0, size_t(count)); }

    const ClassDescription& stored_class() const override { return string_description(); }
    void store_fields(GraphWriter& graph, std::span<FieldValue> fields) const override;
    void retrieve_fields(GraphReader& graph, const RecordView& record) override;
    void clear_references() override {}
};

// A calendar date, stored as year * 65536 + month * 256 + day.
class Date : public Stored {
public:
    Date() = default;
    Date(int32_t year, int32_t month, int32_t day) : ordered_compact_date(year * 65536 + month * 256 + day) {}

    int32_t ordered_compact_date = 0;

    int32_t year() const { return ordered_compact_date >> 16; }
    int32_t month() const { return (ordered_compact_date >> 8) & 0xFF; }
    int32_t day() const { return ordered_compact_date & 0xFF; }
    // The date `days` days later (earlier when negative), by the Gregorian calendar.
    Date plus_days(int32_t days) const;
    // Days from `other` to this date.
    int32_t days_since(const Date& other) const;

    friend bool operator==(const Date& a, const Date& b) { return a.ordered_compact_date == b.ordered_compact_date; }
    friend auto operator<=>(const Date& a, const Date& b) { return a.ordered_compact_date <=> b.ordered_compact_date; }

    QVK_STORED_CLASS(Date)
};

// A time of day: hour * 65536 + minute * 256 + second, and the fraction of the second.
class Time : public Stored {
public:
    Time() = default;
    Time(int32_t hour, int32_t minute, int32_t second, double fraction = 0.0)
        : compact_time(hour * 65536 + minute * 256 + second), fractional_second(fraction)
    {}

    int32_t compact_time = 0;
    double fractional_second = 0.0;

    int32_t hour() const { return compact_time >> 16; }
    int32_t minute() const { return (compact_time >> 8) & 0xFF; }
    int32_t second() const { return compact_time & 0xFF; }

    friend bool operator==(const Time& a, const Time& b)
    {
        return a.compact_time == b.compact_time && a.fractional_second == b.fractional_second;
    }

    QVK_STORED_CLASS(Time)
};

// A font by face name, height and weight.
class Font : public Stored {
public:
    std::string face_name;
    bool italic = false;
    int32_t size = 0;
    int32_t weight = 0;

    friend bool operator==(const Font& a, const Font& b)
    {
        return a.face_name == b.face_name && a.italic == b.italic && a.size == b.size && a.weight == b.weight;
    }

    QVK_STORED_CLASS(Font)
};

// A colour as the campaign files keep it: 0x00BBGGRR.
class ColorReference : public Stored {
public:
    ColorReference() = default;
    ColorReference(int32_t red, int32_t green, int32_t blue)
        : item((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16)
    {}

    int32_t item = 0;

    int32_t red() const { return item & 0xFF; }
    int32_t green() const { return (item >> 8) & 0xFF; }
    int32_t blue() const { return (item >> 16) & 0xFF; }

    friend bool operator==(const ColorReference& a, const ColorReference& b) { return a.item == b.item; }

    QVK_STORED_CLASS(ColorReference)
};

} // namespace qvk
