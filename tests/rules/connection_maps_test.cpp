// The land and sea areas of the connection maps, the special land map of the countries at war, the flood
// steps and the distances inside an area.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "drawn_map.h"
#include "fixtures/generated_campaign.h"
#include "rules/engine/connected_areas.h"
#include "support/country_ids.h"
#include "support/surface_type_ids.h"
#include "support/terrain_ids.h"

namespace qvk {
namespace connection_maps_test {

using C = CountryIdConstants;
using testing::tile;

// The area numbers of a map layer, one string a row ('.' for 0).
std::vector<std::string> areas(const Map<int32_t>& map)
{
    std::vector<std::string> rows;
    for (int y = 0; y < map.height(); ++y) {
        std::string row;
        for (int x = 0; x < map.width(); ++x) {
            const int value = map.item(x, y);
            row += value == 0 ? '.' : char('0' + value);
        }
        rows.push_back(row);
    }
    return rows;
}

using Rows = std::vector<std::string>;

TEST(ConnectionMaps, IslandsAreNumberedInTheOrderOfTheScan)
{
    // Two islands: the one whose first land tile comes first column by column gets 1, although the other
    // starts in a higher row.
    auto game = fixtures::game_of(testing::drawn_campaign({
        "WWWWWWWWW",
        "WWWWWLLWW",
        "WLWWWLLWW",
        "WLCWWWWWW",
        "WWWWWWWWW",
    }));
    // clang-format off
    EXPECT_EQ(areas(game->land_connection_map), (Rows{
        ".........",
        ".....22..",
        ".1...22..",
        ".11......",
        ".........",
    }));
    // clang-format on
    // One sea around both.
    // clang-format off
    EXPECT_EQ(areas(game->naval_connection_map), (Rows{
        "111111111",
        "11111..11",
        "1.111..11",
        "1.1111111",
        "1.1.1.1.1",  // the last row of odd columns is never part of a sea
    }));
    // clang-format on
}

TEST(ConnectionMaps, TheFrameNeverHoldsAnArea)
{
    auto game = fixtures::game_of(testing::uniform_campaign(6, 5, 'L'));
    // Column 0, column W-1, row H-1 and row 0 of even columns stay 0 although they touch the area.
    // clang-format off
    EXPECT_EQ(areas(game->land_connection_map), (Rows{
        ".1.1..",
        ".1111.",
        ".1111.",
        ".1111.",
        "......",
    }));
    // clang-format on
}

TEST(ConnectionMaps, ACoastIsNumberedOnlyWhenALandFillReachesIt)
{
    // (4, 1) lies east of (2, 1), two columns away; (7, 1) touches no land.
    auto game = fixtures::game_of(testing::drawn_campaign({
        "WWWWWWWWW",
        "WLLWCWWCW",
        "WWWWWWWWW",
        "WWWWWWWWW",
    }));
    EXPECT_EQ(areas(game->land_connection_map)[1], ".11.1....");
}

TEST(ConnectionMaps, NeutralLandJoinsAreasOnlyWhenAllowed)
{
    auto campaign = testing::drawn_campaign({
        "WWWWWWWWW",
        "WLLLLLLLW",
        "WLLLLLLLW",
        "WWWWWWWWW",
    });
    // East and west neighbours lie two columns apart, so it takes three neutral columns to part the land.
    for (int x = 3; x <= 5; ++x)
        for (int y = 0; y < 4; ++y) tile(*campaign, x, y).control_id = C::neutral;
    auto game = fixtures::game_of(campaign);
    EXPECT_EQ(areas(game->land_connection_map)[1], ".11...22.");
    EXPECT_EQ(areas(game->land_connection_map)[2], ".11...22.");
    game->calculate_land_connection_map(true);
    EXPECT_EQ(areas(game->land_connection_map)[1], ".1111111.");
    EXPECT_EQ(areas(game->land_connection_map)[2], ".1111111.");
}

TEST(ConnectionMaps, ACrossingOpenOneWayKeepsTheFirstNumber)
{
    // (2, 2) and (4, 2) are east and west neighbours.
    auto campaign = testing::drawn_campaign({
        "WWWWWWW",
        "WWWWWWW",
        "WLLWLLW",
        "WWWWWWW",
    });
    auto game = fixtures::game_of(campaign);
    EXPECT_EQ(areas(game->land_connection_map)[2], ".11.11.");
    // Closing the east side of (2, 2) stops the first area there. The second area enters (2, 2) through
    // the open west side of (4, 2) and runs on through it, but (2, 2) and (1, 2) keep their first number.
    tile(*campaign, 2, 2).edge_id = 10240;
    game->calculate_land_connection_map(false);
    EXPECT_EQ(areas(game->land_connection_map)[2], ".11.22.");
}

TEST(ConnectionMaps, SeaCellsOfACountryNeverStartAnArea)
{
    auto campaign = testing::drawn_campaign({
        "WWWLW",
        "WWWLW",
        "WWWLW",
    });
    // The east strait is a sea cell owned by the UK: it takes the number of the sea that reaches it.
    tile(*campaign, 4, 0).country_id = C::uk;
    tile(*campaign, 4, 1).country_id = C::uk;
    tile(*campaign, 4, 2).country_id = C::uk;
    auto game = fixtures::game_of(campaign);
    EXPECT_EQ(areas(game->naval_connection_map), (Rows{"111.1", "111.1", "1.1.1"}));
    // Without a reachable sea it holds 0.
    auto alone = testing::drawn_campaign({"LLLLL", "LLLLW", "LLLLL"});
    tile(*alone, 4, 1).country_id = C::uk;
    EXPECT_EQ(areas(fixtures::game_of(alone)->naval_connection_map), (Rows{".....", ".....", "....."}));
}

TEST(ConnectionMaps, EnemyCoastSplitsASeaWhenAvoided)
{
    // Two seas joined only through the coastal cell (3, 1).
    auto campaign = testing::drawn_campaign({
        "WWLLLWW",
        "WWLCLWW",
        "WWLLLWW",
        "WWLLLWW",
    });
    campaign->axis_turn = true; // the Axis moves: the UK's coast is the enemy's
    auto game = fixtures::game_of(campaign);
    const Rows joined = areas(game->naval_connection_map);
    game->calculate_naval_connection_map(true);
    const Rows split = areas(game->naval_connection_map);
    EXPECT_EQ(joined[1], "11.1.11");
    EXPECT_EQ(split[1], "11...22");
    EXPECT_EQ(split[1][3], '.');
    // A neutral coast is never entered.
    tile(*campaign, 3, 1).control_id = C::neutral;
    game->calculate_naval_connection_map(false);
    EXPECT_EQ(areas(game->naval_connection_map)[1][3], '.');
}

TEST(ConnectionMaps, SpecialLandMapConnectsOnlyTerritoryAtWar)
{
    auto campaign = testing::uniform_campaign(7, 5, 'L');
    auto game = fixtures::game_of(campaign);
    game->calculate_land_connection_map_special();
    EXPECT_EQ(areas(game->land_connection_map)[2], ".11111.");
    // No owner at war: zeros only.
    campaign->country_array.item(C::uk)->activation = 99;
    game->calculate_land_connection_map_special();
    for (const std::string& row : areas(game->land_connection_map)) EXPECT_EQ(row, ".......");
    campaign->country_array.item(C::uk)->activation = 100;
    // A neutral-controlled tile and a tile of an owner not at war are never numbered; a coast is numbered
    // when reached but starts no area.
    tile(*campaign, 3, 2).control_id = C::neutral;
    tile(*campaign, 5, 2).country_id = C::sweden;
    tile(*campaign, 1, 1).type_id = TypeIdConstants::land_and_water;
    tile(*campaign, 1, 1).edge_id = 10240; // a coast is entered whatever its shape
    game->calculate_land_connection_map_special();
    EXPECT_EQ(areas(game->land_connection_map)[1], ".11111.");
    EXPECT_EQ(areas(game->land_connection_map)[2], ".11.1..");
}

TEST(FloodSteps, DistanceStepsAreTakenAgainOnlyWhenStrictlyShorter)
{
    auto game = fixtures::game_of(testing::uniform_campaign(7, 5, 'L'));
    Map<int32_t> reached(7, 5), distance(7, 5);
    const MapPosition origin(2, 2), neighbour(3, 2);
    distance.put(3, 2, 2);
    reached.put(1, 3, 2);
    distance.put(5, 3, 2);
    EXPECT_FALSE(game->queueable_land_distance_tile(2, origin, neighbour, reached, distance, false));
    EXPECT_TRUE(game->queueable_land_distance_tile(1, origin, neighbour, reached, distance, false));
    reached.put(0, 3, 2);
    EXPECT_TRUE(game->queueable_land_distance_tile(2, origin, neighbour, reached, distance, false));

    auto sea = fixtures::game_of(testing::uniform_campaign(7, 5, 'W'));
    Map<int32_t> none(7, 5);
    EXPECT_TRUE(sea->queueable_coastal_position_tile_from_sea_position(4, origin, neighbour, none, distance));
    EXPECT_FALSE(sea->queueable_coastal_position_tile_from_sea_position(3, origin, neighbour, none, distance));
}

TEST(FloodSteps, ControlStepIgnoresTheOrigin)
{
    auto campaign = testing::uniform_campaign(7, 5, 'L');
    tile(*campaign, 3, 2).control_id = C::germany;
    auto game = fixtures::game_of(campaign);
    Map<int32_t> visited(7, 5);
    for (const MapPosition& origin : {MapPosition(2, 2), MapPosition(0, 0), MapPosition(3, 2)})
        EXPECT_TRUE(game->queueable_map_control_tile(C::germany, origin, MapPosition(3, 2), visited));
    EXPECT_FALSE(game->queueable_map_control_tile(C::uk, MapPosition(2, 2), MapPosition(3, 2), visited));
    visited.put(1, 3, 2);
    EXPECT_FALSE(game->queueable_map_control_tile(C::germany, MapPosition(2, 2), MapPosition(3, 2), visited));
}

TEST(FloodSteps, ClosedLandSideBarsLandButNotCoast)
{
    auto campaign = testing::drawn_campaign({"LLLLL", "LLLLL", "LLLCL", "LLLLL"});
    tile(*campaign, 2, 2).edge_id = 10240; // closes north, north east, east, south east, south
    auto game = fixtures::game_of(campaign);
    Map<int32_t> visited(5, 4);
    const MapPosition origin(2, 2);
    EXPECT_FALSE(game->queueable_land_connection_tile(origin, MapPosition(3, 1), visited, false)); // north east
    EXPECT_TRUE(game->queueable_land_connection_tile(origin, MapPosition(3, 2), visited, false));  // south east: coast
    EXPECT_TRUE(game->queueable_land_connection_tile(origin, MapPosition(1, 2), visited, false));  // south west
    // A neutral neighbour joins only with the flag.
    tile(*campaign, 1, 2).control_id = C::neutral;
    EXPECT_FALSE(game->queueable_land_connection_tile(origin, MapPosition(1, 2), visited, false));
    EXPECT_TRUE(game->queueable_land_connection_tile(origin, MapPosition(1, 2), visited, true));
}

// ------------------------------------------------------------------------------------------- distances

TEST(AreaDistances, NavalDistanceCountsTheWayAroundALandMass)
{
    // Three land columns part the sea but for rows 0 and 6; row 6 of the odd columns is not part of a sea.
    auto game = fixtures::game_of(testing::drawn_campaign({
        "WWWWWWWWW",
        "WWWLLLWWW",
        "WWWLLLWWW",
        "WWWLLLWWW",
        "WWWLLLWWW",
        "WWWLLLWWW",
        "WWWWWWWWW",
    }));
    EXPECT_EQ(game->calculate_naval_distance(MapPosition(1, 3), MapPosition(1, 3)), 0);
    EXPECT_EQ(game->calculate_naval_distance(MapPosition(1, 3), MapPosition(2, 3)), 1);
    // Over the top it takes 9 steps; round the bottom 8: down to (2, 6), along the even columns of row 6
    // to (6, 6), and up again.
    EXPECT_EQ(game->calculate_naval_distance(MapPosition(1, 3), MapPosition(7, 3)), 8);
    testing::tile(*game->campaign, 4, 6).type_id = TypeIdConstants::land;
    EXPECT_EQ(game->calculate_naval_distance(MapPosition(1, 3), MapPosition(7, 3)), 9);
}

TEST(AreaDistances, LandDistanceAddsTerrainUnlessARoadLeadsBack)
{
    auto campaign = testing::uniform_campaign(9, 5, 'L');
    campaign->terrain_map.put(fixtures::feature(TerrainIdConstants::forest, 0, 2), 4, 2);
    auto game = fixtures::game_of(campaign);
    const MapPosition start(2, 2), forest(4, 2); // one step east
    EXPECT_EQ(game->calculate_land_distance(start, forest, false, false), 1);
    EXPECT_EQ(game->calculate_land_distance(start, forest, true, false), 3);
    // A road through the forest cell towards the west, where the step came from.
    auto road = fixtures::feature(TerrainIdConstants::road, 1 << 6, 1);
    campaign->road_map.put(road, 4, 2);
    EXPECT_EQ(game->calculate_land_distance(start, forest, true, false), 1);
    campaign->road_map.write(4, 2)->edge_id = 1 << 2; // a road leading east only
    EXPECT_EQ(game->calculate_land_distance(start, forest, true, false), 3);
}

TEST(AreaDistances, AnUnreachableTargetGivesTheLastDistanceTaken)
{
    // The east sides of (3, 1) and (4, 1) are closed: (5, 1) is cut off and forms an area of its own.
    auto campaign = testing::drawn_campaign({
        "WWWWWWW",
        "WLLLLLW",
        "WWWWWWW",
    });
    tile(*campaign, 3, 1).edge_id = 10240;
    tile(*campaign, 4, 1).edge_id = 10240;
    auto game = fixtures::game_of(campaign);
    EXPECT_EQ(areas(game->land_connection_map)[1], ".11112.");
    // The flood takes (1, 1), then (2, 1) and (3, 1) at 1, then (4, 1) at 2, and runs dry.
    EXPECT_EQ(game->calculate_land_distance(MapPosition(1, 1), MapPosition(5, 1), false, false), 2);
}

} // namespace connection_maps_test
} // namespace qvk

