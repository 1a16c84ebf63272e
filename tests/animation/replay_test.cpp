// A turn recorded as it is played, played back onto the model it started from: the model ends as the turn
// left it, the fast replay ends exactly as the animated one, and records that do not fit the model are
// refused while the rest plays on.
#include <gtest/gtest.h>

#include <sstream>

#include "animation/animation_window.h"
#include "fixtures/graph_compare.h"
#include "model/country.h"
#include "model/data_map_entry.h"
#include "model/replay_struct.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace replay_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using testing::place_unit;
using testing::tile;

// The type comes first here but fifth in make(), after both values, so arguments must not be
// copied across from one call to the other. A position left out becomes a null pointer, which is
// how a record without a start or an end is written.
std::shared_ptr<ReplayStruct> record(int type, std::optional<MapPosition> start, std::optional<MapPosition> end,
                                     int value_1 = 0, int value_2 = 0, int country_id = 0,
                                     std::shared_ptr<Unit> unit = nullptr)
{
    auto r = std::make_shared<ReplayStruct>();
    r->make(start ? std::make_shared<MapPosition>(*start) : nullptr,
            end ? std::make_shared<MapPosition>(*end) : nullptr, value_1, value_2, type, country_id, {},
            std::move(unit), false, false);
    return r;
}

// What a player sees of the model: every unit with its kind, country and strength, every tile's owner and
// holder, every resource's strength.
std::string model_of(const Campaign& c)
{
    // Coordinates lead each line so that a failed comparison shows the tile that differs. Supply,
    // action points, fog and the state of countries are not printed, so two models with equal text
    // may still differ in those.
    std::ostringstream out;
    for (int x = 0; x < c.tile_map.width(); ++x) {
        for (int y = 0; y < c.tile_map.height(); ++y) {
            const Tile& t = *c.tile_map.item(x, y);
            out << x << "," << y << " tile " << t.country_id << "/" << t.control_id;
            if (const Unit* u = c.unit_map.item(x, y).get())
                out << " unit " << u->id << " of " << u->country_id << " at " << u->strength;
            if (const Resource* r = c.resource_map.item(x, y).get()) out << " resource " << r->strength;
            out << "\n";
        }
    }
    return out.str();
}

// Land in columns 0 to 7 (the UK's 0 to 3, Germany's 4 to 7, Norway's corner at the bottom left), sea in
// columns 8 to 11. The Allies move, by e-mail, so every action is recorded.
std::shared_ptr<Campaign> start_of_turn()
{
    // Eight equal rows of twelve letters give a map 12 wide and 8 high.
    auto campaign = testing::drawn_campaign(std::vector<std::string>(8, "LLLLLLLLWWWW"));
    Campaign& c = *campaign;
    c.axis_turn = false;
    c.date = Date(1940, 4, 1);
    for (int x = 4; x < 8; ++x)
        for (int y = 0; y < 8; ++y) tile(c, x, y).country_id = tile(c, x, y).control_id = C::germany;
    // These four tiles include (0, 7), the capital, and (1, 6), where the initial unit is to
    // appear, so both lie on Norway's own ground when it joins.
    for (int x = 0; x < 2; ++x)
        for (int y = 6; y < 8; ++y) tile(c, x, y).country_id = tile(c, x, y).control_id = C::norway;
    Country& norway = *c.country_array.item(C::norway);
    norway.alignment = PoliticalAlignmentConstants::neutral;
    norway.activation = 40;
    norway.parent_id = C::norway;
    norway.capitals_list.extend(std::make_shared<MapPosition>(0, 7));
    // Emptied first, so that the corps added below is the one initial unit the join can bring in.
    norway.initial_units_list.wipe_out();
    auto entry = std::make_shared<DataMapEntry>();
    entry->object = fixtures::unit(norway, U::corps, "Norwegian Corps");
    entry->x = 1;
    entry->y = 6;
    norway.initial_units_list.extend(entry);
    place_unit(c, 2, 1, C::uk, U::corps);
    place_unit(c, 3, 4, C::uk, U::army);
    place_unit(c, 4, 4, C::germany, U::corps);
    // Destroyer and submarine stand in the sea columns, so both get the water type after they are
    // placed.
    auto destroyer = place_unit(c, 8, 3, C::uk, U::destroyer);
    destroyer->type_id = TypeIdConstants::water;
    auto sub = place_unit(c, 10, 3, C::germany, U::sub);
    sub->type_id = TypeIdConstants::water;
    return campaign;
}

