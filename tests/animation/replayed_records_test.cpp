// Records of one kind each, played on a small coast: landings, embarkations, moves by rail or air, units
// that leave or are reinforced, and the records of countries; and the submarine's dive that records two.
#include <gtest/gtest.h>

#include "animation/animation_window.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "model/paratroops.h"
#include "model/replay_struct.h"
#include "model/transport.h"
#include "model/unit_classes.h"
#include "platform/clock.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace replayed_records_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using R = ResourceIdConstants;
using testing::place_resource;
using testing::place_unit;
using testing::tile;

// The second value is 0, the list empty and the unit null; a test that needs one of the first two
// sets it on the returned record. The country is the fifth argument here.
std::shared_ptr<ReplayStruct> record(int type, std::optional<MapPosition> start, std::optional<MapPosition> end,
                                     int value_1 = 0, int country_id = 0)
{
    auto r = std::make_shared<ReplayStruct>();
    r->make(start ? std::make_shared<MapPosition>(*start) : nullptr,
            end ? std::make_shared<MapPosition>(*end) : nullptr, value_1, 0, type, country_id, {}, nullptr, false,
            false);
    return r;
}

// Land in columns 0 to 5 (the UK's; Norway holds column 0), sea in 6 to 9; the Allies move.
class ReplayedRecords : public ::testing::Test {
protected:
    ReplayedRecords()
    {
        // Six rows of ten letters: 10 wide and 6 high, the size that tests use again when they
        // replace the unit map.
        campaign = testing::drawn_campaign(std::vector<std::string>(6, "LLLLLLWWWW"));
        campaign->axis_turn = false;
        for (int y = 0; y < 6; ++y) tile(*campaign, 0, y).country_id = tile(*campaign, 0, y).control_id = C::norway;
        // The splash of a declaration of war is put together from these texts, and its test
        // compares the whole sentence.
        window.texts = {{"#ALLIES=", "Allies"},
                        {"#AXIS=", "Axis"},
                        {"#DECLARES_WAR_ON=", "declares war on"},
                        {"#NORWAY=", "Norway"}};
        testing::set_map(window, campaign);
    }
    // Gives a plain pointer, null for an empty tile. It does not keep the unit alive, so a test
    // that follows a unit across a move holds a shared pointer of its own.
    Unit* at(int x, int y) { return campaign->unit_map.item(x, y).get(); }
    Country& country(int id) { return *campaign->country_array.item(id); }
    // Appends to whatever the list already holds, so a test that plays more than once wipes the
    // list first. A failed ASSERT leaves this helper, not the test that called it, and it needs a
    // function returning void.
    void play(std::initializer_list<std::shared_ptr<ReplayStruct>> records)
    {
        for (const auto& r : records) window.replay_list.extend(r);
        window.animate_replay_list();
        ASSERT_TRUE(window.replay_refusals.is_empty()) << window.replay_refusals.first();
    }
    bool called(const std::string& call) const
    {
        // The whole text of the call has to match, not a part of it.
        return std::find(window.calls.begin(), window.calls.end(), call) != window.calls.end();
    }
    // A transport of the kind at sea on (6, 2), carrying a UK corps.
    std::shared_ptr<Transport> transport_with_corps(int kind)
    {
        // The cast gives null for a kind that is no Transport and the next line uses the result at
        // once, so the kind must be one of the two transports.
        auto transport = std::dynamic_pointer_cast<Transport>(new_unit_of_type(kind));
        transport->country_id = transport->control_id = C::uk;
        transport->type_id = TypeIdConstants::water;
        transport->strength = 9;
        // The landed corps is later expected at supply 4, one more than the 3 given here.
        transport->supply = 3;
        transport->morale = 2.5f;
        transport->unit = fixtures::unit(country(C::uk), U::corps, "1st Corps");
        transport->unit->control_id = C::uk;
        campaign->unit_map.put(transport, 6, 2);
        return transport;
    }

    std::shared_ptr<Campaign> campaign;
    testing::AnimationWindow window;
};

