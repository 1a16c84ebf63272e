// The computer's primary plan assignment: the plans' counts rebuilt from the map with the entries that no
// longer fit dropped, and headquarters and support units handed to the plans that need them.
#include "ai/passes/plan_assignment_passes.h"
#include "ai/passes/plan_passes.h"
#include "ai/plan_pass_fixture.h"
#include "model/loop_circuit.h"
#include "model/transport.h"
#include "support/political_alignments.h"

namespace qvk {
namespace plan_primary_assignment_test {

class PrimaryAssignment : public testing::PlanPassTest {};

TEST_F(PrimaryAssignment, CountsAreRebuiltFromTheMapAndStaleEntriesGo)
{
    auto offensive = plan(C::germany, P::offensive, {{6, 1}});
    offensive->size = 7; // stale counts from an earlier step
    offensive->tactical_threat = 50.0f;
    offensive->tactical_defence = 50.0f;
    auto british = plan(C::uk, P::defensive, {{7, 1}});
    auto landing = plan(C::germany, P::transport, {{8, 3}}, 0, {{0, 3}});
    auto vanished = std::make_shared<PlanEvent>(*offensive);
    vanished->id = P::defensive; // no longer in play

    unit(1, 1, C::germany, U::corps);
    unit(2, 1, C::germany, U::artillery); // support: counted after the refill, entry kept
    unit(3, 1, C::uk, U::corps);          // changed sides since it joined
    unit(4, 1, C::germany, U::army);      // serves a plan no longer in play
    unit(0, 3, C::germany, U::anti_air);  // support of a landing without troops
    unit(7, 1, C::uk, U::army);           // the other side's plan is counted too
    for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {0, 0}})
        campaign->plan_map.put(offensive, x, y); // (0, 0) has no unit any more
    campaign->plan_map.put(vanished, 4, 1);
    campaign->plan_map.put(landing, 0, 3);
    campaign->plan_map.put(british, 7, 1);
    campaign->waypoint_map.put(std::make_shared<LinkedList<std::shared_ptr<MapPosition>>>(), 0, 2);
    campaign->waypoint_map.put(std::make_shared<LinkedList<std::shared_ptr<MapPosition>>>(), 1, 1);
    game().tactical_land_threat_map.put(2.0f, 1, 1);
    game().tactical_air_defence_map.put(4.0f, 2, 1);
    auto circuit = std::make_shared<LoopCircuit>();
    for (int i = 0; i < 2; ++i) {
        auto traveller = std::make_shared<LoopStruct>();
        traveller->plan = offensive;
        circuit->unit_list.extend(traveller);
    }
    campaign->loop_list.extend(circuit);

    handle_plan_primary_assignment(window.game, window);
    EXPECT_EQ(plan_at(1, 1), offensive.get());
    EXPECT_EQ(plan_at(2, 1), offensive.get());
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {3, 1}, {4, 1}, {0, 3}})
        EXPECT_EQ(plan_at(x, y), nullptr) << x << "," << y;
    EXPECT_EQ(offensive->size, 4) << "corps, artillery and two travellers";
    EXPECT_FLOAT_EQ(offensive->tactical_threat, 2.0f);
    EXPECT_FLOAT_EQ(offensive->tactical_defence, 2.0f) << "half the artillery tile's air defence";
    EXPECT_EQ(british->size, 1);
    EXPECT_EQ(campaign->waypoint_map.item(0, 2), nullptr);
    EXPECT_NE(campaign->waypoint_map.item(1, 1), nullptr) << "a unit still stands there";
}

