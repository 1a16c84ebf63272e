// The computer's choice of a target and of a tile to strike from, where a saved game holds a unit of the
// lowest strength 32 bits hold: what an attack would leave of each side is worked out without overflow, a
// target left below 1 counts as destroyed, and an attacker left below 1 keeps too little to attack.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ai/target_map.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace extreme_strengths_test {

using U = UnitIdConstants;

// A British attacker on (4, 2) and, beside it on (5, 2), a German unit of its kind of surface whose defence of 1
// fires back at any attacker. A target of strength 0 is destroyed by any attack, so that the rules weigh what
// the attacker keeps.
TEST(ExtremeStrengths, TheTargetChoiceWeighsUnitsOfTheLowestStrength)
{
    const struct {
        const char* name;
        int attacker_type, target_type, attacker_strength, target_strength, mode; // mode 0: nothing chosen
    } cases[] = {
        {"a corps of the lowest strength keeps too little to attack", U::corps, U::corps, INT32_MIN, 0, 0},
        {"a corps destroys a target of the lowest strength", U::corps, U::corps, 10, INT32_MIN, 10},
        {"bombers of the lowest strength keep too little to strike", U::tactical_bombers, U::corps, INT32_MIN, 0, 0},
        {"bombers destroy a target of the lowest strength", U::tactical_bombers, U::corps, 10, INT32_MIN, 4},
        {"a cruiser destroys a ship of the lowest strength", U::cruiser, U::cruiser, 10, INT32_MIN, 15},
    };
    for (const auto& c : cases) {
        const char surface = c.target_type == U::cruiser ? 'W' : 'L';
        TargetMap map(std::vector<std::string>(7, std::string(11, surface)));
        map.briton(4, 2, c.attacker_type)->strength = c.attacker_strength;
        map.german(5, 2, c.target_type, 1.0f)->strength = c.target_strength;
        // The weakest attacker loses to the return fire, and the rules weigh what it would keep.
        if (c.attacker_strength == INT32_MIN) {
            ASSERT_GT(map.attacker_loss({4, 2}, {5, 2}), 0) << c.name;
        }
        const auto chosen = map.choose({4, 2}, cells_at({{5, 2}}));
        EXPECT_EQ(chosen != nullptr, c.mode != 0) << c.name;
        EXPECT_EQ(map.game().combat_mode, c.mode) << c.name;
    }
}

// A British corps on (2, 2) that may move beside a German corps of the lowest strength on (6, 2): any tile
// beside it destroys it, and the last of them is taken.
TEST(ExtremeStrengths, AnAttackPositionAgainstATargetOfTheLowestStrengthDestroysIt)
{
    TargetMap map;
    map.briton(2, 2, U::corps);
    map.german(6, 2, U::corps)->strength = INT32_MIN;
    const auto answer = map.game().calculate_best_attack_position({2, 2}, {5, 1}, range_of({{2, 2}, {4, 2}, {5, 2}}));
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer->node1, MapPosition(5, 2));
    EXPECT_EQ(*answer->node2, MapPosition(6, 2));
}

} // namespace extreme_strengths_test
} // namespace qvk::testing
