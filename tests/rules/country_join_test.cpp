/*
 * Checks how a country enters the war: by joining a side, by activation pushed up to a hundred, or
 * by a declaration of war on its parent. Each test changes the fixture's campaign, calls one rule
 * with the game and the recording view, then reads countries, tiles and units back from that same
 * campaign. Starting units wait in a country's list and reach the map as copies, so a placement
 * can be repeated. Where a start is taken or varied, the tests pin the tile chosen instead.
 */
#include <gtest/gtest.h>

#include "fixtures/recording_turn_view.h"
#include "fixtures/rules_game.h"
#include "model/data_map_entry.h"
#include "platform/clock.h"
#include "rules/drawn_map.h"
#include "rules/turn/country_join.h"
#include "rules/turn/joining_country.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace country_join_test {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;
using testing::place_resource;
using testing::tile;

// An 8 x 4 map: Norway (a minor, Allied parent the UK, Axis parent Germany) owns columns 0 to 3, the UK the
// rest. Norway has one starting corps on (1, 0).
class CountryJoin : public ::testing::Test {
protected:
    // The game is built on the campaign object that the tests go on changing, so a change made
    // through campaign shows in view.game. Norway starts leaning to the Axis and as its own
    // parent, so that a join to the Allies visibly alters both.
    CountryJoin()
    {
        campaign = testing::uniform_campaign(8, 4);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y) tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = C::norway;
        Country& norway = country(C::norway);
        norway.alignment = PoliticalAlignmentConstants::axis;
        norway.activation = 40;
        norway.parent_id = C::norway;
        norway.initial_units_list.wipe_out();
        auto entry = std::make_shared<DataMapEntry>();
        entry->object = fixtures::unit(norway, U::corps, "Norwegian Corps");
        entry->x = 1;
        entry->y = 0;
        norway.initial_units_list.extend(entry);
        campaign->morale->initial_morale = 80;
        for (int major = 1; major <= 6; ++major) country(major).diplomacy->chit_array.put(3, C::norway);
        view.texts = {{"#NORWAY=", "Norway"},
                      {"#GERMANY=", "Germany"},
                      {"#AXIS=", "Axis"},
                      {"#DECLARED_WAR_ON=", "declared war on"},
                      {"#SWITCHES_SIDES=", "switches sides"}};
        view.set_game(fixtures::game_of(campaign));
    }
    Country& country(int id) { return *campaign->country_array.item(id); }
    Unit* unit_at(int x, int y) { return campaign->unit_map.item(x, y).get(); }

    std::shared_ptr<Campaign> campaign;
    fixtures::RecordingTurnView view;
};

TEST_F(CountryJoin, AMinorLeaningAxisJoinsTheAlliesWithItsLandItsChitsClearedAndACopyOfItsUnits)
{
    auto city = place_resource(*campaign, 2, 1, R::city, TypeIdConstants::land, 9);
    handle_country_join(*view.game, view, C::norway, PoliticalAlignmentConstants::allied);
    const Country& norway = country(C::norway);
    EXPECT_EQ(norway.activation, Country::at_war);
    EXPECT_TRUE(norway.prepared_for_war);
    EXPECT_EQ(norway.alignment, PoliticalAlignmentConstants::allied);
    EXPECT_EQ(norway.parent_id, C::uk);
    for (int major = 1; major <= 6; ++major) EXPECT_EQ(country(major).diplomacy->chit_array.item(C::norway), 0);
    EXPECT_EQ(tile(*campaign, 0, 0).control_id, C::uk);
    EXPECT_EQ(tile(*campaign, 2, 1).control_id, C::uk);
    EXPECT_EQ(tile(*campaign, 4, 0).control_id, C::uk);
    EXPECT_EQ(city->strength, 5);
    ASSERT_NE(unit_at(1, 0), nullptr);
    // The map holds another object than the list, so a loss of strength on the placed unit leaves
    // the starting unit as it was.
    EXPECT_NE(unit_at(1, 0), norway.initial_units_list.first()->object.get());
    EXPECT_EQ(unit_at(1, 0)->control_id, C::uk);
    EXPECT_FLOAT_EQ(unit_at(1, 0)->morale, 8.0f);
}

