// The computer's assessment of the map on small drawn maps: the power of each unit, the side to move's units
// ranked by it, the threat and defence of the cells it holds, and the towns and ports in danger.
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/computer_assessment.h"
#include "fixtures/sample_campaign.h"
#include "model/transport.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace assessment_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using R = ResourceIdConstants;
using testing::place_resource;

std::vector<std::pair<int, int>> cells(const PositionValueList& list)
{
    std::vector<std::pair<int, int>> out;
    for (const MapPosition& p : list) out.emplace_back(p.x, p.y);
    return out;
}

// The Allies (the UK) are to move; Germany is at war with them, Sweden and the minors are not at war.
class Assessment : public ::testing::Test {
protected:
    explicit Assessment(std::vector<std::string> rows = std::vector<std::string>(8, std::string(10, 'L')))
        : campaign(testing::drawn_campaign(rows))
    {
        campaign->axis_turn = false;
    }

    Game& rules()
    {
        if (!game) game = fixtures::game_of(campaign);
        return *game;
    }
    Game& assessed()
    {
        fixtures::assess(rules());
        return *game;
    }

    // A unit of the country with its own offence and defence values.
    Unit& unit_at(int x, int y, int country_id, int type, float o = 1.0f, float d = 0.5f)
    {
        auto unit = testing::place_unit(*campaign, x, y, country_id, type);
        unit->combat_target_info->o = o;
        unit->combat_target_info->d = d;
        return *unit;
    }
    void hold(int x, int y, int country_id)
    {
        testing::tile(*campaign, x, y).country_id = country_id;
        testing::tile(*campaign, x, y).control_id = country_id;
    }

    float offence(int x, int y) const { return game->offensive_power_map.item(x, y); }
    float defence(int x, int y) const { return game->defensive_power_map.item(x, y); }
    // What the power formula gives for the unit on the cell.
    float expected_power(int x, int y, float value, bool with_experience, float bonus = 0.0f)
    {
        const Unit& unit = *campaign->unit_map.item(x, y);
        float p = rules().calculate_unit_readiness(unit, MapPosition(x, y)) / 10.0f * value;
        if (with_experience) p = unit.experience + p;
        return bonus + p;
    }

    std::shared_ptr<Campaign> campaign;
    std::unique_ptr<Game> game;
};

// ---- the power maps ----

TEST_F(Assessment, PowerIsReadinessTimesTheValueWithExperienceExceptForTransports)
{
    struct Case {
        int type;
        char surface;
        bool with_experience;
    };
    const Case cases[] = {{U::corps, 'L', true},
                          {U::air_fleet, 'L', true},
                          {U::battleship, 'W', true},
                          {U::transport, 'W', false},
                          {U::amphibious_transport, 'W', false}};
    for (const Case& c : cases) {
        campaign = testing::drawn_campaign({std::string(4, c.surface)});
        campaign->axis_turn = false;
        game.reset();
        unit_at(1, 0, C::uk, c.type, 2.0f, 3.0f).experience = 0.75f;
        assessed();
        SCOPED_TRACE(c.type);
        EXPECT_FLOAT_EQ(offence(1, 0), expected_power(1, 0, 2.0f, c.with_experience));
        EXPECT_FLOAT_EQ(defence(1, 0), expected_power(1, 0, 3.0f, c.with_experience));
        EXPECT_GT(offence(1, 0), 0.0f);
        EXPECT_EQ(offence(0, 0), 0.0f);
    }
}

TEST_F(Assessment, UnitsOfCountriesNotAtWarCountOnlyOnTheSideToMove)
{
    unit_at(0, 0, C::germany, U::corps); // the enemy at war
    unit_at(2, 0, C::sweden, U::corps);  // neutral
    unit_at(4, 0, C::hungary, U::corps); // an Axis minor not at war
    unit_at(6, 0, C::canada, U::corps);  // an Allied minor not at war: on the side to move
    assessed();
    EXPECT_GT(offence(0, 0), 0.0f);
    EXPECT_GT(defence(0, 0), 0.0f);
    EXPECT_EQ(offence(2, 0), 0.0f);
    EXPECT_EQ(defence(2, 0), 0.0f);
    EXPECT_EQ(offence(4, 0), 0.0f);
    EXPECT_GT(offence(6, 0), 0.0f);
    // Only the side to move is ranked.
    EXPECT_EQ(cells(game->sorted_offensive_land_unit_list), (std::vector<std::pair<int, int>>{{6, 0}}));
}

