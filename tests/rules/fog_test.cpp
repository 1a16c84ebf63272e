/*
 * Checks spotting ranges and fog values on small drawn maps, where each cell is a letter for land
 * or water. A test places units, cities and weather, lets the game calculate, and then reads the
 * lists or the fog maps, so the placing has to come first. A step east or west spans two columns:
 * from (2, 2) the eastern neighbour is (4, 2), and (6, 2) is two steps away. The Allies are to
 * move, so German units are the enemy on the player's map and the owners of the other side's map.
 */
#include <gtest/gtest.h>

#include "rules/supply_map_fixture.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk::testing {
namespace fog_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// Eleven columns and five rows of British land; the Allies are to move.
struct FogMap {
    SupplyMap map{std::vector<std::string>(5, std::string(11, 'L'))};

    std::shared_ptr<Unit> spotter(int x, int y, int type, int land_range, int sea_range = 1, int country_id = C::uk)
    {
        auto unit = map.unit(x, y, type, country_id);
        unit->combat_target_info->sl = land_range;
        unit->combat_target_info->sn = sea_range;
        return unit;
    }
    // The tests read the index as 0 for nothing recorded, 1 for present but unseen, 2 for seen
    // from afar and 3 for seen close by or own.
    int fog(int x, int y) const { return fog_index(map.campaign->fog_of_war_map.item(x, y)); }
    int resource_fog(int x, int y) const { return fog_index(map.campaign->resource_fog_of_war_map.item(x, y)); }

    // A sky state over the whole map.
    void sky(Sky secondary, SeaState sea = SeaState::calm)
    {
        auto zone = std::make_shared<Weather>();
        zone->secondary = secondary;
        zone->sea = sea;
        map.campaign->weather_zone_list.extend(zone);
        // Zone numbers count from 1, so after the extend the count is the number of the new zone:
        // 1 on a map that had none.
        for (int& cell : map.campaign->weather_map.write_cells()) cell = map.campaign->weather_zone_list.count();
        map.weather = true;
    }
};

// Inside this namespace the fixture's name hides the enum, which is why tests write qvk::Fog for a
// cell value.
class Fog : public ::testing::Test, protected FogMap {};

std::vector<std::pair<int, int>> pairs(const PositionValueList& list)
{
    std::vector<std::pair<int, int>> out;
    for (const MapPosition& p : list) out.emplace_back(p.x, p.y);
    return out;
}

// On land by its land range, at sea by its naval range.
TEST_F(Fog, AUnitWithoutRangeStillSeesItsCellAndItsNeighboursInTheFloodsOrder)
{
    const struct {
        char surface;
        int type;
    } cases[] = {{'L', U::corps}, {'W', U::destroyer}};
    for (const auto& c : cases) {
        SupplyMap drawn{std::vector<std::string>(5, std::string(11, c.surface))};
        CombatTargetStruct& values = *drawn.unit(4, 2, c.type)->combat_target_info;
        values.sl = values.sn = 0;
        auto game = drawn.game();
        const MapPosition at(4, 2);
        // The cell itself, then its eight neighbours. From an even column the diagonal ones lie in
        // the same row and the row above, here (5, 1), (5, 2), (3, 2) and (3, 1), while east and
        // west are two columns away at (6, 2) and (2, 2).
        EXPECT_EQ(
            pairs(c.surface == 'L' ? game->calculate_spotting_range_land_list(at)
                                   : game->calculate_spotting_range_naval_list(at)),
            (std::vector<std::pair<int, int>>{{4, 2}, {5, 1}, {5, 2}, {3, 2}, {3, 1}, {4, 1}, {6, 2}, {4, 3}, {2, 2}}))
            << c.surface;
    }
}

TEST_F(Fog, TheOuterColumnsAndTheLastRowAreNeverEntered)
{
    // Column 0 and row 4 both border (1, 3), so a range of 3 would enter them if the edges were
    // open. The right-hand column is out of reach here.
    spotter(1, 3, U::corps, 3);
    for (const MapPosition& p : map.game()->calculate_spotting_range_land_list(MapPosition(1, 3))) {
        EXPECT_GT(p.x, 0);
        EXPECT_LT(p.y, 4);
    }
}

