// The computer's plan bookkeeping: plans known by country, kind and first goal; units entering and leaving a
// plan with its sums; counting a plan's units on the map and in loops; removing and ageing plans; ordering
// plans by size and units by distance.
#include <tuple>

#include "events/plan_event.h"
#include "fixtures/rules_game.h"
#include "model/loop_circuit.h"
#include "model/paratroops.h"
#include "model/transport.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/political_alignments.h"
#include "support/unit_ids.h"
#include <gtest/gtest.h>

namespace qvk {
namespace plan_bookkeeping_test {

using C = CountryIdConstants;
using P = PlanIdConstants;
using U = UnitIdConstants;

// The plan is not listed anywhere, so it can serve as the question in a lookup. Each pair is (x,
// y), and an empty list gives a plan without a goal.
std::shared_ptr<PlanEvent> plan_of(int country_id, int plan_id, std::vector<std::pair<int, int>> goals)
{
    auto plan = std::make_shared<PlanEvent>();
    plan->country_id = country_id;
    plan->id = plan_id;
    for (auto [x, y] : goals) plan->goal_position_list.extend(fixtures::position(x, y));
    return plan;
}

// A 6 x 4 land map of the small campaign, Germany's side (the Axis) to move.
class PlanBookkeeping : public ::testing::Test {
protected:
    // The game is built from the campaign, which must be initialised first; the order of the two
    // members below ensures that.
    PlanBookkeeping() : campaign(testing::uniform_campaign(6, 4)), game(fixtures::game_of(campaign)) {}

    std::shared_ptr<PlanEvent> listed(int country_id, int plan_id, std::vector<std::pair<int, int>> goals)
    {
        // Plans are added at the end without a check for an equal one, so the order of the calls
        // fixes their indexes, and tests can list the same plan twice on purpose.
        auto plan = plan_of(country_id, plan_id, std::move(goals));
        campaign->plan_event_list.extend(plan);
        return plan;
    }
    // A transport of the country carrying a unit of the given type, at (x, y).
    std::shared_ptr<Transport> loaded_transport(int x, int y, int country_id, int transport_id, int cargo_id)
    {
        // The cast gives null for a unit that is not a Transport, and the next line uses the
        // result unchecked, so transport_id must be a transport kind.
        auto transport =
            std::dynamic_pointer_cast<Transport>(testing::place_unit(*campaign, x, y, country_id, transport_id));
        // The cargo exists only inside the transport; unit_map shows the transport alone on the
        // cell.
        transport->set_unit(fixtures::unit(*campaign->country_array.item(country_id), cargo_id, "Cargo"));
        return transport;
    }
    // A cell counts with its land value plus half its air value, for threat and defence alike.
    // These four maps are read when a unit enters or leaves a plan, so set them before that call.
    void set_cell_values(int x, int y, float land_threat, float air_threat, float land_defence, float air_defence)
    {
        game->tactical_land_threat_map.put(land_threat, x, y);
        game->tactical_air_threat_map.put(air_threat, x, y);
        game->tactical_land_defence_map.put(land_defence, x, y);
        game->tactical_air_defence_map.put(air_defence, x, y);
    }