TEST_F(Assessment, TheComputersSideGainsItsBonusWhicheverSideIsToMove)
{
    unit_at(0, 0, C::germany, U::corps);
    unit_at(2, 0, C::uk, U::corps);
    for (const bool axis_ai : {true, false}) {
        rules().options->axis_ai = axis_ai;
        rules().options->computer_experience_bonus = 1.5f;
        assessed();
        SCOPED_TRACE(axis_ai);
        EXPECT_FLOAT_EQ(offence(0, 0), expected_power(0, 0, 1.0f, true, axis_ai ? 1.5f : 0.0f));
        EXPECT_FLOAT_EQ(defence(2, 0), expected_power(2, 0, 0.5f, true, axis_ai ? 0.0f : 1.5f));
    }
}

// ---- the ranked units ----

class RankedUnits : public Assessment {
protected:
    RankedUnits() : Assessment({"LLLLLL", "LLLLLL", "WWWWWW", "WWWWWW"}) {}
};

TEST_F(RankedUnits, TheSideToMoveRanksStrongestFirstAndEqualPowerInScanOrder)
{
    unit_at(0, 1, C::uk, U::corps, 1.0f, 4.0f);
    unit_at(1, 0, C::uk, U::tank_group, 3.0f, 1.0f);
    unit_at(3, 0, C::uk, U::air_fleet, 1.0f, 1.0f);
    unit_at(4, 1, C::germany, U::army, 9.0f, 9.0f); // the enemy is never ranked
    unit_at(0, 3, C::uk, U::destroyer, 1.0f, 2.0f);
    unit_at(2, 2, C::uk, U::battleship, 5.0f, 2.0f);
    unit_at(4, 2, C::uk, U::transport, 0.0f, 0.0f);
    assessed();
    using Cells = std::vector<std::pair<int, int>>;
    // Equal values, equal readiness: the corps and the air fleet rank by column; the tank group leads.
    EXPECT_EQ(cells(game->sorted_offensive_land_unit_list), (Cells{{1, 0}, {0, 1}, {3, 0}}));
    EXPECT_EQ(cells(game->sorted_defensive_land_unit_list), (Cells{{0, 1}, {1, 0}, {3, 0}}));
    EXPECT_EQ(cells(game->sorted_offensive_naval_unit_list), (Cells{{2, 2}, {0, 3}, {4, 2}}));
    EXPECT_EQ(cells(game->sorted_defensive_naval_unit_list), (Cells{{0, 3}, {2, 2}, {4, 2}}));
    ASSERT_TRUE(game->sorted_amphibious_transport_list);
    EXPECT_TRUE(game->sorted_amphibious_transport_list->is_empty());

    // A rebuild starts afresh: a unit gone from the map is gone from the lists.
    game->remove_unit(MapPosition(1, 0));
    assessed();
    EXPECT_EQ(cells(game->sorted_offensive_land_unit_list), (Cells{{0, 1}, {3, 0}}));
}

TEST_F(RankedUnits, AmphibiousTransportsRankByTheOffenceOfTheUnitTypeTheyCarry)
{
    const auto carrying = [&](int x, int y, float cargo_offence, int strength) {
        auto& transport = dynamic_cast<Transport&>(unit_at(x, y, C::uk, U::amphibious_transport));
        transport.strength = strength;
        auto cargo = fixtures::unit(*campaign->country_array.item(C::uk), U::army, "Cargo");
        cargo->combat_target_info->o = cargo_offence;
        transport.unit = cargo;
    };
    carrying(0, 2, 1.0f, 10);
    carrying(1, 2, 3.0f, 2);
    carrying(2, 3, 3.0f, 10);
    unit_at(3, 2, C::uk, U::amphibious_transport); // empty: nothing to land
    carrying(4, 2, 8.0f, 10);
    dynamic_cast<Transport&>(*campaign->unit_map.item(4, 2)).id = U::transport; // a plain transport
    assessed();
    EXPECT_EQ(cells(*game->sorted_amphibious_transport_list),
              (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {0, 2}, {3, 2}}));
}

