// A game nobody watches, on the core alone: two people hand their turns over through the unwatched view, each
// turn opening as a person's does; a recorded turn is applied to the game through it, a record that does not
// fit refused and kept; a move takes its tiles and a loop's traveller comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "model/economy.h"
#include "model/loop_circuit.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "rules/combat/combat_flags.h"
#include "rules/drawn_map.h"
#include "rules/turn/end_of_turn.h"
#include "rules/turn/turn_start.h"
#include "rules/unwatched_view.h"
#include "support/country_ids.h"
#include "support/localization_text.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace unwatched_game_test {

TEST(UnwatchedGame, TwoPeopleHandTheirTurnsOverAndEachTurnOpensAsAPersonsDoes)
{
    auto campaign = fixtures::weekly_small_campaign();
    auto game = fixtures::game_of(campaign);
    game->options->set_ai(false);
    ApplicationText texts;
    UnwatchedView view(*game, texts);
    std::vector<TurnHandOver> hand_overs;
    std::vector<std::string> phases;
    view.on_phase = [&](std::string_view routine) { phases.emplace_back(routine); };
    view.hand_over = [&](TurnHandOver next) {
        hand_overs.push_back(next);
        if (next == TurnHandOver::person_turn) start_person_turn(*game, view);
    };

    for (int side_turn = 1; side_turn <= 4; ++side_turn) {
        SCOPED_TRACE("side-turn " + std::to_string(side_turn));
        view.activity_summary_list.extend("a line of the turn before");
        phases.clear();

        handle_end_turn(*game, view);

        EXPECT_EQ(campaign->axis_turn, side_turn % 2 == 0) << "the other side moves";
        EXPECT_EQ(hand_overs.size(), size_t(side_turn));
        EXPECT_EQ(hand_overs.back(), TurnHandOver::person_turn);
        EXPECT_NE(std::find(phases.begin(), phases.end(), "new_units_command"), phases.end())
            << "the person's turn opened";
        EXPECT_TRUE(view.activity_summary_list.is_empty()) << "the summaries went as the turn opened";
        EXPECT_FALSE(view.ai_turn);
    }
    EXPECT_EQ(campaign->date, Date(1940, 5, 15)) << "two weeks: both sides played twice";
}

TEST(UnwatchedGame, ARecordedTurnIsAppliedAndARecordThatDoesNotFitIsRefusedAndKept)
{
    auto campaign = uniform_campaign(6, 4);
    auto game = fixtures::game_of(campaign);
    ApplicationText texts;
    UnwatchedView view(*game, texts);
    // Two corps to place: one on an empty tile, one where a unit stands.
    auto placed = place_unit(*campaign, 1, 1, CountryIdConstants::uk, UnitIdConstants::corps);
    auto refused = place_unit(*campaign, 2, 1, CountryIdConstants::uk, UnitIdConstants::corps);
    campaign->unit_map.put(nullptr, 1, 1);
    campaign->unit_map.put(nullptr, 2, 1);
    place_unit(*campaign, 4, 2, CountryIdConstants::uk, UnitIdConstants::corps);
    for (const auto& [unit, x, y] : {std::tuple{placed, 3, 2}, std::tuple{refused, 4, 2}}) {
        auto record = std::make_shared<ReplayStruct>();
        record->make(std::make_shared<MapPosition>(x, y), nullptr, 0, 0, ReplayAction::unit_placement, 0, {}, unit,
                     false, false);
        view.replay_list.extend(record);
    }

    EXPECT_FALSE(view.pass_play()) << "one record was refused";

    EXPECT_EQ(campaign->unit_map.item(3, 2), placed);
    EXPECT_NE(campaign->unit_map.item(4, 2), refused);
    ASSERT_EQ(view.replay_refusals.count(), 1);
    EXPECT_EQ(view.replay_refusals.first(), "record 2: its tile is taken");
    EXPECT_EQ(view.replay_list.count(), 2) << "the list is whole again after the walk";
}

// The view of a game that counts its strikes as each is resolved, as a self-playing game does.
struct CountingView : UnwatchedView {
    using UnwatchedView::UnwatchedView;
    int strikes = 0;
    void combat_strike(const MapPosition& attacker, const MapPosition& defender, const CombatFlags& flags) override
    {
        ++strikes;
        UnwatchedView::combat_strike(attacker, defender, flags);
    }
};

