// Records applied to the game by the core, with a view that writes down what it is told to show: each record
// changes the game as it must and shows its steps in their order; a record that does not fit the game is
// refused with its reason and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/recording_replay_view.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/resource_struct.h"
#include "rules/commits/replay_application.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace replay_application_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using testing::place_unit;

using RecordingView = fixtures::RecordingReplayView;

// A missing position becomes a null pointer in the record. What the two values mean depends on the
// type: for a reinforcement the first is the points added, for an attack or interception they are
// the strengths left to the unit at the start and to the target at the end.
std::shared_ptr<ReplayStruct> record(int32_t type, std::optional<MapPosition> start, std::optional<MapPosition> end,
                                     int32_t value_1 = 0, int32_t value_2 = 0, int32_t country_id = 0)
{
    auto r = std::make_shared<ReplayStruct>();
    r->make(start ? std::make_shared<MapPosition>(*start) : nullptr,
            end ? std::make_shared<MapPosition>(*end) : nullptr, value_1, value_2, type, country_id, {}, nullptr, false,
            false);
    return r;
}

// Land in columns 0 to 5 (the UK's; Norway holds column 0), sea in 6 to 9; the Allies move.
struct Board {
    // Six rows of ten columns. The game works on this same campaign, so what a record changes can
    // be read back from here.
    std::shared_ptr<Campaign> campaign = testing::drawn_campaign(std::vector<std::string>(6, "LLLLLLWWWW"));
    std::unique_ptr<Game> game;

    Board()
    {
        campaign->axis_turn = false;
        // Owner and controller are both set, so Norway holds its column and does not merely own
        // it.
        for (int y = 0; y < 6; ++y)
            testing::tile(*campaign, 0, y).country_id = testing::tile(*campaign, 0, y).control_id = C::norway;
        game = fixtures::game_of(campaign);
    }
    // Gives null for an empty tile. The pointer is borrowed from the map, so it must not be kept
    // past a record that removes the unit.
    Unit* at(int x, int y) const { return campaign->unit_map.item(x, y).get(); }
};

// The steps are functions because every case runs on a board of its own, created in the loop. They
// run in the order set_up, made, changed, and shown is then compared as a whole, so an extra step
// or a different order fails too.
struct Case {
    const char* what;
    std::function<void(Board&)> set_up;
    std::function<std::shared_ptr<ReplayStruct>(Board&)> made;
    std::function<void(const Board&)> changed; // what the game holds afterwards
    std::vector<std::string> shown;
};