// Holds one untouched start of the turn and one campaign that the player changes. Tests record a
// turn with play_turn(), then hand the list to replayed(), which begins again from the untouched
// start.
class Replay : public ::testing::Test {
protected:
    Replay()
    {
        // Nothing may write to start after this, since replays and expected models are copied from
        // it. The player works on the copy in played.
        start = start_of_turn();
        played = deep_copy(start);
        testing::set_map(player, played);
        player.game->options->email = true;
        // Stands in for the combat result with fixed numbers, 8 left for the attacker and 0 for
        // the defender, so the recorded turn is the same on each run. It writes to played, so it
        // suits the player's window and not a watcher's.
        player.strike = [this](const MapPosition& a, const MapPosition& d) {
            played->unit_map.item(a.x, a.y)->strength = 8;
            played->unit_map.item(d.x, d.y)->strength = 0;
        };
    }

    // The player's turn: a move into German land, an attack that destroys its defender, a dive and a war entry.
    ReplayList play_turn()
    {
        Game& game = *player.game;
        const MapPosition from(2, 1), to(4, 1);
        // Taken before the move, because the unit is no longer found on its old tile afterwards.
        std::shared_ptr<Unit> mover = played->unit_map.item(from.x, from.y);
        const EdgeList range = game.calculate_unit_movement_range_list(*mover, from, PositionList());
        const PositionList path = game.calculate_shortest_unit_movement_path(*mover, from, to, range, false, false);
        // The two tiles are two columns apart yet one step from each other, so the path holds its
        // two ends and nothing between.
        EXPECT_EQ(path.count(), 2) << "one step east";
        player.animate_unit_movement(path);
        player.animate_tile_control_update_after_land_unit_move(path);
        mover->set_action_points(0);
        // The move's record is added by hand: the turn is expected to hold a single 4, so the
        // animation calls above add none. It has to go in before the attack, as the replay walks
        // the list in order.
        player.replay_list.extend(record(4, from, to));

        player.animate_unit_combat_and_tile_control_update({3, 4}, {4, 4});
        // The first position is the destroyer's, the second that of the submarine which dives away
        // from it.
        player.animate_submarine_dive_and_move({8, 3}, {10, 3});
        player.handle_country_join(C::norway, PoliticalAlignmentConstants::allied);
        return player.replay_list;
    }

    // The recorded turn played on a fresh copy of the start of the turn.
    std::shared_ptr<Campaign> replayed(const ReplayList& list, bool fast, testing::AnimationWindow& watcher)
    {
        // The watcher belongs to the caller, who can read its refusals, waits and explosions
        // afterwards, while the returned campaign is the model that the replay changed.
        auto campaign = deep_copy(start);
        testing::set_map(watcher, campaign);
        watcher.game->options->email = true;
        watcher.playing_replay = true;
        // The one setting that tells the fast replay from the animated one; playing_replay is set
        // for both.
        watcher.debug_animation = fast;
        // Records are copied because a placement carries a unit. One list can then be played twice
        // without the two campaigns sharing that unit.
        for (const auto& r : list) watcher.replay_list.extend(deep_copy(r));
        watcher.animate_replay_list();
        return campaign;
    }

    std::shared_ptr<Campaign> start, played;
    testing::AnimationWindow player;
};

