// The step test of the movement floods, the step costs, the three movement ranges and their recording rules.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "model/engineers.h"
#include "model/paratroops.h"
#include "movement_test_map.h"
#include "rules/engine/crossing_rules.h"
#include "support/country_ids.h"
#include "support/months_and_seasons.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/terrain_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {
namespace movement_range_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using testing::make_german;
using testing::place;
using testing::tile;
using Cells = std::vector<std::pair<int, int>>;

// Keeps the order of the takings and any repeats, so a cell taken twice appears twice. Comparing
// two results therefore compares the order of the flood as well as the set of cells, but not the
// origins or the weights.
Cells cells_of(const MovementRange& range)
{
    Cells out;
    for (const auto& entry : range.entries()) out.emplace_back(entry.to.x, entry.to.y);
    return out;
}

// One maker serves every layer: the feature is forest by id even when a case puts it into the road
// or river layer, where its edge mask and its cost are what the cases set. Bit n of edge_id stands
// for side n, counted clockwise from north, so 1 << 6 is the west side. The fixture takes the mask
// before the cost, the reverse of this helper.
std::shared_ptr<Terrain> terrain(int movement_cost, int edge_id = 0)
{
    return fixtures::feature(TerrainIdConstants::forest, edge_id, movement_cost);
}

// ---------------------------------------------------------------------------------------------- step costs

// The unit at (2, 2) steps east onto (4, 2): the weight of that cell's first taking is the cheapest cost found
// before the flood takes it, the direct step's unless a route through (3, 1) or (3, 2) is cheaper (a base of
// 1 plus what the case adds). The west side of (4, 2) is bit 6, the east side of (2, 2) bit 2.
struct StepCostCase {
    const char* name;
    // Runs after the unit is placed and the rules object exists, so it may change both the
    // campaign and the options that the flood will read.
    std::function<void(Campaign&, Options&)> set_up;
    int unit_type = U::corps;
    bool enemy_estimate = false; // the flood of a German unit as the Allies estimate it
    // Far above the dearest step in the table, 7, so the points do not decide whether (4, 2) is
    // taken. One case lowers it to 1 because that value changes the charge itself.
    int action_points = 30;
    // Holds for plain ground and for each case whose charge is cancelled. Cases that stop after
    // set_up or after the unit type rely on it.
    float expected = 1.0f;
};

TEST(MovementRange, StepCostsAddUpAsTheRulesSay)
{
    // Only (4, 2) is put into zone 1, so the start and the detours through column 3 stay dry and
    // the extra cost can come from the entered cell alone. The layers take the value first and
    // then x and y, and the zone number stored in the map is the position in the zone list.
    auto mud = [](Campaign& c, Options& o) {
        o.weather = true;
        c.weather_map.put(1, 4, 2);
        c.weather_zone_list.i_th(1)->primary = GroundState::mud;
    };
    // (5, 1) and (5, 2) are the north east and south east neighbours of (4, 2), so both touch it.
    // Each detour cell, (3, 1) or (3, 2), touches only one of them and stays at cost 1. The detour
    // would end at 1 + 6 = 7, dearer than the direct 6.
    auto two_germans_next_to_target = [](Campaign& c, Options&) {
        place(c, 5, 1, C::germany, U::corps);
        place(c, 5, 2, C::germany, U::corps);
    };
    // The charges follow from the expected sums less the base of 1: mud 1, rain 4, snow 6, a river
    // side 2, a zone of control 5. A case that expects 1 shows that its charge is cancelled.
    const StepCostCase cases[] = {
        {"plain ground", [](Campaign&, Options&) {}},
        {"forest", [](Campaign& c, Options&) { c.terrain_map.put(terrain(2), 4, 2); }, U::corps, false, 30, 3},
        {"forest with a road leading back",
         [](Campaign& c, Options&) {
             // Same forest as the case before, which costs 1 + 2 = 3. The road on bit 6 of the
             // entered cell is the side the step comes through, so the terrain charge drops out
             // and 1 is left.
             c.terrain_map.put(terrain(2), 4, 2);
             c.road_map.put(terrain(0, 1 << 6), 4, 2);
         }},
        {"forest with a road on another side",
         [](Campaign& c, Options&) {
             c.terrain_map.put(terrain(2), 4, 2);
             // Bit 2 is the east side of (4, 2), which a step from the west does not cross. The
             // road exists but does not help, and the forest still charges its 2.
             c.road_map.put(terrain(0, 1 << 2), 4, 2);
         },
         U::corps, false, 30, 3},
        {"mud", mud, U::corps, false, 30, 2},
        {"mud with a road leading back",
         [&](Campaign& c, Options& o) {
             // The road cancels the weather charge just as it cancels the terrain charge. Calling
             // the shared set-up first and adding to it keeps the only difference from the plain
             // mud case visible here.
             mud(c, o);
             c.road_map.put(terrain(0, 1 << 6), 4, 2);
         }},
        {"mud free of charge falls through to rain",
         [&](Campaign& c, Options& o) {
             mud(c, o);
             // Ground and sky are looked at in turn: with the mud charge at 0 the sky of the same
             // zone is charged instead, so the sum is 1 + 4 = 5. While mud has a charge of its own
             // the step costs 2.
             c.movement_cost_list.put_i_th(0, MovementCostEntry::mud);
             c.weather_zone_list.i_th(1)->secondary = Sky::rain_fog;
         },
         U::corps, false, 30, 5},
        {"terrain of cost 0 lets the weather charge",
         [&](Campaign& c, Options& o) {
             mud(c, o);
             // A terrain feature is present but charges nothing, and its presence alone must not
             // keep the weather from being charged: 1 + 0 + 1 = 2.
             c.terrain_map.put(terrain(0), 4, 2);
         },
         U::corps, false, 30, 2},
        {"snow",
         [](Campaign& c, Options& o) {
             o.weather = true;
             c.weather_map.put(1, 4, 2);
             // Snow belongs to the sky, the secondary state, while mud belongs to the ground, the
             // primary one. The ground state is left as the map helper made it.
             c.weather_zone_list.i_th(1)->secondary = Sky::snow;
         },
         U::corps, false, 30, 7},
        {"weather off",
         [&](Campaign& c, Options& o) {
             mud(c, o);
             // Has to follow the call of mud, which switches the weather on. The zone and its mud
             // remain in the campaign, and the option alone keeps them from being charged.
             o.weather = false;
         }},
        {"one action point pays no weather", mud, U::corps, false, 1, 1},
        {"a river round the entered cell, enemy ground",
         [](Campaign& c, Options&) {
             make_german(c, 4, 2);
             // 0xFF sets the eight side bits, so the river is met whichever way the cell is
             // entered. The direct step costs 1 + 2 = 3, and a detour would cost 1 + 3 = 4.
             c.river_map.put(terrain(0, 0xFF), 4, 2);
         },
         U::corps, false, 30, 3},
        {"a river on both sides of the step, both enemy ground",
         [](Campaign& c, Options&) {
             make_german(c, 4, 2);
             // The cell being left counts too when it is enemy ground with a river on the crossed
             // side, giving 1 + 2 + 2 = 5. The rivers round the start also charge the first step
             // of a detour, so that way costs 3 + 3 = 6 and the direct step stays cheapest.
             make_german(c, 2, 2);
             c.river_map.put(terrain(0, 0xFF), 4, 2);
             c.river_map.put(terrain(0, 0xFF), 2, 2);
         },
         U::corps, false, 30, 5},
        {"a river on own ground", [](Campaign& c, Options&) { c.river_map.put(terrain(0, 1 << 6), 4, 2); }},
        {"a river on a side the step does not cross",
         [](Campaign& c, Options&) {
             make_german(c, 4, 2);
             // The river lies on the east side only. Without the match between side and direction
             // the step from the west would cost 3.
             c.river_map.put(terrain(0, 1 << 2), 4, 2);
         }},
        {"a frozen river",
         [](Campaign& c, Options& o) {
             o.weather = true;
             // Enemy ground and a river on the crossed side would together charge 2. The climate
             // of the zone set below cancels that, so the step is back at 1.
             make_german(c, 4, 2);
             c.river_map.put(terrain(0, 1 << 6), 4, 2);
             c.weather_map.put(2, 4, 2); // a zone of frozen climate
         }},
        {"two enemy units next to the entered cell", two_germans_next_to_target, U::corps, false, 30, 6},
        {"one enemy unit next to it", [](Campaign& c, Options&) { place(c, 5, 1, C::germany, U::corps); }},
        {"two enemy units, one of them hidden",
         [&](Campaign& c, Options& o) {
             two_germans_next_to_target(c, o);
             o.fog_of_war = true;
             // One of the two enemies drops out of the count, which leaves a single visible one,
             // and a single enemy makes no zone of control. A count that included hidden units
             // would give their position away through the cost.
             c.fog_of_war_map.put(Fog::hidden, 5, 1);
         }},
        {"two enemy ships do not make a zone for land units",
         [](Campaign& c, Options&) {
             place(c, 5, 1, C::germany, U::destroyer);
             place(c, 5, 2, C::germany, U::destroyer);
         }},
        {"aircraft pay one a step", [](Campaign& c, Options&) { c.terrain_map.put(terrain(4), 4, 2); }, U::air_fleet},
        {"the estimate pays no weather", mud, U::corps, true},
        {"the estimate's zone of control is made of the side to move",
         [](Campaign& c, Options&) {
             // In the estimate the moving unit is German, so British units are its enemies. The
             // charge is the same 5 that two Germans cause for a British corps.
             place(c, 5, 1, C::uk, U::corps);
             place(c, 5, 2, C::uk, U::corps);
         },
         U::corps, true, 30, 6},
        {"the estimate is not stopped by units of its own side", two_germans_next_to_target, U::corps, true},
    };
    for (const StepCostCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Five rows of seven land cells for each case, built anew so that no case sees the changes
        // of another. Row and column 2 leave room for the detours inside the playable area.
        auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLL"));
        auto game = fixtures::game_of(campaign);
        auto unit =
            place(*campaign, 2, 2, test.enemy_estimate ? C::germany : C::uk, test.unit_type, test.action_points);
        // The options belong to the rules object, so it has to be made before this call. The flood
        // must read them when it runs and not when the object was made.
        test.set_up(*campaign, *game->options);
        MovementRange range;
        if (test.enemy_estimate)
            game->unit_movement_range_for_ai_enemy_units(*unit, MapPosition(2, 2), {}, range);
        else
            game->unit_movement_range(*unit, MapPosition(2, 2), {}, range);
        // A cell can be listed more than once when a cheaper way turns up later, so the test asks
        // for the first taking. The check of from below makes sure that the weight belongs to the
        // direct step and not to a detour.
        const MovementRange::Entry* entry = range.first_entry(MapPosition(4, 2));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->from, MapPosition(2, 2));
        EXPECT_EQ(entry->weight, test.expected);
    }
}