TEST_F(PrimaryAssignment, LandingsAndBuildUpsGetTheNearestSuitableHeadquarters)
{
    auto build_up = plan(C::germany, P::build_up_offensive, {{6, 1}});
    unit(4, 1, C::germany, U::corps);
    campaign->plan_map.put(build_up, 4, 1);
    unit(4, 2, C::italy, U::hq); // another country's
    campaign->country_array.item(C::italy)->alignment = PoliticalAlignmentConstants::axis;
    unit(3, 1, C::germany, U::hq); // in a threatened city
    town(3, 1);
    game().sorted_threatened_city_by_land_list.extend(MapPosition(3, 1));
    auto other = plan(C::germany, P::offensive, {{7, 0}});
    unit(2, 1, C::germany, U::hq); // serves an offensive: the build-up may not take it
    campaign->plan_map.put(other, 2, 1);
    unit(1, 1, C::germany, U::hq);

    handle_plan_primary_assignment(window.game, window);
    EXPECT_EQ(plan_at(1, 1), build_up.get());
    EXPECT_EQ(plan_at(2, 1), other.get());
    EXPECT_EQ(plan_at(3, 1), nullptr);
    EXPECT_EQ(plan_at(4, 2), nullptr);

    // A build-up allowed to take from offensives takes the nearer HQ; one that has an HQ takes no second.
    campaign->plan_map.put(nullptr, 1, 1);
    build_up->steal = 1;
    handle_plan_primary_assignment(window.game, window);
    EXPECT_EQ(plan_at(2, 1), build_up.get());
    EXPECT_EQ(plan_at(1, 1), nullptr);
    handle_plan_primary_assignment(window.game, window);
    EXPECT_EQ(plan_at(1, 1), nullptr);
}

TEST_F(PrimaryAssignment, PlansWithoutUnitsOrOfTheOtherSideGetNoHeadquarters)
{
    auto empty = plan(C::germany, P::build_up_offensive, {{6, 1}});
    auto british = plan(C::uk, P::build_up_offensive, {{1, 1}});
    unit(8, 1, C::uk, U::corps);
    campaign->plan_map.put(british, 8, 1);
    unit(2, 2, C::germany, U::hq);
    unit(9, 2, C::uk, U::hq);
    handle_plan_primary_assignment(window.game, window);
    EXPECT_EQ(plan_at(2, 2), nullptr);
    EXPECT_EQ(plan_at(9, 2), nullptr);
    EXPECT_EQ(empty->size, 0);
}

TEST_F(PrimaryAssignment, AnAmphibiousPlanGetsAnHeadquartersOnlyOnceItHoldsTroops)
{
    auto landing = plan(C::germany, P::amphibious, {{8, 0}}, 0, {{0, 0}});
    auto ship = std::dynamic_pointer_cast<Transport>(unit(1, 0, C::germany, U::amphibious_transport));
    campaign->plan_map.put(landing, 1, 0);
    unit(0, 2, C::germany, U::hq);
    handle_plan_primary_assignment(window.game, window);
    EXPECT_EQ(plan_at(0, 2), nullptr) << "an empty ship is no troops";

    ship->set_unit(fixtures::unit(*campaign->country_array.item(C::germany), U::corps, "Aboard"));
    handle_plan_primary_assignment(window.game, window);
    EXPECT_EQ(plan_at(0, 2), landing.get());
}

// Which plan kinds get which support types: ground support (here artillery) for the offensive build-up and
// the major landings, air support (here tactical bombers) for those and the minor amphibious ones.
TEST_F(PrimaryAssignment, SupportUnitsGoToThePlansThatUseThem)
{
    struct Case {
        int plan_id;
        bool artillery, bombers;
    } cases[] = {
        {P::garrison, false, false},
        {P::fortify, false, false},
        {P::build_up_offensive, true, true},
        {P::build_up_amphibious, true, true},
        {P::build_up_transport, true, false},
        {P::build_up_amphibious_minor, false, true},
        {P::build_up_transport_minor, false, false},
        {P::build_up_fleet, false, false},
        {P::offensive, false, false},
        {P::defensive, false, false},
        {P::amphibious, true, true},
        {P::transport, true, false},
        {P::amphibious_minor, false, true},
        {P::transport_minor, false, false},
        {P::fleet, false, false},
    };
    for (const Case& c : cases) {
        campaign->plan_event_list.wipe_out();
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 4; ++y) {
                campaign->plan_map.put(nullptr, x, y);
                if (campaign->unit_map.item(x, y)) game().remove_unit(MapPosition(x, y));
            }
        auto served = plan(C::germany, c.plan_id, {{2, 0}}, 0, {{0, 0}});
        unit(0, 0, C::germany, U::corps);
        campaign->plan_map.put(served, 0, 0);
        unit(3, 3, C::germany, U::artillery);
        unit(4, 3, C::germany, U::tactical_bombers);
        handle_plan_primary_assignment(window.game, window);
        EXPECT_EQ(plan_at(3, 3) == served.get(), c.artillery) << c.plan_id;
        EXPECT_EQ(plan_at(4, 3) == served.get(), c.bombers) << c.plan_id;
    }
}

