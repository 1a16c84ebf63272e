// The events of a falling country: a surrender event that gives it a rump territory under a new seat of
// government, and free unit events that hand some of its units to an ally before the rest are removed.
#include <gtest/gtest.h>

#include <algorithm>

#include "events/free_unit_event.h"
#include "events/surrender_1_event.h"
#include "fixtures/recording_turn_view.h"
#include "fixtures/rules_game.h"
#include "model/production_struct.h"
#include "model/transport.h"
#include "platform/clock.h"
#include "rules/drawn_map.h"
#include "rules/turn/surrender.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace surrender_events_test {

using A = PoliticalAlignmentConstants;
using C = CountryIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;
using testing::place_resource;
using testing::place_unit;
using testing::tile;

// A view whose purchases may place a unit on the listed tiles.
class PlacingView : public fixtures::RecordingTurnView {
public:
    // Empty unless a test fills it, so by default the view offers no tile for any unit.
    std::vector<MapPosition> placements;
    // Ignores the unit and builds a new list on each call, so a change to placements counts from
    // the next call on.
    PositionList turn_placement_list(const Unit&) override
    {
        PositionList list;
        for (const MapPosition& p : placements) list.extend(std::make_shared<MapPosition>(p));
        return list;
    }
};

// An 8 x 2 map: France owns and holds columns 0 to 3, the UK the rest. Paris, the seat of government, is on
// (1, 0) and Germany has just taken it; the Axis ends its turn. Vichy, a French city on (3, 0), and (3, 1)
// are the rump territory the surrender events name.
class SurrenderEvents : public ::testing::Test {
protected:
    SurrenderEvents()
    {
        campaign = testing::uniform_campaign(8, 2);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 2; ++y) tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = C::france;
        paris = place_resource(*campaign, 1, 0, R::capital);
        paris->name = "Paris";
        vichy = place_resource(*campaign, 3, 0, R::city);
        vichy->name = "Vichy";
        country(C::france).capitals_list.extend(fixtures::position(1, 0));
        country(C::france).industrial_centers_list.extend(fixtures::position(1, 0));
        // Only the controller changes: France still owns the tile, and its lists still name (1, 0)
        // as capital and industrial center. This must come after the loop, which gives France
        // control of the tile.
        tile(*campaign, 1, 0).control_id = C::germany;
        campaign->axis_turn = true;
        // The words the game's messages are put together from; expected strings such as "splash
        // 3000 lost" depend on these values.
        view.texts = {{"#FRANCE=", "France"},           {"#GERMANY=", "Germany"},   {"#SURRENDERS=", "surrenders"},
                      {"#SURRENDERED=", "surrendered"}, {"#PLUNDERS=", "plunders"}, {"#MPP=", "MPP"},
                      {"#PRODUCTION_LOST=", "lost"}};
        // The game works on the same campaign object the fixture keeps, so tiles, units and events
        // that a test changes later are seen by fall().
        view.set_game(fixtures::game_of(campaign));
        view.game->make_script_variable_arrays();
    }
    Country& country(int id) { return *campaign->country_array.item(id); }
    static std::shared_ptr<GlobalVariableStruct> any_variable()
    {
        auto g = std::make_shared<GlobalVariableStruct>();
        g->make_global_variable(1, 1, 100);
        return g;
    }
    // An event with link(0, 0) waits for no decision; link(5, 1) waits for a yes to decision 5.
    static std::shared_ptr<LinkStruct> link(int decision, int flag)
    {
        auto l = std::make_shared<LinkStruct>();
        l->make_link(decision, flag);
        return l;
    }
    // France's rump territory, given to France when the Axis has taken Paris.
    std::shared_ptr<Surrender1Event> rump_event(int type = 0, const std::string& popup = "")
    {
        auto e = std::make_shared<Surrender1Event>();
        LinkedList<std::shared_ptr<Stored>> tiles;
        tiles.extend(fixtures::position(3, 0));
        tiles.extend(fixtures::position(3, 1));
        // The 100 is the trigger, a roll that cannot fail; a test sets it to 0 for one that cannot
        // succeed. The type decides how long the event lives: 0 has one chance, 1 stays until it
        // has fired, 2 repeats.
        e->make_game_event(tiles, "Vichy", popup, "", "", 100, true, type, 0, 0, any_variable(), link(0, 0));
        // Giver and receiver are both France, so the territory stays French and the country
        // remains in the war.
        e->country_id = e->transfer_id = C::france;
        e->surrendered_to = A::axis;
        // The list and the caller share the event, so a test can still alter the returned object
        // before it calls fall().
        campaign->surrender_1_event_list.extend(e);
        return e;
    }
    // Adds an event that offers France's units to transfer_id when France falls, with separate
    // chances in percent for land and naval units. It names no tiles and has one chance.
    std::shared_ptr<FreeUnitEvent> free_units(int transfer_id, int land, int naval)
    {
        auto e = std::make_shared<FreeUnitEvent>();
        e->make_game_event({}, "Free French", "", "", "", 100, true, 0, 0, 0, any_variable(), link(0, 0));
        e->country_id = C::france;
        e->transfer_id = transfer_id;
        e->land_percentage = land;
        e->naval_percentage = naval;
        campaign->free_unit_event_list.extend(e);
        return e;
    }
    // France as it stood before its fall, without events or units.
    void reset_france()
    {
        // Lets one test run several falls in a loop. Decision answers, the view's placements and
        // the surface types of tiles are not reset, so a loop that uses them must set them again
        // on each pass.
        campaign->surrender_1_event_list.wipe_out();
        campaign->free_unit_event_list.wipe_out();
        for (auto& cell : campaign->unit_map.write_cells()) cell = nullptr;
        Country& france = country(C::france);
        france.set_surrendered(false);
        france.set_surrendered_once(false);
        france.capitals_list.wipe_out();
        france.capitals_list.extend(fixtures::position(1, 0));
        france.industrial_centers_list.wipe_out();
        france.industrial_centers_list.extend(fixtures::position(1, 0));
        france.production_list.wipe_out();
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 2; ++y)
                tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = x < 4 ? C::france : C::uk;
        // Has to follow the loop above, which has just handed Paris back to France; without a
        // German Paris there is no fall to handle.
        tile(*campaign, 1, 0).control_id = C::germany;
        // A fall with a rump territory turns Paris into a city and Vichy into the capital, so both
        // ids are put back.
        paris->id = R::capital;
        vichy->id = R::city;
        // Without this, called() could find a message recorded in an earlier pass.
        view.calls.clear();
    }
    // The list of surrendering countries is worked out from the campaign as it stands at this
    // moment, so events, units and orders have to be in place before the call.
    void fall() { handle_country_surrender(*view.game, view, view.game->calculate_country_surrender_list()); }
    // Matches a whole recorded call, not a part of it, so the expected text needs its duration and
    // flag too.
    bool called(const std::string& call) const
    {
        return std::find(view.calls.begin(), view.calls.end(), call) != view.calls.end();
    }

    std::shared_ptr<Campaign> campaign;
    std::shared_ptr<Resource> paris, vichy;
    PlacingView view;
    clock::ScopedTestClock test_clock;
};