TEST(ReplayApplication, EachRecordChangesTheGameAndShowsItsSteps)
{
    const std::vector<Case> cases = {
        {"a unit leaves the map",
         [](Board& b) { place_unit(*b.campaign, 2, 2, C::uk, U::corps); },
         [](Board&) { return record(ReplayAction::unit_leaves, MapPosition(2, 2), std::nullopt); },
         [](const Board& b) { EXPECT_FALSE(b.at(2, 2)); },
         {"highlight 2,2", "facing"}},
        {"a unit is reinforced",
         [](Board& b) { place_unit(*b.campaign, 2, 2, C::uk, U::corps)->strength = 5; },
         [](Board&) { return record(ReplayAction::reinforcement, MapPosition(2, 2), std::nullopt, 3); },
         [](const Board& b) { EXPECT_EQ(b.at(2, 2)->strength, 8); },
         {"highlight 2,2"}},
        {"an attack destroys the defender and costs the attacker two points",
         [](Board& b) {
             // The record carries results, not losses: values 6 and 0 mean that the attacker goes
             // from 8 to 6 and the defender from 7 to nothing, which takes it off the map.
             place_unit(*b.campaign, 1, 1, C::uk, U::corps)->strength = 8;
             place_unit(*b.campaign, 2, 1, C::germany, U::corps)->strength = 7;
         },
         [](Board&) { return record(ReplayAction::attack, MapPosition(1, 1), MapPosition(2, 1), 6, 0); },
         [](const Board& b) {
             EXPECT_FALSE(b.at(2, 1));
             EXPECT_EQ(b.at(1, 1)->strength, 6);
             EXPECT_EQ(b.at(1, 1)->battle_honours.count(), 1);
         },
         {"highlight 1,1", "target 2,1", "attack sound " + std::to_string(U::corps) + " on " + std::to_string(U::corps),
          "explosion 2,1", "explosion 1,1", "mini map 2,1",
          "loss Unit #CORPS= #DESTROYED=" + std::to_string(C::germany), "facing"}},
        {"interceptors fall to the bomber they attack",
         [](Board& b) {
             // Here the unit at the start is the one that falls: 0 is left of its 4, and the
             // bomber goes from 6 to 3.
             place_unit(*b.campaign, 1, 1, C::germany, U::air_fleet)->strength = 4;
             place_unit(*b.campaign, 2, 1, C::uk, U::strategic_bombers)->strength = 6;
         },
         [](Board&) { return record(ReplayAction::interception, MapPosition(1, 1), MapPosition(2, 1), 0, 3); },
         [](const Board& b) {
             EXPECT_FALSE(b.at(1, 1));
             EXPECT_EQ(b.at(2, 1)->strength, 3);
         },
         {"mark 1,1", "sound " + std::to_string(int(ReplaySound::interceptors)),
          "splash #INTERCEPTORS= / " + std::to_string(C::germany), "explosion 2,1", "explosion 1,1"}},
        {"Norway is annexed by the UK",
         [](Board&) {},
         [](Board&) { return record(ReplayAction::annexation, std::nullopt, std::nullopt, C::uk, 0, C::norway); },
         [](const Board& b) {
             // The annexing country travels in the first value and the annexed one in the record's
             // country. All six Norwegian tiles must change hands, and each is redrawn on the mini
             // map.
             for (int y = 0; y < 6; ++y) EXPECT_EQ(b.campaign->tile_map.item(0, y)->country_id, C::uk);
             EXPECT_TRUE(b.campaign->country_array.item(C::norway)->annexed);
         },
         {"mini map 0,0", "mini map 0,1", "mini map 0,2", "mini map 0,3", "mini map 0,4", "mini map 0,5"}},
        {"a declaration of war is told to the window that declares it",
         [](Board&) {},
         [](Board&) { return record(ReplayAction::declaration_of_war, std::nullopt, std::nullopt, 0, 0, C::norway); },
         [](const Board&) {},
         {"sound " + std::to_string(int(ReplaySound::war)),
          "splash #ALLIES= #DECLARES_WAR_ON= #NORWAY= / " + std::to_string(C::norway),
          "war on " + std::to_string(C::norway)}},
    };
    for (const Case& c : cases) {
        Board board;
        c.set_up(board);
        ReplayList list;
        list.extend(c.made(board));
        // An empty refusal means that the record fits. It is asserted before the record is
        // applied, so a case that was set up wrongly stops here with the reason. Records are
        // counted from 1.
        ASSERT_EQ(replay_record_refusal(*board.game, list, 1), "") << c.what;
        RecordingView view;
        apply_replay_record(*board.game, list, 1, view);
        c.changed(board);
        EXPECT_EQ(view.shown, c.shown) << c.what;
        // Redraws are counted apart from the steps, so a case demands at least one without fixing
        // how many.
        EXPECT_GT(view.redraws, 0) << c.what;
    }
}