// ---- the tactical land maps ----

TEST_F(Assessment, LandThreatIsEnemyPowerWeighedByDistanceAndDefenceTheOwnUnitsAround)
{
    unit_at(4, 4, C::uk, U::corps);
    unit_at(4, 5, C::germany, U::army, 2.0f);       // next to it: its whole power
    unit_at(4, 1, C::germany, U::tank_group, 3.0f); // three away: a third
    hold(4, 1, C::germany);
    unit_at(4, 3, C::germany, U::air_fleet, 5.0f); // aircraft add nothing
    unit_at(4, 2, C::uk, U::army, 1.0f, 4.0f);     // two away: half its defence
    assessed();
    EXPECT_FLOAT_EQ(game->tactical_land_threat_map.item(4, 4), offence(4, 5) + offence(4, 1) / 3.0f);
    EXPECT_FLOAT_EQ(game->tactical_land_defence_map.item(4, 4), defence(4, 2) / 2.0f);
    // The army is assessed too: the corps counts for it at distance 2, the tank group is next to it.
    EXPECT_FLOAT_EQ(game->tactical_land_defence_map.item(4, 2), defence(4, 4) / 2.0f);
    EXPECT_FLOAT_EQ(game->tactical_land_threat_map.item(4, 2), offence(4, 1) + offence(4, 5) / 3.0f);
    // The enemy's cells stay 0.
    EXPECT_EQ(game->tactical_land_threat_map.item(4, 5), 0.0f);
    EXPECT_EQ(game->tactical_land_defence_map.item(4, 1), 0.0f);
}

TEST_F(Assessment, OnlyTheUnitsThatTheFiveMoveLandFloodTakesCount)
{
    const std::string land(20, 'L');
    campaign = testing::drawn_campaign({land, land, std::string(20, 'W'), land, land});
    campaign->axis_turn = false;
    unit_at(4, 1, C::uk, U::corps);
    unit_at(8, 1, C::germany, U::army);  // two columns east twice: two moves
    unit_at(4, 3, C::germany, U::army);  // two rows away, but across the water
    unit_at(18, 1, C::germany, U::army); // seven moves east: beyond five
    const PositionValueList flood =
        rules().calculate_range_list_from_position(MapPosition(4, 1), 5, TypeId::land, false);
    ASSERT_TRUE(flood.has(MapPosition(8, 1)));
    ASSERT_FALSE(flood.has(MapPosition(4, 3)));
    ASSERT_FALSE(flood.has(MapPosition(18, 1)));
    assessed();
    EXPECT_FLOAT_EQ(game->tactical_land_threat_map.item(4, 1), offence(8, 1) / 2.0f);
}