TEST_F(SurrenderEvents, ARumpTerritoryKeepsTheCountryInTheWarUnderANewSeat)
{
    rump_event(0, "France fights on from Vichy");
    fall();
    const Country& france = country(C::france);
    EXPECT_FALSE(france.surrendered);
    EXPECT_EQ(paris->id, R::city);
    EXPECT_EQ(vichy->id, R::capital);
    // The new seat replaces the old one in both lists; (1, 0) must not remain beside it.
    EXPECT_EQ(testing::cells(france.capitals_list), (std::vector<std::pair<int, int>>{{3, 0}}));
    EXPECT_EQ(testing::cells(france.industrial_centers_list), (std::vector<std::pair<int, int>>{{3, 0}}));
    EXPECT_EQ(tile(*campaign, 3, 1).control_id, C::france);
    EXPECT_TRUE(campaign->surrender_1_event_list.is_empty()); // a one-chance event that fired
    EXPECT_TRUE(called("splash 5000 France fights on from Vichy flag " + std::to_string(C::france)));
    EXPECT_TRUE(view.activity_summary_list.has("France fights on from Vichy" + std::to_string(C::france)));
    EXPECT_TRUE(called("mini map 3,1"));
}

TEST_F(SurrenderEvents, OnlyACandidateIsTriedAndAMissRetiresOnlyAOneChanceEvent)
{
    struct Case {
        const char* what;
        // Spoils one condition after the event has been made and before the fall. The lambdas
        // capture nothing, so they convert to this plain function pointer.
        void (*spoil)(Campaign&, Surrender1Event&);
        int type;
        // Saved means France does not surrender; stays means the event is still in the campaign's
        // list afterwards.
        bool saved, stays;
    };
    // An event that is no candidate keeps its chance: switched off, it stays although its type is
    // 0. One that is tried and misses, through an occupied tile or a failed roll, is removed with
    // type 0 and kept with type 1. The last row is left unspoiled: it fires, saves France and
    // stays, because type 2 repeats.
    const Case cases[] = {
        {"switched off", [](Campaign&, Surrender1Event& e) { e.flag = false; }, 0, false, true},
        {"another country's", [](Campaign&, Surrender1Event& e) { e.country_id = C::uk; }, 0, false, true},
        {"for a surrender to the Allies", [](Campaign&, Surrender1Event& e) { e.surrendered_to = A::allied; }, 0, false,
         true},
        {"the rump occupied, one chance", [](Campaign& c, Surrender1Event&) { tile(c, 3, 0).control_id = C::germany; },
         0, false, false},
        {"the rump occupied, until fired", [](Campaign& c, Surrender1Event&) { tile(c, 3, 0).control_id = C::germany; },
         1, false, true},
        {"the roll failed, one chance", [](Campaign&, Surrender1Event& e) { e.trigger = 0; }, 0, false, false},
        {"the roll failed, until fired", [](Campaign&, Surrender1Event& e) { e.trigger = 0; }, 1, false, true},
        {"fired, repeating", [](Campaign&, Surrender1Event&) {}, 2, true, true},
    };
    for (const Case& c : cases) {
        reset_france();
        auto e = rump_event(c.type);
        c.spoil(*campaign, *e);
        fall();
        EXPECT_EQ(country(C::france).surrendered, !c.saved) << c.what;
        EXPECT_EQ(campaign->surrender_1_event_list.count(), c.stays ? 1 : 0) << c.what;
    }
}

