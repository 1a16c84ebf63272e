// Attacks made by the core with known results, through a view that writes down what it is told: each attack
// changes the game as it must (strengths, destroyed units, records, the MPP lost, the losses summary, the
// honours, the overrun fortress) and shows its steps in their order; the computer's attack shows nothing.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/campaign.h"
#include "model/country.h"
#include "model/fortification.h"
#include "model/losses_struct.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/research.h"
#include "model/resource_struct.h"
#include "rules/combat/combat_flags.h"
#include "rules/commits/combat_commit.h"
#include "rules/commits/combat_view.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace combat_commit_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using R = ResourceIdConstants;
using testing::place_resource;
using testing::place_unit;

std::string cell(const MapPosition& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// Writes down every step it is told, reads each text as its key, and resolves every strike with the
// strengths the test gives: the firing unit's, and the fired-at unit's (or, with no unit there, the
// resource's).
class RecordingCombatView : public CombatView {
public:
    // Not owned: Board points it at its own campaign before the view is used, and combat_strike
    // follows it without a check.
    Campaign* campaign = nullptr;
    bool computer_turn = false;
    bool sound_effects = false;
    // Strengths after the strike, the firing unit's first and the target's second, whichever side
    // is moving.
    std::pair<int32_t, int32_t> after{10, 10};
    ReplayList records;
    LinkedList<std::string> losses;
    std::vector<std::string> shown;

    bool combat_in_computer_turn() const override { return computer_turn; }
    bool combat_sound_effects() const override { return sound_effects; }
    // With keys in place of translated texts, the expected lines don't depend on a language.
    std::string combat_text(std::string_view key) const override { return std::string(key); }
    // The core writes into the view's own lists through these references, and the tests read them
    // when the attack is over.
    ReplayList& combat_records() override { return records; }
    LinkedList<std::string>& combat_losses_summary() override { return losses; }
    // Sets the outcome instead of working it out. A unit on the target tile takes the second
    // strength; the resource gets it only if no unit is on the tile at that moment. The firing
    // unit has to be on its tile when this is called.
    void combat_strike(const MapPosition& a, const MapPosition& d, const CombatFlags&) override
    {
        shown.push_back("strike " + cell(a) + ">" + cell(d));
        campaign->unit_map.item(a.x, a.y)->set_strength(after.first);
        if (const auto& fired_at = campaign->unit_map.item(d.x, d.y))
            fired_at->set_strength(after.second);
        else if (const auto& resource = campaign->resource_map.item(d.x, d.y))
            resource->set_resource_strength(after.second);
    }
    void combat_layers() override { shown.push_back("layers"); }
    void combat_screen() override { shown.push_back("screen"); }
    void combat_screen_from_buffer() override { shown.push_back("screen from buffer"); }
    void combat_cursor(const MapPosition& p) override { shown.push_back("cursor " + cell(p)); }
    void combat_wait(int32_t milliseconds) override { shown.push_back("wait " + std::to_string(milliseconds)); }
    void combat_explosion(const MapPosition& p) override { shown.push_back("explosion " + cell(p)); }
    void combat_evaded(const MapPosition& p) override { shown.push_back("evaded " + cell(p)); }
    void combat_splash(int32_t delay, const std::string& text, int32_t country_id) override
    {
        shown.push_back("splash " + std::to_string(delay) + " " + text + " / " + std::to_string(country_id));
    }
    // Both the firing unit's type and the target's kind are logged as numbers, which the table
    // below rebuilds from the unit ids.
    void combat_attack_sound(const Unit& attacker, int32_t defender_kind) override
    {
        shown.push_back("attack sound " + std::to_string(attacker.id) + " on " + std::to_string(defender_kind));
    }
    void combat_fortification_sound() override { shown.push_back("fortification sound"); }
    void combat_mpp_shown() override { shown.push_back("mpp"); }
    void combat_adjacent_tile_control(int32_t control_id, int32_t, const MapPosition& p) override
    {
        shown.push_back("adjacent control " + cell(p) + " to " + std::to_string(control_id));
    }
};

// A 10 x 6 land map in May 1941: the UK (moving) holds columns 0 to 4, Germany columns 5 to 9.
struct Board {
    // Declared first because the game is built on it and the view points to it; members go in
    // reverse order, so it outlives the view.
    std::shared_ptr<Campaign> campaign = testing::uniform_campaign(10, 6);
    std::unique_ptr<Game> game;
    RecordingCombatView view;

    Board()
    {
        campaign->axis_turn = false;
        // The year shows up in the battle honours as '41.
        campaign->date = Date(1941, 5, 1);
        for (int x = 5; x < 10; ++x)
            for (int y = 0; y < 6; ++y)
                testing::tile(*campaign, x, y).country_id = testing::tile(*campaign, x, y).control_id = C::germany;
        game = fixtures::game_of(campaign);
        view.campaign = campaign.get();
    }
    // Gives null for an empty tile, which is how the tests see that a destroyed unit has gone. Ask
    // again after an attack, since the unit may have left the map.
    Unit* at(int x, int y) const { return campaign->unit_map.item(x, y).get(); }
    Country& country(int id) const { return *campaign->country_array.item(id); }
    int corps_lost(int id) const { return country(id).losses->unit_losses_array.item(U::corps); }
};

// Turns a record into one line, so that whole lists can be compared. A position that isn't set is
// written as a dash: "0 4,2>6,2 9/4" is a strike that left 9 and 4, "0 ->- 0/0" a record without
// positions.
std::string record_text(const ReplayStruct& r)
{
    return std::to_string(r.type) + " " + (r.start_position ? cell(*r.start_position) : "-") + ">" +
           (r.end_position ? cell(*r.end_position) : "-") + " " + std::to_string(r.value_1) + "/" +
           std::to_string(r.value_2) + (r.unit ? " with unit" : "");
}

// One attack: set_up prepares a fresh board, commit_unit_combat runs with the positions and flags,
// then changed and the expected lists are checked. Records, losses and shown steps must match
// exactly and in order, so an added, dropped or moved step fails the row.
struct Case {
    const char* what;
    std::function<void(Board&)> set_up;
    MapPosition attacker, defender;
    CombatFlags flags;
    std::function<void(const Board&)> changed; // what the game holds afterwards
    std::vector<std::string> records;
    std::vector<std::string> losses;
    int german_corps_lost; // counted among Germany's losses
    std::vector<std::string> shown;
};

const std::string corps = std::to_string(U::corps);

TEST(UnitCombat, EachAttackChangesTheGameAndShowsItsSteps)
{
    const std::vector<Case> cases = {
        {"a person's corps destroys the German corps and takes its tile",
         [](Board& b) {
             place_unit(*b.campaign, 4, 2, C::uk, U::corps);
             place_unit(*b.campaign, 5, 2, C::germany, U::corps);
             // The target's strength of 0 is what destroys the corps; the attacker drops from 10
             // to 8.
             b.view.after = {8, 0};
         },
         {4, 2},
         {5, 2},
         {},
         [](const Board& b) {
             EXPECT_FALSE(b.at(5, 2));
             // The winner is still on (4, 2): the tile is taken by a change of control, the last
             // step shown, and not by moving the corps.
             EXPECT_EQ(b.at(4, 2)->strength, 8);
             ASSERT_EQ(b.at(4, 2)->battle_honours.count(), 1);
             // Name and type key of the beaten unit, then a tab and the last two digits of the
             // year.
             EXPECT_EQ(b.at(4, 2)->battle_honours.first(), "Unit #CORPS=\t'41");
         },
         {},
         {"Unit #CORPS= #DESTROYED=5"},
         1,
         {"layers", "cursor 5,2", "wait 200", "strike 4,2>5,2", "wait 200", "layers", "explosion 5,2", "layers",
          "screen", "wait 200", "cursor 4,2", "wait 500", "explosion 4,2", "layers", "screen",
          "adjacent control 5,2 to 1"}},
        {"the computer's attack is recorded, shows nothing and leaves the strengths as they were",
         [](Board& b) {
             b.game->options->ai = true;
             b.view.computer_turn = true;
             place_unit(*b.campaign, 4, 2, C::uk, U::corps);
             place_unit(*b.campaign, 5, 2, C::germany, U::corps);
             b.view.after = {7, 0};
         },
         {4, 2},
         {5, 2},
         {},
         [](const Board& b) {
             // The strike sets 7 and 0, but both units are back at 10 once the attack is over, and
             // the result is held in the record "7/0". The lost corps is already counted among
             // Germany's losses.
             EXPECT_EQ(b.at(4, 2)->strength, 10);
             ASSERT_TRUE(b.at(5, 2)) << "the destroyed unit stays until its pass applies the record";
             EXPECT_EQ(b.at(5, 2)->strength, 10);
             EXPECT_EQ(b.game->combat_map.item(5, 2), 1);
         },
         {"0 4,2>5,2 7/0"},
         {},
         1,
         {"strike 4,2>5,2"}},
        {"strategic bombers over a defended city cost Germany all its MPP and get no follow-up",
         [](Board& b) {
             // A network game leaves records of the attack, as do the rows with the computer's
             // turn and with e-mail; the first row sets none of these options and expects no
             // records.
             b.game->options->network = true;
             place_unit(*b.campaign, 4, 2, C::uk, U::strategic_bombers);
             place_unit(*b.campaign, 6, 2, C::germany, U::corps);
             place_resource(*b.campaign, 6, 2, R::city, TypeIdConstants::land, 8);
             // Resource entries count from 1 and ids from 0. At 20 MPP a point, the city's fall
             // from 8 to 4 costs 80, more than Germany holds.
             b.campaign->resource_list.i_th(R::city + 1)->value = 20;
             b.country(C::germany).mpp = 50;
             // With both research numbers at 0 no follow-up comes, which the second record shows
             // as 0/0 without a unit.
             b.country(C::uk).research->initial_bombardment = 0;
             b.country(C::uk).research->increment_array.put(0, 3);
             b.view.after = {9, 4};
         },
         {4, 2},
         {6, 2},
         {},
         [](const Board& b) {
             // The damage belongs to the city, which ends at 4 while the corps on the same tile
             // keeps its 10.
             EXPECT_EQ(b.campaign->resource_map.item(6, 2)->strength, 4);
             EXPECT_EQ(b.at(6, 2)->strength, 10);
             EXPECT_EQ(b.at(4, 2)->strength, 9);
             EXPECT_EQ(b.country(C::germany).mpp, 0) << "80 lost, cut to the 50 it had";
         },
         {"0 4,2>6,2 9/4", "0 ->- 0/0"},
         {"#CITY= #DAMAGED_FROM_BOMBING=5"},
         0,
         {"layers", "cursor 6,2", "wait 500", "strike 4,2>6,2", "wait 200", "explosion 6,2", "layers", "screen",
          "wait 200", "layers", "screen", "cursor 4,2", "wait 500", "explosion 4,2", "layers", "screen",
          "splash 2000 #GERMANY= #LOSES= 50 #MPP= / 5", "screen", "mpp"}},
        {"a fortress destroyed on its overrun leaves the map and honours the attacker",
         [](Board& b) {
             // With sound effects on, the attack sound and the fortification sound join the steps
             // shown.
             b.view.sound_effects = true;
             place_unit(*b.campaign, 4, 2, C::uk, U::corps);
             place_unit(*b.campaign, 5, 2, C::germany, U::corps);
             auto fortress = std::make_shared<Fortification>();
             fortress->id = R::fortress;
             fortress->strength = 5;
             // This flag makes the fortress go with its garrison: in the steps shown the corps
             // falls first, then the fortress is announced and blown up, and the tile's control is
             // set a second time.
             fortress->destroy_on_overrun = true;
             b.campaign->resource_map.put(fortress, 5, 2);
             b.view.after = {9, 0};
         },
         {4, 2},
         {5, 2},
         {},
         [](const Board& b) {
             EXPECT_FALSE(b.campaign->resource_map.item(5, 2));
             EXPECT_FALSE(b.at(5, 2));
             // One honour for the corps and one for the fortress, with the fortress in front. The
             // losses summary names only the corps.
             ASSERT_EQ(b.at(4, 2)->battle_honours.count(), 2);
             EXPECT_EQ(b.at(4, 2)->battle_honours.first(), "#FORTRESS=\t'41");
         },
         {},
         {"Unit #CORPS= #DESTROYED=5"},
         1,
         {"layers",
          "cursor 5,2",
          "wait 200",
          "strike 4,2>5,2",
          "attack sound " + corps + " on " + corps,
          "layers",
          "explosion 5,2",
          "layers",
          "screen",
          "wait 200",
          "cursor 4,2",
          "wait 500",
          "explosion 4,2",
          "layers",
          "screen",
          "adjacent control 5,2 to 1",
          "splash 1500 #FORTRESS= #DESTROYED_BY_COMBAT= / 5",
          "fortification sound",
          "screen from buffer",
          "wait 250",
          "explosion 5,2",
          "adjacent control 5,2 to 1",
          "wait 200"}},
        {"German artillery fires in defence in an e-mail game: no attack sound, the corps loses two points",
         [](Board& b) {
             b.game->options->email = true;
             b.view.sound_effects = true;
             place_unit(*b.campaign, 4, 2, C::uk, U::corps);
             place_unit(*b.campaign, 5, 2, C::germany, U::artillery);
             // The firing unit is the German gun, although the UK is moving, so the first strength
             // is the gun's and the 8 goes to the British corps.
             b.view.after = {10, 8};
         },
         {5, 2},
         {4, 2},
         {.defensive_fire = true, .defensive_artillery_fire = true},
         [](const Board& b) {
             EXPECT_EQ(b.at(4, 2)->strength, 8);
             EXPECT_EQ(b.at(5, 2)->strength, 10);
         },
         {std::to_string(ReplayAction::defensive_artillery) + " 5,2>4,2 10/8"},
         {},
         0,
         {"layers", "cursor 4,2", "wait 200", "strike 5,2>4,2", "explosion 4,2", "layers", "screen", "cursor 5,2",
          "wait 500", "wait 200", "layers", "screen"}},
    };
    for (const Case& c : cases) {
        Board board;
        c.set_up(board);
        // Read after set_up and before the attack, so the row counts only what this attack adds.
        const int german_corps_lost = board.corps_lost(C::germany);
        commit_unit_combat(*board.game, c.attacker, c.defender, c.flags, board.view);
        c.changed(board);
        std::vector<std::string> records, losses;
        for (const auto& r : board.view.records) records.push_back(record_text(*r));
        for (const std::string& line : board.view.losses) losses.push_back(line);
        EXPECT_EQ(records, c.records) << c.what;
        EXPECT_EQ(losses, c.losses) << c.what;
        EXPECT_EQ(board.view.shown, c.shown) << c.what;
        EXPECT_EQ(board.corps_lost(C::germany), german_corps_lost + c.german_corps_lost) << c.what;
    }
}

TEST(UnitCombat, AnAttackFromATileWithoutAUnitFailsAndChangesNothing)
{
    Board board;
    place_unit(*board.campaign, 5, 2, C::germany, U::corps);
    // The failure has to come before the first step is shown, and the German corps has to keep its
    // 10.
    EXPECT_THROW(commit_unit_combat(*board.game, {4, 2}, {5, 2}, {}, board.view), Failure);
    EXPECT_TRUE(board.view.shown.empty());
    EXPECT_EQ(board.at(5, 2)->strength, 10);
}

// Strategic bombers over a defended German city (value 20 a point, Germany holding 50 MPP) where a saved game
// holds the extremes of 32 bits: the MPP lost is worked out in 64 bits, never more than Germany held and nothing
// for a city that rose, and a bombardment chance beyond what 32 bits hold makes the follow-up certain.
TEST(UnitCombat, BombersOverACityAtTheEndsOf32BitsChargeAtMostTheMppHeld)
{
    // Losing INT32_MAX points at 20 MPP each makes 42949672940, far beyond 32 bits, but the charge
    // stops at the 50 held and leaves 0. Rising from INT32_MIN to 0 costs nothing and leaves 50.
    // The last row loses 8 x 20 = 160, again cut to 50, and its second record carries a unit: the
    // follow-up.
    const struct {
        const char* what;
        int city_strength, initial_bombardment, increment;
        int mpp_left;
        std::vector<std::string> records;
    } cases[] = {
        {"a city of the greatest strength bombed to nothing", INT32_MAX, 0, 0, 0, {"0 4,2>6,2 9/0", "0 ->- 0/0"}},
        {"a city of the lowest strength raised to nothing", INT32_MIN, 0, 0, 50, {"0 4,2>6,2 9/0", "0 ->- 0/0"}},
        {"the greatest chance of a follow-up", 8, INT32_MAX, INT32_MAX, 0, {"0 4,2>6,2 9/0", "0 ->- 9/0 with unit"}},
    };
    for (const auto& c : cases) {
        Board b;
        b.game->options->network = true;
        // The level is at its greatest in all three rows, yet it brings no follow-up while both
        // research numbers are 0.
        place_unit(*b.campaign, 4, 2, C::uk, U::strategic_bombers)->level_1 = INT32_MAX;
        place_unit(*b.campaign, 6, 2, C::germany, U::corps);
        place_resource(*b.campaign, 6, 2, R::city, TypeIdConstants::land, c.city_strength);
        b.campaign->resource_list.i_th(R::city + 1)->value = 20;
        b.country(C::germany).mpp = 50;
        b.country(C::uk).research->initial_bombardment = c.initial_bombardment;
        b.country(C::uk).research->increment_array.put(c.increment, 3);
        // One outcome serves all rows, bombers at 9 and city at 0, so the row's city strength
        // alone sets the MPP lost.
        b.view.after = {9, 0};
        commit_unit_combat(*b.game, {4, 2}, {6, 2}, {}, b.view);
        EXPECT_EQ(b.country(C::germany).mpp, c.mpp_left) << c.what;
        std::vector<std::string> records;
        for (const auto& r : b.view.records) records.push_back(record_text(*r));
        EXPECT_EQ(records, c.records) << c.what;
    }
}

} // namespace combat_commit_test
} // namespace qvk
