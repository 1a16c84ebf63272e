#include <gtest/gtest.h>

#include "support/stored_containers.h"
#include "support/stored_graph.h"

namespace qvk {
namespace {

// Small classes with the attributes of the game's records whose sizes the format fixes.
class Item : public Stored {
public:
    int32_t value = 0;
    std::string name;
    std::shared_ptr<Item> next;
    QVK_STORED_CLASS(Item)
};

const ClassDescription& Item::description()
{
    static const ClassDescription d = describe<Item>("TEST_ITEM", attribute("value", &Item::value),
                                                     attribute("name", &Item::name), attribute("next", &Item::next));
    return d;
}

class Holder : public Stored {
public:
    LinkedList<std::shared_ptr<Item>> items;
    GameList<std::shared_ptr<Item>> game_items;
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

TEST(StoredClass, RoundTripOfEveryContainer)
{
    Holder h;
    auto a = std::make_shared<Item>();
    a->value = 7;
    a->name = "alpha";
    auto b = std::make_shared<Item>();
    b->value = -2;
    b->next = a;
    a->next = b;   // a cycle
    h.items.extend(a);
    h.items.extend(b);
    h.items.extend(a);
    h.game_items.extend(b);
    h.numbers = std::make_shared<LinkedList<int32_t>>(LinkedList<int32_t>{1, 2, 3});
    h.reals = Array<float>(0, {1.5f, -2.25f});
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

    MemorySink sink;
    store_graph(h, sink);
    MemorySource source(sink.bytes);
    auto read = std::dynamic_pointer_cast<Holder>(retrieve_graph(source));
    ASSERT_TRUE(read);
    EXPECT_TRUE(same_graph(h, *read));
}

}
}
