// The unit events of a country entering the war: which are tried, what becomes of each, and the units a
// fired one brings, made from the templates of the sample data and placed at or near the event's position.
#include <gtest/gtest.h>

#include <cmath>

#include "events/activation_2_condition_event_struct.h"
#include "events/unit_event.h"
#include "fixtures/recording_turn_view.h"
#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "model/land_unit.h"
#include "model/replay_struct.h"
#include "model/unit_build_struct.h"
#include "rules/drawn_map.h"
#include "rules/turn/joining_country.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace joining_country_events_test {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;
using testing::place_resource;
using testing::tile;

// An 8 x 4 map: Norway (an Allied minor at war, parent the UK, its capital on (1, 1)) owns columns 0 to 2,
// the sea fills column 3, the UK holds the rest. The events' position (2, 1) is a coastal city of
// strength 8.
class JoiningCountryEvents : public ::testing::Test {
protected:
    JoiningCountryEvents()
    {
        campaign = testing::uniform_campaign(8, 4);
        // Country and control are set together, so that no tile counts as occupied. The same is
        // done for the sea below.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 4; ++y) tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = C::norway;
        for (int y = 0; y < 4; ++y) {
            tile(*campaign, 3, y).type_id = TypeIdConstants::water;
            tile(*campaign, 3, y).country_id = tile(*campaign, 3, y).control_id = C::sea;
        }
        // Everything an event of this country needs to be tried: a country at war with a capital
        // that has neither surrendered nor been annexed. The parent matters later, as the placed
        // units are controlled by the UK.
        Country& norway = country(C::norway);
        norway.alignment = PoliticalAlignmentConstants::allied;
        norway.activation = Country::at_war;
        norway.parent_id = C::uk;
        norway.capitals_list.extend(fixtures::position(1, 1));
        // The country's own initial units are taken out, so that whatever appears on the map after
        // join() comes from an event.
        norway.initial_units_list.wipe_out();
        // At strength 8 the city takes units in. The resource is kept in a member so that a test
        // can weaken it.
        city = place_resource(*campaign, 2, 1, R::city, TypeIdConstants::land, 8);
        campaign->morale->initial_morale = 70;
        // The game is made last, over the finished map and country; the sample data folder gives
        // it the unit templates that the events draw on.
        view.set_game(fixtures::game_of(campaign, fixtures::sample_data_folder()));
    }

    Country& country(int id) { return *campaign->country_array.item(id); }
    // Null for an empty cell. The pointer does not own the unit, so it must not be used after the
    // cell has been cleared.
    Unit* unit_at(int x, int y) { return campaign->unit_map.item(x, y).get(); }
    int units_on_map()
    {
        int n = 0;
        for (const auto& cell : campaign->unit_map.cells()) n += cell != nullptr;
        return n;
    }

    // An event of Norway at (2, 1), switched on, sure to fire, whose date has come, with one range condition
    // and one unit of each kind given.
    std::shared_ptr<UnitEvent> event(std::vector<int> kinds = {U::corps}, int type = 0)
    {
        auto e = std::make_shared<UnitEvent>();
        auto g = std::make_shared<GlobalVariableStruct>();
        g->make_global_variable(1, 1, 100);
        auto l = std::make_shared<LinkStruct>();
        l->make_link(0, 0);
        e->make_game_event({}, "Norwegian reserves", "", "", "", 100, true, type, 0, 0, g, l);
        e->list.extend(range_condition(Alignment::neutral, 0));
        // With the campaign's own date the event is already due, and from then on its first
        // condition counts as met whatever units stand near.
        e->date = campaign->date;
        e->map_position = fixtures::position(2, 1);
        e->country_id = C::norway;
        for (int kind : kinds) {
            // The model has no name, so by default the unit is named from the build list. Strength
            // 7 and experience 1.5 are values that the tests look for again on the placed unit.
            auto model = fixtures::unit(country(C::norway), kind, "");
            model->strength = 7;
            model->experience = 1.5f;
            e->unit_list.extend(model);
        }
        // The campaign and the caller hold the same object, so a test can still change the event,
        // its conditions or its units until join() is called.
        campaign->unit_event_list.extend(e);
        return e;
    }
    // A range condition at (5, 1): the units of the alignment within 0..2 steps, count between the bounds.
    static std::shared_ptr<Activation2ConditionEventStruct> range_condition(Alignment alignment, int units)
    {
        auto c = std::make_shared<Activation2ConditionEventStruct>();
        c->map_position = fixtures::position(5, 1);
        c->max_distance = 2;
        // Equal bounds ask for an exact number: with 0 the condition holds only while no unit of
        // the alignment is within two steps.
        c->min_units = c->max_units = units;
        c->alignment = alignment;
        return c;
    }
    void join() { animate_and_update_unit_map_for_a_country_when_adding_units(*view.game, view, C::norway); }

