#include "rules/engine/crossing_rules.h"

#include <vector>

namespace qvk::crossing {
namespace {

using Sets = std::vector<std::vector<int>>;

struct DirectionRule {
    Sets closing_pairs;
    Sets exceptions; // a wholly set exception reopens a closed side
};
using Rule = std::array<DirectionRule, 8>;

// Each set of sides as the bits it needs of an edge.
std::vector<uint32_t> masks_of(const Sets& sets)
{
    std::vector<uint32_t> masks;
    for (const std::vector<int>& set : sets) {
        uint32_t mask = 0;
        for (int bit : set) mask |= 1u << bit;
        masks.push_back(mask);
    }
    return masks;
}

bool holds_any(uint32_t edge, const std::vector<uint32_t>& masks)
{
    for (const uint32_t mask : masks)
        if ((edge & mask) == mask) return true;
    return false;
}

ClosedDirections build(const Rule& rules)
{
    // The masks worked out once, not for each of the edges: the table is built at a game's first load.
    std::array<std::vector<uint32_t>, 8> closing, exceptions;
    for (int direction = 0; direction < 8; ++direction) {
        closing[direction] = masks_of(rules[direction].closing_pairs);
        exceptions[direction] = masks_of(rules[direction].exceptions);
    }
    ClosedDirections table{};
    for (uint32_t edge = 0; edge < table.size(); ++edge) {
        uint8_t closed = 0;
        for (int direction = 0; direction < 8; ++direction)
            if (holds_any(edge, closing[direction]) && !holds_any(edge, exceptions[direction]))
                closed |= uint8_t(1u << direction);
        table[edge] = closed;
    }
    return table;
}

// Over land, read on the tile being left. The corner directions (north, east, south, west) close on the
// pairs of their two neighbouring sides and four more.
Rule land_side_rule()
{
    // clang-format off
    return {{
    {{{2, 9}, {2, 12}, {2, 13}, {3, 5}, {3, 8}, {3, 9}, {3, 12}, {3, 13}, {6, 13}, {7, 9}, {7, 12}, {7, 13}, {11, 13}},
     {{0, 7, 9, 14}, {1, 6, 8, 15}, {1, 7, 9, 15}}},
    {{{6, 13}, {7, 9}, {7, 12}, {7, 13}, {11, 13}}, {{1, 7, 9, 15}, {2, 4, 11, 13}}},
    {{{0, 6}, {0, 7}, {0, 11}, {1, 6}, {1, 7}, {1, 10}, {1, 11}, {1, 15}, {6, 13}, {7, 9}, {7, 12}, {7, 13}, {11, 13}},
     {{2, 4, 11, 13}, {3, 5, 10, 12}}},
    {{{0, 11}, {1, 10}, {1, 11}, {1, 15}, {11, 13}}, {{1, 7, 9, 15}, {2, 4, 11, 13}}},
    {{{0, 11}, {1, 10}, {1, 11}, {1, 15}, {3, 5}, {4, 10}, {4, 11}, {4, 15}, {5, 10}, {5, 11}, {5, 14}, {5, 15}, {11, 13}},
     {{0, 7, 9, 14}, {1, 6, 8, 15}, {1, 7, 9, 15}}},
    {{{1, 15}, {3, 5}, {4, 15}, {5, 14}, {5, 15}}, {{1, 7, 9, 15}, {3, 5, 10, 12}}},
    {{{1, 15}, {2, 9}, {3, 5}, {3, 8}, {3, 9}, {4, 15}, {5, 14}, {5, 15}, {7, 9}, {8, 14}, {8, 15}, {9, 14}, {9, 15}},
     {{2, 4, 11, 13}, {3, 5, 10, 12}}},
    {{{2, 9}, {3, 5}, {3, 8}, {3, 9}, {7, 9}}, {{1, 7, 9, 15}, {3, 5, 10, 12}}},
    }};
    // clang-format on
}

// From land onto a water-bearing tile, read on the tile being entered.
Rule water_entry_from_land_rule()
{
    // clang-format off
    return {{
    {{{0, 10}, {0, 11}, {0, 14}, {1, 10}, {1, 15}, {2, 4}, {3, 5}, {4, 10}, {4, 14}, {4, 15}, {5, 14}, {10, 12}, {11, 13}}, {}},
    {{{0, 14}, {1, 15}, {2, 4}, {3, 5}, {4, 14}, {4, 15}, {5, 14}}, {}},
    {{{0, 14}, {1, 15}, {2, 4}, {2, 8}, {2, 9}, {3, 5}, {3, 8}, {4, 14}, {4, 15}, {5, 14}, {6, 8}, {7, 9}, {8, 14}}, {}},
    {{{2, 4}, {2, 8}, {2, 9}, {3, 5}, {3, 8}, {6, 8}, {7, 9}}, {}},
    {{{2, 4}, {2, 8}, {2, 9}, {2, 12}, {3, 5}, {3, 8}, {6, 8}, {6, 12}, {6, 13}, {7, 9}, {7, 12}, {10, 12}, {11, 13}}, {}},
    {{{6, 8}, {6, 12}, {6, 13}, {7, 9}, {7, 12}, {10, 12}, {11, 13}}, {}},
    {{{0, 6}, {0, 10}, {0, 11}, {0, 14}, {1, 10}, {1, 15}, {6, 8}, {6, 12}, {6, 13}, {7, 9}, {7, 12}, {10, 12}, {11, 13}}, {}},
    {{{0, 10}, {0, 11}, {0, 14}, {1, 10}, {1, 15}, {10, 12}, {11, 13}}, {}},
    }};
    // clang-format on
}

// At sea, read on the tile being entered; no exceptions.
Rule sea_entry_rule()
{
    // clang-format off
    return {{
    {{{0, 6}, {2, 8}, {2, 9}, {2, 12}, {3, 8}, {6, 8}, {6, 12}, {6, 13}, {7, 9}, {7, 12}, {8, 14}}, {}},
    {{{0, 6}, {2, 12}, {6, 12}, {6, 13}, {7, 12}}, {}},
    {{{0, 6}, {0, 10}, {0, 11}, {1, 10}, {2, 12}, {4, 10}, {6, 12}, {6, 13}, {7, 12}, {10, 12}, {11, 13}}, {}},
    {{{0, 6}, {0, 10}, {0, 11}, {1, 10}, {4, 10}}, {}},
    {{{0, 6}, {0, 10}, {0, 11}, {0, 14}, {1, 10}, {1, 15}, {4, 10}, {4, 14}, {4, 15}, {5, 14}, {8, 14}}, {}},
    {{{4, 10}, {4, 14}, {4, 15}, {5, 14}, {8, 14}}, {}},
    {{{2, 4}, {2, 8}, {2, 9}, {2, 12}, {3, 5}, {3, 8}, {4, 10}, {4, 14}, {4, 15}, {5, 14}, {8, 14}}, {}},
    {{{2, 8}, {2, 9}, {2, 12}, {3, 8}, {8, 14}}, {}},
    }};
    // clang-format on
}

} // namespace

const ClosedDirections& land_side_closures()
{
    static const ClosedDirections table = build(land_side_rule());
    return table;
}

const ClosedDirections& sea_entry_closures()
{
    static const ClosedDirections table = build(sea_entry_rule());
    return table;
}

const ClosedDirections& water_entry_from_land_closures()
{
    static const ClosedDirections table = build(water_entry_from_land_rule());
    return table;
}

} // namespace qvk::crossing
