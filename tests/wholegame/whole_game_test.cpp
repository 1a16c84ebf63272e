// Whole games of the sample campaign "Europe 1939" with the computer on both sides, headless, with real combat
// and the test clock, through the game's own turn loop: nothing fails on the way, the campaign stays sound,
// what the rules object keeps of the units agrees with the unit map, a stored game reads back as it was
// without changing the game that goes on, and the same seed plays the same game.
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/build_folders.h"
#include "model/campaign_check.h"
#include "model/saved_game.h"
#include "model/turn_file.h"
#include "rules/game.h"
#include "self_play.h"
#include "support/stored_graph.h"

namespace qvk::autoplay {
namespace {

// Instrumented, a side-turn takes some ten times as long: there a shorter game.
#ifdef __SANITIZE_ADDRESS__
constexpr int32_t whole_game_limit = 24;
#else
constexpr int32_t whole_game_limit = 0;
#endif

SelfPlaySettings sample_settings(int32_t side_turn_limit, uint32_t seed = 1)
{
    SelfPlaySettings settings;
    settings.data_folder = std::filesystem::path(fixtures::build_folder()) / "data";
    settings.side_turn_limit = side_turn_limit;
    settings.seed = seed;
    return settings;
}

// The first disagreement between the units the rules object keeps by cell (by kind, and the count around
// each cell) and the unit map itself; empty when they agree.
std::string kept_units_fault(const Game& game)
{
    const Map<std::shared_ptr<Unit>>& units = game.campaign->unit_map;
    const UnitIndex& index = game.units_by_type();
    size_t on_map = 0;
    for (int32_t x = 0; x < units.width(); ++x)
        for (int32_t y = 0; y < units.height(); ++y) {
            const Unit* unit = units.item(x, y).get();
            if (!unit) continue;
            ++on_map;
            const auto cells = index.of_type(unit->id);
            if (!std::binary_search(cells.begin(), cells.end(), UnitIndex::Cell{x, y}))
                return "the unit on " + std::to_string(x) + "," + std::to_string(y) + " is not kept by its kind";
        }
    if (index.every_unit().size() != on_map)
        return "the units kept number " + std::to_string(index.every_unit().size()) + ", the map holds " +
               std::to_string(on_map);
    for (const UnitIndex::Cell& cell : index.every_unit())
        if (!units.item(cell.x, cell.y))
            return "a unit is kept on the empty " + std::to_string(cell.x) + "," + std::to_string(cell.y);
    UnitsAround fresh;
    fresh.rebuild(units, 0);
    const UnitsAround& kept = game.units_around();
    const size_t cells = size_t(units.width()) * size_t(units.height());
    if (!std::equal(fresh.cells(), fresh.cells() + cells, kept.cells()))
        return "the units counted around the cells are not those of the map";
    return {};
}

// The game stored as the game stores it, read back: equal to the one in memory, which storing left as it was.
std::string stored_game_fault(SelfPlayWindow& window)
{
    const Campaign& campaign = *window.game->campaign;
    const std::vector<uint8_t> before = uncompressed_stream(campaign);
    const TurnReading read = read_turn(turn_bytes(*window.saved_game_of_window()));
    if (!read.turn) return "the stored game was refused: " + read.refusal;
    if (!same_graph(*read.turn->campaign, campaign)) return "the stored game reads back otherwise";
    if (uncompressed_stream(campaign) != before) return "storing the game changed it";
    return {};
}

TEST(WholeGame, TheComputerPlaysTheSampleCampaignOnBothSides)
{
    std::vector<std::string> faults;
    size_t failures_seen = 0;
    const SelfPlaySummary summary =
        play_whole_game(sample_settings(whole_game_limit), [&](SelfPlayWindow& window, const SideTurn& turn) {
            auto fault = [&](const std::string& text) {
                if (faults.size() < 20) faults.push_back(turn.line() + ": " + text);
            };
            for (; failures_seen < window.summary.failures.size(); ++failures_seen)
                fault("logged " + window.summary.failures[failures_seen]);
            try {
                check_campaign(*window.game->campaign);
            } catch (const std::exception& unsound) {
                fault(std::string("the campaign is unsound: ") + unsound.what());
            }
            if (const std::string kept = kept_units_fault(*window.game); !kept.empty()) fault(kept);
            if (turn.number % 20 == 0)
                if (const std::string stored = stored_game_fault(window); !stored.empty()) fault(stored);
        });
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    EXPECT_TRUE(summary.failures.empty()) << summary.failures.front();

    // The turns go round, the sides take turns and the dates move on.
    ASSERT_GT(summary.side_turns.size(), size_t(4));
    for (size_t i = 1; i < summary.side_turns.size(); ++i) {
        const SideTurn& before = summary.side_turns[i - 1];
        const SideTurn& turn = summary.side_turns[i];
        EXPECT_EQ(turn.number, before.number + 1);
        EXPECT_NE(turn.axis, before.axis) << turn.line();
        EXPECT_GE(turn.date, before.date) << turn.line();
        if (i >= 2) {
            EXPECT_GT(turn.date, summary.side_turns[i - 2].date) << turn.line();
        }
    }
    // A war is fought: units move, strike and fall, and both sides buy.
    int32_t moved = 0, strikes = 0, lost = 0;
    std::array<int32_t, 2> bought{};
    for (const SideTurn& turn : summary.side_turns) {
        moved += turn.moved;
        strikes += turn.strikes;
        lost += turn.lost;
        bought[turn.axis ? 0 : 1] += turn.bought;
    }
    EXPECT_GT(moved, 0);
    EXPECT_GT(strikes, 0);
    EXPECT_GT(lost, 0);
    if (whole_game_limit == 0) {
        EXPECT_GT(bought[0], 0);
        EXPECT_GT(bought[1], 0);
    }
}

TEST(WholeGame, TheSameSeedPlaysTheSameGame)
{
    auto lines_of = [](uint32_t seed) {
        std::vector<std::string> lines;
        const SelfPlaySummary summary = play_whole_game(sample_settings(8, seed));
        EXPECT_TRUE(summary.failures.empty()) << summary.failures.front();
        for (const SideTurn& turn : summary.side_turns) lines.push_back(turn.line());
        return lines;
    };
    const std::vector<std::string> first = lines_of(7);
    ASSERT_EQ(first.size(), size_t(8));
    EXPECT_EQ(lines_of(7), first);
    EXPECT_NE(lines_of(8), first) << "another seed, another game";
}

} // namespace
} // namespace qvk::autoplay
