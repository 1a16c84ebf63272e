// Where a new unit may be set up: the floods from the capital and the industrial centres, the towns and
// ports they list, the extra airfields of air units, the free tiles beside the towns, and the step test of
// the floods.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/terrain.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/terrain_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace purchase_placement_test {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;
using testing::cells;
using testing::place_resource;
using testing::place_unit;
using testing::tile;
using Cells = std::vector<std::pair<int, int>>;

bool listed(const Cells& list, int x, int y)
{
    return std::find(list.begin(), list.end(), std::pair{x, y}) != list.end();
}

// A 9 x 7 map of British land, the Allies to move. The UK's capital stands on (4, 3).
class PurchasePlacement : public ::testing::Test {
protected:
    explicit PurchasePlacement(const std::vector<std::string>& rows = std::vector<std::string>(7, "LLLLLLLLL"))
        : game(fixtures::game_of(testing::drawn_campaign(rows))), campaign(*game->campaign)
    {
        campaign.axis_turn = false;
        uk().capitals_list.wipe_out();
        uk().industrial_centers_list.wipe_out();
        uk().capitals_list.extend(fixtures::position(4, 3));
        place_resource(campaign, 4, 3, R::capital, TypeIdConstants::land, 10);
    }

    Country& country(int id) { return *campaign.country_array.item(id); }
    Country& uk() { return country(C::uk); }

    // A new unit of the country, controlled by the country its units answer to.
    std::shared_ptr<Unit> new_unit(int country_id, int type)
    {
        auto unit = fixtures::unit(country(country_id), type, "");
        unit->control_id = country(country_id).parent_id;
        return unit;
    }
    Cells placements(int country_id, int type)
    {
        return cells(game->calculate_unit_purchase_placement_list(*new_unit(country_id, type)));
    }
    // Hands the ground to another owner, the UK still holding it: the floods spread as before, but no town
    // outside the UK's own soil adds its neighbours, so the list is the free towns alone.
    void give_ground_to(int owner)
    {
        for (int x = 0; x < campaign.tile_map.width(); ++x)
            for (int y = 0; y < campaign.tile_map.height(); ++y)
                if (tile(campaign, x, y).country_id == C::uk) tile(campaign, x, y).country_id = owner;
    }
    void hold(int x, int y, int country_id) { tile(campaign, x, y).control_id = country_id; }
    // Germany holds columns 5 and 6 (and with `owned` owns them too), cutting off column 7 from the west.
    void cut_off_column_7(bool owned = false)
    {
        for (int x = 5; x <= 6; ++x)
            for (int y = 0; y < campaign.tile_map.height(); ++y) {
                hold(x, y, C::germany);
                if (owned) tile(campaign, x, y).country_id = C::germany;
            }
    }

    std::unique_ptr<Game> game;
    Campaign& campaign;
};

// ------------------------------------------------------------------------------------------- the list

TEST_F(PurchasePlacement, EachFreeTownIsFollowedByItsFreeNeighboursInFloodOrder)
{
    place_resource(campaign, 6, 3, R::village);
    // The capital (an even column) and its eight neighbours, north east to west, then the village the flood
    // met later and its neighbours: column 8 is off the playable area, and the capital comes again.
    const Cells expected = {{4, 3}, {5, 2}, {5, 3}, {3, 3}, {3, 2}, {4, 2}, {6, 3}, {4, 4}, {2, 3},
                            {6, 3}, {7, 2}, {7, 3}, {5, 3}, {5, 2}, {6, 2}, {6, 4}, {4, 3}};
    EXPECT_EQ(placements(C::uk, U::corps), expected);
}

TEST_F(PurchasePlacement, ATownWithAUnitIsLeftOutButItsFreeNeighboursCount)
{
    place_unit(campaign, 4, 3, C::uk, U::corps);
    place_unit(campaign, 5, 2, C::uk, U::army);
    const Cells expected = {{5, 3}, {3, 3}, {3, 2}, {4, 2}, {6, 3}, {4, 4}, {2, 3}};
    EXPECT_EQ(placements(C::uk, U::corps), expected);
}

