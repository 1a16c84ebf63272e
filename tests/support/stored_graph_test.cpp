#include <gtest/gtest.h>

#include "support/stored_containers.h"
#include "support/stored_graph.h"

namespace qvk {
namespace {

// A small class with the attributes of a map position.
class Position : public Stored {
public:
    int32_t x = 0;
    int32_t y = 0;
    QVK_STORED_CLASS(Position)
};

const ClassDescription& Position::description()
{
    static const ClassDescription d =
        describe<Position>("MAP_POSITION", attribute("x", &Position::x), attribute("y", &Position::y));
    return d;
}

std::vector<uint8_t> hex(std::string_view text)
{
    std::vector<uint8_t> out;
    unsigned value = 0;
    int digits = 0;
    for (char c : text) {
        if (c == ' ') continue;
        value = value * 16 + unsigned(c <= '9' ? c - '0' : c - 'a' + 10);
        if (++digits == 2) {
            out.push_back(uint8_t(value));
            value = 0;
            digits = 0;
        }
    }
    return out;
}

TEST(StoredGraph, WorkedExampleByteForByte)
{
    Position p;
    p.x = 3;
    p.y = 5;
    TypeNumbering numbering{1335, [](const ClassDescription&) { return 39; }};
    MemorySink sink;
    store_graph(p, sink, &numbering);
    const auto expected = hex(
        "07 01 00 00 00 28 07 98 cc e6 73 58 54 c6 15 33 9c c8 29 b4 1a 85 7e a1 4f a9 d2 6a 94 9a 7d 3a 41 38 90 4c "
        "21 50 11 01 12 71 01 41 44 0c 00");
    EXPECT_EQ(sink.bytes, expected);

    MemorySource source(expected);
    auto root = std::dynamic_pointer_cast<Position>(retrieve_graph(source));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->x, 3);
    EXPECT_EQ(root->y, 5);
}

}
}