TEST_F(ReplayedRecords, ALandingTakesTheLastCasualtiesAndLeavesTheTransportBehind)
{
    // Set before the records are played, because the option decides the supply after the landing:
    // 7 with it, 4 in the fast landing that does not set it.
    window.game->options->ai = true;
    auto transport = transport_with_corps(U::transport);
    // Held here because the transport leaves the map with the landing, and the test must know the
    // very same corps again on the shore.
    const std::shared_ptr<Unit> corps = transport->unit;
    // Only the first record has positions. The two behind it belong to the same landing and carry
    // strengths, 7 and then 5, of which the last one stands.
    play({record(5, MapPosition(6, 2), MapPosition(5, 2)), record(5, std::nullopt, std::nullopt, 7),
          record(5, std::nullopt, std::nullopt, 5)});
    EXPECT_EQ(at(5, 2), corps.get());
    EXPECT_FALSE(at(6, 2)) << "the transport leaves the map";
    EXPECT_EQ(corps->strength, 5);
    EXPECT_EQ(corps->supply, 7) << "4 from the transport, raised to 7 with a computer player";
    EXPECT_EQ(corps->action_points, 1);
    EXPECT_EQ(corps->strikes, 1);
    // The cast to a reference throws if the corps is no LandUnit, which fails the test and does
    // not read a wrong object.
    EXPECT_TRUE(dynamic_cast<LandUnit&>(*corps).unloaded);
    // Three records went in and one remains, so the walk takes the continuation records out of the
    // list as it uses them.
    EXPECT_EQ(window.replay_list.count(), 1) << "the continuation records are used up";
}

TEST_F(ReplayedRecords, ADropsStrengthRecordSaysWhetherItMetAnEnemyAndMustAgreeWithTheMap)
{
    // The mark goes into the second value of the strength record, the strength into the first.
    struct Case {
        const char* what;
        bool enemy_at_drop;
        int mark;
        int strength;        // of the record behind the drop
        const char* refusal; // empty when the records play
        int strength_after;
    };
    // The value is the strength that remains, not the loss: 4 leaves the unit at 4, where a loss
    // of 4 out of 9 would leave 5. For a landing 0 means no losses, so the 9 stands. In refused
    // cases the 9 stands because nothing was applied.
    const Case cases[] = {
        {"a landing with casualties", false, ReplayStruct::landing_casualties, 4, "", 4},
        {"a landing without losses", false, ReplayStruct::landing_casualties, 0, "", 9},
        {"an older landing record, unmarked", false, ReplayStruct::unmarked_drop, 4, "", 4},
        {"survivors of a drop that met nobody", false, ReplayStruct::failed_drop_survivors, 0,
         "a failed drop that met no enemy", 9},
        {"a landing onto the enemy's tile", true, ReplayStruct::landing_casualties, 0, "a landing onto an enemy's tile",
         9},
        {"a strength record of no kind", false, 7, 0, "a drop's strength record of no kind", 9},
    };
    for (const Case& c : cases) {
        // A new map clears both the unit and the enemy of the case before, wherever they ended.
        campaign->unit_map = Map<std::shared_ptr<Unit>>(campaign->unit_map.width(), campaign->unit_map.height());
        auto para = std::dynamic_pointer_cast<Paratroops>(place_unit(*campaign, 1, 1, C::uk, U::paratroops));
        ASSERT_TRUE(para);
        para->set_prepared(true);
        para->strength = 9;
        if (c.enemy_at_drop) place_unit(*campaign, 3, 3, C::germany, U::corps);
        // A 4 without positions continues the drop in front of it. The helper takes no second
        // value, so the mark is set afterwards.
        auto strength = record(4, std::nullopt, std::nullopt, c.strength);
        strength->value_2 = c.mark;
        window.replay_list.wipe_out();
        window.replay_list.extend(record(4, MapPosition(1, 1), MapPosition(3, 3)));
        window.replay_list.extend(strength);
        // Called directly and not through play(), which would fail on the refusals that half of
        // these cases expect.
        window.animate_replay_list();
        if (*c.refusal) {
            ASSERT_FALSE(window.replay_refusals.is_empty()) << c.what;
            // The refusal list is not emptied between cases, so the test counts on each walk
            // starting it anew; otherwise first() would still show the refusal of an earlier case.
            EXPECT_NE(window.replay_refusals.first().find(c.refusal), std::string::npos)
                << c.what << ": " << window.replay_refusals.first();
            // The strength record is checked before the unit moves, so a bad one stops the whole
            // drop and not just the change of strength.
            EXPECT_EQ(at(1, 1), para.get()) << c.what << ": a refused drop leaves the unit where it stood";
        } else {
            EXPECT_TRUE(window.replay_refusals.is_empty()) << c.what << ": " << window.replay_refusals.first();
            EXPECT_EQ(at(3, 3), para.get()) << c.what;
            EXPECT_EQ(para->strength, c.strength_after) << c.what;
        }
    }
}

