// Which placement tile the computer sets a bought unit up on: the safe tiles, nearest the desired position,
// on or beside the strongest resource, and a free town beside the tile chosen.
#include <gtest/gtest.h>

#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace purchase_placement_choice_test {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;
using testing::cells;
using testing::place_resource;
using testing::place_unit;
using Cells = std::vector<std::pair<int, int>>;

// A 15 x 7 map of British land, the Allies to move.
class PlacementChoice : public ::testing::Test {
protected:
    PlacementChoice() : game(fixtures::game_of(testing::uniform_campaign(15, 7))), campaign(*game->campaign)
    {
        campaign.axis_turn = false;
    }
    std::shared_ptr<Unit> new_unit(int type) { return fixtures::unit(*campaign.country_array.item(C::uk), type, ""); }
    Cells choose(int type, MapPosition desired, const Cells& tiles)
    {
        PositionList list;
        for (auto [x, y] : tiles) list.extend(fixtures::position(x, y));
        return cells(
            game->calculate_placement_position_nearest_desired_purchase_position(*new_unit(type), desired, list));
    }

    std::unique_ptr<Game> game;
    Campaign& campaign;
};

TEST_F(PlacementChoice, TheNearestTileWinsAndTheListDecidesBetweenEquals)
{
    EXPECT_EQ(choose(U::corps, {6, 3}, {{2, 3}, {6, 3}, {8, 3}}), (Cells{{6, 3}}));
    EXPECT_EQ(choose(U::corps, {6, 3}, {{8, 3}, {4, 3}}), (Cells{{8, 3}}));
    EXPECT_EQ(choose(U::corps, {6, 3}, {{4, 3}, {8, 3}}), (Cells{{4, 3}}));
    EXPECT_TRUE(choose(U::corps, {6, 3}, {}).empty());
}

TEST_F(PlacementChoice, AStrongerResourceOnOrBesideATileOutweighsNearness)
{
    place_resource(campaign, 6, 2, R::city, TypeIdConstants::land, 4); // beside (6, 3)
    // A bare tile counts as strength 5, more than a tile beside a city of strength 4.
    EXPECT_EQ(choose(U::corps, {6, 3}, {{6, 3}, {2, 3}}), (Cells{{2, 3}}));
    // A mine of strength 8 on a farther tile beats both.
    place_resource(campaign, 10, 3, R::mine, TypeIdConstants::land, 8);
    EXPECT_EQ(choose(U::corps, {6, 3}, {{6, 3}, {2, 3}, {10, 3}}), (Cells{{10, 3}}));
}

TEST_F(PlacementChoice, ABareTileBesideAFreeTownGivesTheTown)
{
    place_resource(campaign, 6, 2, R::village, TypeIdConstants::land, 6);
    EXPECT_EQ(choose(U::corps, {6, 3}, {{6, 3}}), (Cells{{6, 2}}));
    place_unit(campaign, 6, 2, C::uk, U::army);
    EXPECT_EQ(choose(U::corps, {6, 3}, {{6, 3}}), (Cells{{6, 3}}));
}

TEST_F(PlacementChoice, GunsStayAwayFromEnemyUnits)
{
    place_unit(campaign, 5, 3, C::germany, U::corps); // beside (6, 3)
    for (int type : {U::anti_tank, U::anti_air, U::artillery, U::rockets}) {
        EXPECT_EQ(choose(type, {6, 3}, {{6, 3}, {12, 3}}), (Cells{{12, 3}})) << type;
        EXPECT_TRUE(choose(type, {6, 3}, {{6, 3}}).empty()) << type;
    }
    EXPECT_EQ(choose(U::corps, {6, 3}, {{6, 3}, {12, 3}}), (Cells{{6, 3}}));
}

TEST_F(PlacementChoice, HeadquartersAndAircraftStayOutOfReachOfEnemyLandForces)
{
    place_unit(campaign, 2, 3, C::germany, U::corps);
    for (int type : {U::hq, U::air_fleet, U::strategic_bombers})
        EXPECT_EQ(choose(type, {3, 3}, {{3, 3}, {13, 3}}), (Cells{{13, 3}})) << type;
    EXPECT_EQ(choose(U::tank_group, {3, 3}, {{3, 3}, {13, 3}}), (Cells{{3, 3}}));
}

TEST_F(PlacementChoice, ShipsStayOutOfThreatenedPorts)
{
    game->sorted_threatened_port_by_naval_list.extend(MapPosition(6, 3));
    game->sorted_threatened_port_by_air_list.extend(MapPosition(8, 3));
    for (int type : {U::cruiser, U::sub, U::transport})
        EXPECT_EQ(choose(type, {6, 3}, {{6, 3}, {8, 3}, {12, 3}}), (Cells{{12, 3}})) << type;
}

} // namespace purchase_placement_choice_test
} // namespace qvk