// On land a road leading back cancels the weather, as the mud cases show. The same road bit is set
// here and the storm still charges its 9 on top of the base of 1.
TEST(MovementRange, StormsChargeShipsWhateverTheRoad)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(5, "WWWWWWW"));
    auto game = fixtures::game_of(campaign);
    auto ship = place(*campaign, 2, 2, C::uk, U::destroyer);
    game->options->weather = true;
    campaign->weather_map.put(1, 4, 2);
    campaign->weather_zone_list.i_th(1)->sea = SeaState::storms;
    campaign->road_map.put(terrain(0, 1 << 6), 4, 2);
    MovementRange range;
    // The range is filled again by the naval flood further down. The second expectation holds only
    // if each flood replaces what the range held, since a leftover first taking would still answer
    // 10.
    game->unit_movement_range(*ship, MapPosition(2, 2), {}, range);
    EXPECT_EQ(range.first_entry(MapPosition(4, 2))->weight, 10.0f);
    // The computer's naval flood charges no weather at all.
    game->unit_movement_range_for_ai_naval_units(*ship, MapPosition(2, 2), false, false, range);
    EXPECT_EQ(range.first_entry(MapPosition(4, 2))->weight, 1.0f);
}

// ---------------------------------------------------------------------------------------------- the tile test

struct TileCase {
    const char* name;
    std::vector<std::string> rows;
    int unit_type;
    // The step starts at (2, 1) in every case, so this target also fixes the direction that is
    // tested.
    MapPosition to;
    std::function<void(Campaign&, Options&)> set_up;
    bool expected;
    // Handed to the tile test as it stands. The tile test compares costs but does not work them
    // out, so terrain or rivers do not raise this number here.
    int step_cost = 1;
};