    std::shared_ptr<Campaign> campaign;
    std::unique_ptr<Game> game;
};

TEST_F(PlanBookkeeping, PlansAreKnownByCountryKindAndFirstGoal)
{
    auto listed_plan = listed(C::germany, P::offensive, {{2, 1}, {3, 1}});
    // Each plan asked with is a new object, so a match can only come from country, kind and first
    // goal.
    struct Case {
        std::shared_ptr<PlanEvent> asked;
        bool same;
    } cases[] = {
        {plan_of(C::germany, P::offensive, {{2, 1}}), true}, // other goals do not matter
        {plan_of(C::germany, P::offensive, {{2, 1}, {5, 5}}), true},
        {plan_of(C::italy, P::offensive, {{2, 1}}), false},           // another country
        {plan_of(C::germany, P::defensive, {{2, 1}}), false},         // another kind
        {plan_of(C::germany, P::offensive, {{1, 2}}), false},         // x and y swapped
        {plan_of(C::germany, P::offensive, {{3, 1}, {2, 1}}), false}, // only the first goal counts
        {plan_of(C::germany, P::offensive, {}), false},               // no goal is no present goal
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game->has_plan(*c.asked), c.same);
        // The lookups are tried only for a match, because plan_index throws for a plan that is not
        // listed.
        if (c.same) {
            EXPECT_EQ(game->plan_index(*c.asked), 1);
            EXPECT_EQ(game->retrieve_plan(*c.asked), listed_plan) << "the stored plan, not the one asked with";
        }
    }
    // Two plans that both lack a goal are the same, whereas the last case above shows that lacking
    // a goal does not match having one.
    EXPECT_TRUE(AiPlanningCalculations::same_plan(*plan_of(C::uk, P::fleet, {}), *plan_of(C::uk, P::fleet, {})));
}

TEST_F(PlanBookkeeping, LookupsStopAtTheFirstListedMatch)
{
    // The garrison takes index 1, so the expected 2 shows both that indexes start at 1 and that
    // the search goes past plans of another kind.
    listed(C::germany, P::garrison, {{0, 0}});
    auto first = listed(C::germany, P::offensive, {{2, 1}, {4, 1}});
    // This plan shares country, kind and first goal with the one before it. It counts as the same
    // plan, and a lookup never gets to it.
    listed(C::germany, P::offensive, {{2, 1}, {5, 1}});
    EXPECT_EQ(game->plan_index(*plan_of(C::germany, P::offensive, {{2, 1}})), 2);
    EXPECT_EQ(game->retrieve_plan(*plan_of(C::germany, P::offensive, {{2, 1}})), first);
}

TEST_F(PlanBookkeeping, AnUnlistedPlanCannotBeRetrieved)
{
    // Asking with has_plan is harmless for an unlisted plan, while the index and the entry throw
    // Failure. Callers unsure of a plan have to ask first.
    EXPECT_FALSE(game->has_plan(*plan_of(C::germany, P::garrison, {{0, 0}})));
    EXPECT_THROW(game->plan_index(*plan_of(C::germany, P::garrison, {{0, 0}})), Failure);
    EXPECT_THROW(game->add_entry_to_plan(MapPosition(0, 0), *plan_of(C::germany, P::garrison, {{0, 0}})), Failure);
    EXPECT_THROW(game->remove_entry_from_plan(MapPosition(0, 0)), Failure) << "no plan entry on the cell";
}

TEST_F(PlanBookkeeping, PlanTypesByKindAndCountry)
{
    EXPECT_FALSE(game->has_plan_type(P::garrison, C::germany)) << "no plans at all";
    listed(C::germany, P::fortify, {{1, 1}});
    listed(C::italy, P::garrison, {{1, 2}});
    // Germany has a plan and a garrison is listed, but for Italy: kind and country must meet in
    // one and the same plan.
    EXPECT_TRUE(game->has_plan_type(P::fortify, C::germany));
    EXPECT_TRUE(game->has_plan_type(P::garrison, C::italy));
    EXPECT_FALSE(game->has_plan_type(P::garrison, C::germany));
    EXPECT_FALSE(game->has_plan_type(P::fortify, C::italy));
}

TEST_F(PlanBookkeeping, ABuildUpIsActiveWhenItsOperationForTheSameGoalIsListed)
{
    // Each build-up is paired with the operation it turns into; has_active_plan looks for the
    // second when asked with the first.
    const std::pair<int, int> build_ups[] = {
        {P::build_up_offensive, P::offensive},
        {P::build_up_amphibious, P::amphibious},
        {P::build_up_transport, P::transport},
        {P::build_up_amphibious_minor, P::amphibious_minor},
        {P::build_up_transport_minor, P::transport_minor},
        {P::build_up_fleet, P::fleet},
    };
    for (auto [build_up, operation] : build_ups) {
        // The operation listed at the end of the previous round must go, so that each pair starts
        // from an empty list.
        campaign->plan_event_list.wipe_out();
        const auto asked = plan_of(C::germany, build_up, {{3, 2}});
        EXPECT_FALSE(game->has_active_plan(*asked)) << build_up;
        // Three near misses are listed, each wrong in one respect, and the answer has to stay
        // false with all of them present.
        listed(C::germany, operation, {{3, 3}}); // another goal
        listed(C::italy, operation, {{3, 2}});   // another country
        listed(C::germany, build_up, {{3, 2}});  // the build-up itself
        EXPECT_FALSE(game->has_active_plan(*asked)) << build_up;
        // The extra goal (0, 0) shows that the operation is matched by its first goal alone.
        listed(C::germany, operation, {{3, 2}, {0, 0}});
        EXPECT_TRUE(game->has_active_plan(*asked)) << build_up;
    }
    // Plans that build nothing up are never active, whatever is listed.
    for (int kind = 0; kind < P::count; ++kind) listed(C::germany, kind, {{3, 2}});
    // By now each kind from 0 to count - 1 is listed for Germany with the goal (3, 2), so a false
    // answer cannot come from an operation not being there.
    for (int kind : {P::garrison, P::fortify, P::offensive, P::defensive, P::amphibious, P::transport,
                     P::amphibious_minor, P::transport_minor, P::fleet})
        EXPECT_FALSE(game->has_active_plan(*plan_of(C::germany, kind, {{3, 2}}))) << kind;
}

TEST_F(PlanBookkeeping, EnteringAndLeavingKeepTheSumsInStep)
{
    auto plan = listed(C::germany, P::defensive, {{2, 2}});
    testing::place_unit(*campaign, 1, 1, C::germany, U::corps);
    testing::place_unit(*campaign, 2, 1, C::germany, U::army);
    // Threat is 4 + 3 / 2 = 5.5 and defence 6 + 2 / 2 = 7. With the second cell's 1 + 1 / 2 = 1.5
    // and 2 + 0 / 2 = 2, the plan's sums become 7 and 9.
    set_cell_values(1, 1, 4.0f, 3.0f, 6.0f, 2.0f); // threat 5.5, defence 7
    set_cell_values(2, 1, 1.0f, 1.0f, 2.0f, 0.0f); // threat 1.5, defence 2

    // The plan passed here is a lookalike. The entry is booked on the stored plan, whose size and
    // sums are checked below.
    game->add_entry_to_plan(MapPosition(1, 1), *plan_of(C::germany, P::defensive, {{2, 2}}));
    game->add_entry_to_plan(MapPosition(2, 1), *plan);
    EXPECT_EQ(plan->size, 2);
    EXPECT_FLOAT_EQ(plan->tactical_threat, 7.0f);
    EXPECT_FLOAT_EQ(plan->tactical_defence, 9.0f);
    EXPECT_EQ(campaign->plan_map.item(1, 1), plan) << "the map holds the stored plan";

    // Only the cell is given: the plan is found through plan_map. Its defence falls by this cell's
    // 7, from 9 to 2.
    game->remove_entry_from_plan(MapPosition(1, 1));
    EXPECT_EQ(plan->size, 1);
    EXPECT_FLOAT_EQ(plan->tactical_defence, 2.0f);
    EXPECT_FLOAT_EQ(plan->tactical_threat, 7.0f) << "the threat a unit brought stays until the rebuild";
    EXPECT_EQ(campaign->plan_map.item(1, 1), nullptr);
    EXPECT_EQ(campaign->plan_map.item(2, 1), plan);

    // A cell whose defence share exceeds what is left takes the sum to 0, never below.
    set_cell_values(2, 1, 0.0f, 0.0f, 10.0f, 4.0f);
    game->remove_entry_from_plan(MapPosition(2, 1));
    EXPECT_EQ(plan->size, 0);
    EXPECT_FLOAT_EQ(plan->tactical_defence, 0.0f);
}

TEST_F(PlanBookkeeping, MapUnitsCountAsWhatTheyAreOrCarry)
{
    auto plan = listed(C::germany, P::amphibious, {{5, 0}});
    auto other = listed(C::germany, P::garrison, {{0, 0}});
    // Column 1 holds what is counted. The armies are the two carried ones and the one on foot,
    // which makes 3; the transports are the loaded one and the empty one, which makes 2. A loaded
    // transport thus counts once as itself and once as its cargo.
    loaded_transport(1, 0, C::germany, U::transport, U::army);
    loaded_transport(1, 1, C::germany, U::amphibious_transport, U::army);
    testing::place_unit(*campaign, 1, 2, C::germany, U::army);
    testing::place_unit(*campaign, 1, 3, C::germany, U::transport); // empty
    testing::place_unit(*campaign, 2, 0, C::germany, U::army);      // serves the other plan
    for (int y = 0; y < 4; ++y) game->add_entry_to_plan(MapPosition(1, y), *plan);
    game->add_entry_to_plan(MapPosition(2, 0), *other);
    // The entry is put directly on the map, leaving the plan's size alone; the counts therefore
    // depend on a unit being found on the cell.
    campaign->plan_map.put(plan, 3, 3); // a stale entry without a unit counts for nothing

    struct Case {
        int unit_id;
        int count;
    } cases[] = {{U::army, 3}, {U::transport, 2}, {U::amphibious_transport, 1}, {U::corps, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(game->plan_unit_type_count(*plan, c.unit_id), c.count) << c.unit_id;
        EXPECT_EQ(game->plan_has_unit_type(*plan, c.unit_id), c.count > 0) << c.unit_id;
    }
}

TEST_F(PlanBookkeeping, LoopTravellersServeTheirPlanByWhatTheyCarry)
{
    auto plan = listed(C::germany, P::transport, {{4, 3}});
    // These units stand on no cell and are reached only through the loop, so nothing found on the
    // map can answer for them.
    auto transport = std::make_shared<Transport>();
    transport->id = U::transport;
    auto army = std::make_shared<Unit>();
    army->id = U::army;
    transport->set_unit(army);
    auto tank = std::make_shared<Unit>();
    tank->id = U::tank_group;

    auto circuit = std::make_shared<LoopCircuit>();
    // An entry joins a unit with the plan it serves, and null means that it serves none. The
    // circuit is captured by reference, so entries land in the one listed below.
    auto traveller = [&](std::shared_ptr<Unit> unit, std::shared_ptr<PlanEvent> served) {
        auto entry = std::make_shared<LoopStruct>();
        entry->unit = std::move(unit);
        entry->plan = std::move(served);
        circuit->unit_list.extend(entry);
    };
    // The served plan is another object than the listed one, and is recognised by country, kind
    // and first goal.
    traveller(transport, plan_of(C::germany, P::transport, {{4, 3}})); // a copy still serves the plan
    traveller(tank, nullptr);
    campaign->loop_list.extend(circuit);

    EXPECT_TRUE(game->plan_has_unit_type(*plan, U::army));
    EXPECT_FALSE(game->plan_has_unit_type(*plan, U::transport)) << "in a loop a transport is what it carries";
    EXPECT_FALSE(game->plan_has_unit_type(*plan, U::tank_group)) << "the tank serves no plan";
    // For travellers the two questions part: plan_has_unit_type finds the army while the count
    // stays 0. Neither answer can be worked out from the other.
    EXPECT_EQ(game->plan_unit_type_count(*plan, U::army), 0) << "travellers are not counted";
}

TEST_F(PlanBookkeeping, RemovingAPlanClearsEveryCellOfItAndStandsParatroopsDown)
{
    auto first = listed(C::germany, P::offensive, {{5, 1}, {5, 2}});
    auto kept = listed(C::germany, P::garrison, {{0, 0}});
    // The second goal differs, but the first goal (5, 1) makes this the same plan as the first one
    // for each lookup and comparison.
    auto twin = listed(C::germany, P::offensive, {{5, 1}, {4, 0}});
    auto prepared =
        std::dynamic_pointer_cast<Paratroops>(testing::place_unit(*campaign, 1, 1, C::germany, U::paratroops));
    // The 4 action points and 0 strikes differ from the 1 and 1 expected after the removal, so the
    // reset can be seen.
    prepared->set_prepared(true);
    prepared->set_action_points(4);
    prepared->set_strikes(0);
    auto waiting =
        std::dynamic_pointer_cast<Paratroops>(testing::place_unit(*campaign, 2, 1, C::germany, U::paratroops));
    waiting->set_action_points(4);
    auto guard = std::dynamic_pointer_cast<Paratroops>(testing::place_unit(*campaign, 0, 1, C::germany, U::paratroops));
    guard->set_prepared(true);
    game->add_entry_to_plan(MapPosition(1, 1), *first);
    game->add_entry_to_plan(MapPosition(2, 1), *first);
    // Using add_entry_to_plan here would store the first listed match, not the twin, so the entry
    // is written directly.
    campaign->plan_map.put(twin, 3, 1); // the twin's own entry
    game->add_entry_to_plan(MapPosition(0, 1), *kept);
    auto circuit = std::make_shared<LoopCircuit>();
    auto traveller = std::make_shared<LoopStruct>();
    traveller->plan = first;
    circuit->unit_list.extend(traveller);
    campaign->loop_list.extend(circuit);

    // The argument refers to the very object being taken off the list. The test's own shared
    // pointer keeps it alive throughout the call.
    game->remove_plan(*first); // the listed object itself
    ASSERT_EQ(campaign->plan_event_list.count(), 2) << "only the first of the same plans leaves the list";
    EXPECT_EQ(campaign->plan_event_list.i_th(1), kept);
    EXPECT_EQ(campaign->plan_event_list.i_th(2), twin);
    // The cell (3, 1) is cleared too, although it held the twin, which stays listed: cells are
    // compared by sameness of plan, not by object.
    for (int x : {1, 2, 3}) EXPECT_EQ(campaign->plan_map.item(x, 1), nullptr) << x;
    EXPECT_EQ(campaign->plan_map.item(0, 1), kept);
    EXPECT_FALSE(prepared->prepared);
    EXPECT_EQ(prepared->action_points, 1);
    EXPECT_EQ(prepared->strikes, 1);
    EXPECT_EQ(waiting->action_points, 4) << "paratroops not prepared keep their values";
    EXPECT_TRUE(guard->prepared) << "another plan's paratroops stay prepared";
    EXPECT_EQ(traveller->plan, first) << "travellers keep their plan";

    // The map is cleared even when nothing same is listed any more.
    campaign->plan_map.put(twin, 4, 2);
    campaign->plan_event_list.remove_i_th(2);
    game->remove_plan(*plan_of(C::germany, P::offensive, {{5, 1}}));
    EXPECT_EQ(campaign->plan_map.item(4, 2), nullptr);
    EXPECT_EQ(campaign->plan_event_list.count(), 1);
}

TEST_F(PlanBookkeeping, RemovingAllPlansOfACountry)
{
    game->remove_all_plans(C::germany); // nothing listed: nothing happens
    auto italian = listed(C::italy, P::garrison, {{0, 0}});
    auto a = listed(C::germany, P::garrison, {{1, 0}});
    listed(C::germany, P::offensive, {{2, 0}});
    // Two neighbours in the list test the walk through it: stepping on after taking one out would
    // skip the plan that moves into its place.
    listed(C::germany, P::offensive, {{2, 0}}); // the same plan twice, side by side
    auto british = listed(C::uk, P::garrison, {{1, 0}});
    // One cell belongs to a plan that goes and one to a plan that stays, so clearing by country is
    // checked on the map as well as in the list.
    campaign->plan_map.put(a, 1, 1);
    campaign->plan_map.put(italian, 0, 1);

    game->remove_all_plans(C::germany);
    ASSERT_EQ(campaign->plan_event_list.count(), 2);
    EXPECT_EQ(campaign->plan_event_list.i_th(1), italian);
    EXPECT_EQ(campaign->plan_event_list.i_th(2), british);
    EXPECT_EQ(campaign->plan_map.item(1, 1), nullptr);
    EXPECT_EQ(campaign->plan_map.item(0, 1), italian);
}

TEST_F(PlanBookkeeping, PlansOfTheSideToMoveAge)
{
    game->increment_plans(); // no plans: nothing happens
    auto german = listed(C::germany, P::garrison, {{0, 0}});
    auto british = listed(C::uk, P::garrison, {{0, 0}});
    auto swedish = listed(C::sweden, P::garrison, {{0, 0}});
    // The last check has meaning only if Sweden is neutral in this campaign, so that is made sure
    // of first.
    ASSERT_EQ(campaign->country_array.item(C::sweden)->alignment, PoliticalAlignmentConstants::neutral);

    // Two Axis turns and one of the other side follow. Each call ages only the plans of the side
    // to move, which gives 2 for Germany, 1 for the UK and 0 for Sweden.
    campaign->set_axis_turn(true);
    game->increment_plans();
    game->increment_plans();
    campaign->set_axis_turn(false);
    game->increment_plans();
    EXPECT_EQ(german->turns_passed, 2);
    EXPECT_EQ(british->turns_passed, 1);
    EXPECT_EQ(swedish->turns_passed, 0) << "neutral plans never age";
}

TEST_F(PlanBookkeeping, PlansSortLargestFirstKeepingTheOrderOfEqualSizes)
{
    AiPlanningCalculations::PlanList given;
    // The sizes by index are 2, 5, 2, 7, 0, 5. Largest first gives 7 (index 3), 5 and 5 (1, then
    // 5), 2 and 2 (0, then 2) and 0 (4).
    for (int size : {2, 5, 2, 7, 0, 5}) {
        given.extend(plan_of(C::germany, P::garrison, {{size, 0}}));
        given.last()->size = size;
    }
    const auto sorted = game->sorted_plan_list_by_size(given);
    const std::vector<int> expected_order = {3, 1, 5, 0, 2, 4}; // indexes into the given list
    ASSERT_EQ(sorted.count(), 6);
    // Comparing the plan objects rather than their sizes is what reveals a swap between two equal
    // ones. The result list counts from 1, the expected indexes from 0.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(sorted.i_th(i + 1), given.items()[size_t(expected_order[size_t(i)])]) << i;
    EXPECT_EQ(given.first()->size, 2) << "the given list stays as it was";
    EXPECT_TRUE(game->sorted_plan_list_by_size({}).is_empty());
}

TEST_F(PlanBookkeeping, UnitsOfOneSideSortNearestFirst)
{
    // The last argument of the sorted list is relative to the side to move: with the Axis moving,
    // false gives the German units and true the British ones.
    campaign->set_axis_turn(true);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {5, 3}, {3, 1}, {2, 2}, {3, 3}})
        testing::place_unit(*campaign, x, y, C::germany, U::corps);
    testing::place_unit(*campaign, 4, 2, C::uk, U::corps);
    testing::place_unit(*campaign, 1, 2, C::uk, U::army);

