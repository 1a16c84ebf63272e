// Plan removals: which plans of the side to move go and why, which are renewed, and the planning log.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ai/passes/plan_passes.h"
#include "ai/plan_pass_fixture.h"
#include "model/transport.h"
#include "support/political_alignments.h"

namespace qvk {
namespace plan_removals_test {

// Each case starts from plans that would survive, spoils one condition, runs the removal pass and
// asks whether the plan is still in the campaign's list. The logging cases also read back the file
// that the pass writes below the fixture's folder.
class PlanRemovals : public testing::PlanPassTest {
protected:
    // The log prints the campaign date above the removals, so the date is fixed here for the exact
    // text comparison: it appears there as 05/10/1940.
    PlanRemovals() { campaign->set_date(Date(1940, 5, 10)); }

    // A plan that passes every test of its kind unless the case changes it: a unit of each needed type.
    std::shared_ptr<PlanEvent> healthy(int plan_id, std::pair<int, int> goal = {6, 1})
    {
        auto made = plan(C::germany, plan_id, {goal}, 0, {{0, 0}});
        // Lengths of ten keep the time tests from ending the plan, and the size of 1 keeps it from
        // counting as empty. Units still have to be added with serve for the kinds that need them.
        made->length = 10;
        made->build_length = 10;
        made->size = 1;
        return made;
    }
    void serve(const std::shared_ptr<PlanEvent>& served, int x, int y, int type)
    {
        // A unit is made only on an empty tile, so a loop can call this each round and just point
        // the same unit at the new plan. A unit already there stays, whatever type is asked for.
        if (!campaign->unit_map.item(x, y)) unit(x, y, C::germany, type);
        // The plan map is written directly, which leaves the plan's size as the case set it.
        campaign->plan_map.put(served, x, y);
    }
    bool listed(const std::shared_ptr<PlanEvent>& p) const { return campaign->plan_event_list.has(p); }
    std::string log_text() const
    {
        std::ifstream in(folder.native() / "DEBUGLOGS" / "planning.log");
        std::stringstream text;
        // If the log does not exist, the stream copies nothing and the result is an empty string,
        // so callers need no check of their own.
        text << in.rdbuf();
        return text.str();
    }
    // The lines the pass appended after the header.
    std::string removals() const
    {
        const std::string text = log_text();
        const std::string marker = "REMOVED PLANS \n=============\n";
        const size_t at = text.find(marker);
        // A missing header gives a text of its own, so it cannot be mistaken for a header with no
        // removals below it.
        return at == std::string::npos ? "(no header)" : text.substr(at + marker.size());
    }
};

TEST_F(PlanRemovals, GoalsWonOrLostEndTheirPlans)
{
    town(6, 1); // a British city
    town(2, 1); // a German city
    // The same goal can decide opposite ways: an offensive ends once its town is German, a
    // defensive once its town is British. Build-ups for a landing, garrisons and fleets are kept
    // on 7,1, where there is no resource at all.
    struct Case {
        int plan_id;
        std::pair<int, int> goal;
        bool removed;
    } cases[] = {
        {P::offensive, {6, 1}, false},
        {P::offensive, {2, 1}, true}, // achieved: own city
        {P::offensive, {7, 1}, true}, // no goal resource
        {P::build_up_offensive, {6, 1}, false},
        {P::build_up_offensive, {7, 1}, true},
        {P::defensive, {2, 1}, false},
        {P::defensive, {6, 1}, true}, // lost: the enemy's
        {P::defensive, {3, 1}, true},
        {P::build_up_transport, {6, 1}, true},
        {P::transport, {2, 1}, false},
        {P::transport, {7, 1}, true},
        {P::fortify, {3, 2}, false},
        {P::fortify, {2, 1}, true}, // something stands built there
        {P::fortify, {6, 2}, true}, // the enemy holds the tile
        {P::build_up_amphibious, {7, 1}, false},
        {P::garrison, {7, 1}, false},
        {P::fleet, {7, 1}, false},
    };
    for (const Case& c : cases) {
        campaign->plan_event_list.wipe_out();
        auto p = healthy(c.plan_id, c.goal);
        // A corps and both kinds of transport serve the plan, so no row can lose it for want of a
        // unit type and the goal alone decides.
        serve(p, 0, 1, U::corps);
        serve(p, 0, 2, U::transport);
        serve(p, 0, 3, U::amphibious_transport);
        handle_plan_removals(window.game, window);
        EXPECT_EQ(!listed(p), c.removed) << c.plan_id << " at " << c.goal.first << "," << c.goal.second;
    }
}

TEST_F(PlanRemovals, AnOffensiveOnACountryNotAtWarIsOver)
{
    town(6, 1);
    auto p = healthy(P::offensive);
    serve(p, 0, 1, U::corps);
    // The goal is still a British city and a corps still serves, which is enough to keep an
    // offensive in the table above. Only the lowered activation of the goal's owner ends this one.
    campaign->country_array.item(C::uk)->activation = 50;
    handle_plan_removals(window.game, window);
    EXPECT_FALSE(listed(p));
}

TEST_F(PlanRemovals, TheBalanceTestIsStrictAndSkipsAZeroDivisor)
{
    town(6, 1);
    // An offensive compares defence divided by threat with its cancel ratio, a defensive threat
    // divided by defence. So 1/4 = 0.25 is below 0.5 and ends the offensive, while 2/4 = 0.5 only
    // equals it and does not. With a divisor of 0 the comparison is left out.
    struct Case {
        int plan_id;
        float defence, threat, cancel;
        bool removed;
    } cases[] = {
        {P::offensive, 1.0f, 4.0f, 0.5f, true},  {P::offensive, 2.0f, 4.0f, 0.5f, false},
        {P::offensive, 0.0f, 0.0f, 0.5f, false}, {P::defensive, 4.0f, 1.0f, 0.5f, true},
        {P::defensive, 0.0f, 3.0f, 9.0f, false}, {P::defensive, 4.0f, 2.0f, 0.5f, false},
    };
    for (const Case& c : cases) {
        campaign->plan_event_list.wipe_out();
        // Each kind gets a goal that passes its own goal test, a German town to defend or a
        // British one to attack, leaving the ratio to decide.
        auto p = healthy(c.plan_id, c.plan_id == P::defensive ? std::pair{2, 1} : std::pair{6, 1});
        town(2, 1);
        serve(p, 0, 1, U::corps);
        p->tactical_defence = c.defence;
        p->tactical_threat = c.threat;
        p->cancel_ratio = c.cancel;
        handle_plan_removals(window.game, window);
        EXPECT_EQ(!listed(p), c.removed) << c.plan_id << " " << c.defence << "/" << c.threat;
    }
}

TEST_F(PlanRemovals, TimeRenewsBuildUpsAndGarrisonsAndEndsOperations)
{
    town(6, 1);
    auto build_up = healthy(P::build_up_offensive);
    // At 3 turns of 3 a build-up is left as it is, with its ratio intact. Only beyond its length,
    // at 4 of 3 in the next plan, does it start over, with turns and start ratio both back at 0.
    build_up->build_length = 3;
    build_up->turns_passed = 3;
    build_up->start_ratio = 2.0f;
    auto later_build_up = healthy(P::build_up_offensive, {6, 1});
    later_build_up->country_id = C::italy;
    campaign->country_array.item(C::italy)->alignment = PoliticalAlignmentConstants::axis;
    later_build_up->build_length = 3;
    later_build_up->turns_passed = 4;
    later_build_up->start_ratio = 2.0f;
    auto garrison = healthy(P::garrison, {2, 2});
    // A garrison already starts over when the turns equal its length, here 4 of 4, one turn
    // earlier than a build-up would.
    garrison->length = 4;
    garrison->turns_passed = 4;
    auto offensive = healthy(P::offensive, {6, 1});
    // The same equality, 5 of 5, ends an offensive instead of renewing it.
    offensive->length = 5;
    offensive->turns_passed = 5;
    auto overdue = healthy(P::offensive, {6, 1});
    overdue->id = P::fleet;
    overdue->length = 5;
    overdue->turns_passed = 5;
    auto past = healthy(P::transport, {2, 1});
    town(2, 1);
    past->length = 5;
    past->turns_passed = 6; // only equality ends it
    serve(build_up, 1, 0, U::corps);
    serve(later_build_up, 1, 1, U::corps);
    serve(offensive, 1, 2, U::corps);
    serve(past, 1, 3, U::corps);

    handle_plan_removals(window.game, window);
    EXPECT_TRUE(listed(build_up));
    EXPECT_EQ(build_up->turns_passed, 3);
    EXPECT_FLOAT_EQ(build_up->start_ratio, 2.0f);
    EXPECT_TRUE(listed(later_build_up));
    EXPECT_EQ(later_build_up->turns_passed, 0);
    EXPECT_FLOAT_EQ(later_build_up->start_ratio, 0.0f);
    EXPECT_TRUE(listed(garrison));
    EXPECT_EQ(garrison->turns_passed, 0);
    EXPECT_FALSE(listed(offensive));
    EXPECT_FALSE(listed(overdue));
    EXPECT_TRUE(listed(past));
}

TEST_F(PlanRemovals, SizeAndUnitTests)
{
    town(6, 1);
    town(2, 1);
    auto empty_garrison = healthy(P::garrison, {2, 1});
    empty_garrison->size = 0;
    auto empty_fortify = healthy(P::fortify, {3, 3});
    empty_fortify->size = 0;
    // Anti-air counts for a transport plan only together with a ship: this plan has both and
    // stays, the next has the anti-air unit alone and goes. Both have a German town as goal, so
    // the goal test plays no part.
    auto shipped_anti_air = healthy(P::transport, {2, 1});
    serve(shipped_anti_air, 1, 0, U::anti_air);
    serve(shipped_anti_air, 1, 1, U::transport);
    auto anti_air_without_ship = healthy(P::transport, {2, 2});
    town(2, 2);
    serve(anti_air_without_ship, 1, 2, U::anti_air);
    auto artillery_offensive = healthy(P::offensive, {6, 1});
    serve(artillery_offensive, 1, 3, U::artillery);
    auto partisans_offensive = healthy(P::offensive, {6, 1});
    partisans_offensive->country_id = C::italy;
    campaign->country_array.item(C::italy)->alignment = PoliticalAlignmentConstants::axis;
    // The unit is placed by hand because serve makes German units only. Partisans are enough to
    // keep an offensive, whereas the artillery of the plan before is not.
    unit(3, 0, C::italy, U::partisans);
    campaign->plan_map.put(partisans_offensive, 3, 0);

    handle_plan_removals(window.game, window);
    EXPECT_TRUE(listed(empty_garrison));
    EXPECT_FALSE(listed(empty_fortify));
    EXPECT_TRUE(listed(shipped_anti_air));
    EXPECT_FALSE(listed(anti_air_without_ship));
    EXPECT_FALSE(listed(artillery_offensive));
    EXPECT_TRUE(listed(partisans_offensive));
}

TEST_F(PlanRemovals, TheOtherSidesPlansAreLeftAlone)
{
    auto british = plan(C::uk, P::offensive, {{2, 2}}); // no resource, no units: it would fail everything
    handle_plan_removals(window.game, window);
    EXPECT_TRUE(listed(british));
}

TEST_F(PlanRemovals, EachRemovalIsLoggedWithItsReasonUnderTheDate)
{
    town(6, 1);
    window.debug_logs = true;
    auto kept = healthy(P::offensive);
    serve(kept, 0, 1, U::corps);
    // No unit serves this plan either, yet it gets a single line, the one for its goal. The goal
    // is therefore tested before the units, and a plan is logged once, with the first reason
    // found.
    auto no_goal = healthy(P::offensive, {7, 2});
    auto no_units = healthy(P::offensive);
    no_units->country_id = C::italy;
    campaign->country_array.item(C::italy)->alignment = PoliticalAlignmentConstants::axis;
    handle_plan_removals(window.game, window);
    EXPECT_EQ(removals(), "\n05/10/1940\n|O|a Germany:  Offensive -> 7,2\n|U| Italy:  Offensive -> 6,1\n");
    EXPECT_TRUE(listed(kept));

    // The date line belongs to a pass that removes something, so a second pass on the same day
    // must leave the text exactly as it was.
    handle_plan_removals(window.game, window); // nothing more to remove: nothing more written
    EXPECT_EQ(removals(), "\n05/10/1940\n|O|a Germany:  Offensive -> 7,2\n|U| Italy:  Offensive -> 6,1\n");
}

TEST_F(PlanRemovals, WithoutDebugLogsOrAComputerPlayerNothingIsWritten)
{
    // The first round has a computer player but no debug logs, the second has logs but no computer
    // player. The plan goes in both, so the removals themselves depend on neither setting.
    for (bool logs : {false, true}) {
        window.debug_logs = logs;
        game().options->ai = !logs;
        auto no_goal = healthy(P::offensive, {7, 2});
        handle_plan_removals(window.game, window);
        EXPECT_FALSE(listed(no_goal));
    }
    EXPECT_FALSE(std::filesystem::exists(folder.native() / "DEBUGLOGS" / "planning.log"));
}

} // namespace plan_removals_test
} // namespace qvk
