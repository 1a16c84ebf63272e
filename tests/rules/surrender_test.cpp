#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/recording_turn_view.h"
#include "fixtures/rules_game.h"
#include "model/fortification.h"
#include "platform/clock.h"
#include "rules/drawn_map.h"
#include "rules/turn/surrender.h"
#include "rules/turn/surrendered_country.h"
#include "rules/unwatched_view.h"
#include "support/country_ids.h"
#include "support/localization_text.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"

namespace qvk {
namespace surrender_test {

using A = PoliticalAlignmentConstants;
using C = CountryIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;
using testing::place_resource;
using testing::place_unit;
using testing::tile;

// An 8 x 2 map: France owns and holds columns 0 to 3, the UK the rest. Paris, the seat of government, is on
// (1, 0) and Germany has just taken it; the Axis ends its turn. Morale moves by fixed amounts: the victors
// +10 percent on land and +20 at sea, the losers -50 percent.
class Surrender : public ::testing::Test {
protected:
    Surrender()
    {
        campaign = testing::uniform_campaign(8, 2);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 2; ++y) tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = C::france;
        paris = place_resource(*campaign, 1, 0, R::capital);
        paris->name = "Paris";
        country(C::france).capitals_list.extend(fixtures::position(1, 0));
        tile(*campaign, 1, 0).control_id = C::germany;
        campaign->axis_turn = true;
        campaign->set_date(Date(1940, 6, 14));
        Morale& morale = *campaign->morale;
        morale.surrender_land_min_bonus = morale.surrender_land_max_bonus = 10;
        morale.surrender_naval_min_bonus = morale.surrender_naval_max_bonus = 20;
        morale.surrender_land_min_loss = morale.surrender_land_max_loss = 50;
        morale.surrender_naval_min_loss = morale.surrender_naval_max_loss = 50;
        view.texts = {{"#FRANCE=", "France"},
                      {"#GERMANY=", "Germany"},
                      {"#SURRENDERS=", "surrenders"},
                      {"#SURRENDERED=", "surrendered"},
                      {"#PLUNDERS=", "plunders"},
                      {"#MPP=", "MPP"},
                      {"#MOVES_GOVERNMENT_TO=", "moves its government to"},
                      {"#MOVED_GOVERNMENT_TO=", "moved its government to"}};
        view.set_game(fixtures::game_of(campaign));
    }
    Country& country(int id) { return *campaign->country_array.item(id); }
    std::shared_ptr<Resource> city(int x, int y, const std::string& name, int holder)
    {
        auto resource = place_resource(*campaign, x, y, R::city);
        resource->name = name;
        country(C::france).capitals_list.extend(fixtures::position(x, y));
        tile(*campaign, x, y).control_id = holder;
        return resource;
    }
    bool called(const std::string& call) const
    {
        return std::find(view.calls.begin(), view.calls.end(), call) != view.calls.end();
    }
    void surrender_falling_countries()
    {
        handle_country_surrender(*view.game, view, view.game->calculate_country_surrender_list());
    }

