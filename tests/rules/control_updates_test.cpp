/*
 * Checks which tiles change hands when the Axis ends its turn and when a game starts, on small
 * maps whose tiles, resources and units are placed by hand. The fixture's campaign is the one the
 * view's game works on, so a test edits the campaign, runs a rule on the game and reads the result
 * back from the campaign. Redraws ordered by the rules are read from the view's recorded calls.
 * Giving back starts from enemy cities, fortifications and units and can run on from a port just
 * regained.
 */
#include <gtest/gtest.h>

#include "fixtures/recording_turn_view.h"
#include "rules/drawn_map.h"
#include "rules/turn/control_updates.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace control_updates_test {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;
using testing::place_resource;
using testing::place_unit;
using testing::tile;

// An 8 x 6 map of British land; the Axis moves. A British-held city on (3, 2) is an enemy resource; its
// neighbours are (3, 1), (4, 2), (5, 2), (4, 3), (3, 3), (2, 3), (1, 2) and (2, 2).
class ControlUpdates : public ::testing::Test {
protected:
    ControlUpdates() { make(testing::uniform_campaign(8, 6)); }

    // Starts over with a new campaign, so a test can run several cases. Whatever was placed before
    // the call is gone with the former campaign, so place units and resources after it.
    void make(std::shared_ptr<Campaign> new_campaign)
    {
        campaign = std::move(new_campaign);
        campaign->axis_turn = true;
        view.set_game(fixtures::game_of(campaign));
        // Cleared last, so that a test sees only the calls of the rule it runs.
        view.calls.clear();
    }
    // A British tile that Germany took.
    Tile& german_held(int x, int y, int control_value = 0)
    {
        // Only the controller changes. The owner, country_id, stays British, which is what lets
        // the tile be given back; the tile is returned so that a test can set another owner.
        tile(*campaign, x, y).control_id = C::germany;
        campaign->control_map.put(control_value, x, y);
        return tile(*campaign, x, y);
    }
    int controller(int x, int y) { return tile(*campaign, x, y).control_id; }
    // The value kept beside a tile's controller. The tests give each source its own number, so
    // that the number found on a tile afterwards tells where its control came from.
    int auxiliary(int x, int y) { return campaign->control_map.item(x, y); }
    void end_turn() { handle_control_update_of_empty_tiles_around_resources(*view.game, view); }

    std::shared_ptr<Campaign> campaign;
    fixtures::RecordingTurnView view;
};

TEST_F(ControlUpdates, EmptyLandNextToAnEnemyCityGoesBackToTheCitysController)
{
    struct Case {
        const char* what;
        bool given_back;
    };
    const Case cases[] = {
        {"empty", true},         {"unit", false}, // a unit holds it
        {"resource", false},                      // a resource holds it
        {"other owner", false},                   // French ground
        {"not friendly", false},                  // still British-held: nothing to give
    };
    for (const Case& c : cases) {
        make(testing::uniform_campaign(8, 6));
        place_resource(*campaign, 3, 2, R::city);
        // The city carries 9 and the tile 3: a tile given back must show 9, one left alone must
        // still show 3.
        campaign->control_map.put(9, 3, 2);
        german_held(4, 2, 3);
        const std::string what = c.what;
        if (what == "unit") place_unit(*campaign, 4, 2, C::germany, U::corps);
        if (what == "resource") place_resource(*campaign, 4, 2, R::village);
        if (what == "other owner") tile(*campaign, 4, 2).country_id = C::france;
        if (what == "not friendly") tile(*campaign, 4, 2).control_id = C::uk;
        // Read after the case is set up, because "not friendly" has just made the tile British.
        // There the controller is British either way, and only the kept 3 and the missing redraw
        // show that nothing was done.
        const int before = controller(4, 2);
        end_turn();
        EXPECT_EQ(controller(4, 2), c.given_back ? C::uk : before) << what;
        EXPECT_EQ(auxiliary(4, 2), c.given_back ? 9 : 3) << what;
        // The whole list is compared, so a redraw of any other tile fails the case too.
        EXPECT_EQ(view.calls, c.given_back ? std::vector<std::string>{"mini map 4,2"} : std::vector<std::string>{})
            << what;
    }
}