    std::shared_ptr<Campaign> campaign;
    std::shared_ptr<Resource> city;
    fixtures::RecordingTurnView view;
};

TEST_F(JoiningCountryEvents, OnlyTheJoiningCountrysSwitchedOnEventsOfACountryAtWarWithACapitalAreTried)
{
    struct Case {
        const char* what;
        void (*spoil)(Country& norway, UnitEvent& e);
    };
    // Each row spoils exactly one requirement of an event that would otherwise fire, so a unit on
    // the map points straight to the rule that was not kept. The lambdas capture nothing, which
    // lets them be stored as plain function pointers.
    const Case cases[] = {
        {"another country's event", [](Country&, UnitEvent& e) { e.country_id = C::sweden; }},
        {"switched off", [](Country&, UnitEvent& e) { e.flag = false; }},
        {"not at full activation", [](Country& n, UnitEvent&) { n.activation = 99; }},
        {"surrendered", [](Country& n, UnitEvent&) { n.surrendered = true; }},
        {"annexed", [](Country& n, UnitEvent&) { n.annexed = true; }},
        {"without a capital", [](Country& n, UnitEvent&) { n.capitals_list.wipe_out(); }},
    };
    for (const Case& c : cases) {
        campaign->unit_event_list.wipe_out();
        Country& norway = country(C::norway);
        norway.activation = Country::at_war;
        norway.surrendered = norway.annexed = false;
        // Only the last case removes the capital; adding one each time would list the same
        // position again and again.
        if (norway.capitals_list.is_empty()) norway.capitals_list.extend(fixtures::position(1, 1));
        auto e = event();
        c.spoil(norway, *e);
        // Sweden gets a capital so that its event is passed over because another country joins,
        // not because Sweden has none.
        if (e->country_id == C::sweden) country(C::sweden).capitals_list.extend(fixtures::position(1, 1));
        const RandomSequence before = view.game->rnd;
        join();
        EXPECT_EQ(units_on_map(), 0) << c.what;
        ASSERT_EQ(campaign->unit_event_list.count(), 1) << c.what;
        // Passed over untouched: not even its conditions' numbers are drawn.
        EXPECT_EQ(view.game->rnd.next_real(), RandomSequence(before).next_real()) << c.what;
    }
}

TEST_F(JoiningCountryEvents, WhatBecomesOfAnEventByHowFarItGotAndItsType)
{
    struct Case {
        const char* what;
        int type, trigger;
        bool empty_conditions, date_to_come;
        bool fires, stays;
    } cases[] = {
        {"fired, one chance", 0, 100, false, false, true, false},
        {"fired, until fired", 1, 100, false, false, true, false},
        {"fired, repeating", 2, 100, false, false, true, true},
        {"roll failed, one chance: gone unfired", 0, 0, false, false, false, false},
        {"roll failed, until fired: tried again", 1, 0, false, false, false, true},
        {"no range condition: never fires, though its date has come", 0, 100, true, false, false, true},
        {"before its date an absent Allied unit holds the condition", 0, 100, false, true, true, false},
    };
    // Firing and staying are checked separately. Type 0 is used up by its one try, fired or not;
    // type 1 goes once it has fired; type 2 stays even then. An event without a range condition is
    // not used up, although its type is 0.
    for (const Case& c : cases) {
        campaign->unit_event_list.wipe_out();
        // The unit of the case before has to go, or it would hold the city and send the new one
        // elsewhere.
        for (auto& cell : campaign->unit_map.write_cells()) cell = nullptr;
        auto e = event({U::corps}, c.type);
        e->trigger = c.trigger;
        if (c.empty_conditions) e->list.wipe_out();
        if (c.date_to_come) {
            e->date = Date(campaign->date.year() + 1, 1, 1);
            // Replaces the first condition, which counts for real while the date is still a year
            // ahead. No Allied unit is near (5, 1) on the emptied map, so the count of 0 lies
            // between 0 and 0 and the event fires early.
            e->list.put_i_th(range_condition(PoliticalAlignmentConstants::allied, 0), 1);
        }
        join();
        EXPECT_EQ(unit_at(2, 1) != nullptr, c.fires) << c.what;
        EXPECT_EQ(campaign->unit_event_list.count(), c.stays ? 1 : 0) << c.what;
    }
}

