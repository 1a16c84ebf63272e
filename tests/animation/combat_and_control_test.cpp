// An attack on the map with known results: what it shows and how long, what it records, what it leaves on
// the map; and who holds the tiles a land unit takes or empties.
#include <gtest/gtest.h>

#include "animation/animation_window.h"
#include "model/country.h"
#include "model/fortification.h"
#include "model/losses_struct.h"
#include "model/reinforce_reformation_struct.h"
#include "model/replay_struct.h"
#include "model/resource_struct.h"
#include "model/unit_build_struct.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace combat_and_control_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using R = ResourceIdConstants;
using testing::place_resource;
using testing::place_unit;
using testing::tile;

// A 10 x 6 land map: the UK (moving) owns columns 0 to 4, Germany columns 5 to 9.
class Combat : public ::testing::Test {
protected:
    // The Allied side moves because `axis_turn` is false. The eastern half is handed to Germany
    // through both `country_id` and `control_id`, so its tiles start as German land in German
    // hands. The control tests rely on the two agreeing at the start, and the scorched earth test
    // resets both for each of its cases.
    Combat()
    {
        campaign = testing::uniform_campaign(10, 6);
        campaign->axis_turn = false;
        for (int x = 5; x < 10; ++x)
            for (int y = 0; y < 6; ++y)
                tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = C::germany;
        // The year ends up in the honours these tests compare, as `'41` after a tab, so another
        // year here changes those expected strings.
        campaign->date = Date(1941, 5, 1);
        // The expected log lines, honours and splashes are put together from these words. The text
        // table gives an empty string for a key it lacks, so a missing entry shows up as a gap in
        // a compared line and not as an error.
        window.texts = {{"#CORPS=", "Corps"},
                        {"#ARMY=", "Army"},
                        {"#DESTROYED=", "destroyed"},
                        {"#SUNK=", "sunk"},
                        {"#CITY=", "City"},
                        {"#CAPTURED=", "captured"},
                        {"#LIBERATED=", "liberated"},
                        {"#GERMANY=", "Germany"},
                        {"#LOSES=", "loses"},
                        {"#MPP=", "MPP"},
                        {"#DAMAGED_FROM_BOMBING=", "damaged from bombing"},
                        {"#STRATEGIC_BOMBERS=", "Strategic Bombers"},
                        {"#FORTRESS=", "Fortress"},
                        {"#DESTROYED_BY_COMBAT=", "destroyed by combat"}};
        // The fixture keeps its own pointer to the campaign it hands over. Units and resources a
        // test places afterwards are therefore seen by the window, and what the window changes can
        // be read back here.
        testing::set_map(window, campaign);
    }
    // Gives a plain pointer that owns nothing, null on an empty tile. A test that needs a unit
    // after it has left the map must hold the shared pointer from `place_unit`.
    Unit* at(int x, int y) { return campaign->unit_map.item(x, y).get(); }
    // The path of a move from (4, 2) onto (5, 2), the first German tile.
    static PositionList step_east()
    {
        PositionList path;
        path.extend(std::make_shared<MapPosition>(4, 2));
        path.extend(std::make_shared<MapPosition>(5, 2));
        return path;
    }
    Country& country(int id) { return *campaign->country_array.item(id); }
    // Runs the whole attack without any fire flags. The strike inside it is resolved by the
    // window's `strike` callback, so a test sets that first.
    void attack(MapPosition a, MapPosition d) { window.animate_unit_combat_and_tile_control_update(a, d); }
    // Every strike sets the two strengths to these values.
    void strike_to(int attacker_after, int defender_after)
    {
        // The two numbers are strengths after the strike, not losses, so a second strike with the
        // same numbers changes nothing. A unit on the defender's tile takes the result before a
        // resource there does: with a corps in a fortress, `strike_to(9, 0)` brings the corps to 0
        // and leaves the fortress alone.
        window.strike = [this, attacker_after, defender_after](const MapPosition& a, const MapPosition& d) {
            at(a.x, a.y)->strength = attacker_after;
            if (Unit* u = at(d.x, d.y))
                u->strength = defender_after;
            else if (auto r = campaign->resource_map.item(d.x, d.y))
                r->strength = defender_after;
        };
    }

    std::shared_ptr<Campaign> campaign;
    testing::AnimationWindow window;
};