// A replayed bombing tells the MPP its city cost the holder, no more than the holder had: worked out in 64 bits
// for a city of any strength a saved game may hold, and nothing told for a city the bombing left stronger.
TEST(ReplayApplication, ABombedCitysLossIsToldAsAtMostWhatItsHolderHas)
{
    // The loss is the strength the city lost times its value of 20. From 8 to 5 that is 3 x 20 =
    // 60, told as 50 to a holder with 50 and in full to one with 100. INT32_MAX would give a
    // product far beyond 32 bits and is still told as 50, while INT32_MIN lies below the 5 left,
    // so there is no loss to tell.
    const struct {
        int32_t city_strength, held;
        std::optional<int32_t> told;
    } cases[] = {{8, 50, 50}, {8, 100, 60}, {INT32_MAX, 50, 50}, {INT32_MIN, 50, std::nullopt}};
    for (const auto& c : cases) {
        Board board;
        place_unit(*board.campaign, 1, 1, C::uk, U::strategic_bombers)->strength = 10;
        // Germany must hold the tile, as its MPP are the limit and its name opens the message
        // looked for below. No unit stands there, so the bombing falls on the city.
        testing::tile(*board.campaign, 2, 1).country_id = testing::tile(*board.campaign, 2, 1).control_id = C::germany;
        testing::place_resource(*board.campaign, 2, 1, ResourceIdConstants::city, TypeIdConstants::land,
                                c.city_strength);
        board.campaign->resource_list.i_th(ResourceIdConstants::city + 1)->value = 20;
        board.campaign->country_array.item(C::germany)->mpp = c.held;
        ReplayList list;
        list.extend(record(ReplayAction::attack, MapPosition(1, 1), MapPosition(2, 1), 10, 5));
        ASSERT_EQ(replay_record_refusal(*board.game, list, 1), "");
        RecordingView view;
        apply_replay_record(*board.game, list, 1, view);
        // rfind with position 0 tests for a prefix, so only a message that begins with Germany's
        // name is taken.
        const auto splash = std::find_if(view.shown.begin(), view.shown.end(), [](const std::string& line) {
            return line.rfind("splash #GERMANY=", 0) == 0;
        });
        // No message is expected here, and the iterator is the end of the list, so the loop has to
        // move on before it is dereferenced.
        if (!c.told) {
            EXPECT_EQ(splash, view.shown.end()) << c.city_strength;
            continue;
        }
        ASSERT_NE(splash, view.shown.end()) << c.city_strength;
        // The leading space keeps a longer number from passing: 150 would not match " 50". Only
        // the end of the message is compared, which leaves the wording before it free.
        const std::string told = " " + std::to_string(*c.told) + " #MPP= / " + std::to_string(C::germany);
        EXPECT_EQ(splash->substr(splash->size() - told.size()), told) << *splash;
    }
}

TEST(ReplayApplication, ARecordThatDoesNotFitTheGameIsRefusedWithItsReason)
{
    struct Refusal {
        const char* what;
        std::function<void(Board&)> set_up;
        // A finished record instead of a function, because none of these depends on what the board
        // holds.
        std::shared_ptr<ReplayStruct> made;
        std::string reason;
    };
    // The strength after a reinforcement may not pass 15, so 14 + 2 is refused. The two INT32_MAX
    // cases approach the limit from either side, the unit's strength and the points added; a plain
    // 32-bit sum would overflow in both and could not be compared with 15.
    const std::vector<Refusal> cases = {
        {"no unit to attack with", [](Board&) {}, record(ReplayAction::attack, MapPosition(4, 4), MapPosition(4, 3)),
         "no unit at 4,4"},
        {"a start off the map", [](Board&) {}, record(ReplayAction::unit_leaves, MapPosition(40, 4), std::nullopt),
         "its start is not a tile of the map"},
        {"a reinforcement beyond fifteen points",
         [](Board& b) { place_unit(*b.campaign, 2, 2, C::uk, U::corps)->strength = 14; },
         record(ReplayAction::reinforcement, MapPosition(2, 2), std::nullopt, 2), "the reinforcement is out of range"},
        {"a reinforcement of a unit of the greatest strength",
         [](Board& b) { place_unit(*b.campaign, 2, 2, C::uk, U::corps)->strength = INT32_MAX; },
         record(ReplayAction::reinforcement, MapPosition(2, 2), std::nullopt, 1), "the reinforcement is out of range"},
        {"the greatest reinforcement of a unit of strength 1",
         [](Board& b) { place_unit(*b.campaign, 2, 2, C::uk, U::corps)->strength = 1; },
         record(ReplayAction::reinforcement, MapPosition(2, 2), std::nullopt, INT32_MAX),
         "the reinforcement is out of range"},
        {"a unit that fires at its own tile", [](Board& b) { place_unit(*b.campaign, 2, 2, C::uk, U::corps); },
         record(ReplayAction::attack, MapPosition(2, 2), MapPosition(2, 2)), "a unit fires at its own tile"},
        {"a record of no kind", [](Board&) {}, record(99, MapPosition(2, 2), std::nullopt), "no such record type 99"},
    };
    // The record is only asked about here, never applied. The reason is compared word for word, so
    // a record refused on other grounds than the intended ones fails the test.
    for (const Refusal& c : cases) {
        Board board;
        c.set_up(board);
        ReplayList list;
        list.extend(c.made);
        EXPECT_EQ(replay_record_refusal(*board.game, list, 1), c.reason) << c.what;
    }
}

} // namespace replay_application_test
} // namespace qvk
