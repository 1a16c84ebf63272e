/*
 * Describes the record layouts of the library containers to the graph reader and writer, and does
 * the work of strings and dates that is not inline in the header. Each description is a
 * function-local static, built on first request and then shared, so its address can stand for the
 * class. Containers fill and read their records by the stored_fields indices, so the attribute
 * order given here must match those enums. Generic classes keep one description per element kind
 * and pick one by lookup.
 */
#include "support/stored_containers.h"

#include <atomic>
#include <stdexcept>

namespace qvk {

// fetch_add returns the value before the addition, so the first version is 1 and 0 is never the
// first one handed out. Relaxed order is enough: callers need distinct numbers, and no other
// memory is published through the counter.
uint64_t LayerVersion::next()
{
    static std::atomic<uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

namespace {

AttributeDescription field(std::string name, Kind kind) { return {std::move(name), kind, nullptr}; }

// A derivation of a generic library class: one description per element kind.
struct Derivations {
    // Held by pointer so that a description keeps its address while the vector grows; callers keep
    // references to it and compare them by address.
    std::vector<std::unique_ptr<ClassDescription>> kinds;

    // An unlisted kind, such as a LINKED_LIST of characters, is a programming error and throws
    // logic_error instead of the Failure used for bad indices.
    const ClassDescription& of(Kind element, const char* name) const
    {
        for (const auto& d : kinds)
            if (d->element_kind() == element) return *d;
        throw std::logic_error(std::string(name) + " has no derivation of " + std::string(kind_name(element)));
    }
};

// Calls make once per kind, in the order listed; library_stored_classes later lists the
// derivations in that same order.
template <class Make>
Derivations derive(std::initializer_list<Kind> kinds, Make make)
{
    Derivations d;
    for (Kind kind : kinds) d.kinds.push_back(make(kind));
    return d;
}

std::shared_ptr<Stored> create_string() { return std::make_shared<String>(); }

const Derivations& specials()
{
    // The character kind occurs only here: it is the area that String::retrieve_fields expects. A
    // SPECIAL has no attributes, just elements.
    static const Derivations d = derive({Kind::reference, Kind::integer, Kind::character, Kind::real}, [](Kind k) {
        return std::make_unique<ClassDescription>("SPECIAL", nullptr, std::vector<AttributeDescription>{}, nullptr,
                                                  std::vector<Kind>{k}, true);
    });
    return d;
}

const Derivations& arrays()
{
    static const Derivations d = derive({Kind::reference, Kind::integer, Kind::real}, [](Kind k) {
        return std::make_unique<ClassDescription>(
            "ARRAY", nullptr,
            std::vector<AttributeDescription>{field("area", Kind::reference), field("object_comparison", Kind::boolean),
                                              field("lower", Kind::integer), field("upper", Kind::integer)},
            nullptr, std::vector<Kind>{k});
    });
    return d;
}

std::vector<AttributeDescription> list_fields()
{
    // LinkedList::store_fields writes these six by index for GAME_LIST too, so moving one here
    // means moving it in the List enum.
    return {field("active", Kind::reference), field("first_element", Kind::reference),   field("after", Kind::boolean),
            field("before", Kind::boolean),   field("object_comparison", Kind::boolean), field("count", Kind::integer)};
}

const Derivations& linked_lists()
{
    static const Derivations d = derive({Kind::reference, Kind::integer, Kind::real}, [](Kind k) {
        return std::make_unique<ClassDescription>("LINKED_LIST", nullptr, list_fields(), nullptr, std::vector<Kind>{k});
    });
    return d;
}

const Derivations& linkables()
{
    static const Derivations d = derive({Kind::reference, Kind::integer, Kind::real}, [](Kind k) {
        // Only the item follows the element kind; the right neighbour is a reference even in a
        // list of integers.
        return std::make_unique<ClassDescription>(
            "LINKABLE", nullptr, std::vector<AttributeDescription>{field("item", k), field("right", Kind::reference)},
            nullptr, std::vector<Kind>{k});
    });
    return d;
}

const Derivations& maps()
{
    static const Derivations d = derive({Kind::reference, Kind::integer, Kind::real}, [](Kind k) {
        return std::make_unique<ClassDescription>(
            "MAP", nullptr,
            std::vector<AttributeDescription>{field("area", Kind::reference), field("object_comparison", Kind::boolean),
                                              field("height", Kind::integer), field("lower", Kind::integer),
                                              field("upper", Kind::integer), field("width", Kind::integer)},
            nullptr, std::vector<Kind>{k});
    });
    return d;
}

} // namespace

const ClassDescription& string_description()
{
    // String registers no instantiation as the container templates do, so its description carries
    // the factory itself.
    static const ClassDescription d("STRING", nullptr,
                                    {field("area", Kind::reference), field("object_comparison", Kind::boolean),
                                     field("count", Kind::integer), field("internal_hash_code", Kind::integer)},
                                    &create_string);
    return d;
}

const ClassDescription& special_description(Kind element) { return specials().of(element, "SPECIAL"); }
const ClassDescription& array_description(Kind element) { return arrays().of(element, "ARRAY"); }
const ClassDescription& linked_list_description(Kind element) { return linked_lists().of(element, "LINKED_LIST"); }
const ClassDescription& linkable_description(Kind element) { return linkables().of(element, "LINKABLE"); }
const ClassDescription& map_description(Kind element) { return maps().of(element, "MAP"); }

const ClassDescription& game_list_description()
{
    // Asking for the parent here builds it first, whatever the order of calls. GAME_LIST adds no
    // attributes of its own, and LinkedList::create_stored recognises its records by this
    // description's address.
    static const ClassDescription d("GAME_LIST", &linked_list_description(Kind::reference), {}, nullptr,
                                    {Kind::reference});
    return d;
}

const ClassDescription& bi_linkable_description()
{
    // The item must stay first, as in LINKABLE: retrieve_cells reads both kinds of cell through
    // linkable_item.
    static const ClassDescription d(
        "BI_LINKABLE", nullptr,
        {field("item", Kind::reference), field("left", Kind::reference), field("right", Kind::reference)}, nullptr,
        {Kind::reference});
    return d;
}

const ClassDescription& sorted_two_way_list_description()
{
    static const ClassDescription d("SORTED_TWO_WAY_LIST", nullptr,
                                    {field("active", Kind::reference), field("first_element", Kind::reference),
                                     field("last_element", Kind::reference), field("sublist", Kind::reference),
                                     field("after", Kind::boolean), field("before", Kind::boolean),
                                     field("object_comparison", Kind::boolean), field("count", Kind::integer)},
                                    nullptr, {Kind::reference});
    return d;
}

std::vector<const ClassDescription*> library_stored_classes()
{
    // Calling the accessors builds whatever is not built yet. The pointers stay valid because they
    // lead to statics.
    std::vector<const ClassDescription*> all{
        &string_description(), &game_list_description(), &bi_linkable_description(), &sorted_two_way_list_description(),
        &Date::description(),  &Time::description(),     &Font::description(),       &ColorReference::description()};
    for (const Derivations* d : {&specials(), &arrays(), &linked_lists(), &linkables(), &maps()})
        for (const auto& derivation : d->kinds) all.push_back(derivation.get());
    return all;
}

namespace detail {
// The bounds are inclusive, so an empty list reports 1 to 0. They are 64-bit, which lets Map
// compute its last column or row without overflow.
void index_failure(const char* container, int64_t index, int64_t lower, int64_t upper)
{
    throw Failure(std::string("Index ") + std::to_string(index) + " outside the " + container + " bounds " +
                  std::to_string(lower) + " to " + std::to_string(upper));
}
} // namespace detail

// ------------------------------------------------------------------------------------------- String

void String::store_fields(GraphWriter& graph, std::span<FieldValue> fields) const
{
    using namespace stored_fields;
    // The whole area is written, not just the first count characters, so what lies beyond the
    // count survives storing and reading back.
    fields[string_area] = FieldValue::identity(graph.characters(area));
    fields[string_object_comparison] = FieldValue::of(object_comparison);
    fields[string_count] = FieldValue::of(count);
    fields[string_internal_hash_code] = FieldValue::of(internal_hash_code);
}

void String::retrieve_fields(GraphReader& graph, const RecordView& record)
{
    using namespace stored_fields;
    count = record.field(string_count).as_integer();
    object_comparison = record.field(string_object_comparison).as_boolean();
    internal_hash_code = record.field(string_internal_hash_code).as_integer();
    area.clear();
    const int32_t area_identity = record.field(string_area).as_identity();
    // An area that is not in the graph leaves the string empty, which the check below accepts only
    // with a count of 0.
    if (graph.find(area_identity))
        area = std::string(graph.expect(area_identity, special_description(Kind::character)).characters());
    // text() relies on this: the count must lie between 0 and the area size.
    if (count < 0 || size_t(count) > area.size())
        graph.reject("Retrieve: a STRING counts more characters than its area holds.");
}

// ----------------------------------------------------------------------------------- dates and times

namespace {
// Days since 1970-01-01 of a Gregorian date, and back (H. Hinnant's civil calendar algorithms).
int64_t days_from_civil(int64_t y, int64_t m, int64_t d)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    // Rounds down for negative years too: -1 gives era -1 and year 399 of it, where plain division
    // would give era 0 and a negative year.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days before the month, counted from March: April is month 1 and gives 155 / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days separate 0000-03-01 from 1970-01-01.
    // For 2000-03-01 the era is 5 and doe is 0, which gives 11017.
    return era * 146097 + doe - 719468;
}

void civil_from_days(int64_t z, int32_t& year, int32_t& month, int32_t& day)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days off before dividing, so the last day of a leap year stays in its year.
    // For 2004-02-29 doe is 1460: 1459 / 365 is 3, where 1460 / 365 would be 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula above. Continuing 2004-02-29, doy 365 gives mp 11, day 365 - 337 +
    // 1 = 29 and month 2.
    const int64_t mp = (5 * doy + 2) / 153;
    day = int32_t(doy - (153 * mp + 2) / 5 + 1);
    month = int32_t(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the following calendar year: 3 + 2000 + 1 = 2004.
    year = int32_t(yoe + era * 400 + (month <= 2));
}
} // namespace

Date Date::plus_days(int32_t days) const
{
    int32_t y, m, d;
    // Going through the day number carries over month ends and leap days: 2004-02-28 plus 2 is
    // 2004-03-01. The resulting year must fit the signed upper 16 bits of the compact date.
    civil_from_days(days_from_civil(year(), month(), day()) + days, y, m, d);
    return Date(y, m, d);
}

int32_t Date::days_since(const Date& other) const
{
    // Negative when this date is the earlier one. Compact years span 16 bits, so the difference
    // fits in 32.
    return int32_t(days_from_civil(year(), month(), day()) - days_from_civil(other.year(), other.month(), other.day()));
}

const ClassDescription& Date::description()
{
    static const ClassDescription d =
        describe<Date>("DATE", attribute("ordered_compact_date", &Date::ordered_compact_date));
    return d;
}

const ClassDescription& Time::description()
{
    // compact_time holds whole seconds only, 13:05:09 being 853257, so the fraction is a separate
    // attribute.
    static const ClassDescription d = describe<Time>("TIME", attribute("compact_time", &Time::compact_time),
                                                     attribute("fractional_second", &Time::fractional_second));
    return d;
}

const ClassDescription& Font::description()
{
    static const ClassDescription d =
        describe<Font>("FONT", attribute("face_name", &Font::face_name), attribute("italic", &Font::italic),
                       attribute("size", &Font::size), attribute("weight", &Font::weight));
    return d;
}

// The colour class is recorded under the name the game's window layer gives it.
const ClassDescription& ColorReference::description()
{
    // One packed integer with red in the lowest byte: red 255, green 128, blue 0 is stored as
    // 33023.
    static const ClassDescription d =
        describe<ColorReference>("COLOR_REFERENCE", attribute("item", &ColorReference::item));
    return d;
}

} // namespace qvk