TEST(MovementTileTest, EveryRuleOfWhereAUnitMayGo)
{
    // Each string is a row and each character a column, so the C or L in the third string is the
    // cell (2, 2). The maps are 5 wide and 4 high, which the points and visited maps below have to
    // match.
    const std::vector<std::string> sea = {"WWWWW", "WWWWW", "WWCWW", "WWWWW"};
    const std::vector<std::string> land = {"LLLLL", "LLLLL", "LLLLL", "LLLLL"};
    const std::vector<std::string> shore = {"WWWWW", "WWWWW", "WWLWW", "WWWWW"};
    // From (2, 1) the neighbour (2, 2) lies south, (3, 1) south east.
    const TileCase cases[] = {
        {"a ship onto land", shore, U::destroyer, {2, 2}, [](Campaign&, Options&) {}, false},
        {"a ship onto its own coast", sea, U::destroyer, {2, 2}, [](Campaign&, Options&) {}, true},
        {"a ship onto an enemy coast",
         sea,
         U::destroyer,
         {2, 2},
         [](Campaign& c, Options&) { make_german(c, 2, 2); },
         false},
        {"a ship into an enemy port without strength",
         sea,
         U::destroyer,
         {3, 1},
         [](Campaign& c, Options&) {
             // The last argument is the strength of the port, 0 here and 3 in the next case. With
             // everything else equal, the strength alone decides whether an enemy port is closed
             // to a ship.
             testing::place_resource(c, 3, 1, ResourceIdConstants::port, TypeIdConstants::water, 0);
             // Only the controller changes and the owner stays as it was, so the port counts as
             // enemy because of who holds it.
             tile(c, 3, 1).control_id = C::germany;
         },
         true},
        {"a ship into an enemy port with strength",
         sea,
         U::destroyer,
         {3, 1},
         [](Campaign& c, Options&) {
             testing::place_resource(c, 3, 1, ResourceIdConstants::port, TypeIdConstants::water, 3);
             tile(c, 3, 1).control_id = C::germany;
         },
         false},
        {"a ship into a city",
         sea,
         U::destroyer,
         {2, 2},
         [](Campaign& c, Options&) { testing::place_resource(c, 2, 2, ResourceIdConstants::city); },
         false},
        {"a ship into a frozen sea in winter",
         sea,
         U::destroyer,
         {3, 1},
         [](Campaign& c, Options& o) {
             o.weather = true;
             // Three things close the sea: the weather option, winter, and a zone of frozen
             // climate. The two cases after this one each take one of them away, the season and
             // then the option, and expect the way to be open.
             c.season = SeasonConstants::winter;
             c.weather_map.put(2, 3, 1);
         },
         false},
        {"a ship into a frozen sea in spring",
         sea,
         U::destroyer,
         {3, 1},
         [](Campaign& c, Options& o) {
             o.weather = true;
             c.season = SeasonConstants::spring;
             c.weather_map.put(2, 3, 1);
         },
         true},
        {"a ship into a frozen sea with the weather off",
         sea,
         U::destroyer,
         {3, 1},
         [](Campaign& c, Options&) {
             c.season = SeasonConstants::winter;
             c.weather_map.put(2, 3, 1);
         },
         true},
        {"a ship north onto a coast closed by bits 6 and 8",
         {"WWCWW", "WWWWW", "WWWWW", "WWWWW"},
         U::destroyer,
         {2, 0},
         [](Campaign& c, Options&) { tile(c, 2, 0).edge_id = (1 << 6) | (1 << 8); },
         false},
        {"a ship north onto a coast with bit 6 only",
         {"WWCWW", "WWWWW", "WWWWW", "WWWWW"},
         U::destroyer,
         {2, 0},
         [](Campaign& c, Options&) { tile(c, 2, 0).edge_id = 1 << 6; },
         true},
        {"a corps onto enemy ground at war",
         land,
         U::corps,
         {2, 2},
         [](Campaign& c, Options&) { make_german(c, 2, 2); },
         true},
        {"a corps into a country not at war",
         land,
         U::corps,
         {2, 2},
         [](Campaign& c, Options&) { tile(c, 2, 2).country_id = tile(c, 2, 2).control_id = C::sweden; },
         false},
        {"a corps of a country not at war onto its own ground",
         land,
         U::corps,
         {2, 2},
         [](Campaign& c, Options&) { c.country_array.item(C::uk)->activation = 50; },
         true},
        {"a corps of a country not at war onto an ally's ground",
         land,
         U::corps,
         {2, 2},
         [](Campaign& c, Options&) {
             // An activation of 50 leaves the country out of the war. It may then move on its own
             // ground, as the case before shows, but not on that of an ally.
             c.country_array.item(C::uk)->activation = 50;
             // Changes the owner alone. The controller is left as the map helper set it, so the
             // refusal has to come from the ownership of the cell.
             tile(c, 2, 2).country_id = C::france;
         },
         false},
        {"a corps onto a visible enemy",
         land,
         U::corps,
         {2, 2},
         [](Campaign& c, Options&) { place(c, 2, 2, C::germany, U::corps); },
         false},
        {"a corps onto a hidden enemy",
         land,
         U::corps,
         {2, 2},
         [](Campaign& c, Options& o) {
             place(c, 2, 2, C::germany, U::corps);
             o.fog_of_war = true;
             // The mark is for the target cell only. The hidden unit must not block the step,
             // because a refusal would tell the player that something stands there.
             c.fog_of_war_map.put(Fog::hidden, 2, 2);
         },
         true},
        {"a corps through a friendly unit",
         land,
         U::corps,
         {2, 2},
         [](Campaign& c, Options&) { place(c, 2, 2, C::uk, U::army); },
         true},
        {"a corps onto a unit of neither side",
         land,
         U::corps,
         {2, 2},
         [](Campaign& c, Options&) { place(c, 2, 2, C::sweden, U::corps); },
         false},
        {"an air fleet over water and an enemy",
         shore,
         U::air_fleet,
         {1, 1},
         [](Campaign& c, Options&) { place(c, 1, 1, C::germany, U::destroyer); },
         true},
        {"an air fleet onto impassable terrain",
         land,
         U::air_fleet,
         {2, 2},
         [](Campaign& c, Options&) { c.terrain_map.put(terrain(-1), 2, 2); },
         false},
        {"a corps across a closed side of the cell it leaves",
         land,
         U::corps,
         {2, 2},
         [](Campaign& c, Options&) { tile(c, 2, 1).edge_id = (1 << 4) | (1 << 10); },
         false},
        {"the action points exactly spent", land, U::corps, {2, 2}, [](Campaign&, Options&) {}, true, 3},
        {"one point more than the unit has", land, U::corps, {2, 2}, [](Campaign&, Options&) {}, false, 4},
        {"a unit of land and water surface", land, U::corps, {2, 2}, [](Campaign&, Options&) {}, false},
    };
    for (const TileCase& test : cases) {
        SCOPED_TRACE(test.name);
        auto campaign = testing::movement_campaign(test.rows);
        auto game = fixtures::game_of(campaign);
        // Three action points make the border cases exact: a step of cost 3 spends them all and is
        // allowed, a step of cost 4 is refused.
        auto unit = place(*campaign, 2, 1, C::uk, test.unit_type, 3);
        // The set-up functions are not handed the unit, so this case is recognised by its text. If
        // the name in the table changes without this line, the unit stays an ordinary corps, the
        // step is allowed and the case fails.
        if (std::string(test.name) == "a unit of land and water surface") unit->type_id = TypeId::land_and_water;
        test.set_up(*campaign, *game->options);
        Map<int32_t> points(5, 4), visited(5, 4);
        EXPECT_EQ(
            game->queueable_unit_movement_tile(*unit, test.step_cost, MapPosition(2, 1), test.to, points, visited),
            test.expected);
    }
}

