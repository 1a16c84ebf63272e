// The convoys that sail and those held back: who qualifies, which events leave the campaign, the sea route,
// and a game opened or stored in the middle of a convoy's life.
#include <gtest/gtest.h>

#include "events/convoy_event.h"
#include "fixtures/graph_compare.h"
#include "fixtures/recording_turn_view.h"
#include "model/campaign.h"
#include "rules/drawn_map.h"
#include "rules/turn/convoy_lists.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"

namespace qvk::testing {
namespace convoy_lists_test {

using C = CountryIdConstants;
using A = PoliticalAlignmentConstants;

// The United States ship from their port (1, 1) across a strait of three sea tiles to the UK's port (5, 1).
// Both are Allied powers at war; the ports are at full strength.
struct ConvoyGame {
    // The members at the end of the struct are already built when this body runs, so it can give
    // out the drawn map, place both ports and ready both countries. The result is a game in which
    // a convoy sails; a test then breaks what it wants to see fail.
    ConvoyGame()
    {
        // The block covers columns 0 to 2 of all three rows. Of its nine tiles (2, 1) is sea and
        // is skipped, so eight become American; the columns from 3 on keep the owner that
        // drawn_campaign gave them.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (tile(*campaign, x, y).type_id != TypeIdConstants::water)
                    tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = C::usa;
        place_resource(*campaign, 1, 1, ResourceIdConstants::port, TypeIdConstants::land_and_water, 10);
        place_resource(*campaign, 5, 1, ResourceIdConstants::port, TypeIdConstants::land_and_water, 10);
        for (int id : {C::uk, C::usa}) {
            country(id).alignment = A::allied;
            country(id).activation = 100;
            country(id).surrendered = country(id).annexed = false;
        }
        view.set_game(fixtures::game_of(campaign));
        view.game->make_script_variable_arrays();
    }

    Country& country(int id) { return *campaign->country_array.item(id); }

    // Builds a convoy for which all conditions hold and appends it to the campaign's list. Type 0
    // is the one-chance kind, 1 goes once only, 2 repeats. The returned pointer is the event in
    // the list, so a test can still change it before the rebuild.
    std::shared_ptr<ConvoyEvent> convoy(const std::string& name, int type, int source = C::usa)
    {
        auto e = std::make_shared<ConvoyEvent>();
        auto g = std::make_shared<GlobalVariableStruct>();
        // The bounds 1 to 100 let the convoy through; the case that writes 200 and 300 puts the
        // variable out of range.
        g->make_global_variable(1, 1, 100);
        auto l = std::make_shared<LinkStruct>();
        // A link of (0, 0) waits for no decision, unlike (3, 1), which keeps the convoy back while
        // decision 3 is unanswered.
        l->make_link(0, 0);
        e->make_game_event({}, name, "", "", "", 50, true, type, 0, 0, g, l);
        e->source_position = std::make_shared<MapPosition>(1, 1);
        e->destination_position = std::make_shared<MapPosition>(5, 1);
        e->season_decrease_array = Array<int32_t>(1, {100, 100, 100, 100});
        e->country_id = source;
        e->transfer_id = C::uk;
        // The receiver's activation is held against this: 100 passes and 40 does not, and a
        // trigger of 101 cannot be met by a country at 100.
        e->transfer_id_trigger = 50;
        e->percentage = 10;
        e->max_percentage = 50;
        campaign->convoy_event_list.extend(e);
        return e;
    }

    static std::vector<std::string> names(const LinkedList<std::shared_ptr<ConvoyEvent>>& list)
    {
        std::vector<std::string> out;
        for (const auto& e : list) out.push_back(e->name);
        return out;
    }
    std::vector<std::string> active() const { return names(view.game->active_convoy_event_list); }
    std::vector<std::string> held_back() const { return names(view.game->inactive_convoy_event_list); }
    std::vector<std::string> in_campaign() const { return names(campaign->convoy_event_list); }