TEST_F(Combat, AnAttackWithoutLossesIsPacedAndShowsNoText)
{
    place_unit(*campaign, 4, 2, C::uk, U::corps);
    place_unit(*campaign, 5, 2, C::germany, U::corps);
    // Units are placed with strength 10, so this strike costs neither side a point.
    strike_to(10, 10);
    attack({4, 2}, {5, 2});
    // The pauses add up to 1300 ms. The tests with losses or suppression differ from this plain
    // sequence.
    EXPECT_EQ(window.waits, (std::vector<int>{200, 200, 200, 500, 200}));
    EXPECT_TRUE(window.explosions.empty());
    EXPECT_TRUE(window.losses_summary_list.is_empty());
}

TEST_F(Combat, ASuppressedLossShowsTheEvadedTextForTwoSeconds)
{
    place_unit(*campaign, 4, 2, C::uk, U::corps);
    place_unit(*campaign, 5, 2, C::germany, U::corps);
    // The flag is raised inside the strike, where the rules' resolution would raise it, and no
    // strength changes. The text shown thus comes from the flag and not from a loss.
    window.strike = [&](const MapPosition&, const MapPosition&) { window.game->defender_suppression = true; };
    attack({4, 2}, {5, 2});
    // The same sequence as for an attack without losses, with 2000 ms put in before the 500.
    EXPECT_EQ(window.waits, (std::vector<int>{200, 200, 200, 2000, 500, 200}));
}

TEST_F(Combat, ADefenderDestroyedByALandUnitLeavesItsTileToTheAttacker)
{
    auto attacker = place_unit(*campaign, 4, 2, C::uk, U::corps);
    auto defender = place_unit(*campaign, 5, 2, C::germany, U::corps);
    defender->name = "2nd Corps";
    // `i_th` counts from 1 while the unit ids count from 0, hence the `+ 1`. Marked as reformable,
    // the destroyed corps comes back in the build list with a star after its name.
    campaign->reinforce_reformation_list.i_th(U::corps + 1)->reformable = true;
    campaign->reinforce_reformation_list.i_th(U::corps + 1)->min_supply = 5;
    strike_to(8, 0);
    // Read before the attack, so that the test checks a rise of one and does not depend on the
    // starting count.
    const int corps_lost = country(C::germany).losses->unit_losses_array.item(U::corps);
    attack({4, 2}, {5, 2});
    EXPECT_FALSE(at(5, 2));
    EXPECT_EQ(attacker->strength, 8);
    EXPECT_EQ(country(C::germany).losses->unit_losses_array.item(U::corps), corps_lost + 1);
    // The pair of checks pins the star down: the reformed unit is listed under the new name, and
    // the old name is not left beside it.
    EXPECT_TRUE(window.game->build_list_has_unit_name(C::germany, U::corps, "2nd Corps*"));
    EXPECT_FALSE(window.game->build_list_has_unit_name(C::germany, U::corps, "2nd Corps"));
    ASSERT_EQ(window.losses_summary_list.count(), 1);
    EXPECT_EQ(window.losses_summary_list.first(), "2nd Corps Corps destroyed5");
    ASSERT_EQ(attacker->battle_honours.count(), 1);
    EXPECT_EQ(attacker->battle_honours.first(), "2nd Corps Corps\t'41");
    EXPECT_EQ(tile(*campaign, 5, 2).control_id, C::uk) << "the emptied tile changes hands";
    // The defender's tile explodes first, then the attacker's. The attacker survives, but going
    // from 10 to 8 is enough for an explosion of its own.
    EXPECT_EQ(window.explosions, (std::vector<std::string>{"5,2", "4,2"}));
}

TEST_F(Combat, BothUnitsDestroyedGiveTwoLinesAndNoHonours)
{
    auto attacker = place_unit(*campaign, 4, 2, C::uk, U::destroyer);
    // The type is set to water by hand on this land map, and the loss line then says "sunk" in
    // place of "destroyed".
    attacker->type_id = TypeIdConstants::water;
    auto defender = place_unit(*campaign, 5, 2, C::germany, U::corps);
    strike_to(0, 0);
    attack({4, 2}, {5, 2});
    EXPECT_FALSE(at(4, 2));
    EXPECT_FALSE(at(5, 2));
    EXPECT_EQ(window.losses_summary_list.count(), 2);
    // The attacker's line comes first in the list, ahead of the defender's.
    EXPECT_NE(window.losses_summary_list.first().find("sunk1"), std::string::npos) << "a ship is sunk";
    // Both units are off the map by now; the shared pointers keep them readable. An honour needs a
    // survivor, so neither side gets one.
    EXPECT_TRUE(attacker->battle_honours.is_empty());
    EXPECT_TRUE(defender->battle_honours.is_empty());
}

