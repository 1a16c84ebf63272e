// Refilling the computer's plans: each kind takes its own units up to the number it wants, may take units
// from other plans only as its steal setting allows, and a build-up that stays short is given up.
#include "ai/passes/plan_assignment_passes.h"
#include "ai/plan_pass_fixture.h"
#include "model/engineers.h"
#include "support/political_alignments.h"

namespace qvk {
namespace plan_refills_test {

// The cases put plans and units on the fixture's small map, run one refill and read the outcome
// from three places: plan_at tells which plan holds the unit on a tile, size how many units a plan
// now has, and initial_size how many it wants. Plans, units and alignments have to be in place
// before the refill, because the pass works from that shared state.
class PlanRefills : public testing::PlanPassTest {
protected:
    using PlanPassTest::PlanPassTest;
    void refill() { plan_assignment::refill_plans(game(), game().unit_position_list()); }
};

TEST_F(PlanRefills, AGarrisonTakesTheFriendlyLandUnitsOnItsGoals)
{
    // Four goals carry a German unit of another plan and the fifth carries the Italian artillery.
    // The tile 0,1 is not among them, so the Italian corps placed there has to stay without a
    // plan.
    auto garrison = plan(C::germany, P::garrison, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {0, 0}});
    struct Holder {
        int x, plan_id;
        bool taken;
    } holders[] = {{1, P::offensive, true},
                   {2, P::build_up_fleet, true},
                   {3, P::build_up_offensive, false},
                   {4, P::amphibious, false}};
    std::vector<std::shared_ptr<PlanEvent>> old_plans;
    for (const Holder& h : holders) {
        // Each old plan wants five units, so the loss of one shows as four. The remainder gives
        // the goals rows 1, 2, 3 and 0, which keeps them distinct and on the map. Holding the
        // pointers lets the counts be read after the refill.
        old_plans.push_back(plan(C::germany, h.plan_id, {{8, h.x % 4}}, 5, {{0, 2}}));
        unit(h.x, 1, C::germany, U::corps);
        game().add_entry_to_plan(MapPosition(h.x, 1), *old_plans.back());
    }
    unit(0, 0, C::italy, U::artillery); // of another country of the side, serving an offensive
    campaign->country_array.item(C::italy)->alignment = PoliticalAlignmentConstants::axis;
    // The offensive now holds both the corps at 1,1 and this artillery. It loses both, yet the
    // number it wants falls only from 5 to 4, for the corps alone.
    game().add_entry_to_plan(MapPosition(0, 0), *old_plans[0]);
    unit(0, 1, C::italy, U::corps); // not on a goal

