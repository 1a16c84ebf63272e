// The floors of the land distance: on generated maps full of costs, roads, rivers and scattered controllers, no
// land distance flood answers below the floor of its start, a start has a floor exactly when its flood reaches
// the target, and the floors follow the neutral ground and the land areas as they change.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "fixtures/generated_campaign.h"
#include "fixtures/rules_game.h"
#include "rules/paths/distance_floors.h"
#include "support/country_ids.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace distance_floors_test {

using C = CountryIdConstants;

std::unique_ptr<Game> generated_game(int width, int height, uint32_t seed)
{
    auto campaign = fixtures::generated_campaign(width, height, seed);
    fixtures::add_generated_features(*campaign, seed);
    return fixtures::game_of(campaign);
}

// Every `stride`-th land cell, column by column.
std::vector<MapPosition> land_cells(const Game& game, int stride)
{
    std::vector<MapPosition> cells;
    int count = 0;
    for (int x = 0; x < game.map_width; ++x)
        for (int y = 0; y < game.map_height; ++y)
            if (game.tile_at(x, y).type_id == TypeIdConstants::land && count++ % stride == 0) cells.emplace_back(x, y);
    return cells;
}

struct Tally {
    int floors = 0; // starts with a floor
    int equal = 0;  // whose flood answered the floor itself
    int below = 0;  // whose flood answered more
    int none = 0;   // starts of the area without a floor
};

// Floods from every cell of the target's area but the last row of the odd columns, against the floors.
Tally expect_floors_hold(Game& game, const MapPosition& target, bool terrain, bool allow_neutral)
{
    Tally tally;
    const DistanceFloors* floors = game.land_distance_floors(target, terrain, allow_neutral);
    EXPECT_NE(floors, nullptr);
    if (!floors) return tally;
    const int32_t area = game.land_connection_map.item(target.x, target.y);
    for (int x = 0; x < game.map_width; ++x)
        for (int y = 0; y < game.map_height; ++y) {
            if (game.land_connection_map.item(x, y) != area || (y == game.map_height - 1 && x % 2 == 1)) continue;
            const MapPosition start(x, y);
            const int32_t floor = floors->at(start);
            const int32_t distance = game.calculate_land_distance(start, target, terrain, allow_neutral);
            const bool reached = game.distance_reached_target();
            EXPECT_EQ(reached, floor != DistanceFloors::none)
                << "from (" << x << ", " << y << ") to (" << target.x << ", " << target.y << "), terrain " << terrain
                << ", neutral " << allow_neutral;
            if (floor == DistanceFloors::none) {
                ++tally.none;
                continue;
            }
            ++tally.floors;
            EXPECT_GE(distance, floor) << "from (" << x << ", " << y << ") to (" << target.x << ", " << target.y
                                       << "), terrain " << terrain << ", neutral " << allow_neutral;
            (distance == floor ? tally.equal : tally.below) += 1;
        }
    return tally;
}

struct MapCase {
    int width, height;
    uint32_t seed;
};
constexpr std::array<MapCase, 4> map_cases = {{{38, 22, 7u}, {38, 22, 2024u}, {64, 40, 99u}, {37, 23, 31u}}};

TEST(DistanceFloors, NoLandFloodAnswersBelowTheFloorOfItsStart)
{
    Tally all;
    for (const MapCase& m : map_cases) {
        SCOPED_TRACE(::testing::Message() << "seed " << m.seed);
        auto game = generated_game(m.width, m.height, m.seed);
        for (const bool allow_neutral : {false, true}) {
            game->calculate_land_connection_map(allow_neutral);
            const std::vector<MapPosition> targets = land_cells(*game, 53);
            ASSERT_GE(targets.size(), 3u);
            for (const MapPosition& target : targets)
                for (const bool terrain : {false, true}) {
                    const Tally t = expect_floors_hold(*game, target, terrain, allow_neutral);
                    all.floors += t.floors;
                    all.equal += t.equal;
                    all.below += t.below;
                    all.none += t.none;
                }
        }
    }
    // The floors are the cheapest ways, which the first way the flood finds mostly is.
    EXPECT_GT(all.floors, 5000);
    EXPECT_GT(all.equal, all.floors / 2);
    EXPECT_GT(all.below, 0);
    EXPECT_GT(all.none, 0);
}

TEST(DistanceFloors, TheFloorsFollowTheNeutralGroundAndTheAreas)
{
    auto game = generated_game(38, 22, 2024u);
    game->calculate_land_connection_map(false);
    const std::vector<MapPosition> targets = land_cells(*game, 41);
    ASSERT_GE(targets.size(), 3u);
    const MapPosition target = targets[1];
    expect_floors_hold(*game, target, true, false);
    // The neutral country takes the land around the target but for the target itself.
    int taken = 0;
    for (int x = 0; x < game->map_width; ++x)
        for (int y = 0; y < game->map_height; ++y) {
            const MapPosition p(x, y);
            if (p == target || game->calculate_distance_between_positions(p, target) > 3.0f) continue;
            if (game->tile_at(x, y).type_id != TypeIdConstants::land || game->tile_at(x, y).control_id == C::neutral)
                continue;
            game->campaign->tile_map.write(x, y)->control_id = C::neutral;
            ++taken;
        }
    ASSERT_GT(taken, 3);
    const Tally fenced = expect_floors_hold(*game, target, true, false);
    const Tally through = expect_floors_hold(*game, target, true, true);
    EXPECT_GT(through.floors, fenced.floors);
    // The areas numbered again with the neutral land in them.
    game->calculate_land_connection_map(true);
    expect_floors_hold(*game, target, true, true);
    expect_floors_hold(*game, target, true, false);
    // And without: the target's area is no longer what it was.
    game->calculate_land_connection_map(false);
    expect_floors_hold(*game, target, true, false);
}

} // namespace distance_floors_test
} // namespace qvk