TEST_F(Assessment, TownsAreAssessedWithoutAUnitButFortificationsAndPortsAreNot)
{
    // Far enough apart that each place sees only the enemy next to it.
    campaign = testing::uniform_campaign(20, 12);
    campaign->axis_turn = false;
    place_resource(*campaign, 2, 2, R::city);
    place_resource(*campaign, 2, 9, R::fortress);
    place_resource(*campaign, 14, 2, R::fortification);
    place_resource(*campaign, 14, 9, R::port);
    for (const auto& [x, y] : {std::pair{2, 3}, std::pair{2, 10}, std::pair{14, 3}, std::pair{14, 10}})
        unit_at(x, y, C::germany, U::army, 2.0f);
    assessed();
    EXPECT_FLOAT_EQ(game->tactical_land_threat_map.item(2, 2), offence(2, 3));
    EXPECT_FLOAT_EQ(game->tactical_land_threat_map.item(2, 9), offence(2, 10));
    EXPECT_EQ(game->tactical_land_threat_map.item(14, 2), 0.0f);
    EXPECT_EQ(game->tactical_land_threat_map.item(14, 9), 0.0f);
    EXPECT_EQ(cells(game->sorted_threatened_city_by_land_list), (std::vector<std::pair<int, int>>{{2, 2}, {2, 9}}));
    // A town held by the enemy is not assessed.
    hold(2, 2, C::germany);
    assessed();
    EXPECT_EQ(game->tactical_land_threat_map.item(2, 2), 0.0f);
    EXPECT_EQ(cells(game->sorted_threatened_city_by_land_list), (std::vector<std::pair<int, int>>{{2, 9}}));
}

// ---- the tactical naval maps ----

class NavalMaps : public Assessment {
protected:
    NavalMaps() : Assessment({"LLLLLLLL", "CWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW"}) {}
};

TEST_F(NavalMaps, AShipAloneIsDefendedByItselfAndThreatenedByEnemyShipsWithinReach)
{
    unit_at(2, 2, C::uk, U::cruiser, 1.0f, 3.0f);
    assessed();
    EXPECT_EQ(game->tactical_naval_threat_map.item(2, 2), 0.0f);
    EXPECT_FLOAT_EQ(game->tactical_naval_defence_map.item(2, 2), defence(2, 2));

    unit_at(2, 4, C::germany, U::battleship, 4.0f);
    unit_at(4, 2, C::uk, U::destroyer, 1.0f, 2.0f);
    unit_at(3, 0, C::germany, U::army, 9.0f); // on land: not a ship
    assessed();
    const float distance_east =
        std::round(rules().calculate_distance_between_positions(MapPosition(2, 2), MapPosition(4, 2)));
    EXPECT_FLOAT_EQ(game->tactical_naval_threat_map.item(2, 2), offence(2, 4) / 2.0f);
    EXPECT_FLOAT_EQ(game->tactical_naval_defence_map.item(2, 2), defence(2, 2) + defence(4, 2) / distance_east);
    EXPECT_EQ(game->tactical_naval_threat_map.item(2, 4), 0.0f); // the enemy's own ship
}