TEST(MovementTileTest, ACellTakenBeforeIsEnteredOnlyMoreCheaply)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(4, "LLLLL"));
    auto game = fixtures::game_of(campaign);
    auto unit = place(*campaign, 2, 1, C::uk, U::corps, 10);
    Map<int32_t> points(5, 4), visited(5, 4);
    // The target is marked as taken at a cost of 5, and no cost is recorded for the start. A step
    // of 4 arrives at 4, which is below 5, and is accepted. A step of 5 only equals the old cost
    // and is refused. Without that strict comparison, routes of equal cost would list a cell again
    // and again. The unit's 10 points play no part.
    visited.put(1, 2, 2);
    points.put(5, 2, 2);
    EXPECT_TRUE(game->queueable_unit_movement_tile(*unit, 4, MapPosition(2, 1), MapPosition(2, 2), points, visited));
    EXPECT_FALSE(game->queueable_unit_movement_tile(*unit, 5, MapPosition(2, 1), MapPosition(2, 2), points, visited));
}

TEST(MovementTileTest, TheEstimateExchangesTheSides)
{
    // A German corps, the Allies to move: British units stop it unless hidden, German ones let it through.
    auto campaign = testing::movement_campaign(std::vector<std::string>(4, "LLLLL"));
    auto game = fixtures::game_of(campaign);
    auto unit = place(*campaign, 2, 1, C::germany, U::corps, 10);
    Map<int32_t> points(5, 4), visited(5, 4);
    // The same two maps serve all three calls, so the tile test must not record the step itself.
    // If it did, the last call would find the cell already taken at the same cost of 1 and be
    // refused.
    auto step = [&] {
        return game->queueable_unit_movement_tile_for_ai_enemy_units(*unit, 1, MapPosition(2, 1), MapPosition(2, 2),
                                                                     points, visited);
    };
    place(*campaign, 2, 2, C::germany, U::army);
    EXPECT_TRUE(step());
    // The cell is emptied first so that the British army is the only unit that can decide the next
    // step.
    campaign->unit_map.put(nullptr, 2, 2);
    place(*campaign, 2, 2, C::uk, U::army);
    EXPECT_FALSE(step());
    game->options->fog_of_war = true;
    campaign->fog_of_war_map.put(Fog::hidden, 2, 2);
    EXPECT_TRUE(step());
}

TEST(MovementTileTest, TheNavalTestKeepsClearOfEnemyResourcesAndShipsWhenAsked)
{
    auto campaign = testing::movement_campaign({"WWWWWWW", "WWWWWWW", "WWWWWWW", "WWWWWWC", "WWWWWWW"});
    auto game = fixtures::game_of(campaign);
    auto ship = place(*campaign, 2, 2, C::uk, U::destroyer, 10);
    Map<int32_t> points(7, 5), visited(7, 5);
    // Cost, start and target stay fixed, so only the two switches and the contents of (5, 2)
    // differ between the expectations. That cell is the south east neighbour of the target and is
    // not entered itself.
    auto step = [&](bool resources, bool ships) {
        return game->queueable_unit_movement_tile_for_naval_units(*ship, 1, MapPosition(2, 2), MapPosition(4, 2),
                                                                  points, visited, resources, ships);
    };
    place(*campaign, 5, 2, C::germany, U::cruiser); // next to (4, 2)
    EXPECT_TRUE(step(true, false));
    EXPECT_FALSE(step(false, true));
    // The cruiser must be gone before the port is tested, otherwise the last expectation, with the
    // ship switch on, would fail because of it.
    campaign->unit_map.put(nullptr, 5, 2);
    testing::place_resource(*campaign, 5, 2, ResourceIdConstants::port, TypeIdConstants::water, 4);
    make_german(*campaign, 5, 2);
    EXPECT_FALSE(step(true, false));
    EXPECT_TRUE(step(false, true));
}

// The land crossing table as the movement rules write it: the conditions that open each direction (N, NE ...
// NW), "clear" bits that must all be 0 and "set" bits that must all be 1. It must agree with the closing pairs
// the neighbour rules are built on, for every flag combination.
TEST(MovementTileTest, TheOpeningConditionsAgreeWithTheLandCrossingRule)
{
    struct Condition {
        // True means that the listed bits must all be 1, false that they must all be 0. Bits that
        // are not listed do not matter to the condition.
        bool set;
        std::vector<int> bits;
    };
    // A direction is open when any one of its conditions holds. Edge 0 opens all eight through the
    // clear conditions, and 0xFFFF opens all eight through the set ones. With bits 4 and 10 alone,
    // south (index 4) is closed: bit 4 breaks its first two clear conditions, bit 10 the other
    // two, and no set condition is met. With bit 4 alone the third condition holds and south is
    // open.
    const std::vector<Condition> opening[8] = {
        {{false, {2, 3, 6, 7, 11}},
         {false, {2, 3, 7, 13}},
         {false, {3, 9, 12, 13}},
         {false, {5, 8, 9, 12, 13}},
         {true, {0, 7, 9, 14}},
         {true, {1, 6, 8, 15}},
         {true, {1, 7, 9, 15}}},
        {{false, {6, 7, 11}}, {false, {7, 13}}, {false, {9, 12, 13}}, {true, {1, 7, 9, 15}}, {true, {2, 4, 11, 13}}},
        {{false, {0, 1, 7, 13}},
         {false, {0, 1, 9, 12, 13}},
         {false, {1, 6, 7, 11}},
         {false, {6, 7, 10, 11, 15}},
         {true, {2, 4, 11, 13}},
         {true, {3, 5, 10, 12}}},
        {{false, {0, 1, 13}}, {false, {1, 11}}, {false, {10, 11, 15}}, {true, {1, 7, 9, 15}}, {true, {2, 4, 11, 13}}},
        {{false, {0, 1, 4, 5, 13}},
         {false, {1, 4, 5, 11}},
         {false, {3, 10, 11, 14, 15}},
         {false, {5, 10, 11, 15}},
         {true, {0, 7, 9, 14}},
         {true, {1, 6, 8, 15}},
         {true, {1, 7, 9, 15}}},
        {{false, {1, 4, 5}}, {false, {3, 14, 15}}, {false, {5, 15}}, {true, {1, 7, 9, 15}}, {true, {3, 5, 10, 12}}},
        {{false, {1, 4, 5, 8, 9}},
         {false, {2, 3, 7, 14, 15}},
         {false, {3, 9, 14, 15}},
         {false, {5, 8, 9, 15}},
         {true, {2, 4, 11, 13}},
         {true, {3, 5, 10, 12}}},
        {{false, {2, 3, 7}}, {false, {3, 9}}, {false, {5, 8, 9}}, {true, {1, 7, 9, 15}}, {true, {3, 5, 10, 12}}},
    };
    int disagreements = 0;
    // Sixteen flag bits give 65536 edges, and eight directions make 524288 comparisons, so the
    // agreement is checked completely and not by samples.
    for (int edge = 0; edge < 0x10000; ++edge) {
        for (int direction = 0; direction < 8; ++direction) {
            bool open = false;
            for (const Condition& condition : opening[direction]) {
                bool holds = true;
                for (int bit : condition.bits) holds = holds && (((edge >> bit) & 1) == (condition.set ? 1 : 0));
                open = open || holds;
            }
            // The order of the two tests matters: the counter rises only on a disagreement, and it
            // rises on each of them. The message is printed for the first four, which keeps a
            // broken table from flooding the log while the total stays exact.
            if (open != crossing::land_side_open(edge, direction) && ++disagreements < 5)
                ADD_FAILURE() << "edge " << edge << " direction " << direction;
        }
    }
    EXPECT_EQ(disagreements, 0);
}