    std::shared_ptr<Campaign> campaign;
    std::shared_ptr<Resource> paris;
    fixtures::RecordingTurnView view;
    clock::ScopedTestClock test_clock;
};

TEST_F(Surrender, ACountryFallsWhenTheOtherSideHoldsItsSeatButNotUnderNeutralControl)
{
    struct Case {
        int holder;
        bool surrendered;
        bool listed;
    };
    const Case cases[] = {
        {C::germany, false, true}, {C::italy, false, true},   {C::neutral, false, false},
        {C::uk, false, false},     {C::france, false, false}, {C::germany, true, false},
    };
    for (const Case& c : cases) {
        tile(*campaign, 1, 0).control_id = c.holder;
        country(C::france).surrendered = c.surrendered;
        const LinkedList<int32_t> falling = view.game->calculate_country_surrender_list();
        EXPECT_EQ(falling.has(C::france), c.listed) << c.holder << " " << c.surrendered;
    }
    country(C::france).capitals_list.wipe_out();
    EXPECT_FALSE(view.game->calculate_country_surrender_list().has(C::france));
}

TEST_F(Surrender, TheGovernmentMovesToTheNextCapitalItsSideHoldsAndTheListStartsWithTheNewSeat)
{
    auto lyon = city(2, 0, "Lyon", C::germany);        // passed over: the enemy holds it
    auto bordeaux = city(3, 1, "Bordeaux", C::france); // the new seat
    auto french = place_unit(*campaign, 0, 1, C::france, U::corps);
    auto german = place_unit(*campaign, 1, 0, C::germany, U::corps);

    surrender_falling_countries();

    const Country& france = country(C::france);
    EXPECT_FALSE(france.surrendered);
    EXPECT_EQ(testing::cells(france.capitals_list), (std::vector<std::pair<int, int>>{{3, 1}, {2, 0}}));
    EXPECT_EQ(bordeaux->id, R::capital);
    EXPECT_EQ(paris->id, R::city);
    EXPECT_EQ(lyon->id, R::city);
    EXPECT_FLOAT_EQ(german->morale, 88.0f);
    EXPECT_FLOAT_EQ(french->morale, 40.0f);
    EXPECT_TRUE(called("splash 3000 France moves its government to Bordeaux flag 2"));
    EXPECT_TRUE(called("resource highlight 3,1"));
    EXPECT_EQ(view.activity_summary_list.items(), std::vector<std::string>{"France moved its government to Bordeaux2"});

    // At the next end of the Axis turn the seat of government is Bordeaux, which France holds: no surrender
    // is asked, though Lyon is still in German hands.
    EXPECT_FALSE(view.game->calculate_country_surrender_list().has(C::france));
}

TEST_F(Surrender, OnlyTheOtherSidesCountriesAreDealtWith)
{
    campaign->axis_turn = false; // the Allies end their turn: France is their own
    surrender_falling_countries();
    EXPECT_FALSE(country(C::france).surrendered);
    EXPECT_TRUE(view.calls.empty());
}

// An 8 x 2 map whose columns 0 to 3 an Allied country at war owns and holds, all but its capital on (1, 0),
// which Germany has just taken.
std::shared_ptr<Campaign> capital_lost_by(int country_id)
{
    auto fresh = testing::uniform_campaign(8, 2);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) tile(*fresh, x, y).country_id = tile(*fresh, x, y).control_id = country_id;
    Country& defender = *fresh->country_array.item(country_id);
    defender.alignment = A::allied;
    defender.activation = Country::at_war;
    defender.capitals_list.extend(fixtures::position(1, 0));
    tile(*fresh, 1, 0).control_id = C::germany;
    return fresh;
}

TEST_F(Surrender, LandUnitsOnTheirOwnSoilMayHoldTheLineButOneNeverDoes)
{
    // A major holds with 3 percent a land unit on its own soil, a minor with 6; the roll is drawn in every
    // case, and with one unit or none the country falls whatever it says.
    struct Case {
        int country_id;
        int defenders;
    };
    const Case cases[] = {{C::france, 0}, {C::france, 1},  {C::france, 5},
                          {C::france, 8}, {C::benelux, 1}, {C::benelux, 8}};
    for (const Case& c : cases) {
        auto fresh = capital_lost_by(c.country_id);
        Country& defender = *fresh->country_array.item(c.country_id);
        for (int i = 0; i < c.defenders; ++i) place_unit(*fresh, i % 4, i / 4, c.country_id, U::corps);
        fresh->axis_turn = true;
        auto twin = fixtures::game_of(deep_copy(fresh));
        const int per_unit = is_major_country_id(c.country_id) ? 3 : 6;
        const bool holds = twin->random_boolean(per_unit * c.defenders) && c.defenders > 1;
        fixtures::RecordingTurnView fresh_view;
        fresh_view.set_game(fixtures::game_of(fresh));
        handle_country_surrender(*fresh_view.game, fresh_view, fresh_view.game->calculate_country_surrender_list());
        EXPECT_EQ(defender.surrendered, !holds) << c.country_id << " with " << c.defenders;
    }
}