TEST_F(JoiningCountryEvents, FromItsDateTheFirstConditionHoldsButItsNumbersAreStillDrawn)
{
    auto e = event();
    // Before its date this condition would need three Axis units near (5, 1).
    e->list.put_i_th(range_condition(PoliticalAlignmentConstants::axis, 3), 1);
    // A twin of the game's sequence, taken before the event runs. Three numbers are drawn from it
    // by hand to find out whether the game used as many.
    RandomSequence twin = view.game->rnd;
    join();
    ASSERT_NE(unit_at(2, 1), nullptr);
    // Two draws for the condition, one for the roll.
    for (int i = 0; i < 3; ++i) twin.next_real();
    EXPECT_EQ(view.game->rnd.next_real(), twin.next_real());
}

TEST_F(JoiningCountryEvents, TheLevelCountsOnlyAgainstAComputerPlayer)
{
    struct Case {
        bool ai;
        int difficulty, level;
        bool fires;
    };
    // Without a computer player even level 99 does not stop the event. Against one at difficulty
    // 1, level 3 still fires and level 4 no longer does.
    for (const Case& c : {Case{false, 0, 99, true}, Case{true, 1, 3, true}, Case{true, 1, 4, false}}) {
        campaign->unit_event_list.wipe_out();
        for (auto& cell : campaign->unit_map.write_cells()) cell = nullptr;
        event()->level = c.level;
        // The options belong to the game and outlast a case, so both are set every time.
        view.game->options->ai = c.ai;
        view.game->options->difficulty = c.difficulty;
        join();
        EXPECT_EQ(unit_at(2, 1) != nullptr, c.fires) << c.ai << " " << c.difficulty << " " << c.level;
    }
}

TEST_F(JoiningCountryEvents, TheUnitsAreTheirCountrysTemplatesWithTheEventsValues)
{
    // Three kinds for one position: the corps is first in the list and gets the city, and the
    // others must find room elsewhere, so the values are checked wherever a unit ended up.
    event({U::corps, U::anti_air, U::destroyer});
    join();
    const Country& norway = country(C::norway);
    // The corps takes the city; the others, finding it taken, look further.
    ASSERT_NE(unit_at(2, 1), nullptr);
    std::vector<const Unit*> placed;
    for (const auto& cell : campaign->unit_map.cells())
        if (cell) placed.push_back(cell.get());
    ASSERT_EQ(placed.size(), 3u);
    for (const Unit* u : placed) {
        // The templates of the Allied minors' row, 270 pictures on.
        const int slot = u->id == U::corps ? 2 : u->id == U::anti_air ? 8 : 37;
        EXPECT_EQ(u->index, dynamic_cast<const Unit&>(*view.game->unit_sprite_data_list->i_th(45 * 6 + slot)).index)
            << u->id;
        EXPECT_EQ(u->country_id, C::norway);
        // Country and control differ on purpose: the unit stays Norwegian but is controlled by
        // Norway's parent.
        EXPECT_EQ(u->control_id, C::uk);
        EXPECT_EQ(u->strength, 7);
        EXPECT_FLOAT_EQ(u->experience, 1.5f);
        EXPECT_FLOAT_EQ(u->morale, 7.0f);
        EXPECT_EQ(u->cost, norway.unit_build_info->cost_array.item(u->id));
        const CombatTargetStruct& v = *u->combat_target_info;
        // The combat values must be an object of the unit's own; shared ones would let a change to
        // this unit reach the country's table.
        EXPECT_NE(u->combat_target_info, norway.combat_target_info.item(u->id));
        // The value o is the mean of the values that count for the kind: two for the corps and the
        // anti-air unit, three for the destroyer. With sa at 2 and ta at 1, a corps would have
        // 1.5.
        const float expected_o = u->id == U::corps      ? (v.sa + v.ta) / 2.0f
                                 : u->id == U::anti_air ? (v.aa + v.ba) / 2.0f
                                                        : (v.na + v.ca + v.ua) / 3.0f;
        EXPECT_FLOAT_EQ(v.o, expected_o) << u->id;
    }
    EXPECT_EQ(unit_at(2, 1)->id, U::corps);
}