// ---------------------------------------------------------------------------------------------- ranges

TEST(MovementRange, TheStartComesFirstAndNoPointsGoNowhere)
{
    // With no points the flood still records its start, as an edge from the cell to itself of
    // weight 0. Callers can therefore rely on the first edge being the start, and this unit's list
    // has one entry and is not empty.
    auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLL"));
    auto game = fixtures::game_of(campaign);
    auto unit = place(*campaign, 3, 2, C::uk, U::corps, 0);
    const EdgeList list = game->calculate_unit_movement_range_list(*unit, MapPosition(3, 2), {});
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(*list.first()->node1, MapPosition(3, 2));
    EXPECT_EQ(*list.first()->node2, MapPosition(3, 2));
    EXPECT_EQ(list.first()->weight, 0.0f);
}

// The shared list holds the range's takings in order, each edge and each end an object of its own that outlives
// the list; a second list of another unit and a smaller range leaves nothing of the first behind.
TEST(MovementRange, TheSharedListHoldsEveryTakingWithEndsOfItsOwn)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLL"));
    auto game = fixtures::game_of(campaign);
    auto far = place(*campaign, 3, 2, C::uk, U::corps, 20);
    auto near = place(*campaign, 1, 1, C::uk, U::corps, 1);
    // Filled by the same question as the list, so it serves as the reference: the list must have
    // the same length, order, ends and weights.
    MovementRange range;
    game->unit_movement_range(*far, MapPosition(3, 2), {}, range);
    std::shared_ptr<MapPosition> kept_end;
    std::shared_ptr<MapEdge> kept_edge;
    {
        const EdgeList list = game->calculate_unit_movement_range_list(*far, MapPosition(3, 2), {});
        ASSERT_EQ(size_t(list.count()), range.entries().size());
        // The list counts from 1 and the entries from 0, hence the shift by one.
        for (int i = 1; i <= list.count(); ++i) {
            const MovementRange::Entry& entry = range.entries()[size_t(i - 1)];
            EXPECT_EQ(*list.i_th(i)->node1, MapPosition(entry.from)) << i;
            EXPECT_EQ(*list.i_th(i)->node2, MapPosition(entry.to)) << i;
            EXPECT_EQ(list.i_th(i)->weight, entry.weight) << i;
        }
        // Both pointers are taken inside the block and used after it. They show that an edge and
        // its ends stay valid once the list itself is gone.
        kept_end = list.last()->node2;
        kept_edge = list.first();
        const MapPosition last = *kept_end;
        // The first edge runs from the start to itself, so its two ends are equal in value. Node1
        // must keep its place when node2 is moved, which fails if the two ends share one object.
        list.first()->node2->set_x(99); // an end of its own: no other end changes
        EXPECT_EQ(*list.last()->node2, last);
        EXPECT_EQ(*list.first()->node1, MapPosition(3, 2));
    }
    EXPECT_EQ(*kept_end, MapPosition(range.entries().back().to));
    EXPECT_EQ(*kept_edge->node1, MapPosition(3, 2));
    // The edge still shows the changed end after the list is gone, so it refers to the same object
    // as before and not to a copy made later.
    EXPECT_EQ(kept_edge->node2->x, 99);
    EXPECT_EQ(kept_edge->weight, range.entries().front().weight);

    MovementRange small;
    game->unit_movement_range(*near, MapPosition(1, 1), {}, small);
    const EdgeList second = game->calculate_unit_movement_range_list(*near, MapPosition(1, 1), {});
    ASSERT_EQ(size_t(second.count()), small.entries().size());
    // The second range must be the shorter one, or entries left over from the first list could not
    // show up as extra ones.
    ASSERT_LT(second.count(), int(range.entries().size()));
    for (int i = 1; i <= second.count(); ++i)
        EXPECT_EQ(*second.i_th(i)->node2, MapPosition(small.entries()[size_t(i - 1)].to)) << i;
}

TEST(MovementRange, TheFrameAndPreMarkedCellsAreNeverListed)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLL"));
    auto game = fixtures::game_of(campaign);
    auto unit = place(*campaign, 3, 2, C::uk, U::corps, 20);
    // Cells given here count as taken before the flood begins. (3, 3) is the southern neighbour of
    // the start and would otherwise be reached by the first step.
    const MapPosition marked[] = {{3, 3}};
    MovementRange range;
    game->unit_movement_range(*unit, MapPosition(3, 2), marked, range);
    // Looks at what was listed. The checks that follow look at what should have been listed, so
    // that an empty range cannot pass.
    for (const auto& [x, y] : cells_of(range)) {
        EXPECT_TRUE(in_playable_area(x, y, 7, 5)) << x << ", " << y;
        EXPECT_FALSE(x == 3 && y == 3);
    }
    // Row 0 of an odd column is playable.
    EXPECT_TRUE(range.reaches(MapPosition(3, 0)));
    EXPECT_FALSE(range.reaches(MapPosition(2, 0)));
    // The whole playable area but the pre-marked cell, each once: all steps cost the same.
    EXPECT_EQ(range.entries().size(), size_t(5 * 4 - 2 - 1));
}

TEST(MovementRange, ACheaperRouteFoundLaterListsTheCellAgain)
{
    // (4, 2) is taken first as reached directly east across a forest (1 + 4); two steps further out the
    // flood finds the road that enters it from the north, at 2 + 1.
    auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLL"));
    auto game = fixtures::game_of(campaign);
    auto unit = place(*campaign, 2, 2, C::uk, U::corps, 10);
    // The direct step costs 1 + 4 = 5. The other way runs over (4, 1), which is reached at 2, and
    // then south onto (4, 2) through its northern side, where the road cancels the forest: 2 + 1 =
    // 3. The flood works outward by steps and not by cost, so the dear taking comes first.
    campaign->terrain_map.put(terrain(4), 4, 2);
    campaign->road_map.put(terrain(0, 1 << 0), 4, 2); // a road from the north cancels the forest
    MovementRange range;
    game->unit_movement_range(*unit, MapPosition(2, 2), {}, range);
    // Both takings are kept in order, since the test is about the cell being listed twice and
    // about which taking comes first.
    std::vector<MovementRange::Entry> takings;
    for (const auto& entry : range.entries())
        if (entry.to == MapPosition(4, 2)) takings.push_back(entry);
    ASSERT_EQ(takings.size(), 2u);
    EXPECT_EQ(takings[0].from, MapPosition(2, 2));
    EXPECT_EQ(takings[0].weight, 5.0f);
    EXPECT_EQ(takings[1].weight, 3.0f);
    EXPECT_EQ(takings[1].from, MapPosition(4, 1));
    // The first taking is the one a route reads back through.
    EXPECT_EQ(range.first_entry(MapPosition(4, 2))->weight, 5.0f);
}

