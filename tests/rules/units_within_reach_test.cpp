// Units within movement reach, presence within range and the support around attack goals, on small drawn
// maps. The Allies are to move and the computer is taken to play them unless a test says otherwise.
#include <gtest/gtest.h>

#include "rules/supply_map_fixture.h"
#include "support/country_ids.h"
#include "support/research_areas.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace units_within_reach_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

const MapPosition target(6, 4);

// Draws the map these tests share: one string per row, with L for land and W for water, and by
// default 13 columns by 9 rows of land. That puts the target (6, 4) in the middle, with room on
// every side.
struct ReachMap : SupplyMap {
    explicit ReachMap(std::vector<std::string> rows = std::vector<std::string>(9, std::string(13, 'L')))
        : SupplyMap(std::move(rows))
    {}
    // Places a unit and gives it the same number as its remaining points and as the movement value
    // in its combat values. A test that wants the two to differ changes one of them afterwards, as
    // the strike range test does when it spends the gun's last point.
    std::shared_ptr<Unit> mover(int x, int y, int type, int country_id = C::uk, int action_points = 3)
    {
        auto placed = unit(x, y, type, country_id, 10);
        placed->action_points = action_points;
        placed->combat_target_info->ap = action_points;
        return placed;
    }
};

// Radius and movement are two separate conditions. The radius picks the candidates, then each
// candidate must get to the position on its own points. Every case draws a new map, so a unit left
// by one case can't satisfy the next.
TEST(UnitsWithinReach, ACandidateMustLieWithinTheRadiusAndMoveThere)
{
    struct Case {
        int y, action_points, radius;
        bool reaches;
    } cases[] = {
        {1, 3, 3, true},  // three rows away with three points
        {1, 3, 2, false}, // beyond the radius it is never tried
        {1, 2, 3, false}, // tried, but two points do not take it there
        {4, 0, 0, true},  // on the position itself: its own range, which holds its cell, decides
    };
    for (const Case& c : cases) {
        ReachMap map;
        map.mover(6, c.y, U::corps, C::uk, c.action_points);
        auto game = map.game();
        EXPECT_EQ(game->units_within_range_of_position(1, target, U::corps, C::uk, c.radius, false), c.reaches)
            << "row " << c.y << ", " << c.action_points << " points, radius " << c.radius;
        // The query that returns a position has to agree with the one that answers yes or no, and
        // it returns null when no unit qualifies.
        EXPECT_EQ(game->unit_position_within_range_of_position(target, U::corps, C::uk, c.radius, false) != nullptr,
                  c.reaches);
    }
}

TEST(UnitsWithinReach, AUnitInAnotherLandAreaNeverCounts)
{
    // Row 2 is a strait across the whole width. The paratroops at (6, 1) have 9 points and the
    // radius is 9, so neither can be why the target three rows away is refused. The second query
    // asks from their own side of the water, where the same unit counts.
    ReachMap map{
        {"LLLLLLLLLLLLL", "LLLLLLLLLLLLL", "WWWWWWWWWWWWW", "LLLLLLLLLLLLL", "LLLLLLLLLLLLL", "LLLLLLLLLLLLL"}};
    map.mover(6, 1, U::paratroops, C::uk, 9);
    auto game = map.game();
    EXPECT_FALSE(game->units_within_range_of_position(1, target, U::paratroops, C::uk, 9, false));
    EXPECT_TRUE(game->units_within_range_of_position(1, MapPosition(4, 1), U::paratroops, C::uk, 9, false));
}

// An occupied target would otherwise stop a corps that has the points to get there: two rows with
// three points. The query must leave no trace, so the test checks that the very same unit object
// stands on the cell afterwards and that fog of war is still on.
TEST(UnitsWithinReach, AnEnemyOnThePositionDoesNotBlockAndIsPutBack)
{
    ReachMap map;
    auto enemy = map.mover(6, 4, U::corps, C::germany);
    map.mover(6, 2, U::corps);
    auto game = map.game();
    game->options->fog_of_war = true;
    EXPECT_TRUE(game->units_within_range_of_position(1, target, U::corps, C::uk, 3, false));
    EXPECT_EQ(map.campaign->unit_map.item(6, 4), enemy);
    EXPECT_TRUE(game->options->fog_of_war);
}

