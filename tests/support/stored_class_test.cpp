/*
 * Checks how C++ classes derived from Stored are described, sized, ordered and copied. Small test
 * classes pair ordinary members with a description that lists them by stored name, and a
 * registration at program start makes them known to the reader. The StoredClass tests compare
 * sizes, attribute orders and registry answers with fixed values, then send filled objects through
 * deep_copy or through store_graph and retrieve_graph. The StoredContainers tests use lists,
 * arrays, maps, dates, times and colours directly, without storing them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/options.h"
#include "support/stored_containers.h"
#include "support/stored_graph.h"

namespace qvk {
namespace stored_class_test {

// Small classes with the attributes of the game's records whose sizes the format fixes.
class Item : public Stored {
public:
    // The three members take 4 bytes each in a stored body, since name and next are references
    // there: 4 + 4 + 4 = 12, the size SizeRule expects.
    int32_t value = 0;
    std::string name;
    std::shared_ptr<Item> next;
    QVK_STORED_CLASS(Item)
};

const ClassDescription& Item::description()
{
    // Built on the first call and shared by later ones. The attribute next refers to Item itself,
    // so nothing that runs while d is being built may call Item::description() again: re-entering
    // the initialisation of a function-local static is undefined.
    static const ClassDescription d = describe<Item>("TEST_ITEM", attribute("value", &Item::value),
                                                     attribute("name", &Item::name), attribute("next", &Item::next));
    return d;
}

// Gathers in one object the forms a member can take: containers held directly or through a
// shared_ptr, containers of containers, value objects such as time and font, an optional text and
// plain numbers.
class Holder : public Stored {
public:
    LinkedList<std::shared_ptr<Item>> items;
    GameList<std::shared_ptr<Item>> game_items;
    // Held through a shared_ptr, so it can be null, unlike items, which exists as soon as the
    // Holder does.
    std::shared_ptr<LinkedList<int32_t>> numbers;
    Array<float> reals;
    Array<std::shared_ptr<Array<int32_t>>> nested;
    Map<std::shared_ptr<LinkedList<std::shared_ptr<Item>>>> layer;
    Map<int32_t> integers;
    SortedTwoWayList<std::string> names;
    LinkedList<std::string> texts;
    std::shared_ptr<Date> date;
    Time time;
    Font font;
    LinkedList<std::shared_ptr<ColorReference>> colours;
    std::optional<std::string> password;
    bool flag = false;
    double precise = 0;
    QVK_STORED_CLASS(Holder)
};

const ClassDescription& Holder::description()
{
    // A new member has to be added to this list by hand as well, because the pairs of stored name
    // and member pointer are what the description is made from.
    static const ClassDescription d = describe<Holder>(
        "TEST_HOLDER", attribute("items", &Holder::items), attribute("game_items", &Holder::game_items),
        attribute("numbers", &Holder::numbers), attribute("reals", &Holder::reals),
        attribute("nested", &Holder::nested), attribute("layer", &Holder::layer),
        attribute("integers", &Holder::integers), attribute("names", &Holder::names),
        attribute("texts", &Holder::texts), attribute("date", &Holder::date), attribute("time", &Holder::time),
        attribute("font", &Holder::font), attribute("colours", &Holder::colours),
        attribute("password", &Holder::password), attribute("flag", &Holder::flag),
        attribute("precise", &Holder::precise));
    return d;
}

// The attributes of a saved game, by kind: thirteen references, a BOOLEAN and an INTEGER.
class SavedGameShape : public Stored {
public:
    // The class referred to does not matter for the size, because a reference takes 4 bytes
    // whatever it leads to. Item merely stands in for the real classes.
    std::shared_ptr<Item> campaign, original_campaign, last_campaign, options;
    // Held by value in C++ but counted among the thirteen references: in the stored form a date, a
    // time, a text or a list is a record of its own that the body refers to.
    Date date_stamp;
    std::string version;
    LinkedList<std::string> losses_summary_list, activity_summary_list, research_summary_list, victory_summary_list;
    LinkedList<std::shared_ptr<Item>> replay_list;
    Time master_play_time, play_time;
    bool reset_reloads_count = false;
    int32_t reloads_count = 0;
    QVK_STORED_CLASS(SavedGameShape)
};

const ClassDescription& SavedGameShape::description()
{
    using S = SavedGameShape;
    static const ClassDescription d = describe<S>(
        "TEST_SAVED_GAME", attribute("campaign", &S::campaign), attribute("original_campaign", &S::original_campaign),
        attribute("last_campaign", &S::last_campaign), attribute("options", &S::options),
        attribute("date_stamp", &S::date_stamp), attribute("version", &S::version),
        attribute("losses_summary_list", &S::losses_summary_list),
        attribute("activity_summary_list", &S::activity_summary_list),
        attribute("research_summary_list", &S::research_summary_list),
        attribute("victory_summary_list", &S::victory_summary_list), attribute("replay_list", &S::replay_list),
        attribute("master_play_time", &S::master_play_time), attribute("play_time", &S::play_time),
        attribute("reset_reloads_count", &S::reset_reloads_count), attribute("reloads_count", &S::reloads_count));
    return d;
}

// Two integers, as a map position.
class Pair : public Stored {
public:
    int32_t x = 0;
    int32_t y = 0;
    QVK_STORED_CLASS(Pair)
};
const ClassDescription& Pair::description()
{
    static const ClassDescription d = describe<Pair>("TEST_PAIR", attribute("x", &Pair::x), attribute("y", &Pair::y));
    return d;
}

// A derived class: the parent's attributes come first and mix into the canonical order by name.
class Derived : public Item {
public:
    bool active = false;
    float weight = 0;
    QVK_STORED_CLASS(Derived)
};
const ClassDescription& Derived::description()
{
    // Calling Item::description() here makes sure the parent's description is complete before this
    // one, and so is destroyed after it. The list names weight ahead of active: the walk over
    // attributes keeps that order, while the canonical order puts the BOOLEAN active before the
    // REAL weight.
    static const ClassDescription d =
        describe<Derived>("TEST_DERIVED", Item::description(), attribute("weight", &Derived::weight),
                          attribute("active", &Derived::active));
    return d;
}

// A coded field and its twin of plain numbers, under stored names of the same length.
class Coded : public Stored {
public:
    // The numbers leave a gap: dark is the third enumerator but has the number 7, so a writer that
    // stored its position, 2, would be noticed.
    enum class Shade : int32_t { none, light, dark = 7 };
    Shade shade = Shade::none;
    int32_t number = 0;
    QVK_STORED_CLASS(Coded)
};
const ClassDescription& Coded::description()
{
    static const ClassDescription d =
        describe<Coded>("TEST_CODED", attribute("shade", &Coded::shade), attribute("number", &Coded::number));
    return d;
}
class Plain : public Stored {
public:
    // Attribute names, their order and their stored kinds equal those of Coded, so the streams of
    // equal objects differ by the class name alone.
    int32_t shade = 0;
    int32_t number = 0;
    QVK_STORED_CLASS(Plain)
};
const ClassDescription& Plain::description()
{
    static const ClassDescription d =
        describe<Plain>("TEST_PLAIN", attribute("shade", &Plain::shade), attribute("number", &Plain::number));
    return d;
}

// The test's own classes, known to the reader of this program beside the game's.
[[maybe_unused]] const bool test_classes_known =
    register_stored_class(&Item::description) && register_stored_class(&Holder::description) &&
    register_stored_class(&SavedGameShape::description) && register_stored_class(&Pair::description) &&
    register_stored_class(&Derived::description) && register_stored_class(&Coded::description) &&
    register_stored_class(&Plain::description);

std::vector<std::string> canonical_names(const ClassDescription& d)
{
    std::vector<std::string> names;
    // canonical_order() yields indices into attributes(), which for a derived class includes the
    // parent's attributes, so the names need no sorting here.
    for (uint16_t i : d.canonical_order()) names.push_back(d.attributes()[i].name);
    return names;
}

// The attribute names in body order (the reverse of the canonical order).
std::vector<std::string> body_names(const ClassDescription& d)
{
    auto names = canonical_names(d);
    std::reverse(names.begin(), names.end());
    return names;
}

// A size is the body length rounded up to a multiple of 4. SavedGameShape has 13 references, one
// BOOLEAN and one INTEGER: 13 * 4 + 1 + 4 = 57, which becomes 60. Derived has 4 + 4 + 4 + 1 + 4 =
// 17, which becomes 20. Time stays at 12, so nothing is rounded to 8. A SPECIAL has size 0, since
// its length belongs to the object and not to the class.
TEST(StoredClass, SizeRule)
{
    struct Case {
        const ClassDescription& type;
        int32_t size;
    } cases[] = {
        {Options::description(), 32},
        {SavedGameShape::description(), 60},
        {string_description(), 16},
        {Time::description(), 12},
        {Pair::description(), 8},
        {Date::description(), 4},
        {Font::description(), 16},
        {ColorReference::description(), 4},
        {array_description(Kind::reference), 16},
        {array_description(Kind::integer), 16},
        {linked_list_description(Kind::real), 16},
        {game_list_description(), 16},
        {linkable_description(Kind::reference), 8},
        {linkable_description(Kind::integer), 8},
        {bi_linkable_description(), 12},
        {sorted_two_way_list_description(), 24},
        {map_description(Kind::integer), 24},
        {special_description(Kind::character), 0},
        {Item::description(), 12},
        {Derived::description(), 20},
    };
    for (const Case& c : cases) EXPECT_EQ(c.type.size(), c.size) << c.type.type_name();
}

TEST(StoredClass, CanonicalAndBodyOrder)
{
    // The canonical order groups attributes by kind, references first, then BOOLEAN, INTEGER and
    // REAL, and sorts by name inside a group. That is why object_comparison comes before count
    // here.
    EXPECT_EQ(canonical_names(string_description()),
              (std::vector<std::string>{"area", "object_comparison", "count", "internal_hash_code"}));
    EXPECT_EQ(string_description().body_size(), 13);
    // The body runs through the canonical order backwards and without gaps: internal_hash_code at
    // 0, count at 4, object_comparison at 8 and area at 9, which ends at 13.
    EXPECT_EQ(string_description().body_offset(size_t(string_description().attribute_index("internal_hash_code"))), 0);
    EXPECT_EQ(string_description().body_offset(size_t(string_description().attribute_index("area"))), 9);

    // Inside one kind the body runs backwards through the alphabet, so weather comes before
    // undo_moves. That computer_experience_bonus still precedes difficulty shows that the two are
    // of different kinds.
    EXPECT_EQ(body_names(Options::description()),
              (std::vector<std::string>{"computer_experience_bonus", "difficulty", "weather", "undo_moves",
                                        "soft_build_limits", "research", "railheads", "production_delay", "network",
                                        "hotseat", "home_builds", "fog_of_war", "email", "diplomacy", "axis_ai",
                                        "allow_changes", "ai", "axis_password", "allied_password"}));
    EXPECT_EQ(Options::description().body_size(), 31);

    EXPECT_EQ(canonical_names(linked_list_description(Kind::integer)),
              (std::vector<std::string>{"active", "first_element", "after", "before", "object_comparison", "count"}));
    // The element's kind moves item: as an INTEGER it follows the reference right, but as a
    // reference it shares a group with right and goes first by name.
    EXPECT_EQ(canonical_names(linkable_description(Kind::integer)), (std::vector<std::string>{"right", "item"}));
    EXPECT_EQ(canonical_names(linkable_description(Kind::reference)), (std::vector<std::string>{"item", "right"}));
    EXPECT_EQ(canonical_names(Derived::description()),
              (std::vector<std::string>{"name", "next", "active", "value", "weight"}));
    EXPECT_EQ(canonical_names(Time::description()), (std::vector<std::string>{"compact_time", "fractional_second"}));
    // Conformance runs from the derived class to its parent and not back, which lets a GAME_LIST
    // stand where a LINKED_LIST of references is expected.
    EXPECT_TRUE(Derived::description().conforms_to(Item::description()));
    EXPECT_FALSE(Item::description().conforms_to(Derived::description()));
    EXPECT_TRUE(game_list_description().conforms_to(linked_list_description(Kind::reference)));
}

TEST(StoredClass, RegistryAndTypeNames)
{
    // A generic class is registered once per kind of element and not once per element class, so
    // LINKED_LIST has three entries however many element classes use it.
    EXPECT_EQ(stored_classes_named("TEST_PAIR").size(), 1u);
    EXPECT_EQ(stored_classes_named("SPECIAL").size(), 4u);
    EXPECT_EQ(stored_classes_named("LINKED_LIST").size(), 3u);
    EXPECT_EQ(stored_classes_named("COLOR_REFERENCE").size(), 1u);
    EXPECT_TRUE(stored_classes_named("NO_SUCH_CLASS").empty());
    // The full type does name the element class, at every level of nesting, where the description
    // knows just the element's kind.
    EXPECT_EQ(LinkedList<std::shared_ptr<Item>>::static_stored_type().text(), "LINKED_LIST [TEST_ITEM]");
    EXPECT_EQ((Map<std::shared_ptr<LinkedList<std::shared_ptr<Pair>>>>::static_stored_type().text()),
              "MAP [LINKED_LIST [TEST_PAIR]]");
    EXPECT_EQ(Array<int32_t>::static_stored_type().text(), "ARRAY [INTEGER]");
    EXPECT_EQ(LinkedList<std::string>::static_stored_type().text(), "LINKED_LIST [STRING]");
    EXPECT_EQ(special_description(Kind::real).type_name(), "SPECIAL [REAL]");
}

TEST(StoredClass, EveryKnownClassHasItsOwnNameOrDerivation)
{
    std::vector<const ClassDescription*> all;
    ASSERT_NO_THROW(all = all_stored_classes());
    EXPECT_GE(all.size(), 24u);
    // Comparing neighbours finds a duplicate only when equal entries stand side by side, so this
    // relies on all_stored_classes returning them grouped.
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_FALSE(all[i - 1]->name() == all[i]->name() && all[i - 1]->parameters() == all[i]->parameters())
            << all[i]->type_name();
    for (const ClassDescription* d : all) EXPECT_TRUE(d->is_storable()) << d->type_name();
}

TEST(StoredClass, WalkVisitsEachAttributeWithItsValue)
{
    auto next = std::make_shared<Item>();
    Derived d;
    d.value = 4;
    d.name = "tank";
    d.next = next;
    d.active = true;
    d.weight = 2.5f;
    std::vector<std::string> seen;
    // The value arrives as a variant, so one of these tests matches per attribute. A text is of
    // kind reference yet arrives as a string_view, whereas next arrives as a pointer to the object
    // itself. The expected order is the parent's attributes first, then the order listed in
    // Derived's description.
    for_each_attribute(d, [&](const AttributeDescription& a, const AttributeValue& v) {
        std::string text = a.name + ":" + std::string(kind_name(a.kind)) + "=";
        if (auto i = std::get_if<int32_t>(&v)) text += std::to_string(*i);
        if (auto b = std::get_if<bool>(&v)) text += *b ? "true" : "false";
        if (auto f = std::get_if<float>(&v)) text += std::to_string(*f);
        if (auto s = std::get_if<std::string_view>(&v)) text += std::string(*s);
        if (auto o = std::get_if<const Stored*>(&v)) text += *o == next.get() ? "next" : "other";
        seen.push_back(text);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"value:INTEGER=4", "name:reference=tank", "next:reference=next",
                                              "weight:REAL=2.500000", "active:BOOLEAN=true"}));
}

// A coded field is stored as the number it stands for: the bytes are those of a plain INTEGER, and it reads
// back as the code it was.
TEST(StoredClass, ACodedFieldIsStoredAsItsNumber)
{
    Coded coded;
    coded.shade = Coded::Shade::dark;
    coded.number = -3;
    Plain plain;
    plain.shade = 7;
    plain.number = -3;
    // The enum has no kind of its own in the description, which is what makes the two streams
    // comparable.
    EXPECT_EQ(Coded::description().attributes()[0].kind, Kind::integer);
    std::vector<uint8_t> coded_bytes = uncompressed_stream(coded);
    std::vector<uint8_t> plain_bytes = uncompressed_stream(plain);
    const std::string plain_name = "TEST_PLAIN", coded_name = "TEST_CODED";
    auto at = std::search(plain_bytes.begin(), plain_bytes.end(), plain_name.begin(), plain_name.end());
    ASSERT_NE(at, plain_bytes.end());
    // Both names have ten characters, so the copy replaces one in place and shifts nothing. The
    // assertion before it matters, because copying to the end iterator would write outside the
    // vector.
    std::copy(coded_name.begin(), coded_name.end(), at);
    EXPECT_EQ(coded_bytes, plain_bytes);

    MemorySink sink;
    store_graph(coded, sink);
    MemorySource source(sink.bytes);
    const auto read = std::dynamic_pointer_cast<Coded>(retrieve_graph(source));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->shade, Coded::Shade::dark);
    EXPECT_EQ(read->number, -3);
}

TEST(StoredContainers, OneBasedListsBoundedArraysAndMaps)
{
    LinkedList<int32_t> list{10, 20, 30};
    EXPECT_EQ(list.i_th(1), 10);
    EXPECT_EQ(list.last(), 30);
    EXPECT_EQ(list.index_of(20), 2);
    // Positions start at 1, which leaves 0 free to mean that the item is absent.
    EXPECT_EQ(list.index_of(99), 0);
    // Inserting 15 at position 2 gives 10, 15, 20, 30; removing position 4 then drops the 30.
    list.insert_at(15, 2);
    list.remove_i_th(4);
    EXPECT_EQ(list, (LinkedList<int32_t>{10, 15, 20}));
    EXPECT_THROW(list.i_th(0), Failure);
    EXPECT_THROW(list.i_th(4), Failure);

    // Both bounds are inclusive, so 0 to 45 makes 46 elements. The lower bound is chosen per
    // array: index 0 is valid here and fails for surfaces, which starts at 1.
    Array<int32_t> array(0, 45);
    EXPECT_EQ(array.count(), 46);
    array.put(7, 45);
    EXPECT_EQ(array.item(45), 7);
    EXPECT_THROW(array.item(46), Failure);
    Array<int32_t> surfaces(1, 3);
    EXPECT_THROW(surfaces.item(0), Failure);

    // A new 3 x 2 map: lower 1, upper 6; cell (x, y) is element y * width + x.
    Map<int32_t> map(3, 2);
    EXPECT_EQ(map.lower(), 1);
    EXPECT_EQ(map.upper(), 6);
    // Cell (2, 1) is element 1 * 3 + 2 = 5 counted from zero, the last of the six.
    map.put(5, 2, 1);
    EXPECT_EQ(map.cells()[5], 5);
    EXPECT_EQ(map.item(0, 0), 0);
    // The column is checked by itself: 0 * 3 + 3 = 3 would be a valid element, but it belongs to
    // cell (0, 1).
    EXPECT_THROW(map.item(3, 0), Failure);

    SortedTwoWayList<std::string> names;
    // Each name goes to its sorted place whatever the order of the calls, and an equal one is kept
    // beside the first instead of being dropped.
    for (const char* name : {"Rommel", "Guderian", "Manstein", "Guderian"}) names.extend(name);
    EXPECT_EQ(names.items(), (std::vector<std::string>{"Guderian", "Guderian", "Manstein", "Rommel"}));
}

TEST(StoredContainers, Dates)
{
    const Date d(1940, 5, 10);
    // Year, month and day are packed from the high bits down, so the plain integers of two dates
    // compare in date order.
    EXPECT_EQ(d.ordered_compact_date, 1940 * 65536 + 5 * 256 + 10);
    // 10 May plus 22 days would be 32 May, which carries over into 1 June.
    EXPECT_EQ(d.plus_days(22), Date(1940, 6, 1));
    EXPECT_EQ(Date(1940, 2, 28).plus_days(1), Date(1940, 2, 29)); // a leap year
    EXPECT_EQ(Date(1941, 2, 28).plus_days(1), Date(1941, 3, 1));
    EXPECT_EQ(Date(1944, 12, 31).plus_days(1), Date(1945, 1, 1));
    EXPECT_EQ(Date(1945, 5, 8).days_since(Date(1939, 9, 1)), 2076);
    EXPECT_LT(Date(1939, 9, 1), Date(1939, 9, 2));
    const Time t(23, 59, 58, 0.5);
    EXPECT_EQ(t.hour(), 23);
    EXPECT_EQ(t.second(), 58);
    const ColorReference c(255, 128, 1);
    // Red is the lowest byte: 255 + 128 * 256 + 1 * 65536 = 0x0180FF.
    EXPECT_EQ(c.item, 0x0180FF);
}

TEST(StoredClass, RoundTripOfEveryContainer)
{
    Holder h;
    auto a = std::make_shared<Item>();
    a->value = 7;
    a->name = "alpha";
    auto b = std::make_shared<Item>();
    b->value = -2;
    b->next = a;
    a->next = b; // a cycle
    h.items.extend(a);
    h.items.extend(b);
    // The first item is listed again, so the copy must keep identity and not just equal contents.
    h.items.extend(a);
    h.game_items.extend(b);
    h.numbers = std::make_shared<LinkedList<int32_t>>(LinkedList<int32_t>{1, 2, 3});
    // These fractions are exact in binary, so the checks below can compare them for equality.
    h.reals = Array<float>(0, {1.5f, -2.25f});
    // Element 1 is left unset on purpose of the check further down: a null reference inside an
    // array has to come back as null.
    h.nested = Array<std::shared_ptr<Array<int32_t>>>(1, 2);
    h.nested.put(std::make_shared<Array<int32_t>>(0, std::initializer_list<int32_t>{4, 5}), 2);
    h.layer = Map<std::shared_ptr<LinkedList<std::shared_ptr<Item>>>>(3, 2);
    h.layer.put(std::make_shared<LinkedList<std::shared_ptr<Item>>>(), 2, 1);
    h.layer.item(2, 1)->extend(b);
    h.integers = Map<int32_t>(2, 2);
    h.integers.put(9, 1, 1);
    h.names.extend("Zeta");
    h.names.extend("Alpha");
    h.texts.extend("one");
    // An empty text as an element must come back as an empty text and still count as an item.
    h.texts.extend("");
    h.date = std::make_shared<Date>(1939, 9, 1);
    h.time = Time(13, 45, 10, 0.25);
    h.font.face_name = "Arial";
    h.font.size = 12;
    h.colours.extend(std::make_shared<ColorReference>(1, 2, 3));
    h.password = "hash";
    h.flag = true;
    h.precise = 3.125;

    auto copy = deep_copy(h);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(same_graph(h, *copy));
    ASSERT_EQ(copy->items.count(), 3);
    // Comparing two shared_ptr compares addresses, so this and the next lines check that sharing
    // and the cycle survive, within the copy and across its containers.
    EXPECT_EQ(copy->items.i_th(1), copy->items.i_th(3));
    EXPECT_EQ(copy->items.i_th(1)->next, copy->items.i_th(2));
    EXPECT_EQ(copy->items.i_th(2)->next, copy->items.i_th(1));
    EXPECT_EQ(copy->items.i_th(1)->name, "alpha");
    EXPECT_EQ(copy->game_items.first(), copy->items.i_th(2));
    EXPECT_EQ(*copy->numbers, (LinkedList<int32_t>{1, 2, 3}));
    EXPECT_EQ(copy->reals.lower(), 0);
    EXPECT_EQ(copy->reals.item(1), -2.25f);
    EXPECT_EQ(copy->nested.item(1), nullptr);
    EXPECT_EQ(copy->nested.item(2)->item(1), 5);
    EXPECT_EQ(copy->layer.item(2, 1)->first(), copy->items.i_th(2));
    EXPECT_EQ(copy->layer.item(0, 0), nullptr);
    EXPECT_EQ(copy->integers.item(1, 1), 9);
    EXPECT_EQ(copy->names.first(), "Alpha");
    EXPECT_EQ(copy->texts.i_th(2), "");
    EXPECT_EQ(copy->date->month(), 9);
    EXPECT_EQ(copy->time, h.time);
    EXPECT_EQ(copy->font, h.font);
    EXPECT_EQ(copy->colours.first()->green(), 2);
    EXPECT_EQ(copy->password, "hash");
    EXPECT_TRUE(copy->flag);
    EXPECT_EQ(copy->precise, 3.125);

    // The same graph now also goes through the stored bytes, and the root has to come back as a
    // Holder for the cast to succeed.
    MemorySink sink;
    store_graph(h, sink);
    MemorySource source(sink.bytes);
    auto read = std::dynamic_pointer_cast<Holder>(retrieve_graph(source));
    ASSERT_TRUE(read);
    EXPECT_TRUE(same_graph(h, *read));

    // Break the cycles so that the three graphs are freed.
    for (const auto* graph : {&h, copy.get(), read.get()}) graph->items.i_th(1)->next = nullptr;
}

} // namespace stored_class_test
} // namespace qvk
