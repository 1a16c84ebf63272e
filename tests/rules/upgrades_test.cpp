/*
 * Exercises two calls of the rules object on units placed in the fixture's campaign: the query
 * whether a unit can be upgraded, and the pass that sets unit costs and combat values right as a
 * game starts. The tests move a country's research level or a unit's own level apart and ask
 * again. The query's second argument decides whether the price counts: with true a unit qualifies
 * whatever the MPP, with false the paying country must have enough. Array writes take the value
 * first and the index second.
 */
#include <gtest/gtest.h>

#include "model/transport.h"
#include "rules/unit_values_fixture.h"
#include "support/country_ids.h"
#include "support/research_areas.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"

namespace qvk {
namespace upgrades_test {

using testing::UnitValues;
using C = CountryIdConstants;
using R = ResearchConstants;
using U = UnitIdConstants;

// The fixture's countries build every type for 100 + type MPP, price the slots at 10, 20 and 30 % a level at
// relative cost 100; here they have reached level 0 everywhere.
class Upgrades : public UnitValues {
protected:
    Upgrades()
    {
        // Placed units then start level with their country, so a slot lags only where a test moves
        // one of the two.
        for (const auto& country : campaign->country_array)
            for (int& level : country->research->level_array) level = 0;
    }
};

TEST_F(Upgrades, TypesWithoutSlotsAreNeverUpgradeable)
{
    // Level 3 in every area would make any slot of a level 0 unit lag, so a refusal can only mean
    // that the type has no slots.
    for (int area = 0; area <= R::highest_area; ++area) research(C::uk).level_array.put(3, area);
    for (int type : {U::hq, U::partisans, U::transport, U::amphibious_transport}) {
        auto unit = place(C::uk, type, 1, 1);
        EXPECT_FALSE(game->upgradeable_unit(*unit, true)) << "type " << type;
    }
}

TEST_F(Upgrades, ASlotBehindOrAheadOfTheReachedLevelLags)
{
    auto corps = place(C::uk, U::corps, 1, 1);
    // With true the price is left out, so this refusal comes from the levels alone.
    EXPECT_FALSE(game->upgradeable_unit(*corps, true));
    research(C::uk).level_array.put(1, R::motorization);
    EXPECT_TRUE(game->upgradeable_unit(*corps, false)); // slot 3 costs 30 % of 101
    // Back to 0, so that the corps's own level 2 is the only difference left: being ahead of the
    // country counts just as being behind does.
    research(C::uk).level_array.put(0, R::motorization);
    corps->level_2 = 2;
    EXPECT_TRUE(game->upgradeable_unit(*corps, false));
}

TEST_F(Upgrades, AFreeFirstSlotCountsForNothingButFreeLaterSlotsCount)
{
    // Slots 1 to 3 at 0 % a level make every upgrade of this type free.
    research(C::uk).upgrade_list.i_th(U::tank_group) = Array<int>(1, {0, 0, 0});
    auto tanks = place(C::uk, U::tank_group, 2, 0);
    research(C::uk).level_array.put(2, R::heavy_tanks);
    EXPECT_FALSE(game->upgradeable_unit(*tanks, true));
    research(C::uk).level_array.put(2, R::motorization);
    EXPECT_TRUE(game->upgradeable_unit(*tanks, false));
}

TEST_F(Upgrades, ThePriceMayEqualTheMpp)
{
    auto corps = place(C::uk, U::corps, 1, 1); // base cost 101
    research(C::uk).level_array.put(1, R::anti_tank_weapons);
    const int price = 20; // rounded(101 x 20 x 0.01)
    country(C::uk).mpp = price;
    EXPECT_TRUE(game->upgradeable_unit(*corps, false));
    country(C::uk).mpp = price - 1;
    EXPECT_FALSE(game->upgradeable_unit(*corps, false));
    EXPECT_TRUE(game->upgradeable_unit(*corps, true));
}

TEST_F(Upgrades, MinorsFollowTheirParentOnlyWhenAtWarAndAllowedTo)
{
    Country& canada = country(C::canada);
    auto corps = place(C::canada, U::corps, 1, 1);
    research(C::uk).level_array.put(1, R::infantry_weapons);
    country(C::uk).mpp = 5;
    // Plenty for Canada itself, so the refusal when the UK has 3 MPP can only come from the UK's
    // purse.
    canada.mpp = 5000;
    // At the UK's corps cost of 101 the same slot would cost 10, which the UK's 5 MPP would not
    // cover; 10 % of 40 is 4, which they do.
    canada.unit_build_info->cost_array.put(40, U::corps); // priced from Canada's own build cost: 4 MPP

    canada.research->upgradeable_minors = false;
    canada.activation = 100;
    // Canada's level and the corps's are both 0, so without leave to follow the UK nothing lags,
    // price or no price.
    EXPECT_FALSE(game->upgradeable_unit(*corps, true));

    canada.research->upgradeable_minors = true;
    EXPECT_TRUE(game->upgradeable_unit(*corps, false)); // the UK's level and MPP
    country(C::uk).mpp = 3;
    EXPECT_FALSE(game->upgradeable_unit(*corps, false));

    canada.activation = 50; // judged by Canada's own research, which has not moved
    EXPECT_FALSE(game->upgradeable_unit(*corps, true));
}

TEST_F(Upgrades, TheQueryChangesNothing)
{
    auto corps = place(C::uk, U::corps, 1, 1);
    for (int area = 0; area <= R::highest_area; ++area) research(C::uk).level_array.put(2, area);
    // A cost that the base of 101 and the corps's levels do not give, so a recalculated one
    // written back by the query would show.
    corps->cost = 321;
    // A deep copy has combat values of its own; a shared object would change along with the unit
    // and hide the difference.
    const auto before = deep_copy(*corps);
    EXPECT_TRUE(game->upgradeable_unit(*corps, true));
    EXPECT_EQ(corps->cost, 321);
    EXPECT_EQ(corps->level_1, before->level_1);
    EXPECT_FLOAT_EQ(corps->combat_target_info->sa, before->combat_target_info->sa);
}

TEST_F(Upgrades, CostIntegrityAtTheStartOfAGame)
{
    research(C::uk).combat_target_values_increment_array.put(1.0f, R::infantry_weapons);
    auto corps = place(C::uk, U::corps, 1, 1);
    corps->level_1 = 1;
    corps->cost = 5;
    auto hq = place<LandUnit>(C::uk, U::hq, 0, 1);
    // Three rating points lift the build cost of 100 to 115; the German HQ with rating 0 stays at
    // its plain build cost.
    hq->hq_rating = 3;
    hq->combat_target_info->o = 9.0f;
    country(C::uk).unit_build_info->cost_array.put(100, U::hq);
    auto plain_hq = place<LandUnit>(C::germany, U::hq, 5, 0);
    plain_hq->hq_rating = 0;
    auto transport = place<Transport>(C::uk, U::transport, 3, 0);
    transport->cost = 44;
    transport->combat_target_info->o = 7.0f;
    // A Canadian corps on a British transport: Canada's own build cost is 101, so the 200 expected
    // below tells the two countries apart.
    transport->unit = fixtures::unit(country(C::canada), U::corps, "Carried");
    transport->unit->cost = 1;
    // Set after the corps was placed, so the pass has to read the build cost as it stands when
    // called: 200 + 10 % = 220, in place of the stored 5.
    country(C::uk).unit_build_info->cost_array.put(200, U::corps);
    // Nothing aboard: the pass has to get by without a carried unit and must not make one.
    auto empty = place<Transport>(C::uk, U::transport, 3, 2);
    auto carrying_hq = place<Transport>(C::uk, U::transport, 4, 2);
    carrying_hq->unit = fixtures::unit(country(C::uk), U::hq, "Carried HQ");
    carrying_hq->unit->cost = 77;
    // The 3 expected after the pass is the mean of this 4 and 2; for the partisans, 6 and 2 give
    // 4.
    carrying_hq->unit->combat_target_info->sa = 4.0f;
    carrying_hq->unit->combat_target_info->ta = 2.0f;
    auto partisans = place(C::uk, U::partisans, 5, 2);
    partisans->cost = 55;
    partisans->combat_target_info->sa = 6.0f;
    partisans->combat_target_info->ta = 2.0f;

    game->verify_integrity_of_unit_cost_values();
    EXPECT_EQ(corps->cost, 220); // 200 and 10 % for its level
    EXPECT_FLOAT_EQ(corps->combat_target_info->sa, country(C::uk).combat_target_info.item(U::corps)->sa + 1.0f);
    EXPECT_EQ(hq->cost, 115);
    EXPECT_FLOAT_EQ(hq->combat_target_info->o, 9.0f); // an HQ's values stay as stored
    EXPECT_EQ(plain_hq->cost, country(C::germany).unit_build_info->cost_array.item(U::hq));
    EXPECT_EQ(transport->cost, 44);
    EXPECT_FLOAT_EQ(transport->combat_target_info->o, 7.0f);
    EXPECT_EQ(transport->unit->cost, 200); // the transport's country's build cost
    EXPECT_FALSE(empty->unit);
    // A carried HQ and partisans get only their summary values; their costs stay as stored.
    EXPECT_EQ(carrying_hq->unit->cost, 77);
    EXPECT_FLOAT_EQ(carrying_hq->unit->combat_target_info->o, 3.0f);
    EXPECT_EQ(partisans->cost, 55);
    EXPECT_FLOAT_EQ(partisans->combat_target_info->o, 4.0f);
}

} // namespace upgrades_test
} // namespace qvk