// The paratroops stand one row from the target with 3 points, within the radius of 2, so on points
// alone they would reach it. In the computer's view they are tried with none and fail. Handing the
// Axis to the computer while the Allies move takes the query out of that view, and the same unit
// counts. Its 3 points must be intact either way.
TEST(UnitsWithinReach, TheComputersOwnPreparedParatroopsAreTriedWithoutPoints)
{
    for (bool computer_view : {true, false}) {
        ReachMap map;
        auto paratroops = std::static_pointer_cast<Paratroops>(map.mover(6, 3, U::paratroops));
        paratroops->prepared = true;
        map.axis_ai = !computer_view;
        auto game = map.game();
        EXPECT_EQ(game->units_within_range_of_position(1, target, U::paratroops, C::uk, 2, false), !computer_view)
            << (computer_view ? "in" : "outside") << " the computer's view";
        EXPECT_EQ(paratroops->action_points, 3);
    }
}

// The restoring must also happen when the query is left by an exception, not just on a normal
// return. The set-up therefore combines all three things at stake: an enemy on the target,
// prepared paratroops with points, and fog of war.
TEST(UnitsWithinReach, WhatATestChangesIsPutBackWhenAFailurePassesThrough)
{
    ReachMap map;
    auto enemy = map.mover(6, 4, U::corps, C::germany);
    auto paratroops = std::static_pointer_cast<Paratroops>(map.mover(6, 3, U::paratroops));
    paratroops->prepared = true;
    // The strike walk meets a weather zone the campaign does not have.
    map.campaign->weather_map.write(6, 3) = 7;
    map.weather = true;
    auto game = map.game();
    game->options->fog_of_war = true;
    EXPECT_ANY_THROW(game->units_within_range_of_position(1, target, U::paratroops, C::uk, 2, true));
    EXPECT_EQ(map.campaign->unit_map.item(6, 4), enemy);
    EXPECT_EQ(paratroops->action_points, 3);
    EXPECT_TRUE(game->options->fog_of_war);
    // The index of units followed the unit map through it.
    EXPECT_FALSE(game->any_axis_units_within_range_of_position(2, target, TypeId::land, 0));
    // Together with the query for two, this pins the count at exactly one: the enemy is neither
    // lost from the index nor entered twice.
    EXPECT_TRUE(game->any_axis_units_within_range_of_position(1, target, TypeId::land, 0));
}

// The gun is three rows from the target. With 1 point it gets to row 2, and from there a strike
// range of 2 covers the remaining two rows. Without strike range one point is too few, and with no
// points the gun stays three rows away, beyond its range of 2.
TEST(UnitsWithinReach, WithStrikeRangeAUnitCountsThatStrikesFromACellItCanReach)
{
    ReachMap map;
    auto gun = map.mover(6, 1, U::artillery, C::uk, 1);
    gun->combat_target_info->sr = 2;
    auto game = map.game();
    EXPECT_FALSE(game->units_within_range_of_position(1, target, U::artillery, C::uk, 6, false));
    EXPECT_TRUE(game->units_within_range_of_position(1, target, U::artillery, C::uk, 6, true));
    // Changed after the game was built: the query has to read the unit's points as they are now.
    gun->action_points = 0;
    EXPECT_FALSE(game->units_within_range_of_position(1, target, U::artillery, C::uk, 6, true));
}