// The hold-out roll at its edge: the fewest land units whose chance (3 percent each for a major, 6 for a minor)
// reaches the roll hold the line, one unit fewer does not; a single unit never holds, though its chance
// reaches the roll. Each case finds its roll in advance on a twin, both sequences stepped on alike until the
// roll asks for as many units as the case wants.
TEST(SurrenderRoll, TheFewestUnitsWhoseChanceReachesTheRollHoldAndOneFewerFall)
{
    struct Case {
        int country_id;
        int fewest_needed, most_needed; // the rolls the case waits for, by the units they ask for
        int units_over_needed;
        bool falls;
    };
    const Case cases[] = {
        {C::france, 3, 8, 0, false},  {C::france, 3, 8, -1, true}, {C::benelux, 3, 8, 0, false},
        {C::benelux, 3, 8, -1, true}, {C::benelux, 1, 1, 0, true}, // one unit, its chance reached
        {C::benelux, 1, 1, 1, false},                              // two units
    };
    ApplicationText texts;
    for (const Case& c : cases) {
        auto fresh = capital_lost_by(c.country_id);
        Country& defender = *fresh->country_array.item(c.country_id);
        fresh->axis_turn = true;
        const int per_unit = is_major_country_id(c.country_id) ? 3 : 6;
        auto twin = fixtures::game_of(deep_copy(fresh));
        int needed = 0;
        int skipped = -1;
        while (needed < c.fewest_needed || needed > c.most_needed) {
            const float roll = 100.0f * twin->rnd.next_real();
            needed = 1;
            while (float(per_unit * needed) < roll) ++needed;
            ++skipped;
        }
        const int defenders = needed + c.units_over_needed;
        for (int i = 0; i < defenders; ++i) place_unit(*fresh, i % 4, i / 4, c.country_id, U::corps);
        auto game = fixtures::game_of(fresh);
        for (int i = 0; i < skipped; ++i) game->rnd.next_real();
        UnwatchedView view(*game, texts);
        handle_country_surrender(*game, view, game->calculate_country_surrender_list());
        EXPECT_EQ(defender.surrendered, c.falls) << c.country_id << " with " << defenders << " of " << needed;
    }
}

TEST_F(Surrender, TheFallenLoseTheirArmyTheirLandAndTheirTreasuryAndTheVictorsAreDecorated)
{
    auto french = place_unit(*campaign, 0, 1, C::france, U::corps);
    auto lent = place_unit(*campaign, 5, 1, C::france, U::corps);
    lent->control_id = C::uk; // under British command: it stays
    auto german = place_unit(*campaign, 1, 0, C::germany, U::corps);
    auto german_ship = place_unit(*campaign, 3, 0, C::germany, U::cruiser);
    auto british = place_unit(*campaign, 2, 0, C::uk, U::corps);
    Country& france = country(C::france);
    france.set_id(100); // its worth to the conqueror
    france.mpp = 250;
    france.diplomacy->chit_array.put(2, C::spain);
    Country& germany = country(C::germany);
    germany.mpp = 300;
    auto twin = fixtures::game_of(deep_copy(campaign));
    twin->random_boolean(3); // the hold-out roll of France's one land unit
    const int32_t plunder = twin->random_integer(150, 200) * 100 / 100;

    surrender_falling_countries();

    EXPECT_TRUE(france.surrendered);
    EXPECT_TRUE(france.surrendered_once);
    EXPECT_EQ(france.occupier_id, C::germany);
    EXPECT_EQ(france.mpp, 0);
    EXPECT_EQ(france.diplomacy->total_diplomacy_chits(), 0);
    EXPECT_EQ(view.surrender_list.items(), std::vector<int32_t>{C::france});
    EXPECT_EQ(germany.mpp, 300 + plunder);
    EXPECT_FALSE(campaign->unit_map.item(0, 1));
    EXPECT_EQ(campaign->fog_of_war_map.item(0, 1), Fog::unmarked);
    EXPECT_EQ(campaign->unit_map.item(5, 1), lent);
    // Every French tile passes to the conqueror but the one a British unit stands on.
    EXPECT_EQ(tile(*campaign, 0, 0).control_id, C::germany);
    EXPECT_EQ(tile(*campaign, 0, 1).control_id, C::germany);
    EXPECT_EQ(tile(*campaign, 2, 0).control_id, C::uk);
    EXPECT_EQ(campaign->control_map.item(2, 0), C::uk);
    EXPECT_EQ(campaign->control_map.item(0, 0), C::germany);
    // The victors on French soil carry the campaign in their honours and gain morale; the losers lose it.
    EXPECT_EQ(german->battle_honours.items(), std::vector<std::string>{"France\t'40"});
    EXPECT_EQ(german_ship->battle_honours.items(), std::vector<std::string>{"France\t'40"});
    EXPECT_TRUE(british->battle_honours.is_empty());
    EXPECT_FLOAT_EQ(german->morale, 88.0f);
    EXPECT_FLOAT_EQ(german_ship->morale, 96.0f);
    EXPECT_FLOAT_EQ(british->morale, 40.0f);
    EXPECT_FLOAT_EQ(lent->morale, 40.0f);
    EXPECT_TRUE(called("splash 3000 France surrenders flag 2"));
    EXPECT_TRUE(called("splash 3000 Germany plunders " + std::to_string(plunder) + " MPP flag 5"));
    EXPECT_EQ(view.activity_summary_list.items(), std::vector<std::string>{"France surrendered2"});

    // Liberated and fallen again, France pays no second plunder.
    france.set_surrendered(false);
    view.calls.clear();
    surrender_falling_countries();
    EXPECT_TRUE(france.surrendered);
    EXPECT_EQ(germany.mpp, 300 + plunder);
    EXPECT_FALSE(called("splash 3000 Germany plunders 0 MPP flag 5"));
}

