// The player's actions applied to the game by the core, beside the replayed records of the same kinds: each
// changes the game as it must, calls the window back where the window shows a step, and the player's failed
// paratroop drop ends as the replayed one of the same survivors does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixtures/recording_replay_view.h"
#include "model/air_fleet.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/engineers.h"
#include "model/hq.h"
#include "model/paratroops.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/sub.h"
#include "rules/commits/failed_drop.h"
#include "rules/commits/move_commit.h"
#include "rules/commits/placement_commit.h"
#include "rules/commits/replay_application.h"
#include "rules/commits/unit_movement.h"
#include "rules/commits/unit_orders_commit.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/fog_states.h"
#include "support/options.h"
#include "support/unit_ids.h"

namespace qvk {
namespace person_actions_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using testing::place_unit;

// Land in columns 0 to 5, sea in 6 to 9, all the UK's; the Allies move.
struct Board {
    // The game is built on this same campaign, so whatever an action changes through the game can
    // be read back here through the unit and fog layers.
    std::shared_ptr<Campaign> campaign = testing::drawn_campaign(std::vector<std::string>(6, "LLLLLLWWWW"));
    std::unique_ptr<Game> game;
    std::vector<std::string> called; // the window's steps, in their order

    Board()
    {
        // Set before the game is made, so the rules object sees the Allies to move from the
        // outset.
        campaign->axis_turn = false;
        game = fixtures::game_of(campaign);
    }
    // Gives a null pointer for an empty tile, so callers that go on to read the unit must know
    // that one stands there.
    Unit* at(int x, int y) const { return campaign->unit_map.item(x, y).get(); }
    Fog fog(int x, int y) const { return campaign->fog_of_war_map.item(x, y); }
    // An empty tile answers with a word instead of a null pointer, so expectations and the
    // window's log can compare both cases as plain text.
    std::string holds(int x, int y) const { return at(x, y) ? at(x, y)->name : "nothing"; }
};

// Places a unit and hands it back as its own class. The cast is to a reference, so a kind that
// does not belong to the class throws at once. The reference stays good after the local pointer is
// gone because the unit map holds the unit.
template <class Kind>
Kind& placed(Board& b, int x, int y, int country_id, int kind, const std::string& name)
{
    const std::shared_ptr<Unit> unit = place_unit(*b.campaign, x, y, country_id, kind);
    unit->name = name;
    return dynamic_cast<Kind&>(*unit);
}

// act runs first on a new board, then changed looks at the result, and last the log of window
// steps is compared with called. An empty called means that no step may be logged.
struct Case {
    const char* what;
    std::function<void(Board&)> act;           // sets the board up and acts as the player
    std::function<void(const Board&)> changed; // what the game holds afterwards
    std::vector<std::string> called;           // the window's steps
};

TEST(PersonActions, EachActionChangesTheGameAndCallsTheWindowBackForItsSteps)
{
    const std::vector<Case> cases = {
        {"a submarine runs silent, an air fleet escorts, an HQ attaches by hand, a corps takes no mode",
         [](Board& b) {
             placed<Sub>(b, 7, 1, C::uk, U::sub, "Seal");
             placed<AirFleet>(b, 1, 1, C::uk, U::air_fleet, "Wing");
             placed<Hq>(b, 2, 1, C::uk, U::hq, "Monty");
             placed<Unit>(b, 3, 1, C::uk, U::corps, "Corps");
             // One function serves all kinds: the unit found on the tile decides which sort of
             // mode the number is taken for. The last two calls meet a corps, which has no mode,
             // and an empty tile, and have to return without effect.
             order_unit_mode(*b.campaign, MapPosition(7, 1), SubModeConstants::silent);
             order_unit_mode(*b.campaign, MapPosition(1, 1), AirModeConstants::escort);
             order_unit_mode(*b.campaign, MapPosition(2, 1), HqModeConstants::manual);
             order_unit_mode(*b.campaign, MapPosition(3, 1), HqModeConstants::manual);
             order_unit_mode(*b.campaign, MapPosition(4, 1), HqModeConstants::manual); // no unit there
         },
         [](const Board& b) {
             EXPECT_EQ(dynamic_cast<const Sub&>(*b.at(7, 1)).mode, SubModeConstants::silent);
             EXPECT_EQ(dynamic_cast<const AirFleet&>(*b.at(1, 1)).mode, AirModeConstants::escort);
             EXPECT_EQ(dynamic_cast<const Hq&>(*b.at(2, 1)).mode, HqModeConstants::manual);
         },
         {}},
        {"paratroops prepare a drop and spend their turn; those that called one off with points left keep one",
         [](Board& b) {
             toggle_drop_preparation(placed<Paratroops>(b, 1, 1, C::uk, U::paratroops, "Red Devils"));
             auto& called_off = placed<Paratroops>(b, 2, 1, C::uk, U::paratroops, "Pathfinders");
             // The flag is set by hand and not by a first toggle, because preparing would already
             // have brought the points to 0. Here the unit still has points when it calls the drop
             // off, and it is left with one action point and one strike.
             called_off.prepared = true;
             toggle_drop_preparation(called_off);
         },
         [](const Board& b) {
             const auto& prepared = dynamic_cast<const Paratroops&>(*b.at(1, 1));
             EXPECT_TRUE(prepared.prepared);
             // Preparing costs the whole turn: neither moving nor striking is left.
             EXPECT_EQ(prepared.action_points, 0);
             EXPECT_EQ(prepared.strikes, 0);
             const auto& called_off = dynamic_cast<const Paratroops&>(*b.at(2, 1));
             EXPECT_FALSE(called_off.prepared);
             EXPECT_EQ(called_off.action_points, 1);
             EXPECT_EQ(called_off.strikes, 1);
         },
         {}},
        {"engineers start a fortification, other engineers stop theirs and keep one point",
         [](Board& b) {
             start_fortification_work(placed<Engineers>(b, 1, 1, C::uk, U::engineers, "Sappers"), 5, b.campaign->date);
             auto& stopping = placed<Engineers>(b, 2, 1, C::uk, U::engineers, "Pioneers");
             // Work has to be under way before it can be stopped, so the second unit starts on
             // edge 9 first. Stopping sets the edge back to 0 and clears the date, and leaves one
             // action point and one strike.
             start_fortification_work(stopping, 9, b.campaign->date);
             stop_fortification_work(stopping);
         },
         [](const Board& b) {
             const auto& working = dynamic_cast<const Engineers&>(*b.at(1, 1));
             EXPECT_EQ(working.fortification_edge_id, 5);
             // Checked before the date is read through. Inside a lambda a failed ASSERT leaves
             // only the lambda, so the loop still goes on to compare the window's steps.
             ASSERT_TRUE(working.fortification_start_date);
             EXPECT_EQ(*working.fortification_start_date, b.campaign->date);
             const auto& stopped = dynamic_cast<const Engineers&>(*b.at(2, 1));
             EXPECT_EQ(stopped.fortification_edge_id, 0);
             EXPECT_FALSE(stopped.fortification_start_date);
             EXPECT_EQ(stopped.action_points, 1);
             EXPECT_EQ(stopped.strikes, 1);
         },
         {}},
        {"a corps is attached to one HQ, then to another, which takes it off the first's list",
         [](Board& b) {
             placed<Hq>(b, 1, 1, C::uk, U::hq, "Monty");
             placed<Hq>(b, 1, 3, C::uk, U::hq, "Alex");
             placed<Unit>(b, 2, 2, C::uk, U::corps, "Corps");
             const MapPosition monty(1, 1), alex(1, 3);
             // The second call does not name the HQ the corps is leaving, so the change itself
             // must find the old attachment and strike it out. A corps must not stand on two
             // lists.
             change_hq_attachment(*b.game, MapPosition(2, 2), &monty);
             change_hq_attachment(*b.game, MapPosition(2, 2), &alex);
         },
         [](const Board& b) {
             EXPECT_TRUE(dynamic_cast<const Hq&>(*b.at(1, 1)).attached_unit_list.is_empty());
             // An HQ lists its units by position and not by pointer, so the corps appears as the
             // tile it stands on.
             EXPECT_EQ(testing::cells(dynamic_cast<const Hq&>(*b.at(1, 3)).attached_unit_list),
                       (std::vector<std::pair<int, int>>{{2, 2}}));
         },
         {}},
        {"a move taken back: the unit stands where it came from, its HQ lists it there, the fog follows",
         [](Board& b) {
             placed<Hq>(b, 1, 1, C::uk, U::hq, "Monty");
             placed<Unit>(b, 3, 3, C::uk, U::corps, "Corps");
             // The HQ knows the corps only as (3, 3). If the move back did not rewrite this entry,
             // the list would point to an empty tile.
             dynamic_cast<Hq&>(*b.at(1, 1)).attached_unit_list.extend(std::make_shared<MapPosition>(3, 3));
             // Marked by hand so that the tile has a view to lose; without it, finding (3, 3)
             // unmarked afterwards would say nothing about the move back.
             b.campaign->fog_of_war_map.put(Fog::full_view, 3, 3);
             undo_unit_move(*b.game, MapPosition(3, 3), MapPosition(2, 2), false);
         },
         [](const Board& b) {
             EXPECT_EQ(b.holds(2, 2), "Corps");
             EXPECT_EQ(b.holds(3, 3), "nothing");
             EXPECT_EQ(b.fog(3, 3), Fog::unmarked);
             EXPECT_EQ(b.fog(2, 2), Fog::full_view);
             EXPECT_EQ(testing::cells(dynamic_cast<const Hq&>(*b.at(1, 1)).attached_unit_list),
                       (std::vector<std::pair<int, int>>{{2, 2}}));
         },
         {}},
        {"an operational move: the unit arrives spent while it still stands where it left, then leaves",
         [](Board& b) {
             placed<Unit>(b, 1, 1, C::uk, U::corps, "Corps");
             // The callback reads both tiles while it runs and finds the corps on each, which
             // fixes its place in the order: after the unit is set down on (4, 4) and before (1,
             // 1) is cleared. Moving it to either side would change the logged text.
             commit_operational_move(*b.game, MapPosition(1, 1), MapPosition(4, 4),
                                     [&] { b.called.push_back("arrived: " + b.holds(1, 1) + ", " + b.holds(4, 4)); });
         },
         [](const Board& b) {
             EXPECT_EQ(b.holds(1, 1), "nothing");
             EXPECT_EQ(b.fog(1, 1), Fog::unmarked);
             EXPECT_EQ(b.at(4, 4)->action_points, 0);
             EXPECT_EQ(b.fog(4, 4), Fog::full_view);
         },
         {"arrived: Corps, Corps"}},
        {"a bought unit is placed under its parent's control with the campaign's first morale",
         [](Board& b) {
             // The unit starts under Canada's own control so that the change to the parent's
             // control can be seen. This pointer is gone by the time the board is checked, so the
             // map has to keep what stands on (2, 2) alive.
             auto bought = fixtures::unit(*b.campaign->country_array.item(C::canada), U::corps, "Canadians");
             bought->control_id = C::canada;
             place_bought_unit(*b.game, *bought, MapPosition(2, 2));
         },
         [](const Board& b) {
             EXPECT_EQ(b.holds(2, 2), "Canadians");
             // Compared with the parent recorded in the campaign and not with a fixed country, so
             // the check follows the campaign's own data.
             EXPECT_EQ(b.at(2, 2)->control_id, b.campaign->country_array.item(C::canada)->parent_id);
             EXPECT_EQ(b.fog(2, 2), Fog::full_view);
         },
         {}},
        {"an air fleet flies: off the map while it flies, on its new tile after, the fog following on both",
         [](Board& b) {
             placed<AirFleet>(b, 1, 1, C::uk, U::air_fleet, "Wing");
             // The two callbacks mark the two halves of the flight. At take-off the fleet still
             // stands on (1, 1); during the flight that tile is already empty, which is why the
             // log reads "Wing on Wing" and then "Wing over nothing".
             fly_unit(
                 *b.game, MapPosition(1, 1), MapPosition(4, 2), false,
                 [&](const Unit& unit) { b.called.push_back("taking off: " + unit.name + " on " + b.holds(1, 1)); },
                 [&](const std::shared_ptr<Unit>& unit) {
                     // Here the unit arrives as a shared pointer: the tile it left no longer holds
                     // it.
                     b.called.push_back("flying: " + unit->name + " over " + b.holds(1, 1));
                 });
         },
         [](const Board& b) {
             EXPECT_EQ(b.holds(1, 1), "nothing");
             EXPECT_EQ(b.fog(1, 1), Fog::unmarked);
             EXPECT_EQ(b.holds(4, 2), "Wing");
             EXPECT_EQ(b.fog(4, 2), Fog::full_view);
         },
         {"taking off: Wing on Wing", "flying: Wing over nothing"}},
    };
    for (const Case& c : cases) {
        // A new board for each case, so no unit, fog or logged step carries over to the next.
        Board board;
        c.act(board);
        c.changed(board);
        EXPECT_EQ(board.called, c.called) << c.what;
    }
}

// The paratroops of (1, 1) dropped on (3, 3), where a German corps stood unseen: as the player's drop leaves
// them (on the drop tile, the contact off the map), and as the record of their drop finds them.
struct DropBoard : Board {
    // These pointers keep both units alive while they are off the map. In the player's case the
    // contact is pushed out of its tile by the paratroops and is reachable only from here.
    std::shared_ptr<Unit> paratroops;
    std::shared_ptr<Unit> contact;