TEST_F(SurrenderEvents, ALinkedEventFiresAfterItsDecisionWasAnsweredAsItAsks)
{
    for (int answer : {DecisionEventConstants::yes, DecisionEventConstants::no}) {
        reset_france();
        auto e = rump_event();
        e->link = link(5, 1); // a yes
        // The value comes first and the index second: index 5 is the decision the link names. Each
        // pass overwrites the answer of the pass before.
        campaign->decision_variables_array.put(answer, 5);
        fall();
        const bool saved = answer == DecisionEventConstants::yes;
        EXPECT_EQ(country(C::france).surrendered, !saved) << answer;
        // Fired, or dropped with the events that wait for the other answer once the decision was taken.
        EXPECT_TRUE(campaign->surrender_1_event_list.is_empty()) << answer;
    }
}

TEST_F(SurrenderEvents, TheOrdersOfTheFallingCountryAreLostWhenTheyCouldNotArriveInTheRump)
{
    for (bool arrives : {true, false}) {
        reset_france();
        auto order = std::make_shared<ProductionStruct>();
        order->unit = fixtures::unit(country(C::france), U::corps, "XX Corps");
        country(C::france).production_list.extend(order);
        // With both rump tiles on offer the order survives; with (3, 0) alone it is lost. France
        // is saved in both passes, so the loss comes from the missing place and not from a
        // surrender.
        view.placements = arrives ? std::vector<MapPosition>{{3, 0}, {3, 1}} : std::vector<MapPosition>{{3, 0}};
        rump_event();
        fall();
        EXPECT_FALSE(country(C::france).surrendered);
        EXPECT_EQ(country(C::france).production_list.count(), arrives ? 1 : 0) << arrives;
        // The message about lost production has to appear exactly when the order is gone.
        EXPECT_EQ(called("splash 3000 lost flag " + std::to_string(C::france)), !arrives) << arrives;
    }
}

