/*
 * Checks how many strength points a unit may regain or gain beyond ten, and what they cost. Most
 * tests place a unit, change its fields, its country or the map, and then ask the game about the
 * map position, while the cost and experience functions take the unit itself. Table tests reuse
 * one unit from row to row, so a row has to set every value that its answer depends on. The
 * besieged town adds a ring of enemies, and its tests put back what they change because later
 * checks run on the same board.
 */
#include <gtest/gtest.h>

#include "rules/unit_values_fixture.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace reinforcement_test {

using testing::UnitValues;
using C = CountryIdConstants;
using U = UnitIdConstants;

// Every type of the small campaign pays 10 % of its cost a normal point and 15 % an elite point. The units
// here are British and the Allies move; (1, 1) is open British ground with empty neighbours.
class Reinforcement : public UnitValues {
protected:
    Reinforcement() { campaign->axis_turn = false; }

    // The returned pointer is the unit that stands on the map, so a test can go on changing it and
    // the game sees the change. At cost 100 a normal point costs 10 MPP and an elite point 15.
    std::shared_ptr<Unit> corps_on_open_ground(int strength, int supply)
    {
        auto corps = place(C::uk, U::corps, 1, 1);
        corps->strength = strength;
        corps->supply = supply;
        corps->cost = 100;
        return corps;
    }
};

TEST_F(Reinforcement, CostsRoundDown)
{
    struct Case {
        int cost;
        int points;
        int normal;
        int elite;
    };
    // The total is rounded once, not point by point: three elite points at cost 150 are 67.5 and
    // give 67, while three single points of 22 would give 66.
    const Case cases[] = {
        {150, 3, 45, 67}, // elite: floor(67.5)
        {150, 1, 15, 22},
        {155, 1, 15, 23}, // floor(15.5), floor(23.25)
        {0, 4, 0, 0},
    };
    auto unit = place(C::uk, U::corps, 1, 1);
    for (const Case& c : cases) {
        unit->cost = c.cost;
        EXPECT_EQ(game->calculate_reinforcement_cost(c.points, *unit), c.normal) << c.cost << " x " << c.points;
        EXPECT_EQ(game->calculate_elite_reinforcement_cost(c.points, *unit), c.elite) << c.cost << " x " << c.points;
    }
}

TEST_F(Reinforcement, SupplyLimitsTheStrengthOfLandUnits)
{
    struct Case {
        int strength;
        int supply;
        int points;
    };
    // With supply below 6 a land unit can be brought up to supply + 3, otherwise up to 10.
    // Strength 5 with supply 4 may reach 7, so 2 points; with supply 0 the limit of 3 is already
    // passed, and the answer is 0, not -2. The same holds for strength 12, which is above the
    // ceiling.
    const Case cases[] = {
        {5, 4, 2}, {5, 6, 5}, {5, 0, 0}, {5, -2, 0}, {2, 1, 2}, {10, 10, 0}, {12, 10, 0},
    };
    // The zeros are placeholders, as each row writes its own strength and supply before asking.
    auto corps = corps_on_open_ground(0, 0);
    for (const Case& c : cases) {
        corps->strength = c.strength;
        corps->supply = c.supply;
        EXPECT_EQ(game->calculate_max_reinforcement_points(MapPosition(1, 1)), c.points)
            << "strength " << c.strength << ", supply " << c.supply;
    }
    EXPECT_EQ(game->calculate_max_reinforcement_value(), 10);
}

TEST_F(Reinforcement, ShipsAreReinforcedOnlyInPortByThePortsStrength)
{
    campaign->resource_map.item(3, 1)->strength = 8; // Dover
    auto cruiser = place(C::uk, U::cruiser, 3, 1);
    // A port of strength 8 lets the cruiser go from 4 to the full 10, so 6 points. At port
    // strength 3 the limit is 3 + 3 = 6, which leaves 2.
    cruiser->strength = 4;
    cruiser->cost = 100;
    EXPECT_EQ(game->calculate_max_reinforcement_points(MapPosition(3, 1)), 6);
    campaign->resource_map.item(3, 1)->strength = 3;
    EXPECT_EQ(game->calculate_max_reinforcement_points(MapPosition(3, 1)), 2);

    auto at_sea = place(C::uk, U::destroyer, 4, 3);
    at_sea->strength = 4;
    // Full supply makes sure that the zero below comes from the missing port and not from a lack
    // of supply.
    at_sea->supply = 10;
    EXPECT_EQ(game->calculate_max_reinforcement_points(MapPosition(4, 3)), 0);
}