TEST_F(ControlUpdates, EmptyWaterNextToAnEnemyCityGoesBackUnlessItIsOpenSea)
{
    make(testing::drawn_campaign({
        "LLLLLLLL",
        "LLLLLLLL",
        "LLLLWWLL",
        "LLLLLLLL",
        "LLLLLLLL",
        "LLLLLLLL",
    }));
    place_resource(*campaign, 3, 2, R::city);
    campaign->control_map.put(9, 3, 2);
    // Both cells touch the city, (4, 2) to its north east and (5, 2) to its east. Both are
    // German-held and empty, so the owner is what parts them.
    german_held(4, 2).country_id = C::uk;  // British coastal waters
    german_held(5, 2).country_id = C::sea; // the open sea
    end_turn();
    EXPECT_EQ(controller(4, 2), C::uk);
    EXPECT_EQ(auxiliary(4, 2), 9);
    EXPECT_EQ(controller(5, 2), C::germany);
}

TEST_F(ControlUpdates, AnEnemyFortificationGivesNoEmptyLandBackButItsUndefendedPort)
{
    place_resource(*campaign, 3, 2, R::fortification);
    tile(*campaign, 5, 2).type_id = TypeIdConstants::land_and_water;
    auto port = place_resource(*campaign, 5, 2, R::port, TypeIdConstants::land_and_water);
    port->level = 2;
    german_held(5, 2);
    // With a city on (3, 2) this empty tile would go back; beside a fortification it stays German.
    german_held(2, 2); // next to the fortification only
    end_turn();
    EXPECT_EQ(controller(2, 2), C::germany);
    EXPECT_EQ(controller(5, 2), C::uk);
    EXPECT_EQ(port->level, 0);
}

// A German-held British port on (5, 2), next to a British corps on (3, 2) standing on French-held ground.
class UndefendedPorts : public ControlUpdates {
protected:
    // Runs after the base constructor has made the campaign. Calling make() in a test of this
    // class would drop the port and the corps placed here.
    UndefendedPorts()
    {
        tile(*campaign, 5, 2).type_id = TypeIdConstants::land_and_water;
        port = place_resource(*campaign, 5, 2, R::port, TypeIdConstants::land_and_water);
        port->level = 3;
        german_held(5, 2, 1);
        place_unit(*campaign, 3, 2, C::uk, U::corps);
        // The unit is British and its ground French-held, so the port's new controller shows which
        // of the two was used.
        tile(*campaign, 3, 2).control_id = C::france;
        campaign->control_map.put(7, 3, 2);
    }
    std::shared_ptr<Resource> port;
};

TEST_F(UndefendedPorts, APortNextToAnEnemyUnitGoesToTheControllerOfTheUnitsTile)
{
    end_turn();
    EXPECT_EQ(controller(5, 2), C::france); // the tile's controller, not the unit's
    EXPECT_EQ(auxiliary(5, 2), 7);
    EXPECT_EQ(port->level, 0);
}

TEST_F(UndefendedPorts, AFriendlyLandUnitAtWarBesideThePortHoldsIt)
{
    place_unit(*campaign, 6, 2, C::germany, U::corps); // next to the port
    end_turn();
    EXPECT_EQ(controller(5, 2), C::germany);
    EXPECT_EQ(port->level, 3);
}

TEST_F(UndefendedPorts, AFriendlyUnitNotAtWarOrFartherAwayDoesNotHoldIt)
{
    // Each unit fails one condition only: the Hungarian corps touches the port but is not at war,
    // the German one is at war but too far off. If either counted, the port would stay German.
    place_unit(*campaign, 6, 2, C::hungary, U::corps); // an Axis minor, not at war
    place_unit(*campaign, 7, 4, C::germany, U::corps); // at war, but not next to the port
    end_turn();
    EXPECT_EQ(controller(5, 2), C::france);
}

TEST_F(UndefendedPorts, AUnitOnThePortHoldsIt)
{
    place_unit(*campaign, 5, 2, C::germany, U::corps);
    end_turn();
    EXPECT_EQ(controller(5, 2), C::germany);
    EXPECT_EQ(port->level, 3);
}

// Losing the level and changing the controller are separate outcomes: here the level falls from 3
// to 0 while Germany keeps the port.
TEST_F(UndefendedPorts, APortOfAnotherOwnerKeepsItsControllerButLosesItsLevel)
{
    tile(*campaign, 5, 2).country_id = C::france;
    end_turn();
    EXPECT_EQ(controller(5, 2), C::germany);
    EXPECT_EQ(port->level, 0);
}

TEST_F(ControlUpdates, APortGivenBackGivesItsOwnEmptyNeighboursBackInTurn)
{
    place_resource(*campaign, 3, 2, R::city);
    campaign->control_map.put(9, 3, 2);
    tile(*campaign, 4, 2).type_id = TypeIdConstants::land_and_water;
    place_resource(*campaign, 4, 2, R::port, TypeIdConstants::land_and_water);
    german_held(4, 2);
    // The 9 can come here only by way of the port: city (3, 2) to port (4, 2), then port to (5,
    // 1), where it replaces the 4.
    german_held(5, 1, 4); // next to the port, not to the city
    end_turn();
    EXPECT_EQ(controller(4, 2), C::uk);
    EXPECT_EQ(controller(5, 1), C::uk);
    EXPECT_EQ(auxiliary(5, 1), 9); // the port's, which it had from the city
}

