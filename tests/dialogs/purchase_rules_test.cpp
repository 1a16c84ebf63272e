// The purchase's rules without the screen: the offered countries and types, the cost line and the price of
// a unit formed again.
#include <gtest/gtest.h>

#include "dialogs/production/purchase_rules.h"
#include "fixtures/rules_game.h"
#include "model/hq.h"
#include "model/research.h"
#include "model/unit_build_struct.h"
#include "model/unit_classes.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/political_alignments.h"
#include "support/research_areas.h"
#include "support/unit_ids.h"

namespace qvk {
namespace purchase_rules_test {

using A = Alignment;
using C = CountryIdConstants;
using U = UnitIdConstants;

class PurchaseRulesTest : public ::testing::Test {
protected:
    // The cost line test calls this again for each of its cases, so everything a test may change
    // has to be built anew here.
    void SetUp() override
    {
        game = fixtures::game_of(fixtures::small_campaign());
        campaign().axis_turn = false;
        for (auto& c : campaign().country_array)
            if (c) c->production_list = {};
    }
    Campaign& campaign() { return *game->campaign; }
    Country& country(int id) { return *campaign().country_array.item(id); }
    // The cost is set directly instead of being worked out, so a test can make the charge differ
    // from the list price at will. Control goes to the country's parent.
    std::shared_ptr<Unit> unit_of(int country_id, int type, int cost)
    {
        std::shared_ptr<Unit> u = new_unit_of_type(type);
        u->country_id = country_id;
        u->control_id = country(country_id).parent_id;
        u->cost = cost;
        return u;
    }
    std::unique_ptr<Game> game;
};

TEST_F(PurchaseRulesTest, TheCountryListHoldsTheMajorAndItsMinorsOfTheSideToMoveAtWar)
{
    struct Case {
        int activation;
        Alignment alignment;
        int parent;
        bool surrendered, listed;
    };
    // The first case meets every condition and each of the others breaks a single one: activation
    // 99 instead of 100, the other side, a surrendered country, another major as parent.
    const Case cases[] = {
        {100, A::allied, C::uk, false, true},   {99, A::allied, C::uk, false, false},
        {100, A::axis, C::uk, false, false},    {100, A::allied, C::uk, true, false},
        {100, A::allied, C::usa, false, false},
    };
    // The campaign is not rebuilt between cases; that works because each case sets all four fields
    // again. The comparison covers the whole list, so an extra country would fail it too.
    for (const Case& c : cases) {
        Country& canada = country(C::canada);
        canada.activation = c.activation;
        canada.alignment = c.alignment;
        canada.parent_id = c.parent;
        canada.surrendered = c.surrendered;
        const std::vector<int32_t> expected =
            c.listed ? std::vector<int32_t>{C::uk, C::canada} : std::vector<int32_t>{C::uk};
        EXPECT_EQ(purchase_country_list(campaign(), C::uk), expected)
            << c.activation << alignment_index(c.alignment) << c.parent;
    }
}

TEST_F(PurchaseRulesTest, TheUnitListOffersTypesUpToSubmarinesWhoseLimitIsNotNegative)
{
    UnitBuildStruct& build = *country(C::uk).unit_build_info;
    // The value comes first and the unit type second. A limit of -1 takes the type off the list,
    // while 0 keeps it on offer even though, with hard limits, no more can be bought.
    build.limit_array.put(-1, U::army);
    build.limit_array.put(0, U::rockets);
    const std::vector<int32_t> types = purchase_unit_list(campaign(), C::uk);
    EXPECT_EQ(types.front(), U::hq);
    EXPECT_EQ(types.back(), U::sub);
    EXPECT_EQ(std::count(types.begin(), types.end(), U::army), 0);
    EXPECT_EQ(std::count(types.begin(), types.end(), U::rockets), 1);
    // The 18 types include the rockets at limit 0 but not the army.
    EXPECT_EQ(types.size(), 18u);
}

TEST_F(PurchaseRulesTest, CostLinesShowTheListPriceAndTheChargeTheirColourAndTheBuyButton)
{
    struct Case {
        int type, list_price, cost, rating, mpp;
        bool game_over, soft_limits;
        int limit;
        std::string amount;
        ColorRef colour;
        bool enabled;
    };
    // The charge follows in brackets just when it differs from the list price, as in 120[132]. An
    // HQ's list price first gains 5 % for each rating point: 100 with rating 3 becomes 115, so a
    // charge of 115 stands alone and one of 130 gives 115[130]. Pink marks a charge above the
    // major's MPP or a finished game, grey a reached limit.
    const Case cases[] = {
        {U::corps, 120, 132, 0, 500, false, false, 9, "120[132]", white_color, true},
        {U::corps, 120, 120, 0, 500, false, false, 9, "120", white_color, true},
        {U::hq, 100, 115, 3, 500, false, false, 9, "115", white_color, true},
        {U::hq, 100, 130, 3, 500, false, false, 9, "115[130]", white_color, true},
        {U::corps, 120, 120, 0, 120, false, false, 9, "120", white_color, true},             // exactly enough
        {U::corps, 120, 120, 0, 119, false, false, 9, "120", pink_font_color, false},        // one short
        {U::corps, 120, 120, 0, 500, true, false, 9, "120", pink_font_color, false},         // the game is over
        {U::corps, 120, 120, 0, 500, false, false, 0, "120", medium_grey_font_color, false}, // at the limit
        {U::corps, 120, 120, 0, 500, false, true, 0, "120", white_color, true},              // soft limits let it pass
    };
    for (const Case& c : cases) {
        // A fresh game for each case; otherwise a finished game, a limit of 0 or soft limits would
        // carry over into the next one.
        SetUp();
        campaign().game_over = c.game_over;
        game->options->soft_build_limits = c.soft_limits;
        country(C::uk).mpp = c.mpp;
        country(C::uk).unit_build_info->limit_array.put(c.limit, c.type);
        auto unit = unit_of(C::uk, c.type, c.cost);
        if (auto* hq = dynamic_cast<LandUnit*>(unit.get())) hq->hq_rating = c.rating;
        const CostLine line = cost_line(*game, *unit, c.list_price, C::uk);
        EXPECT_EQ(line.amount, c.amount) << c.type << " " << c.cost;
        EXPECT_EQ(line.colour, c.colour) << c.amount << " " << c.mpp;
        EXPECT_EQ(line.buy_enabled, c.enabled) << c.amount << " " << c.mpp;
    }
}

TEST_F(PurchaseRulesTest, AnHqKeepsItsRatingSupplementWhenItsPriceIsWorkedOutForItsLevels)
{
    auto hq = unit_of(C::uk, U::hq, 0);
    dynamic_cast<LandUnit&>(*hq).hq_rating = 3;
    // The HQ gets a copy of the country's values for its type, so working on the unit leaves the
    // country's own record alone.
    hq->combat_target_info = std::make_shared<CombatTargetStruct>(*country(C::uk).combat_target_info.item(U::hq));
    // With no build penalty and no production technology, the rating is the one thing left that
    // moves the price: 100 + 3 × 5 = 115.
    country(C::uk).build_penalty = 0;
    country(C::uk).research->level_array.put(0, ResearchConstants::production_technology); // no discount
    game->set_updated_unit_research_values(*hq, true, true, 100);
    EXPECT_EQ(hq->cost, 115);
    EXPECT_EQ(cost_line(*game, *hq, 100, C::uk).amount, "115");
    dynamic_cast<LandUnit&>(*hq).hq_rating = 5;
    // The price is worked out afresh and does not build on the earlier 115: rating 5 gives 100 + 5
    // × 5 = 125. Adding to the old price would give 140.
    game->set_updated_unit_research_values(*hq, true, true, 100);
    EXPECT_EQ(hq->cost, 125);
}

TEST_F(PurchaseRulesTest, AReformedUnitCostsItsReformationPercentageOfTheListPriceRounded)
{
    // Half of 25 is 12.5, and the half is rounded up to 13; cutting it off would give 12. The
    // second pair comes out whole and needs no rounding.
    EXPECT_EQ(reformation_price(25, 50), 13);
    EXPECT_EQ(reformation_price(100, 75), 75);
}

} // namespace purchase_rules_test
} // namespace qvk