TEST(MovementRange, AircraftListOnlyWhereTheyCanLandAndParatroopsWhereTheyCanDrop)
{
    auto campaign = testing::movement_campaign({"LLLLLLL", "LLLLLLL", "LLWWWLL", "LLLLLLL", "LLLLLLL"});
    auto game = fixtures::game_of(campaign);
    // With three points and a cost of one a step the fleet can fly over every cell tested below.
    // What is missing from its range is missing because it cannot land there.
    auto fleet = place(*campaign, 1, 2, C::uk, U::air_fleet, 3);
    place(*campaign, 3, 1, C::uk, U::corps);
    make_german(*campaign, 5, 2);
    MovementRange range;
    game->unit_movement_range(*fleet, MapPosition(1, 2), {}, range);
    EXPECT_TRUE(range.reaches(MapPosition(1, 2)));  // its own cell
    EXPECT_FALSE(range.reaches(MapPosition(3, 2))); // water
    EXPECT_FALSE(range.reaches(MapPosition(3, 1))); // taken
    EXPECT_FALSE(range.reaches(MapPosition(5, 2))); // enemy ground
    EXPECT_TRUE(range.reaches(MapPosition(5, 1)));  // across the water, three steps

    auto paratroops = std::dynamic_pointer_cast<Paratroops>(place(*campaign, 1, 3, C::uk, U::paratroops, 3));
    ASSERT_TRUE(paratroops);
    // Marks the unit as ready to drop, so its range is judged by where it can drop and not by
    // where it can walk. The cast before it has to succeed, since the field belongs to this unit
    // type.
    paratroops->prepared = true;
    game->unit_movement_range(*paratroops, MapPosition(1, 3), {}, range);
    EXPECT_TRUE(range.reaches(MapPosition(5, 2)));  // enemy ground of a country at war
    EXPECT_FALSE(range.reaches(MapPosition(3, 1))); // taken
    place(*campaign, 5, 2, C::germany, U::corps);
    // The same range object held (5, 2) a moment ago. The expectation after this call also shows
    // that a new flood clears the old answer.
    game->unit_movement_range(*paratroops, MapPosition(1, 3), {}, range);
    EXPECT_FALSE(range.reaches(MapPosition(5, 2)));
    game->options->fog_of_war = true;
    campaign->fog_of_war_map.put(Fog::hidden, 5, 2);
    game->unit_movement_range(*paratroops, MapPosition(1, 3), {}, range);
    EXPECT_TRUE(range.reaches(MapPosition(5, 2))); // the unit there is hidden
}

TEST(MovementRange, EngineersBuildingAFortificationGoNowhere)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLL"));
    auto game = fixtures::game_of(campaign);
    auto engineers = std::dynamic_pointer_cast<Engineers>(place(*campaign, 3, 2, C::uk, U::engineers, 5));
    ASSERT_TRUE(engineers);
    // The date being set is what marks the building work. The unit has 5 points, so they are not
    // what holds it. Its list is entirely empty, without even the start that a unit with no points
    // still gets.
    engineers->fortification_start_date = std::make_shared<Date>(1939, 9, 1);
    EXPECT_TRUE(game->calculate_unit_movement_range_list(*engineers, MapPosition(3, 2), {}).is_empty());
}

// ---------------------------------------------------------------------------------------------- kept facts

struct MapChange {
    const char* name;
    // Gets the rules object as well as the campaign because some changes go through its methods
    // and others write straight into the layers. Kept facts have to notice both kinds.
    std::function<void(Game&, Campaign&)> apply;
};

// The cells of columns 4 and 5, which the ranges from (2, 2) cross.
void change_band(Campaign& campaign, const std::function<void(const MapPosition&)>& change)
{
    for (int x = 4; x <= 5; ++x)
        for (int y = 0; y < campaign.tile_map.height(); ++y) change(MapPosition(x, y));
}

using Takings = std::vector<std::tuple<int, int, int, int, float>>;

// The own range and the estimate of the British corps at (2, 2).
Takings takings_of(Game& game, Campaign& campaign)
{
    // There must be a unit at (2, 2), since the pointer is followed without a test. It is read
    // from the map on each call, so the helper works for any campaign built alike.
    const Unit& unit = *campaign.unit_map.item(2, 2);
    Takings takings;
    MovementRange range;
    game.unit_movement_range(unit, MapPosition(2, 2), {}, range);
    for (const auto& e : range.entries()) takings.emplace_back(e.from.x, e.from.y, e.to.x, e.to.y, e.weight);
    game.unit_movement_range_for_ai_enemy_units(unit, MapPosition(2, 2), {}, range);
    // The sign tells an estimated taking from one of the unit's own range in the joined list. The
    // start has weight 0, and minus zero compares equal to zero, so it is not affected.
    for (const auto& e : range.entries()) takings.emplace_back(e.from.x, e.from.y, e.to.x, e.to.y, -e.weight);
    return takings;
}