TEST_F(PurchasePlacement, ListsOnlyTownsOfStrengthFiveAndTheKindThatRaisesTheUnit)
{
    give_ground_to(C::france);
    struct Case {
        int x, y, resource, strength;
        bool listed;
    };
    const Case cases[] = {
        {6, 3, R::village, 5, true}, {2, 3, R::city, 6, true},  {4, 5, R::village, 4, false},
        {2, 1, R::mine, 10, false},  {6, 1, R::oil, 10, false}, {6, 5, R::fortress, 10, false},
        {2, 5, R::port, 10, false},
    };
    for (const Case& c : cases) place_resource(campaign, c.x, c.y, c.resource, TypeIdConstants::land, c.strength);
    const Cells list = placements(C::uk, U::corps);
    EXPECT_TRUE(listed(list, 4, 3));
    for (const Case& c : cases) EXPECT_EQ(listed(list, c.x, c.y), c.listed) << c.x << "," << c.y;
    EXPECT_EQ(list.size(), 3u);
}

TEST_F(PurchasePlacement, ALostCapitalIsNotListedButStillStartsTheFlood)
{
    give_ground_to(C::france);
    hold(4, 3, C::germany);
    place_resource(campaign, 6, 3, R::village);
    EXPECT_EQ(placements(C::uk, U::corps), (Cells{{6, 3}}));
}

TEST_F(PurchasePlacement, OnlyTheFirstCapitalStartsAFloodAndIndustrialCentresStartTheirOwn)
{
    give_ground_to(C::france);
    cut_off_column_7();
    place_resource(campaign, 7, 3, R::capital);
    place_resource(campaign, 7, 5, R::city);
    uk().capitals_list.extend(fixtures::position(7, 3));
    EXPECT_EQ(placements(C::uk, U::corps), (Cells{{4, 3}}));

    uk().industrial_centers_list.extend(fixtures::position(7, 3));
    EXPECT_EQ(placements(C::uk, U::corps), (Cells{{4, 3}, {7, 3}, {7, 5}}));
}

TEST_F(PurchasePlacement, IndustrialCentresStartNoFloodWhenHeldByTheOtherSideOrWithoutATown)
{
    give_ground_to(C::france);
    uk().capitals_list.wipe_out();
    place_resource(campaign, 2, 3, R::mine);
    place_resource(campaign, 6, 3, R::city);
    place_resource(campaign, 6, 5, R::village);
    uk().industrial_centers_list.extend(fixtures::position(2, 3));
    uk().industrial_centers_list.extend(fixtures::position(6, 3));
    hold(6, 3, C::germany);
    EXPECT_TRUE(placements(C::uk, U::corps).empty());

    // The city's flood meets the old capital's town next to it before the village further away.
    hold(6, 3, C::uk);
    EXPECT_EQ(placements(C::uk, U::corps), (Cells{{6, 3}, {4, 3}, {6, 5}}));
}

TEST_F(PurchasePlacement, ACountryThatBuildsAtHomeOnlySkipsCapturedTowns)
{
    place_resource(campaign, 6, 1, R::city);
    tile(campaign, 6, 1).country_id = C::germany; // taken from Germany, held by the UK
    EXPECT_TRUE(listed(placements(C::uk, U::corps), 6, 1));
    uk().build_flag = 1;
    EXPECT_FALSE(listed(placements(C::uk, U::corps), 6, 1));
}

TEST_F(PurchasePlacement, ATownOfAnotherOwnerOrOccupiedAddsNoNeighbours)
{
    // Norway, a neutral minor answering to the UK: its soil held by the UK counts as occupied.
    give_ground_to(C::norway);
    country(C::norway).capitals_list.extend(fixtures::position(4, 3));
    EXPECT_EQ(placements(C::norway, U::corps), (Cells{{4, 3}}));
    // A British unit on the same ground: another owner's town.
    EXPECT_EQ(placements(C::uk, U::corps), (Cells{{4, 3}}));
}

TEST_F(PurchasePlacement, NoCapitalAndNoIndustrialCentreMeansNowhereForAnyUnit)
{
    uk().capitals_list.wipe_out();
    place_resource(campaign, 6, 3, R::village);
    for (int type : {U::corps, U::air_fleet, U::strategic_bombers, U::cruiser})
        EXPECT_TRUE(placements(C::uk, type).empty()) << type;
}

