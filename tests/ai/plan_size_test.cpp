// Whether a plan's country has the units to fill it: engineers for a fortification, free fighting land units
// for an offensive build-up, ships and the troops they could carry for a landing, warships for a fleet.
#include "ai/plan_pass_fixture.h"
#include "model/engineers.h"

namespace qvk {
namespace plan_size_test {

// Each case describes a plan that is never put into play, arranges units on the map and asks the
// game whether that plan would fail for want of them. Only the units and the plans they already
// serve change the answer, so these have to be cleared wherever a loop repeats the question.
class PlanSize : public testing::PlanPassTest {
protected:
    using PlanPassTest::PlanPassTest;

    // A plan not in play, as a template of the campaign would be: the units it wants in `size`.
    PlanEvent wanting(int plan_id, int size, std::pair<int, int> goal, std::vector<std::pair<int, int>> more = {})
    {
        PlanEvent made;
        made.country_id = C::germany;
        made.id = plan_id;
        // The check takes the wanted number from size, whereas plans in play carry it in
        // initial_size.
        made.size = size;
        made.goal_position_list.extend(fixtures::position(goal.first, goal.second));
        for (auto [x, y] : more) made.friendly_position_list.extend(fixtures::position(x, y));
        return made;
    }
    bool fails(const PlanEvent& p) { return game().plan_size_failure(p); }
};

TEST_F(PlanSize, GarrisonsAndOperationsNeverFail)
{
    // No unit stands on the map and five are wanted, so these kinds pass because they are not
    // counted at all, not because they have enough.
    for (int id : {P::garrison, P::offensive, P::defensive, P::amphibious, P::transport, P::amphibious_minor,
                   P::transport_minor, P::fleet})
        EXPECT_FALSE(fails(wanting(id, 5, {6, 1}, {{1, 1}}))) << id;
    EXPECT_FALSE(fails(wanting(P::build_up_offensive, 0, {6, 1}))) << "wanting nothing";
}

TEST_F(PlanSize, AFortificationCountsEngineersFreeToBuild)
{
    // Two engineers are wanted and the first are free in each row, so the result depends wholly on
    // whether the second count.
    struct Case {
        const char* what;
        int serving; // the plan kind the second engineers serve, or -1
        bool building, italian, fails;
    } cases[] = {
        {"two free engineers", -1, false, false, false},
        {"one already building", -1, true, false, true},
        {"one serving another fortification", P::fortify, false, false, true},
        {"one serving an offensive: steal plays no part", P::offensive, false, false, false},
        {"one of another country", -1, false, true, true},
    };
    for (const Case& c : cases) {
        campaign->plan_event_list.wipe_out();
        // The tiles are empty in the first round, hence the test before removing. Without the
        // clearing, units of an earlier row would be left in the way of the new ones.
        for (auto [x, y] : std::vector<std::pair<int, int>>{{3, 1}, {1, 1}, {2, 2}})
            if (campaign->unit_map.item(x, y)) game().remove_unit(MapPosition(x, y));
        unit(3, 1, C::germany, U::engineers);
        auto second = std::dynamic_pointer_cast<Engineers>(unit(1, 1, c.italian ? C::italy : C::germany, U::engineers));
        if (c.building) second->set_fortification_start_date(std::make_shared<Date>(1940, 1, 1));
        if (c.serving >= 0) game().add_entry_to_plan(MapPosition(1, 1), *plan(C::germany, c.serving, {{7, 1}}));
        unit(2, 2, C::germany, U::corps); // not engineers
        EXPECT_EQ(fails(wanting(P::fortify, 2, {2, 1})), c.fails) << c.what;
    }
}

TEST_F(PlanSize, UnitsGuardingAThreatenedTownDoNotCount)
{
    // A city holds its unit back for either of two reasons: it is on the list of threatened
    // cities, or an enemy corps stands beside it. On open ground and on an oil field both apply
    // and the army still counts.
    struct Case {
        const char* what;
        int resource; // -1 for none
        bool threatened, enemy_beside, fails;
    } cases[] = {
        {"on open ground", -1, true, true, false},
        {"in a threatened city", R::city, true, false, true},
        {"in a city an enemy corps can reach", R::city, false, true, true},
        {"in a safe city", R::city, false, false, false},
        {"on an oil field the enemy can reach", R::oil, true, true, false},
    };
    for (const Case& c : cases) {
        for (auto [x, y] : std::vector<std::pair<int, int>>{{4, 1}, {5, 1}})
            if (campaign->unit_map.item(x, y)) game().remove_unit(MapPosition(x, y));
        // The town of the previous row has to go, or the army would still be standing in it when a
        // row without a resource is tested.
        campaign->resource_map.put(nullptr, 4, 1);
        game().sorted_threatened_city_by_land_list.wipe_out();
        unit(4, 1, C::germany, U::army);
        if (c.resource >= 0) town(4, 1, c.resource);
        if (c.threatened) game().sorted_threatened_city_by_land_list.extend(MapPosition(4, 1));
        if (c.enemy_beside) unit(5, 1, C::uk, U::corps);
        EXPECT_EQ(fails(wanting(P::build_up_offensive, 1, {7, 1})), c.fails) << c.what;
    }
}

TEST_F(PlanSize, AnOffensiveBuildUpCountsOtherPlansUnitsAsItsStealAllows)
{
    // Setting 1 admits units of offensives, 2 those of defensives, 3 both. Units of a garrison or
    // of another offensive build-up do not count even at 3.
    struct Case {
        int serving, steal;
        bool counts;
    } cases[] = {
        {P::offensive, 0, false}, {P::offensive, 1, true},  {P::offensive, 2, false},
        {P::offensive, 3, true},  {P::defensive, 1, false}, {P::defensive, 2, true},
        {P::defensive, 3, true},  {P::garrison, 3, false},  {P::build_up_offensive, 3, false},
    };
    unit(3, 1, C::germany, U::army);
    unit(2, 1, C::germany, U::artillery); // support: never counts
    for (const Case& c : cases) {
        campaign->plan_event_list.wipe_out();
        // The army stays in place for all rows, so its tie to the previous row's plan is cut
        // before it joins the next one.
        campaign->plan_map.put(nullptr, 3, 1);
        game().add_entry_to_plan(MapPosition(3, 1), *plan(C::germany, c.serving, {{7, 2}}));
        PlanEvent build_up = wanting(P::build_up_offensive, 1, {7, 1});
        build_up.steal = c.steal;
        EXPECT_EQ(fails(build_up), !c.counts) << c.serving << " steal " << c.steal;
    }
}

TEST_F(PlanSize, ANeutralGoalIsReachedAcrossNeutralGround)
{
    for (int x = 5; x < 10; ++x)
        for (int y = 0; y < 4; ++y) testing::tile(*campaign, x, y).control_id = C::neutral;
    // The areas depend on who controls the tiles, so they are worked out again after the change
    // and before the copy used for comparison is taken.
    game().calculate_land_connection_map(false);
    const Map<int32_t> usual = game().land_connection_map;
    unit(3, 1, C::germany, U::army);

    EXPECT_FALSE(fails(wanting(P::build_up_offensive, 1, {7, 1}))) << "through the neutral land";
    // A neutral goal is checked with areas that run through neutral land. Those must not remain in
    // the shared map, where later users would take the neutral land for passable.
    EXPECT_EQ(game().land_connection_map, usual) << "the usual areas are back";

    // Columns 5 and 6 are still neutral and now separate the army from a British goal. The neutral
    // land no longer counts as a way through, so nobody is left to fill the plan.
    testing::tile(*campaign, 7, 1).control_id = C::uk; // a British goal beyond the neutral land
    EXPECT_TRUE(fails(wanting(P::build_up_offensive, 1, {7, 1})));
}

// The channel map, for ships and the troops they carry.
class SeaPlanSize : public PlanSize {
protected:
    SeaPlanSize() : PlanSize(testing::channel_map) { open_channel_port(); }
};

TEST_F(SeaPlanSize, ALandingCountsFreeShipsThenTheTroopsTheyCouldCarry)
{
    for (auto [x, y] : std::vector<std::pair<int, int>>{{4, 1}, {4, 2}, {5, 2}})
        unit(x, y, C::germany, U::amphibious_transport);
    unit(5, 1, C::germany, U::transport); // the other kind of ship
    // The ships lie at sea while this goal is on land. The copy made from it therefore gets a sea
    // tile as its last goal, which tells the check whose sea to search.
    const PlanEvent landing = wanting(P::build_up_amphibious, 3, {7, 1}, {{2, 1}});
    PlanEvent to_sea = landing;
    to_sea.goal_position_list.extend(fixtures::position(5, 3)); // the last goal is where the ships gather
    EXPECT_FALSE(fails(to_sea)) << "three free ships";

    // Two free ships remain of the three wanted, so the plan fails until the corps brings the
    // count to 2 + 1 = 3.
    game().add_entry_to_plan(MapPosition(4, 1), *plan(C::germany, P::fleet, {{5, 0}}, 0, {{4, 1}}));
    EXPECT_TRUE(fails(to_sea)) << "a ship serving a plan does not count";
    unit(2, 1, C::germany, U::corps); // beside the port: it can board
    EXPECT_FALSE(fails(to_sea));

    // Ships of the other kind do not help: two amphibious transports are still free, yet only the
    // plain transport and the corps count, 2 of 3. The army makes it three.
    PlanEvent shipping = wanting(P::build_up_transport, 3, {5, 3}, {{2, 1}});
    EXPECT_TRUE(fails(shipping)) << "one transport and the corps";
    unit(2, 2, C::germany, U::army);
    EXPECT_FALSE(fails(shipping));
}

TEST_F(SeaPlanSize, AFleetCountsFreeWarshipsOnly)
{
    unit(4, 1, C::germany, U::transport);
    unit(4, 2, C::germany, U::amphibious_transport);
    unit(5, 1, C::germany, U::cruiser);
    unit(5, 2, C::germany, U::sub);
    const PlanEvent fleet = wanting(P::build_up_fleet, 2, {5, 0}, {{4, 1}});
    EXPECT_FALSE(fails(fleet));
    // Of the two warships only the cruiser is left, 1 of 2. The transport and the amphibious
    // transport are free but cannot make up for the submarine.
    game().add_entry_to_plan(MapPosition(5, 2), *plan(C::germany, P::fleet, {{5, 0}}, 0, {{4, 1}}));
    EXPECT_TRUE(fails(fleet));
}

} // namespace plan_size_test
} // namespace qvk
