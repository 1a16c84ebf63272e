// Units travelling a loop count the turns of their side and come back next to the loop's finish once its
// delay is over, or next to its start once they have travelled too long, into their plan, with their route.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/ai_window.h"
#include "events/plan_event.h"
#include "model/combat_target_struct.h"
#include "model/loop_circuit.h"
#include "model/replay_struct.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace loop_arrivals_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using testing::place_unit;

// A UK land map; the Allies' turn opens and a person watches.
class LoopArrivals : public ::testing::Test {
protected:
    LoopArrivals()
    {
        campaign = testing::uniform_campaign(14, 10);
        // The UK travellers in these tests count their turns because the Allies are moving. With
        // the flag the other way round, the counts and arrivals expected below would not hold for
        // them.
        campaign->axis_turn = false;
        // The splash checks compare the whole call, text included, so a change of wording here
        // must be made in them too.
        window.texts = {{"#LOOP_FAILED=", "The loop failed"}};
        testing::set_map(window, campaign);
    }
    // A circuit from (2, 2) to (10, 6) with the delays, and a UK corps on it that has travelled `turns`.
    std::shared_ptr<LoopCircuit> circuit(int delay, int failed_delay)
    {
        auto c = std::make_shared<LoopCircuit>();
        c->start_list.extend(std::make_shared<MapPosition>(2, 2));
        c->finish_list.extend(std::make_shared<MapPosition>(10, 6));
        c->delay = delay;
        c->failed_delay = failed_delay;
        campaign->loop_list.extend(c);
        return c;
    }
    // Builds the unit with values an arrival visibly changes: supply 3 rises to 5, and 0 action
    // points are filled up again. The entry is returned so that a test can still read its unit,
    // count and plan after it has left the circuit.
    std::shared_ptr<LoopStruct> traveller(LoopCircuit& c, int country_id, int turns, int supply = 3)
    {
        auto unit = fixtures::unit(*campaign->country_array.item(country_id), U::corps, "Travelling Corps");
        unit->supply = supply;
        unit->action_points = 0;
        auto t = std::make_shared<LoopStruct>();
        t->make_loop_struct(unit, nullptr, nullptr, turns);
        c.unit_list.extend(t);
        return t;
    }
    // The tiles next to the place, in the order the arrivals try them.
    std::vector<MapPosition> around(const MapPosition& place)
    {
        // The game's own range list gives the order, so front() is the tile an arrival should take
        // first. The tests ask for it after the unit has come out, which works only while the list
        // includes occupied tiles.
        std::vector<MapPosition> out;
        for (const MapPosition& p :
             window.game->calculate_range_list_from_position(place, 1, TypeIdConstants::land, true))
            out.push_back(p);
        return out;
    }
    void block(const MapPosition& place)
    {
        // Every tile in the list gets an army, because a single free one would still let the unit
        // out.
        for (const MapPosition& p : around(place)) place_unit(*campaign, p.x, p.y, C::uk, U::army);
    }
    // An empty tile gives a null pointer, so a unit that has not come out fails the comparison
    // instead of crashing the test.
    Unit* at(const MapPosition& p) { return campaign->unit_map.item(p.x, p.y).get(); }
    int calls_of(const std::string& call) const
    {
        return int(std::count(window.calls.begin(), window.calls.end(), call));
    }
    int centrings() const
    {
        // rfind with position 0 matches only at the start of the string, so this counts centrings
        // on whatever tile, where calls_of needs the exact call.
        return int(std::count_if(window.calls.begin(), window.calls.end(),
                                 [](const std::string& call) { return call.rfind("center ", 0) == 0; }));
    }

    std::shared_ptr<Campaign> campaign;
    testing::AiWindow window;
};

TEST_F(LoopArrivals, AUnitComesOutAtTheFinishWhenItsDelayIsOverReadyToMove)
{
    // The returned pointer is gone after this line, and the circuit lives on through the
    // campaign's loop_list. Once its last unit is out it is dropped from that list, so c must not
    // be used after the arrival; the later checks go through t.
    auto& c = *circuit(2, 4);
    auto t = traveller(c, C::uk, 0);
    window.handle_loop_arrivals(true); // its first turn on the way
    EXPECT_EQ(t->turns_passed, 1);
    EXPECT_EQ(c.unit_list.count(), 1);

    window.handle_loop_arrivals(true);
    const MapPosition out = around(MapPosition(10, 6)).front();
    ASSERT_EQ(at(out), t->unit.get());
    EXPECT_EQ(t->unit->supply, 5);
    // Coming out leaves the unit one point short of its maximum.
    EXPECT_EQ(t->unit->action_points, t->unit->combat_target_info->maximum_action_points() - 1);
    EXPECT_TRUE(campaign->loop_list.is_empty()) << "the empty circuit ends";
    EXPECT_EQ(calls_of("center " + testing::AiWindow::cell(out) + " redraw"), 1);
    EXPECT_EQ(calls_of("highlight " + testing::AiWindow::cell(out)), 1);
}

