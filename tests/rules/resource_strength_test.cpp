/*
 * Checks how a turn changes the strength of resources, and when one may be upgraded. The strength
 * tests draw a small map split by sea, place a source of supply and a resource, run one side's
 * pass and read the strength from the resource they still hold. A linked resource gains a point up
 * to its maximum, one that is cut off moves towards 5, and an occupied one is capped by an
 * efficiency. The side to move, the owners of the tiles and any rails are set before the rules
 * object is made.
 */
#include <gtest/gtest.h>

#include <functional>

#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/directions.h"
#include "support/research_areas.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/terrain_ids.h"

namespace qvk {
namespace resource_strength_test {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using testing::place_resource;
using testing::tile;

// British land with the capital London on (0, 0); columns 3 and 4 are open sea, so columns 5 to 7 are cut
// off from it. Every resource type has a maximum strength of 10. The Allies move next.
const std::vector<std::string> channel = {
    "LLLWWLLL",
    "LLLWWLLL",
    "LLLWWLLL",
};

// One row of the table: a resource of the given type and strength on row 1, a change to the
// campaign, and the strength expected after a single pass.
struct StrengthCase {
    const char* what;
    // Column 2 is on London's side of the sea, column 6 beyond it, so this choice decides between
    // linked and cut off.
    int x;
    int resource_id;
    int strength;
    // Runs once the resource is placed, so it can alter the tile beneath it.
    std::function<void(Campaign&)> setup;
    int expected;
};

// The setup for rows that need no change; an empty std::function would throw when called.
void nothing(Campaign&) {}

// Each row isolates one rule. The strengths lie on both sides of a limit, such as 7, 10 and 12
// around the maximum of 10, or 8, 5 and 3 around the 5 of a resource that is cut off.
TEST(ResourceStrength, RisesWhenLinkedFallsBackWhenCutOffAndIsCappedWhenOccupied)
{
    // Makes Germany the owner of the tile and leaves its control as it was, which is what makes
    // the resource occupied. The efficiency is set on Germany, the owner, not on the occupier.
    auto occupied_by_uk = [](int efficiency) {
        return [efficiency](Campaign& c) {
            tile(c, 2, 1).country_id = C::germany;
            c.country_array.item(C::germany)->max_occupational_efficiency = efficiency;
        };
    };
    // Changes the maximum of cities, then runs a further setup, so a row can combine both. Ids
    // count from 0 and i_th from 1, hence the + 1. The captures are copies, because the returned
    // function is called after this one has ended.
    auto city_maximum = [](int maximum, std::function<void(Campaign&)> more) {
        return [maximum, more](Campaign& c) {
            c.resource_list.i_th(R::city + 1)->max_strength = maximum;
            more(c);
        };
    };
    // The cap on an occupied resource is maximum x efficiency / 100 with halves rounded up: 10 x
    // 45 % is 4.5 and gives 5, 5 x 50 % is 2.5 and gives 3. A maximum of 4 is left out of the
    // rule, so that row keeps its 1.
    const StrengthCase cases[] = {
        {"linked, below its maximum: one point", 2, R::city, 7, nothing, 8},
        {"linked, at its maximum", 2, R::city, 10, nothing, 10},
        {"linked, above its maximum: back to it", 2, R::city, 12, nothing, 10},
        {"linked, negative: never raised", 2, R::city, -1, nothing, -1},
        {"linked, but the other side moves: not raised", 2, R::city, 7, [](Campaign& c) { c.axis_turn = true; }, 7},
        {"linked, but the other side moves: still clamped", 2, R::city, 12, [](Campaign& c) { c.axis_turn = true; },
         10},
        {"a fortress is capped by the fortification entry", 2, R::fortress, 9,
         [](Campaign& c) { c.resource_list.i_th(R::fortification + 1)->max_strength = 6; }, 6},
        {"a fortification never changes", 2, R::fortification, 2, nothing, 2},
        {"cut off from 8: falls back to 5", 6, R::city, 8, nothing, 5},
        {"cut off at 5", 6, R::city, 5, nothing, 5},
        {"cut off from 3: recovers a point", 6, R::city, 3, nothing, 4},
        {"cut off, negative: set to 5", 6, R::city, -2, nothing, 5},
        {"cut off, held by neutral for its Allied owner's leader", 6, R::city, 3,
         [](Campaign& c) {
             // Canada owns the tile and neutral controls it, yet the Allied pass still handles the
             // city: cut off at 3, it recovers to 4.
             tile(c, 6, 1).country_id = C::canada;
             tile(c, 6, 1).control_id = C::neutral;
         },
         4},
        {"occupied, maximum 10, efficiency 50: capped at 5", 2, R::city, 9, occupied_by_uk(50), 5},
        {"occupied, maximum 10, efficiency 45: rounded 4.5 is 5", 2, R::city, 4, occupied_by_uk(45), 5},
        {"occupied, maximum 5, efficiency 50: floor 2.5 + 1 is 3", 2, R::city, 5, city_maximum(5, occupied_by_uk(50)),
         3},
        {"occupied, maximum 4: never changes", 2, R::city, 1, city_maximum(4, occupied_by_uk(50)), 1},
        {"with rail supply, off the railway: cut off", 2, R::city, 8,
         [](Campaign& c) { c.rail_resource_supply = true; }, 5},
        {"with rail supply, on a line into the capital", 2, R::city, 8,
         [](Campaign& c) {
             // The same city at 8 falls to 5 in the row above. Here the line links it, so it gains
             // a point instead.
             c.rail_resource_supply = true;
             // London (0, 0) south-east to (1, 0), south-east again to (2, 1): the rail pieces show the
             // sides the line leaves by.
             c.rail_map.put(fixtures::feature(TerrainIdConstants::rail,
                                              1 << DirectionConstants::north_west | 1 << DirectionConstants::south_east,
                                              1),
                            1, 0);
             // The last piece has a single side, facing back to the piece on (1, 0). Each feature
             // holds its sides as bits, one per direction, and the two pieces meet because one has
             // south-east and the other north-west.
             c.rail_map.put(fixtures::feature(TerrainIdConstants::rail, 1 << DirectionConstants::north_west, 1), 2, 1);
         },
         9},
    };
    // A new campaign for each row keeps a changed maximum, owner or rail out of the next one.
    for (const StrengthCase& test : cases) {
        auto campaign = testing::drawn_campaign(channel);
        // The sea tiles get the sea as both owner and controller, so they belong to neither side.
        for (int y = 0; y < 3; ++y)
            for (int x = 3; x <= 4; ++x) tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = C::sea;
        // Linked resources rise only when the side being computed is the one to move; two rows
        // turn this round to test it.
        campaign->axis_turn = false;
        // The capital is where the links start from.
        place_resource(*campaign, 0, 0, R::capital, TypeIdConstants::land, 10);
        auto resource = place_resource(*campaign, test.x, 1, test.resource_id, TypeIdConstants::land, test.strength);
        test.setup(*campaign);
        auto game = fixtures::game_of(campaign);
        game->calculate_allied_resource_strength();
        EXPECT_EQ(resource->strength, test.expected) << test.what;
    }
}

// Runs only the Axis pass, with the Axis to move. The German city is linked and rises from 7 to 8,
// while the British one keeps its 7 because it belongs to the other side.
TEST(ResourceStrength, ASecondPassOfTheOtherSideLeavesAlliedResourcesAloneAndTheAxisFloodsFromItsCentres)
{
    auto campaign = testing::drawn_campaign(channel);
    for (int y = 0; y < 3; ++y)
        for (int x = 5; x < 8; ++x) tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = C::germany;
    for (int y = 0; y < 3; ++y)
        for (int x = 3; x <= 4; ++x) tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = C::sea;
    // No capital is placed for Germany: a position in this list is enough for the links to start
    // from.
    campaign->country_array.item(C::germany)->industrial_centers_list.extend(fixtures::position(7, 2));
    campaign->axis_turn = true;
    auto british = place_resource(*campaign, 2, 1, R::city, TypeIdConstants::land, 7);
    auto german = place_resource(*campaign, 6, 1, R::city, TypeIdConstants::land, 7);
    auto game = fixtures::game_of(campaign);
    game->calculate_axis_resource_strength();
    EXPECT_EQ(german->strength, 8);
    EXPECT_EQ(british->strength, 7);
    // The pass leaves its links in this map, with 1 on a cell that was reached.
    EXPECT_EQ(game->connected_resource_map.item(6, 1), 1);
}

// Two conditions must hold together: radar research above the resource's level, and enough points
// for the price. Each is tested on both sides of its limit.
TEST(ResourceStrength, AResourceMayBeUpgradedWhenRadarResearchIsAheadAndTheControllerCanPay)
{
    auto campaign = testing::uniform_campaign(2, 2);
    auto game = fixtures::game_of(campaign);
    Country& uk = *campaign->country_array.item(C::uk);
    // Adds only the price rows that are missing, so those already in the list stay. The list must
    // reach position 19 + R::port before the port's row can be replaced below.
    for (int i = uk.research->upgrade_list.count(); i < 19 + R::highest_id; ++i)
        uk.research->upgrade_list.extend(Array<int>(1, {10, 20, 30}));
    uk.research->upgrade_list.put_i_th(Array<int>(1, {0, 0, 0}), 19 + R::port);
    Resource city;
    city.id = R::city;
    city.level = 1;
    const Tile& ground = tile(*campaign, 0, 0);
    // Level 1 only equals the city's level, and being equal is not being ahead.
    uk.research->level_array.put(1, ResearchConstants::anti_aircraft_radar);
    EXPECT_FALSE(game->upgradeable_resource(city, ground));
    uk.research->level_array.put(2, ResearchConstants::anti_aircraft_radar);
    // Exactly the price of 10 is enough; 9 is one short.
    uk.mpp = 10;
    EXPECT_TRUE(game->upgradeable_resource(city, ground));
    uk.mpp = 9;
    EXPECT_FALSE(game->upgradeable_resource(city, ground));
    Resource port;
    port.id = R::port;
    uk.mpp = 0;
    EXPECT_FALSE(game->upgradeable_resource(port, ground)); // a price of 0 still takes a point
    uk.mpp = 1;
    EXPECT_TRUE(game->upgradeable_resource(port, ground));
}

} // namespace resource_strength_test
} // namespace qvk