TEST_F(SurrenderEvents, FreedUnitsGoToAnAllyAndStayWhileTheOthersAreRemoved)
{
    // On British soil a French corps, on French soil another; a French transport at sea with its cargo.
    auto abroad = place_unit(*campaign, 5, 0, C::france, U::corps);
    auto at_home = place_unit(*campaign, 2, 1, C::france, U::corps);
    // The cell has to be water before the transport is put on it, so that the ship counts as being
    // at sea.
    tile(*campaign, 6, 1).type_id = TypeIdConstants::water;
    auto ship = std::static_pointer_cast<Transport>(place_unit(*campaign, 6, 1, C::france, U::transport));
    // The cargo hangs on the ship and has no cell of its own on the unit map. It starts under
    // French control so that the change to the UK checked below can be put down to the event.
    ship->unit = fixtures::unit(country(C::france), U::army, "Armée");
    ship->unit->control_id = C::france;
    // Full chances for both kinds leave nothing to the roll. There is no rump event, so France
    // does surrender and its remaining units are removed.
    free_units(C::uk, 100, 100);
    fall();
    EXPECT_TRUE(country(C::france).surrendered);
    EXPECT_EQ(campaign->unit_map.item(5, 0), abroad);
    // Only control passes to the ally; the unit keeps France as its country.
    EXPECT_EQ(abroad->control_id, C::uk);
    EXPECT_EQ(abroad->country_id, C::france);
    // The corps on French soil is not freed, in spite of the full chance. The test's own pointer
    // keeps the object alive after its removal, so its control can still be read.
    EXPECT_EQ(campaign->unit_map.item(2, 1), nullptr);
    EXPECT_EQ(at_home->control_id, C::france);
    EXPECT_EQ(campaign->unit_map.item(6, 1), ship);
    EXPECT_EQ(ship->control_id, C::uk);
    EXPECT_EQ(ship->unit->control_id, C::uk);
    EXPECT_TRUE(campaign->free_unit_event_list.is_empty());
}

TEST_F(SurrenderEvents, UnitsNeverEscapeToTheOtherSideNorAgainstTheirChance)
{
    struct Case {
        const char* what;
        int transfer_id, land, naval;
    };
    // Each case blocks the escape in one way only: Germany would receive the unit with certainty
    // but is on the other side, while the UK is an ally but the chance is 0.
    for (const Case& c : {Case{"to the other side", C::germany, 100, 100}, Case{"no chance", C::uk, 0, 0}}) {
        reset_france();
        auto abroad = place_unit(*campaign, 5, 0, C::france, U::corps);
        free_units(c.transfer_id, c.land, c.naval);
        fall();
        EXPECT_TRUE(country(C::france).surrendered) << c.what;
        // A unit that does not escape is taken off the map even though it stands on British soil,
        // and its control stays French.
        EXPECT_EQ(campaign->unit_map.item(5, 0), nullptr) << c.what;
        EXPECT_EQ(abroad->control_id, C::france) << c.what;
    }
}

} // namespace surrender_events_test
} // namespace qvk
