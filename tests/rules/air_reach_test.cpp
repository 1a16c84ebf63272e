// Air fleet, bomber, anti-air and artillery reach on a small drawn map: the Allies are to move, so the Axis
// majors (Germany, Italy) are the enemy.
#include <gtest/gtest.h>

#include "rules/supply_map_fixture.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk::testing {
namespace air_reach_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// A land map 13 columns wide and 9 rows high with the target in its middle. The constructor puts a
// German corps on the target, so a test that needs another unit there has to take the corps off
// first.
struct AirMap : SupplyMap {
    AirMap() : SupplyMap(std::vector<std::string>(9, std::string(13, 'L')))
    {
        // The target at (6, 4) is German ground under a German corps.
        unit(6, 4, U::corps, C::germany, 10);
    }
    // Places a unit at strength 10 with the reach and sight a test asks for, for guns as well as
    // aircraft. Tests lower its strength, supply or points through the returned pointer.
    std::shared_ptr<Unit> flyer(int x, int y, int type, int country_id = C::germany, int strike = 6, int spotting = 6)
    {
        auto placed = unit(x, y, type, country_id, 10);
        placed->strength = 10;
        placed->combat_target_info->sr = strike;
        placed->combat_target_info->sl = spotting;
        placed->combat_target_info->sn = spotting;
        return placed;
    }
    // Air fleets and carriers each have a mode of their own, hence the two casts; a unit of
    // another type passes through unchanged and without an error.
    void mode(const std::shared_ptr<Unit>& air, int value)
    {
        if (auto fleet = std::dynamic_pointer_cast<AirFleet>(air)) fleet->mode = value;
        if (auto carrier = std::dynamic_pointer_cast<Carrier>(air)) carrier->mode = value;
    }
};

const MapPosition target(6, 4);

// The strict question: the fleet has to see the target, have points left and be in a mode that
// intercepts.
bool intercepted(Game& game)
{
    return game.enemy_air_fleet_within_range_of_position(
        target, {.within_spotting_range = true, .with_action_points = true, .intercept_mode = true});
}
// The loose question: under control the range decides, while sight, strength, supply and points
// play no part.
bool covered_by_control(Game& game)
{
    return game.enemy_air_fleet_within_range_of_position(target, {.by_control = true});
}

TEST(AirReach, InterceptorsNeedSupplyStrengthPointsRangeAndSightButNotUnderControl)
{
    // The first row passes both questions and the others break one condition. At y 0 the fleet is
    // 4 rows off: sight 3 stops the interception but strike 6 still covers the target, while
    // strike 3 with sight 6 fails both.
    struct Case {
        const char* what;
        int y; // the air fleet stands in the target's column, 4 - y rows away
        int strike, spotting, strength, supply, action_points;
        bool intercepts, by_control;
    } cases[] = {
        {"in range and sight", 1, 6, 3, 10, 10, 3, true, true},
        {"beyond its sight", 0, 6, 3, 10, 10, 3, false, true},
        {"beyond its range", 0, 3, 6, 10, 10, 3, false, false},
        {"too weak", 1, 6, 6, 4, 10, 3, false, true},
        {"without supply", 1, 6, 6, 10, 0, 3, false, true},
        {"without action points", 1, 6, 6, 10, 10, 0, false, true},
    };
    for (const Case& c : cases) {
        AirMap map;
        auto air = map.flyer(6, c.y, U::air_fleet, C::germany, c.strike, c.spotting);
        air->strength = c.strength;
        air->supply = c.supply;
        air->action_points = c.action_points;
        auto game = map.game();
        EXPECT_EQ(intercepted(*game), c.intercepts) << c.what;
        EXPECT_EQ(covered_by_control(*game), c.by_control) << c.what;
    }
}