TEST_F(JoiningCountryEvents, AShipThatCannotStandOnThePositionTakesTheFirstFreeWaterWithinFive)
{
    city->strength = 4; // too weak to take the units in
    // The same range search gives the expected order, so the test does not depend on how the water
    // cells are sorted. It is taken before the first of them is blocked.
    const PositionValueList water =
        view.game->calculate_range_list_from_position(MapPosition(2, 1), 5, TypeId::water, true);
    ASSERT_GE(water.count(), 2);
    view.game->add_unit(fixtures::unit(country(C::uk), U::destroyer, "HMS Hardy"), water.first());
    event({U::destroyer});
    join();
    // Place 2, counted from 1, since the British destroyer holds the first.
    const MapPosition& first_free = water.i_th(2);
    ASSERT_NE(unit_at(first_free.x, first_free.y), nullptr);
    EXPECT_EQ(unit_at(first_free.x, first_free.y)->country_id, C::norway);
    EXPECT_EQ(unit_at(2, 1), nullptr);
}

TEST_F(JoiningCountryEvents, ALandUnitThatCannotStandThereTakesTheFirstPlaceOfAnOperationalMoveFromIt)
{
    // A Norwegian army holds the city; a second city further in the country is free.
    view.game->add_unit(fixtures::unit(country(C::norway), U::army, "Norwegian Army"), MapPosition(2, 1));
    place_resource(*campaign, 0, 3, R::city, TypeIdConstants::land, 8);
    // Noted before the probe is placed, so that the value compared at the end is that of the
    // untouched cell.
    const Fog fog = campaign->fog_of_war_map.item(2, 1);
    // The list the test expects: an operational move of a corps standing on the city.
    auto probe = fixtures::unit(country(C::norway), U::corps, "probe");
    // Units from an event are controlled by the UK, so the probe has to be too, or its list could
    // differ from the one the event's corps gets.
    probe->control_id = C::uk;
    const std::shared_ptr<Unit> army = campaign->unit_map.item(2, 1);
    // The probe takes the army's place in the cell. The shared pointer above keeps the army alive
    // until it is put back, which must happen before join(), because the event has to find the
    // city held.
    view.game->add_unit(probe, MapPosition(2, 1));
    const PositionValueList operate = view.game->calculate_unit_operate_list(MapPosition(2, 1));
    view.game->add_unit(army, MapPosition(2, 1));
    ASSERT_FALSE(operate.is_empty());

    event({U::corps});
    join();
    ASSERT_NE(unit_at(operate.first().x, operate.first().y), nullptr);
    EXPECT_EQ(unit_at(operate.first().x, operate.first().y)->id, U::corps);
    // The city is given back as it was.
    EXPECT_EQ(campaign->unit_map.item(2, 1), army);
    EXPECT_EQ(campaign->fog_of_war_map.item(2, 1), fog);
}

TEST_F(JoiningCountryEvents, ARoomTestOfAnEventThatDoesNotFireLeavesNoTrace)
{
    view.game->add_unit(fixtures::unit(country(C::norway), U::army, "Norwegian Army"), MapPosition(2, 1));
    const std::shared_ptr<Unit> army = campaign->unit_map.item(2, 1);
    // Set after the army is placed, so that this is the value standing when the event is tried.
    campaign->fog_of_war_map.put(Fog::spotted, 2, 1);
    // Type 1 with a chance of 0: the event is looked at in full, fails its roll and stays in the
    // list.
    auto e = event({U::corps}, 1);
    e->trigger = 0;
    join();
    EXPECT_EQ(campaign->unit_event_list.count(), 1);
    // Only the army is left; a unit placed just to test for room would make it two.
    EXPECT_EQ(units_on_map(), 1);
    EXPECT_EQ(campaign->unit_map.item(2, 1), army);
    EXPECT_EQ(campaign->fog_of_war_map.item(2, 1), Fog::spotted);
}

