/*
 * Checks the economy on small maps built in code: what a country earns from the resources it
 * holds, how a side's income reaches its stocks, how long a turn lasts and how many remain, and
 * when queued units fall due. Each test changes a campaign, wraps it in a Game and compares the
 * Game's answers with figures worked out by hand. Campaign and Game share state, so a change made
 * to the campaign after the Game exists shows in its next answer. The turn length links the tests:
 * it scales normalised income, steps the count of remaining turns, and is refused when it is zero.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/campaign_check.h"
#include "model/production_struct.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/research_areas.h"
#include "support/resource_ids.h"

namespace qvk {
namespace production_points_test {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using testing::place_resource;
using testing::tile;

// A 4 x 2 map of British land; resource type t is worth t + 1 points per strength point. No country has
// researched industrial technology.
std::shared_ptr<Campaign> income_campaign()
{
    auto campaign = testing::uniform_campaign(4, 2);
    // Clearing the level for every country leaves plain value times strength as the base figure,
    // so a case that wants the research bonus must set it itself.
    for (const auto& country : campaign->country_array)
        country->research->level_array.put(0, ResearchConstants::industrial_technology);
    return campaign;
}

// One change to the plain British map and the income expected from it. The setup is a
// std::function because some cases capture a helper, which a plain function pointer could not
// hold.
struct IncomeCase {
    const char* what;
    std::function<void(Campaign&)> setup;
    float uk_income;
};

// The factors multiply. A city is worth 5 x 5 = 25, and each case alters one influence on that
// figure or swaps the resource, so a failure points at a single factor.
TEST(ProductionPoints, IncomeOfAMajorByOwnerActivationModifierResearchAndNormalisation)
{
    auto british = [](Campaign& c) -> Country& { return *c.country_array.item(C::uk); };
    const IncomeCase cases[] = {
        {"a city of strength 5: 100% x 5 x 5", [](Campaign& c) { place_resource(c, 1, 0, R::city); }, 25.0f},
        {"a fortification yields nothing", [](Campaign& c) { place_resource(c, 1, 0, R::fortification); }, 0.0f},
        {"a fortress does", [](Campaign& c) { place_resource(c, 1, 0, R::fortress); }, 40.0f},
        {"at activation 50 half",
         [&](Campaign& c) {
             place_resource(c, 1, 0, R::city);
             british(c).activation = 50;
         },
         12.5f},
        {"a modifier of 80 percent",
         [&](Campaign& c) {
             place_resource(c, 1, 0, R::city);
             british(c).industrial_modifier = 80;
         },
         20.0f},
        {"industrial technology 2 at 5 percent a level adds a tenth",
         [&](Campaign& c) {
             place_resource(c, 1, 0, R::city);
             british(c).research->level_array.put(2, ResearchConstants::industrial_technology);
             // Level times increment gives the percentage: 2 x 5 = 10, so 25 becomes 27.5.
             british(c).research->increment_array.put(5, ResearchConstants::industrial_technology);
         },
         27.5f},
        {"a tile of Germany held by the UK counts with Germany's activation",
         [](Campaign& c) {
             place_resource(c, 1, 0, R::city);
             // Only country_id changes; control_id stays British, so the UK still collects. The
             // owner's activation scales the tile: 25 x 40 / 100 = 10.
             tile(c, 1, 0).country_id = C::germany;
             c.country_array.item(C::germany)->activation = 40;
         },
         10.0f},
        {"a minor's tile held by the UK counts value times strength",
         [](Campaign& c) {
             place_resource(c, 1, 0, R::city);
             tile(c, 1, 0).country_id = C::norway;
         },
         25.0f},
        {"a tile the UK owns but Germany holds does not count for the UK",
         [](Campaign& c) {
             place_resource(c, 1, 0, R::city);
             // The reverse of the German tile above: the holder decides who collects, so ownership
             // alone brings the UK nothing.
             tile(c, 1, 0).control_id = C::germany;
         },
         0.0f},
        {"normalised: 14-day turns over a 7-day period double it",
         [](Campaign& c) {
             place_resource(c, 1, 0, R::city);
             c.economy->seasonal = false;
             c.economy->normalized = true;
             // Normalised income is multiplied by turn length over period: 25 x 14 / 7 = 50.
             c.economy->turn_length = 14;
             c.economy->normalization_period = 7;
         },
         50.0f},
        {"normalised by the season: a fall turn of 21 days over 7",
         [](Campaign& c) {
             place_resource(c, 1, 0, R::city);
             c.economy->normalized = true;
             c.economy->normalization_period = 7;
             // The date picks the season's turn length here, since seasonal is not switched off:
             // 25 x 21 / 7 = 75.
             c.set_date(Date(1939, 10, 1));
         },
         75.0f},
    };
    for (const IncomeCase& test : cases) {
        // A fresh campaign for each case keeps one setup from leaking into the next.
        auto campaign = income_campaign();
        test.setup(*campaign);
        auto game = fixtures::game_of(campaign);
        EXPECT_FLOAT_EQ(game->calculate_military_production_points(C::uk), test.uk_income) << test.what;
    }
}

// The first argument is the tile's owner and the second its holder. The city is British in both
// respects, while the mine is British land held by Germany.
TEST(ProductionPoints, TheIncomeOfOneCountryLeavesIndustrialTechnologyOut)
{
    auto campaign = income_campaign();
    place_resource(*campaign, 1, 0, R::city);
    place_resource(*campaign, 2, 0, R::mine); // 3 x 5
    tile(*campaign, 2, 0).control_id = C::germany;
    Country& uk = *campaign->country_array.item(C::uk);
    uk.research->level_array.put(3, ResearchConstants::industrial_technology);
    uk.research->increment_array.put(1, ResearchConstants::industrial_technology);
    auto game = fixtures::game_of(campaign);
    EXPECT_FLOAT_EQ(game->calculate_military_production_points_from_country(C::uk, C::uk), 25.0f);
    EXPECT_FLOAT_EQ(game->calculate_military_production_points_from_country(C::uk, C::germany), 15.0f);
    // The total adds the research bonus of 3 x 1 percent and leaves out the mine, because Germany
    // holds it.
    EXPECT_FLOAT_EQ(game->calculate_military_production_points(C::uk), 25.0f * 1.03f);
}

TEST(ProductionPoints, ASideCollectsWithTheComputersBonusRoundedAndStocksSaturate)
{
    auto campaign = income_campaign();
    place_resource(*campaign, 1, 0, R::city);                  // British: 25
    place_resource(*campaign, 2, 0, R::mine, TypeId::land, 3); // German: 3 x 3 = 9
    tile(*campaign, 2, 0).country_id = C::germany;
    tile(*campaign, 2, 0).control_id = C::germany;
    campaign->country_array.item(C::germany)->mpp = 100;
    // Close enough to the ceiling that 25 more points overshoot it, with or without the bonus.
    campaign->country_array.item(C::italy)->mpp = 9990;
    place_resource(*campaign, 3, 0, R::city); // Italian: 25
    tile(*campaign, 3, 0).country_id = C::italy;
    tile(*campaign, 3, 0).control_id = C::italy;
    auto game = fixtures::game_of(campaign);
    game->options->ai = true;
    game->options->axis_ai = true;
    game->options->difficulty = 2;
    // Read before either side collects, so it can show both that the Axis call leaves the British
    // stock alone and what the Allied call adds.
    const int british_stock = campaign->country_array.item(C::uk)->mpp;

    game->calculate_axis_military_production_points();
    // Rounded to the nearest point; cutting off the fraction would give 10.
    EXPECT_EQ(campaign->country_array.item(C::germany)->mpp, 100 + 11); // 9 x 1.2 = 10.8
    EXPECT_EQ(campaign->country_array.item(C::italy)->mpp, 9999);
    EXPECT_EQ(campaign->country_array.item(C::uk)->mpp, british_stock);

    game->calculate_allied_military_production_points(); // a person plays the Allies: no bonus
    EXPECT_EQ(campaign->country_array.item(C::uk)->mpp, british_stock + 25);
}

TEST(TurnLength, FollowsTheSeasonWithItsBoundariesOnThe21st)
{
    // Four different lengths, so the number returned tells which season was chosen.
    Economy economy;
    economy.seasonal = true;
    economy.spring_length = 10;
    economy.summer_length = 20;
    economy.fall_length = 30;
    economy.winter_length = 40;
    const struct {
        Date date;
        int length;
    } cases[] = {{Date(1940, 3, 20), 40}, {Date(1940, 3, 21), 10},  {Date(1940, 6, 20), 10},  {Date(1940, 6, 21), 20},
                 {Date(1940, 9, 21), 30}, {Date(1940, 12, 20), 30}, {Date(1940, 12, 21), 40}, {Date(1941, 1, 5), 40}};
    // Both sides of the March, June and December boundaries are tried. Winter runs across the new
    // year, so 21 December and 5 January give the same length.
    for (const auto& test : cases)
        EXPECT_EQ(economy.turn_length_of(test.date), test.length) << test.date.month() << "/" << test.date.day();
    // With seasons off the date no longer matters: 21 June gave 20 above and now gives the fixed
    // 7.
    economy.seasonal = false;
    economy.turn_length = 7;
    EXPECT_EQ(economy.turn_length_of(Date(1940, 6, 21)), 7);
}

TEST(TurnsRemaining, CountsWholePairsOfTurnsBeforeTheEndDate)
{
    // 28 days hold four steps of 7 days, or two of 14 when the sides alternate. The end date
    // itself does not count, and a date past it gives 0 rather than a negative number.
    const struct {
        const char* what;
        Date date;
        Date end;
        bool alternate;
        int remaining;
    } cases[] = {
        {"already past the end", Date(1940, 2, 1), Date(1940, 1, 1), false, 0},
        {"on the end date", Date(1940, 1, 1), Date(1940, 1, 1), false, 0},
        {"7-day turns, 28 days before the end", Date(1940, 1, 1), Date(1940, 1, 29), false, 4},
        {"the same alternating", Date(1940, 1, 1), Date(1940, 1, 29), true, 2},
    };
    for (const auto& test : cases) {
        auto campaign = testing::uniform_campaign(2, 2);
        campaign->economy->seasonal = false;
        campaign->economy->turn_length = 7;
        campaign->economy->alternate = test.alternate;
        campaign->set_date(test.date);
        campaign->end_date = test.end;
        EXPECT_EQ(fixtures::game_of(campaign)->turns_remaining(), test.remaining) << test.what;
    }
}

TEST(TurnsRemaining, ATurnLengthOfNoDaysIsRefusedAtLoadAndNeverLoops)
{
    auto campaign = fixtures::small_campaign();
    ASSERT_NO_THROW(check_campaign(*campaign));
    auto game = fixtures::game_of(campaign);
    // Each length is zeroed alone and then restored, so the failure can only come from that field.
    for (int* length : {&campaign->economy->summer_length, &campaign->economy->winter_length}) {
        const int kept = *length;
        *length = 0;
        EXPECT_THROW(check_campaign(*campaign), Failure);
        *length = kept;
    }
    campaign->economy->seasonal = false;
    campaign->economy->turn_length = 0;
    EXPECT_THROW(check_campaign(*campaign), Failure);
    // The count refuses a zero length itself, besides the check at load: steps of no days would
    // never reach the end date.
    EXPECT_THROW(game->turns_remaining(), Failure);
    // A valid turn length again, so the next failure is due to the normalisation period alone,
    // which divides the income.
    campaign->economy->turn_length = 7;
    campaign->economy->normalized = true;
    campaign->economy->normalization_period = 0;
    EXPECT_THROW(check_campaign(*campaign), Failure);
    campaign->economy->normalization_period = 7;
    EXPECT_NO_THROW(check_campaign(*campaign));
}

TEST(ProductionLists, DueUnitsOfTheSideToMoveAndQueuesOfSurrenderedCountries)
{
    auto campaign = testing::uniform_campaign(2, 2);
    campaign->set_date(Date(1940, 6, 1));
    campaign->axis_turn = false;
    // Appends an order that carries only a due date to a country's queue.
    auto queue = [&](int id, Date date) {
        auto order = std::make_shared<ProductionStruct>();
        order->date = date;
        campaign->country_array.item(id)->production_list.extend(order);
    };
    auto game = fixtures::game_of(campaign);
    // Germany's sub in the fixture's queue is due on 1 June 1940, but the Allies move.
    EXPECT_FALSE(game->new_units_available());
    queue(C::canada, Date(1940, 6, 1)); // an Allied minor not yet at war
    EXPECT_FALSE(game->new_units_available());
    // The order dated today was already queued; only reaching the at-war activation makes it
    // count.
    campaign->country_array.item(C::canada)->activation = Country::at_war;
    EXPECT_TRUE(game->new_units_available());
    // Now the German order in the fixture answers, as the side to move has changed.
    campaign->axis_turn = true;
    EXPECT_TRUE(game->new_units_available());

    // The UK has neither surrendered nor been annexed, so this order must survive the clearing
    // below.
    queue(C::uk, Date(1941, 1, 1));
    campaign->country_array.item(C::germany)->set_surrendered(true);
    campaign->country_array.item(C::canada)->set_annexed(true);
    game->wipe_out_production_lists_for_surrendered_or_annexed_countries();
    EXPECT_TRUE(campaign->country_array.item(C::germany)->production_list.is_empty());
    EXPECT_TRUE(campaign->country_array.item(C::canada)->production_list.is_empty());
    EXPECT_EQ(campaign->country_array.item(C::uk)->production_list.count(), 1);
}

} // namespace production_points_test
} // namespace qvk
