// The computer's secondary plan assignment: offensives and defences made for the units without a plan, the
// headquarters and support handed to them, and their sizes, ratios and lengths once they are new.
#include "ai/passes/plan_passes.h"
#include "ai/plan_pass_fixture.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"

namespace qvk {
namespace plan_secondary_assignment_test {

// The pass creates plans itself, so a case has no pointer to them beforehand and finds them by
// country, kind and first goal. What the units were given is then read through plan_at and
// compared with the plan found.
class SecondaryAssignment : public testing::PlanPassTest {
protected:
    // One plan of the country, kind and goal in play.
    const PlanEvent* listed(int country_id, int plan_id, int x, int y) const
    {
        // The first match is returned, or null if there is none, which is why the cases assert
        // before reading through it. The pointer does not own the plan and is good only while the
        // plan stays in the list.
        for (const auto& p : campaign->plan_event_list)
            if (p->country_id == country_id && p->id == plan_id && p->goal_position_list.first()->x == x &&
                p->goal_position_list.first()->y == y)
                return p.get();
        return nullptr;
    }
};

TEST_F(SecondaryAssignment, UnplannedUnitsAttackTheNearestEnemyTownOrHoldTheirOwn)
{
    town(7, 1); // British
    town(8, 2); // British, farther
    town(1, 1); // German
    unit(3, 1, C::germany, U::corps);
    unit(3, 2, C::germany, U::army);
    unit(2, 2, C::germany, U::tank_group);
    // Air values count half: the threat is 4 + 2/2 = 5 and the defence 3 + 3/2 = 4.5. The threat
    // is greater, so the tank group defends the German town instead of attacking. The values are
    // looked up on the unit's own tile.
    game().tactical_land_threat_map.put(4.0f, 2, 2); // threat 4 + 1 against defence 3 + 1.5
    game().tactical_air_threat_map.put(2.0f, 2, 2);
    game().tactical_land_defence_map.put(3.0f, 2, 2);
    game().tactical_air_defence_map.put(3.0f, 2, 2);
    game().tactical_land_threat_map.put(2.0f, 3, 2); // equal sums: attack
    game().tactical_land_defence_map.put(2.0f, 3, 2);
    unit(1, 2, C::germany, U::artillery); // support makes no plan
    unit(0, 3, C::italy, U::corps);       // a country not at war
    campaign->country_array.item(C::italy)->alignment = PoliticalAlignmentConstants::axis;
    campaign->country_array.item(C::italy)->activation = 50;

    handle_plan_secondary_assignment(window.game);
    const PlanEvent* attack = listed(C::germany, P::offensive, 7, 1);
    const PlanEvent* defence = listed(C::germany, P::defensive, 1, 1);
    ASSERT_NE(attack, nullptr);
    ASSERT_NE(defence, nullptr);
    EXPECT_EQ(plan_at(3, 1), attack);
    EXPECT_EQ(plan_at(3, 2), attack) << "one plan for the units of a country with one goal";
    EXPECT_EQ(plan_at(2, 2), defence);
    EXPECT_EQ(plan_at(1, 2), attack) << "no plan of its own, but support for the larger plan";
    EXPECT_EQ(plan_at(0, 3), nullptr);
    EXPECT_EQ(campaign->plan_event_list.count(), 2);
    // The corps, the army and the artillery make three. The wanted number is 2 because support is
    // not counted in it.
    EXPECT_EQ(attack->size, 3);
    EXPECT_EQ(attack->initial_size, 2);
    EXPECT_EQ(attack->length, 5);
    EXPECT_EQ(defence->length, 3);
    // The start ratio of a defence is threat over defence, 5/4.5 or about 1.11, and the cancel
    // ratio is half of that.
    EXPECT_FLOAT_EQ(defence->start_ratio, 5.0f / 4.5f);
    EXPECT_FLOAT_EQ(defence->cancel_ratio, 5.0f / 9.0f);
}

TEST_F(SecondaryAssignment, TownsWithABuildUpOrAFullOffensiveArePassedOver)
{
    town(6, 1);
    town(7, 1);
    town(8, 2);
    // From 4,1 the nearest town is the one at 6,1, then 7,1, then 8,2. The build-up closes the
    // first and the full offensive the second, so the corps gets a new plan for the farthest.
    plan(C::germany, P::build_up_offensive, {{6, 1}});
    auto full = plan(C::germany, P::offensive, {{7, 1}});
    full->size = 10; // a major's town wants no more than ten
    // A start ratio other than zero marks the plan as finished, so the pass does not treat it as
    // new and overwrite its values.
    full->start_ratio = 1.0f;
    unit(4, 1, C::germany, U::corps);
    handle_plan_secondary_assignment(window.game);
    ASSERT_NE(listed(C::germany, P::offensive, 8, 2), nullptr);
    EXPECT_EQ(plan_at(4, 1), listed(C::germany, P::offensive, 8, 2));
    EXPECT_EQ(full->size, 10);
}

TEST_F(SecondaryAssignment, AnOffensiveBelowItsOwnersLimitIsJoined)
{
    // The rows sit on either side of each limit: ten units for a major's town, three for a minor's
    // and two once the owner has surrendered. A plan one below its limit is joined, one at the
    // limit is not.
    struct Case {
        int owner;
        bool surrendered;
        int size;
        bool joined;
    } cases[] = {{C::uk, false, 9, true},      {C::uk, false, 10, false}, {C::sweden, false, 2, true},
                 {C::sweden, false, 3, false}, {C::uk, true, 1, true},    {C::uk, true, 2, false}};
    for (const Case& c : cases) {
        campaign->plan_event_list.wipe_out();
        // The whole column changes hands, so the town put at 6,1 belongs to the owner under test
        // while the one at 8,2 stays available as another goal.
        for (int y = 0; y < 4; ++y)
            testing::tile(*campaign, 6, y).country_id = testing::tile(*campaign, 6, y).control_id = c.owner;
        Country& owner = *campaign->country_array.item(c.owner);
        owner.surrendered = c.surrendered;
        // In play the record's own id holds the country's surrender worth: here one that reads as the other
        // kind of country.
        owner.id = is_minor_country_id(c.owner) ? C::uk : C::sweden;
        owner.activation = Country::at_war;
        owner.alignment = PoliticalAlignmentConstants::allied;
        town(6, 1);
        town(8, 2);
        auto target = plan(C::germany, P::offensive, {{6, 1}});
        target->size = c.size;
        target->start_ratio = 1.0f;
        if (!campaign->unit_map.item(4, 1)) unit(4, 1, C::germany, U::corps);
        // The corps is kept from the round before, so its plan has to be cleared or the pass would
        // not see it as a unit without one.
        campaign->plan_map.put(nullptr, 4, 1);
        handle_plan_secondary_assignment(window.game);
        EXPECT_EQ(plan_at(4, 1) == target.get(), c.joined) << c.owner << " " << c.size;
        owner.surrendered = false;
    }
}

TEST_F(SecondaryAssignment, NoTownNoPlan)
{
    // With neither an enemy town to attack nor one of its own to hold, the corps gives rise to no
    // plan, not even an empty one.
    unit(4, 1, C::germany, U::corps);
    handle_plan_secondary_assignment(window.game);
    EXPECT_EQ(plan_at(4, 1), nullptr);
    EXPECT_TRUE(campaign->plan_event_list.is_empty());
}

TEST_F(SecondaryAssignment, OffensivesGetTheNearestFreeHeadquartersAndSupportOfTheirCountry)
{
    town(7, 1);
    unit(4, 1, C::germany, U::corps);
    // This headquarters stands one column from the corps and the German ones three, so only its
    // country can keep it out.
    unit(3, 1, C::italy, U::hq); // nearer, but Italian
    campaign->country_array.item(C::italy)->alignment = PoliticalAlignmentConstants::axis;
    unit(1, 1, C::germany, U::hq);
    unit(1, 2, C::germany, U::hq);
    unit(2, 2, C::germany, U::artillery);
    unit(1, 0, C::germany, U::artillery);
    handle_plan_secondary_assignment(window.game);
    const PlanEvent* attack = listed(C::germany, P::offensive, 7, 1);
    ASSERT_NE(attack, nullptr);
    // One HQ when it has none, then one more by the pass that serves whatever it holds; the same for support.
    EXPECT_EQ(plan_at(1, 1), attack);
    EXPECT_EQ(plan_at(1, 2), attack);
    EXPECT_EQ(plan_at(2, 2), attack);
    EXPECT_EQ(plan_at(1, 0), attack);
    EXPECT_EQ(plan_at(3, 1), nullptr);
    EXPECT_EQ(attack->initial_size, 1) << "support does not count in the size it wants";
}

TEST_F(SecondaryAssignment, AHeadquartersInADangerousTownStays)
{
    town(7, 1);
    unit(4, 1, C::germany, U::corps);
    // The tank group is next to the headquarters at 4,2, which makes that town dangerous and holds
    // the unit there although it is the nearer one. The headquarters at 3,0 is also in a town, but
    // is free to go.
    unit(5, 2, C::uk, U::tank_group);
    town(4, 2);
    unit(4, 2, C::germany, U::hq);
    town(3, 0, R::port);
    unit(3, 0, C::germany, U::hq);
    handle_plan_secondary_assignment(window.game);
    const PlanEvent* attack = listed(C::germany, P::offensive, 7, 1);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(plan_at(4, 2), nullptr);
    EXPECT_EQ(plan_at(3, 0), attack);
}

TEST_F(SecondaryAssignment, NewPlansAreFinishedOnceAndTheirRatiosFollowTheirKind)
{
    // An offensive starts at defence over threat, 8/12, a defensive at threat over defence, 2/4.
    // If the divisor is 0 the other value stands by itself, so 12 against 0 gives 12. The cancel
    // ratio is half the start ratio in each row.
    struct Case {
        int plan_id;
        float defence, threat, start, cancel;
    } cases[] = {{P::offensive, 12.0f, 0.0f, 12.0f, 6.0f},
                 {P::offensive, 8.0f, 12.0f, 8.0f / 12.0f, 4.0f / 12.0f},
                 {P::defensive, 0.0f, 3.0f, 3.0f, 1.5f},
                 {P::defensive, 4.0f, 2.0f, 0.5f, 0.25f}};
    for (const Case& c : cases) {
        campaign->plan_event_list.wipe_out();
        auto p = plan(C::uk, c.plan_id, {{7, 1}}); // the other side's too
        p->tactical_defence = c.defence;
        p->tactical_threat = c.threat;
        auto finished = plan(C::uk, c.plan_id, {{8, 1}});
        // Its ratio is already set, so the pass leaves this plan alone: the 7 survives and the
        // length stays 0, whereas the plan beside it gets 5 or 3.
        finished->start_ratio = 7.0f;
        handle_plan_secondary_assignment(window.game);
        EXPECT_FLOAT_EQ(p->start_ratio, c.start) << c.plan_id;
        EXPECT_FLOAT_EQ(p->cancel_ratio, c.cancel) << c.plan_id;
        EXPECT_EQ(p->length, c.plan_id == P::offensive ? 5 : 3);
        EXPECT_FLOAT_EQ(finished->start_ratio, 7.0f);
        EXPECT_EQ(finished->length, 0);
    }
}

} // namespace plan_secondary_assignment_test
} // namespace qvk
