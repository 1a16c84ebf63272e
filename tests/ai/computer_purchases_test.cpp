// The computer's purchase pass: units re-formed from the build lists' marked names, units bought for the
// purchase events in force, their prices, names, levels and arrival dates, and their arrival on the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ai/passes/computer_purchases.h"
#include "ai/purchasing_game.h"
#include "dialogs/production/production_entries.h"
#include "events/plan_event.h"
#include "events/purchase_event.h"
#include "fixtures/recording_pass_view.h"
#include "model/hq_struct.h"
#include "model/land_unit.h"
#include "model/production_struct.h"
#include "model/reinforce_reformation_struct.h"
#include "model/replay_actions.h"
#include "model/unit_build_struct.h"
#include "model/unit_classes.h"
#include "rules/commits/purchase_commit.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace computer_purchases_test {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;
using testing::cells;
using testing::draws_since;
using testing::place_resource;
using testing::place_unit;
using Cells = std::vector<std::pair<int, int>>;

// A 9 x 7 map of British land with London on (4, 3), the Allies to move; every country's templates.
class ComputerPurchases : public ::testing::Test, protected testing::PurchasingGame {
protected:
    ComputerPurchases()
    {
        auto templates = std::make_shared<SpriteDataList>();
        for (int block = 1; block <= 8; ++block)
            for (int n = 1; n <= 45; ++n) {
                int type = U::corps;
                for (int t = 0; t <= U::highest_id; ++t)
                    if (unit_block_position(t) == n) type = t;
                auto unit = new_unit_of_type(type);
                unit->index = 45 * (block - 1) + n;
                unit->strength = 3;
                templates->extend(unit);
            }
        game().unit_sprite_data_list = templates;
        campaign().purchases = true;
        campaign().date = Date(1940, 5, 10);
        game().options->production_delay = false;
        game().options->soft_build_limits = false;
        place_resource(campaign(), 4, 3, R::capital, TypeIdConstants::land, 10);
        uk().capitals_list.extend(fixtures::position(4, 3));
        for (int type = 0; type <= U::highest_id; ++type) {
            auto& rules = *campaign().reinforce_reformation_list.i_th(type + 1);
            rules.reformation_cost = 50;
            rules.reformation_delay = 50;
        }
    }
    Country& uk() { return country(C::uk); }
    UnitBuildStruct& build() { return *uk().unit_build_info; }

    // A purchase event of the UK in force that asks for `count` units of the type with the chance.
    PurchaseEvent& asks_for(int type, int count, int chance = 100)
    {
        if (campaign().purchase_event_list.is_empty()) {
            auto e = std::make_shared<PurchaseEvent>();
            e->country_id = C::uk;
            e->unit_array = Array<Array<int32_t>>(0, U::sub);
            for (int t = 0; t <= U::sub; ++t) e->unit_array.put(Array<int32_t>(0, 1), t);
            campaign().purchase_event_list.extend(e);
        }
        PurchaseEvent& e = *campaign().purchase_event_list.first();
        e.unit_array.item(type).put(chance, 0);
        e.unit_array.item(type).put(count, 1);
        return e;
    }
    std::vector<std::string> names_on_map(int type)
    {
        std::vector<std::string> names;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 7; ++y)
                if (const Unit* u = campaign().unit_map.item(x, y).get(); u && u->id == type) names.push_back(u->name);
        return names;
    }
    const Unit* unit_at(int x, int y) { return campaign().unit_map.item(x, y).get(); }
    // The HQ a purchase event buys and places on London, paid with the whole stock of 100.
    const LandUnit* buy_an_hq()
    {
        asks_for(U::hq, 1);
        uk().mpp = 100;
        animate_purchases(window.game, window.pass_context, window);
        EXPECT_EQ(uk().mpp, 0);
        return dynamic_cast<const LandUnit*>(unit_at(4, 3));
    }
    void file_in(const std::shared_ptr<Unit>& unit, const Date& arrival)
    {
        file_in_production_list(uk(), unit, arrival);
    }
};