    const MapPosition from(3, 2);
    const auto friends = game->sorted_unit_distance_list_from_position(from, false);
    const auto enemies = game->sorted_unit_distance_list_from_position(from, true);
    ASSERT_EQ(friends.count(), 5);
    ASSERT_EQ(enemies.count(), 2);
    // Neighbours in the list are compared pair by pair, starting at 2 because i_th counts from 1.
    // Both distances come from the same function and start point, so equal ones can be compared
    // exactly.
    auto in_order = [&](const PositionList& list) {
        for (int i = 2; i <= list.count(); ++i) {
            const float before = game->calculate_distance_between_positions(from, *list.i_th(i - 1));
            const float here = game->calculate_distance_between_positions(from, *list.i_th(i));
            EXPECT_LE(before, here) << i;
            if (before == here) { // equal distances keep the column-by-column order
                const auto& a = *list.i_th(i - 1);
                const auto& b = *list.i_th(i);
                EXPECT_TRUE(a.x < b.x || (a.x == b.x && a.y < b.y)) << i;
            }
        }
    };
    in_order(friends);
    in_order(enemies);
    EXPECT_EQ(testing::cells(friends).back(), (std::pair<int, int>{0, 0})) << "the farthest unit comes last";
    for (const auto& p : enemies) EXPECT_EQ(campaign->unit_map.item(p->x, p->y)->country_id, C::uk);
}

