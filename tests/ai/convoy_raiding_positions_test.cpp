// Convoy raiding for the computer: which of its submarines are surplus at an enemy convoy, where a
// submarine heads for an enemy convoy's path, and which raider a destroyer hunts. The Allies are to move.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "model/raider_edge.h"
#include "model/sub.h"
#include "rules/convoy_fixture.h"
#include "support/country_ids.h"
#include "support/research_areas.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace convoy_raiding_positions_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using Cells = std::vector<std::pair<int, int>>;

// The strength is set here because the losses of a convoy are reckoned for a submarine at strength
// 10.
std::shared_ptr<Unit> sub_at(Campaign& campaign, int x, int y, int country_id = C::uk)
{
    auto sub = place_unit(campaign, x, y, country_id, U::sub);
    sub->strength = 10;
    return sub;
}

// Germany's convoy to Italy on row 0, worth 10 a turn at 10 percent of Germany's 100; a British submarine at
// strength 10 sinks 10 to 15 of it, so one sinks it in full.
struct RaidSea {
    std::shared_ptr<Campaign> campaign = german_convoy_campaign();
    RaidSea() { campaign->axis_turn = false; }
    // The tests place their units in the campaign before they call this. A season share of 0 means
    // that the convoy ships nothing in the season.
    std::unique_ptr<Game> game(int season_share = 100)
    {
        auto made = fixtures::game_of(campaign);
        german_convoy_at_sea(*made, 10, 100, season_share);
        return made;
    }
};

// The first two lists run side by side: entry i of convoys is the convoy at which submarine i is
// surplus. Convoys are known by their number, counted from 1, so the single convoy here is 1.
struct Lists {
    Cells subs;
    std::vector<int32_t> convoys, maxed_out;
};

Lists lists_of(Game& game)
{
    Lists lists;
    for (const MapPosition& p : game.sub_to_be_moved_list) lists.subs.emplace_back(p.x, p.y);
    lists.convoys = game.sub_to_be_moved_convoy_list;
    lists.maxed_out = game.maxed_out_convoy_list;
    return lists;
}

TEST(SurplusSubmarines, SubmarinesBeyondWhatSinksAConvoyInFullAreSurplus)
{
    // The first submarine sinks at least 10 of a convoy worth 10, so the second has nothing left
    // to sink. With one submarine alone all three lists stay empty, the one of convoys sunk in
    // full as well.
    struct Case {
        const char* what;
        std::function<void(Campaign&)> set_up;
        int season_share;
        Lists expected;
    } cases[] = {
        {"one submarine sinks it all, the next on the path is surplus",
         [](Campaign& c) {
             sub_at(c, 5, 0);
             sub_at(c, 6, 0);
         },
         100,
         {{{6, 0}}, {1}, {1}}},
        {"one alone is not", [](Campaign& c) { sub_at(c, 5, 0); }, 100, {}},
        {"in a season without shipping none raids and none is surplus",
         [](Campaign& c) {
             sub_at(c, 5, 0);
             sub_at(c, 6, 0);
         },
         0,
         {}},
        {"a submarine beside an enemy warship neither raids nor is surplus",
         [](Campaign& c) {
             sub_at(c, 5, 0);
             sub_at(c, 6, 0);
             // The destroyer on (5, 1) touches both submarines, so none is left to raid and the
             // convoy is not sunk in full.
             place_unit(c, 5, 1, C::germany, U::destroyer);
         },
         100,
         {}},
        {"beside the path of a convoy sunk in full it is surplus",
         [](Campaign& c) {
             sub_at(c, 5, 0);
             sub_at(c, 4, 1);
         },
         100,
         {{{4, 1}}, {1}, {1}}},
        {"a submarine lying silent is left out",
         [](Campaign& c) {
             sub_at(c, 5, 0);
             // Without the silent one a single raider remains, which gives the same empty lists as
             // the case of one alone.
             static_cast<Sub&>(*sub_at(c, 6, 0)).mode = SubModeConstants::silent;
         },
         100,
         {}},
        {"the enemy's submarines are not the side's",
         [](Campaign& c) {
             sub_at(c, 5, 0, C::germany);
             sub_at(c, 6, 0, C::germany);
         },
         100,
         {}},
    };
    for (const Case& c : cases) {
        // Each case gets a sea of its own, since the set-up puts units on the campaign's map.
        RaidSea sea;
        c.set_up(*sea.campaign);
        auto game = sea.game(c.season_share);
        // The entry is put in before the calculation, which has to start its lists afresh rather
        // than add to them.
        game->sub_to_be_moved_list.extend(MapPosition(1, 1)); // a stale entry goes
        game->calculate_sub_to_be_moved_lists();
        const Lists found = lists_of(*game);
        EXPECT_EQ(found.subs, c.expected.subs) << c.what;
        EXPECT_EQ(found.convoys, c.expected.convoys) << c.what;
        EXPECT_EQ(found.maxed_out, c.expected.maxed_out) << c.what;
    }
}

