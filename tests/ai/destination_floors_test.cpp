// The computer's choice of where a land unit goes asks the floors of the land distance before it floods; on the
// sample campaign it chooses as it does by the floods alone, for land units across the map towards goals near
// and far, with their own movement ranges and operational moves spread over the whole map.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "model/land_unit.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace destination_floors_test {

using Bounds = Game::DistanceBounds;

// Every `stride`-th land cell, column by column, with or without a unit on it.
std::vector<MapPosition> land_cells(const Game& game, int stride, bool with_unit)
{
    std::vector<MapPosition> cells;
    int count = 0;
    for (int x = 0; x < game.map_width; ++x)
        for (int y = 0; y < game.map_height; ++y)
            if (game.tile_at(x, y).type_id == TypeIdConstants::land && game.has_unit(MapPosition(x, y)) == with_unit &&
                count++ % stride == 0)
                cells.emplace_back(x, y);
    return cells;
}

TEST(DestinationFloors, TheComputersMovesAreThoseOfTheFloodsAlone)
{
    auto campaign = fixtures::sample_campaign();
    ASSERT_TRUE(campaign) << "the build has not written the sample data";
    auto game = fixtures::game_of(campaign, fixtures::sample_data_folder());
    game->calculate_land_connection_map(false);
    const std::vector<MapPosition> goals = land_cells(*game, 557, false);
    PositionList operations_over_the_map;
    for (const MapPosition& p : land_cells(*game, 53, false))
        operations_over_the_map.extend(std::make_shared<MapPosition>(p));
    std::vector<MapPosition> units;
    for (const MapPosition& p : land_cells(*game, 1, true))
        if (dynamic_cast<const LandUnit*>(game->campaign->unit_map.item(p.x, p.y).get())) units.push_back(p);
    ASSERT_GE(goals.size(), 4u);
    ASSERT_GE(units.size(), 40u);
    int operations = 0, moves = 0, calls = 0;
    for (size_t u = 0; u < units.size(); u += units.size() / 8) {
        const MapPosition& from = units[u];
        const Unit& unit = *game->campaign->unit_map.item(from.x, from.y);
        const EdgeList range = game->calculate_unit_movement_range_list(unit, from, {});
        for (const MapPosition& goal : goals)
            for (const int gap : {0, 5}) {
                // With operational moves, and with none.
                const PositionList operate = gap == 0 ? PositionList() : operations_over_the_map;
                auto choice = [&](Bounds bounds) {
                    game->distance_bounds = bounds;
                    const std::shared_ptr<MapPosition> found =
                        game->calculate_position_nearest_desired_destination_position(from, goal, range, operate, 0, 0,
                                                                                      gap, gap != 0, false, true);
                    return found ? *found : MapPosition(-1, -1);
                };
                const MapPosition floods = choice(Bounds::floods_only);
                const MapPosition floored = choice(Bounds::floors);
                EXPECT_EQ(floored, floods) << "unit at (" << from.x << ", " << from.y << "), goal (" << goal.x << ", "
                                           << goal.y << "), gap " << gap;
                ++calls;
                if (floods.x < 0) continue;
                const bool operated =
                    std::any_of(operate.begin(), operate.end(), [&](const auto& p) { return *p == floods; });
                (operated ? operations : moves) += 1;
            }
    }
    EXPECT_GT(calls, 60);
    EXPECT_GT(operations, 10);
    EXPECT_GT(moves, 10);
}

} // namespace destination_floors_test
} // namespace qvk
