// A diving submarine reappears on a free sea tile that the rules' range flood reaches within two points of
// movement: the cost of the tiles entered counts, not the number of steps, and impassable ground is never
// taken, whatever the flood is told about terrain.
#include <gtest/gtest.h>

#include <optional>

#include "animation/animation_window.h"
#include "model/terrain.h"
#include "rules/movement/movement_costs.h"
#include "support/country_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace submarine_dive_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using testing::place_unit;
using testing::tile;

struct Ground {
    int x, y;
    int cost;
    bool impassable = false;
    bool german_ship = false;
};

// Open sea of cost 3 everywhere, too dear for a dive of two points, but for the tiles given. The Allies
// move; the German submarine at (4, 3) dives.
std::optional<MapPosition> dive_over(std::initializer_list<Ground> ground)
{
    auto campaign = testing::uniform_campaign(9, 7, 'W');
    Campaign& c = *campaign;
    c.axis_turn = false;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 7; ++y) tile(c, x, y).movement_cost = 3;
    for (const Ground& g : ground) {
        tile(c, g.x, g.y).movement_cost = g.cost;
        if (g.impassable) {
            auto rocks = std::make_shared<Terrain>();
            rocks->movement_cost = impassable_terrain_cost;
            c.terrain_map.put(rocks, g.x, g.y);
        }
        if (g.german_ship) place_unit(c, g.x, g.y, C::germany, U::destroyer)->type_id = TypeIdConstants::water;
    }
    const std::shared_ptr<Unit> sub = place_unit(c, 4, 3, C::germany, U::sub);
    sub->type_id = TypeIdConstants::water;

    testing::AnimationWindow window;
    testing::set_map(window, campaign);
    window.animate_submarine_dive_and_move(MapPosition(2, 3), MapPosition(4, 3));
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 7; ++y)
            if (c.unit_map.item(x, y) == sub) return MapPosition(x, y);
    return std::nullopt;
}

TEST(SubmarineDive, TheSubmarineTakesATileTheRangeFloodReachesWithinTwoPoints)
{
    struct Case {
        const char* what;
        std::initializer_list<Ground> ground;
        MapPosition expected;
    };
    const Case cases[] = {
        {"the one tile of cost 2 next to it", {{4, 2, 2}}, MapPosition(4, 2)},
        {"a tile of cost 1 behind a German ship on a tile of cost 1",
         {{4, 2, 1, false, true}, {4, 1, 1}},
         MapPosition(4, 1)},
        {"a tile of cost 1 behind one of cost 2 is out of reach: the nearer one",
         {{4, 4, 2}, {4, 5, 1}},
         MapPosition(4, 4)},
        {"the only cheap tile is impassable: it stays", {{4, 2, 1, true}}, MapPosition(4, 3)},
        {"no tile is cheap enough: it stays", {}, MapPosition(4, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<MapPosition> at = dive_over(c.ground);
        ASSERT_TRUE(at) << "the submarine left the map";
        EXPECT_EQ(*at, c.expected);
    }
}

} // namespace submarine_dive_test
} // namespace qvk