TEST_F(Fog, LandListsLeaveOutTheSeaAndSeaListsTheLand)
{
    SupplyMap coast{{"LLLLLLL", "LLLLLLL", "WWWWWWW", "LLLLLLL", "LLLLLLL"}};
    coast.unit(2, 1, U::corps)->combat_target_info->sl = 2;
    auto game = coast.game();
    // Row 3 lies two steps south across the water. Reaching it shows that the range runs over the
    // sea even though sea cells are left out of the list.
    bool beyond_the_sea = false;
    for (const MapPosition& p : game->calculate_spotting_range_land_list(MapPosition(2, 1))) {
        EXPECT_NE(tile(*coast.campaign, p.x, p.y).type_id, TypeIdConstants::water);
        beyond_the_sea = beyond_the_sea || p.y == 3;
    }
    EXPECT_TRUE(beyond_the_sea);
    for (const MapPosition& p : game->calculate_spotting_range_naval_list(MapPosition(2, 1)))
        EXPECT_EQ(tile(*coast.campaign, p.x, p.y).type_id, TypeIdConstants::water);
}

TEST_F(Fog, EnemyUnitsAreUnseenSeenFromAfarOrSeenCloseByDistance)
{
    spotter(2, 2, U::corps, 2);
    map.unit(4, 2, U::corps, C::germany); // a neighbour (east)
    map.unit(6, 2, U::corps, C::germany); // two steps: the last one in range
    map.unit(8, 2, U::corps, C::germany); // three steps: the first one beyond
    map.unit(9, 2, U::corps, C::germany); // out of sight
    map.game()->calculate_fog_of_war(true);
    EXPECT_EQ(fog(2, 2), 3);
    EXPECT_EQ(fog(4, 2), 3);
    EXPECT_EQ(fog(6, 2), 2);
    EXPECT_EQ(fog(8, 2), 1);
    EXPECT_EQ(fog(9, 2), 1);
    EXPECT_EQ(fog(3, 3), 0); // nothing there: the map records units and resources, not ground
}

TEST_F(Fog, AirUnitsAreBlindedBySkyWeatherAndCarriersByStorms)
{
    struct Case {
        const char* name;
        int spotter_type;
        Sky secondary;
        SeaState sea;
        int expected;
    };
    // The target is two steps away and both ranges are 3, so 2 means normal sight; a blinded unit
    // sees only its neighbours, which leaves the target at 1.
    const Case cases[] = {
        {"an air fleet in clear sky sees far", U::air_fleet, Sky::clear, SeaState::calm, 2},
        {"an air fleet in rain or fog sees only its neighbours", U::air_fleet, Sky::rain_fog, SeaState::calm, 1},
        {"bombers in snow", U::strategic_bombers, Sky::snow, SeaState::calm, 1},
        {"an air fleet in a sandstorm", U::air_fleet, Sky::sandstorms, SeaState::calm, 1},
        {"tactical bombers in rain or fog", U::tactical_bombers, Sky::rain_fog, SeaState::calm, 1},
        {"a carrier in rain or fog", U::carrier, Sky::rain_fog, SeaState::calm, 1},
        {"a carrier in a sandstorm", U::carrier, Sky::sandstorms, SeaState::calm, 1},
        {"a carrier in clear sky and calm sea sees far", U::carrier, Sky::clear, SeaState::calm, 2},
        {"an air fleet in a storm keeps its eyes", U::air_fleet, Sky::clear, SeaState::storms, 2},
        {"a corps in a sandstorm keeps its eyes", U::corps, Sky::sandstorms, SeaState::calm, 2},
        {"a carrier in a storm", U::carrier, Sky::clear, SeaState::storms, 1},
        {"a battleship in a storm keeps its eyes", U::battleship, Sky::clear, SeaState::storms, 2},
    };
    for (const Case& c : cases) {
        // A fresh map for each case, since units and weather zones of the last one would stay.
        FogMap fresh;
        fresh.spotter(2, 2, c.spotter_type, 3, 3);
        fresh.map.unit(6, 2, U::corps, C::germany);
        fresh.sky(c.secondary, c.sea);
        fresh.map.game()->calculate_fog_of_war(true);
        EXPECT_EQ(fresh.fog(6, 2), c.expected) << c.name;
    }
}

TEST_F(Fog, OnlyStrategicBombersSeeEnemyResourcesFromAfar)
{
    map.control(6, 2, C::germany);
    map.city(6, 2, 5);
    spotter(2, 2, U::strategic_bombers, 2);
    map.game()->calculate_fog_of_war(true);
    EXPECT_EQ(fog(6, 2), 3);
    EXPECT_EQ(resource_fog(6, 2), 3);

    FogMap corps;
    corps.map.control(6, 2, C::germany);
    corps.map.city(6, 2, 5);
    corps.spotter(2, 2, U::corps, 2);
    corps.map.game()->calculate_fog_of_war(true);
    // The same city and range with a corps: the city is recorded as unseen in the fog map, while
    // the resource map keeps only what is seen and stays 0.
    EXPECT_EQ(corps.fog(6, 2), 1);
    EXPECT_EQ(corps.resource_fog(6, 2), 0);
}

