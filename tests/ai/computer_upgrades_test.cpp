// The computer's upgrades: the price list of a unit's three levels, the four unit passes and the resource
// pass, what each accepts, what it raises and who pays.
#include <gtest/gtest.h>

#include "ai/passes/upgrades.h"
#include "ai/purchasing_game.h"
#include "events/plan_event.h"
#include "model/land_unit.h"
#include "model/research.h"
#include "model/resource.h"
#include "support/country_ids.h"
#include "support/months_and_seasons.h"
#include "support/research_areas.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace computer_upgrades_test {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;
using testing::place_resource;
using testing::place_unit;
using testing::tile;

// A 9 x 7 map of British land with London on (4, 3), the Allies to move; the UK's research one level above
// its units in every area.
class ComputerUpgrades : public ::testing::Test, protected testing::PurchasingGame {
protected:
    ComputerUpgrades()
    {
        place_resource(campaign(), 4, 3, R::capital, TypeIdConstants::land, 10);
        // All three countries name the same tile as their capital, so one threatened position, (4,
        // 3), stands for a threat to the capital in the tests below.
        for (int id : {C::uk, C::canada, C::germany}) {
            country(id).capitals_list.extend(fixtures::position(4, 3));
            Research& r = *country(id).research;
            // The value comes first and the index second: level 1 in every area. A fresh unit
            // stands at 0 and so has one step open wherever its type allows it.
            for (int area = 0; area <= ResearchConstants::highest_area; ++area) r.level_array.put(1, area);
        }
        campaign().upgrades = true;
        // With fog off an upgrade is shown and captioned, and with weather off the weather pass
        // does nothing; the tests concerned turn these on themselves.
        game().options->fog_of_war = false;
        game().options->weather = false;
        // A round stock that is rich enough for the special passes; the expected balances are
        // written as 1000 less the price.
        uk().mpp = 1000;
    }
    Country& uk() { return country(C::uk); }
    std::shared_ptr<Unit> unit_of(int country_id, int type, int x, int y)
    {
        auto unit = place_unit(campaign(), x, y, country_id, type);
        // The controller is the parent country, so a Canadian unit is run by the UK, and it is the
        // controller who pays.
        unit->control_id = country(country_id).parent_id;
        return unit;
    }
    std::vector<int> prices(const Unit& unit)
    {
        // The list counts from 1, one entry to a level, and an entry of 0 means that this level
        // cannot be bought.
        const Array<int32_t> list = upgrade_helper(window.game, unit);
        return {list.item(1), list.item(2), list.item(3)};
    }
    // A German bomber that strikes two tiles far (or as far as asked).
    void bomber_at(int x, int y, int strike_range = 2)
    {
        place_unit(campaign(), x, y, C::germany, U::strategic_bombers)->combat_target_info->sr = strike_range;
    }
    void defend(std::initializer_list<MapPosition> positions)
    {
        // The land passes find their units through this list of positions, which a test therefore
        // fills before it runs them.
        for (const MapPosition& p : positions) game().sorted_defensive_land_unit_list.extend(p);
    }
};

// ------------------------------------------------------------------------------------------- the price list

