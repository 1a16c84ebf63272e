#include <gtest/gtest.h>

#include <cstdlib>

#include "fixtures/generated_campaign.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace nearby_units_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using testing::cells;
using testing::place_unit;

// A 12 x 8 land map with nobody on it; the UK is Allied, Germany Axis, Sweden neutral.
class NearbyUnits : public ::testing::Test {
protected:
    std::shared_ptr<Campaign> campaign = testing::uniform_campaign(12, 8);
    std::unique_ptr<Game> game = fixtures::game_of(campaign);
    PositionList candidates;

    std::shared_ptr<MapPosition> candidate(int x, int y, int country_id, int type = U::corps)
    {
        place_unit(*campaign, x, y, country_id, type);
        auto p = std::make_shared<MapPosition>(x, y);
        candidates.extend(p);
        return p;
    }
    float distance(int x1, int y1, int x2, int y2) const
    {
        return game->calculate_distance_between_positions(MapPosition(x1, y1), MapPosition(x2, y2));
    }
    int direction(const MapPosition& p, int country_id, float limit) const
    {
        return game->weighted_enemy_unit_direction(p, country_id, candidates, limit);
    }
    using Terms = PathAndRangeCalculations::NearestLandUnitTerms;
    // An enemy by straight distance unless the terms say otherwise.
    std::shared_ptr<MapPosition> nearest_land(const MapPosition& target, int country_id, int maximum,
                                              const Terms& terms = {.enemy = true, .straight_distance = true})
    {
        return game->calculate_nearest_land_unit_position(target, country_id, candidates, terms, maximum);
    }
};

// ---- the side on which the enemies stand ----

TEST_F(NearbyUnits, NoEnemyWithinTheLimitGivesNoDirection)
{
    const MapPosition p(5, 3);
    EXPECT_EQ(direction(p, C::uk, 5.0f), 0);
    candidate(7, 3, C::france);   // a friend
    candidate(11, 3, C::germany); // an enemy too far
    ASSERT_GT(distance(5, 3, 11, 3), 2.0f);
    EXPECT_EQ(direction(p, C::uk, 2.0f), 0);
    EXPECT_EQ(direction(p, C::uk, distance(5, 3, 11, 3)), 2); // at the limit it counts
}

TEST_F(NearbyUnits, OnlyADifferenceOfAlignmentMakesAnEnemy)
{
    const MapPosition p(5, 3);
    candidate(3, 3, C::sweden); // neutral, to the west
    EXPECT_EQ(direction(p, C::germany, 5.0f), 6);
    EXPECT_EQ(direction(p, C::uk, 5.0f), 6);
    candidate(7, 3, C::germany); // Axis, to the east: it counts against neutral Sweden too
    EXPECT_EQ(direction(p, C::sweden, 5.0f), 2);
}

TEST_F(NearbyUnits, ATieKeepsTheSideThatLedLast)
{
    const MapPosition p(5, 3);
    candidate(7, 3, C::germany); // east first
    candidate(3, 3, C::germany); // then west: a tie
    EXPECT_EQ(direction(p, C::uk, 5.0f), 2);
    candidate(3, 4, C::germany); // west leads
    EXPECT_EQ(direction(p, C::uk, 5.0f), 6);
}

TEST_F(NearbyUnits, AnEnemyInTheSameColumnCountsOnNeitherSide)
{
    const MapPosition p(5, 3);
    candidate(5, 2, C::germany);
    candidate(5, 5, C::germany);
    EXPECT_EQ(direction(p, C::uk, 5.0f), 0);
}

// ---- the nearest unit ----

TEST_F(NearbyUnits, NoFittingCandidateGivesNone)
{
    const MapPosition target(5, 3);
    EXPECT_FALSE(nearest_land(target, C::uk, 10));
    candidate(6, 3, C::germany, U::battleship); // naval units are not land units
    candidate(4, 3, C::france);                 // a friend
    candidate(11, 7, C::germany);               // too far
    EXPECT_FALSE(nearest_land(target, C::uk, 3));
    EXPECT_FALSE(
        game->calculate_nearest_naval_unit_position(target, C::uk, candidates, {.straight_distance = true}, 10))
        << "the battleship is an enemy, not a friend";
    EXPECT_EQ(cells(game->calculate_nearest_naval_unit_position(target, C::uk, candidates,
                                                                {.enemy = true, .straight_distance = true}, 10)),
              (std::vector<std::pair<int, int>>{{6, 3}}));
}

TEST_F(NearbyUnits, TheNearestIsTheCallersOwnPositionAndTiesKeepTheFirst)
{
    const MapPosition target(5, 1);
    candidate(10, 6, C::germany);
    auto first = candidate(5, 4, C::germany);
    auto second = candidate(11, 1, C::italy);
    ASSERT_GT(distance(5, 1, 10, 6), distance(5, 1, 5, 4));
    ASSERT_EQ(distance(5, 1, 11, 1), distance(5, 1, 5, 4));
    EXPECT_EQ(nearest_land(target, C::uk, 20), first);
    EXPECT_NE(nearest_land(target, C::uk, 20), second);
}

