#include <gtest/gtest.h>

#include "model/data_map_entry.h"
#include "platform/clock.h"
#include "rules/drawn_map.h"
#include "fixtures/recording_windows.h"
#include "fixtures/rules_game.h"

namespace qvk {
namespace {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;
using testing::place_resource;
using testing::tile;

// A 6 x 2 map: Norway (a minor, Allied parent the UK, Axis parent Germany) owns columns 0 to 2, the UK the
// rest. Norway has one starting corps on (1, 0).
class CountryJoin : public ::testing::Test {
protected:
    CountryJoin()
    {
        campaign = testing::uniform_campaign(6, 2);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y) tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = C::norway;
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
        window.texts = {{"#NORWAY=", "Norway"}, {"#GERMANY=", "Germany"}, {"#AXIS=", "Axis"},
                        {"#DECLARED_WAR_ON=", "declared war on"}, {"#SWITCHES_SIDES=", "switches sides"}};
        window.set_game(fixtures::game_of(campaign));
    }
    Country& country(int id) { return *campaign->country_array.item(id); }
    Unit* unit_at(int x, int y) { return campaign->unit_map.item(x, y).get(); }

    std::shared_ptr<Campaign> campaign;
    fixtures::RecordingWindow window;
};

TEST_F(CountryJoin, AMinorLeaningAxisJoinsTheAlliesWithItsLandItsChitsClearedAndACopyOfItsUnits)
{
    auto city = place_resource(*campaign, 2, 1, R::city, TypeIdConstants::land, 9);
    window.handle_country_join(C::norway, PoliticalAlignmentConstants::allied);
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
    EXPECT_NE(unit_at(1, 0), norway.initial_units_list.first()->object.get());
    EXPECT_EQ(unit_at(1, 0)->control_id, C::uk);
    EXPECT_FLOAT_EQ(unit_at(1, 0)->morale, 8.0f);
}

TEST_F(CountryJoin, ASecondPlacementPutsAnotherCopyAndAnOccupiedStartTheNearestFreeTileOfTheCountry)
{
    window.animate_and_update_unit_map_for_a_country_when_adding_units(C::norway);
    window.animate_and_update_unit_map_for_a_country_when_adding_units(C::norway);
    int placed = 0;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 2; ++y) placed += unit_at(x, y) != nullptr;
    EXPECT_EQ(placed, 2);
    EXPECT_NE(unit_at(1, 0), nullptr);
    EXPECT_EQ(tile(*campaign, 1, 0).country_id, C::norway);

    // Norway's land is full: the third copy finds no Norwegian tile and stays off the map.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            if (!unit_at(x, y)) testing::place_unit(*campaign, x, y, C::norway, U::army);
    window.animate_and_update_unit_map_for_a_country_when_adding_units(C::norway);
    for (int x = 3; x < 6; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_EQ(unit_at(x, y), nullptr);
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
    window.handle_country_join(C::germany, PoliticalAlignmentConstants::axis);
    EXPECT_EQ(unit_at(5, 1), nullptr);
    germany.alignment = PoliticalAlignmentConstants::neutral;
    window.handle_country_join(C::germany, PoliticalAlignmentConstants::axis);
    EXPECT_NE(unit_at(5, 1), nullptr);
}

TEST_F(CountryJoin, ActivationShiftsTowardsASideTurnsOverBelowNothingAndJoinsAtAHundred)
{
    Country& sweden = country(C::sweden);
    sweden.alignment = PoliticalAlignmentConstants::neutral;
    sweden.activation = 10;
    EXPECT_FALSE(window.shift_activation(C::sweden, PoliticalAlignmentConstants::axis, 30, 1));
    EXPECT_EQ(sweden.alignment, PoliticalAlignmentConstants::axis);
    EXPECT_EQ(sweden.activation, 40);
    EXPECT_FALSE(window.shift_activation(C::sweden, PoliticalAlignmentConstants::allied, 50, 2));
    EXPECT_EQ(sweden.alignment, PoliticalAlignmentConstants::allied);
    EXPECT_EQ(sweden.activation, 10);
    EXPECT_TRUE(window.shift_activation(C::sweden, PoliticalAlignmentConstants::allied, 95, 2));
    EXPECT_EQ(sweden.activation, Country::at_war);
    Country& ussr = country(C::ussr);
    ussr.activation = 10;
    EXPECT_FALSE(window.shift_activation(C::ussr, PoliticalAlignmentConstants::axis, 30, 1));
    EXPECT_EQ(ussr.activation, 0);  // a major never turns over
    EXPECT_EQ(ussr.alignment, PoliticalAlignmentConstants::allied);
}

TEST_F(CountryJoin, ADeclarationOnAMajorTakesItsMinorsAlongAndSwitchesThoseAtWar)
{
    campaign->axis_turn = false;  // the Allies declare war on Germany
    Country& germany = country(C::germany);
    germany.activation = 50;
    germany.initial_units_list.wipe_out();
    Country& norway = country(C::norway);
    norway.parent_id = C::germany;
    norway.activation = Country::at_war;
    norway.alignment = PoliticalAlignmentConstants::allied;
    country(C::sweden).parent_id = C::germany;
    country(C::sweden).surrendered = true;
    country(C::sweden).alignment = PoliticalAlignmentConstants::allied;
    window.texts["#ALLIES="] = "Allies";
    clock::ScopedTestClock test_clock;  // the pause after each message passes at once

    window.handle_declaration_of_war(C::germany);

    EXPECT_EQ(germany.activation, Country::at_war);
    EXPECT_EQ(germany.alignment, PoliticalAlignmentConstants::axis);
    EXPECT_EQ(norway.alignment, PoliticalAlignmentConstants::axis);
    EXPECT_EQ(tile(*campaign, 0, 0).control_id, C::germany);
    EXPECT_EQ(country(C::sweden).alignment, PoliticalAlignmentConstants::allied);
    EXPECT_EQ(window.activity_summary_list.items(),
              (std::vector<std::string>{"Allies declared war on Germany5", "Norway switches sides32"}));
    EXPECT_NE(std::find(window.calls.begin(), window.calls.end(), "splash 3000 Norway switches sides flag 32"),
              window.calls.end());
}

} // namespace
} // namespace qvk