TEST_F(ReplayedRecords, AFastLandingChangesTheSameWithoutWaiting)
{
    auto transport = transport_with_corps(U::amphibious_transport);
    const std::shared_ptr<Unit> corps = transport->unit;
    // Both flags together make the replay fast, and the last check then expects no wait at all.
    window.playing_replay = window.debug_animation = true;
    play({record(5, MapPosition(6, 2), MapPosition(5, 2)), record(5, std::nullopt, std::nullopt, 0)});
    EXPECT_EQ(at(5, 2), corps.get());
    EXPECT_EQ(corps->strength, 9) << "a continuation record of 0 leaves the strength";
    // The supply is not raised to 7 here, since this test does not turn the computer player on.
    EXPECT_EQ(corps->supply, 4);
    EXPECT_TRUE(window.waits.empty());
}

TEST_F(ReplayedRecords, AnEmbarkedTransportTakesItsActionPointsFromTheSupplyOfThePort)
{
    struct Case {
        int port_strength, most_action_points, action_points;
    };
    // With 5 as the most, a port of 6 gives the full 5 and a port of 5 gives one less, 4. With 1
    // as the most, the port of 5 still gives 1, so the reduction does not go down to 0.
    for (const Case& c : {Case{6, 5, 5}, Case{5, 5, 4}, Case{9, 1, 1}, Case{5, 1, 1}}) {
        campaign->unit_map = Map<std::shared_ptr<Unit>>(10, 6);
        auto pictures = std::make_shared<SpriteDataList>();
        // Entries are added in order, so n is the place in the list counted from 1. Places 41 and
        // 42 hold the two transports, and the unit put to sea must turn out to be a Transport.
        for (int n = 1; n <= 45; ++n)
            pictures->extend(new_unit_of_type(n == 41 ? U::transport : n == 42 ? U::amphibious_transport : U::corps));
        window.game->unit_sprite_data_list = pictures;
        country(C::uk).combat_target_info.item(U::transport)->ap = c.most_action_points;
        auto corps = place_unit(*campaign, 5, 2, C::uk, U::corps);
        // The port lies on the tile next to the corps, not under it. Its strength is what the
        // transport gets as supply, so each case puts it down again with its own value.
        place_resource(*campaign, 5, 3, R::port, TypeIdConstants::land, c.port_strength);
        window.replay_list.wipe_out();
        play({record(9, MapPosition(5, 2), MapPosition(6, 2))});
        auto* transport = dynamic_cast<Transport*>(at(6, 2));
        ASSERT_TRUE(transport);
        // The corps is carried by the transport and no longer stands on its own tile; the two
        // checks together rule out a corps that is in both places.
        EXPECT_EQ(transport->unit, corps);
        EXPECT_FALSE(at(5, 2));
        EXPECT_EQ(transport->supply, c.port_strength);
        EXPECT_EQ(transport->action_points, c.action_points) << "port " << c.port_strength;
        EXPECT_EQ(transport->name, "Unit ");
    }
}