TEST_F(Combat, TheComputersAttackIsRecordedAndItsStrengthsPutBack)
{
    // With these two switches the attack becomes a rehearsal: the strike runs, its results go into
    // a replay record, and the strengths go back to what they were.
    window.game->options->ai = true;
    window.ai_turn = true;
    auto attacker = place_unit(*campaign, 4, 2, C::uk, U::corps);
    auto defender = place_unit(*campaign, 5, 2, C::germany, U::corps);
    strike_to(7, 0);
    const int corps_lost = country(C::germany).losses->unit_losses_array.item(U::corps);
    attack({4, 2}, {5, 2});
    EXPECT_TRUE(window.waits.empty()) << "nothing waits in the computer's turn";
    // The strike left 7 and 0. Both units show 10 again, and the 7 and the 0 are found in
    // `value_1` and `value_2` of the record.
    EXPECT_EQ(attacker->strength, 10);
    EXPECT_EQ(defender->strength, 10);
    EXPECT_EQ(at(5, 2), defender.get()) << "the destroyed unit stays until its pass applies the record";
    EXPECT_EQ(window.game->combat_map.item(5, 2), 1);
    EXPECT_EQ(country(C::germany).losses->unit_losses_array.item(U::corps), corps_lost + 1)
        << "the loss counts at once";
    ASSERT_EQ(window.replay_list.count(), 1);
    const ReplayStruct& record = *window.replay_list.last();
    EXPECT_EQ(record.type, 0);
    EXPECT_EQ(record.value_1, 7);
    EXPECT_EQ(record.value_2, 0);
    // Stops the test here if a position is missing, since the next line dereferences one.
    ASSERT_TRUE(record.start_position && record.end_position);
    EXPECT_EQ(*record.end_position, MapPosition(5, 2));
    EXPECT_TRUE(window.losses_summary_list.is_empty()) << "the replay writes the computer's lines";
}

TEST_F(Combat, TheFireFlagsChooseTheRecordedCode)
{
    // Here the email option is set, not the computer's turn, and the attacks are recorded all the
    // same. No strike is set, so the strengths stay as they are and the same two units serve all
    // five cases.
    window.game->options->email = true;
    place_unit(*campaign, 4, 2, C::uk, U::air_fleet);
    place_unit(*campaign, 5, 2, C::germany, U::corps);
    struct Case {
        bool interceptor, escort, artillery, anti_air;
        int type;
    };
    // Overlapping flags show which one wins: interceptors with escorts give 2, escorts with
    // artillery 3, artillery with anti-air 14, and anti-air by itself 15. Defensive fire is set in
    // all the cases and chooses no code of its own, as the last case with 0 shows.
    for (const Case& c :
         {Case{true, true, false, false, 2}, Case{false, true, true, false, 3}, Case{false, false, true, true, 14},
          Case{false, false, false, true, 15}, Case{false, false, false, false, 0}}) {
        window.animate_unit_combat_and_tile_control_update({4, 2}, {5, 2},
                                                           {.defensive_fire = true,
                                                            .interceptor_fire = c.interceptor,
                                                            .escort_fire = c.escort,
                                                            .defensive_artillery_fire = c.artillery,
                                                            .defensive_anti_air_fire = c.anti_air});
        // The list grows with each attack, so the newest record is the one that belongs to this
        // case.
        EXPECT_EQ(window.replay_list.last()->type, c.type);
    }
}

TEST_F(Combat, BombingAnEmptyCityCostsItsHolderAtMostWhatItHasAndIsLoggedOnce)
{
    place_unit(*campaign, 4, 2, C::uk, U::strategic_bombers);
    auto city = place_resource(*campaign, 6, 2, R::city, TypeIdConstants::land, 8);
    city->name = "Essen";
    // The holder pays this value for each strength point lost. The city falls from 8 to 5, so the
    // bill is 3 x 20 = 60 MPP.
    campaign->resource_list.i_th(R::city + 1)->value = 20;
    country(C::germany).mpp = 50;
    strike_to(10, 5);
    attack({4, 2}, {6, 2});
    EXPECT_EQ(city->strength, 5);
    EXPECT_EQ(country(C::germany).mpp, 0) << "60 lost, cut to the 50 it had";
    // A second raid takes the city from 5 to 3. The loss list must still hold the one line of the
    // first raid.
    strike_to(10, 3);
    attack({4, 2}, {6, 2});
    EXPECT_EQ(window.losses_summary_list.count(), 1);
    EXPECT_EQ(window.losses_summary_list.first(), "Essen damaged from bombing5");
}