TEST_F(Reinforcement, TheControllerPaysForWhatItCan)
{
    struct Case {
        int mpp;
        int cost;
        int points;
    };
    const Case cases[] = {
        {40, 100, 4},                             // 6 points wanted for 60
        {30, 100, 3},                             // exactly three points' worth
        {60, 100, 6}, {59, 100, 5}, {15, 155, 1}, // a point costs floor(15.5) = 15
        {0, 100, 0},  {-5, 0, 0},                 // nothing is free enough for a debt
    };
    // Strength 4 and supply 10 leave room for 6 points in every row, so a smaller answer can come
    // from the money alone. With 59 MPP at 10 a point, 5 are affordable.
    auto corps = corps_on_open_ground(4, 10);
    for (const Case& c : cases) {
        country(C::uk).mpp = c.mpp;
        corps->cost = c.cost;
        const int points = game->calculate_max_reinforcement_points(MapPosition(1, 1));
        EXPECT_EQ(points, c.points) << "mpp " << c.mpp << ", cost " << c.cost;
        // The bill for the points granted has to fit the MPP at hand. A debt is raised to 0 here
        // because zero points cost 0, which would not be at most -5.
        EXPECT_LE(game->calculate_reinforcement_cost(points, *corps), std::max(c.mpp, 0));
    }
}

TEST_F(Reinforcement, AFreeReinforcementRuleNeverDividesByZero)
{
    // i_th takes the type id plus one. With a rate of 0 a point costs nothing, so the number of
    // affordable points cannot be found by dividing the MPP by the price.
    campaign->reinforce_reformation_list.i_th(U::corps + 1)->reinforce_cost = 0;
    country(C::uk).mpp = -1;
    corps_on_open_ground(4, 10);
    EXPECT_EQ(game->calculate_max_reinforcement_points(MapPosition(1, 1)), 0);
    // Without a debt the free points are limited by strength alone: from 4 up to 10.
    country(C::uk).mpp = 0;
    EXPECT_EQ(game->calculate_max_reinforcement_points(MapPosition(1, 1)), 6);
}

TEST_F(Reinforcement, ExperienceLostByNormalReinforcement)
{
    auto corps = corps_on_open_ground(6, 10);
    corps->experience = 3.0f;
    // The loss is the share of new points in the reinforced unit: 4 of 6 + 4 = 10, so 3.0 x 4 / 10
    // = 1.2.
    EXPECT_FLOAT_EQ(game->calculate_experience_point_loss(*corps, 4), 1.2f);
    EXPECT_FLOAT_EQ(game->calculate_experience_point_loss(*corps, 0), 0.0f);
}

TEST_F(Reinforcement, EliteStrengthNeedsAPointOfExperienceForEveryPointAboveTen)
{
    struct Case {
        int type;
        int strength;
        float experience;
        int value;
    };
    // The answer is the strength that can be reached, not a number of points, and 0 means no elite
    // reinforcement. Going from 11 to 12 takes 2.0 experience, so 1.9 is not enough. A corps at 9
    // gets nothing however experienced it is, and neither does a headquarters at 10.
    const Case cases[] = {
        {U::corps, 10, 0.9f, 0}, {U::corps, 10, 1.0f, 11}, {U::corps, 11, 2.0f, 12},
        {U::corps, 11, 1.9f, 0}, {U::corps, 9, 5.0f, 0},   {U::hq, 10, 5.0f, 0},
    };
    for (const Case& c : cases) {
        // The unit is not put on the map, since the function is given the unit and no position.
        auto unit = fixtures::unit(country(C::uk), c.type, "Elite");
        unit->strength = c.strength;
        unit->experience = c.experience;
        EXPECT_EQ(game->calculate_max_elite_reinforcement_value(*unit), c.value)
            << "type " << c.type << ", strength " << c.strength << ", experience " << c.experience;
    }
}