TEST_F(Surrender, WorthIsARunningMaximumOfResourcesAndUnitsAndThePlunderFollowsTheDifficulty)
{
    campaign->resource_list.i_th(R::capital + 1)->value = 5;       // 37.5, rounded to 38
    campaign->resource_list.i_th(R::city + 1)->value = 3;          // 22.5, rounded to 23
    city(2, 1, "Lyon", C::germany);                                // who holds it does not matter
    auto corps = place_unit(*campaign, 6, 0, C::france, U::corps); // 100 x 0.1 x 10 x 0.05 = 5, anywhere
    view.game->reset_maximum_surrender_mpp();
    EXPECT_EQ(country(C::france).id, 0);
    view.game->calculate_maximum_surrender_mpp();
    EXPECT_EQ(country(C::france).id, 38 + 23 + 5);
    campaign->unit_map.put(nullptr, 6, 0);
    view.game->calculate_maximum_surrender_mpp();
    EXPECT_EQ(country(C::france).id, 38 + 23 + 5); // never lowered

    // 150 to 200 percent of the worth; with a computer player a quarter of that per difficulty level more
    // for the computer's conquests, less for the person's.
    struct Case {
        bool ai, axis_ai;
        int difficulty, sign;
    };
    const Case cases[] = {{false, true, 2, 0}, {true, true, 2, 1}, {true, false, 2, -1}, {true, true, 0, 0}};
    country(C::france).set_id(100);
    for (const Case& c : cases) {
        Options& options = *view.game->options;
        options.set_ai(c.ai);
        options.set_axis_ai(c.axis_ai);
        options.difficulty = c.difficulty;
        auto twin = fixtures::game_of(deep_copy(campaign));
        twin->rnd = view.game->rnd;
        const int32_t drawn = twin->random_integer(150, 200);
        const int32_t adjustment = int32_t(std::floor(drawn * 0.25 * c.difficulty + 0.5));
        EXPECT_EQ(view.game->calculate_random_plundering_amount(C::france), drawn + c.sign * adjustment)
            << c.ai << c.axis_ai << c.difficulty;
    }
}

TEST_F(Surrender, WhoeverHoldsACapitalOfASurrenderedCountryIsItsOccupier)
{
    Country& france = country(C::france);
    france.surrendered = true;
    france.occupier_id = C::germany;
    city(2, 1, "Lyon", C::uk);
    handle_surrender_status_update(*view.game);
    EXPECT_EQ(france.occupier_id, C::germany); // only capitals count
    tile(*campaign, 1, 0).control_id = C::italy;
    handle_surrender_status_update(*view.game);
    EXPECT_EQ(france.occupier_id, C::italy);
    france.surrendered = false;
    tile(*campaign, 1, 0).control_id = C::germany;
    handle_surrender_status_update(*view.game);
    EXPECT_EQ(france.occupier_id, C::italy);
}