TEST_F(ReplayedRecords, AnOperationalMovePutsTheUnitDownAtOnceSpent)
{
    auto corps = place_unit(*campaign, 1, 1, C::uk, U::corps);
    play({record(6, MapPosition(1, 1), MapPosition(4, 4))});
    // The pointers are compared, so it must be the same unit that arrives and not a copy.
    EXPECT_EQ(at(4, 4), corps.get());
    EXPECT_FALSE(at(1, 1));
    EXPECT_EQ(corps->action_points, 0);
    EXPECT_EQ(corps->strikes, 0);
    for (int w : window.waits) EXPECT_EQ(w, 300) << "no slide: only the pauses";
}

TEST_F(ReplayedRecords, AUnitLeavingAHiddenTileGoesUnseen)
{
    window.game->options->fog_of_war = true;
    place_unit(*campaign, 2, 2, C::uk, U::corps);
    // Sight is taken from ai_fog_of_war_map while the Allies move. A hidden tile drops the pauses
    // and the highlight, but the unit must leave the model all the same.
    campaign->ai_fog_of_war_map.put(Fog::hidden, 2, 2);
    play({record(7, MapPosition(2, 2), std::nullopt)});
    EXPECT_FALSE(at(2, 2));
    EXPECT_TRUE(window.waits.empty());
    EXPECT_FALSE(called("highlight 2,2"));
}

TEST_F(ReplayedRecords, AReinforcementIsHighlightedOnlyWhereTheUnitIsSeen)
{
    window.game->options->fog_of_war = true;
    // Of the three fog values tried, 3 alone brings the highlight; a value of 2 is not enough.
    for (int seen : {0, 2, 3}) {
        campaign->unit_map = Map<std::shared_ptr<Unit>>(10, 6);
        auto corps = place_unit(*campaign, 2, 2, C::uk, U::corps);
        corps->strength = 6;
        campaign->ai_fog_of_war_map.put(static_cast<Fog>(seen), 2, 2);
        // Calls, waits and records are emptied for each value, or the highlight of an earlier pass
        // could answer for a later one.
        window.calls.clear();
        window.waits.clear();
        window.replay_list.wipe_out();
        play({record(8, MapPosition(2, 2), std::nullopt, 3)});
        // 6 and 3 make 9 whatever the fog: sight decides what is shown, never what the model
        // holds.
        EXPECT_EQ(corps->strength, 9);
        EXPECT_EQ(called("highlight 2,2"), seen == 3) << "fog value " << seen;
        // Asserted first because back() on an empty vector is undefined.
        ASSERT_FALSE(window.waits.empty());
        EXPECT_EQ(window.waits.back(), 300) << "the closing pause";
    }
}

TEST_F(ReplayedRecords, TerritoryForAMinorNotAtWarGoesUnderTheNeutralCountry)
{
    place_resource(*campaign, 3, 1, R::mine, TypeIdConstants::land, 4);
    place_resource(*campaign, 3, 2, R::mine, TypeIdConstants::land, 4);
    // The first value names the country that receives the tiles. The tiles themselves are in the
    // record's list, which the helper leaves empty.
    auto r = record(17, std::nullopt, std::nullopt, C::norway, C::uk);
    r->list.extend(std::make_shared<MapPosition>(3, 1));
    auto to_major = record(17, std::nullopt, std::nullopt, C::france, C::uk);
    to_major->list.extend(std::make_shared<MapPosition>(3, 2));
    play({r, to_major});
    EXPECT_EQ(tile(*campaign, 3, 1).country_id, C::norway);
    // Norway becomes the owner, but the tile is held by the neutral country and its mine keeps
    // strength 4. France, a major, gets both owner and holder, and the mine there rises from 4 to
    // 10.
    EXPECT_EQ(tile(*campaign, 3, 1).control_id, C::neutral);
    EXPECT_EQ(campaign->resource_map.item(3, 1)->strength, 4);
    EXPECT_EQ(tile(*campaign, 3, 2).country_id, C::france);
    EXPECT_EQ(tile(*campaign, 3, 2).control_id, C::france);
    EXPECT_EQ(campaign->resource_map.item(3, 2)->strength, 10);
}

