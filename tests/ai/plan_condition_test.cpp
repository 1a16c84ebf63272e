// Whether a plan of the campaign's scripts may start or must go: its friendly places, its country conditions,
// the threats to its places, and the units of a side near them.
#include <gtest/gtest.h>

#include "events/activation_2_condition_event_struct.h"
#include "events/plan_event.h"
#include "events/tactical_condition_event_struct.h"
#include "events/variable_condition_event_struct.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/unit_ids.h"

namespace qvk {
namespace plan_condition_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using A = PoliticalAlignmentConstants;

// A 10 x 6 British map with the Allies to move; the columns from 6 on are German.
class PlanConditions : public ::testing::Test {
protected:
    PlanConditions()
    {
        // The Allies are to move in every test until one flips this flag, so British ground counts
        // as the mover's own and German ground does not.
        campaign->axis_turn = false;
        for (int x = 6; x < 10; ++x)
            for (int y = 0; y < 6; ++y) {
                // Owner and controller are set together, so the tests do not depend on which of
                // the two a rule reads.
                testing::tile(*campaign, x, y).country_id = C::germany;
                testing::tile(*campaign, x, y).control_id = C::germany;
            }
    }

    // The Game is built on the first call and kept afterwards, so its random sequence runs on
    // through a test. It shares the campaign object, which lets a test change countries or the
    // side to move between calls and see the effect.
    Game& rules()
    {
        if (!game) game = fixtures::game_of(campaign);
        return *game;
    }

    static std::shared_ptr<Activation2ConditionEventStruct> near(int x, int y, Alignment alignment, int min_units,
                                                                 int max_units, int distance = 2)
    {
        auto condition = std::make_shared<Activation2ConditionEventStruct>();
        condition->map_position = fixtures::position(x, y);
        // Equal least and greatest distances leave only one possible result for the range the
        // rules draw, so the outcome does not depend on the random sequence. The draw itself still
        // takes place.
        condition->min_distance = distance;
        condition->max_distance = distance;
        condition->min_units = min_units;
        condition->max_units = max_units;
        condition->alignment = alignment;
        return condition;
    }

    // How many draws the rules object made since the snapshot (up to 8).
    int draws_since(RandomSequence snapshot)
    {
        // The snapshot is moved on one draw at a time until it continues just like the game's own
        // sequence. After two draws by the rules, steps 0 and 1 differ and step 2 matches, giving
        // 2.
        for (int draws = 0; draws <= 8; ++draws) {
            // Both sequences are compared through copies, so probing uses up no number of the game
            // or of the snapshot.
            RandomSequence probe = snapshot;
            RandomSequence now = game->rnd;
            bool same = true;
            // Three equal numbers in a row are asked for, since a single one might agree by
            // chance.
            for (int i = 0; i < 3; ++i) same = same && probe.next_real() == now.next_real();
            if (same) return draws;
            snapshot.next_real();
        }
        // No match within 8 draws gives -1, which differs from any count a test expects.
        return -1;
    }