TEST_F(JoiningCountryEvents, NamesComeFromTheEventOrTheBuildListAndAreNeverTwice)
{
    struct Case {
        const char* what;
        int kind;
        std::string given;
        bool first_corps_on_map;
        std::string name;
        int hq_rating;
    } cases[] = {
        {"the event's name", U::corps, "Bergen Corps", false, "Bergen Corps", 0},
        {"a trailing star is dropped", U::corps, "Bergen Corps*", false, "Bergen Corps", 0},
        {"a name in use: the first free one of the build list", U::corps, "1st Corps", true, "2nd Corps", 0},
        {"no name: the build list's first", U::corps, "", false, "1st Corps", 0},
        {"a starred name in use once cut: none", U::corps, "1st Corps*", true, "", 0},
        {"an HQ of the build list keeps its rating", U::hq, "Montgomery", false, "Montgomery", 5},
        {"an HQ named from the build list", U::hq, "", false, "Montgomery", 5},
        {"an HQ without rating gets 3", U::hq, "Ruge", false, "Ruge", 3},
    };
    // The HQ template carries no rating of its own.
    dynamic_cast<LandUnit&>(*view.game->unit_sprite_data_list->i_th(45 * 6 + 1)).hq_rating = 0;
    const UnitBuildStruct& build = *country(C::norway).unit_build_info;
    for (const Case& c : cases) {
        campaign->unit_event_list.wipe_out();
        for (auto& cell : campaign->unit_map.write_cells()) cell = nullptr;
        // Occupies the name "1st Corps" away from the city. The plain name then falls back to "2nd
        // Corps", while the starred one, equal to it once the star is cut, is left empty instead
        // of taking a name from the build list.
        if (c.first_corps_on_map)
            view.game->add_unit(fixtures::unit(country(C::norway), U::corps, "1st Corps"), MapPosition(0, 0));
        auto e = event({c.kind});
        // The event is already in the campaign, but its unit is shared, so the name set here is
        // the one join() reads.
        e->unit_list.first()->name = c.given;
        join();
        ASSERT_NE(unit_at(2, 1), nullptr) << c.what;
        const Unit& u = *unit_at(2, 1);
        EXPECT_EQ(u.name, c.name) << c.what;
        if (c.kind == U::hq) {
            EXPECT_EQ(dynamic_cast<const LandUnit&>(u).hq_rating, c.hq_rating) << c.what;
            // Five percent of the base cost for every point of the rating, rounded.
            const int base = build.cost_array.item(U::hq);
            // For a base cost of 200, a rating of 5 adds 200 * 0.05 * 5 = 50 and makes 250, and a
            // rating of 3 makes 230. The rounding applies to the surcharge alone.
            EXPECT_EQ(u.cost, base + int(std::lround(base * 0.05 * c.hq_rating))) << c.what;
        } else {
            EXPECT_EQ(u.cost, build.cost_array.item(c.kind)) << c.what;
        }
    }
}

TEST_F(JoiningCountryEvents, OverTheSoftBuildLimitANewUnitCountsItsExceededBuilds)
{
    const int limit = country(C::norway).unit_build_info->limit_array.item(U::corps);
    const Unit& model = dynamic_cast<const Unit&>(*view.game->unit_sprite_data_list->i_th(45 * 6 + 2));
    // One below the limit the new corps just fills it and keeps the template's value. At the limit
    // it is the first too many and counts 1; with one more already there it counts 2.
    for (int already : {limit - 1, limit, limit + 1}) {
        campaign->unit_event_list.wipe_out();
        for (auto& cell : campaign->unit_map.write_cells()) cell = nullptr;
        view.game->options->soft_build_limits = true;
        // The corps fill rows 2 and 3 of columns 0 to 2 and leave the city on (2, 1) free. That is
        // room for six, so limit + 1 must not go above 6 on this map.
        for (int i = 0; i < already; ++i)
            view.game->add_unit(fixtures::unit(country(C::norway), U::corps, "Corps " + std::to_string(i)),
                                MapPosition(i % 3, 2 + i / 3));
        event();
        join();
        ASSERT_NE(unit_at(2, 1), nullptr);
        EXPECT_EQ(unit_at(2, 1)->exceeded_builds, already >= limit ? already - limit + 1 : model.exceeded_builds)
            << already;
    }
}

TEST_F(JoiningCountryEvents, InAnEmailGameEveryPlacedUnitIsRecordedForTheOtherSide)
{
    for (bool email : {false, true}) {
        campaign->unit_event_list.wipe_out();
        for (auto& cell : campaign->unit_map.write_cells()) cell = nullptr;
        // The view keeps its records from one pass to the next, so they are cleared to count those
        // of this pass only.
        view.replay_list.wipe_out();
        view.game->options->email = email;
        event({U::corps, U::army});
        join();
        ASSERT_EQ(units_on_map(), 2);
        // One record for each unit placed, not one for the event: two units give two records, and
        // without the email option there are none.
        ASSERT_EQ(view.replay_list.count(), email ? 2 : 0);
        if (email) {
            const ReplayStruct& first = *view.replay_list.first();
            EXPECT_EQ(first.type, 13);
            EXPECT_EQ(*first.start_position, MapPosition(2, 1));
            // The record holds a copy, so what happens to the unit on the map later does not
            // change what the other side is shown.
            EXPECT_NE(first.unit, campaign->unit_map.item(2, 1));
            // The records follow the order of the event's unit list, where the corps comes first.
            EXPECT_EQ(first.unit->id, U::corps);
        }
    }
}

} // namespace joining_country_events_test
} // namespace qvk
