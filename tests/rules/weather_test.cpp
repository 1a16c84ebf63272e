/*
 * Runs the turn's weather step on campaigns whose zones are built here from chosen chances, then
 * reads back the ground, sky and sea states. Chance is handled in three ways: chances that leave
 * one outcome whatever the draw, a twin game that draws the same numbers, and a copy of the game's
 * random sequence read ahead. All three rest on one zone taking its rolls in the order ground,
 * sky, sea. The log tests point the game at a temporary folder and compare the files written under
 * DEBUGLOGS, including what happens when nothing can be written there.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/recording_turn_view.h"
#include "fixtures/rules_game.h"
#include "rules/drawn_map.h"
#include "rules/engine/random_sequence.h"
#include "rules/turn/debug_logs.h"
#include "rules/turn/weather.h"
#include "temporary_folder.h"

namespace qvk {
namespace weather_test {

using Chances = std::vector<int>;

// Builds the chances of periods 1 to 8: 1 to 4 take the season's values, 5 to 8 the transition's.
// An empty transition repeats the season in all eight, while {0, 0, 0} is not empty and gives
// periods 5 to 8 real zeros, which the May case depends on.
Array<Array<int>> periods(const Chances& season, const Chances& transition = {})
{
    // Both bounds are inclusive. Periods count from 1, but the chances inside a period count from
    // 0, because their index is the number of the state.
    Array<Array<int>> all(1, 8);
    for (int period = 1; period <= 8; ++period) {
        const Chances& values = period <= 4 || transition.empty() ? season : transition;
        Array<int> chances(0, int(values.size()) - 1);
        for (size_t i = 0; i < values.size(); ++i) chances.put(values[i], int(i));
        all.put(chances, period);
    }
    return all;
}

// Makes a zone with no neighbours whose chances are the same in all eight periods. A case that
// needs other transition values replaces one of the three arrays afterwards.
std::shared_ptr<Weather> zone(const Chances& ground, const Chances& sky, const Chances& sea,
                              Climate climate = Climate::temperate)
{
    auto weather = std::make_shared<Weather>();
    weather->name = "Zone";
    weather->zone = climate;
    weather->primary_seasonal_array = periods(ground);
    weather->secondary_seasonal_array = periods(sky);
    weather->sea_seasonal_array = periods(sea);
    return weather;
}

// Chances stand in the order of the states: clear, mud, frozen for the ground; clear, rain or fog,
// snow, sandstorms for the sky; calm, storms, ice for the sea. These three hold a part of the
// weather still while a case varies another.
const Chances clear_ground = {100, 0, 0}, clear_sky = {100, 0, 0, 0}, calm_sea = {100, 0, 0};

// The expected numbers run zone by zone in list order, three to a zone, each the state's place in
// the order of its chances: {2, 0, 0, 1, 0, 0} is a frozen zone followed by a muddy one, both
// under clear skies with calm seas.
struct WeatherCase {
    const char* what;
    Date date;
    std::function<void(Campaign&)> zones;
    std::vector<int> expected; // ground, sky and sea of each zone
};

// The rolls do not decide these cases: each is forced by its chances, whatever the draw.
TEST(Weather, StatesFollowTheChancesOfTheSeasonTheTransitionsAndTheNeighbours)
{
    // Wraps a single zone as a case's set-up; primary is the ground left by the turn before, which
    // decides the thaw cases. The closure shares the zone with the campaign and the weather step
    // writes its new states there, so each such case is good for one run.
    auto one = [](std::shared_ptr<Weather> only, GroundState primary = GroundState::clear) {
        return [only, primary](Campaign& c) {
            only->primary = primary;
            c.weather_zone_list.extend(only);
        };
    };
    // A chance of 100 covers every roll from 1 to 100. So {99, 100, 0} is certain mud unless the
    // first turn forces clear, and {100, 100, 0} comes out clear only because it does.
    const WeatherCase cases[] = {
        {"the first turn opens on clear ground when clear is likeliest",
         Date(1939, 9, 1),
         one(zone({60, 30, 10}, clear_sky, calm_sea)),
         {0, 0, 0}},
        // On the first turn clear wins its ties with mud, frost, rain and snow, not with sandstorms; a clear
        // chance one below them forces nothing. (Chances of 100 each make the unforced state certain.)
        {"the first turn, clear tied with mud",
         Date(1939, 9, 1),
         one(zone({100, 100, 0}, clear_sky, calm_sea)),
         {0, 0, 0}},
        {"clear just below mud", Date(1939, 9, 1), one(zone({99, 100, 0}, clear_sky, calm_sea)), {1, 0, 0}},
        {"clear tied with frost", Date(1939, 9, 1), one(zone({100, 0, 100}, clear_sky, calm_sea)), {0, 0, 0}},
        {"clear just below frost", Date(1939, 9, 1), one(zone({99, 0, 100}, clear_sky, calm_sea)), {2, 0, 0}},
        {"clear tied with rain", Date(1939, 9, 1), one(zone(clear_ground, {100, 100, 0, 0}, calm_sea)), {0, 0, 0}},
        {"clear just below rain", Date(1939, 9, 1), one(zone(clear_ground, {99, 100, 0, 0}, calm_sea)), {0, 1, 0}},
        {"clear tied with snow", Date(1939, 9, 1), one(zone({0, 0, 100}, {100, 0, 100, 0}, calm_sea)), {2, 0, 0}},
        {"clear just below snow", Date(1939, 9, 1), one(zone({0, 0, 100}, {99, 0, 100, 0}, calm_sea)), {2, 2, 0}},
        {"clear tied with sandstorms forces nothing",
         Date(1939, 9, 1),
         one(zone(clear_ground, {100, 0, 0, 100}, calm_sea, Climate::desert)),
         {0, 3, 0}},
        {"clear just above them",
         Date(1939, 9, 1),
         one(zone(clear_ground, {101, 0, 0, 100}, calm_sea, Climate::desert)),
         {0, 0, 0}},
        {"all mud", Date(1939, 11, 1), one(zone({0, 100, 0}, clear_sky, calm_sea)), {1, 0, 0}},
        {"frozen ground with any mud chance thaws through mud",
         Date(1939, 11, 1),
         one(zone({99, 1, 0}, clear_sky, calm_sea), GroundState::frozen),
         {1, 0, 0}},
        {"frozen ground without a mud chance turns clear",
         Date(1939, 11, 1),
         one(zone(clear_ground, clear_sky, calm_sea), GroundState::frozen),
         {0, 0, 0}},
        {"May takes its transition chances even when they are all zero",
         Date(1940, 5, 10),
         one([] {
             // The season alone would give certain mud, so a clear result shows that the zeros of
             // the transition were used and not passed over for the season's values.
             auto z = zone({0, 100, 0}, clear_sky, calm_sea);
             z->primary_seasonal_array = periods({0, 100, 0}, {0, 0, 0});
             return z;
         }()),
         {0, 0, 0}},
        {"rain does not fall on frozen ground",
         Date(1939, 11, 1),
         one(zone({0, 0, 100}, {0, 100, 0, 0}, calm_sea)),
         {2, 0, 0}},
        {"snow falls on frozen ground", Date(1939, 11, 1), one(zone({0, 0, 100}, {0, 0, 100, 0}, calm_sea)), {2, 2, 0}},
        {"sandstorms in a desert",
         Date(1939, 11, 1),
         one(zone(clear_ground, {0, 0, 0, 100}, calm_sea, Climate::desert)),
         {0, 3, 0}},
        {"no sandstorms outside a desert",
         Date(1939, 11, 1),
         one(zone(clear_ground, {0, 0, 0, 100}, calm_sea)),
         {0, 0, 0}},
        {"transition storms need storms in the zone's own season",
         Date(1939, 9, 25),
         one([] {
             // The transition makes storms certain, but the zone's own season has a storm chance
             // of 0, and that keeps the sea calm.
             auto z = zone(clear_ground, clear_sky, calm_sea);
             z->sea_seasonal_array = periods({100, 0, 0}, {0, 100, 0});
             return z;
         }()),
         {0, 0, 0}},
        {"transition storms in a stormy season",
         Date(1939, 9, 25),
         one([] {
             auto z = zone(clear_ground, clear_sky, calm_sea);
             // A season chance of 5 is enough to let the transition's 100 count, and the 100 then
             // makes the storms certain.
             z->sea_seasonal_array = periods({95, 5, 0}, {0, 100, 0});
             return z;
         }()),
         {0, 0, 1}},
        {"all ice", Date(1939, 11, 1), one(zone(clear_ground, clear_sky, {0, 0, 100})), {0, 0, 2}},
        {"frost brings mud to a clear neighbour that can be muddy",
         Date(1939, 11, 1),
         [](Campaign& c) {
             auto frozen = zone({0, 0, 100}, clear_sky, calm_sea);
             // A mud chance of 1 lets this zone be muddy at all. A roll of 1 makes it muddy
             // directly and any other roll leaves it clear for the neighbour's frost to change, so
             // mud is the result either way.
             auto clear = zone({99, 1, 0}, clear_sky, calm_sea);
             // Neighbours are named by their place in the zone list, counted from 1, so the zones
             // must be added in this order. Only the frozen zone names the other; the effect needs
             // no entry in the clear zone.
             frozen->adjacent_zone_list.extend(2);
             c.weather_zone_list.extend(frozen);
             c.weather_zone_list.extend(clear);
         },
         {2, 0, 0, 1, 0, 0}},
        {"mud between a clear and a desert neighbour dries",
         Date(1939, 11, 1),
         [](Campaign& c) {
             // Rolls 1 to 99 give mud, which the neighbours dry, and a roll of 100 gives clear at
             // once, so the case does not hang on the draw.
             auto muddy = zone({1, 99, 0}, clear_sky, calm_sea);
             for (int j : {2, 3}) muddy->adjacent_zone_list.extend(j);
             c.weather_zone_list.extend(muddy);
             c.weather_zone_list.extend(zone(clear_ground, clear_sky, calm_sea));
             c.weather_zone_list.extend(zone(clear_ground, clear_sky, calm_sea, Climate::desert));
         },
         {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const WeatherCase& test : cases) {
        auto campaign = testing::uniform_campaign(2, 2);
        // The campaign comes with zones of its own; left in, they would add states to the
        // comparison, use up rolls and shift the neighbour numbers.
        campaign->weather_zone_list.wipe_out();
        campaign->set_date(test.date);
        test.zones(*campaign);
        fixtures::RecordingTurnView view;
        view.set_game(fixtures::game_of(campaign));
        handle_weather(*view.game, view.debug_logging(), [&](std::string_view key) { return view.window_text(key); });
        // Comparing one flat list also catches a wrong number of zones, not just a wrong state.
        std::vector<int> states;
        for (const auto& z : campaign->weather_zone_list)
            states.insert(states.end(),
                          {ground_state_index(z->primary), sky_index(z->secondary), sea_state_index(z->sea)});
        EXPECT_EQ(states, test.expected) << test.what;
    }
}

// A roll decides: the same rules object made at the same time draws the same numbers.
TEST(Weather, TheRollPicksTheBandAndTheLogShowsChancesAndRoll)
{
    testing::TemporaryFolder folder;
    auto campaign = testing::uniform_campaign(2, 2);
    campaign->weather_zone_list.wipe_out();
    // The ground and the sea have three possible outcomes each, so their rolls matter; the sky is
    // certain but is rolled all the same.
    campaign->weather_zone_list.extend(zone({30, 50, 20}, clear_sky, {40, 30, 30}));
    campaign->weather_zone_list.first()->name = "Baltic";
    campaign->start_date = Date(1939, 9, 1);
    campaign->set_date(Date(1939, 9, 1)); // the first turn, but clear is not the likeliest: no forcing
    fixtures::RecordingTurnView view;
    view.set_game(fixtures::game_of(campaign, folder.game_path()));
    view.texts = {{"#SUMMER=", "Summer"}};
    view.debug_logs = true;
    // The log needs a computer player as well as the debug setting; the end of the test turns this
    // off and finds the file unchanged.
    view.game->options->ai = true;

    auto twin = fixtures::game_of(testing::uniform_campaign(2, 2));
    // These draws must follow the order of the weather step. The sky's roll cannot change the
    // result here, but leaving it out would give the sea the wrong number, and the log prints it
    // too.
    const int ground_roll = twin->random_integer(1, 100);
    const int sky_roll = twin->random_integer(1, 100);
    const int sea_roll = twin->random_integer(1, 100);
    handle_weather(*view.game, view.debug_logging(), [&](std::string_view key) { return view.window_text(key); });

    const Weather& z = *campaign->weather_zone_list.first();
    // Bands are laid from 1 upward, starting with the second chance: mud 50 takes rolls 1 to 50,
    // frozen 20 takes 51 to 70, and clear is whatever remains, 71 to 100. A roll of 70 is thus
    // frozen and 71 clear.
    EXPECT_EQ(z.primary, ground_roll <= 50   ? GroundState::mud
                         : ground_roll <= 70 ? GroundState::frozen
                                             : GroundState::clear);
    // In the same way storms take 1 to 30, ice 31 to 60 and calm the rest.
    EXPECT_EQ(z.sea, sea_roll <= 30 ? SeaState::storms : sea_roll <= 60 ? SeaState::ice : SeaState::calm);
    const char* ground_names[] = {"CLEAR", "MUD", "FROZEN"};
    const char* sea_names[] = {"CALM", "STORMS", "ICE"};
    // The whole file is compared, blank lines included: the header with the numbered zone names
    // first, then one block for the turn. The state names come from the zone, whose ground and sea
    // were checked against the rolls above.
    const std::string expected =
        "WEATHER ZONES\n=============\n1 = Baltic\n\n"
        "\n09/01/1939 Summer\n"
        "LAND (PRIMARY)\nZone= 1 Clear=30 Mud=50 Frozen=20 Random(%):  " +
        std::to_string(ground_roll) + " " + ground_names[ground_state_index(z.primary)] + "\n" +
        "LAND (SEONDARY)\nZone= 1 Clear=100 Rain/Fog=0 Snow=0 Sandstorms=0 Random(%):  " + std::to_string(sky_roll) +
        " CLEAR\n" + "SEA\nZone= 1 Calm=40 Storms=30 Ice=30 Random(%):  " + std::to_string(sea_roll) + " " +
        sea_names[sea_state_index(z.sea)] + "\n\n";
    EXPECT_EQ(folder.read("DEBUGLOGS\\weather.log"), expected);

    // The header stands once; a game between people writes no log.
    handle_weather(*view.game, view.debug_logging(), [&](std::string_view key) { return view.window_text(key); });
    const std::string twice = folder.read("DEBUGLOGS\\weather.log");
    // The search starts at 1 because the one header allowed stands at position 0.
    EXPECT_EQ(twice.find("WEATHER ZONES", 1), std::string::npos);
    // The step still runs for two people and may change the weather; only the log has to stay as
    // it was.
    view.game->options->ai = false;
    handle_weather(*view.game, view.debug_logging(), [&](std::string_view key) { return view.window_text(key); });
    EXPECT_EQ(folder.read("DEBUGLOGS\\weather.log"), twice);
}

// Each band against the zone's own rolls, read ahead from a copy of the rules object's random sequence: a
// roll equal to the band's top falls in it, a band that ends one below the roll leaves the state clear.
TEST(Weather, ARollAtTheTopOfABandFallsInItAndOneAboveFallsBeyond)
{
    // What the game is about to draw for its single zone, known before the zone's chances are
    // chosen.
    struct Rolls {
        int ground, sky, sea;
    };
    struct Case {
        const char* what;
        // A function, not a finished zone, because the chances are cut to fit rolls that are known
        // only once the case's game exists.
        std::function<std::shared_ptr<Weather>(const Rolls&)> zone;
        GroundState ground;
        Sky sky;
        SeaState sea;
    };
    // Mud is certain here whatever the ground roll, so the snow cases can expect a fixed ground
    // and vary the sky alone.
    const Chances mud_ground = {0, 100, 0};
    const Case cases[] = {
        {"mud up to the roll",
         [&](const Rolls& r) {
             // With a roll of 37 the chances are {63, 37, 0}: mud takes 1 to 37 and the roll is
             // its last number.
             return zone({100 - r.ground, r.ground, 0}, clear_sky, calm_sea);
         },
         GroundState::mud, Sky::clear, SeaState::calm},
        {"mud up to one below the roll",
         [&](const Rolls& r) {
             // With the same 37 they are {64, 36, 0}: mud ends at 36, frost has no band, and the
             // roll falls to clear. A roll of 1 leaves mud with 0 and still gives clear.
             return zone({101 - r.ground, r.ground - 1, 0}, clear_sky, calm_sea);
         },
         GroundState::clear, Sky::clear, SeaState::calm},
        {"frost up to the roll",
         [&](const Rolls& r) {
             // Mud gets 0, so the frost band begins at 1 and its chance is also its top.
             return zone({100 - r.ground, 0, r.ground}, clear_sky, calm_sea);
         },
         GroundState::frozen, Sky::clear, SeaState::calm},
        {"frost up to one below the roll",
         [&](const Rolls& r) {
             return zone({101 - r.ground, 0, r.ground - 1}, clear_sky, calm_sea);
         },
         GroundState::clear, Sky::clear, SeaState::calm},
        {"rain up to the roll",
         [&](const Rolls& r) {
             return zone(clear_ground, {100 - r.sky, r.sky, 0, 0}, calm_sea);
         },
         GroundState::clear, Sky::rain_fog, SeaState::calm},
        {"rain up to one below the roll",
         [&](const Rolls& r) {
             return zone(clear_ground, {101 - r.sky, r.sky - 1, 0, 0}, calm_sea);
         },
         GroundState::clear, Sky::clear, SeaState::calm},
        {"snow up to the roll",
         [&](const Rolls& r) {
             // With rain at 0 the snow band begins at 1, so a sky roll of 37 against a snow chance
             // of 37 is the last one to bring snow.
             return zone(mud_ground, {100 - r.sky, 0, r.sky, 0}, calm_sea);
         },
         GroundState::mud, Sky::snow, SeaState::calm},
        {"snow up to one below the roll",
         [&](const Rolls& r) {
             return zone(mud_ground, {101 - r.sky, 0, r.sky - 1, 0}, calm_sea);
         },
         GroundState::mud, Sky::clear, SeaState::calm},
        {"sandstorms up to the roll",
         [&](const Rolls& r) {
             return zone(clear_ground, {100 - r.sky, 0, 0, r.sky}, calm_sea, Climate::desert);
         },
         GroundState::clear, Sky::sandstorms, SeaState::calm},
        {"sandstorms up to one below the roll",
         [&](const Rolls& r) {
             // Still a desert, so that the clear sky is owed to the roll and not to the climate,
             // which would rule sandstorms out elsewhere.
             return zone(clear_ground, {101 - r.sky, 0, 0, r.sky - 1}, calm_sea, Climate::desert);
         },
         GroundState::clear, Sky::clear, SeaState::calm},
        {"storms up to the roll",
         [&](const Rolls& r) {
             return zone(clear_ground, clear_sky, {100 - r.sea, r.sea, 0});
         },
         GroundState::clear, Sky::clear, SeaState::storms},
        {"storms up to one below the roll",
         [&](const Rolls& r) {
             return zone(clear_ground, clear_sky, {101 - r.sea, r.sea - 1, 0});
         },
         GroundState::clear, Sky::clear, SeaState::calm},
        {"ice up to the roll",
         [&](const Rolls& r) {
             // Storms get 0, so that the ice band starts at 1 and ends on the roll.
             return zone(clear_ground, clear_sky, {100 - r.sea, 0, r.sea});
         },
         GroundState::clear, Sky::clear, SeaState::ice},
        {"ice up to one below the roll",
         [&](const Rolls& r) {
             return zone(clear_ground, clear_sky, {101 - r.sea, 0, r.sea - 1});
         },
         GroundState::clear, Sky::clear, SeaState::calm},
    };
    for (const Case& c : cases) {
        auto campaign = testing::uniform_campaign(2, 2);
        campaign->start_date = Date(1939, 8, 1); // not the first turn: no state is forced
        campaign->set_date(Date(1939, 9, 1));
        auto game = fixtures::game_of(campaign);
        // Reading from a copy leaves the game's own sequence where it was, so the weather step
        // draws these same numbers. The copy has to be taken before anything else draws from the
        // game.
        RandomSequence ahead = game->rnd;
        Rolls rolls{};
        // The list fixes the order of the draws, and each passes through the 1 to 100 conversion,
        // so the rolls match those of the weather step number for number.
        for (int* roll : {&rolls.ground, &rolls.sky, &rolls.sea}) *roll = integer_from_draw(1, 100, ahead.next_real());
        campaign->weather_zone_list.wipe_out();
        campaign->weather_zone_list.extend(c.zone(rolls));
        // Logging is off, so the text lookup has nothing to supply and an empty answer will do.
        handle_weather(*game, false, [](std::string_view) { return std::string(); });
        const Weather& z = *campaign->weather_zone_list.first();
        EXPECT_EQ(z.primary, c.ground) << c.what << ", ground roll " << rolls.ground;
        EXPECT_EQ(z.secondary, c.sky) << c.what << ", sky roll " << rolls.sky;
        EXPECT_EQ(z.sea, c.sea) << c.what << ", sea roll " << rolls.sea;
    }
}

TEST(DebugLogs, HeadersAreWrittenOnceAndAFailureToWriteIsToldOnceAndTheGameGoesOn)
{
    testing::TemporaryFolder folder;
    auto campaign = testing::uniform_campaign(2, 2);
    fixtures::RecordingTurnView view;
    view.set_game(fixtures::game_of(campaign, folder.game_path()));
    set_decision_log_header(*view.game);
    set_planning_log_header(*view.game);
    const std::string planning = folder.read("DEBUGLOGS\\planning.log");
    // 42 characters are exactly the first two lines: 20 letters and 20 signs, each with a line
    // end. What follows them is checked piece by piece below.
    EXPECT_EQ(planning.substr(0, 42), "PLANNING DEFINITIONS\n====================\n");
    // The fixture's global variables hold 1 to 10.
    EXPECT_NE(planning.find("GLOBAL VARIABLES \n================\nGV|1| = 1\nGV|2| = 2\n"), std::string::npos);
    EXPECT_NE(planning.find("GV|10| = 10\n\n\nREMOVED PLANS \n=============\n"), std::string::npos);
    EXPECT_EQ(folder.read("DEBUGLOGS\\decision.log"), "DECISIONS \n=========\n");
    // Other text in place of the header shows that a file already there is left alone, neither
    // rewritten nor added to.
    folder.write("DEBUGLOGS\\decision.log", "kept");
    set_decision_log_header(*view.game);
    EXPECT_EQ(folder.read("DEBUGLOGS\\decision.log"), "kept");

    // DEBUGLOGS is a file here: no log can be written.
    testing::TemporaryFolder broken;
    // A plain file takes the name the log folder needs, so the folder cannot be made and every log
    // fails on opening.
    broken.write("DEBUGLOGS", "not a folder");
    fixtures::RecordingTurnView unlucky;
    unlucky.set_game(fixtures::game_of(testing::uniform_campaign(2, 2), broken.game_path()));
    unlucky.debug_logs = true;
    // Without a computer player the weather step would not try to write, and its failure would go
    // untested.
    unlucky.game->options->ai = true;
    ::testing::internal::CaptureStderr();
    handle_weather(*unlucky.game, unlucky.debug_logging(),
                   [&](std::string_view key) { return unlucky.window_text(key); });
    // The three calls go for three different logs, weather, planning and research, so the single
    // message has to cover the whole folder and not one file. None of them may throw.
    set_planning_log_header(*unlucky.game);
    append_debug_log(*unlucky.game, "research.log", "line\n");
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("cannot be written"), std::string::npos);
    // The first and the last place of the text are the same only if it occurs once.
    EXPECT_EQ(told.find("cannot be written"), told.rfind("cannot be written"));
}

} // namespace weather_test
} // namespace qvk