TEST(AirReach, ModesDecideWhoInterceptsAndWhoEscorts)
{
    // Automatic does both jobs, intercept and escort one each, ground neither, and carriers follow
    // the same table as air fleets.
    struct Case {
        int mode;
        bool intercepts, escorts;
    } cases[] = {{AirModeConstants::automatic, true, true},
                 {AirModeConstants::intercept, true, false},
                 {AirModeConstants::escort, false, true},
                 {AirModeConstants::ground, false, false}};
    for (int type : {U::air_fleet, U::carrier}) {
        for (const Case& c : cases) {
            AirMap map;
            map.mode(map.flyer(6, 2, type), c.mode);
            // An Allied air unit of the same mode, for the escort of the side to move.
            map.mode(map.flyer(8, 2, type, C::uk), c.mode);
            auto game = map.game();
            EXPECT_EQ(intercepted(*game), c.intercepts) << "type " << type << " mode " << c.mode;
            EXPECT_EQ(game->friendly_air_fleet_within_range_of_position(
                          target, C::uk, {.with_action_points = true, .escort_mode = true}),
                      c.escorts)
                << "type " << type << " mode " << c.mode;
        }
    }
}

TEST(AirReach, AnAirUnitOnTheTargetNeverCountsABomberThereDoes)
{
    AirMap map;
    map.campaign->unit_map.put(nullptr, 6, 4);
    map.flyer(6, 4, U::air_fleet);
    EXPECT_FALSE(covered_by_control(*map.game()));
    map.campaign->unit_map.put(nullptr, 6, 4);
    auto bomber = map.flyer(6, 4, U::strategic_bombers);
    // Zero points are enough at distance 0, so the bomber on the target counts even with no flag
    // set.
    bomber->action_points = 0;
    EXPECT_TRUE(map.game()->enemy_bomber_within_range_of_position(target, false, false, false));
}

TEST(AirReach, BombersReachByActionPointsUnlessSightOrControlDecides)
{
    // The bomber stands at (6, 1), 3 rows from the target. Without flags its points must cover the
    // distance: 3 do, 2 don't. With the spotting flag sight decides, so 9 points with sight 2
    // fail. Under control the strike range decides, so strike 3 succeeds with 0 points and strike
    // 2 fails with 9.
    struct Case {
        int action_points, strike, spotting;
        bool spotting_flag, by_control, reaches;
    } cases[] = {
        {3, 6, 6, false, false, true},                                // 3 rows away with 3 points
        {2, 6, 6, false, false, false}, {0, 6, 3, true, false, true}, // in sight, points play no part
        {9, 6, 2, true, false, false},  {0, 3, 1, false, true, true}, // under control, the strike range
        {9, 2, 9, false, true, false},
    };
    for (const Case& c : cases) {
        AirMap map;
        auto bomber = map.flyer(6, 1, U::tactical_bombers, C::germany, c.strike, c.spotting);
        bomber->action_points = c.action_points;
        EXPECT_EQ(map.game()->enemy_bomber_within_range_of_position(target, c.spotting_flag, false, c.by_control),
                  c.reaches)
            << c.action_points << " points, strike " << c.strike << ", sight " << c.spotting;
    }
}

TEST(AirReach, BadWeatherGroundsInterceptorsButNotTheirControl)
{
    AirMap map;
    map.flyer(6, 2, U::air_fleet);
    auto zone = std::make_shared<Weather>();
    zone->secondary = Sky::rain_fog;
    map.campaign->weather_zone_list.extend(zone);
    // The cell holds the zone's number in the list, counted from 1, so the count is read after the
    // zone is added. The bad weather lies over the fleet's own tile, not over the target.
    map.campaign->weather_map.write(6, 2) = map.campaign->weather_zone_list.count();
    map.weather = true;
    auto game = map.game();
    EXPECT_FALSE(intercepted(*game));
    EXPECT_TRUE(covered_by_control(*game));
    // The rain is still on the map, but with the weather option off it no longer holds the fleet
    // back.
    game->options->weather = false;
    EXPECT_TRUE(intercepted(*game));
}