    explicit DropBoard(bool dropped)
    {
        // The combat values the loss estimate reads, all 0.
        campaign->combat_list.wipe_out();
        // The old entries are wiped out first, so these 18 zeros are the entire list, and the loss
        // estimate comes out as none.
        for (int i = 1; i <= 18; ++i) campaign->combat_list.extend(0.0f);
        paratroops = place_unit(*campaign, 1, 1, C::uk, U::paratroops);
        paratroops->name = "Red Devils";
        dynamic_cast<Paratroops&>(*paratroops).prepared = true;
        contact = place_unit(*campaign, 3, 3, C::germany, U::corps);
        contact->name = "Grenadiers";
        // Recreates the moment after the jump: the start tile is emptied and the paratroops take
        // the contact's place on (3, 3). Otherwise both units stay where they were, as a replayed
        // drop expects them.
        if (dropped) {
            campaign->unit_map.put(nullptr, 1, 1);
            campaign->unit_map.put(paratroops, 3, 3);
        }
    }
    // German corps on every land tile near the drop tile: none beside it is empty.
    void crowd()
    {
        // Two columns on either side are needed because a step east or west spans two, so (1, 3)
        // and (5, 3) are neighbours of (3, 3). This puts 14 corps down and leaves row 1 alone,
        // where the replayed paratroops still wait on (1, 1).
        for (int x = 1; x <= 5; ++x)
            for (int y = 2; y <= 4; ++y)
                if (!(x == 3 && y == 3)) place_unit(*campaign, x, y, C::germany, U::corps);
    }
};

// Either position may be missing and then goes into the record as a null pointer. The record that
// carries the survivors has neither.
std::shared_ptr<ReplayStruct> drop_record(std::optional<MapPosition> start, std::optional<MapPosition> end,
                                          int32_t value_1, int32_t value_2)
{
    auto r = std::make_shared<ReplayStruct>();
    r->make(start ? std::make_shared<MapPosition>(*start) : nullptr,
            end ? std::make_shared<MapPosition>(*end) : nullptr, value_1, value_2, ReplayAction::move, 0, {}, nullptr,
            false, false);
    return r;
}

TEST(PersonActions, APlayersFailedDropEndsAsTheReplayedDropOfTheSameSurvivors)
{
    for (const bool crowded : {false, true}) {
        // The player's drop: the survivors reckoned, then the outcome.
        DropBoard person(true);
        if (crowded) person.crowd();
        // Without combat values the contact deals no loss: all ten points would survive. The outcome is
        // played with four.
        EXPECT_EQ(failed_drop_survivors(*person.game, MapPosition(1, 1), MapPosition(3, 3), person.contact), 10);
        // Reckoning the survivors must leave the board as it was: the paratroops still hold the
        // drop tile and the contact is not yet back.
        EXPECT_EQ(person.holds(3, 3), "Red Devils");
        EXPECT_EQ(person.holds(1, 1), "nothing");
        // Differs from the ten points reckoned above, so a strength of 4 on the landing tile can
        // only come from this number being applied.
        const int32_t survivors = 4;
        FailedDropSteps steps;
        steps.shattered = [&](const Unit& unit) { person.called.push_back("shattered " + unit.name); };
        steps.exploded = [&](const MapPosition& p) {
            person.called.push_back("explosion " + std::to_string(p.x) + "," + std::to_string(p.y));
        };
        // The contact is passed in because the map no longer holds it; the commit puts it back on
        // (3, 3). The answer is the tile beside it where the survivors came down, or nothing when
        // there was no room.
        const std::optional<MapPosition> landing = commit_failed_drop(
            *person.game, steps, person.paratroops, person.contact, MapPosition(3, 3), survivors, "#PARATROOPS=");

        // The replayed drop of the same survivors.
        DropBoard replayed(false);
        if (crowded) replayed.crowd();
        ReplayList list;
        // A failed drop takes two records: the jump itself with its two positions, then one
        // without positions whose second value marks the first as the number of survivors.
        list.extend(drop_record(MapPosition(1, 1), MapPosition(3, 3), 0, 0));
        list.extend(drop_record(std::nullopt, std::nullopt, survivors, ReplayStruct::failed_drop_survivors));
        fixtures::RecordingReplayView view;
        // Only the first record is applied by name, yet the survivors stand in the second, so
        // applying the jump has to read on to the record behind it.
        apply_replay_record(*replayed.game, list, 1, view);

        EXPECT_EQ(person.holds(3, 3), "Grenadiers") << crowded;
        EXPECT_EQ(replayed.holds(3, 3), "Grenadiers") << crowded;
        EXPECT_EQ(person.holds(1, 1), "nothing");
        EXPECT_EQ(replayed.holds(1, 1), "nothing");
        if (crowded) {
            EXPECT_FALSE(landing);
            // With no free tile the unit is lost, and the window must show it shattering before
            // the explosion. When it does land, the explosion is the only step.
            EXPECT_EQ(person.called, (std::vector<std::string>{"shattered Red Devils", "explosion 3,3"}));
            EXPECT_EQ(person.fog(3, 3), Fog::spotted);
            // Only the player's drop honours the contact: the record carries no honour.
            EXPECT_EQ(person.contact->battle_honours.count(), 1);
            // The name has 10 characters, the space 1, the label passed to the commit 12 and the
            // tab 1, together 24. Whatever the honour says after the tab is cut off and left
            // unchecked.
            EXPECT_EQ(person.contact->battle_honours.i_th(1).substr(0, 24), "Red Devils #PARATROOPS=\t");
        } else {
            ASSERT_TRUE(landing);
            EXPECT_EQ(person.called, (std::vector<std::string>{"explosion 3,3"}));
            // The tile is the one the player's drop returned, and the replayed board is checked on
            // that same tile, so both ways must choose the same landing place and not merely some
            // free neighbour.
            EXPECT_EQ(person.holds(landing->x, landing->y), "Red Devils");
            EXPECT_EQ(replayed.holds(landing->x, landing->y), "Red Devils");
            EXPECT_EQ(person.at(landing->x, landing->y)->strength, survivors);
            EXPECT_EQ(replayed.at(landing->x, landing->y)->strength, survivors);
        }
    }
}

} // namespace person_actions_test
} // namespace qvk