TEST_F(ReplayedRecords, AnAnnexationTakesEveryTileOfTheCountryAndMakesItsSeatACity)
{
    country(C::norway).capitals_list.wipe_out();
    // The seat is set to (0, 3), where the capital resource is put next, so the test knows which
    // tile must turn into a city.
    country(C::norway).capitals_list.extend(std::make_shared<MapPosition>(0, 3));
    place_resource(*campaign, 0, 3, R::capital, TypeIdConstants::land, 6);
    // The first value is the country that annexes, the country of the record the one that is
    // annexed. Mixing them up would hand over the UK.
    play({record(16, std::nullopt, std::nullopt, C::uk, C::norway)});
    // Norway holds the whole of column 0, six tiles, so the loop covers all its land.
    for (int y = 0; y < 6; ++y) {
        EXPECT_EQ(tile(*campaign, 0, y).country_id, C::uk);
        EXPECT_EQ(tile(*campaign, 0, y).control_id, C::uk);
    }
    EXPECT_EQ(campaign->resource_map.item(0, 3)->id, R::city);
    EXPECT_EQ(campaign->resource_map.item(0, 3)->strength, 10);
    EXPECT_TRUE(country(C::norway).annexed);
    EXPECT_EQ(country(C::norway).occupier_id, C::uk);
    // The list of capitals is emptied too, so an annexed country is left without a seat.
    EXPECT_TRUE(country(C::norway).capitals_list.is_empty());
}

TEST_F(ReplayedRecords, AJoinOfACountryWithoutACapitalDoesNothing)
{
    country(C::norway).capitals_list.wipe_out();
    const int before = country(C::norway).activation;
    // The record carries the index of the alignment and not the constant itself. As play() accepts
    // no refusal, the record counts as valid and simply changes nothing.
    play({record(12, std::nullopt, std::nullopt, alignment_index(PoliticalAlignmentConstants::allied), C::norway)});
    EXPECT_EQ(country(C::norway).activation, before);
}

TEST_F(ReplayedRecords, ADeclarationOfWarNamesTheSideToMoveAndTheFlagOfTheVictim)
{
    // The country of the record is the victim. The side that declares is not in the record: it
    // follows from axis_turn, which the fixture sets to false for the Allies.
    play({record(11, std::nullopt, std::nullopt, 0, C::norway)});
    EXPECT_TRUE(called("splash 1500 Allies declares war on Norway flag 32"));
}

// ---- the dive ----

TEST_F(ReplayedRecords, ASubmarineDivesAwayAndIsRecordedOnlyWhereTheOtherSideWatchesLater)
{
    struct Case {
        bool email, computer;
        size_t records;
        bool moved;
    };
    // Without e-mail or a computer player the submarine moves and nothing is recorded. With e-mail
    // it moves and leaves two records. On the computer's turn the two records are written, but the
    // submarine is still on its tile afterwards.
    for (const Case& c : {Case{false, false, 0, true}, Case{true, false, 2, true}, Case{false, true, 2, false}}) {
        campaign->unit_map = Map<std::shared_ptr<Unit>>(10, 6);
        window.replay_list.wipe_out();
        window.game->options->email = c.email;
        window.game->options->ai = c.computer;
        window.ai_turn = c.computer;
        // The submarine is German although the Allies move, since it is the attacked side that
        // dives.
        auto sub = place_unit(*campaign, 8, 3, C::germany, U::sub);
        sub->type_id = TypeIdConstants::water;
        window.animate_submarine_dive_and_move({7, 3}, {8, 3});
        EXPECT_EQ(size_t(window.replay_list.count()), c.records);
        EXPECT_EQ(at(8, 3) == nullptr, c.moved);
        if (c.records == 2) {
            EXPECT_EQ(window.replay_list.i_th(1)->type, 7);
            EXPECT_EQ(window.replay_list.i_th(2)->type, 13);
            // Were it the same object, later changes to the submarine on the map would change the
            // recorded placement as well.
            EXPECT_NE(window.replay_list.i_th(2)->unit, sub) << "the record holds a copy";
        }
    }
}

