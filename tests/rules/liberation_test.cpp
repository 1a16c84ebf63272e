/*
 * Puts a surrendered Norway on a small map and checks when it may be freed, what freeing it does
 * to land and morale, and the morale rule by itself. The fixture shares one campaign between the
 * test body and view.game, so a tile edited through the campaign is seen by the next rules call.
 * calculate_country_liberation_list picks the countries, and its result goes into
 * handle_country_liberation, which changes the campaign and reports through the recording view.
 * The MoraleNews test does without the fixture and calls the morale update directly.
 */
#include <gtest/gtest.h>

#include "fixtures/recording_turn_view.h"
#include "fixtures/rules_game.h"
#include "platform/clock.h"
#include "rules/drawn_map.h"
#include "rules/turn/liberation.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/unit_ids.h"

namespace qvk {
namespace liberation_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using testing::place_unit;
using testing::tile;

// Norway (an Allied minor under the UK) owns columns 0 to 2 of a 6 x 2 map and has surrendered; its capital
// Oslo is on (1, 0). The Allies have just played.
class Liberation : public ::testing::Test {
protected:
    Liberation()
    {
        campaign = testing::uniform_campaign(6, 2);
        // Owner and controller differ from the start: country_id stays Norwegian while Germany
        // holds the tiles by control_id. The tests then hand over single tiles by control_id
        // alone.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y) {
                tile(*campaign, x, y).country_id = C::norway;
                tile(*campaign, x, y).control_id = C::germany;
            }
        Country& norway = country(C::norway);
        norway.alignment = PoliticalAlignmentConstants::allied;
        norway.activation = Country::at_war;
        norway.surrendered = true;
        norway.capitals_list.extend(fixtures::position(1, 0));
        campaign->axis_turn = false;
        Morale& morale = *campaign->morale;
        // Each minimum equals its maximum, so a percentage taken from the range can be one number
        // only and the tests can expect exact morale.
        morale.liberation_land_min_bonus = morale.liberation_land_max_bonus = 10;
        morale.liberation_naval_min_bonus = morale.liberation_naval_max_bonus = 20;
        morale.liberation_land_min_loss = morale.liberation_land_max_loss = 50;
        morale.liberation_naval_min_loss = morale.liberation_naval_max_loss = 50;
        view.texts = {{"#ALLIES=", "Allies"}, {"#LIBERATE=", "liberate"}, {"#NORWAY=", "Norway"}};
        view.set_game(fixtures::game_of(campaign));
    }
    Country& country(int id) { return *campaign->country_array.item(id); }

    std::shared_ptr<Campaign> campaign;
    fixtures::RecordingTurnView view;
    clock::ScopedTestClock test_clock;
};

TEST_F(Liberation, ACountryIsListedWhenItsOwnSideHoldsItsSeatAgainButNotUnderNeutralControl)
{
    EXPECT_TRUE(view.game->calculate_country_liberation_list().is_empty()); // Germany holds Oslo
    tile(*campaign, 1, 0).control_id = C::neutral;
    EXPECT_TRUE(view.game->calculate_country_liberation_list().is_empty());
    tile(*campaign, 1, 0).control_id = C::uk;
    EXPECT_EQ(view.game->calculate_country_liberation_list().items(), std::vector<int32_t>{C::norway});
    // The UK still holds Oslo here, so the empty list comes from the surrendered flag alone.
    country(C::norway).surrendered = false;
    EXPECT_TRUE(view.game->calculate_country_liberation_list().is_empty());
}

TEST_F(Liberation, TheFreedCountryGetsItsSidesLandBackUnderTheHolderOfItsCapitalAndMoraleMoves)
{
    // Oslo goes to the USA although Norway stood under the UK, so the new parent shows that the
    // capital's holder decides. The British tile (0, 1) must then pass to the USA as well.
    tile(*campaign, 1, 0).control_id = C::usa;
    tile(*campaign, 0, 1).control_id = C::uk;
    auto british = place_unit(*campaign, 4, 0, C::uk, U::corps);
    auto british_ship = place_unit(*campaign, 5, 0, C::uk, U::cruiser);
    auto german = place_unit(*campaign, 4, 1, C::germany, U::corps);
    auto weary_german = place_unit(*campaign, 5, 1, C::germany, U::army);
    // From 80, the land bonus of 10 percent gives 88, the naval one of 20 percent gives 96 and the
    // loss of 50 percent gives 40.
    british->morale = british_ship->morale = german->morale = 80.0f;
    weary_german->morale = 5.0f;

    handle_country_liberation(*view.game, view, view.game->calculate_country_liberation_list());

    const Country& norway = country(C::norway);
    EXPECT_FALSE(norway.surrendered);
    EXPECT_EQ(norway.parent_id, C::usa);
    EXPECT_EQ(tile(*campaign, 1, 0).control_id, C::usa);
    EXPECT_EQ(tile(*campaign, 0, 1).control_id, C::usa);
    EXPECT_EQ(campaign->control_map.item(0, 1), C::norway);
    EXPECT_EQ(tile(*campaign, 2, 1).control_id, C::germany); // the other side keeps what it holds
    EXPECT_FLOAT_EQ(british->morale, 88.0f);
    EXPECT_FLOAT_EQ(british_ship->morale, 96.0f);
    EXPECT_FLOAT_EQ(german->morale, 40.0f);
    EXPECT_FLOAT_EQ(weary_german->morale, 5.0f);
    EXPECT_EQ(view.activity_summary_list.items(), std::vector<std::string>{"Allies liberate Norway32"});
    // The splash may come anywhere among the calls, so it is searched for, while the centring on
    // Oslo must be the very first call.
    EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "splash 3000 Allies liberate Norway flag 32"),
              view.calls.end());
    EXPECT_EQ(view.calls.front(), "center 1,0 redraw");
}

// News moves the morale of every unit of a country by its percentage; bad news spares a unit whose morale is 5
// or below.
TEST(MoraleNews, BadNewsSparesAUnitAtFiveOrBelow)
{
    struct Case {
        int type;
        float morale;
        int land_change, naval_change;
        float expected;
    };
    // The corps at 6 falls to 3, so the limit of 5 is held against the morale before the change
    // and is no floor for the result.
    const Case cases[] = {
        {U::corps, 80.0f, 10, 20, 88.0f},   {U::cruiser, 80.0f, 10, 20, 96.0f}, // good news, each by its kind
        {U::corps, 80.0f, -50, -50, 40.0f}, {U::corps, 6.0f, -50, -50, 3.0f},   // bad news above 5
        {U::corps, 5.0f, -50, -50, 5.0f},   {U::cruiser, 5.0f, -50, -50, 5.0f}, // at 5 spared
        {U::corps, 5.0f, 10, 10, 5.5f},                                         // good news still counts
    };
    for (const Case& c : cases) {
        // A new campaign for each case keeps one case's morale change out of the next.
        auto campaign = testing::uniform_campaign(4, 2);
        auto unit = place_unit(*campaign, 1, 0, C::germany, c.type);
        unit->morale = c.morale;
        fixtures::game_of(campaign)->update_country_unit_morale_status(C::germany, c.land_change, c.land_change,
                                                                       c.naval_change, c.naval_change);
        EXPECT_FLOAT_EQ(unit->morale, c.expected) << "type " << c.type << " at " << c.morale;
    }
}

} // namespace liberation_test
} // namespace qvk
