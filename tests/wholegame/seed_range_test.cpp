// The table of many self-played games: what a game's process hands back reads back as it was, a game's lines
// name its winner, the dates its watched cities changed hands and what its war did, and the summary counts the
// games.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "seed_range.h"

namespace qvk::autoplay {
namespace seed_range_test {

// Builds finished games by hand, so that the text made of them can be checked without playing one.
// Each filled summary goes through game_record to a text and through read_game_record, with its
// seed, to a SeedGame. From there the tests read either the game's own lines or, for several
// games, seed_range_summary. In the pairs kept by side the Axis comes first and the Allies second.
SelfPlaySummary won_game(const std::string& winner, bool stalemate)
{
    SelfPlaySummary summary;
    summary.game_over = true;
    summary.winner = winner;
    summary.stalemate = stalemate;
    summary.end_date = "1942-05-01";
    // Only the number of side-turns matters here, so they stay as default-built entries.
    summary.side_turns.resize(132);
    summary.strikes = {1400, 2100};
    summary.futile_strikes = {120, 230};
    summary.idle_units = {3, 12};
    summary.units = {60, 48};
    // The areas add up to the idle units above: 3 for the Axis, 9 + 3 = 12 for the Allies.
    summary.idle_by_area = {{{{"Norway", 3}}, {{"United Kingdom", 9}, {"Sea", 3}}}};
    summary.minors_at_war = {{{"Hungary", "Iran"}, {"Canada"}}};
    summary.hand_overs["Warsaw"] = {{"1939-09-15", "Axis"}};
    // Two hand-overs, to show that a game's line lists both while the summary of many games dates
    // the city by its first.
    summary.hand_overs["Paris"] = {{"1941-07-01", "Axis"}, {"1944-08-25", "Allies"}};
    summary.surrenders = {{"1939-09-29", "Poland"}, {"1941-07-01", "France"}};
    summary.liberations = {{"1944-08-25", "France"}};
    summary.appearances = {{"1941-07-01", "Vichy France"}};
    // A plan started twice is written once, with its first date and "x2".
    summary.plans_started = {
        {"1939-09-01", "Case White"}, {"1942-03-01", "Operation Bolero"}, {"1942-05-01", "Operation Bolero"}};
    // Operation Overlord is held but never started, so it must come back in campaign_plans and
    // stay out of the game's line of plans.
    summary.campaign_plans = {"Case White", "Operation Bolero", "Operation Overlord"};
    return summary;
}

TEST(SeedRange, AGameRecordReadsBackAsTheGameEnded)
{
    const SelfPlaySummary won = won_game("Axis", false);
    // The record is made from the summary alone, so the seed has to be given again when it is
    // read.
    const SeedGame game = read_game_record(3, game_record(won));
    ASSERT_TRUE(game.played);
    EXPECT_EQ(game.side_turns, 132);
    EXPECT_EQ(game.failures, 0);
    EXPECT_EQ(game.summary.war_lines(), won.war_lines());
    EXPECT_EQ(game.summary.campaign_plans, won.campaign_plans);
    // The first line is the game's own, with "-" for a city that never changed hands; the war's
    // lines follow, indented. The shares are rounded to one decimal: 120 of 1400 is 8.57, written
    // 8.6 %.
    EXPECT_EQ(
        game.lines(),
        (std::vector<std::string>{
            "seed 3 winner Axis end 1942-05-01 side-turns 132 Warsaw Axis 1939-09-15 Paris Axis 1941-07-01 "
            "Allies 1944-08-25 London - Moscow - Berlin - Rome - futile 120/230 of 1400/2100 idle 3/12 failures 0",
            "  surrendered Poland 1939-09-29, France 1941-07-01", "  liberated France 1944-08-25",
            "  appeared Vichy France 1941-07-01", "  plans Case White 1939-09-01, Operation Bolero 1942-03-01 x2",
            "  idle Axis 3 of 60 (5.0 %): Norway 3; Allies 12 of 48 (25.0 %): United Kingdom 9, Sea 3",
            "  futile Axis 120 of 1400 (8.6 %); Allies 230 of 2100 (11.0 %)",
            "  minors at war Axis Hungary, Iran; Allies Canada"}));
    EXPECT_FALSE(read_game_record(4, "").played) << "a process that handed nothing back did not play";
    EXPECT_EQ(read_game_record(4, "").lines().size(), size_t(1));
    // The first 31 characters end with the "e" of "end", just enough to show the stalemate written
    // after the winner.
    EXPECT_EQ(read_game_record(5, game_record(won_game("none", true))).line().substr(0, 31),
              "seed 5 winner none, stalemate e");
    EXPECT_EQ(SelfPlaySummary().war_lines()[0], "surrendered -");
}

TEST(SeedRange, TheSummaryCountsWinsStalematesAndTheFallOfCities)
{
    std::vector<SeedGame> games;
    const std::vector<std::pair<std::string, bool>> ends = {{"Axis", false}, {"Allies", false}, {"none", true}};
    // Seeds count from 1 and the table from 0, hence seed - 1.
    for (uint32_t seed = 1; seed <= ends.size(); ++seed)
        games.push_back(read_game_record(seed, game_record(won_game(ends[seed - 1].first, ends[seed - 1].second))));
    // A game that handed nothing back counts among the 4 games and as the one failed, but adds
    // nothing to the figures below.
    games.push_back(read_game_record(9, ""));
    const std::vector<std::string> lines = seed_range_summary(games);
    // Stops the test here if lines are missing, as those below are read by their index.
    ASSERT_GE(lines.size(), size_t(12));
    EXPECT_EQ(lines[0], "games 4 Axis 1 Allies 1 stalemates 1 unfinished 0 failed 1");
    EXPECT_EQ(lines[1], "wins Axis 1, median end 1942-05-01; Allies 1, median end 1942-05-01");
    EXPECT_EQ(lines[2], "Warsaw changed hands in 3 games, first 1939-09-15 median 1939-09-15 last 1939-09-15, by "
                        "1941-06-30 in 3");
    // The fall on 1941-07-01 is one day past the date counted to, so 0 games; the return to the
    // Allies in 1944 does not move the last date.
    EXPECT_EQ(lines[3], "Paris changed hands in 3 games, first 1941-07-01 median 1941-07-01 last 1941-07-01, by "
                        "1941-06-30 in 0");
    EXPECT_EQ(lines[4], "London changed hands in 0 games");
    // Three games of 1400 strikes, 120 of them futile: 360 of 4200 is 8.6 %.
    EXPECT_EQ(lines[8], "strikes Axis 4200, changed neither unit 360 (8.6 %)");
    EXPECT_EQ(lines[9], "strikes Allies 6300, changed neither unit 690 (11.0 %)");
    EXPECT_EQ(lines[10], "idle units at the end (50+ side-turns) Axis 9 Allies 36");
}

// Games that went otherwise: the medians, and the countries and plans of the most games first.
TEST(SeedRange, TheSummaryGathersWhatTheWarsDid)
{
    struct Game {
        std::string winner, end;
        std::vector<DatedName> surrenders, plans;
        SidePair idle, units;
    };
    // The dates are out of order from row to row, so a median taken without sorting would show.
    // Poland falls on 1939-09-29, 1939-10-06 and 1939-09-15, and the median is 1939-09-29.
    const std::vector<Game> table = {
        {"Axis",
         "1941-11-01",
         {{"1939-09-29", "Poland"}, {"1940-06-15", "France"}},
         {{"1940-05-10", "Case Yellow"}},
         {10, 40},
         {100, 100}},
        {"Axis", "1941-12-15", {{"1939-10-06", "Poland"}}, {}, {20, 50}, {100, 100}},
        {"Allies",
         "1945-05-08",
         {{"1939-09-15", "Poland"}, {"1940-07-01", "France"}, {"1941-04-20", "Greece"}},
         {{"1944-06-06", "Operation Overlord"}, {"1940-05-17", "Case Yellow"}},
         {30, 10},
         {100, 50}},
        {"Axis", "1942-02-01", {}, {{"1940-06-01", "Case Yellow"}}, {0, 0}, {0, 0}},
    };
    std::vector<SeedGame> games;
    for (const Game& row : table) {
        SelfPlaySummary summary;
        summary.game_over = true;
        summary.winner = row.winner;
        summary.end_date = row.end;
        summary.surrenders = row.surrenders;
        summary.plans_started = row.plans;
        summary.campaign_plans = {"Case Yellow", "Operation Overlord", "Sealion"};
        summary.idle_units = row.idle;
        summary.units = row.units;
        // Only the Allies get an area, so the Axis must show "-"; the Allied sum is 40 + 50 + 10 +
        // 0 = 100.
        summary.idle_by_area[1] = {{"United Kingdom", row.idle[1]}};
        summary.minors_at_war[0] = {"Iran"};
        // The seed is taken from the size before the game is added, so the games are numbered from
        // 1.
        games.push_back(read_game_record(uint32_t(games.size() + 1), game_record(summary)));
    }
    const std::vector<std::string> lines = seed_range_summary(games);
    // Looks for the whole line, wherever it stands; order is checked separately at the end.
    auto has = [&](const std::string& line) { return std::ranges::find(lines, line) != lines.end(); };
    EXPECT_TRUE(has("wins Axis 3, median end 1941-12-15; Allies 1, median end 1945-05-08"));
    // A game without units has no share; of 10, 20 and 30 % the median is 20, of 40, 50 and 20 % 40.
    EXPECT_TRUE(has("idle share of the side's units, median of the games: Axis 20.0 % Allies 40.0 %"));
    EXPECT_TRUE(has("idle units by land area, all games: Axis: -; Allies: United Kingdom 100"));
    EXPECT_TRUE(has("minors on the Axis side at the end (country: games) Iran: 4"));
    EXPECT_TRUE(has("minors on the Allied side at the end (country: games)"));
    // The games have 2, 1, 3 and 0 surrenders. Of an even number the median is the upper of the
    // middle two: 0, 1, 2, 3 gives 2.
    EXPECT_TRUE(has("countries surrendered per game: median 2, fewest 0, most 3"));
    EXPECT_TRUE(has("Poland surrendered in 3 games, median 1939-09-29"));
    // Again the later of two dates, 1940-06-15 and 1940-07-01.
    EXPECT_TRUE(has("France surrendered in 2 games, median 1940-07-01"));
    EXPECT_TRUE(has("Greece surrendered in 1 games, median 1941-04-20"));
    // The plans the campaign holds, started or not, in the order of their games.
    const auto yellow = std::ranges::find(lines, "plan Case Yellow started in 3 games, median 1940-05-17");
    const auto overlord = std::ranges::find(lines, "plan Operation Overlord started in 1 games, median 1944-06-06");
    const auto sealion = std::ranges::find(lines, "plan Sealion started in 0 games");
    // A line not found gives end(), which would pass as standing last, so all three must be found
    // before their places are compared.
    ASSERT_NE(yellow, lines.end());
    ASSERT_NE(overlord, lines.end());
    ASSERT_NE(sealion, lines.end());
    EXPECT_LT(yellow, overlord);
    EXPECT_LT(overlord, sealion);
    EXPECT_LT(std::ranges::find(lines, "Poland surrendered in 3 games, median 1939-09-29"),
              std::ranges::find(lines, "France surrendered in 2 games, median 1940-07-01"));
}

} // namespace seed_range_test
} // namespace qvk::autoplay