TEST_F(Combat, ABomberOverADefendedCityWithoutAFollowUpWritesAnEmptyRecord)
{
    window.game->options->network = true;
    place_unit(*campaign, 4, 2, C::uk, U::strategic_bombers);
    auto defender = place_unit(*campaign, 6, 2, C::germany, U::corps);
    place_resource(*campaign, 6, 2, R::city, TypeIdConstants::land, 8);
    // With these research values the bomber gets no second strike at the unit in the city.
    country(C::uk).research->initial_bombardment = 0;
    country(C::uk).research->increment_array.put(0, 3);
    strike_to(9, 4);
    attack({4, 2}, {6, 2});
    // One attack writes two records. The first holds the result of the strike; the second is a
    // blank that stands where the follow-up would be, with null positions, no unit and a zero
    // value. A reader of the list must expect null positions.
    ASSERT_EQ(window.replay_list.count(), 2);
    EXPECT_EQ(window.replay_list.i_th(1)->value_2, 4) << "the city takes the strike";
    const ReplayStruct& none = *window.replay_list.i_th(2);
    EXPECT_FALSE(none.start_position);
    EXPECT_FALSE(none.end_position);
    EXPECT_EQ(none.value_1, 0);
    EXPECT_FALSE(none.unit);
    EXPECT_EQ(defender->strength, 10);
    // Proves that the second record is no strike: two records, one resolution.
    EXPECT_EQ(window.strikes_resolved, 1);
}

TEST_F(Combat, AFortressDestroyedOnOverrunLeavesTheMapAndHonoursTheAttacker)
{
    auto attacker = place_unit(*campaign, 4, 2, C::uk, U::corps);
    place_unit(*campaign, 5, 2, C::germany, U::corps);
    auto fortress = std::make_shared<Fortification>();
    fortress->id = R::fortress;
    fortress->strength = 5;
    // This flag is what removes the fortress. The strike reaches the corps alone, so the fortress
    // still has its 5 points when its defender falls, and it goes because the tile is overrun.
    fortress->destroy_on_overrun = true;
    campaign->resource_map.put(fortress, 5, 2);
    strike_to(9, 0);
    attack({4, 2}, {5, 2});
    EXPECT_FALSE(campaign->resource_map.item(5, 2));
    // The number of honours is left open; what counts is that the fortress's stands first.
    ASSERT_GE(attacker->battle_honours.count(), 1);
    EXPECT_EQ(attacker->battle_honours.first(), "Fortress\t'41");
    // The splash is looked for anywhere among the recorded calls, because the attack makes other
    // drawing calls around it.
    EXPECT_NE(std::find(window.calls.begin(), window.calls.end(), "splash 1500 Fortress destroyed by combat flag 5"),
              window.calls.end())
        << ::testing::PrintToString(window.calls);
    EXPECT_EQ(tile(*campaign, 5, 2).control_id, C::uk) << "the tile changes hands once the fortress is gone";
}

// ---- tile control ----

TEST_F(Combat, TakingAnEnemyTownGivesItToTheMoverWithALogLineAndAnHonour)
{
    // The unit already stands on the town, since the control update runs once the move is over and
    // takes the path as a record of it.
    auto mover = place_unit(*campaign, 5, 2, C::uk, U::corps);
    auto town = place_resource(*campaign, 5, 2, R::city, TypeIdConstants::land, 6);
    town->name = "Aachen";
    // A level above 0 is needed to see that the capture resets it.
    town->level = 2;
    window.animate_tile_control_update_after_land_unit_move(step_east());
    EXPECT_EQ(tile(*campaign, 5, 2).control_id, C::uk);
    // The holder is kept twice, on the tile and in `control_map`, and a capture must update both.
    EXPECT_EQ(campaign->control_map.item(5, 2), C::uk);
    EXPECT_EQ(town->level, 0);
    ASSERT_EQ(window.activity_summary_list.count(), 1);
    EXPECT_EQ(window.activity_summary_list.first(), "Aachen (City) captured5");
    ASSERT_EQ(mover->battle_honours.count(), 1);
    EXPECT_EQ(mover->battle_honours.first(), "Aachen (Germany)\t'41");
    // A German neighbour without defenders changes hands too; one with a unit does not.
    EXPECT_EQ(tile(*campaign, 6, 2).control_id, C::uk);
}