TEST_F(NearbyUnits, TheMaximumDistanceIsIncluded)
{
    const MapPosition target(1, 3);
    candidate(7, 3, C::germany);
    const int d = int(distance(1, 3, 7, 3));
    ASSERT_EQ(float(d), distance(1, 3, 7, 3));
    EXPECT_TRUE(nearest_land(target, C::uk, d));
    EXPECT_FALSE(nearest_land(target, C::uk, d - 1));
}

TEST_F(NearbyUnits, AWalkEndsOnceACandidateAtDistanceOneOrLessWasMeasured)
{
    const MapPosition target(5, 3);
    candidate(5, 2, C::germany); // next to the target, beyond a maximum of 0
    candidate(5, 3, C::germany); // on the target itself: never looked at
    EXPECT_FALSE(nearest_land(target, C::uk, 0));
    candidates.remove_i_th(1);
    EXPECT_TRUE(nearest_land(target, C::uk, 0));
}

TEST_F(NearbyUnits, SidesAndWarState)
{
    const MapPosition target(5, 3);
    candidate(6, 3, C::sweden);  // neutral, at distance 1... but not at war
    candidate(9, 3, C::germany); // Axis, at war
    // Friends of a neutral country are neutral units only.
    EXPECT_EQ(cells(nearest_land(target, C::sweden, 10, {.straight_distance = true})),
              (std::vector<std::pair<int, int>>{{6, 3}}));
    EXPECT_FALSE(nearest_land(target, C::uk, 10, {.straight_distance = true}));
    EXPECT_EQ(cells(nearest_land(target, C::uk, 10, {.enemy = true, .at_war = true, .straight_distance = true})),
              (std::vector<std::pair<int, int>>{{9, 3}}));
}

TEST_F(NearbyUnits, AConnectedSearchStaysInTheTargetsArea)
{
    // Two islands, columns 1 to 4 and 7 to 10, with a strait in columns 5 and 6.
    campaign = testing::drawn_campaign({
        "WWWWWWWWWWWW",
        "WLLLLWWLLLLW",
        "WLLLLWWLLLLW",
        "WLLLLWWLLLLW",
        "WLLLLWWLLLLW",
        "WWWWWWWWWWWW",
    });
    game = fixtures::game_of(campaign);
    const MapPosition target(4, 2);
    auto across = candidate(7, 2, C::germany); // nearest in a straight line, across the strait
    auto inland = candidate(1, 3, C::germany);
    ASSERT_LT(distance(4, 2, 7, 2), distance(4, 2, 1, 3));
    EXPECT_EQ(nearest_land(target, C::uk, 10, {.enemy = true, .straight_distance = true}), across);
    EXPECT_EQ(nearest_land(target, C::uk, 10, {.connected = true, .enemy = true, .straight_distance = true}), inland);
    EXPECT_EQ(nearest_land(target, C::uk, 10, {.connected = true, .enemy = true}), inland);
}

TEST_F(NearbyUnits, WithoutStraightDistanceAConnectedSearchMeasuresTheWayOverLand)
{
    // A lake between the target on the north shore and the south shore.
    campaign = testing::drawn_campaign({
        "WWWWWWWWWW",
        "WLLLLLLLLW",
        "WLLWWWWWLW",
        "WLLWWWWWLW",
        "WLLLLLLLLW",
        "WWWWWWWWWW",
    });
    game = fixtures::game_of(campaign);
    const MapPosition target(5, 1);
    auto south_shore = candidate(5, 4, C::germany);
    auto west_shore = candidate(1, 3, C::germany);
    auto by_land = [&](const MapPosition& p) {
        return game->calculate_distance_between_land_positions(target, p, false, false);
    };
    ASSERT_LT(distance(5, 1, 5, 4), distance(5, 1, 1, 3));
    ASSERT_LT(by_land(*west_shore), by_land(*south_shore));
    EXPECT_EQ(nearest_land(target, C::uk, 10, {.connected = true, .enemy = true, .straight_distance = true}),
              south_shore);
    EXPECT_EQ(nearest_land(target, C::uk, 10, {.connected = true, .enemy = true}), west_shore);
}