    refill();
    for (size_t i = 0; i < std::size(holders); ++i) {
        EXPECT_EQ(plan_at(holders[i].x, 1) == garrison.get(), holders[i].taken) << holders[i].x;
        EXPECT_EQ(old_plans[i]->initial_size, holders[i].taken ? 4 : 5) << holders[i].x;
    }
    EXPECT_EQ(plan_at(0, 0), garrison.get());
    EXPECT_EQ(old_plans[0]->initial_size, 4) << "the support unit lowers nothing";
    EXPECT_EQ(plan_at(0, 1), nullptr);
    // The corps at 1,1 and 2,1 and the artillery at 0,0 make three. The units of the two build-up
    // and landing plans that refuse to give them up are not counted, although they stand on goals.
    EXPECT_EQ(garrison->size, 3);
}

TEST_F(PlanRefills, AFortificationTakesFreeEngineersNearestItsGoalUpToItsSize)
{
    auto fortify = plan(C::germany, P::fortify, {{3, 1}}, 2);
    // Wanting zero units, this plan holds the engineers at 4,1 without looking for more. They
    // stand right beside the first plan's goal, so only their service here keeps them from being
    // picked as the nearest.
    auto other_fortify = plan(C::germany, P::fortify, {{4, 3}}, 0);
    auto building = std::dynamic_pointer_cast<Engineers>(unit(3, 2, C::germany, U::engineers));
    // The start date marks these engineers as busy. They are next to the goal as well, so it is
    // the work in progress and not the distance that rules them out.
    building->set_fortification_start_date(std::make_shared<Date>(1940, 1, 1));
    unit(4, 1, C::germany, U::engineers);
    game().add_entry_to_plan(MapPosition(4, 1), *other_fortify);
    unit(2, 1, C::germany, U::engineers);
    unit(1, 1, C::germany, U::engineers);
    unit(8, 2, C::germany, U::engineers); // farthest: no room left for it
    unit(2, 2, C::germany, U::corps);

    refill();
    EXPECT_EQ(plan_at(2, 1), fortify.get());
    EXPECT_EQ(plan_at(1, 1), fortify.get());
    EXPECT_EQ(plan_at(8, 2), nullptr);
    EXPECT_EQ(plan_at(3, 2), nullptr) << "already building";
    EXPECT_EQ(plan_at(4, 1), other_fortify.get());
    EXPECT_EQ(fortify->size, 2);
    EXPECT_TRUE(campaign->plan_event_list.has(fortify));
}

TEST_F(PlanRefills, ABuildUpThatStaysShortIsGivenUpAndTheNextPlanWaits)
{
    // Three units are wanted and the country has only the corps and the army, so the plan ends at
    // 2 of 3 and is dropped from the list.
    auto short_build_up = plan(C::germany, P::build_up_offensive, {{6, 1}}, 3);
    // The two units released by the first build-up would fit here, but this plan gets none of them
    // in the same pass. Its size of 0 shows that it was not even partly filled.
    auto next = plan(C::germany, P::build_up_offensive, {{6, 2}}, 3);
    auto zero = plan(C::germany, P::build_up_fleet, {{6, 3}}, 0, {{0, 0}});
    unit(4, 1, C::germany, U::corps);
    unit(4, 2, C::germany, U::army);

    refill();
    EXPECT_FALSE(campaign->plan_event_list.has(short_build_up));
    EXPECT_EQ(plan_at(4, 1), nullptr) << "its units are free again";
    EXPECT_TRUE(campaign->plan_event_list.has(next)) << "passed over in this pass";
    EXPECT_EQ(next->size, 0);
    EXPECT_TRUE(campaign->plan_event_list.has(zero)) << "wanting nothing, it is never short";
}

TEST_F(PlanRefills, StealingFollowsThePlansSetting)
{
    // Setting 1 opens offensives, 2 opens defensives, 3 opens both and 0 neither. The garrison's
    // corps stays out of reach under all four.
    struct Case {
        int steal;
        bool from_offensive, from_defensive;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
    for (int y = 0; y < 3; ++y) unit(3, y, C::germany, U::corps);
    for (const Case& c : cases) {
        // The three corps stay on the map between rounds while the plans are made anew, so the
        // plans of the previous round have to leave the list first.
        campaign->plan_event_list.wipe_out();
        auto offensive = plan(C::germany, P::offensive, {{7, 0}}, 4);
        auto defensive = plan(C::germany, P::defensive, {{2, 3}}, 4);
        auto garrison = plan(C::germany, P::garrison, {{0, 3}});
        // It wants just what it may take: it is kept, and shows what it took.
        auto build_up =
            plan(C::germany, P::build_up_offensive, {{5, 1}}, int(c.from_offensive) + int(c.from_defensive));
        build_up->steal = c.steal;
        // With these three entries no corps is free, so the build-up can fill up only by taking
        // from another plan. At setting 3 it wants 2 and gets the corps at 3,0 and 3,1.
        game().add_entry_to_plan(MapPosition(3, 0), *offensive);
        game().add_entry_to_plan(MapPosition(3, 1), *defensive);
        game().add_entry_to_plan(MapPosition(3, 2), *garrison);

        refill();
        ASSERT_TRUE(campaign->plan_event_list.has(build_up)) << c.steal;
        EXPECT_EQ(plan_at(3, 0) == build_up.get(), c.from_offensive) << c.steal;
        EXPECT_EQ(plan_at(3, 1) == build_up.get(), c.from_defensive) << c.steal;
        EXPECT_EQ(plan_at(3, 2), garrison.get()) << c.steal;
        EXPECT_EQ(offensive->initial_size, c.from_offensive ? 3 : 4) << c.steal;
        EXPECT_EQ(defensive->initial_size, c.from_defensive ? 3 : 4) << c.steal;
    }
}

TEST_F(PlanRefills, OperationsTakeOnlyFreeCombatUnitsOfTheirCountry)
{
    // There is room for two. The artillery and the Italian corps in column 4 are nearer the goal
    // than the units chosen, so they are passed over for their type and country, not for their
    // distance.
    auto offensive = plan(C::germany, P::offensive, {{6, 1}}, 2);
    unit(4, 1, C::germany, U::artillery); // support
    unit(4, 2, C::italy, U::corps);       // another country
    campaign->country_array.item(C::italy)->alignment = PoliticalAlignmentConstants::axis;
    unit(3, 1, C::germany, U::corps);
    unit(2, 1, C::germany, U::tank_group);
    unit(0, 1, C::germany, U::army); // no room left
    refill();
    EXPECT_EQ(plan_at(3, 1), offensive.get());
    EXPECT_EQ(plan_at(2, 1), offensive.get());
    EXPECT_EQ(plan_at(0, 1), nullptr);
    EXPECT_EQ(plan_at(4, 1), nullptr);
    EXPECT_EQ(plan_at(4, 2), nullptr);
}

TEST_F(PlanRefills, AThreatenedTownKeepsItsUnits)
{
    auto build_up = plan(C::germany, P::build_up_offensive, {{6, 1}}, 0);
    build_up->initial_size = 2;
    unit(4, 1, C::germany, U::corps);
    town(4, 1);
    // The corps at 4,1 is nearer the goal than the one at 3,2 and would be taken before it if its
    // town were not on this list. The list is read during the refill and has to be filled
    // beforehand.
    game().sorted_threatened_city_by_land_list.extend(MapPosition(4, 1));
    unit(4, 2, C::germany, U::corps);
    town(4, 2, R::oil); // oil fields are never held back
    unit(3, 2, C::germany, U::corps);
    refill();
    EXPECT_EQ(plan_at(4, 1), nullptr);
    EXPECT_EQ(plan_at(4, 2), build_up.get());
    EXPECT_EQ(plan_at(3, 2), build_up.get());
}

TEST_F(PlanRefills, TheOtherSidesPlansAreUntouched)
{
    // Five units are wanted and one is at hand, so the plan would be given up as short if the pass
    // worked on it. That it is still listed shows it was skipped.
    auto british = plan(C::uk, P::build_up_offensive, {{1, 1}}, 5);
    unit(8, 1, C::uk, U::corps);
    refill();
    EXPECT_TRUE(campaign->plan_event_list.has(british));
    EXPECT_EQ(plan_at(8, 1), nullptr);
}

// The channel map, for ships and the troops they carry.
class SeaPlanRefills : public PlanRefills {
protected:
    // The base constructor has to load the channel map first, since the port is opened on that
    // map.
    SeaPlanRefills() : PlanRefills(testing::channel_map) { open_channel_port(); }
};

TEST_F(SeaPlanRefills, AFleetBuildUpTakesFreeWarshipsOfItsSea)
{
    auto fleet = plan(C::germany, P::build_up_fleet, {{5, 0}}, 2, {{4, 1}});
    // This offensive wants nothing and merely holds the submarine, which shows that a fleet
    // build-up leaves warships serving another plan where they are.
    auto other = plan(C::germany, P::offensive, {{7, 1}}, 0);
    unit(4, 2, C::germany, U::battleship);
    unit(5, 1, C::germany, U::transport); // not a warship
    unit(5, 2, C::germany, U::sub);
    game().add_entry_to_plan(MapPosition(5, 2), *other);
    unit(5, 3, C::germany, U::cruiser);
    unit(2, 1, C::germany, U::destroyer); // on land, another "sea"
    refill();
    EXPECT_EQ(plan_at(4, 2), fleet.get());
    EXPECT_EQ(plan_at(5, 3), fleet.get());
    EXPECT_EQ(plan_at(5, 1), nullptr);
    EXPECT_EQ(plan_at(5, 2), other.get());
    EXPECT_EQ(plan_at(2, 1), nullptr);
    EXPECT_TRUE(campaign->plan_event_list.has(fleet));
}

TEST_F(SeaPlanRefills, ASeaBorneBuildUpTakesShipsOfTheGoalsSeaThenTroopsThatCanBoard)
{
    // One transport, the corps and the army add up to exactly the three wanted, so the plan is
    // full and is kept. Had either the ship or a troop unit been refused, it would have ended
    // short.
    auto shipping = plan(C::germany, P::build_up_transport, {{5, 3}}, 3, {{2, 1}});
    unit(4, 2, C::germany, U::transport);
    unit(5, 2, C::germany, U::amphibious_transport); // the other kind
    unit(2, 2, C::germany, U::corps);
    unit(1, 1, C::germany, U::army);
    unit(6, 1, C::germany, U::corps); // across the sea: no port of its land
    refill();
    EXPECT_EQ(plan_at(4, 2), shipping.get());
    EXPECT_EQ(plan_at(5, 2), nullptr);
    EXPECT_EQ(plan_at(2, 2), shipping.get());
    EXPECT_EQ(plan_at(1, 1), shipping.get());
    EXPECT_EQ(plan_at(6, 1), nullptr);
    EXPECT_EQ(campaign->waypoint_map.item(4, 2), nullptr) << "a refill sets no course";
    EXPECT_TRUE(campaign->plan_event_list.has(shipping));
}

} // namespace plan_refills_test
} // namespace qvk