    std::shared_ptr<Campaign> campaign = drawn_campaign({"LLLLLLL", "LCWWWCL", "LLLLLLL"});
    fixtures::RecordingTurnView view;
};

struct ConvoyLists : ::testing::Test, ConvoyGame {};

// A one-chance convoy never waits: if it comes up and fails, it leaves the campaign. A once-only
// one leaves when it sails, a repeating one stays. A convoy that is switched off, out of its
// variable's range or linked to an open decision does not come up at all, so even the one-chance
// kind keeps its place.
TEST_F(ConvoyLists, WhoSailsWhoWaitsAndWhoLeavesTheCampaign)
{
    // The source port's limit lies between strength 4, which makes the convoy wait, and 5, which
    // lets it sail. A receiver that is surrendered, annexed or neutral puts a repeating convoy in
    // neither list, whereas one that is merely not ready lets it wait.
    const struct {
        const char* what;
        int type;
        std::function<void(ConvoyGame&, ConvoyEvent&)> change;
        // sails and waits stand for the active and the inactive list; both false means the convoy
        // is in neither. stays is about the campaign's own list and does not follow from the other
        // two.
        bool sails, waits, stays;
    } cases[] = {
        {"repeating, all hold", 2, {}, true, false, true},
        {"once only, all hold", 1, {}, true, false, false},
        {"one chance, all hold", 0, {}, true, false, false},
        {"one chance, the receiver not ready", 0, [](auto& t, auto&) { t.country(C::uk).activation = 40; }, false,
         false, false},
        {"repeating, the receiver not ready", 2, [](auto& t, auto&) { t.country(C::uk).activation = 40; }, false, true,
         true},
        {"once only, the source not ready", 1, [](auto& t, auto&) { t.country(C::usa).activation = 40; }, false, true,
         true},
        {"repeating, the source port at 4", 2,
         [](auto& t, auto&) { t.campaign->resource_map.item(1, 1)->set_resource_strength(4); }, false, true, true},
        {"repeating, the source port at 5", 2,
         [](auto& t, auto&) { t.campaign->resource_map.item(1, 1)->set_resource_strength(5); }, true, false, true},
        {"repeating, the receiver surrendered", 2, [](auto& t, auto&) { t.country(C::uk).surrendered = true; }, false,
         false, true},
        {"repeating, the receiver annexed", 2, [](auto& t, auto&) { t.country(C::uk).annexed = true; }, false, false,
         true},
        {"repeating, a neutral receiver", 2, [](auto& t, auto&) { t.country(C::uk).alignment = A::neutral; }, false,
         false, true},
        {"one chance, the source on the other side", 0, [](auto& t, auto&) { t.country(C::usa).alignment = A::axis; },
         false, false, false},
        {"one chance, switched off", 0, [](auto&, auto& e) { e.flag = false; }, false, false, true},
        {"one chance, its variable out of range", 0,
         [](auto&, auto& e) { e.global_variable->make_global_variable(1, 200, 300); }, false, false, true},
        {"one chance, linked to an unanswered decision", 0, [](auto&, auto& e) { e.link->make_link(3, 1); }, false,
         false, true},
        {"repeating, the source port held by the enemy", 2,
         [](auto& t, auto&) {
             t.country(C::germany).alignment = A::axis;
             tile(*t.campaign, 1, 1).control_id = C::germany;
         },
         false, true, true},
        {"repeating, the receiver's port held by the neutral country", 2,
         [](auto& t, auto&) { tile(*t.campaign, 5, 1).control_id = C::neutral; }, true, false, true},
        {"repeating, the receiver's port owned by another", 2,
         [](auto& t, auto&) { tile(*t.campaign, 5, 1).country_id = C::france; }, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A game of its own for each row, because the rebuild may take the event out of the
        // campaign and the change would carry over to the next row.
        ConvoyGame t;
        auto e = t.convoy("Atlantic", c.type);
        if (c.change) c.change(t, *e);
        // true is the rebuild of an end of turn, the one that may remove convoys from the
        // campaign.
        rebuild_convoy_event_lists(*t.view.game, true);
        EXPECT_EQ(t.active(), c.sails ? std::vector<std::string>{"Atlantic"} : std::vector<std::string>{});
        EXPECT_EQ(t.held_back(), c.waits ? std::vector<std::string>{"Atlantic"} : std::vector<std::string>{});
        EXPECT_EQ(t.in_campaign(), c.stays ? std::vector<std::string>{"Atlantic"} : std::vector<std::string>{});
        // The path lists run beside the event lists: one path for the convoy that sails or waits,
        // none for one in neither list.
        EXPECT_EQ(t.view.game->active_convoy_event_path_list.count(), int(c.sails));
        EXPECT_EQ(t.view.game->inactive_convoy_event_path_list.count(), int(c.waits));
    }
}

// All three ship from the United States. The first takes the source's place; the other two meet
// the same conditions, yet neither sail nor wait. Being passed over still uses up the one chance
// of the second, while the repeating third stays.
TEST_F(ConvoyLists, OneConvoyASourceTheSecondInNeitherList)
{
    convoy("first", 2);
    convoy("second", 0);
    convoy("third", 2);
    country(C::uk).activation = 100;
    rebuild_convoy_event_lists(*view.game, true);
    EXPECT_EQ(active(), std::vector<std::string>{"first"});
    EXPECT_EQ(held_back(), std::vector<std::string>{});
    EXPECT_EQ(in_campaign(), (std::vector<std::string>{"first", "third"})); // the one chance went
}

TEST_F(ConvoyLists, TheRouteRunsThroughTheWaypointsAndJumpsWhereALegCannotBeSailed)
{
    const auto route = [&](const std::vector<MapPosition>& waypoints) {
        auto e = convoy("route", 2);
        for (const MapPosition& p : waypoints) e->list.extend(std::make_shared<MapPosition>(p));
        std::vector<MapPosition> path;
        for (const MapPosition& p : convoy_route(*view.game, *e)) path.push_back(p);
        campaign->convoy_event_list.wipe_out();
        return path;
    };
    view.game->calculate_naval_connection_map(false);
    // A leg as the convoy search finds it.
    const auto leg = [&](const MapPosition& a, const MapPosition& b) {
        std::vector<MapPosition> cells;
        for (const auto& p :
             view.game->calculate_shortest_path(a, b, view.game->calculate_naval_convoy_path_list(a, b)))
            cells.push_back(*p);
        return cells;
    };
    const std::vector<MapPosition> direct = leg({1, 1}, {5, 1});
    ASSERT_EQ(direct.front(), MapPosition(1, 1));
    ASSERT_EQ(direct.back(), MapPosition(5, 1));
    EXPECT_EQ(route({}), direct);
    // Through a waypoint: the second leg's start is not repeated.
    std::vector<MapPosition> through = leg({1, 1}, {4, 1});
    const std::vector<MapPosition> second = leg({4, 1}, {5, 1});
    // The first leg already ends with (4, 1), the first cell of the second, so the copy starts one
    // cell later.
    through.insert(through.end(), second.begin() + 1, second.end());
    EXPECT_EQ(route({{4, 1}}), through);
    // A waypoint on land away from the sea lies in no sea area: both legs through it add nothing.
    EXPECT_EQ(route({{3, 0}}), std::vector<MapPosition>{});
}

TEST_F(ConvoyLists, OpeningOrStoringAGameLeavesTheConvoysAsTheyAre)
{
    convoy("once only", 1);
    convoy("one chance", 0);
    // 101 is above the receiver's 100, so this convoy is not ready. At an end of turn both
    // one-chance convoys and the one that sails would leave the campaign, which is what the
    // rebuild with false must not do.
    convoy("not ready", 0)->transfer_id_trigger = 101;
    const auto before = deep_copy(*campaign);
    rebuild_convoy_event_lists(*view.game, false);
    EXPECT_EQ(active(), std::vector<std::string>{"once only"});
    EXPECT_TRUE(same_graph(*before, *campaign)) << "the rebuild of an opened game changed the campaign";
}

TEST_F(ConvoyLists, AGameStoredAndOpenedInTheMiddleOfAConvoysLifeDeliversAsOneNeverStored)
{
    convoy("once only", 1);
    country(C::uk).activation = 40; // the receiver is not ready yet: the convoy waits
    rebuild_convoy_event_lists(*view.game, true);
    ASSERT_EQ(held_back(), std::vector<std::string>{"once only"});
    country(C::uk).activation = 100; // ready now: the convoy would sail at the next end of turn

    // The same game stored, read back and opened in a second view.
    MemorySink sink;
    store_graph(*campaign, sink);
    MemorySource source(sink.bytes);
    const auto stored = std::dynamic_pointer_cast<Campaign>(retrieve_graph(source));
    ASSERT_TRUE(stored);
    fixtures::RecordingTurnView opened;
    opened.set_game(fixtures::game_of(stored));
    // The convoy is ready by now, so a rebuild with true would retire it here, before any end of
    // turn had delivered it.
    rebuild_convoy_event_lists(*opened.game, false); // the game is opened
    rebuild_convoy_event_lists(*view.game, false);   // and the first one stored
    ASSERT_EQ(stored->convoy_event_list.count(), 1);

    // The next end of turn: both deliver it, and both retire it.
    rebuild_convoy_event_lists(*view.game, true);
    rebuild_convoy_event_lists(*opened.game, true);
    EXPECT_EQ(active(), std::vector<std::string>{"once only"});
    EXPECT_EQ(names(opened.game->active_convoy_event_list), std::vector<std::string>{"once only"});
    EXPECT_TRUE(campaign->convoy_event_list.is_empty());
    EXPECT_TRUE(stored->convoy_event_list.is_empty());
}

} // namespace convoy_lists_test
} // namespace qvk::testing