// A search over candidates in column order looks only at the columns near the target, and finds what the
// search over every candidate finds: units of both sides on land and at sea over a generated map, every
// target cell, several limits, connected or not.
TEST(NearbyUnitsInColumns, FindTheNearestOfTheWholeList)
{
    auto campaign = fixtures::generated_campaign(60, 30, 99u);
    for (int x = 1; x < 59; ++x)
        for (int y = 1; y < 29; ++y) {
            if ((x * 7 + y * 13) % 5 != 0) continue;
            const TypeId kind = campaign->tile_map.item(x, y)->type_id;
            const int country = (x + y) % 3 == 0 ? C::germany : C::uk;
            if (kind == TypeIdConstants::land) place_unit(*campaign, x, y, country, U::corps);
            if (kind == TypeIdConstants::water) place_unit(*campaign, x, y, country, U::destroyer);
        }
    auto game = fixtures::game_of(campaign);
    const PositionList units = game->unit_position_list();
    ASSERT_GT(units.count(), 100);
    int found = 0;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 30; ++y)
            for (const int maximum : {0, 1, 3, 8, 40})
                for (const bool connected : {false, true}) {
                    const MapPosition target(x, y);
                    auto land = [&](bool in_columns) {
                        return game->calculate_nearest_land_unit_position(target, C::uk, units,
                                                                          {.connected = connected,
                                                                           .enemy = true,
                                                                           .straight_distance = true,
                                                                           .in_columns = in_columns},
                                                                          maximum);
                    };
                    auto naval = [&](bool in_columns) {
                        return game->calculate_nearest_naval_unit_position(target, C::germany, units,
                                                                           {.connected = connected,
                                                                            .enemy = true,
                                                                            .straight_distance = true,
                                                                            .in_columns = in_columns},
                                                                           maximum);
                    };
                    EXPECT_EQ(land(true), land(false)) << x << "," << y << " within " << maximum;
                    EXPECT_EQ(naval(true), naval(false)) << x << "," << y << " within " << maximum;
                    found += land(false) != nullptr;
                }
    EXPECT_GT(found, 1000);
}

// The searches pass over a candidate by its rows and columns alone: a walk takes at least a step for every row
// and for every two columns between the cells, from a cell of either column.
TEST(NearbyUnitsInColumns, AWalkTakesAStepForEveryRowAndEveryTwoColumns)
{
    auto game = fixtures::game_of(testing::uniform_campaign(40, 30));
    int pairs = 0;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            for (int to_x = 0; to_x < 40; ++to_x)
                for (int to_y = 0; to_y < 30; ++to_y) {
                    const float steps = game->calculate_distance_between_positions(MapPosition(x + 18, y + 13),
                                                                                   MapPosition(to_x, to_y));
                    EXPECT_GE(steps, float(std::abs(to_y - y - 13))) << x << "," << y << " to " << to_x << "," << to_y;
                    EXPECT_GE(2.0f * steps, float(std::abs(to_x - x - 18)))
                        << x << "," << y << " to " << to_x << "," << to_y;
                    ++pairs;
                }
    EXPECT_EQ(pairs, 16 * 1200);
}

// The side on which the enemies stand, over a generated map with units of three sides, from every cell and
// for several limits, is the side the count over every unit of the list gives.
TEST(NearbyUnitsInColumns, TheDirectionIsTheCountOverEveryUnit)
{
    auto campaign = fixtures::generated_campaign(60, 30, 7u);
    for (int x = 1; x < 59; ++x)
        for (int y = 1; y < 29; ++y) {
            if ((x * 5 + y * 11) % 4 != 0) continue;
            const int country = (x + y) % 3 == 0 ? C::germany : (x + y) % 3 == 1 ? C::uk : C::sweden;
            place_unit(*campaign, x, y, country,
                       campaign->tile_map.item(x, y)->type_id == TypeIdConstants::water ? U::destroyer : U::corps);
        }
    auto game = fixtures::game_of(campaign);
    const PositionList units = game->unit_position_list();
    ASSERT_GT(units.count(), 100);
    int east = 0, west = 0;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 30; ++y)
            for (const float limit : {0.5f, 1.4142135f, 5.0f, 12.0f})
                for (const int country : {C::germany, C::uk}) {
                    const MapPosition p(x, y);
                    const Alignment side = campaign->country_array.item(country)->alignment;
                    int more_east = 0, more_west = 0, expected = 0;
                    for (const auto& q : units) {
                        const Unit& unit = *campaign->unit_map.item(q->x, q->y);
                        if (campaign->country_array.item(unit.country_id)->alignment != side &&
                            game->calculate_distance_between_positions(p, *q) <= limit) {
                            if (q->x > x) ++more_east;
                            if (q->x < x) ++more_west;
                        }
                        if (more_west < more_east) expected = 2;
                        if (more_east < more_west) expected = 6;
                    }
                    const int direction = game->weighted_enemy_unit_direction(p, country, units, limit);
                    EXPECT_EQ(direction, expected) << x << "," << y << " within " << limit;
                    east += direction == 2;
                    west += direction == 6;
                }
    EXPECT_GT(east, 1000);
    EXPECT_GT(west, 1000);
}

} // namespace nearby_units_test
} // namespace qvk