TEST(AirReach, AnotherMajorsInterceptorsHelpOnlyWhenItCooperates)
{
    AirMap map;
    map.flyer(6, 2, U::air_fleet, C::italy);
    // The target is German, so in intercept mode the Italian fleet would be helping an ally, which
    // it does only once Italy is cooperative.
    EXPECT_FALSE(intercepted(*map.game()));
    // Without intercept mode the owner becomes each enemy major in turn: Italy's own fleets count.
    EXPECT_TRUE(map.game()->enemy_air_fleet_within_range_of_position(
        target, {.within_spotting_range = true, .with_action_points = true}));
    map.country(C::italy).cooperative = true;
    EXPECT_TRUE(intercepted(*map.game()));
    // At activation 50 neither Axis major counts as an enemy, so even the control question fails
    // with the fleet in range, and the search for a position gives nullptr.
    for (int id : {C::germany, C::italy}) map.country(id).activation = 50;
    EXPECT_FALSE(map.game()->enemy_air_fleet_within_range_of_position(target, {.by_control = true}));
    EXPECT_EQ(map.game()->enemy_air_fleet_position_within_range_of_position(target, {.by_control = true}), nullptr);
}

TEST(AirReach, TheReadiestInterceptorIsChosenAndTiesKeepTheLowerMajorThenTheScanOrder)
{
    AirMap map;
    map.country(C::italy).cooperative = true;
    map.flyer(8, 2, U::air_fleet, C::italy)->morale = 90.0f;
    // Three fleets tie at morale 90. This one is placed before the one at (4, 2), which still
    // wins, so the scan order decides and not the order of placing.
    map.flyer(10, 3, U::air_fleet, C::germany)->morale = 90.0f;
    map.flyer(4, 2, U::air_fleet, C::germany)->morale = 90.0f;
    // The list further down has (2, 3) ahead of (4, 2), so the scan goes by column before row.
    // This fleet comes first in it but loses with morale 50 against 90: readiness is compared
    // before order.
    map.flyer(2, 3, U::air_fleet, C::germany)->morale = 50.0f;
    auto game = map.game();
    EXPECT_EQ(cells(game->enemy_air_fleet_position_within_range_of_position(
                  target, {.within_spotting_range = true, .with_action_points = true, .intercept_mode = true})),
              (std::vector<std::pair<int, int>>{{4, 2}}));
    // Every Axis major finds every Axis fleet that may help the target's owner: the cooperative Italians
    // serve Germany too, and the list holds each once a major.
    EXPECT_EQ(cells(game->enemy_air_fleet_position_list_within_range_of_position(
                  target, {.within_spotting_range = true, .with_action_points = true, .intercept_mode = true})),
              (std::vector<std::pair<int, int>>{{2, 3}, {4, 2}, {8, 2}, {10, 3}, {2, 3}, {4, 2}, {8, 2}, {10, 3}}));
    // Italian and last in the scan, this fleet still wins at morale 99, as the tie rules apply
    // only to equals.
    map.flyer(12, 4, U::air_fleet, C::italy)->morale = 99.0f;
    EXPECT_EQ(cells(map.game()->enemy_air_fleet_position_within_range_of_position(
                  target, {.within_spotting_range = true, .with_action_points = true, .intercept_mode = true})),
              (std::vector<std::pair<int, int>>{{12, 4}}));
}