// An air unit may also take off from the far towns of its country, once the floods found two towns.
TEST_F(PurchasePlacement, AirUnitsGetTheFarTownsOnlyWhenTheFloodsListedTwo)
{
    give_ground_to(C::france);
    cut_off_column_7();
    place_resource(campaign, 7, 3, R::city);
    EXPECT_EQ(placements(C::uk, U::air_fleet), (Cells{{4, 3}}));

    place_resource(campaign, 2, 3, R::village);
    EXPECT_EQ(placements(C::uk, U::air_fleet), (Cells{{4, 3}, {2, 3}, {7, 3}}));
    EXPECT_EQ(placements(C::uk, U::tactical_bombers), (Cells{{4, 3}, {2, 3}, {7, 3}}));
    EXPECT_EQ(placements(C::uk, U::corps), (Cells{{4, 3}, {2, 3}}));
}

TEST_F(PurchasePlacement, AMinorsAirUnitFindsOnlyTownsOfItsOwnCountryInTheScan)
{
    // Norway answers to the UK; its capital, a village and, cut off, a city on its soil, and a city on
    // British soil beside it.
    give_ground_to(C::norway);
    country(C::norway).capitals_list.extend(fixtures::position(4, 3));
    cut_off_column_7(true);
    place_resource(campaign, 2, 3, R::village);
    place_resource(campaign, 7, 1, R::city);
    place_resource(campaign, 7, 5, R::city);
    tile(campaign, 7, 5).country_id = C::uk;
    EXPECT_EQ(placements(C::norway, U::air_fleet), (Cells{{4, 3}, {2, 3}, {7, 1}}));
}

TEST_F(PurchasePlacement, FollowsTheSideToMoveForIndustrialCentres)
{
    // On the Axis turn the UK's towns are enemy tiles: the centre starts no flood, the capital still does.
    give_ground_to(C::france);
    cut_off_column_7();
    place_resource(campaign, 7, 3, R::city);
    uk().industrial_centers_list.extend(fixtures::position(7, 3));
    EXPECT_EQ(placements(C::uk, U::corps), (Cells{{4, 3}, {7, 3}}));
    campaign.axis_turn = true;
    EXPECT_EQ(placements(C::uk, U::corps), (Cells{{4, 3}}));
}

// ------------------------------------------------------------------------------------------- ships

class ShipPlacement : public PurchasePlacement {
protected:
    // Land in the west, a coast in column 4 with a port on (4, 3), the sea in the east; the sea of columns 5
    // and 6 is British coastal water.
    ShipPlacement() : PurchasePlacement(std::vector<std::string>(7, "LLLLCWWWW"))
    {
        place_resource(campaign, 2, 3, R::capital, TypeIdConstants::land, 10);
        uk().capitals_list.wipe_out();
        uk().capitals_list.extend(fixtures::position(2, 3));
        place_resource(campaign, 4, 3, R::port, TypeIdConstants::land_and_water, 5);
        place_resource(campaign, 4, 5, R::port, TypeIdConstants::land_and_water, 4);
        for (int x = 5; x <= 6; ++x)
            for (int y = 0; y < 7; ++y) tile(campaign, x, y).country_id = tile(campaign, x, y).control_id = C::uk;
    }
};

TEST_F(ShipPlacement, AShipIsListedOnPortsOfStrengthFiveWithTheWaterBesideThem)
{
    // The port (an even column), then its neighbours a ship could sail to: the sea to the east and the
    // coast to the north and south.
    EXPECT_EQ(placements(C::uk, U::cruiser), (Cells{{4, 3}, {5, 2}, {5, 3}, {4, 2}, {6, 3}, {4, 4}}));
    const Cells land = placements(C::uk, U::corps);
    ASSERT_FALSE(land.empty());
    EXPECT_EQ(land.front(), std::pair(2, 3));
    for (const auto& [x, y] : land) EXPECT_NE(tile(campaign, x, y).type_id, TypeIdConstants::water) << x << "," << y;
}

// ------------------------------------------------------------------------------------------- the step test

class PlacementStep : public PurchasePlacement {
protected:
    PlacementStep() : PurchasePlacement({"LLLLLLL", "LLLLLLL", "LLLLLLL", "LLLWWWL", "LLLLLLL"}) {}

    bool step(int country_id, MapPosition from, MapPosition to)
    {
        const Map<int32_t> visited(campaign.tile_map.width(), campaign.tile_map.height());
        return game->queable_unit_purchase_placement_tile(*new_unit(country_id, U::corps), from, to, visited);
    }
};

