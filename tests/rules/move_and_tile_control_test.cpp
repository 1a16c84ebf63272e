// A land unit's move along its path and the tiles it takes, on the game alone with a view that writes down
// what it is told to show: the unit map and the fog map as the move leaves them, the slides in their order
// with the picture the unit shows, the lorries of a long motorised move; the hands the tiles change, the
// towns logged and honoured, the fortifications overrun.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixtures/recording_replay_view.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/fortification.h"
#include "rules/commits/tile_control.h"
#include "rules/commits/unit_movement.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/fog_states.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"

namespace qvk {
namespace move_and_tile_control_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using R = ResourceIdConstants;
using testing::place_resource;
using testing::place_unit;
using testing::tile;
using View = fixtures::RecordingReplayView;

// Copies each tile into a MapPosition of its own, so the vector passed in may be a temporary. The
// order is kept: the first tile is where the unit starts and the last where it stops.
PositionList path_of(const std::vector<MapPosition>& tiles)
{
    PositionList path;
    for (const MapPosition& p : tiles) path.extend(std::make_shared<MapPosition>(p));
    return path;
}

// A 10 x 6 land map in the spring of 1941: the UK (moving) owns columns 0 to 4, Germany columns 5 to 9.
struct Board {
    // The game is built from this same campaign, so units and resources that a test places after
    // the Board exists still reach the rules.
    std::shared_ptr<Campaign> campaign = testing::uniform_campaign(10, 6);
    std::unique_ptr<Game> game;