TEST(FireSupportReach, AntiAirAndArtilleryNeedOnlySideRangeAndPoints)
{
    // Strength 1 and supply 0 don't silence a gun, unlike an air fleet. A strike range of 2 covers
    // the 2 rows from y 2 but not the 3 from y 1. Points matter only when with_points asks for
    // them, and a gun on the target itself doesn't count, even with range 5.
    struct Case {
        const char* what;
        int type, x, y, strike, strength, supply, action_points;
        bool with_points, counts;
    } cases[] = {
        {"weak and unsupplied anti-air", U::anti_air, 6, 2, 2, 1, 0, 3, true, true},
        {"anti-air without points", U::anti_air, 6, 2, 2, 10, 10, 0, true, false},
        {"anti-air without points, not asked", U::anti_air, 6, 2, 2, 10, 10, 0, false, true},
        {"artillery two away", U::artillery, 6, 2, 2, 10, 10, 3, true, true},
        {"artillery three away", U::artillery, 6, 1, 2, 10, 10, 3, true, false},
        {"anti-air on the target's own cell", U::anti_air, 6, 4, 5, 10, 10, 3, false, false},
    };
    for (const Case& c : cases) {
        AirMap map;
        if (c.x == 6 && c.y == 4) map.campaign->unit_map.put(nullptr, 6, 4);
        auto gun = map.flyer(c.x, c.y, c.type, C::germany, c.strike);
        gun->strength = c.strength;
        gun->supply = c.supply;
        gun->action_points = c.action_points;
        auto game = map.game();
        const bool found =
            c.type == U::anti_air
                ? game->enemy_anti_air_within_range_of_position(target, C::germany, c.with_points, false)
                : game->enemy_artillery_within_range_of_position(target, C::germany, c.with_points, false);
        EXPECT_EQ(found, c.counts) << c.what;
    }
}

TEST(FireSupportReach, ThePieceOfACountryNotAtWarCountsOnlyUnderControlAndRocketsAreNoArtillery)
{
    AirMap map;
    auto gun = map.flyer(6, 2, U::artillery, C::hungary, 2);
    // Hungary isn't at war yet, so German control of its gun counts only when the last argument
    // asks for control.
    gun->control_id = C::germany;
    // The rockets have the range to cover the target, so the first check would fail if they passed
    // for artillery.
    map.flyer(8, 3, U::rockets, C::germany, 5);
    auto game = map.game();
    EXPECT_FALSE(game->enemy_artillery_within_range_of_position(target, C::germany, false, false));
    EXPECT_TRUE(game->artillery_within_range_of_position(target, C::germany, C::germany, false, true));
    map.country(C::hungary).activation = Country::at_war;
    EXPECT_EQ(cells(game->artillery_position_within_range_of_position(target, C::germany, C::germany, false, false)),
              (std::vector<std::pair<int, int>>{{6, 2}}));
}

TEST(FireSupportReach, TheReadiestAntiAirFirstInScanOrderOnATieAndTheFriendlyList)
{
    AirMap map;
    map.country(C::italy).cooperative = true;
    // The guns at (8, 3) and (10, 4) tie at morale 70 and the scan order picks the first; the one
    // at (4, 5) is scanned earlier but has only 60.
    map.flyer(8, 3, U::anti_air, C::italy, 3)->morale = 70.0f;
    map.flyer(10, 4, U::anti_air, C::germany, 3)->morale = 70.0f;
    map.flyer(4, 5, U::anti_air, C::germany, 3)->morale = 60.0f;
    map.flyer(4, 3, U::anti_air, C::uk, 3);
    map.flyer(2, 3, U::anti_air, C::uk, 3);
    auto game = map.game();
    // Germany's scan finds the cooperative Italian gun first.
    EXPECT_EQ(cells(game->enemy_anti_air_position_within_range_of_position(target, C::germany, true, false)),
              (std::vector<std::pair<int, int>>{{8, 3}}));
    // The game reads the campaign as it stands, so no new game is needed after this change.
    // Without Italy's help the German gun at (10, 4) is the best left.
    map.country(C::italy).cooperative = false;
    EXPECT_EQ(cells(game->enemy_anti_air_position_within_range_of_position(target, C::germany, true, false)),
              (std::vector<std::pair<int, int>>{{10, 4}}));
    map.country(C::italy).cooperative = true;
    // The British guns were placed in the opposite order, so the list follows the scan; the Axis
    // guns stay out of it.
    EXPECT_EQ(cells(game->friendly_anti_air_position_list_within_range_of_position(target, C::uk, false, true)),
              (std::vector<std::pair<int, int>>{{2, 3}, {4, 3}}));
    for (int id : {C::germany, C::italy}) map.country(id).activation = 0;
    EXPECT_EQ(game->enemy_anti_air_position_within_range_of_position(target, C::germany, true, false), nullptr);
}

} // namespace air_reach_test
} // namespace qvk::testing