    std::shared_ptr<Campaign> campaign = testing::uniform_campaign(10, 6);
    std::unique_ptr<Game> game;
    PlanEvent plan;
};

TEST_F(PlanConditions, APlanWithNoConditionsPassesAllButTheActivateTest)
{
    Game& g = rules();
    EXPECT_FALSE(g.plan_friendly_position_condition_failure(plan));
    EXPECT_FALSE(g.plan_variable_condition_failure(plan));
    EXPECT_FALSE(g.plan_tactical_condition_failure(plan));
    // Activation needs at least one condition that holds, so an empty list fails. For cancelling,
    // a condition that holds is what makes the plan fail, so an empty list there does no harm.
    EXPECT_TRUE(g.plan_position_activate_failure(plan));
    EXPECT_FALSE(g.plan_position_cancel_failure(plan));
}

TEST_F(PlanConditions, EveryFriendlyPositionMustBeTheSideToMoves)
{
    plan.friendly_position_list.extend(fixtures::position(1, 1));
    EXPECT_FALSE(rules().plan_friendly_position_condition_failure(plan));
    plan.friendly_position_list.extend(fixtures::position(7, 1)); // German
    EXPECT_TRUE(rules().plan_friendly_position_condition_failure(plan));
    // The list still holds both places. With the Axis to move (7, 1) is right and (1, 1) is wrong,
    // so one foreign place is enough whichever side moves.
    campaign->axis_turn = true; // now the British cell fails first
    EXPECT_TRUE(rules().plan_friendly_position_condition_failure(plan));
}

TEST_F(PlanConditions, ACountryConditionBelowWarAsksForACountryNotYetAtWar)
{
    struct Case {
        int condition_activation;
        bool condition_flag;
        Alignment country_alignment;
        int country_activation;
        bool surrendered;
        bool fails;
    };
    // With 50 asked for, activations 50 and 99 pass while 49 and 100 fail: the country must have
    // reached the value but not be at war. With 100 asked for, 99 fails and 100 passes. The
    // alignment must match, and the flag must equal the country's surrendered state in both
    // directions.
    const Case cases[] = {
        {50, false, A::neutral, 50, false, false},   {50, false, A::neutral, 99, false, false},
        {50, false, A::neutral, 49, false, true},    {50, false, A::neutral, 100, false, true},
        {100, false, A::neutral, 100, false, false}, {100, false, A::neutral, 99, false, true},
        {50, false, A::axis, 60, false, true},       {50, true, A::neutral, 60, true, false},
        {50, true, A::neutral, 60, false, true},     {50, false, A::neutral, 60, true, true},
    };
    for (const Case& c : cases) {
        // The rules read this same country object, and all three tested fields are written again
        // for each case, so nothing carries over from the case before.
        Country& sweden = *campaign->country_array.item(C::sweden);
        sweden.alignment = c.country_alignment;
        sweden.activation = c.country_activation;
        sweden.surrendered = c.surrendered;
        auto condition = std::make_shared<VariableConditionEventStruct>();
        condition->country_id = C::sweden;
        condition->alignment = A::neutral;
        condition->activation = c.condition_activation;
        condition->flag = c.condition_flag;
        plan.list.wipe_out();
        plan.list.extend(condition);
        SCOPED_TRACE(::testing::Message() << c.condition_activation << " " << c.country_activation << " "
                                          << alignment_index(c.country_alignment) << " " << c.surrendered);
        EXPECT_EQ(rules().plan_variable_condition_failure(plan), c.fails);
    }
}

TEST_F(PlanConditions, ATacticalConditionFailsOnTheThreatItNames)
{
    struct Case {
        int id;
        // A pointer to member lets each row of the table name the one threat list that is to hold
        // the place.
        PositionValueList ComputerWorkMaps::*threatened_in;
        bool fails;
    };
    using W = ComputerWorkMaps;
    // Id 0 fails on a land, air or naval threat, while 1, 2 and 3 answer to land, air and naval
    // threats respectively, with cities and ports treated alike. Id 4 does not fail even on a
    // listed land threat.
    const Case cases[] = {
        {0, &W::sorted_threatened_city_by_land_list, true},   {0, &W::sorted_threatened_port_by_air_list, true},
        {0, &W::sorted_threatened_city_by_naval_list, true},  {1, &W::sorted_threatened_port_by_land_list, true},
        {1, &W::sorted_threatened_city_by_air_list, false},   {2, &W::sorted_threatened_city_by_air_list, true},
        {2, &W::sorted_threatened_port_by_naval_list, false}, {3, &W::sorted_threatened_port_by_naval_list, true},
        {3, &W::sorted_threatened_city_by_land_list, false},  {4, &W::sorted_threatened_city_by_land_list, false},
    };
    Game& g = rules();
    for (const Case& c : cases) {
        g.make_work_maps(g.map_height, g.map_width);
        // All six lists are emptied, so the place added below is the only threat and a failure can
        // come from nowhere else.
        for (PositionValueList* list : {&g.sorted_threatened_city_by_land_list, &g.sorted_threatened_city_by_air_list,
                                        &g.sorted_threatened_city_by_naval_list, &g.sorted_threatened_port_by_land_list,
                                        &g.sorted_threatened_port_by_air_list, &g.sorted_threatened_port_by_naval_list})
            list->wipe_out();
        (g.*c.threatened_in).extend(MapPosition(2, 3));
        auto condition = std::make_shared<TacticalConditionEventStruct>();
        condition->id = c.id;
        condition->map_position = fixtures::position(2, 3); // a fresh object: compared by place
        plan.tactical_condition_list.wipe_out();
        plan.tactical_condition_list.extend(condition);
        SCOPED_TRACE(c.id);
        EXPECT_EQ(g.plan_tactical_condition_failure(plan), c.fails);
        // The plan holds this same condition object, so moving its place is enough. No threat is
        // listed at (2, 4), so even id 0 must pass.
        condition->map_position = fixtures::position(2, 4);
        EXPECT_FALSE(g.plan_tactical_condition_failure(plan));
    }
}

TEST_F(PlanConditions, PositionConditionsCountTheUnitsOfASideWithinTheDrawnRange)
{
    // Seen from (2, 0), this corps is 2 away and the next one 3 away, so ranges 1, 2 and 3 count
    // 0, 1 and 2 Axis units.
    testing::place_unit(*campaign, 2, 2, C::germany, U::corps);
    testing::place_unit(*campaign, 2, 3, C::germany, U::corps);
    struct Case {
        Alignment alignment;
        int min_units, max_units;
        int distance;
        bool holds;
    };
    // One Axis unit within 2 of (2, 0), two within 3.
    const Case cases[] = {
        {A::axis, 1, 1, 2, true},    {A::axis, 2, 2, 2, false},   {A::axis, 2, 2, 3, true},
        {A::allied, 1, 1, 3, false}, {A::axis, 0, 0, 1, true},    {A::axis, 0, 0, 2, false},
        {A::allied, 0, 0, 3, true},  {A::neutral, 0, 0, 3, true}, {A::neutral, 1, 1, 3, false},
        {A::axis, -1, -1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << alignment_index(c.alignment) << " " << c.min_units << " " << c.distance);
        plan.activate_list.wipe_out();
        plan.activate_list.extend(near(2, 0, c.alignment, c.min_units, c.max_units, c.distance));
        // The same condition serves both lists, which shows the opposite readings: when it holds,
        // activation does not fail and cancelling does.
        plan.cancel_list = plan.activate_list;
        EXPECT_EQ(rules().plan_position_activate_failure(plan), !c.holds);
        EXPECT_EQ(rules().plan_position_cancel_failure(plan), c.holds);
    }
}

TEST_F(PlanConditions, TheCountryAPositionConditionNamesIsNotRead)
{
    testing::place_unit(*campaign, 2, 1, C::germany, U::corps);
    auto condition = near(2, 0, A::axis, 1, 1);
    condition->country_id = C::italy; // no Italian unit anywhere: the German one is enough
    plan.activate_list.extend(condition);
    EXPECT_FALSE(rules().plan_position_activate_failure(plan));
}

TEST_F(PlanConditions, OnlyTheConditionsReachedDrawRandomNumbers)
{
    plan.activate_list.extend(near(2, 0, A::neutral, 0, 0)); // holds whatever stands there
    plan.activate_list.extend(near(4, 0, A::neutral, 0, 0));
    // The snapshot is taken through rules(), which builds the game. The lines below and
    // draws_since use the pointer directly and need it to exist.
    const RandomSequence before = rules().rnd;
    EXPECT_FALSE(game->plan_position_activate_failure(plan));
    EXPECT_EQ(draws_since(before), 2); // the range, then the count, of the first condition only

    plan.cancel_list.extend(near(2, 0, A::axis, 1, 1)); // no Axis unit: does not hold
    plan.cancel_list.extend(near(2, 0, A::neutral, 0, 0));
    plan.cancel_list.extend(near(2, 0, A::neutral, 0, 0));
    // A new snapshot keeps the two draws of the activate test out of this count.
    const RandomSequence before_cancel = game->rnd;
    EXPECT_TRUE(game->plan_position_cancel_failure(plan));
    // Two draws for the condition that does not hold and two for the next, which does. Reading the
    // third as well would make six.
    EXPECT_EQ(draws_since(before_cancel), 4);
}

} // namespace plan_condition_test
} // namespace qvk