TEST_F(NavalMaps, AFriendlyPortWithoutAUnitIsAssessedAtSeaAndInTheAirButNotOnLand)
{
    place_resource(*campaign, 0, 1, R::port, TypeIdConstants::land_and_water);
    unit_at(1, 2, C::germany, U::sub, 3.0f);
    unit_at(0, 0, C::germany, U::army, 3.0f);
    assessed();
    EXPECT_GT(game->tactical_naval_threat_map.item(0, 1), 0.0f);
    EXPECT_EQ(game->tactical_naval_defence_map.item(0, 1), 0.0f);
    EXPECT_EQ(game->tactical_land_threat_map.item(0, 1), 0.0f);
    EXPECT_EQ(cells(game->sorted_threatened_port_by_naval_list), (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_TRUE(game->sorted_threatened_city_by_land_list.is_empty());
}

// ---- the tactical air maps ----

TEST_F(Assessment, AirThreatSumsTheEnemyAircraftInRangeAndAntiAirAloneDefendsNothing)
{
    place_resource(*campaign, 4, 4, R::city);
    unit_at(4, 6, C::uk, U::anti_air, 1.0f, 2.0f).combat_target_info->sr = 3;
    unit_at(4, 1, C::germany, U::air_fleet, 2.0f).combat_target_info->sr = 4;
    unit_at(0, 0, C::germany, U::air_fleet, 2.0f).combat_target_info->sr = 1; // out of range
    hold(4, 1, C::germany);
    hold(0, 0, C::germany);
    assessed();
    EXPECT_FLOAT_EQ(game->tactical_air_threat_map.item(4, 4), offence(4, 1));
    EXPECT_EQ(game->tactical_air_defence_map.item(4, 4), 0.0f);
    EXPECT_EQ(cells(game->sorted_threatened_city_by_air_list), (std::vector<std::pair<int, int>>{{4, 4}}));

    // With a fighter of its own over it the anti-air counts as well.
    game->add_unit(fixtures::unit(*campaign->country_array.item(C::uk), U::air_fleet, "Cover"), MapPosition(6, 4));
    campaign->unit_map.item(6, 4)->combat_target_info->sr = 3;
    assessed();
    EXPECT_FLOAT_EQ(game->tactical_air_defence_map.item(4, 4), defence(6, 4) + defence(4, 6));
    EXPECT_FLOAT_EQ(game->tactical_air_threat_map.item(4, 4), offence(4, 1));
}

// ---- the threatened towns and ports, from maps set by hand ----

class ThreatenedPlaces : public Assessment {
protected:
    ThreatenedPlaces() : Assessment({"LLLLLLLL", "LLLLLLLL", "CCCCCCCC", "WWWWWWWW"}) {}
};

TEST_F(ThreatenedPlaces, SortedListsHoldThreatAboveDefenceGreatestThreatFirst)
{
    struct Place {
        int x, y, resource;
        float threat, defence;
    };
    const Place places[] = {
        {0, 0, R::village, 2.0f, 1.0f},       // threatened
        {1, 0, R::capital, 5.0f, 1.0f},       // more: goes first
        {2, 0, R::city, 9.0f, 9.5f},          // defended well enough
        {3, 0, R::fortification, 9.0f, 0.0f}, // a fortification is no town
        {4, 0, R::fortress, 2.0f, 0.0f},      // a fortress is: after the village, on the same threat
        {5, 0, R::city, 3.0f, 3.0f},          // threat equal to defence
        {6, 0, R::city, 9.0f, 0.0f},          // the enemy's
        {0, 1, R::oil, 9.0f, 0.0f},           {0, 2, R::port, 1.0f, 0.5f},
        {1, 2, R::port, 4.0f, 0.0f},          {2, 2, R::port, 0.0f, 0.0f},
    };
    for (const Place& place : places) place_resource(*campaign, place.x, place.y, place.resource);
    hold(6, 0, C::germany);
    Game& g = rules();
    struct Row {
        Map<float>* threat;
        Map<float>* defence;
        PositionValueList* list;
        void (Game::*calculate)();
        bool towns;
    };
    const Row rows[] = {
        {&g.tactical_land_threat_map, &g.tactical_land_defence_map, &g.sorted_threatened_city_by_land_list,
         &Game::calculate_sorted_threatened_city_by_land_list, true},
        {&g.tactical_air_threat_map, &g.tactical_air_defence_map, &g.sorted_threatened_city_by_air_list,
         &Game::calculate_sorted_threatened_city_by_air_list, true},
        {&g.tactical_air_threat_map, &g.tactical_air_defence_map, &g.sorted_threatened_port_by_air_list,
         &Game::calculate_sorted_threatened_port_by_air_list, false},
        {&g.tactical_naval_threat_map, &g.tactical_naval_defence_map, &g.sorted_threatened_port_by_naval_list,
         &Game::calculate_sorted_threatened_port_by_naval_list, false},
    };
    using Cells = std::vector<std::pair<int, int>>;
    for (const Row& row : rows) {
        g.make_work_maps(g.map_height, g.map_width);
        for (const Place& place : places) {
            row.threat->put(place.threat, place.x, place.y);
            row.defence->put(place.defence, place.x, place.y);
        }
        (g.*row.calculate)();
        EXPECT_EQ(cells(*row.list), row.towns ? (Cells{{1, 0}, {0, 0}, {4, 0}}) : (Cells{{1, 2}, {0, 2}}));
    }
}

TEST_F(ThreatenedPlaces, TownsNextToEnemyShipsAndPortsNextToEnemyLandUnitsOfCountriesAtWar)
{
    place_resource(*campaign, 1, 1, R::city);
    place_resource(*campaign, 3, 2, R::city, TypeIdConstants::land_and_water);
    place_resource(*campaign, 5, 2, R::port, TypeIdConstants::land_and_water);
    place_resource(*campaign, 7, 2, R::port, TypeIdConstants::land_and_water);
    unit_at(3, 3, C::germany, U::destroyer); // under the coastal city
    unit_at(5, 1, C::germany, U::corps);     // above the first port
    unit_at(7, 3, C::hungary, U::cruiser);   // not at war: no danger to the second port's sea...
    unit_at(7, 1, C::hungary, U::corps);     // ...nor from its land
    hold(5, 1, C::germany);
    hold(7, 1, C::hungary);
    assessed();
    using Cells = std::vector<std::pair<int, int>>;
    EXPECT_EQ(cells(game->sorted_threatened_city_by_naval_list), (Cells{{3, 2}}));
    EXPECT_EQ(cells(game->sorted_threatened_port_by_land_list), (Cells{{5, 2}}));
}

// ---- the whole assessment of the sample campaign, for each side ----

TEST(SampleCampaignAssessment, EveryListHoldsWhatItPromisesInItsOrder)
{
    auto campaign = fixtures::sample_campaign();
    ASSERT_TRUE(campaign) << "the build has not written the sample data";
    auto game = fixtures::game_of(campaign);
    for (const bool axis_turn : {true, false}) {
        campaign->axis_turn = axis_turn;
        fixtures::assess(*game);
        SCOPED_TRACE(axis_turn);
        const auto descending = [&](const PositionValueList& list, const Map<float>& key) {
            for (int32_t i = 2; i <= list.count(); ++i)
                EXPECT_GE(key.item(list.i_th(i - 1).x, list.i_th(i - 1).y), key.item(list.i_th(i).x, list.i_th(i).y));
        };
        const auto friendly_units = [&](const PositionValueList& list) {
            for (const MapPosition& p : list) EXPECT_TRUE(game->friendly_unit(*campaign->unit_map.item(p.x, p.y)));
        };
        EXPECT_FALSE(game->sorted_offensive_land_unit_list.is_empty());
        for (const PositionValueList* list :
             {&game->sorted_offensive_land_unit_list, &game->sorted_defensive_land_unit_list,
              &game->sorted_offensive_naval_unit_list, &game->sorted_defensive_naval_unit_list})
            friendly_units(*list);
        descending(game->sorted_offensive_land_unit_list, game->offensive_power_map);
        descending(game->sorted_defensive_land_unit_list, game->defensive_power_map);
        descending(game->sorted_offensive_naval_unit_list, game->offensive_power_map);
        descending(game->sorted_defensive_naval_unit_list, game->defensive_power_map);
        const auto threatened = [&](const PositionValueList& list, const Map<float>& threat,
                                    const Map<float>& defence) {
            descending(list, threat);
            for (const MapPosition& p : list) EXPECT_GT(threat.item(p.x, p.y), defence.item(p.x, p.y));
        };
        threatened(game->sorted_threatened_city_by_land_list, game->tactical_land_threat_map,
                   game->tactical_land_defence_map);
        threatened(game->sorted_threatened_city_by_air_list, game->tactical_air_threat_map,
                   game->tactical_air_defence_map);
        threatened(game->sorted_threatened_port_by_air_list, game->tactical_air_threat_map,
                   game->tactical_air_defence_map);
        threatened(game->sorted_threatened_port_by_naval_list, game->tactical_naval_threat_map,
                   game->tactical_naval_defence_map);
        // A second assessment of the same map gives the same maps and lists.
        const Map<float> land_threat = game->tactical_land_threat_map;
        const PositionValueList ranked = game->sorted_offensive_land_unit_list;
        fixtures::assess(*game);
        EXPECT_EQ(game->tactical_land_threat_map, land_threat);
        EXPECT_EQ(game->sorted_offensive_land_unit_list, ranked);
    }
}

} // namespace assessment_test
} // namespace qvk