TEST_F(Reinforcement, ElitePointsNeedSupplyAndMpp)
{
    auto corps = corps_on_open_ground(10, 10);
    // Strength 10 with 1.0 experience allows exactly one point, so each 0 below comes from the
    // condition just changed.
    corps->experience = 1.0f;
    EXPECT_EQ(game->calculate_max_elite_reinforcement_points(MapPosition(1, 1)), 1);
    corps->supply = 5;
    EXPECT_EQ(game->calculate_max_elite_reinforcement_points(MapPosition(1, 1)), 0);
    // Supply is restored first, so that money is the only thing that can refuse the point.
    corps->supply = 10;
    country(C::uk).mpp = 14; // a point costs 15
    EXPECT_EQ(game->calculate_max_elite_reinforcement_points(MapPosition(1, 1)), 0);
    country(C::uk).mpp = 15;
    EXPECT_EQ(game->calculate_max_elite_reinforcement_points(MapPosition(1, 1)), 1);
}

TEST_F(Reinforcement, NoElitePointNextToAnEnemyAtWar)
{
    auto corps = corps_on_open_ground(10, 10);
    corps->experience = 1.0f;
    place(C::germany, U::army, 2, 1); // north east of (1, 1)
    EXPECT_EQ(game->calculate_max_elite_reinforcement_points(MapPosition(1, 1)), 0);
    // Activation 90 is short of war, so the army next door no longer counts; at 100 it does.
    country(C::germany).activation = 90;
    EXPECT_EQ(game->calculate_max_elite_reinforcement_points(MapPosition(1, 1)), 1);
    // Germany goes back to war so that the British activation is the only difference in the last
    // check.
    country(C::germany).activation = 100;
    country(C::uk).activation = 90; // the test is the reinforced unit's country's, when it is at war
    EXPECT_EQ(game->calculate_max_elite_reinforcement_points(MapPosition(1, 1)), 1);
}

TEST_F(Reinforcement, EnemyShipsNextDoorCountOnlyOnATileWithoutShapeFlags)
{
    campaign->resource_map.item(3, 1)->strength = 8; // Dover
    auto cruiser = place(C::uk, U::cruiser, 3, 1);
    cruiser->experience = 1.0f;
    EXPECT_EQ(game->calculate_max_elite_reinforcement_points(MapPosition(3, 1)), 1);
    place(C::germany, U::destroyer, 3, 2); // south, on the coast
    EXPECT_EQ(game->calculate_max_elite_reinforcement_points(MapPosition(3, 1)), 0);
    // The destroyer stays where it is; the changed edge_id alone makes the point available again.
    campaign->tile_map.write(3, 1)->edge_id = 1;
    EXPECT_EQ(game->calculate_max_elite_reinforcement_points(MapPosition(3, 1)), 1);
}

// A British corps in a city on (2, 1) whose every neighbour holds a German unit: cut off, it may be brought
// up to 5 only.
class BesiegedTown : public Reinforcement {
protected:
    BesiegedTown()
    {
        auto city = std::make_shared<Resource>();
        city->id = ResourceIdConstants::city;
        city->type_id = TypeIdConstants::land;
        city->strength = 10;
        campaign->resource_map.put(city, 2, 1);
        // The cap needs a tile with a nonzero edge_id; with 0 the town is reinforced as if it were
        // not besieged.
        campaign->tile_map.write(2, 1)->edge_id = 1;
        corps = place(C::uk, U::corps, 2, 1);
        corps->strength = 2;
        // Supply 8 would allow the full 10, so the siege alone makes the difference between 8
        // points and 3.
        corps->supply = 8;
        corps->cost = 100;
        for (const MapPosition& n : neighbours) place(C::germany, U::army, n.x, n.y);
    }