TEST_F(ComputerPurchases, AUnitOfAnEventIsBoughtPaidForAndPlacedInTheSamePass)
{
    asks_for(U::corps, 1);
    uk().mpp = 150;
    animate_purchases(window.game, window.pass_context, window);
    EXPECT_EQ(uk().mpp, 150 - 101);
    const Unit* corps = unit_at(4, 3);
    ASSERT_TRUE(corps);
    EXPECT_EQ(corps->id, U::corps);
    EXPECT_EQ(corps->name, "1st Corps");
    EXPECT_EQ(corps->strength, 10);
    EXPECT_EQ(corps->country_id, C::uk);
    EXPECT_EQ(corps->control_id, C::uk);
    EXPECT_FLOAT_EQ(corps->morale, 0.5f);
    EXPECT_TRUE(uk().production_list.is_empty());
    const std::vector<std::string> lines = {"Thinking.", "Thinking..", "Thinking...",
                                            "Purchasing/Placement(7): 1st Corps"};
    EXPECT_EQ(window.lines, lines);
}

TEST_F(ComputerPurchases, OnTheCoreThePurchaseIsToldAndItsPlacementPlayedThroughTheView)
{
    asks_for(U::corps, 1);
    uk().mpp = 150;
    EdgeList movement;
    PositionList operate, placements;
    ReplayList records;
    PassContext context{movement, operate, placements, records, {}, {}};
    fixtures::RecordingPassView view;
    view.texts = {{"#THINKING=", "Thinking"}, {"#PURCHASING=", "Purchasing"}, {"#PLACEMENT=", "Placement"}};
    view.records = &records;
    view.play = [&](const ReplayStruct& record) { // the placement, as the replay makes it
        campaign().unit_map.put(record.unit, record.start_position->x, record.start_position->y);
        return true;
    };

    animate_purchases(game(), context, view);

    EXPECT_EQ(uk().mpp, 150 - 101);
    ASSERT_TRUE(unit_at(4, 3));
    EXPECT_EQ(unit_at(4, 3)->name, "1st Corps");
    EXPECT_TRUE(uk().production_list.is_empty());
    ASSERT_FALSE(placements.is_empty()); // where the unit could go: the first tile took it, as the line says
    EXPECT_EQ(*placements.first(), MapPosition(4, 3));
    EXPECT_TRUE(records.is_empty());
    const std::vector<std::string> shown = {"working line Thinking.",
                                            "working line Thinking..",
                                            "mpp",
                                            "working line Thinking...",
                                            "working line Purchasing/Placement(7): 1st Corps",
                                            "play " + std::to_string(ReplayAction::unit_placement) + " 4,3 -> -",
                                            "wait 300"};
    EXPECT_EQ(view.shown, shown);
}

TEST_F(ComputerPurchases, UnitsAreBoughtWhileTheStockAndTheBuildLimitAllow)
{
    asks_for(U::corps, 5);
    uk().mpp = 1000;
    build().limit_array.put(2, U::corps);
    animate_purchases(window.game, window.pass_context, window);
    EXPECT_EQ(names_on_map(U::corps).size() + size_t(uk().production_list.count()), 2u);
    EXPECT_EQ(uk().mpp, 1000 - 2 * 101);

    // With soft limits the third is bought too, counted over the limit (the stock pays for one only, as a
    // stock above four turns of income goes through the event's rows eleven times).
    game().options->soft_build_limits = true;
    game().options->production_delay = true;
    campaign().purchase_event_list.wipe_out();
    asks_for(U::corps, 1);
    uk().mpp = 101;
    animate_purchases(window.game, window.pass_context, window);
    ASSERT_EQ(uk().production_list.count(), 1);
    EXPECT_EQ(uk().production_list.first()->unit->exceeded_builds, 1);
}

