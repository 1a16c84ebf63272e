// Loops: which units leave on a loop and when, what the departure shows, the circuit that carries them, the
// marks they leave on the fog maps, and the travellers counted and removed with their country.
#include "events/loop_event.h"
#include "events/script_fixture.h"
#include "model/loop_circuit.h"
#include "rules/turn/loop_scripts.h"
#include "rules/turn/surrendered_country.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"
#include <gtest/gtest.h>

namespace qvk {
namespace loop_scripts_test {

using U = UnitIdConstants;

// A 6 x 3 map of Germany (of the Axis, at war, moving). The loop of Germany starts at (5, 0), (5, 1) and
// (5, 2) and comes back at (0, 0) or (0, 1).
class LoopScripts : public testing::ScriptTest {
public:
    using ScriptTest::campaign;
    using ScriptTest::country;
    using ScriptTest::view;
    // A unit of `owner` commanded by `commander` at (x, y).
    std::shared_ptr<Unit> unit(int x, int y, int owner, int commander, int kind = U::corps)
    {
        // The unit is put on the map first and its commander set after, so a test can give a unit
        // of one country to another. That split matters: at (5, 1) a German unit led by Italy
        // stays behind, while at (5, 2) a Romanian unit led by Germany leaves.
        auto u = testing::place_unit(*campaign, x, y, owner, kind);
        u->control_id = commander;
        return u;
    }

protected:
    // The new campaign has to be in place before its tiles and countries are changed, and the
    // script arrays are made through view.game, so they come after set_game.
    LoopScripts()
    {
        campaign = testing::uniform_campaign(6, 3);
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 3; ++y)
                testing::tile(*campaign, x, y).country_id = testing::tile(*campaign, x, y).control_id = C::germany;
        // Italy and Romania are at war on Germany's side too, so that a test can tell a unit's
        // owner from its commander without the alliance making the difference.
        for (int id : {C::germany, C::italy, C::romania}) {
            country(id).alignment = A::axis;
            country(id).activation = Country::at_war;
            country(id).initial_units_list.wipe_out();
        }
        country(C::germany).capitals_list.extend(fixtures::position(2, 1));
        country(C::uk).alignment = A::allied;
        // Germany's loop fires only in an Axis turn, so the fixture opens one; the table of cases
        // turns it off to show the loop waiting.
        campaign->set_axis_turn(true);
        view.set_game(fixtures::game_of(campaign, folder.game_path()));
        view.game->make_script_variable_arrays();
    }
    // Queues a loop that is ready to fire. Type 0 is gone after its roll whether that succeeds or
    // fails, type 1 survives a failed roll, and type 2 stays after firing. The returned event is
    // the queued one, so a test may still change its fields before the handler runs.
    std::shared_ptr<LoopEvent> loop(int type = 0, const std::string& popup = "")
    {
        auto e = event<LoopEvent>("To Norway", type, popup);
        for (int y = 0; y < 3; ++y) e->list.extend(fixtures::position(5, y));
        e->finish_list.extend(fixtures::position(0, 0));
        e->finish_list.extend(fixtures::position(0, 1));
        e->country_id = C::germany;
        // The two delays differ, so a circuit that mixed them up would fail the checks for 2 and
        // 4.
        e->delay = 2;
        e->failed_delay = 4;
        campaign->loop_event_list.extend(e);
        return e;
    }
    // Compares whole call strings: "highlight 5,0" counts that exact call and nothing that merely
    // begins with it.
    int count_of(const std::string& call) const { return int(std::count(view.calls.begin(), view.calls.end(), call)); }
};

TEST_F(LoopScripts, TheUnitsTheCountryCommandsOnTheStartTilesLeaveAsOneCircuit)
{
    auto german = unit(5, 0, C::germany, C::germany);
    // The plan and the waypoints lie in maps of their own, apart from the unit; the test expects
    // the traveller to carry the very same objects, compared by pointer.
    auto plan = std::make_shared<PlanEvent>();
    campaign->plan_map.put(plan, 5, 0);
    auto waypoints = std::make_shared<LinkedList<std::shared_ptr<MapPosition>>>();
    waypoints->extend(fixtures::position(4, 0));
    campaign->waypoint_map.put(waypoints, 5, 0);
    auto lent = unit(5, 1, C::germany, C::italy);       // German, but Italy leads it: it stays
    auto romanian = unit(5, 2, C::romania, C::germany); // a minor's unit that Germany leads goes
    auto e = loop();
    handle_loop_scripts(*view.game, view, 0);

    // An assertion rather than an expectation, because first() below needs a circuit to be there.
    ASSERT_EQ(campaign->loop_list.count(), 1);
    const LoopCircuit& circuit = *campaign->loop_list.first();
    ASSERT_EQ(circuit.unit_list.count(), 2);
    // i_th counts from 1. The travellers stand in the order of the start tiles, (5, 0) before (5,
    // 2).
    EXPECT_EQ(circuit.unit_list.i_th(1)->unit, german);
    EXPECT_EQ(circuit.unit_list.i_th(1)->plan, plan);
    EXPECT_EQ(circuit.unit_list.i_th(1)->waypoint_list, waypoints);
    EXPECT_EQ(circuit.unit_list.i_th(2)->unit, romanian);
    // No plan was put on (5, 2), so its traveller has a null plan.
    EXPECT_EQ(circuit.unit_list.i_th(2)->plan, nullptr);
    for (const auto& traveller : circuit.unit_list) EXPECT_EQ(traveller->turns_passed, 0);
    // All three start tiles are in the circuit, even (5, 1), whose unit stayed: the list follows
    // the event, not the units that left.
    EXPECT_EQ(testing::cells(circuit.start_list), (std::vector<std::pair<int, int>>{{5, 0}, {5, 1}, {5, 2}}));
    EXPECT_EQ(testing::cells(circuit.finish_list), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}}));
    EXPECT_EQ(circuit.delay, 2);
    EXPECT_EQ(circuit.failed_delay, 4);
    EXPECT_EQ(campaign->unit_map.item(5, 0), nullptr);
    EXPECT_EQ(campaign->unit_map.item(5, 1), lent);
    EXPECT_EQ(campaign->unit_map.item(5, 2), nullptr);
    EXPECT_EQ(campaign->plan_map.item(5, 0), plan) << "the tile keeps its plan";
    EXPECT_TRUE(campaign->loop_event_list.is_empty());
    EXPECT_TRUE(view.activity_summary_list.is_empty()) << "a loop leaves no summary line";
}