// A wider sea east of a strip of land, with a convoy path down column 6 whose two ends lie on the map's
// border; (6, 1) is the path tile nearest (10, 1).
struct ConvoySea {
    std::shared_ptr<Campaign> campaign;
    ConvoySea()
    {
        // Seven equal rows of twelve tiles: columns 0 to 2 are land and 3 to 11 water, so the
        // border is x = 0 or 11 and y = 0 or 6.
        campaign = drawn_campaign(std::vector<std::string>(7, "LLLWWWWWWWWW"));
        campaign->axis_turn = false;
        for (int major = C::first_major; major <= C::last_major; ++major)
            campaign->country_array.item(major)->research->level_array = Array<int>(0, ResearchConstants::highest_area);
    }
    // A test may put another path here, but has to do so before it calls game(), which reads it.
    PositionValueList path{MapPosition(6, 0), MapPosition(6, 1), MapPosition(6, 2), MapPosition(6, 3),
                           MapPosition(6, 4), MapPosition(6, 5), MapPosition(6, 6)};
    // The two countries decide whose convoy it is: from Germany to Italy it is an enemy's for the
    // side to move, from the UK to the USA its own.
    std::unique_ptr<Game> game(int from, int to)
    {
        auto made = fixtures::game_of(campaign);
        auto convoy = std::make_shared<ConvoyEvent>();
        convoy->country_id = from;
        convoy->transfer_id = to;
        // One share for each of the four seasons, counted from 1, all full, so the season never
        // takes the convoy out of play.
        convoy->season_decrease_array = Array<int32_t>(1, {100, 100, 100, 100});
        convoy->source_position = std::make_shared<MapPosition>(6, 0);
        convoy->destination_position = std::make_shared<MapPosition>(6, 6);
        // The convoy and its path go into two lists that run side by side; being the first entry
        // makes this convoy number 1 in the lists of surplus submarines and of convoys sunk in
        // full.
        made->active_convoy_event_list.extend(convoy);
        made->active_convoy_event_path_list.extend(path);
        made->calculate_naval_connection_map(false);
        return made;
    }
};

TEST(ConvoyTargets, ASubmarineHeadsForTheNearestEnemyPathTileOrStaysBesideOne)
{
    // An empty expectation means that the submarine is given no goal. From (10, 1) the path tile
    // (6, 1) is four columns due west, while (7, 2) already touches the path and so is its own
    // goal.
    struct Case {
        const char* what;
        int x, y;
        std::function<void(Game&)> lists;
        int from, to;
        Cells expected;
    } cases[] = {
        {"away from the path: the nearest tile of it", 10, 1, [](Game&) {}, C::germany, C::italy, {{6, 1}}},
        {"beside it: where it stands", 7, 2, [](Game&) {}, C::germany, C::italy, {{7, 2}}},
        {"surplus at the convoy: nowhere",
         10,
         1,
         [](Game& g) {
             // The position and the convoy's number are added together, because the two lists are
             // read as pairs.
             g.sub_to_be_moved_list.extend(MapPosition(10, 1));
             g.sub_to_be_moved_convoy_list.push_back(1);
         },
         C::germany,
         C::italy,
         {}},
        {"a convoy sunk in full is no goal",
         10,
         1,
         [](Game& g) { g.maxed_out_convoy_list.push_back(1); },
         C::germany,
         C::italy,
         {}},
        {"but a submarine beside it stays",
         7,
         2,
         [](Game& g) { g.maxed_out_convoy_list.push_back(1); },
         C::germany,
         C::italy,
         {{7, 2}}},
        {"the side's own convoys are no goal", 10, 1, [](Game&) {}, C::uk, C::usa, {}},
    };
    for (const Case& c : cases) {
        ConvoySea sea;
        auto sub = sub_at(*sea.campaign, c.x, c.y);
        auto game = sea.game(c.from, c.to);
        c.lists(*game);
        EXPECT_EQ(cells(game->calculate_nearest_convoy_path_position({c.x, c.y}, *sub)), c.expected) << c.what;
    }
}

