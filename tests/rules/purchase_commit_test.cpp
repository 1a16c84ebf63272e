// The bought unit as it goes on the map, on the small campaign without a window.
#include <gtest/gtest.h>

#include <memory>

#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "model/morale.h"
#include "rules/commits/purchase_commit.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace purchase_commit_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

TEST(PurchaseCommit, ThePlacedUnitHasItsParentsControlItsNationsPictureAndTheInitialMorale)
{
    const std::shared_ptr<Campaign> campaign = fixtures::small_campaign();
    campaign->morale->initial_morale = 650;
    struct Case {
        int country_id, type, level;
        int nation_set, control_id, index;
    };
    const Case cases[] = {
        {C::uk, U::corps, 0, 1, C::uk, 2},
        {C::uk, U::tank_group, 3, 1, C::uk, 14},
        {C::uk, U::strategic_bombers, 5, 1, C::uk, 34},
        {C::uk, U::battleship, 0, 1, C::uk, 35},
        {C::germany, U::hq, 0, 5, C::germany, 181},
        {C::germany, U::air_fleet, 2, 5, C::germany, 199},
        {C::italy, U::sub, 0, 6, C::italy, 264},
        {C::hungary, U::army, 0, 8, C::germany, 318},       // an Axis minor
        {C::canada, U::tactical_bombers, 1, 7, C::uk, 294}, // an Allied minor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "country " << c.country_id << ", type " << c.type);
        auto bought = fixtures::unit(*campaign->country_array.item(c.country_id), c.type, "Bought");
        bought->set_level_1(c.level);
        bought->set_control_id(0);
        bought->set_morale(12.0f);
        EXPECT_EQ(nation_set_of(*campaign, *bought), c.nation_set);
        const std::shared_ptr<Unit> placed = unit_placed_from_purchase(*campaign, *bought);
        ASSERT_NE(placed, bought);
        EXPECT_EQ(placed->control_id, c.control_id);
        EXPECT_EQ(placed->index, c.index);
        EXPECT_FLOAT_EQ(placed->morale, 65.0f);
        EXPECT_EQ(placed->name, "Bought");
        // The bought unit in the production list stays as it was.
        EXPECT_EQ(bought->control_id, 0);
        EXPECT_FLOAT_EQ(bought->morale, 12.0f);
    }
    // A neutral's units have the neutrals' pictures.
    EXPECT_EQ(nation_set_of(*campaign, *fixtures::unit(*campaign->country_array.item(C::sweden), U::corps, "")), 0);
}

} // namespace purchase_commit_test
} // namespace qvk