TEST_F(PlacementStep, KeepsToPassableGroundOfTheUnitsSide)
{
    campaign.terrain_map.put(fixtures::feature(TerrainIdConstants::forest, 0, -1), 3, 1);
    for (int x : {4, 5}) tile(campaign, x, 3).country_id = tile(campaign, x, 3).control_id = C::uk; // coastal water
    tile(campaign, 5, 2).control_id = C::france;
    tile(campaign, 1, 1).control_id = C::canada;
    tile(campaign, 1, 2).control_id = C::sea;
    struct Case {
        MapPosition from, to;
        bool open;
        const char* why;
    };
    const Case cases[] = {
        {{2, 1}, {3, 1}, false, "impassable terrain"},          {{2, 2}, {3, 2}, true, "own ground"},
        {{4, 2}, {4, 3}, true, "a country's water, from land"}, {{4, 3}, {5, 3}, false, "water from water"},
        {{3, 2}, {3, 3}, false, "water of no country"},         {{4, 3}, {4, 4}, false, "land from water"},
        {{4, 2}, {5, 2}, false, "France, not cooperative"},     {{2, 1}, {1, 1}, false, "Canada, not cooperative"},
        {{2, 2}, {1, 2}, false, "held by no country"},
    };
    for (const Case& c : cases) EXPECT_EQ(step(C::uk, c.from, c.to), c.open) << c.why;

    uk().cooperative = country(C::france).cooperative = true;
    EXPECT_TRUE(step(C::uk, {4, 2}, {5, 2})) << "a cooperative ally's ground";
    country(C::france).alignment = PoliticalAlignmentConstants::axis;
    EXPECT_FALSE(step(C::uk, {4, 2}, {5, 2})) << "a cooperative country of the other side";
}

TEST_F(PlacementStep, AMinorSpreadsOverItsOwnSoilWhoeverHoldsIt)
{
    tile(campaign, 3, 1).country_id = C::canada;
    tile(campaign, 3, 1).control_id = C::germany;
    EXPECT_TRUE(step(C::canada, {2, 1}, {3, 1}));
    EXPECT_FALSE(step(C::canada, {2, 1}, {1, 1}));
    EXPECT_FALSE(step(C::neutral, {2, 1}, {1, 1}));
    EXPECT_FALSE(step(C::sea, {2, 1}, {1, 1}));
}

TEST_F(PlacementStep, RefusesTilesReachedBefore)
{
    Map<int32_t> visited(campaign.tile_map.width(), campaign.tile_map.height());
    visited.put(1, 3, 2);
    EXPECT_FALSE(game->queable_unit_purchase_placement_tile(*new_unit(C::uk, U::corps), {2, 2}, {3, 2}, visited));
}

TEST_F(PlacementStep, ClosedLandCrossingsBarTheStepUnlessReopened)
{
    const auto bits = [](std::initializer_list<int> list) {
        int edge = 0;
        for (int bit : list) edge |= 1 << bit;
        return edge;
    };
    // From (2, 2), an even column: north (2, 1), east (4, 2).
    struct Case {
        int edge;
        MapPosition to;
        bool open;
    };
    const Case cases[] = {
        {0, {2, 1}, true},
        {bits({3, 9}), {2, 1}, false},
        {bits({3, 9, 1, 7, 15}), {2, 1}, true},
        {bits({3, 9}), {4, 2}, true},
        {bits({0, 6}), {4, 2}, false},
        {bits({0, 6, 2, 4, 11, 13}), {4, 2}, true},
        {bits({0, 6, 1, 7, 9, 15}), {4, 2}, false},
    };
    for (const Case& c : cases) {
        tile(campaign, 2, 2).edge_id = c.edge;
        EXPECT_EQ(step(C::uk, {2, 2}, c.to), c.open) << c.edge << " to " << c.to.x << "," << c.to.y;
    }
    // Onto water no crossing is asked.
    tile(campaign, 4, 3).country_id = tile(campaign, 4, 3).control_id = C::uk;
    tile(campaign, 4, 2).edge_id = bits({5, 3, 10, 11, 14, 15});
    EXPECT_TRUE(step(C::uk, {4, 2}, {4, 3}));
}

} // namespace purchase_placement_test
} // namespace qvk