TEST(UnwatchedGame, AComputersStrikeIsResolvedAndRecordedOnTheCoreAndItsPassPlaysTheRecord)
{
    auto campaign = uniform_campaign(6, 4);
    // The small campaign's combat values stop at 12; a strike reads them to 18.
    while (campaign->combat_list.count() < 18) campaign->combat_list.extend(0.0f);
    auto game = fixtures::game_of(campaign);
    game->options->set_ai(true);
    ApplicationText texts;
    CountingView view(*game, texts);
    view.ai_turn = true;
    // Guns take no tile: the record plays without a tile changing hands.
    auto guns = place_unit(*campaign, 1, 1, CountryIdConstants::uk, UnitIdConstants::artillery);
    auto corps = place_unit(*campaign, 2, 1, CountryIdConstants::germany, UnitIdConstants::corps);
    const int32_t guns_before = guns->strength, corps_before = corps->strength;

    view.pass_combat({1, 1}, {2, 1}, {});

    EXPECT_EQ(view.strikes, 1);
    ASSERT_EQ(view.replay_list.count(), 1);
    const ReplayStruct& record = *view.replay_list.first();
    EXPECT_EQ(record.type, ReplayAction::attack);
    ASSERT_TRUE(record.start_position && record.end_position);
    EXPECT_EQ(*record.start_position, MapPosition(1, 1));
    EXPECT_EQ(*record.end_position, MapPosition(2, 1));
    EXPECT_EQ(guns->strength, guns_before) << "the strengths wait for the pass to play the record";
    EXPECT_EQ(corps->strength, corps_before);
    EXPECT_EQ(game->combat_map.item(2, 1), 1);

    EXPECT_TRUE(view.pass_play());
    EXPECT_EQ(guns->strength, record.value_1);
    if (record.value_2 > 0)
        EXPECT_EQ(corps->strength, record.value_2);
    else
        EXPECT_FALSE(campaign->unit_map.item(2, 1)) << "the corps was destroyed";
}

TEST(UnwatchedGame, AMoveTakesItsTilesAndALoopsTravellerComesBackOnTheCoreAlone)
{
    // A 10 x 6 land map: the UK (moving) owns columns 0 to 4, Germany columns 5 to 9.
    auto campaign = uniform_campaign(10, 6);
    campaign->axis_turn = false;
    for (int x = 5; x < 10; ++x)
        for (int y = 0; y < 6; ++y)
            tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = CountryIdConstants::germany;
    auto game = fixtures::game_of(campaign);
    game->options->email = true;
    ApplicationText texts;
    UnwatchedView view(*game, texts);
    view.ai_turn = view.playing_replay = true;

    // A corps's move into Germany, recorded and played.
    auto corps = place_unit(*campaign, 4, 2, CountryIdConstants::uk, UnitIdConstants::corps);
    auto move = std::make_shared<ReplayStruct>();
    move->make(std::make_shared<MapPosition>(4, 2), std::make_shared<MapPosition>(5, 2), 0, 0, ReplayAction::move, 0,
               {}, nullptr, false, false);
    view.replay_list.extend(move);
    EXPECT_TRUE(view.pass_play());
    EXPECT_EQ(campaign->unit_map.item(5, 2), corps);
    EXPECT_EQ(campaign->tile_map.item(5, 2)->control_id, CountryIdConstants::uk) << "the tile it entered";
    EXPECT_EQ(campaign->tile_map.item(6, 2)->control_id, CountryIdConstants::uk) << "an empty neighbour";
    view.replay_list.wipe_out();

    // A British traveller whose circuit is over comes back next to the finish as the turn opens, with the
    // record the other player replays.
    auto circuit = std::make_shared<LoopCircuit>();
    circuit->start_list.extend(std::make_shared<MapPosition>(1, 1));
    circuit->finish_list.extend(std::make_shared<MapPosition>(2, 4));
    circuit->delay = 2;
    circuit->failed_delay = 4;
    campaign->loop_list.extend(circuit);
    auto traveller = std::make_shared<LoopStruct>();
    traveller->make_loop_struct(
        fixtures::unit(*campaign->country_array.item(CountryIdConstants::uk), UnitIdConstants::army, "Travelling Army"),
        nullptr, nullptr, 1);
    circuit->unit_list.extend(traveller);
    view.turn_loop_arrivals();
    bool back = false;
    for (const MapPosition& p :
         game->calculate_range_list_from_position(MapPosition(2, 4), 1, TypeIdConstants::land, true))
        back = back || campaign->unit_map.item(p.x, p.y) == traveller->unit;
    EXPECT_TRUE(back) << "next to the finish";
    EXPECT_TRUE(campaign->loop_list.is_empty()) << "the empty circuit ends";
    ASSERT_EQ(view.replay_list.count(), 1);
    EXPECT_EQ(view.replay_list.first()->type, ReplayAction::unit_placement);
}

} // namespace unwatched_game_test
} // namespace qvk::testing
