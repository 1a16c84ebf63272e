#include <gtest/gtest.h>

#include "fixtures/recording_windows.h"
#include "fixtures/rules_game.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace fog_updates_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// A unit placed or removed between two fog rebuilds sets the fog value of its own cell: 3 seen, 1 unseen,
// 0 empty. The Axis moves; a German corps stands on (1, 0) of a land strip beside the sea.
TEST(FogUpdates, APlacedUnitIsSeenWhenItIsOwnOrBordersAUnitOfTheSideToMove)
{
    auto campaign = testing::drawn_campaign({"LLLLL", "WWWWW"});
    campaign->axis_turn = true;
    testing::place_unit(*campaign, 1, 0, C::germany, U::corps);
    fixtures::RecordingWindow window;
    window.set_game(fixtures::game_of(campaign));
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
        campaign->fog_of_war_map.put(0, c.x, c.y);
        auto unit = fixtures::unit(*campaign->country_array.item(c.country_id), c.type, "Newcomer");
        window.add_unit_and_update_fog_of_war_map(unit, MapPosition(c.x, c.y));
        EXPECT_EQ(campaign->unit_map.item(c.x, c.y), unit);
        EXPECT_EQ(campaign->fog_of_war_map.item(c.x, c.y), c.fog) << c.country_id << " " << c.x << "," << c.y;
        window.remove_unit_and_update_fog_of_war_map(MapPosition(c.x, c.y));
        EXPECT_FALSE(campaign->unit_map.item(c.x, c.y));
        EXPECT_EQ(campaign->fog_of_war_map.item(c.x, c.y), 0);
    }
}

} // namespace fog_updates_test
} // namespace qvk