TEST_F(CountryJoin, ASecondPlacementPutsAnotherCopyAndAnOccupiedStartTheNearestFreeTileOfTheCountry)
{
    animate_and_update_unit_map_for_a_country_when_adding_units(*view.game, view, C::norway);
    // The first call takes the free start (1, 0); the second finds it occupied and has to search
    // around it.
    animate_and_update_unit_map_for_a_country_when_adding_units(*view.game, view, C::norway);
    int placed = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 4; ++y) placed += unit_at(x, y) != nullptr;
    EXPECT_EQ(placed, 2);
    EXPECT_NE(unit_at(1, 0), nullptr);
    // The first tile the range flood takes from (1, 0): east and one row down.
    EXPECT_NE(unit_at(2, 1), nullptr);

    // Norway's land is full: the third copy finds no Norwegian tile and stays off the map, though British
    // land lies within reach.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            if (!unit_at(x, y)) testing::place_unit(*campaign, x, y, C::norway, U::army);
    animate_and_update_unit_map_for_a_country_when_adding_units(*view.game, view, C::norway);
    for (int x = 4; x < 8; ++x)
        for (int y = 0; y < 4; ++y) EXPECT_EQ(unit_at(x, y), nullptr);
}

TEST_F(CountryJoin, AShipWhoseStartIsTakenGoesToTheFirstFreeWaterOfTheFloodWhoeverOwnsIt)
{
    // Water in columns 4 to 7; a Norwegian destroyer starts on (5, 1), where a British ship lies.
    for (int x = 4; x < 8; ++x)
        for (int y = 0; y < 4; ++y) tile(*campaign, x, y).type_id = TypeIdConstants::water;
    Country& norway = country(C::norway);
    // Changing the entry in place keeps the list at one unit. A destroyer searches for water,
    // where the country of the tile does not matter.
    norway.initial_units_list.first()->object = fixtures::unit(norway, U::destroyer, "Norwegian Destroyer");
    norway.initial_units_list.first()->x = 5;
    norway.initial_units_list.first()->y = 1;
    testing::place_unit(*campaign, 5, 1, C::uk, U::destroyer);
    testing::place_unit(*campaign, 6, 1, C::uk, U::destroyer);
    animate_and_update_unit_map_for_a_country_when_adding_units(*view.game, view, C::norway);
    // From the odd column 5 the flood tries (6, 1) first (taken), then (6, 2): British water.
    ASSERT_NE(unit_at(6, 2), nullptr);
    EXPECT_EQ(unit_at(6, 2)->country_id, C::norway);
}