TEST_F(Replay, ARecordedTurnPlayedBackGivesTheModelTheTurnLeft)
{
    const ReplayList list = play_turn();
    std::vector<int> types;
    for (const auto& r : list) types.push_back(r->type);
    // In order: the move (4), the attack (0), the dive as a removal and a placement (7, 13), then
    // the join and the placement that comes with it (12, 13).
    EXPECT_EQ(types, (std::vector<int>{4, 0, 7, 13, 12, 13}));
    // These two checks stop the test early if the turn did not do its work, since comparing the
    // models would then prove little.
    ASSERT_FALSE(played->unit_map.item(4, 4)) << "the attack destroyed its defender";
    ASSERT_FALSE(played->unit_map.item(10, 3)) << "the submarine dived away";

    testing::AnimationWindow watcher;
    auto campaign = replayed(list, false, watcher);
    // The text after << is evaluated on failure alone, so first() is not called on an empty list.
    EXPECT_TRUE(watcher.replay_refusals.is_empty()) << watcher.replay_refusals.first();
    EXPECT_EQ(model_of(*campaign), model_of(*played));
    EXPECT_EQ(watcher.replay_list.count(), list.count()) << "the join recorded nothing into the list it walked";
    EXPECT_FALSE(watcher.animating_replay);
    EXPECT_GT(watcher.total_wait(), 0) << "the animated replay is paced";
}

TEST_F(Replay, TheFastReplayGivesTheSameModelAsTheAnimatedOneWithoutWaiting)
{
    const ReplayList list = play_turn();
    testing::AnimationWindow animated_watcher, fast_watcher;
    auto animated = replayed(list, false, animated_watcher);
    auto fast = replayed(list, true, fast_watcher);
    // The campaigns are compared as graphs and not through model_of(), whose text leaves out
    // supply and action points, for example.
    EXPECT_TRUE(fixtures::same_graph_by_attributes(*animated, *fast));
    EXPECT_TRUE(fast_watcher.waits.empty());
    EXPECT_TRUE(fast_watcher.explosions.empty());
}

TEST_F(Replay, ADestroyedUnitWhoseStrengthWasSetAlreadyStillLeavesTheMap)
{
    testing::AnimationWindow watcher;
    auto campaign = deep_copy(start);
    testing::set_map(watcher, campaign);
    // The record will set the defender to 0, which it already has, so its removal cannot hang on
    // the strength having changed.
    campaign->unit_map.item(4, 4)->strength = 0; // a pass applied the record before the replay
    watcher.replay_list.extend(record(0, MapPosition(3, 4), MapPosition(4, 4), 8, 0));
    watcher.animate_replay_list();
    EXPECT_FALSE(campaign->unit_map.item(4, 4));
    EXPECT_EQ(campaign->unit_map.item(3, 4)->strength, 8);
}