TEST_F(Combat, AReplayedMoveTakesTheTownWithoutLogOrHonour)
{
    // In a replay the tile still changes hands, but the log line and the honour are left out.
    window.playing_replay = true;
    auto mover = place_unit(*campaign, 5, 2, C::uk, U::corps);
    place_resource(*campaign, 5, 2, R::city, TypeIdConstants::land, 6);
    place_unit(*campaign, 6, 2, C::germany, U::corps);
    window.animate_tile_control_update_after_land_unit_move(step_east());
    EXPECT_EQ(tile(*campaign, 5, 2).control_id, C::uk);
    EXPECT_TRUE(window.activity_summary_list.is_empty());
    EXPECT_TRUE(mover->battle_honours.is_empty());
    EXPECT_EQ(tile(*campaign, 6, 2).control_id, C::germany) << "a defended neighbour stays";
}

TEST_F(Combat, ScorchedEarthBurnsByTheOwnersPolicy)
{
    struct Case {
        int policy;
        bool liberation;
        bool burnt;
    };
    // Read as a table: policy 0 burns nothing, 1 burns when the enemy takes the tile, 2 when the
    // owner takes it back, and 3 in both cases. The policy is that of Germany, the tile's own
    // country, whichever side moves.
    for (const Case& c : {Case{1, false, true}, Case{1, true, false}, Case{2, false, false}, Case{2, true, true},
                          Case{3, false, true}, Case{3, true, true}, Case{0, false, false}}) {
        // A new unit map removes the mover of the case before, and the loop below undoes the
        // change of control it caused.
        campaign->unit_map = Map<std::shared_ptr<Unit>>(10, 6);
        for (int x = 5; x < 10; ++x)
            for (int y = 0; y < 6; ++y) {
                tile(*campaign, x, y).country_id = C::germany;
                tile(*campaign, x, y).control_id = c.liberation ? C::uk : C::germany;
            }
        // Liberation: Germany moves and takes back its own mine from the UK.
        campaign->axis_turn = c.liberation;
        const int mover_country = c.liberation ? C::germany : C::uk;
        place_unit(*campaign, 5, 2, mover_country, U::corps);
        // Each case gets a new mine at strength 7, so a strength of 0 afterwards can come from
        // this case's move alone.
        auto mine = place_resource(*campaign, 5, 2, R::mine, TypeIdConstants::land, 7);
        country(C::germany).scorched_earth_flag = c.policy;
        PositionList path;
        path.extend(std::make_shared<MapPosition>(4, 2));
        path.extend(std::make_shared<MapPosition>(5, 2));
        window.animate_tile_control_update_after_land_unit_move(path);
        EXPECT_EQ(mine->strength == 0, c.burnt) << "policy " << c.policy << (c.liberation ? " liberation" : "");
        // Burning affects the mine and not the capture: the mover gets the tile in all seven
        // cases.
        EXPECT_EQ(tile(*campaign, 5, 2).control_id, mover_country);
    }
}

TEST_F(Combat, ASurrenderedEnemysTileGoesToItsOccupier)
{
    // The tile's holder and `control_map` part ways here. The UK corps makes the move and
    // `control_map` names the UK, but the tile itself goes to France, the occupier of the
    // surrendered owner.
    country(C::germany).surrendered = true;
    country(C::germany).occupier_id = C::france;
    place_unit(*campaign, 5, 2, C::uk, U::corps);
    window.animate_tile_control_update_after_land_unit_move(step_east());
    EXPECT_EQ(tile(*campaign, 5, 2).control_id, C::france);
    EXPECT_EQ(campaign->control_map.item(5, 2), C::uk);
}

TEST_F(Combat, APathOfOnePositionChangesNothing)
{
    // The corps stands on a German tile, yet a path of one position holds no step, so no control
    // changes.
    place_unit(*campaign, 5, 2, C::uk, U::corps);
    PositionList path;
    path.extend(std::make_shared<MapPosition>(5, 2));
    window.animate_tile_control_update_after_land_unit_move(path);
    EXPECT_EQ(tile(*campaign, 5, 2).control_id, C::germany);
}

} // namespace combat_and_control_test
} // namespace qvk
