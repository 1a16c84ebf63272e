// Disbanding a unit and giving an HQ a new commander, on the small campaign without a window.
#include <gtest/gtest.h>

#include <memory>

#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "model/hq.h"
#include "model/hq_struct.h"
#include "rules/commits/unit_orders_commit.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace unit_orders_commit_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

class UnitOrdersCommit : public ::testing::Test {
protected:
    std::shared_ptr<Campaign> campaign = fixtures::small_campaign();
    std::unique_ptr<Game> game = fixtures::game_of(campaign);

    Country& country(int id) { return *campaign->country_array.item(id); }
    Hq& hq() { return dynamic_cast<Hq&>(*campaign->unit_map.item(0, 1)); }
};

TEST_F(UnitOrdersCommit, ADisbandedUnitPaysItsCountryBackAndLeavesTheMapTheHqListAndTheBuildList)
{
    // The 1st Corps on (1, 0), listed by the HQ on (0, 1) and in Britain's build list, at full strength and
    // supply and costing 101: a fifth of a tenth of its cost ten times over.
    campaign->fog_of_war_map.put(Fog::full_view, 1, 0);
    const int mpp = country(C::uk).mpp;
    ASSERT_TRUE(game->build_list_has_unit_name(C::uk, U::corps, "1st Corps"));
    disband_unit(*game, MapPosition(1, 0));
    EXPECT_EQ(country(C::uk).mpp, mpp + 20);
    EXPECT_FALSE(game->has_unit(MapPosition(1, 0)));
    EXPECT_EQ(campaign->fog_of_war_map.item(1, 0), Fog::unmarked);
    EXPECT_TRUE(hq().attached_unit_list.is_empty());
    EXPECT_FALSE(game->build_list_has_unit_name(C::uk, U::corps, "1st Corps"));

    // A Canadian unit pays Canada back, not Britain that commands it; a ship a twentieth.
    auto ship = fixtures::unit(country(C::canada), U::destroyer, "Ottawa");
    ship->set_cost(200);
    ship->set_supply(5);
    game->add_unit(ship, MapPosition(2, 3));
    const int canada = country(C::canada).mpp, uk = country(C::uk).mpp;
    EXPECT_EQ(disband_refund(*ship), 5);
    disband_unit(*game, MapPosition(2, 3));
    EXPECT_EQ(country(C::canada).mpp, canada + 5);
    EXPECT_EQ(country(C::uk).mpp, uk);
}

TEST_F(UnitOrdersCommit, AnHqTakesItsNewCommandersNameAndRatingAndSpendsItsTurnForFivePercentARatingPoint)
{
    HqStruct alexander;
    alexander.make_hq_struct("Alexander", 3);
    EXPECT_EQ(country(C::uk).commander_cost(hq().id, 3), 15); // of an HQ's price of 100
    EXPECT_EQ(country(C::uk).commander_cost(hq().id, 5), 25);
    const int mpp = country(C::uk).mpp;
    hq().set_strikes(1);
    replace_hq_commander(*game, hq(), alexander);
    EXPECT_EQ(country(C::uk).mpp, mpp - 15);
    EXPECT_EQ(hq().name, "Alexander");
    EXPECT_EQ(hq().hq_rating, 3);
    EXPECT_EQ(hq().action_points, 0);
    EXPECT_EQ(hq().strikes, 1);
}

} // namespace unit_orders_commit_test
} // namespace qvk
