// The table of many self-played games: what a game's process hands back reads back as it was, a game's line
// names its winner and the dates its watched cities changed hands, and the summary counts the games.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "seed_range.h"

namespace qvk::autoplay {
namespace seed_range_test {

SelfPlaySummary won_game(const std::string& winner, bool stalemate)
{
    SelfPlaySummary summary;
    summary.game_over = true;
    summary.winner = winner;
    summary.stalemate = stalemate;
    summary.end_date = "1942-05-01";
    summary.side_turns.resize(132);
    summary.strikes = {1400, 2100};
    summary.futile_strikes = {120, 230};
    summary.idle_units = {3, 12};
    summary.axis_minors = {13, 22};
    summary.hand_overs["Warsaw"] = {{"1939-09-15", "Axis"}};
    summary.hand_overs["Paris"] = {{"1941-07-01", "Axis"}, {"1944-08-25", "Allies"}};
    return summary;
}

TEST(SeedRange, AGameRecordReadsBackAsTheGameEnded)
{
    const SeedGame game = read_game_record(3, game_record(won_game("Axis", false)));
    ASSERT_TRUE(game.played);
    EXPECT_EQ(game.side_turns, 132);
    EXPECT_EQ(game.failures, 0);
    EXPECT_EQ(game.summary.axis_minors, (std::vector<int32_t>{13, 22}));
    EXPECT_EQ(game.line(), "seed 3 winner Axis end 1942-05-01 side-turns 132 Warsaw Axis 1939-09-15 Paris Axis "
                           "1941-07-01 Allies 1944-08-25 London - Moscow - Berlin - Rome - futile 120/230 of "
                           "1400/2100 idle 3/12 failures 0");
    EXPECT_FALSE(read_game_record(4, "").played) << "a process that handed nothing back did not play";
    EXPECT_EQ(read_game_record(5, game_record(won_game("none", true))).line().substr(0, 31),
              "seed 5 winner none, stalemate e");
}

TEST(SeedRange, TheSummaryCountsWinsStalematesAndTheFallOfCities)
{
    std::vector<SeedGame> games;
    const std::vector<std::pair<std::string, bool>> ends = {{"Axis", false}, {"Allies", false}, {"none", true}};
    for (uint32_t seed = 1; seed <= ends.size(); ++seed)
        games.push_back(read_game_record(seed, game_record(won_game(ends[seed - 1].first, ends[seed - 1].second))));
    games.push_back(read_game_record(9, ""));
    const std::vector<std::string> lines = seed_range_summary(games);
    ASSERT_EQ(lines.size(), size_t(11));
    EXPECT_EQ(lines[0], "games 4 Axis 1 Allies 1 stalemates 1 unfinished 0 failed 1");
    EXPECT_EQ(lines[1], "Warsaw changed hands in 3 games, first 1939-09-15 median 1939-09-15 last 1939-09-15, by "
                        "1941-06-30 in 3");
    EXPECT_EQ(lines[2], "Paris changed hands in 3 games, first 1941-07-01 median 1941-07-01 last 1941-07-01, by "
                        "1941-06-30 in 0");
    EXPECT_EQ(lines[3], "London changed hands in 0 games");
    EXPECT_EQ(lines[7], "strikes Axis 4200, changed neither unit 360 (8.6 %)");
    EXPECT_EQ(lines[8], "strikes Allies 6300, changed neither unit 690 (11.0 %)");
    EXPECT_EQ(lines[9], "idle units at the end (50+ side-turns) Axis 9 Allies 36");
    EXPECT_EQ(lines[10], "minors on the Axis side at the end (country: games) 13: 3 22: 3");
}

} // namespace seed_range_test
} // namespace qvk::autoplay