    Board()
    {
        campaign->axis_turn = false;
        campaign->date = Date(1941, 5, 1);
        for (int x = 5; x < 10; ++x)
            for (int y = 0; y < 6; ++y)
                tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = C::germany;
        campaign->country_array.item(C::germany)->scorched_earth_flag = 0;
        game = fixtures::game_of(campaign);
        game->options->fog_of_war = false;
    }
    // Gives a plain pointer that owns nothing, and null for an empty cell. It is good only while
    // the map or the test still holds the unit.
    Unit* at(int x, int y) const { return campaign->unit_map.item(x, y).get(); }
    int control(int x, int y) const { return campaign->tile_map.item(x, y)->control_id; }
};

TEST(UnitMovement, TheUnitWalksItsPathOverAFriendAndStandsAtItsEndWithEachSlideShown)
{
    struct Case {
        const char* what;
        bool three_d_units;
        int level_3; // lorries for a corps
        std::vector<MapPosition> path;
        // A function and not a ready list, because the corps' picture number is known only once
        // the unit has been placed on the case's board.
        std::function<std::vector<std::string>(int own_picture)> shown;
        bool own_picture_after; // the corps' own picture of its row when it stands again
    };
    const int row = C::uk;
    const std::string lorries = std::to_string(unit_picture(row, unit_pictures_per_row - 2));
    // Two things vary: whether units are shown as pictures, and whether lorries are used. Lorries
    // replace the picture only on the path of two steps; on the path of one step the corps has
    // them but slides as itself. The closing redraw belongs to units shown as pictures, so the
    // short move has it too and the counter does not.
    const std::vector<Case> cases = {
        {"a corps on foot, shown as a counter",
         false,
         0,
         {{1, 1}, {1, 2}, {1, 3}},
         [](int picture) {
             const std::string p = std::to_string(picture);
             return std::vector<std::string>{"movement sound", "slide 1,1 to 1,2 picture " + p,
                                             "slide 1,2 to 1,3 picture " + p};
         },
         false},
        {"a corps with lorries on a long move, shown as a picture",
         true,
         1,
         {{1, 1}, {1, 2}, {1, 3}},
         [&](int) {
             // The lorries string is captured by reference, so it has to be declared before the
             // cases and outlive them.
             return std::vector<std::string>{"movement sound", "slide 1,1 to 1,2 picture " + lorries + " slowly",
                                             "slide 1,2 to 1,3 picture " + lorries + " slowly", "redrawn 1,3"};
         },
         true},
        {"a corps with lorries on a short move keeps its own picture",
         true,
         1,
         {{1, 1}, {1, 0}},
         [](int picture) {
             return std::vector<std::string>{"movement sound", "slide 1,1 to 1,0 picture " + std::to_string(picture),
                                             "redrawn 1,0"};
         },
         true},
    };
    for (const Case& c : cases) {
        Board board;
        auto corps = place_unit(*board.campaign, 1, 1, C::uk, U::corps);
        corps->level_3 = c.level_3;
        // The friend stands on the middle tile of the longer paths. A move that wrote the corps
        // into the unit map at each step, or cleared each tile behind it, would lose this army.
        auto friend_passed = place_unit(*board.campaign, 1, 2, C::uk, U::army);
        // The start tile is given full view so that its return to unmarked can be seen as the work
        // of the move.
        board.campaign->fog_of_war_map.put(Fog::full_view, 1, 1);
        // Read before the move, since the move may leave another picture in index: the slides are
        // compared with the old one, and so is the end state of the counter.
        const int picture = corps->index;
        View view;
        view.three_d_units = c.three_d_units;
        animate_unit_movement(*board.game, view, path_of(c.path));

        const MapPosition end = c.path.back();
        EXPECT_EQ(board.at(end.x, end.y), corps.get()) << c.what;
        EXPECT_EQ(board.at(1, 2), friend_passed.get()) << c.what << ": the friend stands where it stood";
        EXPECT_FALSE(board.at(1, 1)) << c.what;
        EXPECT_EQ(board.campaign->fog_of_war_map.item(1, 1), Fog::unmarked) << c.what << ": nothing left to hide";
        EXPECT_EQ(board.campaign->fog_of_war_map.item(end.x, end.y), Fog::full_view)
            << c.what << ": its own side sees it";
        EXPECT_EQ(view.shown, c.shown(picture)) << c.what;
        EXPECT_EQ(corps->index, c.own_picture_after ? unit_kind_picture(row, U::corps) : picture) << c.what;
    }
}

TEST(UnitMovement, TheWatcherOfTheComputerDoesNotHearAMoveItCannotSee)
{
    Board board;
    board.game->options->fog_of_war = true;
    place_unit(*board.campaign, 1, 1, C::uk, U::corps);
    // Only the destination is hidden, and that is enough to silence the movement sound; the slide
    // is still recorded.
    board.campaign->ai_fog_of_war_map.put(Fog::hidden, 1, 2);
    View view;
    animate_unit_movement(*board.game, view, path_of({{1, 1}, {1, 2}}));
    // An ASSERT, since front() on an empty list is undefined and the test must stop here.
    ASSERT_FALSE(view.shown.empty());
    // Finding "slide" at position 0 means that the first entry begins with it, so no sound came
    // before it.
    EXPECT_EQ(view.shown.front().rfind("slide", 0), 0u) << view.shown.front();
    view.shown.clear();
    view.computer_turn = view.playing = false; // the player's own move
    // The path starts at (1, 2), where the first move left the corps. That tile is still hidden on
    // the same map, so the sound comes back because the move is now the player's own.
    animate_unit_movement(*board.game, view, path_of({{1, 2}, {1, 3}}));
    ASSERT_FALSE(view.shown.empty());
    EXPECT_EQ(view.shown.front(), "movement sound");
}

// The mini map of the entered tile (5, 2), then of its eight neighbours, the diagonals first.
std::vector<std::string> mini_maps_around_5_2()
{
    // Holds the neighbours' lines only; the line for 5,2 stands in each case's shown_first, after
    // whatever the case shows before it. Column 5 is odd, so its diagonal neighbours lie in rows 2
    // and 3, and the neighbours to the left and right are two columns away, at 3,2 and 7,2.
    std::vector<std::string> out;
    for (const char* cell : {"6,2", "6,3", "4,3", "4,2", "5,1", "7,2", "5,3", "3,2"})
        out.push_back("mini map " + std::string(cell));
    return out;
}

TEST(TileControl, TheTilesALandUnitEntersChangeHandsWithTheirTownsAndWorks)
{
    struct Case {
        const char* what;
        bool played_back;
        std::function<void(Board&)> set_up;
        std::vector<std::string> shown_first; // before the neighbours' mini maps
        std::function<void(const Board&)> changed;
    };
    const std::string germany = std::to_string(C::germany);
    const std::vector<Case> cases = {
        {"an enemy town taken by the player's move is logged and honoured",
         false,
         [](Board& b) {
             // The town's name and level are set because the capture uses both: the name goes into
             // the activity line and the battle honour, and the level falls from 2 to 0. The year
             // '41 in the honour matches the Board's date.
             auto town = place_resource(*b.campaign, 5, 2, R::city, TypeIdConstants::land, 6);
             town->name = "Aachen";
             town->level = 2;
         },
         {"activity Aachen (#CITY=) #CAPTURED=" + germany, "mini map 5,2"},
         [](const Board& b) {
             EXPECT_EQ(b.campaign->resource_map.item(5, 2)->level, 0);
             ASSERT_EQ(b.at(5, 2)->battle_honours.count(), 1);
             EXPECT_EQ(b.at(5, 2)->battle_honours.first(), "Aachen (#GERMANY=)\t'41");
         }},
        {"a town taken in a recorded turn played back was logged as it was played",
         true,
         [](Board& b) { place_resource(*b.campaign, 5, 2, R::city, TypeIdConstants::land, 6); },
         {"mini map 5,2"},
         [](const Board& b) { EXPECT_TRUE(b.at(5, 2)->battle_honours.is_empty()); }},
        {"a fortress that falls to an overrun leaves the map with a blast",
         false,
         [](Board& b) {
             auto fortress = std::make_shared<Fortification>();
             fortress->id = R::fortress;
             fortress->strength = 5;
             // With this flag set, the overrun empties the fortress's cell in the resource map,
             // and splash, sound and explosion all come before the tile's mini map.
             fortress->destroy_on_overrun = true;
             b.campaign->resource_map.put(fortress, 5, 2);
         },
         {"splash #FORTRESS= #DESTROYED_BY_COMBAT= / " + germany,
          "sound " + std::to_string(int(ReplaySound::fortification_destroyed)), "explosion 5,2", "mini map 5,2"},
         [](const Board& b) { EXPECT_FALSE(b.campaign->resource_map.item(5, 2)); }},
    };
    for (const Case& c : cases) {
        Board board;
        // The corps already stands on the entered tile, because the hand-over follows the move and
        // does not carry it out. The path only tells which tiles were entered, here (5, 2) coming
        // from (4, 2).
        place_unit(*board.campaign, 5, 2, C::uk, U::corps);
        place_unit(*board.campaign, 6, 3, C::germany, U::corps);
        c.set_up(board);
        View view;
        // Both flags are set together, as a turn played back needs; with both false the move is
        // the player's own and the town is logged.
        view.computer_turn = view.playing = c.played_back;
        animate_tile_control_update_after_land_unit_move(*board.game, view, path_of({{4, 2}, {5, 2}}));

        EXPECT_EQ(board.control(5, 2), C::uk) << c.what;
        EXPECT_EQ(board.control(6, 2), C::uk) << c.what << ": an undefended neighbour changes hands";
        EXPECT_EQ(board.control(6, 3), C::germany) << c.what << ": a defended one does not";
        std::vector<std::string> shown = c.shown_first;
        // The neighbours' lines are the same in every case and include 6,3, which stays German, so
        // a mini map line does not mean that the tile changed hands.
        for (const std::string& line : mini_maps_around_5_2()) shown.push_back(line);
        EXPECT_EQ(view.shown, shown) << c.what;
        c.changed(board);
    }
}

// The single tile of the path is the start, so no tile counts as entered: (5, 2) stays German even
// with a British corps on it, and its neighbours are not redrawn.
TEST(TileControl, APathOfOneTileChangesNothing)
{
    Board board;
    place_unit(*board.campaign, 5, 2, C::uk, U::corps);
    View view;
    animate_tile_control_update_after_land_unit_move(*board.game, view, path_of({{5, 2}}));
    EXPECT_EQ(board.control(5, 2), C::germany);
    EXPECT_TRUE(view.shown.empty());
}

} // namespace move_and_tile_control_test
} // namespace qvk