TEST_F(ComputerUpgrades, EachLevelThatCanRiseIsPricedFromItsTypesCost)
{
    // The build cost of type t is 100 + t; the steps are 10, 20 and 30 percent of it, rounded.
    struct Case {
        int type;
        std::vector<int> expected;
    };
    // An entry is the unit's new cost, not the price of the step. Paratroops cost 105: steps of
    // 10.5, 21 and 31.5 round to 11, 21 and 32 and give 116, 126 and 137. A submarine costs 118
    // and has one level, so 11.8 gives 130 and the other two stay 0.
    const Case cases[] = {
        {U::hq, {0, 0, 0}},
        {U::corps, {111, 121, 131}},
        {U::paratroops, {116, 126, 137}},
        {U::anti_tank, {117, 127, 0}},
        {U::battleship, {125, 137, 0}},
        {U::carrier, {129, 140, 152}},
        {U::sub, {130, 0, 0}},
        {U::partisans, {0, 0, 0}},
        {U::transport, {0, 0, 0}},
        {U::amphibious_transport, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto unit = fixtures::unit(uk(), c.type, "");
        EXPECT_EQ(prices(*unit), c.expected) << c.type;
    }
}

TEST_F(ComputerUpgrades, ALevelAtItsResearchOrBeyondTheOwnStockGivesNothing)
{
    auto corps = fixtures::unit(uk(), U::corps, "");
    corps->level_1 = 1; // at its research level
    corps->level_3 = 2; // above it: still a step
    // The stock is held against the step, not the listed cost: 20 just covers the second level's
    // step of 20, though its entry reads 121, and falls short of the third's 30.
    uk().mpp = 20;
    EXPECT_EQ(prices(*corps), (std::vector<int>{0, 121, 0}));
    uk().mpp = 30;
    EXPECT_EQ(prices(*corps), (std::vector<int>{0, 121, 131}));
    // One point below the cheapest step that is open leaves nothing.
    uk().mpp = 19;
    EXPECT_EQ(prices(*corps), (std::vector<int>{0, 0, 0}));
}

TEST_F(ComputerUpgrades, AFreeFirstLevelIsNoStepButFreeOthersAre)
{
    // These percentages replace the usual 10, 20 and 30 for the corps, counted from level 1. The
    // free second level is listed at the unchanged cost of 101, while the free first level gives
    // 0, the same as no step.
    uk().research->upgrade_list.put_i_th(Array<int>(1, {0, 0, 30}), U::corps);
    auto corps = fixtures::unit(uk(), U::corps, "");
    EXPECT_EQ(prices(*corps), (std::vector<int>{0, 101, 131}));
}

TEST_F(ComputerUpgrades, AMinorAtWarFollowsItsMajorsResearchAtItsOwnPrices)
{
    Country& canada = country(C::canada);
    canada.activation = Country::at_war;
    canada.research->upgradeable_minors = true;
    // Canada's own research would now block the first level, because a fresh corps stands at 0 as
    // well; a price there can come only from the UK's level 1.
    canada.research->level_array.put(0, ResearchConstants::infantry_weapons);
    canada.research->relative_cost = 50;
    canada.mpp = 1000;
    auto corps = fixtures::unit(canada, U::corps, "");
    // Canada's corps costs 101 too; half the relative cost halves each step.
    EXPECT_EQ(prices(*corps), (std::vector<int>{106, 111, 116}));
    // Short of war Canada falls back on its own research, so the first level closes and the other
    // two keep their prices.
    canada.activation = 50;
    EXPECT_EQ(prices(*corps), (std::vector<int>{0, 111, 116}));
}

// ------------------------------------------------------------------------------------------- unit passes

TEST_F(ComputerUpgrades, TheWealthyMajorsLandPassRaisesOneLevelAndPaysItsPrice)
{
    auto corps = unit_of(C::uk, U::corps, 2, 3);
    corps->name = "1st Corps";
    corps->level_1 = corps->level_2 = 1; // only level 3 can rise
    defend({{2, 3}});
    animate_upgrades_of_land_units_special(window.game, window);
    EXPECT_EQ(corps->level_3, 1);
    // An upgrade uses up the unit's turn, both its movement and its strikes.
    EXPECT_EQ(corps->action_points, 0);
    EXPECT_EQ(corps->strikes, 0);
    // What is paid is the step, 30 percent of 101 rounded, and not the new cost of 131.
    EXPECT_EQ(uk().mpp, 1000 - 30);
    EXPECT_GT(corps->cost, 101);
    const std::vector<std::string> lines = {"Thinking...", "Upgrade(2): 1st Corps"};
    EXPECT_EQ(window.lines, lines);
}

TEST_F(ComputerUpgrades, LandPassesPassOverUnitsTheyMayNotUpgrade)
{
    struct Case {
        const char* why;
        // Spoils one condition for a corps that would otherwise be upgraded; it runs after the
        // corps has been placed.
        std::function<void(Unit&)> make;
    };
    const Case cases[] = {
        {"in a garrison",
         [&](Unit&) {
             auto plan = std::make_shared<PlanEvent>();
             plan->id = 0;
             campaign().plan_map.put(plan, 2, 3);
         }},
        {"beside an enemy at war", [&](Unit&) { place_unit(campaign(), 3, 3, C::germany, U::corps); }},
        {"short of supply", [](Unit& u) { u.supply = 4; }},
        {"just landed", [](Unit& u) { static_cast<LandUnit&>(u).unloaded = true; }},
        {"without action points", [](Unit& u) { u.action_points = 0; }},
        {"of the other side", [&](Unit& u) { u.control_id = u.country_id = C::germany; }},
        {"its capital threatened", [&](Unit&) { game().sorted_threatened_city_by_air_list.extend(MapPosition(4, 3)); }},
        {"not rich enough",
         [&](Unit&) { uk().mpp = 2 * int(std::lround(game().calculate_military_production_points(C::uk))); }},
    };
    for (const Case& c : cases) {
        // Plans, units and threats are cleared for each case; otherwise a garrison or an enemy
        // left from an earlier one would explain the refusal.
        campaign().plan_map = Map<std::shared_ptr<PlanEvent>>(9, 7);
        campaign().unit_map = Map<std::shared_ptr<Unit>>(9, 7);
        game().sorted_threatened_city_by_air_list.wipe_out();
        game().sorted_defensive_land_unit_list.wipe_out();
        uk().mpp = 1000;
        auto corps = unit_of(C::uk, U::corps, 2, 3);
        c.make(*corps);
        defend({{2, 3}});
        // The stock is read after the case has been set up, because the last case lowers it.
        const int mpp = uk().mpp;
        animate_upgrades_of_land_units_special(window.game, window);
        EXPECT_EQ(corps->level_1 + corps->level_2 + corps->level_3, 0) << c.why;
        EXPECT_EQ(uk().mpp, mpp) << c.why;
    }
}

TEST_F(ComputerUpgrades, TheWeatherPassNeedsTheWeatherOption)
{
    auto corps = unit_of(C::uk, U::corps, 2, 3);
    defend({{2, 3}});
    campaign().season = Season::winter;
    // Nothing is raised here, so the action points stay as they were and cannot be the reason for
    // the refusal.
    for (int turn = 0; turn < 20; ++turn) animate_upgrades_of_land_units(window.game, window);
    EXPECT_EQ(corps->level_1 + corps->level_2 + corps->level_3, 0);
    game().options->weather = true;
    for (int turn = 0; turn < 40; ++turn) {
        // An upgrade takes the action points to 0 and a unit without them is passed over, so they
        // are given back before each call. The test asks for some level to rise within 40 calls,
        // not on a particular one.
        corps->action_points = 3;
        animate_upgrades_of_land_units(window.game, window);
    }
    EXPECT_GT(corps->level_1 + corps->level_2 + corps->level_3, 0);
}

TEST_F(ComputerUpgrades, ShipsInPortAreUpgradedAndTheirControllerPays)
{
    place_resource(campaign(), 6, 3, R::port, TypeIdConstants::land_and_water, 5);
    auto sub = unit_of(C::canada, U::sub, 6, 3); // Canadian, under British control
    // This one has the same owner and type as could be raised in a port, but there is no port
    // under it.
    auto at_sea = unit_of(C::uk, U::sub, 2, 3);
    place_resource(campaign(), 6, 5, R::port, TypeIdConstants::land_and_water, 5);
    // A transport has a port but no level to buy, as its price list is all zeros.
    auto transport = unit_of(C::uk, U::transport, 6, 5);
    // Canada could pay for itself, so its untouched stock below shows that the bill goes to the
    // UK.
    country(C::canada).mpp = 1000;
    country(C::canada).activation = Country::at_war;
    country(C::canada).research->upgradeable_minors = true;
    animate_upgrades_of_naval_units_special(window.game, window);
    EXPECT_EQ(sub->level_1, 1);
    // The first level of a submarine costs 10 percent of 118, rounded to 12.
    EXPECT_EQ(uk().mpp, 1000 - 12);
    EXPECT_EQ(country(C::canada).mpp, 1000);
    EXPECT_EQ(at_sea->level_1, 0);
    EXPECT_EQ(transport->level_1, 0);
}

TEST_F(ComputerUpgrades, AnUpgradeOutOfTheOtherSidesCloseViewIsMadeUnseen)
{
    game().options->fog_of_war = true;
    place_resource(campaign(), 6, 3, R::port, TypeIdConstants::land_and_water, 5);
    auto cruiser = unit_of(C::uk, U::cruiser, 6, 3);
    // The second level already stands at its research level, so the pass cannot choose it.
    cruiser->level_2 = 1;
    animate_upgrades_of_naval_units(window.game, window);
    EXPECT_EQ(cruiser->level_1, 1);
    // The unseen upgrade still happens and is still waited for, once, but no line names the ship.
    EXPECT_EQ(window.lines, std::vector<std::string>{"Thinking..."});
    EXPECT_EQ(window.waits, std::vector<int>{500});
}

// ------------------------------------------------------------------------------------------- resources

TEST_F(ComputerUpgrades, ResourcesWithinReachOfEnemyBombersRiseALevel)
{
    auto city = place_resource(campaign(), 2, 3, R::city, TypeIdConstants::land, 6);
    city->name = "Coventry";
    // The far city has the same value and level, so its distance from the bomber is what leaves it
    // out.
    auto far = place_resource(campaign(), 8, 5, R::city, TypeIdConstants::land, 6);
    bomber_at(0, 3, 1); // Coventry one tile away, London two
    animate_upgrades_of_resources(window.game, window);
    EXPECT_EQ(city->level, 1);
    EXPECT_EQ(far->level, 0);
    EXPECT_EQ(campaign().resource_map.item(4, 3)->level, 0);
    EXPECT_EQ(uk().mpp, 1000 - 10);
    const std::vector<std::string> lines = {"Thinking...", "Upgrade(5): Coventry"};
    EXPECT_EQ(window.lines, lines);
}

TEST_F(ComputerUpgrades, WhileTheCapitalIsThreatenedOnlyTheCapitalRises)
{
    auto city = place_resource(campaign(), 2, 3, R::city, TypeIdConstants::land, 6);
    // Both the city and the capital lie within two tiles, so the threat alone decides which of
    // them rises.
    bomber_at(3, 2);
    game().sorted_threatened_city_by_land_list.extend(MapPosition(4, 3));
    animate_upgrades_of_resources(window.game, window);
    EXPECT_EQ(city->level, 0);
    EXPECT_EQ(campaign().resource_map.item(4, 3)->level, 1);
}

TEST_F(ComputerUpgrades, NoResourceRisesPastItsHoldersResearchOrWithoutUpgrades)
{
    auto city = place_resource(campaign(), 2, 3, R::city, TypeIdConstants::land, 6);
    bomber_at(1, 3);
    city->level = 1;
    // London is also put at its research level, or it could rise in the city's place and change
    // the stock.
    campaign().resource_map.item(4, 3)->level = 1;
    animate_upgrades_of_resources(window.game, window);
    EXPECT_EQ(city->level, 1);
    // The city goes back to 0, where research would allow a step again, so the switch is what
    // holds it now.
    campaign().upgrades = false;
    city->level = 0;
    animate_upgrades_of_resources(window.game, window);
    EXPECT_EQ(city->level, 0);
    // Neither of the two runs has cost anything.
    EXPECT_EQ(uk().mpp, 1000);
}

} // namespace computer_upgrades_test
} // namespace qvk