TEST(MovementRange, AChangeThroughEachWriterIsSeenByTheNextRange)
{
    const std::vector<MapChange> changes = {
        {"owners set by the rules: a country not at war",
         [](Game& game, Campaign& c) {
             change_band(c, [&](const MapPosition& p) {
                 // Row 2 stays British and open, so the ranges shrink without being cut off from
                 // the band.
                 if (p.y != 2) game.set_new_tile_country_id(p, C::sweden);
             });
         }},
        {"controllers set by the rules: the rivers charge",
         [](Game& game, Campaign& c) {
             // Only who holds the cells changes. The rivers are there from the beginning and cost
             // nothing on British ground, so the new charge depends on the controller being read
             // afresh.
             change_band(c, [&](const MapPosition& p) { game.set_new_tile_control(p, C::germany); });
         }},
        {"controllers written through the tile layer",
         [](Game&, Campaign& c) {
             change_band(c, [&](const MapPosition& p) { tile(c, p.x, p.y).control_id = C::germany; });
         }},
        {"terrain written",
         [](Game&, Campaign& c) {
             // Two effects in one change: row 1 becomes impassable with a cost of -1, and the
             // other rows of the band get a charge of 3.
             change_band(c, [&](const MapPosition& p) { c.terrain_map.put(terrain(p.y == 1 ? -1 : 3), p.x, p.y); });
         }},
        {"roads written", [](Game&, Campaign& c) { c.road_map.put(terrain(0, 1 << 6), 4, 2); }},
        {"tiles turned to water",
         [](Game&, Campaign& c) {
             change_band(c, [&](const MapPosition& p) {
                 // Row 3 stays land, so part of the band can still be reached and the costs there
                 // are compared too.
                 if (p.y != 3) tile(c, p.x, p.y).type_id = TypeIdConstants::water;
             });
         }},
        {"a new tile layer",
         [](Game&, Campaign& c) {
             Map<std::shared_ptr<Tile>> tiles(c.tile_map.width(), c.tile_map.height());
             for (int y = 0; y < tiles.height(); ++y)
                 for (int x = 0; x < tiles.width(); ++x) {
                     // Each tile is copied, because a new layer that shared its tiles with the old
                     // one would change both. The cost of 4 in column 4 then exists only in the
                     // new layer, and facts kept from the old one would show.
                     auto copy = std::make_shared<Tile>(*c.tile_map.item(x, y));
                     if (x == 4) copy->movement_cost = 4;
                     tiles.put(copy, x, y);
                 }
             c.set_tile_map(std::move(tiles));
         }},
    };
    auto campaign_of_the_test = [] {
        auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLL"));
        place(*campaign, 2, 2, C::uk, U::corps, 6);
        // Makes the direct step onto (4, 2) cost 1 + 3 = 4 of the corps' 6 points. The road change
        // has a charge to cancel, bringing that step down to 1.
        campaign->terrain_map.put(terrain(3), 4, 2);
        // Rivers on every side of the band's cells, charged where the British do not hold them.
        change_band(*campaign, [&](const MapPosition& p) {
            campaign->river_map.put(fixtures::feature(TerrainIdConstants::river, 0xFF, 0), p.x, p.y);
        });
        return campaign;
    };
    for (const MapChange& change : changes) {
        SCOPED_TRACE(change.name);
        // The rules object that keeps the facts, and rules objects of an identical campaign with the same
        // history that never kept a fact of it.
        auto campaign = campaign_of_the_test();
        auto game = fixtures::game_of(campaign);
        auto reference = campaign_of_the_test();
        // The range is asked for before the change on purpose: this is what makes the rules object
        // keep facts that the change must then make stale.
        const Takings before = takings_of(*game, *campaign);
        EXPECT_EQ(before, takings_of(*fixtures::game_of(reference), *reference));
        change.apply(*game, *campaign);
        // The reference goes through the same change by way of a rules object made for this one
        // call, and is then read by another new one. The two campaigns stay alike while only the
        // tested side carries facts over.
        change.apply(*fixtures::game_of(reference), *reference);
        const Takings after = takings_of(*game, *campaign);
        EXPECT_EQ(after, takings_of(*fixtures::game_of(reference), *reference));
        // Without this check a change that touches neither range would pass the comparison even if
        // the kept facts were not renewed.
        EXPECT_NE(after, before) << "the change should matter to the ranges";
    }
}

TEST(MovementRange, KeptStorageAnswersAsFreshStorage)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(6, "LLLLLLLL"));
    auto game = fixtures::game_of(campaign);
    auto far = place(*campaign, 3, 2, C::uk, U::corps, 20);
    // One point lets this army reach only its neighbours, so almost everything the first flood
    // took must be gone from the kept range. The cell (1, 1) is well beyond it and stands for such
    // a leftover.
    auto near = place(*campaign, 5, 3, C::uk, U::army, 1);
    MovementRange kept;
    game->unit_movement_range(*far, MapPosition(3, 2), {}, kept);
    game->unit_movement_range(*near, MapPosition(5, 3), {}, kept);
    auto fresh_game = fixtures::game_of(campaign);
    MovementRange fresh;
    fresh_game->unit_movement_range(*near, MapPosition(5, 3), {}, fresh);
    EXPECT_EQ(cells_of(kept), cells_of(fresh));
    EXPECT_FALSE(kept.reaches(MapPosition(1, 1)));
}

// A flood keeps what it worked out of each cell for the floods after it: whatever an earlier flood left (cells
// closed to its unit, cells it took cheaply or dearly, cells of another surface, units since moved through the
// rules object) never decides a later flood, which answers as a rules object that never flooded.
TEST(MovementRange, AFloodAfterOthersAnswersAsARulesObjectThatNeverFlooded)
{
    auto campaign = testing::movement_campaign({"LLLLWWW", "LLLLWWW", "LLLCWWW", "LLLLCWW", "LLLLWWW", "LLLLWWW"});
    auto game = fixtures::game_of(campaign);
    auto corps = place(*campaign, 1, 2, C::uk, U::corps, 6);
    // The ship floods other surfaces than the corps on the same map, so what one flood learns of a
    // cell can be wrong for the next.
    auto ship = place(*campaign, 5, 2, C::uk, U::destroyer, 5);
    const Country& germany = *campaign->country_array.item(C::germany);
    using Flood = std::function<void(Game&, MovementRange&)>;
    const Flood own = [&](Game& g, MovementRange& r) { g.unit_movement_range(*corps, MapPosition(1, 2), {}, r); };
    const Flood estimate = [&](Game& g, MovementRange& r) {
        g.unit_movement_range_for_ai_enemy_units(*corps, MapPosition(1, 2), {}, r);
    };
    const Flood naval = [&](Game& g, MovementRange& r) {
        g.unit_movement_range_for_ai_naval_units(*ship, MapPosition(5, 2), true, true, r);
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        // Given the rules object and the range as arguments, so that the same question can be put
        // to the kept pair and to a fresh one.
        Flood flood;
    };
    // The steps build on one another and their order is part of the test. The armies at (2, 1) and
    // (2, 3) lie north and south of (2, 2), so the second one completes the two enemies a zone of
    // control needs there. Going from one point to twelve checks that cells refused earlier for
    // lack of points are opened again.
    const std::vector<Step> steps = {
        {"the corps", [] {}, own},
        {"its estimate", [] {}, estimate},
        {"the ship", [] {}, naval},
        {"a German army next to the corps' way",
         [&] { game->add_unit(fixtures::unit(germany, U::army, "Army"), MapPosition(2, 1)); }, own},
        {"a second one: a zone of control",
         [&] { game->add_unit(fixtures::unit(germany, U::army, "Second army"), MapPosition(2, 3)); }, own},
        {"the estimate between them", [] {}, estimate},
        {"the corps with one point", [&] { corps->action_points = 1; }, own},
        {"and with twelve", [&] { corps->action_points = 12; }, own},
        {"the first army gone", [&] { game->remove_unit(MapPosition(2, 1)); }, own},
        {"a German cruiser next to the ship's way",
         [&] { game->add_unit(fixtures::unit(germany, U::cruiser, "Cruiser"), MapPosition(6, 3)); }, naval},
        {"the corps after the ship", [] {}, own},
    };
    using Takings = std::vector<std::tuple<int, int, int, int, float>>;
    auto takings = [](const MovementRange& range) {
        Takings out;
        for (const auto& e : range.entries()) out.emplace_back(e.from.x, e.from.y, e.to.x, e.to.y, e.weight);
        return out;
    };
    MovementRange kept;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Comes before both floods, so the kept and the fresh rules object look at the same
        // campaign.
        step.change();
        step.flood(*game, kept);
        MovementRange fresh;
        step.flood(*fixtures::game_of(campaign), fresh);
        EXPECT_EQ(takings(kept), takings(fresh));
        // Guards the comparison above, which two empty ranges would also pass.
        EXPECT_FALSE(kept.empty());
    }
}

