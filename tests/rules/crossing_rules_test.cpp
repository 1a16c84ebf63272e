// The coastline rules: the worked cases, and the three ways the rules are written agree for every flag set.
#include <gtest/gtest.h>

#include <vector>

#include "drawn_map.h"
#include "rules/engine/crossing_rules.h"
#include "rules/engine/map_neighbours.h"

namespace qvk {
namespace crossing_rules_test {

using Pairs = std::vector<std::vector<int>>;

bool holds(int edge, const std::vector<int>& bits)
{
    for (int bit : bits)
        if (!((edge >> bit) & 1)) return false;
    return true;
}
bool holds_any(int edge, const Pairs& sets)
{
    for (const auto& set : sets)
        if (holds(edge, set)) return true;
    return false;
}

// The rules as the paths chapter lists them, direction by direction: north, north-east ... north-west.
const Pairs land_barring[8] = {
    {{2, 9}, {2, 12}, {2, 13}, {3, 5}, {3, 8}, {3, 9}, {3, 12}, {3, 13}, {6, 13}, {7, 9}, {7, 12}, {7, 13}, {11, 13}},
    {{6, 13}, {7, 9}, {7, 12}, {7, 13}, {11, 13}},
    {{0, 6}, {0, 7}, {0, 11}, {1, 6}, {1, 7}, {1, 10}, {1, 11}, {1, 15}, {6, 13}, {7, 9}, {7, 12}, {7, 13}, {11, 13}},
    {{0, 11}, {1, 10}, {1, 11}, {1, 15}, {11, 13}},
    {{0, 11},
     {1, 10},
     {1, 11},
     {1, 15},
     {3, 5},
     {4, 10},
     {4, 11},
     {4, 15},
     {5, 10},
     {5, 11},
     {5, 14},
     {5, 15},
     {11, 13}},
    {{1, 15}, {3, 5}, {4, 15}, {5, 14}, {5, 15}},
    {{1, 15}, {2, 9}, {3, 5}, {3, 8}, {3, 9}, {4, 15}, {5, 14}, {5, 15}, {7, 9}, {8, 14}, {8, 15}, {9, 14}, {9, 15}},
    {{2, 9}, {3, 5}, {3, 8}, {3, 9}, {7, 9}},
};
const Pairs land_exceptions[8] = {
    {{0, 7, 9, 14}, {1, 6, 8, 15}, {1, 7, 9, 15}},
    {{1, 7, 9, 15}, {2, 4, 11, 13}},
    {{2, 4, 11, 13}, {3, 5, 10, 12}},
    {{1, 7, 9, 15}, {2, 4, 11, 13}},
    {{0, 7, 9, 14}, {1, 6, 8, 15}, {1, 7, 9, 15}},
    {{1, 7, 9, 15}, {3, 5, 10, 12}},
    {{2, 4, 11, 13}, {3, 5, 10, 12}},
    {{1, 7, 9, 15}, {3, 5, 10, 12}},
};
const Pairs sea_barring[8] = {
    {{0, 6}, {2, 8}, {2, 9}, {2, 12}, {3, 8}, {6, 8}, {6, 12}, {6, 13}, {7, 9}, {7, 12}, {8, 14}},
    {{0, 6}, {2, 12}, {6, 12}, {6, 13}, {7, 12}},
    {{0, 6}, {0, 10}, {0, 11}, {1, 10}, {2, 12}, {4, 10}, {6, 12}, {6, 13}, {7, 12}, {10, 12}, {11, 13}},
    {{0, 6}, {0, 10}, {0, 11}, {1, 10}, {4, 10}},
    {{0, 6}, {0, 10}, {0, 11}, {0, 14}, {1, 10}, {1, 15}, {4, 10}, {4, 14}, {4, 15}, {5, 14}, {8, 14}},
    {{4, 10}, {4, 14}, {4, 15}, {5, 14}, {8, 14}},
    {{2, 4}, {2, 8}, {2, 9}, {2, 12}, {3, 5}, {3, 8}, {4, 10}, {4, 14}, {4, 15}, {5, 14}, {8, 14}},
    {{2, 8}, {2, 9}, {2, 12}, {3, 8}, {8, 14}},
};
// The same rules told by their shape: a straight direction bars on the pairs of its two neighbouring
// diagonals and a few of its own.
const Pairs land_own_pairs[4] = {{{2, 12}, {2, 13}, {3, 12}, {3, 13}},
                                 {{0, 6}, {0, 7}, {1, 6}, {1, 7}},
                                 {{4, 10}, {4, 11}, {5, 10}, {5, 11}},
                                 {{8, 14}, {8, 15}, {9, 14}, {9, 15}}};
const Pairs sea_own_pairs[4] = {{{6, 8}, {7, 9}}, {{10, 12}, {11, 13}}, {{0, 14}, {1, 15}}, {{2, 4}, {3, 5}}};

bool listed_land_closed(int edge, int d)
{
    return holds_any(edge, land_barring[d]) && !holds_any(edge, land_exceptions[d]);
}
bool listed_sea_closed(int edge, int d) { return holds_any(edge, sea_barring[d]); }

bool shaped_closed(int edge, int d, const Pairs (&barring)[8], const Pairs (&own)[4])
{
    if (d % 2 == 1) return holds_any(edge, barring[d]);
    return holds_any(edge, barring[(d + 7) % 8]) || holds_any(edge, barring[(d + 1) % 8]) ||
           holds_any(edge, own[d / 2]);
}

TEST(CrossingRules, EveryWrittenFormAgreesForEveryFlagSet)
{
    for (int edge = 0; edge < 0x10000; ++edge) {
        for (int d = 0; d < 8; ++d) {
            const bool land_closed = !crossing::land_side_open(edge, d);
            const bool sea_closed = !crossing::sea_entry_open(edge, d);
            ASSERT_EQ(land_closed, listed_land_closed(edge, d)) << "land, edge " << edge << " direction " << d;
            ASSERT_EQ(land_closed,
                      shaped_closed(edge, d, land_barring, land_own_pairs) && !holds_any(edge, land_exceptions[d]))
                << "land shape, edge " << edge << " direction " << d;
            ASSERT_EQ(sea_closed, listed_sea_closed(edge, d)) << "sea, edge " << edge << " direction " << d;
            ASSERT_EQ(sea_closed, shaped_closed(edge, d, sea_barring, sea_own_pairs))
                << "sea shape, edge " << edge << " direction " << d;
        }
    }
}

// The step test of the rules object and the flood steps that apply the crossing rules decide as the rules do,
// for every flag set and every direction, from an even and from an odd column.
TEST(CrossingRules, StepTestsAndFloodStepsFollowTheRules)
{
    auto land = fixtures::game_of(testing::uniform_campaign(7, 6, 'L'));
    auto sea = fixtures::game_of(testing::uniform_campaign(7, 6, 'W'));
    const Map<int32_t> nothing_visited(7, 6);
    for (const MapPosition& origin : {MapPosition(2, 2), MapPosition(3, 2)}) {
        for (int edge = 0; edge < 0x10000; ++edge) {
            testing::tile(*land->campaign, origin.x, origin.y).edge_id = edge;
            for (int d = 0; d < 8; ++d) {
                const NeighbourOffset offset = neighbour_offset(origin.x, d);
                const MapPosition to(origin.x + offset.dx, origin.y + offset.dy);
                const bool open = !listed_land_closed(edge, d);
                ASSERT_EQ(land->valid_adjacent_tile(origin, to, TypeId::land, TypeId::land), open) << edge << " " << d;
                ASSERT_EQ(land->queueable_land_connection_tile(origin, to, nothing_visited, false), open);
                ASSERT_EQ(land->queueable_land_connection_tile_special(origin, to, nothing_visited), open);
                ASSERT_EQ(land->queueable_land_distance_tile(1, origin, to, nothing_visited, nothing_visited, false),
                          open);

                testing::tile(*sea->campaign, to.x, to.y).edge_id = edge;
                const bool sea_open = !listed_sea_closed(edge, d);
                ASSERT_EQ(sea->valid_adjacent_tile(origin, to, TypeId::water, TypeId::water), sea_open)
                    << edge << " " << d;
                ASSERT_EQ(sea->queueable_naval_connection_tile(origin, to, nothing_visited, false), sea_open);
                ASSERT_EQ(sea->queueable_coastal_position_tile_from_sea_position(5, origin, to, nothing_visited,
                                                                                 nothing_visited),
                          sea_open);
                testing::tile(*sea->campaign, to.x, to.y).edge_id = 0;
            }
        }
    }
}

constexpr int bits(std::initializer_list<int> list)
{
    int edge = 0;
    for (int bit : list) edge |= 1 << bit;
    return edge;
}

TEST(CrossingRules, WorkedCases)
{
    struct Case {
        int edge;
        const char* closed;
    }; // one letter a direction, N to NW; 'x' closed, '.' open
    const Case land[] = {
        {0, "........"},
        {10240, "xxxxx..."}, // bits 11 and 13
        {10260, "x...x..."}, // 2, 4, 11 and 13: the exception set reopens the sides
        {32770, "..xxxxx."}, // bits 1 and 15
        {33410, "..x...x."}, // 1, 7, 9 and 15
        {bits({2, 9}), "x.....xx"},
        {bits({0, 2, 7, 9, 14}), ".xx...xx"}, // north reopened by {0, 7, 9, 14}
    };
    for (const Case& c : land)
        for (int d = 0; d < 8; ++d)
            EXPECT_EQ(!crossing::land_side_open(c.edge, d), c.closed[d] == 'x') << "land " << c.edge << " " << d;
    // At sea, 10 and 12 bar the step east into the tile but not the step north-east.
    EXPECT_FALSE(crossing::sea_entry_open(bits({10, 12}), 2));
    EXPECT_TRUE(crossing::sea_entry_open(bits({10, 12}), 1));
    // Bits above the sixteen flags take no part.
    EXPECT_EQ(crossing::land_side_open(10240 | 0x10000, 0), crossing::land_side_open(10240, 0));
    EXPECT_TRUE(crossing::land_side_open(0x7FFF0000, 0));
}

} // namespace crossing_rules_test
} // namespace qvk