TEST_F(PlanBookkeeping, UnitsOfOneKindSortAsInTheWholeList)
{
    campaign->set_axis_turn(true);
    // The kinds are mixed so that the filter matters: five corps, one of them British, two armies
    // and an HQ.
    const std::vector<std::tuple<int, int, int, int>> units = {
        {0, 0, C::germany, U::corps}, {5, 3, C::germany, U::army},  {3, 1, C::germany, U::corps},
        {2, 2, C::germany, U::hq},    {3, 3, C::germany, U::corps}, {4, 3, C::germany, U::corps},
        {4, 2, C::uk, U::corps},      {1, 2, C::germany, U::army}};
    for (auto [x, y, country, kind] : units) testing::place_unit(*campaign, x, y, country, kind);

    for (const MapPosition& from : {MapPosition(3, 2), MapPosition(0, 3), MapPosition(5, 0)})
        for (int kind : {U::corps, U::army, U::hq, U::tank_group}) {
            // The expected order is the whole sorted list filtered by kind, so units at equal
            // distances must also keep the order they have there.
            std::vector<std::pair<int, int>> expected;
            for (const auto& p : game->sorted_unit_distance_list_from_position(from, false))
                if (campaign->unit_map.item(p->x, p->y)->id == kind) expected.emplace_back(p->x, p->y);
            EXPECT_EQ(testing::cells(game->sorted_unit_distance_list_of_kind(from, kind)), expected)
                << from.x << "," << from.y << " kind " << kind;
        }
    // The German corps stand at (0, 0), (3, 1), (3, 3) and (4, 3). The British one at (4, 2) is
    // near the start point but does not count.
    EXPECT_EQ(game->sorted_unit_distance_list_of_kind(MapPosition(3, 2), U::corps).count(), 4)
        << "the enemy's corps is left out";
}

TEST_F(PlanBookkeeping, PlanTypeNames)
{
    const auto& names = AiPlanningCalculations::plan_type_names();
    // The names are looked up by plan id, so there must be exactly one for each id, and a new plan
    // kind needs its name added at the matching place.
    ASSERT_EQ(names.count(), P::count);
    EXPECT_EQ(names.item(P::garrison), "Garrison");
    EXPECT_EQ(names.item(P::build_up_amphibious_minor), "Build Up Amphibious Minor");
    EXPECT_EQ(names.item(P::offensive), "Offensive");
    EXPECT_EQ(names.item(P::fleet), "Fleet");
    // The addresses are compared: a second call has to return the same list, not an equal one.
    EXPECT_EQ(&names, &AiPlanningCalculations::plan_type_names()) << "made once and shared";
}

} // namespace plan_bookkeeping_test
} // namespace qvk