// A stock of more than four turns of income goes through the event's rows eleven times; four turns exactly
// goes through them once. A stock short of four turns draws the levels of what it buys (three draws for a
// corps); four turns exactly buys them at the research levels.
TEST_F(ComputerPurchases, AStockAboveFourTurnsOfIncomeBuysAgainAndAgain)
{
    campaign().resource_list.i_th(R::capital + 1)->value = 100;
    build().limit_array.put(20, U::corps);
    const float income = game().calculate_military_production_points_from_country(C::uk, C::uk);
    ASSERT_GE(4.0f * income, 2.0f * 101.0f); // rich enough for two corps
    ASSERT_EQ(income, std::floor(income));
    int short_draws = 0;
    for (const int over : {-1, 0, 1}) {
        campaign().purchase_event_list.wipe_out();
        uk().production_list.wipe_out();
        asks_for(U::corps, 1);
        uk().mpp = int32_t(4.0f * income) + over;
        const int32_t stock = uk().mpp;
        const RandomSequence before = game().rnd;
        animate_purchases(window.game, window.pass_context, window);
        const int draws = draws_since(before, game().rnd);
        if (over == -1) short_draws = draws;
        if (over == 0) {
            EXPECT_EQ(short_draws - draws, 3);
        }
        const int rich = std::min(11, stock / 101); // a corps costs 101
        EXPECT_EQ(uk().production_list.count() + int(names_on_map(U::corps).size()), over <= 0 ? 1 : rich) << over;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 7; ++y)
                if (unit_at(x, y)) game().remove_unit(MapPosition(x, y));
    }
}

TEST_F(ComputerPurchases, TheProductionDelayGivesTheArrivalDate)
{
    game().options->production_delay = true;
    build().delay_array.put(2, U::tank_group);
    asks_for(U::tank_group, 1);
    uk().mpp = build().cost_array.item(U::tank_group); // one, however often the rows are gone through
    animate_purchases(window.game, window.pass_context, window);
    ASSERT_EQ(uk().production_list.count(), 1);
    EXPECT_EQ(uk().production_list.first()->date, Date(1940, 5, 10).plus_days(60));
    EXPECT_TRUE(names_on_map(U::tank_group).empty());
}

TEST_F(ComputerPurchases, AnHqTakesItsNameAndRatingFromTheListAndCostsMoreThanItsPrice)
{
    const LandUnit* hq = buy_an_hq();
    ASSERT_TRUE(hq);
    EXPECT_EQ(hq->name, "Montgomery");
    EXPECT_EQ(hq->hq_rating, 5);
    EXPECT_EQ(hq->cost, 125);
}

// With no name of the list left, an HQ keeps its picture's name and is rated 3, which its cost counts too.
TEST_F(ComputerPurchases, AnHqWithNoNameLeftInTheListIsRatedThree)
{
    build().hq_list.wipe_out();
    const LandUnit* hq = buy_an_hq();
    ASSERT_TRUE(hq);
    EXPECT_EQ(hq->hq_rating, 3);
    EXPECT_EQ(hq->cost, 115);
}

TEST_F(ComputerPurchases, AMarkedNameIsReformedAtItsReformationPrice)
{
    build().name_array.item(U::army).extend("8th Army*");
    uk().mpp = 100;
    game().options->production_delay = true;
    build().delay_array.put(4, U::army);
    animate_purchases(window.game, window.pass_context, window);
    // Half the army's price of 102, rounded; half its delay of four months.
    EXPECT_EQ(uk().mpp, 100 - 51);
    ASSERT_EQ(uk().production_list.count(), 1);
    EXPECT_EQ(uk().production_list.first()->unit->name, "8th Army");
    EXPECT_EQ(uk().production_list.first()->date, Date(1940, 5, 10).plus_days(60));
    EXPECT_TRUE(game().build_list_has_unit_name(C::uk, U::army, "8th Army"));
    EXPECT_FALSE(game().build_list_has_unit_name(C::uk, U::army, "8th Army*"));
}

// A marked name is re-formed while the stock holds its price, 51 for the army, and the build limit stays
// above the units of its type the country has; a point less of either leaves the name marked.
TEST_F(ComputerPurchases, AReformationNeedsItsPriceInStockAndRoomUnderTheBuildLimit)
{
    struct Case {
        int32_t stock, limit;
        bool reformed;
    };
    const Case cases[] = {{51, 1, true}, {50, 1, false}, {51, 0, false}};
    for (const Case& c : cases) {
        build().name_array.item(U::army).wipe_out();
        build().name_array.item(U::army).extend("8th Army*");
        build().limit_array.put(c.limit, U::army);
        uk().production_list.wipe_out();
        uk().mpp = c.stock;
        game().options->production_delay = true;
        animate_purchases(window.game, window.pass_context, window);
        EXPECT_EQ(uk().production_list.count(), c.reformed ? 1 : 0) << c.stock << " " << c.limit;
        EXPECT_EQ(game().build_list_has_unit_name(C::uk, U::army, "8th Army*"), !c.reformed)
            << c.stock << " " << c.limit;
    }
}

