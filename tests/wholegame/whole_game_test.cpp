// Whole games of the sample campaign "Europe 1939" with the computer on both sides, headless, with real combat
// and the test clock, through the game's own turn loop: nothing fails on the way, the campaign stays sound,
// what the rules object keeps of the units agrees with the unit map, a stored game reads back as it was
// without changing the game that goes on, and the same seed plays the same game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/build_folders.h"
#include "model/campaign.h"
#include "model/campaign_check.h"
#include "model/country.h"
#include "model/diplomacy.h"
#include "model/saved_game.h"
#include "model/turn_file.h"
#include "rules/game.h"
#include "self_play.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/stored_graph.h"

namespace qvk::autoplay {
namespace whole_game_test {

// Instrumented, a side-turn takes some thirty times as long: there a shorter game (its last side-turn's
// game stored and read back) and shorter games of the same seed; the release build plays the whole game.
#ifdef __SANITIZE_ADDRESS__
constexpr int32_t whole_game_limit = 8;
constexpr int32_t stored_game_every = whole_game_limit;
constexpr int32_t same_seed_side_turns = 4;
constexpr int32_t reload_side_turns = 6;
constexpr int32_t email_side_turns = 8;
#else
constexpr int32_t whole_game_limit = 0;
constexpr int32_t stored_game_every = 20;
constexpr int32_t same_seed_side_turns = 8;
constexpr int32_t reload_side_turns = 10;
constexpr int32_t email_side_turns = 32;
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

// The major powers that keep, after their own turn, more MPP than four turns of their income and the price
// of a tank group would buy: what they could not spend. One text per power and turn.
std::vector<std::string> unspent_piles(const Game& game, const SideTurn& turn)
{
    std::vector<std::string> piles;
    const Campaign& campaign = *game.campaign;
    for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id) {
        const Country& country = *campaign.country_array.item(id);
        const Alignment side = turn.axis ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
        if (country.alignment != side || country.surrendered || country.activation != Country::at_war) continue;
        const float income = game.calculate_military_production_points_from_country(id, id);
        if (float(country.mpp) > 4.0f * income + 250.0f)
            piles.push_back(turn.line() + ": country " + std::to_string(id) + " keeps " + std::to_string(country.mpp) +
                            " MPP on an income of " + std::to_string(int32_t(income)));
    }
    return piles;
}

// The game stored as the game stores it, read back: equal to the one in memory, which storing left as it was.
std::string stored_game_fault(SelfPlay& play)
{
    const Campaign& campaign = *play.game->campaign;
    const std::vector<uint8_t> before = uncompressed_stream(campaign);
    const TurnReading read = read_turn(turn_bytes(*play.saved_game()));
    if (!read.turn) return "the stored game was refused: " + read.refusal;
    // The game as it stands, centred where the view is kept.
    const std::shared_ptr<Campaign> kept = deep_copy(play.game->campaign);
    kept->center_position = std::make_shared<MapPosition>(play.kept_view_centre());
    if (!same_graph(*read.turn->campaign, *kept)) return "the stored game reads back otherwise";
    if (uncompressed_stream(campaign) != before) return "storing the game changed it";
    return {};
}

// What a whole game shows of the computer's job, side by side: research levels that rise year by year from
// 1940 on (the four months of 1939 go to the armies first, as purchases come before research, so a side's
// research that year is the luck of its free chits), in two areas or more by 1942; the production points spent
// as they come (no power sits on a pile it cannot spend); diplomacy chits used up by their successes and placed
// again, so that no power at war sits for long on all the chits it may place; and the Axis's build-ups in the
// Balkans opening its wars on Greece and Yugoslavia by declarations.
template <size_t Powers>
void whole_game_checks(const SelfPlaySummary& summary, const std::vector<std::string>& piles,
                       const std::array<int32_t, Powers>& longest_at_cap)
{
    const std::string last = summary.side_turns.back().line();
    for (size_t side = 0; side < 2; ++side) {
        std::map<int32_t, int32_t> levels_by_year;
        int32_t areas_by_1942 = 0;
        for (const SideTurn& turn : summary.side_turns) {
            const int32_t year = std::stoi(turn.date.substr(0, 4));
            if (!levels_by_year.contains(year)) levels_by_year[year] = turn.research[side];
            if (year < 1942) areas_by_1942 = turn.research_areas[side];
        }
        for (const int32_t year : {1941, 1942}) {
            ASSERT_TRUE(levels_by_year.contains(year) && levels_by_year.contains(year - 1)) << last;
            EXPECT_GT(levels_by_year[year], levels_by_year[year - 1]) << "side " << side << " " << year;
        }
        EXPECT_GE(areas_by_1942, 2) << "side " << side;
    }
    for (const std::string& pile : piles) ADD_FAILURE() << pile;
    // Fifty turns of one side are some two years of war (with chits that are never spent, the United Kingdom
    // sat on all of its own for seventy).
    for (size_t id = 0; id < Powers; ++id)
        EXPECT_LE(longest_at_cap[id], 50) << "country " << id << " kept all its diplomacy chits placed so long";
    for (const int32_t victim : {CountryIdConstants::greece, CountryIdConstants::yugoslavia}) {
        bool declared = false;
        for (const SideTurn& turn : summary.side_turns)
            if (turn.axis && std::ranges::find(turn.declared, victim) != turn.declared.end()) declared = true;
        EXPECT_TRUE(declared) << "no Axis declaration of war on country " << victim;
    }
}

TEST(WholeGame, TheComputerPlaysTheSampleCampaignOnBothSides)
{
    std::vector<std::string> faults, piles;
    std::string campaign_end; // the campaign's last date, as the side-turns write theirs
    size_t failures_seen = 0;
    // For each major power at war, how many of its own turns in a row it ended with all its diplomacy chits
    // placed, now and at the longest.
    std::array<int32_t, CountryIdConstants::last_major + 1> at_cap{}, longest_at_cap{};
    const SelfPlaySummary summary =
        play_whole_game(sample_settings(whole_game_limit), [&](SelfPlay& play, const SideTurn& turn) {
            auto fault = [&](const std::string& text) {
                if (faults.size() < 20) faults.push_back(turn.line() + ": " + text);
            };
            for (; failures_seen < play.summary.failures.size(); ++failures_seen)
                fault("logged " + play.summary.failures[failures_seen]);
            try {
                check_campaign(*play.game->campaign);
            } catch (const std::exception& unsound) {
                fault(std::string("the campaign is unsound: ") + unsound.what());
            }
            if (const std::string kept = kept_units_fault(*play.game); !kept.empty()) fault(kept);
            if (turn.number % stored_game_every == 0)
                if (const std::string stored = stored_game_fault(play); !stored.empty()) fault(stored);
            for (const std::string& pile : unspent_piles(*play.game, turn))
                if (piles.size() < 10) piles.push_back(pile);
            const Campaign& campaign = *play.game->campaign;
            campaign_end = iso_date(campaign.end_date);
            const Alignment side = turn.axis ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
            for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id) {
                const Country& country = *campaign.country_array.item(id);
                if (country.alignment != side || country.activation != Country::at_war || country.surrendered) continue;
                const Diplomacy& diplomacy = *country.diplomacy;
                at_cap[size_t(id)] =
                    diplomacy.total_diplomacy_chits() >= diplomacy.max_chits ? at_cap[size_t(id)] + 1 : 0;
                longest_at_cap[size_t(id)] = std::max(longest_at_cap[size_t(id)], at_cap[size_t(id)]);
            }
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
    // The first side-turn loses a unit only to a strike: the neutral countries' units that the start takes off
    // the map are not its losses.
    EXPECT_LE(summary.side_turns.front().lost, summary.side_turns.front().strikes) << summary.side_turns.front().line();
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
        // Played to its end: a war over before the campaign's last date was won, and the summary names the side.
        EXPECT_TRUE(summary.game_over);
        if (summary.end_date < campaign_end) {
            EXPECT_NE(summary.winner, "none") << summary.end_date;
        }
        EXPECT_GT(bought[0], 0);
        EXPECT_GT(bought[1], 0);
        whole_game_checks(summary, piles, longest_at_cap);
    }
}

TEST(WholeGame, TheSameSeedPlaysTheSameGame)
{
    auto lines_of = [](uint32_t seed) {
        std::vector<std::string> lines;
        const SelfPlaySummary summary = play_whole_game(sample_settings(same_seed_side_turns, seed));
        EXPECT_TRUE(summary.failures.empty()) << summary.failures.front();
        for (const SideTurn& turn : summary.side_turns) lines.push_back(turn.line());
        return lines;
    };
    const std::vector<std::string> first = lines_of(7);
    ASSERT_EQ(first.size(), size_t(same_seed_side_turns));
    EXPECT_EQ(lines_of(7), first);
    EXPECT_NE(lines_of(8), first) << "another seed, another game";
}

// Games between people, at one screen and by e-mail, hand each side-turn over as a person would: by e-mail
// the turn is sent into the e-mail folder and opened there by the other side, each side giving its password.
TEST(WholeGame, GamesBetweenPeoplePlayTheirSideTurnsInEveryMode)
{
    for (const SelfPlaySettings::Mode mode : {SelfPlaySettings::Mode::hotseat, SelfPlaySettings::Mode::email}) {
        SelfPlaySettings settings = sample_settings(same_seed_side_turns);
        settings.mode = mode;
        const SelfPlaySummary summary = play_whole_game(settings);
        EXPECT_TRUE(summary.failures.empty()) << summary.failures.front();
        ASSERT_EQ(summary.side_turns.size(), size_t(same_seed_side_turns));
        for (size_t i = 1; i < summary.side_turns.size(); ++i)
            EXPECT_NE(summary.side_turns[i].axis, summary.side_turns[i - 1].axis) << "the sides take turns, " << i;
    }
}

// By e-mail what happens as a turn is sent and opened from its file (the end of the turn before, the
// countries that enter the war, the units they bring) is counted in the side-turn it begins, as at one screen:
// from one line to the next the units on the map change by those bought and lost, the countries at war by the
// wars begun, and the side-turns take the game's time. Italy enters the war in the thirty-first.
TEST(WholeGame, AnEmailGameCountsWhatHappensAsATurnIsOpened)
{
    SelfPlaySettings settings = sample_settings(email_side_turns);
    settings.mode = SelfPlaySettings::Mode::email;
    std::vector<std::string> faults;
    int32_t units = -1, at_war = -1, wars = 0;
    const SelfPlaySummary summary = play_whole_game(settings, [&](SelfPlay& play, const SideTurn& turn) {
        const Campaign& campaign = *play.game->campaign;
        const StandingUnits standing = standing_units(campaign);
        const int32_t units_now =
            int32_t(std::ranges::count_if(standing, [](const auto& unit) { return !unit.second.transport; }));
        int32_t at_war_now = 0;
        for (int32_t id = campaign.country_array.lower(); id <= campaign.country_array.upper(); ++id)
            if (const auto& country = campaign.country_array.item(id); country && country->is_at_war()) ++at_war_now;
        if (units >= 0 && units_now != units + turn.bought - turn.lost)
            faults.push_back(turn.line() + ": " + std::to_string(units_now) + " units, " + std::to_string(units) +
                             " before");
        if (at_war >= 0 && at_war_now != at_war + turn.wars_begun)
            faults.push_back(turn.line() + ": " + std::to_string(at_war_now) + " countries at war, " +
                             std::to_string(at_war) + " before");
        units = units_now;
        at_war = at_war_now;
        wars += turn.wars_begun;
    });
    EXPECT_TRUE(summary.failures.empty()) << summary.failures.front();
    ASSERT_EQ(summary.side_turns.size(), size_t(settings.side_turn_limit));
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    if (email_side_turns > 30) {
        EXPECT_GT(wars, 0) << "no country entered the war";
    }
    double side_turn_seconds = 0.0;
    for (const SideTurn& turn : summary.side_turns) side_turn_seconds += turn.seconds;
    EXPECT_GT(side_turn_seconds, 0.5 * summary.seconds)
        << "the side-turns took " << side_turn_seconds << " s of a game of " << summary.seconds << " s";
}

// Against a person who ends every turn at once the computer plays its own side only: nothing strikes in the
// person's side-turns, the computer's side fights, and play stops after the side-turns asked.
TEST(WholeGame, TheComputerPlaysOneSideAgainstAPersonWhoEndsEveryTurn)
{
    using Side = SelfPlaySettings::Side;
    for (const Side passive : {Side::allies, Side::axis}) {
        SelfPlaySettings settings = sample_settings(same_seed_side_turns);
        settings.passive_side = passive;
        const SelfPlaySummary summary = play_whole_game(settings);
        EXPECT_TRUE(summary.failures.empty()) << summary.failures.front();
        ASSERT_EQ(summary.side_turns.size(), size_t(same_seed_side_turns));
        const bool person_is_axis = passive == Side::axis;
        const size_t person = person_is_axis ? 0 : 1;
        int32_t computer_strikes = 0;
        for (const SideTurn& turn : summary.side_turns) {
            if (turn.axis == person_is_axis)
                EXPECT_EQ(turn.strikes, 0) << turn.line();
            else
                computer_strikes += turn.strikes;
        }
        EXPECT_GT(computer_strikes, 0) << "the computer's side struck nothing";
        // (The person's units may strike back in the computer's turn.)
        EXPECT_GT(summary.strikes[1 - person], summary.strikes[person]);
    }
}

// The sample campaign's war as the computer wages it on a side that does nothing: Poland and France fall, the
// armistice leaves Vichy France, the Axis crosses to Britain and wins the war by Paris and London well within
// 1941.
TEST(WholeGame, AgainstASideThatDoesNothingTheAxisTakesParisThenLondonAndWins)
{
    SelfPlaySettings settings = sample_settings(0);
    settings.passive_side = SelfPlaySettings::Side::allies;
    const SelfPlaySummary summary = play_whole_game(settings);
    EXPECT_TRUE(summary.failures.empty()) << summary.failures.front();
    EXPECT_EQ(summary.winner, "Axis") << summary.end_date;
    EXPECT_LE(summary.end_date, "1941-12-31");
    auto fell = [&](const std::string& country) {
        return std::ranges::any_of(summary.surrenders, [&](const DatedName& s) { return s.name == country; });
    };
    EXPECT_TRUE(fell("Poland"));
    EXPECT_TRUE(fell("France"));
    EXPECT_TRUE(std::ranges::any_of(summary.appearances, [](const DatedName& a) { return a.name == "Vichy France"; }));
    for (const char* city : {"Paris", "London"}) {
        ASSERT_TRUE(summary.hand_overs.contains(city)) << city;
        EXPECT_EQ(summary.hand_overs.at(city).back().side, "Axis") << city;
    }
    EXPECT_TRUE(std::ranges::any_of(summary.plans_started,
                                    [](const DatedName& plan) { return plan.name == "Operation Sea Lion"; }));
}

// A data folder whose settings a player changed (another play size, the weather, the fog and research off,
// sound on) plays the same game as the sample data folder: the game's settings as it ships them are played,
// and the folder's own are left as they were.
TEST(WholeGame, EveryDataFolderPlaysTheSameGame)
{
    const std::filesystem::path sample = std::filesystem::path(fixtures::build_folder()) / "data";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qvk_whole_game_player_folder_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(sample))
        if (entry.path().filename() != "qvk.ini")
            std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
    std::string settings;
    {
        std::ifstream in(sample / "qvk.ini");
        for (std::string line; std::getline(in, line);) {
            for (const auto& [key, value] : {std::pair{"#WINDOW_WIDTH=", "1600"},
                                             {"#WINDOW_HEIGHT=", "1200"},
                                             {"#ORIGINAL_SCREEN_WIDTH=", "1600"},
                                             {"#ORIGINAL_SCREEN_HEIGHT=", "1200"},
                                             {"#WEATHER=", "0"},
                                             {"#FOG_OF_WAR=", "0"},
                                             {"#RESEARCH=", "0"},
                                             {"#SOUND_EFFECTS=", "1"}})
                if (line.rfind(key, 0) == 0) line = std::string(key) + " " + value;
            settings += line + "\n";
        }
    }
    std::ofstream(folder / "qvk.ini") << settings;