// The tile is picked at random, so the expected one is found by repeating the draw instead of
// being fixed here. In the two cases that are not varied the unit must stay on its start.
TEST_F(CountryJoin, AVariedPlacementPicksAFreeNeighbourFromARandomPlaceOfTheListOn)
{
    campaign->unit_placement_variation = true;
    Country& norway = country(C::norway);
    norway.initial_units_list.first()->x = 2;
    norway.initial_units_list.first()->y = 2;
    struct Case {
        const char* what;
        bool resource_on_start;
        int entrenchment;
        bool varied;
    };
    for (const Case& c : {Case{"free start", false, 0, true}, Case{"a resource on the start", true, 0, false},
                          Case{"an entrenched unit", false, 2, false}}) {
        // Units and resources of the case before would block tiles and spoil the count of one
        // unit.
        for (auto& cell : campaign->unit_map.write_cells()) cell = nullptr;
        for (auto& cell : campaign->resource_map.write_cells()) cell = nullptr;
        if (c.resource_on_start) place_resource(*campaign, 2, 2, R::mine, TypeIdConstants::land, 5);
        std::static_pointer_cast<LandUnit>(norway.initial_units_list.first()->object)->entrenchment = c.entrenchment;
        // What the placement draws, drawn again by a twin of the rules object with the same sequence.
        auto twin = fixtures::game_of(deep_copy(campaign));
        // The sequence has to be copied before the placement, because a draw moves it on. The twin
        // then draws what the placement will draw, without using up a number of the game under
        // test.
        twin->rnd = view.game->rnd;
        MapPosition expected(2, 2);
        if (c.varied) {
            const PositionValueList near = twin->calculate_range_list_from_position(expected, 1, TypeId::land, true);
            ASSERT_FALSE(near.is_empty());
            // The draw is made once and sets where the scan begins; the scan runs to the end of
            // the list and does not wrap round. With 6 neighbours and a draw of 4, entries 4, 5
            // and 6 are tried in that order and 1 to 3 are left out. If none fits, the start
            // remains the expected tile.
            for (int i = twin->random_integer(1, near.count()); i <= near.count(); ++i)
                if (tile(*campaign, near.i_th(i).x, near.i_th(i).y).country_id == C::norway) {
                    expected = near.i_th(i);
                    break;
                }
        }
        animate_and_update_unit_map_for_a_country_when_adding_units(*view.game, view, C::norway);
        EXPECT_NE(unit_at(expected.x, expected.y), nullptr) << c.what;
        int placed = 0;
        for (auto& cell : campaign->unit_map.cells()) placed += cell != nullptr;
        EXPECT_EQ(placed, 1) << c.what;
    }
}

TEST_F(CountryJoin, AVariedPlacementPassesOverTakenTilesAndTownsAndFallsBackToTheStart)
{
    campaign->unit_placement_variation = true;
    Country& norway = country(C::norway);
    norway.initial_units_list.first()->x = 2;
    norway.initial_units_list.first()->y = 2;
    // Every neighbour of the start is taken or holds a village.
    auto game = fixtures::game_of(campaign);
    const PositionValueList near = game->calculate_range_list_from_position(MapPosition(2, 2), 1, TypeId::land, true);
    // Three tiles or more make both obstacles occur: tiles 1 and 3 get a British corps, tile 2 a
    // village.
    ASSERT_GT(near.count(), 2);
    for (int i = 1; i <= near.count(); ++i) {
        const MapPosition& p = near.i_th(i);
        if (i % 2)
            testing::place_unit(*campaign, p.x, p.y, C::uk, U::corps);
        else
            place_resource(*campaign, p.x, p.y, R::village, TypeIdConstants::land, 5);
    }
    // No neighbour qualifies wherever the draw lands, so the result does not depend on the random
    // sequence.
    animate_and_update_unit_map_for_a_country_when_adding_units(*view.game, view, C::norway);
    ASSERT_NE(unit_at(2, 2), nullptr);
    EXPECT_EQ(unit_at(2, 2)->country_id, C::norway);
}

TEST_F(CountryJoin, ACountryAlreadyLeaningToWarAsAMajorBringsNoUnits)
{
    Country& germany = country(C::germany);
    germany.activation = 60;
    germany.initial_units_list.wipe_out();
    auto entry = std::make_shared<DataMapEntry>();
    entry->object = fixtures::unit(germany, U::army, "6th Army");
    entry->x = 5;
    entry->y = 1;
    germany.initial_units_list.extend(entry);
    handle_country_join(*view.game, view, C::germany, PoliticalAlignmentConstants::axis);
    EXPECT_EQ(unit_at(5, 1), nullptr);
    // By hand only the alignment is set back; whatever else the first join changed carries into
    // the second, which now brings the army.
    germany.alignment = PoliticalAlignmentConstants::neutral;
    handle_country_join(*view.game, view, C::germany, PoliticalAlignmentConstants::axis);
    EXPECT_NE(unit_at(5, 1), nullptr);
}