TEST_F(ComputerPurchases, WithPurchasesOffOnlyTheUnitsWhoseDateHasComeArrive)
{
    campaign().purchases = false;
    build().name_array.item(U::army).extend("8th Army*");
    asks_for(U::corps, 1);
    uk().mpp = 500;
    auto due = fixtures::unit(uk(), U::army, "");
    auto later = fixtures::unit(uk(), U::corps, "Later");
    file_in(due, campaign().date);
    file_in(later, Date(1940, 7, 1));
    animate_purchases(window.game, window.pass_context, window);
    EXPECT_EQ(uk().mpp, 500);
    EXPECT_TRUE(game().build_list_has_unit_name(C::uk, U::army, "8th Army*"));
    ASSERT_TRUE(unit_at(4, 3));
    EXPECT_EQ(unit_at(4, 3)->id, U::army);
    ASSERT_EQ(uk().production_list.count(), 1);
    EXPECT_EQ(uk().production_list.first()->unit->name, "Later");
    const std::vector<std::string> lines = {"Thinking.", "Thinking...", "Purchasing/Placement(7): Army"};
    EXPECT_EQ(window.lines, lines);
}

TEST_F(ComputerPurchases, RecordsNotYetDueWaitAndEachVisitPauses)
{
    campaign().purchases = false;
    for (int month : {6, 7, 8}) file_in(fixtures::unit(uk(), U::corps, ""), Date(1940, month, 1));
    animate_purchases(window.game, window.pass_context, window);
    EXPECT_EQ(uk().production_list.count(), 3);
    EXPECT_EQ(window.waits, (std::vector<int>{300, 300, 300}));
    EXPECT_FALSE(unit_at(4, 3));
}

TEST_F(ComputerPurchases, AUnitWithNowhereToGoWaitsInItsList)
{
    campaign().purchases = false;
    uk().capitals_list.wipe_out();
    file_in(fixtures::unit(uk(), U::corps, ""), campaign().date);
    animate_purchases(window.game, window.pass_context, window);
    EXPECT_EQ(uk().production_list.count(), 1);
    EXPECT_EQ(window.waits, std::vector<int>{300});
}

TEST_F(ComputerPurchases, AGarrisonGoalAmongThePlacementTilesIsWhereTheUnitGoes)
{
    campaign().purchases = false;
    auto plan = std::make_shared<PlanEvent>();
    plan->id = 0;
    plan->country_id = C::uk;
    plan->goal_position_list.extend(fixtures::position(8, 0)); // not a placement tile
    plan->goal_position_list.extend(fixtures::position(5, 3));
    campaign().plan_event_list.extend(plan);
    file_in(fixtures::unit(uk(), U::corps, "Home Guard"), campaign().date);
    animate_purchases(window.game, window.pass_context, window);
    // The capital beside the goal takes it.
    ASSERT_TRUE(unit_at(4, 3));
    EXPECT_EQ(unit_at(4, 3)->name, "Home Guard");
    EXPECT_EQ(window.lines.back(), "Purchasing/Placement(0): Home Guard");
}

TEST_F(ComputerPurchases, UnderTheFogAnArrivalTheOtherSideDoesNotSeeIsNotAnnounced)
{
    campaign().purchases = false;
    game().options->fog_of_war = true;
    file_in(fixtures::unit(uk(), U::corps, "Home Guard"), campaign().date);
    animate_purchases(window.game, window.pass_context, window);
    EXPECT_TRUE(unit_at(4, 3));
    EXPECT_EQ(window.lines, (std::vector<std::string>{"Thinking.", "Thinking..."}));
}