TEST_F(Fog, AResourceSpotsWithItsOwnersValuesUnlessItsOwnerIsNeutral)
{
    auto& records = map.country(C::uk).combat_target_info;
    Array<std::shared_ptr<CombatTargetStruct>> widened(0, UnitIdConstants::highest_id + 8);
    for (int i = 0; i <= UnitIdConstants::highest_id; ++i) widened.put(records.item(i), i);
    auto city_values = std::make_shared<CombatTargetStruct>();
    city_values->sl = 2;
    // The values for resources follow those of the units: resource id 0 would sit at highest_id +
    // 1, and the city at that slot plus its own id.
    widened.put(city_values, UnitIdConstants::highest_id + 1 + ResourceIdConstants::city);
    records = widened;
    map.city(4, 2, 5);
    map.unit(8, 2, U::corps, C::germany); // two steps east of the city
    map.game()->calculate_fog_of_war(true);
    EXPECT_EQ(fog(4, 2), 3);
    EXPECT_EQ(fog(8, 2), 2);

    // Only the owner makes the difference here: control stays with the British, and yet the German
    // unit falls from 2 back to 1.
    map.control(4, 2, C::neutral);
    tile(*map.campaign, 4, 2).control_id = C::uk; // held by the British, owned by a neutral
    map.game()->calculate_fog_of_war(true);
    EXPECT_EQ(fog(8, 2), 1);
}

TEST_F(Fog, TheOtherSidesMapKnowsEveryCell)
{
    spotter(2, 2, U::corps, 1);
    spotter(8, 2, U::corps, 2, 1, C::germany);
    auto game = map.game();
    game->calculate_ai_fog_of_war(true);
    for (const qvk::Fog cell : map.campaign->ai_fog_of_war_map.cells()) EXPECT_NE(cell, qvk::Fog::unmarked);
    EXPECT_EQ(map.campaign->ai_fog_of_war_map.item(8, 2), qvk::Fog::full_view); // its own unit
    // From (8, 2) the cell (5, 1) is two steps away by (6, 2), just within range 2, while (2, 2)
    // takes three.
    EXPECT_EQ(map.campaign->ai_fog_of_war_map.item(5, 1), qvk::Fog::spotted);   // an empty cell it sees, not beside it
    EXPECT_EQ(map.campaign->ai_fog_of_war_map.item(2, 2), qvk::Fog::hidden);    // the British unit out of its sight
}

TEST_F(Fog, OnlyAnUnseenEnemyUnitIsHiddenAndOnlyWithTheFogOption)
{
    spotter(2, 2, U::corps, 1);
    map.unit(9, 2, U::corps, C::germany);
    map.unit(4, 2, U::corps, C::germany);
    auto game = map.game();
    game->calculate_fog_of_war(true);
    EXPECT_FALSE(game->unit_hidden_by_fog_of_war(MapPosition(9, 2)));
    // The option is read at each query, so the same calculated map now gives another answer.
    game->options->fog_of_war = true;
    EXPECT_TRUE(game->unit_hidden_by_fog_of_war(MapPosition(9, 2)));
    EXPECT_FALSE(game->unit_hidden_by_fog_of_war(MapPosition(4, 2)));
    EXPECT_FALSE(game->unit_hidden_by_fog_of_war(MapPosition(2, 2)));
    EXPECT_FALSE(game->unit_hidden_by_fog_of_war(MapPosition(5, 2)));
}

TEST_F(Fog, SpottedUnitListsNameTheSideAskedForLandThenSea)
{
    SupplyMap coast{{"LLLLLLL", "LLLLLLL", "WWWWWWW", "LLLLLLL"}};
    coast.unit(2, 1, U::corps)->combat_target_info->sn = 2;
    coast.unit(4, 1, U::corps, C::germany);
    coast.unit(2, 2, U::destroyer, C::germany);
    coast.unit(4, 2, U::destroyer, C::uk);
    auto game = coast.game();
    EXPECT_EQ(pairs(game->calculate_spotted_unit_list(MapPosition(2, 1), true)),
              (std::vector<std::pair<int, int>>{{4, 1}, {2, 2}}));
    // The spotter lists itself when its own side is asked for; (4, 2) is two steps off and needs
    // the sea range of 2.
    EXPECT_EQ(pairs(game->calculate_spotted_unit_list(MapPosition(2, 1), false)),
              (std::vector<std::pair<int, int>>{{2, 1}, {4, 2}}));
}

} // namespace fog_test
} // namespace qvk::testing