    auto lines_of = [](const std::filesystem::path& data) {
        SelfPlaySettings played = sample_settings(same_seed_side_turns, 3);
        played.data_folder = data;
        const SelfPlaySummary summary = play_whole_game(played);
        EXPECT_TRUE(summary.failures.empty()) << summary.failures.front();
        std::vector<std::string> lines;
        for (const SideTurn& turn : summary.side_turns) lines.push_back(turn.line());
        return lines;
    };
    const std::vector<std::string> expected = lines_of(sample);
    ASSERT_EQ(expected.size(), size_t(same_seed_side_turns));
    EXPECT_EQ(lines_of(folder), expected);
    std::ifstream kept(folder / "qvk.ini");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), settings);
    std::filesystem::remove_all(folder);
}

// The game stored as each side-turn is handed on (as its autosave), opened again as a stored game opens and
// played on with the same random numbers, plays the side-turns the game played without it, and keeps the
// same game side-turn by side-turn: against the computer, and between people at one screen, where the side
// to move gives its password again, or by e-mail, where the turn is sent and opened by the other side.
TEST(WholeGame, AGameStoredBetweenSideTurnsAndReadBackPlaysOnAsItWould)
{
    using Mode = SelfPlaySettings::Mode;
    for (const auto& [mode, name] :
         {std::pair{Mode::computer, "against the computer: "}, std::pair{Mode::hotseat, "at one screen: "},
          std::pair{Mode::email, "by e-mail: "}}) {
        SelfPlaySettings settings = sample_settings(reload_side_turns);
        settings.mode = mode;
        for (const std::string& difference : reload_differences(settings, 2, 2)) ADD_FAILURE() << name << difference;
    }
}

} // namespace whole_game_test
} // namespace qvk::autoplay