// One British and one French corps both reach the target, yet a demand for two fails, since the
// units are counted country by country. A second British corps meets it.
TEST(UnitsWithinReach, WantedUnitsMustStandUnderOneCountry)
{
    ReachMap map;
    map.mover(6, 2, U::corps, C::uk);
    map.mover(8, 3, U::corps, C::france);
    EXPECT_FALSE(map.game()->friendly_units_within_range_of_position(2, target, U::corps, 1.0f, true, false));
    EXPECT_TRUE(map.game()->friendly_units_within_range_of_position(1, target, U::corps, 1.0f, true, false));
    map.mover(4, 3, U::corps, C::uk);
    EXPECT_TRUE(map.game()->friendly_units_within_range_of_position(2, target, U::corps, 1.0f, true, false));
    // The list of positions has no such limit and holds the French corps as well.
    EXPECT_EQ(cells(map.game()->friendly_unit_position_within_range_of_position(target, U::corps, 1.0f, true, false)),
              (std::vector<std::pair<int, int>>{{4, 3}, {6, 2}, {8, 3}}));
}

// Both corps reach the target and the one with morale 60 is preferred to the one with 40, so a
// single cell comes back, not a list of all that reach.
TEST(UnitsWithinReach, TheEnemysReadiestUnitThatReachesAndNoneWhenAllAreSpent)
{
    ReachMap map;
    map.mover(6, 2, U::corps, C::germany)->morale = 40.0f;
    map.mover(8, 3, U::corps, C::italy)->morale = 60.0f;
    auto game = map.game();
    EXPECT_EQ(cells(game->enemy_unit_position_within_range_of_position(target, U::corps, 1.0f, true, false)),
              (std::vector<std::pair<int, int>>{{8, 3}}));
    // Spends every unit on the map. The answer must then be null, even though both corps still
    // stand within reach.
    for (int x = 0; x < 13; ++x)
        for (int y = 0; y < 9; ++y)
            if (auto unit = map.campaign->unit_map.item(x, y)) unit->morale = -50.0f, unit->strength = 0;
    EXPECT_EQ(game->enemy_unit_position_within_range_of_position(target, U::corps, 1.0f, true, false), nullptr);
}

// Motorization is set to 2 in every case, but the headquarters stays at 3, so the research counts
// only for some kinds. Strike range is added before the factor applies: the battleship gives (3 +
// 2) × 2 = 10, where adding it afterwards would give 8. The paratroops' 4.5 settles the rounding,
// because rounding halves to even would give 4.
TEST(UnitsWithinReach, TheSearchRadiusOfAMajorByKindFactorAndResearch)
{
    struct Case {
        int kind;
        float factor;
        bool strike;
        int expected;
    } cases[] = {
        {U::corps, 1.5f, false, 8},      // (3 + 2 motorization) × 1.5 = 7.5, away from zero
        {U::paratroops, 1.5f, false, 5}, // 3 × 1.5 = 4.5: no research for paratroops
        {U::hq, 1.0f, false, 3},         {U::amphibious_transport, 1.0f, false, 4}, // amphibious warfare 1
        {U::artillery, 1.0f, true, 7},                                              // 3 + 2 + strike range 2
        {U::battleship, 2.0f, true, 10},
    };
    for (const Case& c : cases) {
        ReachMap map;
        Country& uk = map.country(C::uk);
        uk.research->level_array.item(ResearchConstants::motorization) = 2;
        uk.research->level_array.item(ResearchConstants::amphibious_warfare) = 1;
        uk.combat_target_info.item(c.kind)->ap = 3;
        uk.combat_target_info.item(c.kind)->sr = 2;
        EXPECT_EQ(map.game()->unit_search_radius(C::uk, c.kind, c.factor, c.strike), c.expected) << "kind " << c.kind;
    }
}