TEST_F(LoopScripts, WhenALoopFiresAndWhetherItStays)
{
    // One row for each reason to fire or to wait. A loop that is merely unable to run keeps its
    // place, even at type 0; a failed roll is what uses up a single chance.
    struct Case {
        const char* what;
        int type, trigger;
        // May be left empty, as {} in the rows that need no change; the loop below tests for that,
        // since calling an empty std::function throws.
        std::function<void(LoopScripts&, LoopEvent&)> set_up;
        bool fires, stays;
    };
    const Case cases[] = {
        {"fires once", 0, 100, {}, true, false},
        {"fires and stays", 2, 100, {}, true, true},
        {"switched off", 0, 100, [](auto&, auto& e) { e.flag = false; }, false, true},
        {"not its side's turn", 0, 100, [](auto& t, auto&) { t.campaign->set_axis_turn(false); }, false, true},
        {"a neutral's loop", 0, 100, [](auto& t, auto&) { t.country(C::germany).alignment = A::neutral; }, false, true},
        {"an Allied loop in the Allied turn", 0, 100,
         [](auto& t, auto& e) {
             // Turn, loop and unit must all change sides together: the German unit placed for
             // every row would not leave on a British loop.
             t.campaign->set_axis_turn(false);
             e.country_id = C::uk;
             t.unit(5, 1, C::uk, C::uk);
         },
         true, false},
        {"nobody on the start tiles", 0, 100, [](auto& t, auto&) { t.view.game->remove_unit(MapPosition(5, 1)); },
         false, true},
        {"only a unit another country leads", 0, 100,
         [](auto& t, auto&) { t.campaign->unit_map.item(5, 1)->control_id = C::italy; }, false, true},
        {"an empty list", 0, 100, [](auto&, auto& e) { e.list.wipe_out(); }, false, true},
        {"the roll fails, one chance", 0, 0, {}, false, false},
        {"the roll fails, one firing", 1, 0, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        campaign->loop_event_list.wipe_out();
        campaign->loop_list.wipe_out();
        campaign->set_axis_turn(true);
        country(C::germany).alignment = A::axis;
        // A row that does not fire leaves its unit standing, so the start column is emptied before
        // the next one; without this the row "nobody on the start tiles" could find a leftover.
        for (int y = 0; y < 3; ++y)
            if (view.game->has_unit(MapPosition(5, y))) view.game->remove_unit(MapPosition(5, y));
        // Placed before set_up runs, because some rows remove this unit or hand it to Italy.
        unit(5, 1, C::germany, C::germany);
        auto e = loop(c.type);
        // The roll is fixed at its ends: at 100 these rows expect it to succeed, at 0 to fail, so
        // no row depends on chance.
        e->trigger = c.trigger;
        if (c.set_up) c.set_up(*this, *e);
        handle_loop_scripts(*view.game, view, 0);
        EXPECT_EQ(campaign->loop_list.count(), c.fires ? 1 : 0);
        EXPECT_EQ(campaign->loop_event_list.count(), c.stays ? 1 : 0);
    }
}

TEST_F(LoopScripts, ARepeatingLoopSendsACircuitOfTheUnitsThatStandThereEachTime)
{
    auto first = unit(5, 0, C::germany, C::germany);
    loop(2);
    handle_loop_scripts(*view.game, view, 0);
    // The first unit left in the pass before, so this one travels alone in the second circuit.
    // Were the first not taken off the map, the second circuit would hold two units.
    auto second = unit(5, 2, C::germany, C::germany, U::army);
    handle_loop_scripts(*view.game, view, 0);
    handle_loop_scripts(*view.game, view, 0); // nobody there: no circuit
    ASSERT_EQ(campaign->loop_list.count(), 2);
    ASSERT_EQ(campaign->loop_list.i_th(1)->unit_list.count(), 1);
    EXPECT_EQ(campaign->loop_list.i_th(1)->unit_list.first()->unit, first);
    ASSERT_EQ(campaign->loop_list.i_th(2)->unit_list.count(), 1);
    EXPECT_EQ(campaign->loop_list.i_th(2)->unit_list.first()->unit, second);
    // Two departures and one idle pass leave the type 2 event in the list.
    EXPECT_EQ(campaign->loop_event_list.count(), 1);
}

TEST_F(LoopScripts, TheDepartureIsShownUnlessTheComputerMovesUnderTheFogOfWar)
{
    unit(5, 0, C::germany, C::germany);
    unit(5, 2, C::germany, C::germany);
    loop(2, "The fleet sails north");
    handle_loop_scripts(*view.game, view, 0);
    // The view is centred before anything else is shown, on the first tile a unit leaves.
    EXPECT_EQ(view.calls.front(), "center 5,0 redraw");
    EXPECT_EQ(count_of("highlight 5,0"), 1);
    // (5, 1) is a start tile, but no unit stood there, so it is not highlighted.
    EXPECT_EQ(count_of("highlight 5,1"), 0);
    EXPECT_EQ(count_of("highlight 5,2"), 1);
    EXPECT_EQ(count_of("splash 5000 The fleet sails north flag " + std::to_string(C::germany)), 1);
    EXPECT_TRUE(view.activity_summary_list.is_empty());

    // The computer's loop under the fog of war: nothing but the redraw of each departure.
    view.calls.clear();
    // The loop is of type 2 and still queued, so new units on the start tiles are enough for a
    // second departure.
    unit(5, 0, C::germany, C::germany);
    unit(5, 1, C::germany, C::germany);
    options().set_fog_of_war(true);
    view.ai_turn = true;
    handle_loop_scripts(*view.game, view, 0);
    // One circuit from the shown departure and one from this pass: the units leave just the same
    // when nothing is displayed.
    ASSERT_EQ(campaign->loop_list.count(), 2);
    EXPECT_EQ(campaign->loop_list.last()->unit_list.count(), 2);
    for (const std::string& call : view.calls) {
        // rfind with position 0 can match only at the start of the string, so a result of 0 means
        // that the call begins with that word.
        EXPECT_NE(call.rfind("center", 0), 0u) << call;
        EXPECT_NE(call.rfind("highlight", 0), 0u) << call;
        EXPECT_NE(call.rfind("splash", 0), 0u) << call;
    }
    // At least one redraw for each of the two departures; further redraws are allowed.
    EXPECT_GE(count_of("screen"), 2);
}

TEST_F(LoopScripts, UnitsThatLeaveLeaveNoMarkOnEitherSidesFogMap)
{
    unit(5, 0, C::germany, C::germany);
    auto british = unit(0, 2, C::uk, C::uk);
    // Both fog maps are built while the unit still stands at (5, 0), so that there is a mark for
    // the departure to clear.
    view.game->calculate_fog_of_war(true);
    view.game->calculate_ai_fog_of_war(true);
    // Without this check the test could pass on a tile that had never been marked.
    ASSERT_EQ(campaign->fog_of_war_map.item(5, 0), Fog::full_view) << "an own unit, as the rebuild marks it";
    loop();
    handle_loop_scripts(*view.game, view, 0);
    ASSERT_EQ(campaign->unit_map.item(5, 0), nullptr);
    // The two maps record an empty tile differently: unmarked on this one, hidden on the
    // computer's.
    EXPECT_EQ(campaign->fog_of_war_map.item(5, 0), Fog::unmarked) << "nothing known of an empty tile";
    EXPECT_EQ(campaign->ai_fog_of_war_map.item(5, 0), Fog::hidden) << "not spotted";
}

TEST_F(LoopScripts, TravellersCountForTheirCountryAndLeaveWithIt)
{
    auto german = unit(5, 0, C::germany, C::germany, U::army);
    german->name = "12th Army";
    auto romanian = unit(5, 2, C::romania, C::germany, U::army);
    romanian->name = "3rd Army";
    loop();
    handle_loop_scripts(*view.game, view, 0);
    ASSERT_EQ(campaign->loop_list.first()->unit_list.count(), 2);
    // Two armies travel, yet Germany counts one: the Romanian army belongs to its owner here,
    // though Germany leads it.
    EXPECT_EQ(view.game->number_of_unit_type(C::germany, U::army), 1);
    EXPECT_TRUE(view.game->has_unit_name(C::germany, U::army, "12th Army"));
    EXPECT_FALSE(view.game->has_unit_name(C::germany, U::army, "3rd Army"));

    // Romania's units leave with it, on the map and on the loop; the circuit stays.
    animate_and_update_unit_map_for_a_country_when_removing_their_units(*view.game, view, C::romania, {});
    ASSERT_EQ(campaign->loop_list.count(), 1);
    ASSERT_EQ(campaign->loop_list.first()->unit_list.count(), 1);
    // Removal goes by owner as well, so the German traveller keeps its place in the same circuit.
    EXPECT_EQ(campaign->loop_list.first()->unit_list.first()->unit, german);
    animate_and_update_unit_map_for_a_country_when_removing_their_units(*view.game, view, C::germany, {});
    EXPECT_EQ(campaign->loop_list.count(), 1);
    // A circuit whose last traveller is removed stays in the list, empty; code that walks
    // loop_list has to allow for that.
    EXPECT_TRUE(campaign->loop_list.first()->unit_list.is_empty());
}

TEST_F(LoopScripts, AStartTileIsALoopPositionOfItsOwnCountryOnly)
{
    loop();
    EXPECT_TRUE(view.game->is_loop_position(MapPosition(5, 1), C::germany));
    EXPECT_FALSE(view.game->is_loop_position(MapPosition(5, 1), C::italy));
    EXPECT_FALSE(view.game->is_loop_position(MapPosition(0, 0), C::germany)) << "a finish tile";
    // With the event gone the same tile no longer counts, so the answer comes from the queued
    // loops and not from a mark on the map.
    campaign->loop_event_list.wipe_out();
    EXPECT_FALSE(view.game->is_loop_position(MapPosition(5, 1), C::germany));
}

TEST_F(LoopScripts, ACircuitOnItsWayIsStoredWithTheGame)
{
    unit(5, 0, C::germany, C::germany);
    loop();
    handle_loop_scripts(*view.game, view, 0);
    MemorySink sink;
    store_graph(*campaign, sink);
    MemorySource source(sink.bytes);
    const auto stored = std::dynamic_pointer_cast<Campaign>(retrieve_graph(source));
    // The cast gives null if the stored root is not a Campaign, so this must hold before the
    // pointer is used.
    ASSERT_TRUE(stored);
    EXPECT_TRUE(same_graph(*stored, *campaign));
    // The graph comparison would also hold if both campaigns had no circuit; these checks show
    // that the traveller and the finish tiles really came back.
    ASSERT_EQ(stored->loop_list.count(), 1);
    ASSERT_EQ(stored->loop_list.first()->unit_list.count(), 1);
    EXPECT_EQ(stored->loop_list.first()->unit_list.first()->unit->id, U::corps);
    EXPECT_EQ(stored->loop_list.first()->finish_list.count(), 2);
}

} // namespace loop_scripts_test
} // namespace qvk