TEST_F(LoopArrivals, WithTheFinishBlockedTheUnitReturnsToTheStartOnceItHasTravelledTooLong)
{
    block(MapPosition(10, 6));
    auto& c = *circuit(2, 4);
    auto t = traveller(c, C::uk, 1, 8);
    // The entry starts at 1, so `call` is the count after each step, not the number of calls. From
    // count 2 the delay is over but the finish is blocked. Count 4 equals failed_delay and still
    // keeps the unit on the loop: only a greater count sends it back.
    for (int call = 2; call <= 4; ++call) {
        window.handle_loop_arrivals(true);
        EXPECT_EQ(c.unit_list.count(), 1) << "count " << call;
        EXPECT_EQ(t->unit->supply, 8) << "a supply above 5 stays";
    }
    EXPECT_EQ(calls_of("splash 5000 The loop failed flag " + std::to_string(C::uk)), 0);
    // The count becomes 5, past the failed_delay of 4, and the unit gives up.
    window.handle_loop_arrivals(true);
    const MapPosition back = around(MapPosition(2, 2)).front();
    EXPECT_EQ(at(back), t->unit.get());
    EXPECT_EQ(calls_of("splash 5000 The loop failed flag " + std::to_string(C::uk)), 1);
    EXPECT_TRUE(campaign->loop_list.is_empty());
}

TEST_F(LoopArrivals, ADelayBeyondTheLastTurnNeverReachesTheFinish)
{
    // The finish is free here, but count 4 already exceeds failed_delay 3 while the delay of 5 is
    // not yet over, so the start is the only way out.
    auto& c = *circuit(5, 3);
    auto t = traveller(c, C::uk, 0);
    for (int call = 1; call <= 3; ++call) window.handle_loop_arrivals(true);
    EXPECT_EQ(c.unit_list.count(), 1);
    window.handle_loop_arrivals(true);
    EXPECT_EQ(at(around(MapPosition(2, 2)).front()), t->unit.get());
}

TEST_F(LoopArrivals, OnlyTheFirstUnitOutCentresTheMapAndAReturnAfterAnArrivalBringsNoMessage)
{
    auto& arriving = *circuit(1, 4);
    traveller(arriving, C::uk, 1);
    traveller(arriving, C::uk, 1);
    // The same step from 1 to 2 that brings the other two out at their finish is already past this
    // circuit's failed_delay of 1.
    auto& failing = *circuit(1, 1);
    traveller(failing, C::uk, 1);
    window.handle_loop_arrivals(true);

    EXPECT_EQ(centrings(), 1);
    EXPECT_EQ(window.waits, (std::vector<int>{500, 500, 500})); // the centring, then one pause a unit placed
    EXPECT_EQ(calls_of("splash 5000 The loop failed flag " + std::to_string(C::uk)), 0);
    EXPECT_TRUE(campaign->loop_list.is_empty());
}

TEST_F(LoopArrivals, TheOtherSidesTravellersKeepTheirCount)
{
    // One step takes the British count from 2 to 3, which ends the delay. The German entry stays
    // behind and keeps the circuit in the list for the second call.
    auto& c = *circuit(3, 6);
    auto german = traveller(c, C::germany, 2);
    auto british = traveller(c, C::uk, 2);
    window.handle_loop_arrivals(true);
    EXPECT_EQ(german->turns_passed, 2);
    EXPECT_EQ(british->turns_passed, 3);
    window.handle_loop_arrivals(false);
    EXPECT_EQ(german->turns_passed, 2);
}

TEST_F(LoopArrivals, ThePlanIsListedAgainAndTheUnitEnteredWithItsRouteAndTheOpponentIsToldByMail)
{
    window.game->options->email = true;
    auto& c = *circuit(1, 3);
    auto t = traveller(c, C::uk, 1);
    t->plan = std::make_shared<PlanEvent>();
    t->plan->country_id = C::uk;
    // The plan is deliberately not put into plan_event_list, as the arrival itself has to list it
    // and count the unit in its size.
    t->plan->id = PlanIdConstants::offensive;
    t->plan->goal_position_list.extend(std::make_shared<MapPosition>(11, 7));
    t->waypoint_list = std::make_shared<LinkedList<std::shared_ptr<MapPosition>>>();
    window.handle_loop_arrivals(true);

    const MapPosition out = around(MapPosition(10, 6)).front();
    ASSERT_EQ(campaign->plan_event_list.count(), 1);
    EXPECT_EQ(campaign->plan_event_list.first(), t->plan);
    EXPECT_EQ(campaign->plan_map.item(out.x, out.y), t->plan);
    EXPECT_EQ(t->plan->size, 1);
    // Pointers are compared, so the map must hold the very list the traveller carried; an equal
    // copy would fail.
    EXPECT_EQ(campaign->waypoint_map.item(out.x, out.y), t->waypoint_list);
    ASSERT_EQ(window.replay_list.count(), 1);
    const ReplayStruct& record = *window.replay_list.first();
    EXPECT_EQ(record.type, 13);
    EXPECT_EQ(*record.start_position, out);
    EXPECT_FALSE(record.end_position);
    ASSERT_TRUE(record.unit);
    EXPECT_NE(record.unit, t->unit) << "the record carries a copy";
    EXPECT_EQ(record.unit->name, t->unit->name);
}

} // namespace loop_arrivals_test
} // namespace qvk