    const MapPosition town{2, 1};
    // The tiles two columns away in the same row, (4, 1) and (0, 1), are neighbours too, so the
    // ring has gaps if it is built from adjacent columns only. Members are initialised before the
    // constructor body, which is why the body can already loop over this array.
    const MapPosition neighbours[8] = {{2, 0}, {3, 0}, {4, 1}, {3, 1}, {2, 2}, {1, 1}, {0, 1}, {1, 0}};
    std::shared_ptr<Unit> corps;
};

TEST_F(BesiegedTown, ACutOffTownLimitsReinforcementToFive)
{
    // These two checks establish the siege itself, land around the town and none of it empty,
    // before the points are judged.
    ASSERT_TRUE(game->adjacent_tile_type(town, TypeId::land, TypeId::land, false));
    ASSERT_FALSE(game->adjacent_empty_tile(town, TypeId::land, TypeId::land, false));
    EXPECT_EQ(game->calculate_max_reinforcement_points(town), 3);
}

TEST_F(BesiegedTown, TheSiegeCapsEveryLimitAboveFive)
{
    struct Case {
        int supply, besieged_points, free_points;
    }; // strength 2; supply s < 6 allows s + 3
    const Case cases[] = {
        {3, 3, 4}, // limit 6, just above the cap
        {2, 3, 3}, // limit 5, the cap itself
        {1, 2, 2}, // limit 4, below it
        {8, 3, 8}, // limit 10
    };
    // The German unit at (1, 1) is taken away and put back within each row, so that the next one
    // starts besieged again. With supply 3 the limit is 6: the siege cuts it to 5 and gives 3
    // points, the way out gives 4.
    for (const Case& c : cases) {
        corps->supply = c.supply;
        EXPECT_EQ(game->calculate_max_reinforcement_points(town), c.besieged_points) << "supply " << c.supply;
        campaign->unit_map.put(nullptr, 1, 1); // a way out
        EXPECT_EQ(game->calculate_max_reinforcement_points(town), c.free_points) << "supply " << c.supply;
        place(C::germany, U::army, 1, 1);
    }
}

TEST_F(BesiegedTown, TheLimitHoldsOnlyWhileEveryConditionDoes)
{
    // Applies one change, asks, and undoes it before returning, so each check differs from the
    // full siege in a single condition. An undo that left something behind would spoil all the
    // checks after it.
    const auto points_when = [&](auto change, auto undo) {
        change();
        const int points = game->calculate_max_reinforcement_points(town);
        undo();
        return points;
    };
    EXPECT_EQ(points_when([&] { campaign->unit_map.put(nullptr, 1, 1); }, [&] { place(C::germany, U::army, 1, 1); }),
              8); // a way out
    EXPECT_EQ(points_when([&] { place(C::uk, U::corps, 1, 1); }, [&] { place(C::germany, U::army, 1, 1); }),
              8); // a friend next door
    EXPECT_EQ(points_when([&] { campaign->tile_map.write(2, 1)->edge_id = 0; },
                          [&] { campaign->tile_map.write(2, 1)->edge_id = 1; }),
              8);
    EXPECT_EQ(points_when([&] { country(C::uk).activation = 90; }, [&] { country(C::uk).activation = 100; }), 8);
    // The kind of resource matters as well: a mine on the same tile does not bring the cap.
    EXPECT_EQ(points_when([&] { campaign->resource_map.item(2, 1)->id = ResourceIdConstants::mine; },
                          [&] { campaign->resource_map.item(2, 1)->id = ResourceIdConstants::city; }),
              8);
    // Still 3 after all the changes, which shows that the undo steps restored the siege.
    EXPECT_EQ(game->calculate_max_reinforcement_points(town), 3);
}

// An empty tile throws; it does not count as a unit with 0 points to gain.
TEST_F(Reinforcement, APositionWithoutAUnitIsAFailure)
{
    EXPECT_THROW(game->calculate_max_reinforcement_points(MapPosition(1, 1)), Failure);
}

} // namespace reinforcement_test
} // namespace qvk