TEST_F(PrimaryAssignment, LargerPlansGetTheNearerSupportAndAPlanHoldsOneOfEachType)
{
    auto small = plan(C::germany, P::build_up_offensive, {{2, 1}});
    auto large = plan(C::germany, P::build_up_offensive, {{2, 2}});
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 1}}) {
        unit(x, y, C::germany, U::corps);
        campaign->plan_map.put(small, x, y);
    }
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 2}, {0, 3}}) {
        unit(x, y, C::germany, U::corps);
        campaign->plan_map.put(large, x, y);
    }
    unit(3, 1, C::germany, U::anti_tank); // beside both goals, but the large plan chooses first
    unit(7, 2, C::germany, U::anti_tank);
    unit(1, 1, C::italy, U::anti_tank); // another country
    handle_plan_primary_assignment(window.game, window);
    EXPECT_EQ(plan_at(3, 1), large.get());
    EXPECT_EQ(plan_at(7, 2), small.get());
    EXPECT_EQ(plan_at(1, 1), nullptr);

    unit(3, 2, C::germany, U::anti_tank);
    handle_plan_primary_assignment(window.game, window);
    EXPECT_EQ(plan_at(3, 2), nullptr) << "each plan has its anti-tank unit already";
}

TEST_F(PrimaryAssignment, ABuildUpOnANeutralGoalFindsHeadquartersAcrossNeutralLand)
{
    for (int x = 4; x < 10; ++x)
        for (int y = 0; y < 4; ++y) {
            Tile& t = testing::tile(*campaign, x, y);
            t.country_id = t.control_id = x < 6 ? C::neutral : C::germany;
        }
    game().calculate_land_connection_map(false);
    const Map<int32_t> usual = game().land_connection_map;
    auto build_up = plan(C::germany, P::build_up_offensive, {{5, 1}});
    unit(2, 1, C::germany, U::corps);
    campaign->plan_map.put(build_up, 2, 1);
    unit(7, 1, C::germany, U::hq); // beyond the neutral strip
    handle_plan_primary_assignment(window.game, window);
    EXPECT_EQ(plan_at(7, 1), build_up.get());
    EXPECT_EQ(game().land_connection_map, usual) << "the usual areas are back";
}

// The assessment's threatened towns hold back their headquarters but not their support units: only an enemy
// in reach does.
TEST_F(PrimaryAssignment, SupportMayLeaveAThreatenedTownThatNoEnemyCanReach)
{
    auto build_up = plan(C::germany, P::build_up_offensive, {{6, 1}});
    unit(4, 1, C::germany, U::corps);
    campaign->plan_map.put(build_up, 4, 1);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}) {
        town(x, y);
        game().sorted_threatened_city_by_land_list.extend(MapPosition(x, y));
    }
    unit(1, 1, C::germany, U::artillery);
    unit(2, 2, C::germany, U::hq);
    handle_plan_primary_assignment(window.game, window);
    EXPECT_EQ(plan_at(1, 1), build_up.get());
    EXPECT_EQ(plan_at(2, 2), nullptr);
}

} // namespace plan_primary_assignment_test
} // namespace qvk