TEST_F(ReplayedRecords, ASubmarineWithNoFreeWaterNearByStaysPut)
{
    window.game->options->email = true;
    // A one-column sea: every sea tile within reach holds a ship.
    for (int x = 6; x < 10; ++x)
        for (int y = 0; y < 6; ++y) {
            auto ship = place_unit(*campaign, x, y, C::germany, U::cruiser);
            ship->type_id = TypeIdConstants::water;
        }
    // Takes the place of the cruiser the loop put on (8, 3), so the other 23 sea tiles stay
    // occupied.
    auto sub_unit = place_unit(*campaign, 8, 3, C::germany, U::sub);
    sub_unit->type_id = TypeIdConstants::water;
    Unit* sub = sub_unit.get();
    window.animate_submarine_dive_and_move({7, 3}, {8, 3});
    EXPECT_EQ(at(8, 3), sub);
    // E-mail is on, which records a dive that succeeds, so an empty list shows that a dive with
    // nowhere to go writes neither of its two records.
    EXPECT_TRUE(window.replay_list.is_empty());
}

TEST_F(ReplayedRecords, FlashingFlipsItsPhaseOnlyWhenItsBeatHasCome)
{
    // The clock is replaced before the timer starts, so the timer counts from 1000. With a delay
    // of 500 its first beat is due at 1500: the call at 1000 changes nothing, the one after the
    // advance flips the phase.
    clock::ScopedTestClock clock_at(1000);
    window.unit_flash_timer.set_delay(500);
    window.unit_flash_timer.start_timer();
    window.animate_unit_flashing();
    EXPECT_FALSE(window.active_units_flashing) << "not yet";
    clock::advance(500);
    window.animate_unit_flashing();
    EXPECT_TRUE(window.active_units_flashing);
    window.unit_flash_timer.stop_timer();
    // Another full delay passes, so a timer still running would flip the phase back to false.
    clock::advance(500);
    window.animate_unit_flashing();
    EXPECT_TRUE(window.active_units_flashing) << "a stopped timer beats no more";
}

} // namespace replayed_records_test
} // namespace qvk

namespace qvk {
namespace replayed_records_test {

// Uses no fixture: it needs a plain map without coast or Norway, and reads fog_of_war_map where
// the replay tests set ai_fog_of_war_map.
TEST(Spotting, EnemiesSpottedNextToOwnUnitsAreSeenWholeAndTheOthersFromAfar)
{
    using C = CountryIdConstants;
    using U = UnitIdConstants;
    auto campaign = testing::uniform_campaign(10, 8);
    campaign->axis_turn = false;
    testing::AnimationWindow window;
    testing::set_map(window, campaign);
    auto scout = testing::place_unit(*campaign, 2, 2, C::uk, U::corps);
    scout->combat_target_info->sl = 3;
    testing::place_unit(*campaign, 2, 3, C::germany, U::corps); // next to the scout
    testing::place_unit(*campaign, 2, 5, C::germany, U::corps); // three rows down
    testing::place_unit(*campaign, 6, 2, C::germany, U::corps); // two columns of pairs away, seen already
    // Set beforehand to the highest sight the test knows, so that a fall to spotted, which
    // distance alone would give, would show.
    campaign->fog_of_war_map.put(Fog::full_view, 6, 2);
    window.animate_spotted_enemy_units({2, 2});
    EXPECT_EQ(campaign->fog_of_war_map.item(2, 3), Fog::full_view);
    EXPECT_EQ(campaign->fog_of_war_map.item(2, 5), Fog::spotted);
    EXPECT_EQ(campaign->fog_of_war_map.item(6, 2), Fog::full_view) << "spotting never hides";
    // The layers are drawn once for the whole call, not once for each enemy that comes into sight.
    EXPECT_EQ(std::count(window.calls.begin(), window.calls.end(), "layers"), 1);

    // From a tile with nothing in sight nothing changes and nothing is drawn.
    window.calls.clear();
    // The calls are cleared first, so that the redraw of the earlier spotting is not counted. No
    // enemy stands near this corner.
    testing::place_unit(*campaign, 9, 7, C::uk, U::corps);
    window.animate_spotted_enemy_units({9, 7});
    EXPECT_TRUE(window.calls.empty());
}

} // namespace replayed_records_test
} // namespace qvk