TEST(ConvoyTargets, TheBorderOfTheMapAndTilesUnderEnemyGunsAreNoGoals)
{
    ConvoySea sea;
    // Each of these tiles lies on the border, two on the top and bottom rows and one in the last
    // column, so no inner tile is left to choose.
    sea.path = PositionValueList{MapPosition(6, 0), MapPosition(6, 6), MapPosition(11, 3)};
    auto sub = sub_at(*sea.campaign, 10, 1);
    EXPECT_EQ(cells(sea.game(C::germany, C::italy)->calculate_nearest_convoy_path_position({10, 1}, *sub)), Cells{});

    // An enemy destroyer that can sail onto the nearest tile makes it no goal.
    ConvoySea guarded;
    auto hunter = sub_at(*guarded.campaign, 10, 1);
    // From (5, 0) the destroyer is close enough to reach (6, 1), which would be the goal without
    // it.
    place_unit(*guarded.campaign, 5, 0, C::germany, U::destroyer);
    const Cells found =
        cells(guarded.game(C::germany, C::italy)->calculate_nearest_convoy_path_position({10, 1}, *hunter));
    // Just this one tile is ruled out; the submarine may still be given another tile of the path.
    EXPECT_EQ(std::count(found.begin(), found.end(), std::make_pair(6, 1)), 0);
}

TEST(ConvoyTargets, ADestroyerHuntsTheEnemySubmarineBesideItsOwnConvoysPath)
{
    // A full expectation lists three positions: the raider, then the two ends of the path beside
    // which it lies.
    struct Case {
        const char* what;
        std::function<void(Campaign&)> set_up;
        bool fog_of_war;
        int from, to;
        Cells expected;
    } cases[] = {
        {"a raider beside the path",
         [](Campaign& c) { sub_at(c, 7, 3, C::germany); },
         false,
         C::uk,
         C::usa,
         {{7, 3}, {6, 0}, {6, 6}}},
        {"not beside the enemy's convoy",
         [](Campaign& c) { sub_at(c, 7, 3, C::germany); },
         false,
         C::germany,
         C::italy,
         {}},
        {"a submarine far from the path", [](Campaign& c) { sub_at(c, 10, 1, C::germany); }, false, C::uk, C::usa, {}},
        {"a silent submarine under the fog of war is not seen",
         [](Campaign& c) { static_cast<Sub&>(*sub_at(c, 7, 3, C::germany)).mode = SubModeConstants::silent; },
         true,
         C::uk,
         C::usa,
         {}},
        {"without the fog it is",
         [](Campaign& c) { static_cast<Sub&>(*sub_at(c, 7, 3, C::germany)).mode = SubModeConstants::silent; },
         false,
         C::uk,
         C::usa,
         {{7, 3}, {6, 0}, {6, 6}}},
    };
    for (const Case& c : cases) {
        ConvoySea sea;
        // The hunter stands at the position handed to the search below, three columns from the
        // path.
        place_unit(*sea.campaign, 9, 5, C::uk, U::destroyer);
        c.set_up(*sea.campaign);
        auto game = sea.game(c.from, c.to);
        // The option belongs to the game and not to the campaign, so it can be set only once the
        // game has been made.
        game->options->fog_of_war = c.fog_of_war;
        const std::shared_ptr<RaiderEdge> found = game->calculate_nearest_convoy_raider_position({9, 5});
        Cells got;
        // No raider gives a null edge; the list then stays empty and matches the cases that expect
        // nothing.
        if (found)
            got = {{found->node1->x, found->node1->y},
                   {found->node2->x, found->node2->y},
                   {found->node3->x, found->node3->y}};
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

} // namespace convoy_raiding_positions_test
} // namespace qvk::testing
