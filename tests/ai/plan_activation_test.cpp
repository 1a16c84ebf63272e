// The campaign's plan templates fired into the computer's plans: which fire, how they are announced, which
// stay for another time, and the first units each kind takes.
#include <functional>

#include "ai/firing_plan_template.h"
#include "ai/passes/plan_assignment_passes.h"
#include "ai/plan_pass_fixture.h"
#include "events/activation_2_condition_event_struct.h"
#include "events/global_variable_struct.h"
#include "events/link_struct.h"
#include "model/engineers.h"
#include "support/political_alignments.h"

namespace qvk {
namespace plan_activation_test {

// A test adds templates with master(), runs the pass with activate() and reads the resulting
// copies with fired(). Units and towns have to be placed before activate(), because the unit list
// is gathered at that call.
class PlanActivation : public testing::PlanPassTest {
protected:
    PlanActivation() { campaign->set_date(Date(1940, 5, 10)); }
    explicit PlanActivation(const std::vector<std::string>& rows) : PlanPassTest(rows)
    {
        campaign->set_date(Date(1940, 5, 10));
    }

    // A template of Germany that fires whenever it is tried, wanting `size` first units of at most 9.
    std::shared_ptr<PlanEvent> master(int plan_id, int size, std::vector<std::pair<int, int>> goals,
                                      std::vector<std::pair<int, int>> friendly = {}, const std::string& popup = "")
    {
        // The template is already in the master list when it is returned, so tests change it in
        // place through the shared pointer before calling activate().
        auto made = testing::firing_plan_template(*campaign, plan_id, goals, popup);
        made->size = size;
        // The 9 differs from the sizes used in the tests, so a copy's initial_size shows whether
        // it was kept from the template or set anew.
        made->initial_size = 9;
        for (auto [x, y] : friendly) made->friendly_position_list.extend(fixtures::position(x, y));
        return made;
    }
    void activate() { plan_assignment::activate_master_plans(game(), window, game().unit_position_list()); }
    std::shared_ptr<PlanEvent> fired(int i = 1) const
    {
        // Counting starts at 1 and covers all plans in play, including those a test listed itself:
        // with two plans listed beforehand the first fired one is fired(3). Too few plans give
        // null.
        return campaign->plan_event_list.count() >= i ? campaign->plan_event_list.i_th(i) : nullptr;
    }
};

TEST_F(PlanActivation, AFiredTemplateIsAnnouncedCopiedAndGivenItsNearestUnits)
{
    // The goal needs a resource on it, otherwise an offensive template waits.
    town(7, 1);
    auto case_yellow = master(P::build_up_offensive, 2, {{7, 1}}, {{3, 1}}, "Case Yellow");
    // Two places are to be filled. The corps at (3, 1) and the army at (4, 1) are nearest to the
    // friendly position (3, 1), so the corps at (1, 2) goes without, although the artillery at (2,
    // 2) is passed over.
    unit(1, 2, C::germany, U::corps);
    unit(4, 1, C::germany, U::army);
    unit(3, 1, C::germany, U::corps);
    unit(2, 2, C::germany, U::artillery); // support: not a first unit

    activate();
    ASSERT_EQ(campaign->plan_event_list.count(), 1);
    const auto plan = fired();
    EXPECT_NE(plan, case_yellow) << "a copy";
    EXPECT_EQ(plan->id, P::build_up_offensive);
    // The copy drops the activate conditions while the template keeps its own, which it needs to
    // be tried again later.
    EXPECT_TRUE(plan->activate_list.is_empty());
    EXPECT_EQ(case_yellow->activate_list.count(), 1);
    EXPECT_EQ(plan->size, 2);
    // The copy's initial_size becomes 2, the number of units taken, in place of the template's 9.
    EXPECT_EQ(plan->initial_size, 2);
    EXPECT_EQ(plan_at(3, 1), plan.get());
    EXPECT_EQ(plan_at(4, 1), plan.get());
    EXPECT_EQ(plan_at(1, 2), nullptr) << "the farthest: no room left";
    EXPECT_EQ(plan_at(2, 2), nullptr);
    EXPECT_EQ(window.news, std::vector<std::string>{"Case Yellow flag " + std::to_string(C::germany)});
    ASSERT_EQ(window.activity_summary_list.count(), 1);
    // The summary entry joins the popup and the country's number without a space, unlike the line
    // told to the window.
    EXPECT_EQ(window.activity_summary_list.first(), "Case Yellow" + std::to_string(C::germany));
    EXPECT_TRUE(campaign->master_plan_event_list.has(case_yellow)) << "a repeating template stays";

    activate(); // its copy is in play: it does not fire again
    EXPECT_EQ(campaign->plan_event_list.count(), 1);
    EXPECT_EQ(window.activity_summary_list.count(), 1);
}

TEST_F(PlanActivation, TheTemplatesTypeDecidesWhetherItStays)
{
    // Trigger 100 fires and trigger 0 does not, so the rows separate firing from staying:
    // one_chance leaves the list either way, type 1 leaves only after it has fired, and a
    // repeating template stays.
    struct Case {
        int type, trigger;
        bool fires, stays;
    } cases[] = {
        {EventTypeConstants::one_chance, 100, true, false},
        {1, 100, true, false},
        {EventTypeConstants::repeating, 100, true, true},
        {EventTypeConstants::one_chance, 0, false, false},
        {1, 0, false, true},
    };
    for (const Case& c : cases) {
        // Both lists are emptied each round. A garrison left in play from the round before would
        // be a copy of the next template and keep it from firing.
        campaign->plan_event_list.wipe_out();
        campaign->master_plan_event_list.wipe_out();
        // With size 0 the garrison asks for no units, so it can fire on a map where none are
        // placed.
        auto garrison = master(P::garrison, 0, {{2, 1}});
        garrison->type = c.type;
        garrison->trigger = c.trigger;
        activate();
        EXPECT_EQ(campaign->plan_event_list.count(), c.fires ? 1 : 0) << c.type << " " << c.trigger;
        EXPECT_EQ(campaign->master_plan_event_list.has(garrison), c.stays) << c.type << " " << c.trigger;
    }
    EXPECT_TRUE(window.news.empty()) << "no popup, no announcement";
}

TEST_F(PlanActivation, ATemplateWaitsUntilAllItsTestsHold)
{
    town(7, 1);
    town(2, 2, R::city); // a German city
    // Each case spoils one thing in a template that would otherwise fire. The goal at (2, 2) is
    // the German city placed above, (8, 1) holds no resource, and size 3 asks for one unit more
    // than the two on the map.
    struct Case {
        const char* what;
        std::function<void(PlanEvent&)> change;
    } cases[] = {
        {"switched off", [](PlanEvent& t) { t.flag = false; }},
        {"no activate condition", [](PlanEvent& t) { t.activate_list.wipe_out(); }},
        {"dated tomorrow", [](PlanEvent& t) { t.date = Date(1940, 5, 11); }},
        {"above the difficulty", [](PlanEvent& t) { t.level = 3; }},
        {"the decision not taken", [](PlanEvent& t) { t.link->make_link(1, 0); }},
        {"the other side's", [](PlanEvent& t) { t.country_id = C::uk; }},
        {"aimed at an own city",
         [](PlanEvent& t) { t.goal_position_list.first()->y = 2, t.goal_position_list.first()->x = 2; }},
        {"aimed at no resource", [](PlanEvent& t) { t.goal_position_list.first()->x = 8; }},
        {"more units than there are", [](PlanEvent& t) { t.size = 3; }},
    };
    unit(3, 1, C::germany, U::corps);
    unit(4, 1, C::germany, U::army);
    for (const Case& c : cases) {
        // The waiting template of the last round is still in the master list and would be tried
        // again beside the new one.
        campaign->master_plan_event_list.wipe_out();
        auto waiting = master(P::build_up_offensive, 2, {{7, 1}}, {{3, 1}});
        c.change(*waiting);
        activate();
        EXPECT_EQ(campaign->plan_event_list.count(), 0) << c.what;
        EXPECT_TRUE(campaign->master_plan_event_list.has(waiting)) << c.what;
    }
    campaign->master_plan_event_list.wipe_out();
    // One unspoilt template stays through the three country checks. That it fires at the end shows
    // that the earlier refusals came from the country's state and did not use the template up.
    master(P::build_up_offensive, 2, {{7, 1}}, {{3, 1}});
    campaign->country_array.item(C::germany)->surrendered = true;
    activate();
    EXPECT_EQ(campaign->plan_event_list.count(), 0) << "a surrendered country";
    campaign->country_array.item(C::germany)->surrendered = false;
    campaign->country_array.item(C::germany)->activation = 90;
    activate();
    EXPECT_EQ(campaign->plan_event_list.count(), 0) << "a country not at war builds up no offensive";
    campaign->country_array.item(C::germany)->activation = Country::at_war;
    activate();
    EXPECT_EQ(campaign->plan_event_list.count(), 1) << "all tests hold again";
}

TEST_F(PlanActivation, AGarrisonTakesItsGoalsUnitsFromFleetsAndOperationsOnly)
{
    // These two plans are listed first and therefore hold places 1 and 2; their last argument is
    // the initial_size of 5 that the checks below count down from.
    auto build_up = plan(C::germany, P::build_up_offensive, {{7, 1}}, 5);
    auto offensive = plan(C::germany, P::offensive, {{7, 2}}, 5);
    unit(2, 1, C::germany, U::corps);
    game().add_entry_to_plan(MapPosition(2, 1), *build_up);
    unit(3, 1, C::germany, U::army);
    game().add_entry_to_plan(MapPosition(3, 1), *offensive);
    // The three goals cover three cases: (2, 1) holds a unit of a build-up, (3, 1) one of an
    // operation, and (4, 1) is empty. Only the second yields a unit, so the garrison ends with
    // size 1.
    master(P::garrison, 0, {{2, 1}, {3, 1}, {4, 1}});

    activate();
    const auto garrison = fired(3);
    ASSERT_NE(garrison, nullptr);
    EXPECT_EQ(plan_at(2, 1), build_up.get());
    EXPECT_EQ(plan_at(3, 1), garrison.get());
    // Losing the army lowers both numbers of the offensive: initial_size from 5 to 4, and size
    // from the 1 gained on entry back to 0.
    EXPECT_EQ(offensive->initial_size, 4);
    EXPECT_EQ(offensive->size, 0);
    EXPECT_EQ(garrison->size, 1);
    EXPECT_EQ(garrison->initial_size, 9) << "a garrison keeps the template's";
}

TEST_F(PlanActivation, AFortificationNeedsOpenOwnGroundAndTakesFreeEngineers)
{
    unit(3, 1, C::germany, U::engineers);
    master(P::fortify, 1, {{2, 1}}, {{1, 1}});
    activate();
    ASSERT_NE(fired(), nullptr);
    EXPECT_EQ(plan_at(3, 1), fired().get());

    campaign->plan_event_list.wipe_out();
    // Emptying the plan list leaves plan_map untouched, so the engineers' cell is cleared by hand
    // to make them free again. The fortification is then the one thing that can stop the template.
    campaign->plan_map.put(nullptr, 3, 1);
    testing::place_resource(*campaign, 2, 1, R::fortification);
    activate();
    EXPECT_EQ(fired(), nullptr) << "something stands built there already";
}

// The channel map, for ships and the troops they carry.
class SeaPlanActivation : public PlanActivation {
protected:
    // The port is opened in the body, after the base constructors have built the campaign from the
    // map rows.
    SeaPlanActivation() : PlanActivation(testing::channel_map) { open_channel_port(); }
};

TEST_F(SeaPlanActivation, ALandingTakesItsFreeShipsFirstAndSteersThemByItsGoals)
{
    unit(4, 2, C::germany, U::amphibious_transport);
    unit(5, 2, C::germany, U::amphibious_transport);
    unit(5, 1, C::germany, U::amphibious_transport);
    // This ship is already taken by a fleet plan, which also fills the first place in the list, so
    // the landing is read as fired(2).
    game().add_entry_to_plan(MapPosition(5, 1), *plan(C::germany, P::fleet, {{5, 0}}, 0, {{5, 1}}));
    unit(2, 1, C::germany, U::corps);
    unit(1, 1, C::germany, U::army);
    // Three places are wanted: the two free ships take the first two, and the last goes to the
    // corps at (2, 1), which stands on the friendly position itself, leaving the army at (1, 1)
    // without a plan.
    master(P::build_up_amphibious, 3, {{7, 1}, {5, 3}}, {{2, 1}});

    activate();
    const auto landing = fired(2);
    ASSERT_NE(landing, nullptr);
    EXPECT_EQ(plan_at(4, 2), landing.get());
    EXPECT_EQ(plan_at(5, 2), landing.get());
    EXPECT_NE(plan_at(5, 1), landing.get()) << "a ship of another plan";
    EXPECT_EQ(plan_at(2, 1), landing.get()) << "the nearest troops fill the last place";
    EXPECT_EQ(plan_at(1, 1), nullptr);
    const auto steer = campaign->waypoint_map.item(4, 2);
    ASSERT_NE(steer, nullptr);
    // The waypoints are the landing's goals in their given order.
    EXPECT_EQ(testing::cells(*steer), (std::vector<std::pair<int, int>>{{7, 1}, {5, 3}}));
    // Pointers are compared here: the ship has position objects of its own, so changing a waypoint
    // leaves the plan's goal as it is.
    EXPECT_NE(steer->first(), landing->goal_position_list.first()) << "its own copy";
    EXPECT_EQ(campaign->waypoint_map.item(2, 1), nullptr) << "troops get no waypoints";
}

} // namespace plan_activation_test
} // namespace qvk