// The range factor scales the radius in which the side's units are looked for, not how far each one moves.
TEST(UnitsWithinReach, TheSideQueriesLookForUnitsWithinTheRadiusTheFactorGives)
{
    // With a movement of 4, a factor of 0.5 gives a radius of 2. A transport three rows away is
    // then missed although its 4 points would carry it there.
    struct Case {
        float factor;
        int rows_away;
        bool found;
    } cases[] = {
        {1.0f, 3, true}, {0.5f, 3, false},  {0.75f, 3, true}, // radius 4, 2 and 3
        {0.5f, 2, true}, {0.25f, 2, false}, {1.0f, 5, false}, // a transport moves 4
    };
    for (const Case& c : cases) {
        ReachMap map{std::vector<std::string>(9, std::string(13, 'W'))};
        // Without this research the radius comes from the movement value alone, which keeps it at
        // 4 times the factor.
        map.country(C::uk).research->level_array.item(ResearchConstants::amphibious_warfare) = 0;
        map.country(C::uk).combat_target_info.item(U::amphibious_transport)->ap = 4;
        map.country(C::uk).activation = Country::at_war;
        map.mover(6, 6 - c.rows_away, U::amphibious_transport, C::uk, 4);
        const MapPosition coast(6, 6);
        auto game = map.game();
        // Both queries run on the same game and must agree: one transport wanted is found exactly
        // when the list holds one cell.
        EXPECT_EQ(
            game->friendly_units_within_range_of_position(1, coast, U::amphibious_transport, c.factor, true, false),
            c.found)
            << "factor " << c.factor << ", " << c.rows_away << " rows away";
        EXPECT_EQ(
            game->friendly_unit_position_within_range_of_position(coast, U::amphibious_transport, c.factor, true, false)
                .count(),
            c.found ? 1 : 0)
            << "factor " << c.factor << ", " << c.rows_away << " rows away";
    }
}

// Presence asks which units stand on cells a flood from the position takes, whatever points those
// units have. The flood spreads over one kind of terrain, up to the range. On this staggered map
// two columns along a row is a single step, so the Hungarian corps at (8, 1) is already within
// range 1 of (6, 1).
TEST(Presence, UnitsOfTheSideOrTheCountryOnTheCellsTheFloodTakes)
{
    ReachMap map{
        {"LLLLLLLLLLLLL", "LLLLLLLLLLLLL", "LLLLLLLLLLLLL", "WWWWWWWWWWWWW", "LLLLLLLLLLLLL", "LLLLLLLLLLLLL"}};
    map.mover(6, 1, U::corps, C::germany);
    auto minor = map.mover(8, 1, U::corps, C::hungary);
    // Control makes the Hungarian corps count for the Axis, while the query by country below still
    // finds it under Hungary.
    minor->control_id = C::germany;
    map.mover(6, 3, U::sub, C::germany);   // at sea
    map.mover(6, 5, U::corps, C::germany); // beyond the strait
    auto game = map.game();
    constexpr TypeId L = TypeId::land, W = TypeId::water;
    struct Case {
        const char* what;
        int wanted, x, y;
        TypeId kind;
        int range;
        bool axis;
    } cases[] = {
        {"none wanted", 0, 1, 5, L, 0, true},
        {"the unit on the position", 1, 6, 1, L, 0, true},
        {"range 0 holds only the position", 2, 6, 1, L, 0, false},
        {"the minor under Axis control", 2, 6, 1, L, 1, true},
        {"the strait stops the land flood", 4, 6, 1, L, 9, false},
        {"the land flood", 2, 6, 1, L, 9, true},
        {"by sea from land: the ship beside it", 1, 6, 2, W, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game->any_axis_units_within_range_of_position(c.wanted, MapPosition(c.x, c.y), c.kind, c.range),
                  c.axis)
            << c.what;
    EXPECT_FALSE(game->any_allied_units_within_range_of_position(1, MapPosition(6, 1), TypeId::land, 9));
    EXPECT_TRUE(game->any_country_units_within_range_of_position(1, MapPosition(6, 1), TypeId::land, 1, C::hungary));
    // Germany has three units here, but from (6, 1) the land flood meets only one: the submarine
    // is at sea and the other corps lies across the strait. Even range 9 doesn't bring in the
    // rest.
    EXPECT_FALSE(game->any_country_units_within_range_of_position(3, MapPosition(6, 1), TypeId::land, 9, C::germany));
    EXPECT_TRUE(game->any_country_units_within_range_of_position(1, MapPosition(6, 1), TypeId::land, 9, C::germany));
}

} // namespace units_within_reach_test
} // namespace qvk::testing