TEST_F(ComputerPurchases, AMinorNotYetAtWarPlacesNothing)
{
    campaign().purchases = false;
    Country& canada = country(C::canada);
    canada.capitals_list.extend(fixtures::position(4, 3));
    testing::tile(campaign(), 4, 3).country_id = C::canada;
    canada.activation = 60;
    file_in_production_list(canada, fixtures::unit(canada, U::corps, ""), campaign().date);
    animate_purchases(window.game, window.pass_context, window);
    EXPECT_EQ(canada.production_list.count(), 1);
    canada.activation = Country::at_war;
    animate_purchases(window.game, window.pass_context, window);
    EXPECT_EQ(canada.production_list.count(), 0);
    ASSERT_TRUE(unit_at(4, 3));
    EXPECT_EQ(unit_at(4, 3)->control_id, C::uk);
}

// A warship that a Garrison plan sends to its port works out the sea with the highest enemy ratio all the
// same: the naval connection map is numbered afresh, as for a warship no plan places.
TEST(SeaZones, AWarshipPlacedByAPlanNumbersTheSeasAfresh)
{
    testing::PurchasingGame g(std::vector<std::string>(7, "LLLLCWWWW"));
    g.campaign().purchases = false;
    Country& uk = g.country(C::uk);
    // London inland, a port on the coast, British water beside it.
    place_resource(g.campaign(), 2, 3, R::capital, TypeIdConstants::land, 10);
    uk.capitals_list.extend(fixtures::position(2, 3));
    place_resource(g.campaign(), 4, 3, R::port, TypeIdConstants::land_and_water, 5);
    for (int x = 5; x <= 6; ++x)
        for (int y = 0; y < 7; ++y)
            testing::tile(g.campaign(), x, y).country_id = testing::tile(g.campaign(), x, y).control_id = C::uk;
    auto plan = std::make_shared<PlanEvent>();
    plan->id = 0;
    plan->country_id = C::uk;
    plan->goal_position_list.extend(fixtures::position(4, 3));
    g.campaign().plan_event_list.extend(plan);
    file_in_production_list(uk, fixtures::unit(uk, U::cruiser, "Ajax"), g.campaign().date);
    // Numbers left from some other reckoning.
    g.game().naval_connection_map = Map<int32_t>(9, 7);
    for (int32_t& zone : g.game().naval_connection_map.write_cells()) zone = 77;
    animate_purchases(g.window.game, g.window.pass_context, g.window);
    ASSERT_TRUE(g.campaign().unit_map.item(4, 3));
    EXPECT_EQ(g.window.lines.back(), "Purchasing/Placement(0): Ajax");
    const Map<int32_t> numbered = g.game().naval_connection_map;
    g.game().calculate_naval_connection_map(true);
    EXPECT_TRUE(numbered == g.game().naval_connection_map);
    EXPECT_NE(numbered.item(7, 3), 77);
}

TEST(SeaZones, TheSeaWhereTheEnemyMostOutnumbersTheSideWins)
{
    // Two seas, west and east of a land bridge.
    testing::PurchasingGame g({"WWWLWWW", "WWWLWWW", "WWWLWWW", "WWWLWWW"});
    EXPECT_EQ(seazone_with_the_highest_enemy_unit_ratio(g.window.game), -1);
    place_unit(g.campaign(), 1, 1, C::germany, U::cruiser);
    place_unit(g.campaign(), 5, 1, C::germany, U::cruiser);
    place_unit(g.campaign(), 5, 2, C::germany, U::sub);
    const int east = g.game().naval_connection_map.item(5, 1);
    EXPECT_EQ(seazone_with_the_highest_enemy_unit_ratio(g.window.game), east);
    place_unit(g.campaign(), 4, 2, C::uk, U::cruiser);
    place_unit(g.campaign(), 6, 2, C::uk, U::cruiser);
    // One to one in the east now, one to none in the west.
    EXPECT_EQ(seazone_with_the_highest_enemy_unit_ratio(g.window.game), g.game().naval_connection_map.item(1, 1));
}

} // namespace computer_purchases_test
} // namespace qvk