TEST_F(Replay, HostileRecordsAreRefusedAndTheRestPlaysOn)
{
    // A null record marks the case whose unit must come from the campaign being replayed, which
    // exists only inside the loop.
    struct Case {
        const char* what;
        std::shared_ptr<ReplayStruct> hostile;
    };
    auto placed = fixtures::unit(*start->country_array.item(C::uk), U::corps, "Placed");
    auto strong = fixtures::unit(*start->country_array.item(C::uk), U::corps, "Strong");
    strong->strength = 90;
    // The cases break one condition at a time: a missing unit, a position off the map, a value out
    // of range, an unknown type, a missing start.
    const Case cases[] = {
        {"a move of a missing unit", record(4, MapPosition(0, 0), MapPosition(1, 0))},
        {"a move off the map", record(4, MapPosition(2, 1), MapPosition(40, 1))},
        {"a strength out of range", record(0, MapPosition(3, 4), MapPosition(4, 4), 8, 99)},
        {"a strength raised by fire", record(0, MapPosition(3, 4), MapPosition(4, 4), 11, 3)},
        {"an unknown type", record(42, MapPosition(2, 1), MapPosition(2, 2))},
        {"a placement on a taken tile", record(13, MapPosition(2, 1), std::nullopt, 0, 0, 0, placed)},
        {"a placement of a unit too strong", record(13, MapPosition(1, 1), std::nullopt, 0, 0, 0, strong)},
        {"a placement without a unit", record(13, MapPosition(1, 1), std::nullopt)},
        {"a join to no side", record(12, std::nullopt, std::nullopt, 7, 0, C::norway)},
        {"a war on no country", record(11, std::nullopt, std::nullopt, 0, 0, 99)},
        {"a reinforcement beyond any strength", record(8, MapPosition(2, 1), std::nullopt, 30)},
        {"an attack without a start", record(0, std::nullopt, MapPosition(4, 4), 8, 0)},
        {"an attack on its own tile", record(0, MapPosition(3, 4), MapPosition(3, 4), 8, 0)},
        {"a placement of a unit already on the map", nullptr},
    };
    for (const Case& c : cases) {
        testing::AnimationWindow watcher;
        auto campaign = deep_copy(start);
        testing::set_map(watcher, campaign);
        watcher.playing_replay = watcher.debug_animation = true;
        if (c.hostile) watcher.replay_list.extend(c.hostile);
        // A unit on the map, handed to the map once more.
        else
            watcher.replay_list.extend(
                record(13, MapPosition(1, 1), std::nullopt, 0, 0, 0, campaign->unit_map.item(2, 1)));
        // A good record follows the bad one: it adds 2 to the army on (3, 4), which shows that the
        // walk goes on after a refusal.
        watcher.replay_list.extend(record(8, MapPosition(3, 4), std::nullopt, 2));
        watcher.animate_replay_list();
        ASSERT_EQ(watcher.replay_refusals.count(), 1) << c.what;
        // rfind with position 0 matches at the very beginning or not at all, so this tests a
        // prefix. Records are counted from 1 in the message.
        EXPECT_EQ(watcher.replay_refusals.first().rfind("record 1: ", 0), 0u) << c.what;
        // A refusal must come before the first change. Had the record with strengths 8 and 99
        // written its 8 before being refused, the army would end at 10 and not at its starting
        // strength plus 2.
        auto expected = deep_copy(start);
        expected->unit_map.item(3, 4)->strength += 2;
        EXPECT_EQ(model_of(*campaign), model_of(*expected)) << c.what << ": only the good record changed the model";
    }
}

TEST_F(Replay, APreviewRecordThatIsTheLastOfTheListReadsNothingBeyondIt)
{
    testing::AnimationWindow watcher;
    auto campaign = deep_copy(start);
    testing::set_map(watcher, campaign);
    auto artillery = place_unit(*campaign, 5, 5, C::germany, U::artillery);
    // Nothing follows this record, so a look at the next one would run past the end. The second
    // value, 7, is the strength the target ends with.
    watcher.replay_list.extend(record(14, MapPosition(5, 5), MapPosition(3, 4), 10, 7));
    watcher.animate_replay_list();
    EXPECT_TRUE(watcher.replay_refusals.is_empty());
    EXPECT_EQ(campaign->unit_map.item(3, 4)->strength, 7);
    EXPECT_EQ(artillery->action_points, 0);
}

TEST_F(Replay, TheWorkingTextCountsOneToSixDots)
{
    testing::AnimationWindow watcher;
    auto campaign = deep_copy(start);
    testing::set_map(watcher, campaign);
    std::vector<std::string> texts;
    // Seven records are one more than a round of six texts, so the count has to wrap to end at two
    // dots. The text moves although the records are refused.
    for (int i = 0; i < 7; ++i) watcher.replay_list.extend(record(18, MapPosition(0, 0), std::nullopt));
    watcher.animate_replay_list();
    EXPECT_EQ(watcher.replay_working_text, "..");
    EXPECT_EQ(watcher.replay_refusals.count(), 7) << "codes above 17 are no records";
}

TEST_F(Replay, AnEmptyListLeavesTheMapAlone)
{
    testing::AnimationWindow watcher;
    auto campaign = deep_copy(start);
    testing::set_map(watcher, campaign);
    // With no record to walk, the call must still leave the replaying flag down and the campaign
    // equal to the start.
    watcher.animate_replay_list();
    EXPECT_TRUE(fixtures::same_graph_by_attributes(*campaign, *start));
    EXPECT_FALSE(watcher.animating_replay);
}

} // namespace replay_test
} // namespace qvk
