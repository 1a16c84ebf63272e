// A unit put on the map or taken off it with the fog map following on its tile, and the unit map along a
// move, on maps drawn in code without a window.
#include <gtest/gtest.h>

#include "fixtures/rules_game.h"
#include "rules/commits/placement_commit.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace placement_commit_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// A unit placed or removed between two fog rebuilds sets the fog value of its own cell: 3 seen, 1 unseen,
// 0 empty. The Axis moves; a German corps stands on (1, 0) of a land strip beside the sea.
TEST(PlacementCommit, APlacedUnitIsSeenWhenItIsOwnOrBordersAUnitOfTheSideToMove)
{
    auto campaign = testing::drawn_campaign({"LLLLL", "WWWWW"});
    campaign->axis_turn = true;
    testing::place_unit(*campaign, 1, 0, C::germany, U::corps);
    const std::unique_ptr<Game> game = fixtures::game_of(campaign);
    struct Case {
        int country_id, type, x, y, fog;
    };
    const Case cases[] = {
        {C::germany, U::corps, 4, 0, 3}, // own, alone
        {C::uk, U::corps, 4, 0, 1},      // enemy, alone
        {C::uk, U::corps, 2, 0, 3},      // enemy beside the German corps
        {C::uk, U::cruiser, 1, 1, 3},    // an enemy ship off the German corps' coast
        {C::uk, U::cruiser, 4, 1, 1},
    };
    for (const Case& c : cases) {
        campaign->fog_of_war_map.put(Fog::unmarked, c.x, c.y);
        auto unit = fixtures::unit(*campaign->country_array.item(c.country_id), c.type, "Newcomer");
        place_unit_and_update_fog(*game, unit, MapPosition(c.x, c.y));
        EXPECT_EQ(campaign->unit_map.item(c.x, c.y), unit);
        EXPECT_EQ(fog_index(campaign->fog_of_war_map.item(c.x, c.y)), c.fog)
            << c.country_id << " " << c.x << "," << c.y;
        remove_unit_and_clear_fog(*game, MapPosition(c.x, c.y));
        EXPECT_FALSE(campaign->unit_map.item(c.x, c.y));
        EXPECT_EQ(campaign->fog_of_war_map.item(c.x, c.y), Fog::unmarked);
    }
}

// A corps walks from (0, 0) to (4, 0) through its own engineers on (1, 0) and a tank group on (2, 0): each
// stands off the map only while the corps is on its tile, and the fog map is left alone.
TEST(PlacementCommit, AUnitPassedOverIsOffTheMapOnlyWhileTheMoverStandsOnItsTile)
{
    auto campaign = testing::drawn_campaign({"LLLLL"});
    campaign->axis_turn = true;
    const auto mover = testing::place_unit(*campaign, 0, 0, C::germany, U::corps);
    const auto engineers = testing::place_unit(*campaign, 1, 0, C::germany, U::engineers);
    const auto tanks = testing::place_unit(*campaign, 2, 0, C::germany, U::tank_group);
    const std::unique_ptr<Game> game = fixtures::game_of(campaign);
    for (int x = 0; x < 5; ++x) campaign->fog_of_war_map.put(Fog::spotted, x, 0);
    auto on = [&](int x) { return campaign->unit_map.item(x, 0); };
    struct Step {
        int to;
        std::shared_ptr<Unit> on_0, on_1, on_2, on_3; // the unit map once the mover stands on `to`
    };
    const Step steps[] = {
        {1, nullptr, mover, tanks, nullptr},
        {2, nullptr, engineers, mover, nullptr},
        {3, nullptr, engineers, tanks, mover},
    };
    UnitMapWalk walk(*game, mover);
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << "on to " << s.to);
        walk.leave(MapPosition(s.to - 1, 0));
        walk.pass_over(MapPosition(s.to, 0));
        EXPECT_FALSE(on(s.to)); // the tile is free for the slide's pictures
        walk.arrive(MapPosition(s.to, 0));
        EXPECT_EQ(on(0), s.on_0);
        EXPECT_EQ(on(1), s.on_1);
        EXPECT_EQ(on(2), s.on_2);
        EXPECT_EQ(on(3), s.on_3);
    }
    walk.leave(MapPosition(3, 0));
    EXPECT_FALSE(on(3));
    for (int x = 0; x < 5; ++x) EXPECT_EQ(campaign->fog_of_war_map.item(x, 0), Fog::spotted);
}

} // namespace placement_commit_test
} // namespace qvk