TEST_F(CountryJoin, ActivationShiftsTowardsASideTurnsOverBelowNothingAndJoinsAtAHundred)
{
    Country& sweden = country(C::sweden);
    sweden.alignment = PoliticalAlignmentConstants::neutral;
    sweden.activation = 10;
    // A neutral country takes the side it is pushed to: 10 + 30 = 40 for the Axis. The result is
    // false because Sweden has not joined yet.
    EXPECT_FALSE(shift_activation(*view.game, view, C::sweden, PoliticalAlignmentConstants::axis, 30, Alignment::axis));
    EXPECT_EQ(sweden.alignment, PoliticalAlignmentConstants::axis);
    EXPECT_EQ(sweden.activation, 40);
    // A push to the other side is first taken off: 40 - 50 = -10. Below zero Sweden changes sides,
    // and the 10 beyond zero count for the Allies.
    EXPECT_FALSE(
        shift_activation(*view.game, view, C::sweden, PoliticalAlignmentConstants::allied, 50, Alignment::allied));
    EXPECT_EQ(sweden.alignment, PoliticalAlignmentConstants::allied);
    EXPECT_EQ(sweden.activation, 10);
    // 10 + 95 = 105 passes a hundred, so the shift carries out the join itself: it returns true
    // and the activation becomes Country::at_war.
    EXPECT_TRUE(
        shift_activation(*view.game, view, C::sweden, PoliticalAlignmentConstants::allied, 95, Alignment::allied));
    EXPECT_EQ(sweden.activation, Country::at_war);
    Country& ussr = country(C::ussr);
    ussr.activation = 10;
    // 10 - 30 would be -20, but the activation of a major stops at 0 and its side stays.
    EXPECT_FALSE(shift_activation(*view.game, view, C::ussr, PoliticalAlignmentConstants::axis, 30, Alignment::axis));
    EXPECT_EQ(ussr.activation, 0); // a major never turns over
    EXPECT_EQ(ussr.alignment, PoliticalAlignmentConstants::allied);
}

TEST_F(CountryJoin, ADeclarationOnAMajorTakesItsMinorsAlongAndSwitchesThoseAtWar)
{
    campaign->axis_turn = false; // the Allies declare war on Germany
    Country& germany = country(C::germany);
    germany.activation = 50;
    germany.initial_units_list.wipe_out();
    // Norway is at war on the Allied side while its parent is Germany, so the declaration has to
    // turn it round and hand its land to German control.
    Country& norway = country(C::norway);
    norway.parent_id = C::germany;
    norway.activation = Country::at_war;
    norway.alignment = PoliticalAlignmentConstants::allied;
    country(C::sweden).parent_id = C::germany;
    // Sweden has the same parent and the same side, but its surrender keeps it out of the switch.
    country(C::sweden).surrendered = true;
    country(C::sweden).alignment = PoliticalAlignmentConstants::allied;
    view.texts["#ALLIES="] = "Allies";
    clock::ScopedTestClock test_clock; // the pause after each message passes at once

    handle_declaration_of_war(*view.game, view, C::germany);

    EXPECT_EQ(germany.activation, Country::at_war);
    EXPECT_EQ(germany.alignment, PoliticalAlignmentConstants::axis);
    EXPECT_EQ(norway.alignment, PoliticalAlignmentConstants::axis);
    EXPECT_EQ(tile(*campaign, 0, 0).control_id, C::germany);
    EXPECT_EQ(country(C::sweden).alignment, PoliticalAlignmentConstants::allied);
    // The comparison includes the order: the declaration is reported before the switch it causes.
    // The number at the end of a text is joined on without a space; Norway's 32 returns as the
    // flag of the splash call below.
    EXPECT_EQ(view.activity_summary_list.items(),
              (std::vector<std::string>{"Allies declared war on Germany5", "Norway switches sides32"}));
    EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "splash 3000 Norway switches sides flag 32"),
              view.calls.end());
}

} // namespace country_join_test
} // namespace qvk
