// Scripted surrenders: a whole country knocked out by script, with the units that escape to a friend; and
// the terms of a country that has just surrendered, whose listed tiles change hands.
#include "events/free_unit_event.h"
#include "events/script_fixture.h"
#include "events/surrender_1_event.h"
#include "events/surrender_2_event.h"
#include "model/resource.h"
#include "rules/turn/surrender_scripts.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace qvk {
namespace surrender_scripts_test {

using U = UnitIdConstants;
using R = ResourceIdConstants;

// The Allies end their turn in June 1940; the UK, at war, may knock Italy out.
class SurrenderScripts : public testing::ScriptTest {
public:
    using ScriptTest::country;
    using ScriptTest::campaign;

protected:
    SurrenderScripts()
    {
        view.texts.insert({{"#SURRENDERS=", "surrenders"}, {"#SURRENDERED=", "surrendered"}, {"#CORPS=", "Corps"}});
        campaign->set_date(Date(1940, 6, 10));
        campaign->set_axis_turn(false);
        country(C::italy).alignment = A::axis;
        country(C::italy).activation = 100;
        country(C::uk).alignment = A::allied;
        country(C::uk).activation = 100;
    }
    std::shared_ptr<Surrender2Event> italy_falls(int type = 0)
    {
        auto e = event<Surrender2Event>("Italy falls", type, "Italy signs the armistice");
        e->date = Date(1940, 6, 1);
        e->country_id = C::italy;
        e->transfer_id = C::uk;
        campaign->surrender_2_event_list.extend(e);
        return e;
    }
    static std::shared_ptr<Activation2ConditionEventStruct> axis_units_near(int x, int y, int units)
    {
        auto rc = std::make_shared<Activation2ConditionEventStruct>();
        rc->map_position = std::make_shared<MapPosition>(x, y);
        rc->min_distance = rc->max_distance = 1;
        rc->min_units = rc->max_units = units;
        rc->alignment = A::axis;
        return rc;
    }
};

TEST_F(SurrenderScripts, ACountryKnockedOutChangesSideLosesItsArmyAndItsLand)
{
    auto italian = testing::place_unit(*campaign, 5, 0, C::italy, U::corps);
    auto british = testing::place_unit(*campaign, 3, 0, C::uk, U::corps);
    country(C::italy).mpp = 120;
    country(C::italy).alignment = A::allied; // whatever its side, it ends on the one opposed to the UK
    for (int id : {C::italy, C::uk}) {       // the computer's plans: the fallen country's go
        auto plan = std::make_shared<PlanEvent>();
        plan->country_id = id;
        campaign->plan_event_list.extend(plan);
    }
    italy_falls();
    handle_surrender_2_scripts(*view.game, view, 0);

    const Country& italy = country(C::italy);
    EXPECT_TRUE(italy.surrendered);
    EXPECT_TRUE(italy.surrendered_once);
    EXPECT_EQ(italy.occupier_id, C::uk);
    EXPECT_EQ(italy.activation, 100);
    EXPECT_TRUE(italy.prepared_for_war);
    EXPECT_EQ(italy.alignment, A::axis); // the side opposed to its conqueror
    EXPECT_EQ(italy.mpp, 0);
    EXPECT_EQ(campaign->unit_map.item(5, 0), nullptr) << "its army leaves the map";
    ASSERT_EQ(campaign->plan_event_list.count(), 1);
    EXPECT_EQ(campaign->plan_event_list.first()->country_id, C::uk);
    for (int x = 3; x < 6; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_EQ(testing::tile(*campaign, x, y).control_id, C::uk) << x << "," << y;
    ASSERT_EQ(british->battle_honours.count(), 1);
    EXPECT_EQ(british->battle_honours.first(), "Italy\t'40");
    EXPECT_TRUE(campaign->surrender_2_event_list.is_empty());
    ASSERT_GE(view.calls.size(), 2u);
    EXPECT_EQ(view.calls[0], "center 4,1 redraw");
    EXPECT_EQ(view.calls[1], "splash 5000 Italy signs the armistice flag 1");    // the conqueror's flag
    EXPECT_EQ(view.activity_summary_list.first(), "Italy signs the armistice6"); // the fallen country's id
    (void)italian;
}

TEST_F(SurrenderScripts, WhenTheKnockOutWaitsAndWhenItIsGone)
{
    const struct {
        const char* what;
        std::function<void(SurrenderScripts&, Surrender2Event&)> set_up;
        bool falls, stays;
    } cases[] = {
        {"all hold", {}, true, false},
        {"the date not come", [](auto&, auto& e) { e.date = Date(1941, 1, 1); }, false, true},
        {"the Axis ends its turn", [](auto& t, auto&) { t.campaign->set_axis_turn(true); }, false, true},
        {"the conqueror not at war", [](auto& t, auto&) { t.country(C::uk).activation = 50; }, false, true},
        {"the country already fallen", [](auto& t, auto&) { t.country(C::italy).surrendered = true; }, false, true},
        {"a country condition fails",
         [](auto&, auto& e) { e.variable_condition_list.extend(condition(C::uk, A::axis, 0)); }, false, true},
        {"the one range condition fails", [](auto&, auto& e) { e.list.extend(axis_units_near(4, 1, 1)); }, false, true},
        {"every range condition must hold",
         [](auto&, auto& e) {
             e.list.extend(axis_units_near(4, 1, 0));
             e.list.extend(axis_units_near(4, 1, 1));
         },
         false, true},
        {"the range conditions all hold", [](auto&, auto& e) { e.list.extend(axis_units_near(4, 1, 0)); }, true, false},
        {"the roll fails: a one-chance event goes", [](auto&, auto& e) { e.trigger = 0; }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        country(C::italy).surrendered = false;
        country(C::uk).activation = 100;
        campaign->set_axis_turn(false);
        campaign->surrender_2_event_list.wipe_out();
        auto e = italy_falls();
        if (c.set_up) c.set_up(*this, *e);
        handle_surrender_2_scripts(*view.game, view, 0);
        EXPECT_EQ(country(C::italy).surrendered, c.falls || c.what == std::string("the country already fallen"));
        EXPECT_EQ(campaign->surrender_2_event_list.count(), int(c.stays));
    }
}

TEST_F(SurrenderScripts, TheFreeUnitEventsHandSomeUnitsToAFriend)
{
    // Germany owns (5, 0): Italian land units there may escape to it, ships anywhere; never the one in the
    // capital, and nothing when the receiver is of the other side.
    country(C::germany).alignment = A::axis;
    testing::tile(*campaign, 5, 0).country_id = C::germany;
    auto on_german_soil = testing::place_unit(*campaign, 5, 0, C::italy, U::corps);
    auto on_italian_soil = testing::place_unit(*campaign, 3, 1, C::italy, U::corps);
    auto in_the_capital = testing::place_unit(*campaign, 4, 1, C::italy, U::corps);
    auto free = event<FreeUnitEvent>("to Germany", 0);
    free->country_id = C::italy;
    free->transfer_id = C::germany;
    free->land_percentage = 100;
    free->naval_percentage = 100;
    campaign->free_unit_event_list.extend(free);
    auto other = event<FreeUnitEvent>("for another country", 0);
    other->country_id = C::greece;
    other->transfer_id = C::germany;
    campaign->free_unit_event_list.extend(other);
    italy_falls();
    handle_surrender_2_scripts(*view.game, view, 0);

    EXPECT_EQ(campaign->unit_map.item(5, 0), on_german_soil);
    EXPECT_EQ(on_german_soil->control_id, C::germany);
    EXPECT_EQ(on_german_soil->country_id, C::italy);
    EXPECT_EQ(campaign->unit_map.item(3, 1), nullptr);
    EXPECT_NE(in_the_capital->control_id, C::germany);
    ASSERT_EQ(campaign->free_unit_event_list.count(), 1);
    EXPECT_EQ(campaign->free_unit_event_list.first()->name, "for another country");
}

// The terms after a surrender: Italy has surrendered to the UK, and the event hands listed tiles to another
// country.
class SurrenderTerms : public SurrenderScripts {
protected:
    SurrenderTerms()
    {
        country(C::italy).surrendered = true;
        country(C::italy).occupier_id = C::uk;
        view.surrender_list.extend(C::italy);
        testing::place_resource(*campaign, 4, 1, R::capital);
        testing::place_resource(*campaign, 5, 0, R::city);
        testing::place_resource(*campaign, 5, 1, R::city);
    }
    std::shared_ptr<Surrender1Event> terms(int receiver, std::vector<MapPosition> tiles,
                                           Alignment surrendered_to = A::allied, int type = 0)
    {
        auto e = event<Surrender1Event>("terms", type, "");
        for (const MapPosition& p : tiles) e->list.extend(std::make_shared<MapPosition>(p));
        e->country_id = C::italy;
        e->transfer_id = receiver;
        e->surrendered_to = surrendered_to;
        campaign->surrender_1_event_list.extend(e);
        return e;
    }
};

TEST_F(SurrenderTerms, TheListedTilesChangeHandsAndTheCapitalFalls)
{
    terms(C::uk, {{4, 1}, {3, 0}});
    handle_surrender_1_scripts(*view.game, view, 0);
    EXPECT_EQ(testing::tile(*campaign, 4, 1).country_id, C::uk);
    EXPECT_EQ(testing::tile(*campaign, 4, 1).control_id, C::uk);
    EXPECT_EQ(testing::tile(*campaign, 3, 0).country_id, C::uk);
    EXPECT_EQ(testing::tile(*campaign, 5, 0).country_id, C::italy);
    EXPECT_EQ(campaign->resource_map.item(4, 1)->id, R::city);
    EXPECT_TRUE(country(C::italy).annexed);
    EXPECT_TRUE(country(C::italy).capitals_list.is_empty());
    EXPECT_TRUE(campaign->surrender_1_event_list.is_empty());
}

TEST_F(SurrenderTerms, AReceiverWithoutACapitalMakesTheFirstCityItsCapital)
{
    // Albania, neutral and not at war: the tiles go to its control by the neutral country, and the
    // soldiers on them give themselves up.
    Country& albania = country(C::albania);
    albania.alignment = A::neutral;
    albania.activation = 20;
    albania.capitals_list.wipe_out();
    campaign->set_axis_turn(true); // the British corps is of the other side
    testing::place_unit(*campaign, 5, 1, C::uk, U::corps);
    terms(C::albania, {{5, 0}, {5, 1}, {3, 0}});
    handle_surrender_1_scripts(*view.game, view, 0);
    EXPECT_EQ(campaign->resource_map.item(5, 0)->id, R::capital);
    EXPECT_EQ(campaign->resource_map.item(5, 1)->id, R::city);
    ASSERT_EQ(albania.capitals_list.count(), 2);
    EXPECT_EQ(*albania.capitals_list.first(), MapPosition(5, 0));
    EXPECT_EQ(*albania.capitals_list.last(), MapPosition(5, 1));
    for (int x : {5, 3}) EXPECT_EQ(testing::tile(*campaign, x, 0).control_id, C::neutral);
    EXPECT_EQ(campaign->unit_map.item(5, 1), nullptr) << "the British corps gives itself up";
    EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "splash 3000 Corps surrenders flag 1"), view.calls.end());
    EXPECT_FALSE(country(C::italy).annexed) << "its capital was not listed";
}

TEST_F(SurrenderTerms, WhileThePopupShowsTheFloodsSeeTheTilesAsTheyWere)
{
    // Albania, of no side: the city on (3, 0) goes to its neutral control for the units' way out, and is
    // written back before the popup; the hand-over for good comes after it.
    Country& albania = country(C::albania);
    albania.alignment = A::neutral;
    albania.activation = 20;
    testing::place_resource(*campaign, 3, 0, R::city);
    Game& rules = *view.game;
    rules.calculate_land_connection_map(false);
    auto way_to_the_city = [&] {
        const int32_t distance = rules.calculate_land_distance(MapPosition(1, 0), MapPosition(3, 0), false, false);
        return std::pair(distance, rules.distance_reached_target());
    };
    const auto before = way_to_the_city(); // the rules object now keeps the owners and controllers
    ASSERT_TRUE(before.second);
    std::optional<std::pair<int32_t, bool>> while_popup_shows;
    view.while_splash_shows = [&] {
        if (!while_popup_shows) while_popup_shows = way_to_the_city();
    };
    terms(C::albania, {{3, 0}})->popup = "Albania takes the city";
    handle_surrender_1_scripts(*view.game, view, 0);
    ASSERT_TRUE(while_popup_shows);
    EXPECT_EQ(*while_popup_shows, before) << "the city is Italy's again while the popup shows";
    EXPECT_FALSE(way_to_the_city().second) << "and neutral ground after the hand-over for good";
}

TEST_F(SurrenderTerms, WhichTermsApplyAndWhichAreGone)
{
    terms(C::uk, {{3, 0}}, A::axis, 0)->name = "for an Axis conquest";
    terms(C::uk, {{3, 0}}, A::allied, 0)->link->make_link(4, 1); // linked to an unanswered decision
    campaign->surrender_1_event_list.last()->name = "linked";
    terms(C::uk, {{3, 1}}, A::allied, 2)->name = "repeating";
    handle_surrender_1_scripts(*view.game, view, 0);
    std::vector<std::string> left;
    for (const auto& e : campaign->surrender_1_event_list) left.push_back(e->name);
    // Form B: the one chance whose link failed is gone; the repeating one fired and stays.
    EXPECT_EQ(left, (std::vector<std::string>{"for an Axis conquest", "repeating"}));
    EXPECT_EQ(testing::tile(*campaign, 3, 1).country_id, C::uk);
    EXPECT_EQ(testing::tile(*campaign, 3, 0).country_id, C::italy);
}

} // namespace surrender_scripts_test
} // namespace qvk