// The takings (from, to, points) of a range, in the order taken.
Takings takings_in(const MovementRange& range)
{
    Takings out;
    for (const auto& e : range.entries()) out.emplace_back(e.from.x, e.from.y, e.to.x, e.to.y, e.weight);
    return out;
}

// A flood refuses a step onto a cell it has not met yet when even the least the step could cost would take the
// unit beyond its points. A charge below zero lowers that least: muddy ground that takes a point off tiles of
// cost 2 is ground of cost 1, however far the unit has come.
TEST(MovementRange, AChargeBelowZeroCountsBeforeACellIsMet)
{
    auto range_on = [](int tile_cost, int mud_charge) {
        auto campaign = testing::movement_campaign(std::vector<std::string>(7, "LLLLLLLLL"));
        // Writes through the layer's own access to its cells, so every tile gets the cost and the
        // mud charge is the only other thing that counts.
        for (auto& t : campaign->tile_map.write_cells()) t->movement_cost = tile_cost;
        // The value comes first and the entry second. The charge may be below zero, which is the
        // point of the test.
        campaign->movement_cost_list.put_i_th(mud_charge, MovementCostEntry::mud);
        campaign->weather_zone_list.i_th(1)->primary = GroundState::mud;
        for (int y = 0; y < campaign->weather_map.height(); ++y)
            for (int x = 0; x < campaign->weather_map.width(); ++x) campaign->weather_map.put(1, x, y);
        auto unit = place(*campaign, 4, 3, C::uk, U::corps, 3);
        auto game = fixtures::game_of(campaign);
        game->options->weather = true;
        MovementRange range;
        game->unit_movement_range(*unit, MapPosition(4, 3), {}, range);
        return takings_in(range);
    };
    const Takings muddy = range_on(2, -1);
    // Cost 2 with a charge of -1 comes to 1 a step, so 3 points go three steps, exactly as on
    // ground of cost 1. Origins, order and weights are compared along with the cells.
    EXPECT_EQ(muddy, range_on(1, 0));
    // At cost 2 without a charge one step takes 2 points and a second would need 4, so the unit
    // stops after one. This shows that the charge really lengthens the way.
    EXPECT_GT(muddy.size(), range_on(2, 0).size());
}

// The least a step onto a cell may cost comes from the kept tile facts: tiles made cheaper, written through the layer,
// are reached as far as a rules object that never flooded reaches them.
TEST(MovementRange, TilesMadeCheaperAreReachedByTheNextRange)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(7, "LLLLLLLLL"));
    // At cost 3 the 6 points pay for two steps. After the change to 1 further down they pay for
    // six, so the second range has to be the larger one.
    for (auto& t : campaign->tile_map.write_cells()) t->movement_cost = 3;
    auto unit = place(*campaign, 4, 3, C::uk, U::corps, 6);
    auto game = fixtures::game_of(campaign);
    MovementRange range;
    game->unit_movement_range(*unit, MapPosition(4, 3), {}, range);
    // Copied before the range is used again, since the next flood replaces its entries.
    const Takings dear = takings_in(range);
    for (auto& t : campaign->tile_map.write_cells()) t->movement_cost = 1;
    game->unit_movement_range(*unit, MapPosition(4, 3), {}, range);
    MovementRange fresh;
    // A rules object without kept facts sets the standard. Its options are those of a new object,
    // the same as the first one was given.
    fixtures::game_of(campaign)->unit_movement_range(*unit, MapPosition(4, 3), {}, fresh);
    EXPECT_EQ(takings_in(range), takings_in(fresh));
    EXPECT_GT(range.entries().size(), dear.size());
}

// A step never costs less than nothing. Ships pay the terrain of the cell they enter, and impassable terrain
// stops land units only: a ship onto water of cost 0 under terrain of cost -1 would get a point back at each
// step and go round for ever. It steps there at no cost, and the flood ends with every cell taken once a
// points value.
TEST(MovementRange, AStepNeverCostsLessThanNothing)
{
    struct Case {
        const char* name;
        int tile_cost;
        int terrain_cost;
        int unit_type;
        float weight_two_cells_east; // of the cell (6, 2), two steps east of the start
    };
    // The cost of a step is the tile's plus the terrain's, but at least 0. Tile 0 with terrain -1
    // gives -1 and counts as 0, tile 1 with terrain -1 gives 0, and tile 2 with terrain -1 gives
    // 1, so two steps east weigh 2. The corps shows that the limit holds for land units as well.
    const Case cases[] = {
        {"a ship under impassable terrain", 0, -1, U::destroyer, 0.0f},
        {"a ship on water that gives a point", -1, 0, U::destroyer, 0.0f},
        {"a ship on water of cost 1 under impassable terrain", 1, -1, U::destroyer, 0.0f},
        {"a ship on water of cost 2 under impassable terrain", 2, -1, U::destroyer, 2.0f},
        {"a corps on land that gives a point", -1, 0, U::corps, 0.0f},
    };
    for (const Case& c : cases) {
        // The whole map is made of the surface the unit moves on, so only the costs can hold it
        // back.
        const char cell = c.unit_type == U::destroyer ? 'W' : 'L';
        auto campaign = testing::movement_campaign(std::vector<std::string>(5, std::string(9, cell)));
        for (auto& tile : campaign->tile_map.write_cells()) tile->movement_cost = c.tile_cost;
        if (c.terrain_cost != 0)
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 9; ++x) campaign->terrain_map.put(terrain(c.terrain_cost), x, y);
        auto game = fixtures::game_of(campaign);
        auto unit = place(*campaign, 2, 2, C::uk, c.unit_type, 3);
        MovementRange range;
        ASSERT_NO_THROW(game->unit_movement_range(*unit, MapPosition(2, 2), {}, range)) << c.name;
        // The entry must exist before its weight is read. It also shows that steps of cost 0 still
        // carry the flood onward.
        ASSERT_TRUE(range.first_entry(MapPosition(6, 2))) << c.name;
        EXPECT_EQ(range.first_entry(MapPosition(6, 2))->weight, c.weight_two_cells_east) << c.name;
        for (const auto& entry : range.entries()) EXPECT_GE(entry.weight, 0.0f) << c.name;
        // Each cell is taken at most once a points value from 0 to the unit's 3.
        EXPECT_LE(range.entries().size(), size_t(9 * 5 * 4)) << c.name;
    }
}

TEST(MovementRange, AWeatherZoneTheCampaignLacksFailsClearly)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLL"));
    auto game = fixtures::game_of(campaign);
    auto unit = place(*campaign, 3, 2, C::uk, U::corps, 3);
    game->options->weather = true;
    // (4, 2) is the north east neighbour of the start, so the flood meets the cell at its first
    // step. Three points matter too, since a unit with a single point pays no weather.
    campaign->weather_map.put(7, 4, 2);
    MovementRange range;
    // The flood must stop with the program's own exception. A zone number without an entry is
    // neither read past the end of the list nor taken for fair weather.
    EXPECT_THROW(game->unit_movement_range(*unit, MapPosition(3, 2), {}, range), Failure);
}

} // namespace movement_range_test
} // namespace qvk