namespace qvk {
namespace connection_maps_test {

// The floods keep their work storage from call to call: a game whose floods ran before, on another state of
// the map, answers as a fresh one.
TEST(AreaDistances, KeptWorkStorageAnswersAsFreshStorage)
{
    // clang-format off
    const std::vector<std::string> rows = {
        "WWWWWWWWWWW",
        "WLLLWWLLLWW",
        "WLLCWWCLLLW",
        "WWLLWWWLLWW",
        "WWWWWLLWWWW",
        "WWWWWWWWWWW",
    };
    // clang-format on
    auto used = fixtures::game_of(testing::drawn_campaign(rows));
    Campaign& map = *used->campaign;
    tile(map, 3, 2).edge_id = 10240;
    tile(map, 7, 1).control_id = C::neutral;
    used->calculate_land_connection_map(true);
    used->calculate_naval_connection_map(true);
    used->calculate_land_connection_map_special();
    const int far = used->calculate_land_distance(MapPosition(1, 1), MapPosition(9, 2), true, true);
    used->calculate_naval_distance(MapPosition(0, 0), MapPosition(10, 4));
    used->calculate_and_clean_map_control();
    tile(map, 3, 2).edge_id = 0;
    tile(map, 7, 1).control_id = C::uk;
    used->calculate_land_connection_map(false);
    used->calculate_naval_connection_map(false);

    auto fresh = fixtures::game_of(testing::drawn_campaign(rows));
    EXPECT_EQ(used->land_connection_map, fresh->land_connection_map);
    EXPECT_EQ(used->naval_connection_map, fresh->naval_connection_map);
    for (const MapPosition& target : {MapPosition(9, 2), MapPosition(2, 3), MapPosition(6, 4)}) {
        EXPECT_EQ(used->calculate_land_distance(MapPosition(1, 1), target, false, false),
                  fresh->calculate_land_distance(MapPosition(1, 1), target, false, false));
    }
    EXPECT_EQ(used->calculate_naval_distance(MapPosition(0, 0), MapPosition(10, 5)),
              fresh->calculate_naval_distance(MapPosition(0, 0), MapPosition(10, 5)));
    EXPECT_GT(far, 0);
    used->calculate_and_clean_map_control();
    fresh->calculate_and_clean_map_control();
    EXPECT_EQ(used->control_values_map, fresh->control_values_map);
}

// The connection maps number their areas from the tiles' facts; on large generated maps, whatever the flags
// and the side to move, they are the maps that the generic numbering makes through the rules' step tests.
TEST(ConnectionMaps, AreThoseOfTheStepTestsOnLargeMaps)
{
    using Numbering = std::function<Map<int32_t>(Game&)>;
    auto by_step_tests = [](Game& game, NeighbourBounds bounds, auto&& is_seed, auto&& joins) {
        Map<int32_t> areas(game.map_width, game.map_height);
        FloodWork work;
        number_connected_areas(
            areas, work, bounds, [&](int x, int y) { return areas.item(x, y) == 0 && is_seed(x, y); }, joins);
        return areas;
    };
    auto land_seed = [](Game& game, bool neutral) {
        return [&game, neutral](int x, int y) {
            const Tile& t = game.tile_at(x, y);
            return in_playable_area(x, y, game.map_width, game.map_height) && t.type_id == TypeIdConstants::land &&
                   (neutral || t.control_id != C::neutral);
        };
    };
    struct Case {
        const char* name;
        std::function<void(Game&)> fast;
        std::function<Map<int32_t>(Game&)> fast_result;
        Numbering reference;
    };
    const Case cases[] = {
        {"land", [](Game& g) { g.calculate_land_connection_map(false); }, [](Game& g) { return g.land_connection_map; },
         [&](Game& g) {
             return by_step_tests(g, NeighbourBounds::playable, land_seed(g, false),
                                  [&](const MapPosition& p, const MapPosition& q, const Map<int32_t>& v) {
                                      return g.queueable_land_connection_tile(p, q, v, false);
                                  });
         }},
        {"land with neutral ground", [](Game& g) { g.calculate_land_connection_map(true); },
         [](Game& g) { return g.land_connection_map; },
         [&](Game& g) {
             return by_step_tests(g, NeighbourBounds::playable, land_seed(g, true),
                                  [&](const MapPosition& p, const MapPosition& q, const Map<int32_t>& v) {
                                      return g.queueable_land_connection_tile(p, q, v, true);
                                  });
         }},
        {"countries at war", [](Game& g) { g.calculate_land_connection_map_special(); },
         [](Game& g) { return g.land_connection_map; },
         [&](Game& g) {
             return by_step_tests(
                 g, NeighbourBounds::playable,
                 [&](int x, int y) {
                     const Tile& t = g.tile_at(x, y);
                     return land_seed(g, false)(x, y) &&
                            g.campaign->country_array.item(t.country_id)->activation == Country::at_war;
                 },
                 [&](const MapPosition& p, const MapPosition& q, const Map<int32_t>& v) {
                     return g.queueable_land_connection_tile_special(p, q, v);
                 });
         }},
    };
    auto naval_reference = [&](Game& g, bool avoid) {
        return by_step_tests(
            g, NeighbourBounds::sea_area,
            [&](int x, int y) {
                const Tile& t = g.tile_at(x, y);
                return !(x % 2 == 1 && y == g.map_height - 1) && t.type_id == TypeIdConstants::water &&
                       t.country_id == C::sea;
            },
            [&](const MapPosition& p, const MapPosition& q, const Map<int32_t>& v) {
                return g.queueable_naval_connection_tile(p, q, v, avoid);
            });
    };
    for (const uint32_t seed : {12345u, 7u, 2024u}) {
        for (const auto& [width, height] : {std::pair{256, 128}, std::pair{38, 22}, std::pair{37, 23}}) {
            auto campaign = fixtures::generated_campaign(width, height, seed);
            // Some land neither at war nor neutral, and resources on a few coasts.
            campaign->country_array.item(C::first_minor + 3)->activation = 0;
            for (int x = 3; x < width; x += 7)
                for (int y = 2; y < height; y += 5) campaign->resource_map.put(std::make_shared<Resource>(), x, y);
            auto game = fixtures::game_of(campaign);
            for (const Case& c : cases) {
                c.fast(*game);
                EXPECT_EQ(c.fast_result(*game).cells(), c.reference(*game).cells())
                    << c.name << ", seed " << seed << ", " << width << " x " << height;
            }
            for (const bool axis_turn : {true, false})
                for (const bool avoid : {true, false}) {
                    campaign->axis_turn = axis_turn;
                    game->calculate_naval_connection_map(avoid);
                    EXPECT_EQ(game->naval_connection_map.cells(), naval_reference(*game, avoid).cells())
                        << "naval, avoiding enemy coasts " << avoid << ", Axis turn " << axis_turn << ", seed " << seed;
                }
        }
    }
}

// The land areas of each kind are numbered again only when the map or the neutral ground changed since that
// kind's last numbering: numbered in turns with and without neutral ground while the neutral country takes
// land, gives it back, and control moves between countries at war, each map is the one the step tests number.
// The land areas the step tests number from the land seeds that `seeds` lets through, joined where `joins`
// lets a step through.
template <class Seeds, class Joins>
Map<int32_t> land_areas_by_step_tests(Game& game, Seeds&& seeds, Joins&& joins)
{
    Map<int32_t> areas(game.map_width, game.map_height);
    FloodWork work;
    number_connected_areas(
        areas, work, NeighbourBounds::playable,
        [&](int x, int y) {
            const Tile& t = game.tile_at(x, y);
            return areas.item(x, y) == 0 && in_playable_area(x, y, game.map_width, game.map_height) &&
                   t.type_id == TypeIdConstants::land && seeds(t);
        },
        joins);
    return areas;
}

// The land cells of the map but its outer columns and rows.
std::vector<MapPosition> inner_land_cells(const Game& game)
{
    std::vector<MapPosition> land;
    for (int x = 1; x < game.map_width - 1; ++x)
        for (int y = 1; y < game.map_height - 1; ++y)
            if (game.tile_at(x, y).type_id == TypeIdConstants::land) land.emplace_back(x, y);
    return land;
}

TEST(ConnectionMaps, KeptLandAreasFollowTheNeutralGroundAndTheMap)
{
    auto campaign = fixtures::generated_campaign(38, 22, 7u);
    auto game = fixtures::game_of(campaign);
    auto reference = [&](bool neutral) {
        return land_areas_by_step_tests(
            *game, [&](const Tile& t) { return neutral || t.control_id != C::neutral; },
            [&](const MapPosition& p, const MapPosition& q, const Map<int32_t>& v) {
                return game->queueable_land_connection_tile(p, q, v, neutral);
            });
    };
    const std::vector<MapPosition> land = inner_land_cells(*game);
    ASSERT_GT(land.size(), 40u);
    auto check = [&](const std::string& step) {
        for (const bool neutral : {false, true, false, true}) {
            game->calculate_land_connection_map(neutral);
            EXPECT_EQ(game->land_connection_map.cells(), reference(neutral).cells())
                << step << ", neutral ground " << neutral;
        }
    };
    check("at the start");
    // Through the campaign's holders' writer (the tile control version alone moves) and through the tile layer.
    for (size_t i = 0; i < land.size(); i += 9) {
        const MapPosition& p = land[i];
        const Tile& t = game->tile_at(p.x, p.y);
        campaign->write_tile_holders(p.x, p.y, t.country_id, C::neutral);
    }
    check("neutral land taken through the holders");
    const MapPosition& given_back = land[9];
    campaign->write_tile_holders(given_back.x, given_back.y, game->tile_at(given_back.x, given_back.y).country_id,
                                 C::germany);
    check("one tile given back");
    // Control moves between countries at war only: the areas stay as they were.
    const MapPosition& other = land[1];
    campaign->write_tile_holders(other.x, other.y, game->tile_at(other.x, other.y).country_id, C::uk);
    check("control moved between countries at war");
    tile(*campaign, land[18].x, land[18].y).control_id = C::france;
    check("neutral land taken back through the tile layer");
    tile(*campaign, land[4].x, land[4].y).edge_id = 10240;
    check("a tile's sides closed");
}

// The land areas of the countries at war are numbered again only when the map, the tiles' holders or the wars
// changed since the last numbering: numbered between the other kinds while land changes hands, owners change,
// countries make peace and go to war again, each map is the one the step tests number.
TEST(ConnectionMaps, KeptWarAreasFollowTheWarsTheHoldersAndTheMap)
{
    auto campaign = fixtures::generated_campaign(38, 22, 7u);
    auto game = fixtures::game_of(campaign);
    auto reference = [&] {
        return land_areas_by_step_tests(
            *game,
            [&](const Tile& t) {
                return t.control_id != C::neutral &&
                       game->campaign->country_array.item(t.country_id)->activation == Country::at_war;
            },
            [&](const MapPosition& p, const MapPosition& q, const Map<int32_t>& v) {
                return game->queueable_land_connection_tile_special(p, q, v);
            });
    };
    const std::vector<MapPosition> land = inner_land_cells(*game);
    ASSERT_GT(land.size(), 40u);
    int32_t numbered = 0; // maps with an area
    auto check = [&](const std::string& step) {
        for (int round = 0; round < 2; ++round) {
            game->calculate_land_connection_map_special();
            const Map<int32_t> expected = reference();
            EXPECT_EQ(game->land_connection_map.cells(), expected.cells()) << step << ", round " << round;
            numbered += std::any_of(expected.cells().begin(), expected.cells().end(), [](int32_t a) { return a; });
            // The other kinds between, on the same layer.
            game->calculate_land_connection_map(round == 0);
        }
    };
    auto owner_of = [&](const MapPosition& p) { return game->tile_at(p.x, p.y).country_id; };
    check("at the start");
    for (size_t i = 0; i < land.size(); i += 9)
        campaign->write_tile_holders(land[i].x, land[i].y, owner_of(land[i]), C::neutral);
    check("land taken by the neutral country through the holders");
    campaign->write_tile_holders(land[9].x, land[9].y, owner_of(land[9]), C::germany);
    check("one tile given back");
    campaign->write_tile_holders(land[1].x, land[1].y, owner_of(land[1]), C::uk);
    check("control moved between countries at war");
    const int32_t owner = owner_of(land[2]);
    Country& country = *campaign->country_array.item(owner);
    const int32_t activation = country.activation;
    country.activation = 0;
    check("an owner at peace");
    country.activation = activation;
    check("the owner at war again");
    campaign->write_tile_holders(land[3].x, land[3].y, C::sweden, owner_of(land[3]));
    check("a tile owned by a country at peace");
    campaign->country_array.item(C::sweden)->activation = Country::at_war;
    check("that country at war");
    tile(*campaign, land[18].x, land[18].y).control_id = C::neutral;
    check("neutral land through the tile layer");
    tile(*campaign, land[4].x, land[4].y).edge_id = 10240;
    check("a tile's sides closed");
    EXPECT_GT(numbered, 10);
}

} // namespace connection_maps_test
} // namespace qvk
