// The computer's purchase, diplomacy and research events in force: which events of the master lists fire
// for the side to move, what stays in the master lists, and the five conditions an event must pass.
#include <gtest/gtest.h>

#include "ai/passes/events_in_force.h"
#include "ai/purchasing_game.h"
#include "events/diplomacy_event.h"
#include "events/purchase_event.h"
#include "events/research_event.h"
#include "events/variable_condition_event_struct.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/unit_ids.h"

namespace qvk {
namespace computer_script_events_test {

using A = PoliticalAlignmentConstants;
using C = CountryIdConstants;
using testing::draws_since;
using testing::place_unit;
using testing::tile;

// A condition that holds wherever it is asked, after its two draws: no side, no units.
std::shared_ptr<Activation2ConditionEventStruct> always(int x = 4, int y = 3)
{
    // Side, unit counts and distances keep their defaults. The draw counts expected further down
    // rest on this condition taking two draws, so a change here shifts them.
    auto c = std::make_shared<Activation2ConditionEventStruct>();
    c->map_position = fixtures::position(x, y);
    return c;
}

// The condition holds when the number of the side's units near (4, 3) lies between the two bounds:
// 1 and 1 asks for exactly one unit, 0 and 0 for none.
std::shared_ptr<Activation2ConditionEventStruct> units_near(Alignment alignment, int min_units, int max_units,
                                                            int distance)
{
    auto c = always();
    c->alignment = alignment;
    c->min_units = min_units;
    c->max_units = max_units;
    // Equal bounds leave a single possible distance, so the answer does not depend on what is
    // drawn.
    c->min_distance = c->max_distance = distance;
    return c;
}

// With the defaults the event is sure to fire: it is switched on, its date lies before the
// campaign's, its one condition holds and a trigger of 100 passes any roll. Each test then spoils
// just the part it is about.
template <class Event>
std::shared_ptr<Event> event_of(int country_id, int trigger = 100, int type = EventTypeConstants::repeating)
{
    auto e = std::make_shared<Event>();
    e->name = "event";
    e->country_id = country_id;
    e->flag = true;
    e->trigger = trigger;
    e->type = type;
    e->date = Date(1939, 9, 1);
    e->activate_list.extend(always());
    return e;
}

// The helpers put an event in the master list and return the same shared object, so a test can
// still change it after it is listed. The handlers then choose from the master list into the list
// in force, and the tests compare both.
class ScriptEvents : public ::testing::Test, protected testing::PurchasingGame {
protected:
    ScriptEvents()
    {
        campaign().date = Date(1940, 5, 10);
        // Difficulty 0 lets events up to level 2 through; the tests of the level move away from
        // this.
        game().options->set_difficulty(0);
    }
    std::shared_ptr<PurchaseEvent> purchase(int country_id, int trigger = 100, int type = EventTypeConstants::repeating)
    {
        auto e = event_of<PurchaseEvent>(country_id, trigger, type);
        campaign().master_purchase_event_list.extend(e);
        return e;
    }
    std::shared_ptr<DiplomacyEvent> diplomacy(int investor, int target)
    {
        auto e = event_of<DiplomacyEvent>(investor);
        e->diplomacy_id = target;
        campaign().master_diplomacy_event_list.extend(e);
        return e;
    }
    int draws(const std::function<void()>& run)
    {
        // The sequence is copied by value before the run, so the count compares the state before
        // with the state after and leaves the game's own draws undisturbed.
        const RandomSequence before = game().rnd;
        run();
        return draws_since(before, game().rnd);
    }
};

// ------------------------------------------------------------------------------------------- selection

TEST_F(ScriptEvents, AnEmptyMasterListEmptiesTheActiveListWithoutADraw)
{
    // A leftover from an earlier turn, which must go even though there is nothing to put in its
    // place.
    campaign().purchase_event_list.extend(event_of<PurchaseEvent>(C::germany));
    EXPECT_EQ(draws([&] { handle_ai_purchases(window.game, window); }), 0);
    EXPECT_TRUE(campaign().purchase_event_list.is_empty());
}

// Trigger 100 makes the roll succeed and 0 makes it fail, so no case depends on luck. A one-chance
// event leaves the master list after either roll, an until-fired one only after a success, and a
// repeating one stays; type 5, which is none of the three, is treated as repeating.
TEST_F(ScriptEvents, TheEventTypeSaysWhatStaysInTheMasterList)
{
    struct Case {
        int trigger, type;
        bool fires, stays;
    };
    const Case cases[] = {
        {100, EventTypeConstants::one_chance, true, false}, {100, EventTypeConstants::until_fired, true, false},
        {100, EventTypeConstants::repeating, true, true},   {100, 5, true, true},
        {0, EventTypeConstants::one_chance, false, false},  {0, EventTypeConstants::until_fired, false, true},
        {0, EventTypeConstants::repeating, false, true},
    };
    for (const Case& c : cases) {
        // An event left over from the case before would add its own draws and spoil the counts.
        // The list in force needs no such clearing, since each run empties it first.
        campaign().master_purchase_event_list.wipe_out();
        purchase(C::uk, c.trigger, c.type);
        // The condition's two draws and the roll.
        EXPECT_EQ(draws([&] { handle_ai_purchases(window.game, window); }), 3) << c.trigger << "/" << c.type;
        EXPECT_EQ(campaign().purchase_event_list.count(), c.fires ? 1 : 0) << c.trigger << "/" << c.type;
        EXPECT_EQ(campaign().master_purchase_event_list.count(), c.stays ? 1 : 0) << c.trigger << "/" << c.type;
    }
}

// A miss is not a failed roll: the event is turned down before the roll is made. A one-chance
// event is used because a roll of any result would remove it, so its staying proves that none took
// place.
TEST_F(ScriptEvents, AMissedEventStaysWhateverItsTypeAndIsNotRolledFor)
{
    struct Case {
        const char* why;
        std::function<void(PurchaseEvent&)> make_miss;
        int draws;
    };
    // The draws tell the order of the checks. Surrender, date and an empty condition list stop the
    // event before any draw, while the level is looked at only after the condition has taken its
    // two.
    const Case cases[] = {
        {"its country surrendered", [&](PurchaseEvent&) { country(C::uk).set_surrendered(true); }, 0},
        {"its date has not come", [](PurchaseEvent& e) { e.date = Date(1941, 1, 1); }, 0},
        {"no activate condition", [](PurchaseEvent& e) { e.activate_list.wipe_out(); }, 0},
        {"its level is beyond the difficulty", [](PurchaseEvent& e) { e.level = 3; }, 2},
    };
    for (const Case& c : cases) {
        // The surrender belongs to the country and not to the event, so it would outlast its case
        // and make the later ones miss for the wrong reason.
        country(C::uk).set_surrendered(false);
        campaign().master_purchase_event_list.wipe_out();
        auto e = purchase(C::uk, 100, EventTypeConstants::one_chance);
        c.make_miss(*e);
        EXPECT_EQ(draws([&] { handle_ai_purchases(window.game, window); }), c.draws) << c.why;
        EXPECT_TRUE(campaign().purchase_event_list.is_empty()) << c.why;
        EXPECT_EQ(campaign().master_purchase_event_list.count(), 1) << c.why;
    }
}

TEST_F(ScriptEvents, TheDifficultyPlusTwoMustReachTheLevel)
{
    struct Case {
        int difficulty, level;
        bool fires;
    };
    // The cases sit on both sides of the limit: difficulty 0 reaches level 2 but not 3, and -2
    // reaches level 0 but not 1.
    for (const Case& c :
         {Case{0, 2, true}, Case{0, 3, false}, Case{1, 3, true}, Case{-2, 0, true}, Case{-2, 1, false}}) {
        game().options->set_difficulty(c.difficulty);
        campaign().master_purchase_event_list.wipe_out();
        purchase(C::uk)->level = c.level;
        handle_ai_purchases(window.game, window);
        EXPECT_EQ(campaign().purchase_event_list.count(), c.fires ? 1 : 0) << c.difficulty << "/" << c.level;
    }
}

TEST_F(ScriptEvents, OnlyTheSideToMoveAndEventsSwitchedOnAreLookedAt)
{
    // Both events would fire and leave the master list if they were considered. No draw and a
    // count of 2 show that they are passed over before their conditions are asked.
    purchase(C::germany, 100, EventTypeConstants::one_chance);
    purchase(C::uk, 100, EventTypeConstants::one_chance)->flag = false;
    EXPECT_EQ(draws([&] { handle_ai_purchases(window.game, window); }), 0);
    EXPECT_TRUE(campaign().purchase_event_list.is_empty());
    EXPECT_EQ(campaign().master_purchase_event_list.count(), 2);
}

// The first British event fires and, being until-fired, leaves the master list. The second is
// neither rolled for nor removed, though it has only one chance, and so moves to the front. The
// French event fires as well and stays because it repeats, which makes two in each list.
TEST_F(ScriptEvents, ACountryHasOneEventInForceAndTheSecondWaits)
{
    auto first = purchase(C::uk, 100, EventTypeConstants::until_fired);
    auto second = purchase(C::uk, 100, EventTypeConstants::one_chance);
    purchase(C::france, 100);
    handle_ai_purchases(window.game, window);
    ASSERT_EQ(campaign().purchase_event_list.count(), 2);
    EXPECT_EQ(campaign().purchase_event_list.first()->country_id, C::uk);
    EXPECT_EQ(campaign().purchase_event_list.last()->country_id, C::france);
    ASSERT_EQ(campaign().master_purchase_event_list.count(), 2);
    EXPECT_EQ(campaign().master_purchase_event_list.first(), second);
}

// The master event must keep its conditions, since a repeating event is judged by them again on a
// later turn. The one in force is a separate object and has no more use for them.
TEST_F(ScriptEvents, TheEventInForceIsACopyWithoutActivateConditions)
{
    auto e = purchase(C::uk);
    handle_ai_purchases(window.game, window);
    ASSERT_EQ(campaign().purchase_event_list.count(), 1);
    const auto& copy = campaign().purchase_event_list.first();
    EXPECT_NE(copy, e);
    EXPECT_TRUE(copy->activate_list.is_empty());
    EXPECT_EQ(e->activate_list.count(), 1);
    EXPECT_EQ(copy->name, "event");
}

TEST_F(ScriptEvents, AFiredEventWithAMessageIsShownAndKeptForTheSummary)
{
    purchase(C::uk)->popup = "Tanks ordered";
    // This event fires too but is given no message, so it adds neither news nor a line to the
    // summary.
    purchase(C::france);
    handle_ai_purchases(window.game, window);
    EXPECT_EQ(window.news, std::vector<std::string>{"Tanks ordered flag 1"});
    ASSERT_EQ(window.activity_summary_list.count(), 1);
    EXPECT_EQ(window.activity_summary_list.first(), "Tanks ordered1");
}

TEST_F(ScriptEvents, DiplomacyNeedsAnInvestorAtWarAndATargetNotYetAtWar)
{
    // Norway is below the level of war and so a valid target, and Sweden is at war and is not.
    // Canada, at 60, is not yet at war and so cannot invest.
    country(C::norway).activation = 40;
    country(C::sweden).activation = Country::at_war;
    country(C::canada).activation = 60;
    diplomacy(C::uk, C::norway);
    diplomacy(C::uk, C::sweden);
    diplomacy(C::canada, C::norway);
    // What may not repeat is the pair of investor and target. France can therefore invest in
    // Norway beside the United Kingdom, whereas purchases allow one event for each country.
    diplomacy(C::uk, C::norway); // the same investor and target again
    diplomacy(C::france, C::norway);
    handle_ai_diplomacy(window.game, window);
    std::vector<std::pair<int, int>> in_force;
    for (const auto& e : campaign().diplomacy_event_list) in_force.emplace_back(e->country_id, e->diplomacy_id);
    EXPECT_EQ(in_force, (std::vector<std::pair<int, int>>{{C::uk, C::norway}, {C::france, C::norway}}));
    // Every event here is repeating, so the two that fired stay in the master list with the three
    // that did not.
    EXPECT_EQ(campaign().master_diplomacy_event_list.count(), 5);
}

TEST_F(ScriptEvents, ResearchEventsAreChosenTheSameWay)
{
    // The German event is a leftover that must be cleared. Of the two British ones the first fires
    // and leaves the master list, and the second waits because its country already has one in
    // force.
    campaign().research_event_list.extend(event_of<ResearchEvent>(C::germany));
    campaign().master_research_event_list.extend(event_of<ResearchEvent>(C::uk, 100, EventTypeConstants::until_fired));
    campaign().master_research_event_list.extend(event_of<ResearchEvent>(C::uk));
    handle_ai_research(window.game, window);
    ASSERT_EQ(campaign().research_event_list.count(), 1);
    EXPECT_EQ(campaign().research_event_list.first()->country_id, C::uk);
    EXPECT_EQ(campaign().master_research_event_list.count(), 1);
}

// ------------------------------------------------------------------------------------------- conditions

TEST_F(ScriptEvents, PlacesToKeepMustBeHeldByTheSideToMove)
{
    // These functions answer true when the condition fails, so an event that names no places gets
    // false.
    PurchaseEvent e;
    EXPECT_FALSE(game().purchase_friendly_position_condition_failure(e));
    e.friendly_position_list.extend(fixtures::position(2, 2));
    EXPECT_FALSE(game().purchase_friendly_position_condition_failure(e));
    tile(campaign(), 2, 2).control_id = C::germany;
    EXPECT_TRUE(game().purchase_friendly_position_condition_failure(e));
}

// An asked activation of 100 means at war, so 99 is not enough. Asked 0 means not at war, so 99
// passes and 100 does not. A value between them is a minimum: for 40, 39 fails and 40 holds. The
// surrender flag must match in both directions.
TEST_F(ScriptEvents, CountryConditionsAskForTheSideTheWarAndTheSurrender)
{
    struct Case {
        int activation_asked;
        bool surrendered_asked;
        int activation;
        bool surrendered;
        bool holds;
    };
    const Case cases[] = {
        {100, false, 100, false, true}, {100, false, 99, false, false}, {0, false, 99, false, true},
        {0, false, 100, false, false},  {40, false, 39, false, false},  {40, false, 40, false, true},
        {0, true, 50, true, true},      {0, true, 50, false, false},    {0, false, 50, true, false},
    };
    for (const Case& c : cases) {
        auto v = std::make_shared<VariableConditionEventStruct>();
        v->country_id = C::norway;
        v->alignment = A::neutral;
        v->activation = c.activation_asked;
        v->flag = c.surrendered_asked;
        ResearchEvent e;
        e.list.extend(v);
        // The country is set anew for each case, because both values stay on it from the case
        // before.
        country(C::norway).activation = c.activation;
        country(C::norway).set_surrendered(c.surrendered);
        EXPECT_EQ(game().research_variable_condition_failure(e), !c.holds)
            << c.activation_asked << " " << c.activation << " " << c.surrendered;
    }
    // Here the side is at odds: Germany is asked to be Allied. It goes through the diplomacy
    // check, as each kind of event has a function of its own.
    auto other_side = std::make_shared<VariableConditionEventStruct>();
    other_side->country_id = C::germany;
    other_side->alignment = A::allied;
    other_side->activation = 100;
    DiplomacyEvent e;
    e.list.extend(other_side);
    EXPECT_TRUE(game().diplomacy_variable_condition_failure(e));
}

TEST_F(ScriptEvents, TacticalConditionsFailWhenThePlaceIsThreatenedTheWayTheyName)
{
    // Each place is threatened in one way only, so a case shows which list its kind reads: 0 any
    // of them, 1 land, 2 air, 3 naval. Kind 4 reads none, so it does not fail even at a threatened
    // place.
    game().sorted_threatened_city_by_land_list.extend(MapPosition(1, 1));
    game().sorted_threatened_port_by_air_list.extend(MapPosition(3, 3));
    game().sorted_threatened_city_by_naval_list.extend(MapPosition(5, 5));
    struct Case {
        int x, y, id;
        bool fails;
    };
    const Case cases[] = {
        {1, 1, 0, true}, {3, 3, 0, true},  {5, 5, 0, true}, {2, 2, 0, false}, {1, 1, 1, true},  {1, 1, 2, false},
        {3, 3, 2, true}, {3, 3, 3, false}, {5, 5, 3, true}, {5, 5, 1, false}, {1, 1, 4, false},
    };
    for (const Case& c : cases) {
        auto t = std::make_shared<TacticalConditionEventStruct>();
        t->map_position = fixtures::position(c.x, c.y);
        t->id = c.id;
        PurchaseEvent e;
        e.tactical_condition_list.extend(t);
        EXPECT_EQ(game().purchase_tactical_condition_failure(e), c.fails) << c.x << "," << c.y << " kind " << c.id;
    }
}

TEST_F(ScriptEvents, ActivateAndCancelConditionsLookForUnitsOfASideNearThePlace)
{
    PurchaseEvent e;
    // Empty lists mean opposite things: without an activate condition the event cannot start,
    // while without a cancel condition nothing stops it.
    EXPECT_TRUE(game().purchase_position_activate_failure(e));
    EXPECT_FALSE(game().purchase_position_cancel_failure(e));

    // No Axis unit within 2 of (4, 3): "no Axis unit near" holds, "an Axis unit near" does not.
    e.activate_list.extend(units_near(A::axis, 1, 1, 2));
    e.activate_list.extend(units_near(A::axis, 0, 0, 2));
    e.activate_list.extend(always());
    // The first condition fails and the second holds, at two draws each, and the third is not
    // asked. One condition that holds is enough, and the search ends there.
    EXPECT_EQ(draws([&] { EXPECT_FALSE(game().purchase_position_activate_failure(e)); }), 4);
    // No Axis unit is near, so this condition holds, and a cancel condition that holds is what
    // makes the check fail.
    e.cancel_list.extend(units_near(A::axis, 0, 0, 2));
    EXPECT_TRUE(game().purchase_position_cancel_failure(e));

    // Through the rules object, so that its index of units learns of the corps.
    game().add_unit(fixtures::unit(country(C::germany), UnitIdConstants::corps, ""), MapPosition(5, 3));
    // Positions count from 1, so this removes the condition that holds everywhere and leaves the
    // answer to the two about the Axis.
    e.activate_list.remove_i_th(3);
    // With the corps one tile away the first condition now holds, so the search ends after its two
    // draws.
    EXPECT_EQ(draws([&] { EXPECT_FALSE(game().purchase_position_activate_failure(e)); }), 2);
    EXPECT_FALSE(game().purchase_position_cancel_failure(e));
    // What remains asks for no Axis unit near, which the corps has made false, so no activate
    // condition is left that holds.
    e.activate_list.remove_i_th(1);
    EXPECT_TRUE(game().purchase_position_activate_failure(e));
}

// The condition names Germany but the only corps near is Italian. It still counts, because units
// are matched by the side and not by the country.
TEST_F(ScriptEvents, AConditionCountsTheWholeSideWhateverCountryItNames)
{
    place_unit(campaign(), 5, 3, C::italy, UnitIdConstants::corps);
    auto c = units_near(A::axis, 1, 1, 2);
    c->country_id = C::germany;
    DiplomacyEvent e;
    e.activate_list.extend(c);
    EXPECT_FALSE(game().diplomacy_position_activate_failure(e));
}

} // namespace computer_script_events_test
} // namespace qvk