// The tile rules of a surrender, France's land going to Germany (the conqueror) at the end of the Axis turn.
TEST_F(Surrender, EachTileGoesWhereTheUnitOnItDecides)
{
    place_resource(*campaign, 0, 0, R::oil);
    place_unit(*campaign, 0, 0, C::uk, U::cruiser); // an enemy ship off a resource holds it
    auto doomed = std::make_shared<Fortification>();
    doomed->id = R::fortification;
    doomed->destroy_on_overrun = true;
    campaign->resource_map.put(doomed, 0, 1); // falls: the Axis does not hold its ground
    auto kept = std::make_shared<Fortification>();
    kept->id = R::fortress;
    kept->level = 2;
    campaign->resource_map.put(kept, 1, 1);
    place_unit(*campaign, 2, 0, C::germany, U::corps);
    auto british = place_unit(*campaign, 2, 1, C::uk, U::corps);
    british->country_id = C::canada;                  // its own country is the tile's new auxiliary holder
    place_unit(*campaign, 3, 0, C::sweden, U::corps); // of neither side
    campaign->control_map.put(C::france, 3, 0);

    animate_and_update_control_id_for_a_surrendered_country(*view.game, view, C::france, C::germany);

    struct Case {
        int x, y, control_id, auxilary_id;
    };
    const Case cases[] = {{0, 0, C::uk, C::uk},           {0, 1, C::germany, C::germany},
                          {1, 1, C::germany, C::germany}, {2, 0, C::germany, C::germany},
                          {2, 1, C::uk, C::canada},       {3, 0, C::france, C::france},
                          {1, 0, C::germany, C::germany}};
    for (const Case& c : cases) {
        EXPECT_EQ(tile(*campaign, c.x, c.y).control_id, c.control_id) << c.x << "," << c.y;
        EXPECT_EQ(campaign->control_map.item(c.x, c.y), c.auxilary_id) << c.x << "," << c.y;
    }
    EXPECT_FALSE(campaign->resource_map.item(0, 1));
    EXPECT_EQ(campaign->resource_map.item(1, 1), kept);
    EXPECT_EQ(kept->level, 0);
    EXPECT_EQ(tile(*campaign, 5, 0).control_id, C::uk); // not France's
    // Every cell of the map is drawn again on the mini map, then the map and the mini map are shown.
    EXPECT_EQ(std::count_if(
                  view.calls.begin(), view.calls.end(),
                  [](const std::string& call) { return call.rfind("mini map ", 0) == 0 && call != "mini map screen"; }),
              16);
    EXPECT_EQ(view.calls.back(), "mini map screen");
}

TEST_F(Surrender, TilesHeldForTheFallenFollowTheUnitOnThemOrTheHolderOfTheirOwnersCapital)
{
    // Columns 4 and 5 are British land that France held for the UK; the UK's capital is on (6, 0), held by
    // the UK. A German corps stands on (4, 1).
    country(C::uk).capitals_list.wipe_out();
    country(C::uk).capitals_list.extend(fixtures::position(6, 0));
    for (int x : {4, 5})
        for (int y : {0, 1}) campaign->control_map.put(C::france, x, y);
    place_unit(*campaign, 4, 1, C::germany, U::corps);
    // Sweden has no capital: a tile of Sweden held for France keeps its holders.
    tile(*campaign, 7, 1).country_id = C::sweden;
    tile(*campaign, 7, 1).control_id = C::france;
    campaign->control_map.put(C::france, 7, 1);

    animate_and_update_auxilary_control_id_for_a_surrendered_country(*view.game, view, C::france);

    EXPECT_EQ(tile(*campaign, 4, 0).control_id, C::uk);
    EXPECT_EQ(campaign->control_map.item(4, 0), C::uk);
    EXPECT_EQ(tile(*campaign, 4, 1).control_id, C::germany);
    EXPECT_EQ(campaign->control_map.item(4, 1), C::germany);
    EXPECT_EQ(tile(*campaign, 7, 1).control_id, C::france);
    EXPECT_EQ(campaign->control_map.item(7, 1), C::france);
}

} // namespace surrender_test
} // namespace qvk