TEST_F(ControlUpdates, CutOffTerritoryIsSettledAndTheMiniMapDrawnAgain)
{
    // Germany holds a pocket deep in British ground with nothing in it.
    german_held(3, 2);
    german_held(4, 2);
    place_resource(*campaign, 6, 4, R::city);
    tile(*campaign, 6, 4).control_id = C::germany;
    // Copied after the set-up and before the rule runs, so that the map control calculation works
    // on the same starting state without touching the tested campaign. The expected controllers
    // are whatever that calculation gives.
    auto expected = deep_copy(campaign);
    fixtures::game_of(expected)->calculate_and_clean_map_control();
    handle_control_update_of_abandoned_tiles(*view.game, view);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 6; ++y) EXPECT_EQ(controller(x, y), tile(*expected, x, y).control_id) << x << "," << y;
    // One redraw of the whole mini map and then its screen, with no call for a single tile.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"mini map", "mini map screen"}));
}

// ---- the start of a game ----

TEST_F(ControlUpdates, CountriesNotYetAtWarLoseTheirInitialUnitsFromTheMap)
{
    struct Case {
        int country_id;
        Alignment alignment;
        int activation;
        bool removed;
    };
    // A neutral alignment removes the units even at activation 100. With a side, only the minor
    // below 100 loses them; the major keeps them even at 0.
    const Case cases[] = {
        {C::greece, PoliticalAlignmentConstants::axis, 100, false}, // a minor at war keeps them
        {C::greece, PoliticalAlignmentConstants::axis, 50, true},   // not yet at war
        {C::greece, PoliticalAlignmentConstants::neutral, 100, true},
        {C::usa, PoliticalAlignmentConstants::neutral, 100, true}, // a neutral major, at war or not
        {C::usa, PoliticalAlignmentConstants::allied, 0, false},   // a major of a side keeps them
        {C::neutral, PoliticalAlignmentConstants::axis, 0, false}, // as does country 7 with a side
    };
    for (const Case& c : cases) {
        make(testing::uniform_campaign(8, 6));
        Country& country = *campaign->country_array.item(c.country_id);
        country.alignment = c.alignment;
        country.activation = c.activation;
        // Emptied first, so that the two entries added below are the whole list.
        country.initial_units_list.wipe_out();
        for (int x : {2, 4}) {
            auto entry = std::make_shared<DataMapEntry>();
            entry->object = place_unit(*campaign, x, 3, c.country_id, U::corps);
            entry->x = x;
            entry->y = 3;
            country.initial_units_list.extend(entry);
        }
        place_unit(*campaign, 5, 3, c.country_id, U::corps); // not an initial unit
        view.game->remove_neutral_units_from_unit_map();
        EXPECT_EQ(campaign->unit_map.item(2, 3) == nullptr, c.removed) << c.country_id << " " << c.activation;
        EXPECT_EQ(campaign->unit_map.item(4, 3) == nullptr, c.removed);
        // The third corps has the same country but is not in the list, so removal must go by the
        // list. The list itself keeps both entries.
        EXPECT_NE(campaign->unit_map.item(5, 3), nullptr);
        EXPECT_EQ(country.initial_units_list.count(), 2);
    }
}

TEST_F(ControlUpdates, AnnexedMinorsBelongToTheirOccupiers)
{
    for (int x = 0; x < 3; ++x) tile(*campaign, x, 1).country_id = C::poland;
    tile(*campaign, 4, 1).country_id = C::norway;
    tile(*campaign, 5, 1).country_id = C::france;
    // France is annexed and occupied just as Poland is, so its tile keeping its owner comes from
    // its being a major.
    for (int id : {C::poland, C::france}) {
        campaign->country_array.item(id)->annexed = true;
        campaign->country_array.item(id)->occupier_id = C::germany;
    }
    campaign->country_array.item(C::norway)->occupier_id = C::germany; // not annexed
    view.game->set_annexed_countries_to_proper_control();
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(tile(*campaign, x, 1).country_id, C::germany);
        EXPECT_EQ(tile(*campaign, x, 1).control_id, C::uk); // the controllers stay
    }
    EXPECT_EQ(tile(*campaign, 4, 1).country_id, C::norway);
    EXPECT_EQ(tile(*campaign, 5, 1).country_id, C::france); // majors are not looked at
}

} // namespace control_updates_test
} // namespace qvk
