#include <gtest/gtest.h>

#include "fixtures/rules_game.h"

namespace qvk {
namespace distances_test {

TEST(Distances, WalkOverTheStaggeredGrid)
{
    auto game = fixtures::game_of();
    struct Case {
        int fx, fy, tx, ty;
        float steps;
    };
    const Case cases[] = {
        {3, 2, 3, 2, 0.0f}, {0, 0, 4, 0, 2.0f}, // two steps of two columns
        {0, 0, 1, 0, 1.0f}, {0, 0, 3, 0, 2.0f}, // two columns, then one
        {0, 0, 1, 1, 2.0f},                     // from an even column the target below: (1, 0), then straight down
        {1, 0, 2, 1, 1.0f},                     // from an odd column one diagonal step
        {2, 5, 2, 1, 4.0f}, {0, 3, 5, 0, 5.0f}, {-1, 0, 0, 0, 1.0f}, // the parity of a negative column
    };
    for (const Case& c : cases)
        EXPECT_EQ(game->calculate_distance_between_positions(MapPosition(c.fx, c.fy), MapPosition(c.tx, c.ty)), c.steps)
            << "(" << c.fx << ", " << c.fy << ") to (" << c.tx << ", " << c.ty << ")";
}

TEST(Distances, WalkIsTheSameBothWays)
{
    auto game = fixtures::game_of();
    for (int a = 0; a < 36; ++a) {
        for (int b = 0; b < 36; ++b) {
            const MapPosition from(a % 6, a / 6), to(b % 6, b / 6);
            ASSERT_EQ(game->calculate_distance_between_positions(from, to),
                      game->calculate_distance_between_positions(to, from));
        }
    }
}

// A rules object whose area distances are known numbers, to show when the area branch is taken.
class MeasuredGame : public Game {
public:
    MeasuredGame() : Game(fixtures::small_campaign(), std::make_shared<Options>(), "") {}

    int32_t calculate_land_distance(const MapPosition&, const MapPosition&, bool terrain_costs,
                                    bool allow_neutral_tiles) override
    {
        flags_passed = {terrain_costs, allow_neutral_tiles};
        return 17;
    }
    int32_t calculate_naval_distance(const MapPosition&, const MapPosition&) override { return 23; }

    std::pair<bool, bool> flags_passed{false, false};
};

TEST(Distances, LandAndSeaDistancesMeasureWithinOneArea)
{
    MeasuredGame game;
    const MapPosition a(1, 1), b(2, 1), far(4, 2);
    game.land_connection_map.put(3, a.x, a.y);
    game.land_connection_map.put(3, b.x, b.y);
    game.land_connection_map.put(4, far.x, far.y);
    game.naval_connection_map = game.land_connection_map;

    EXPECT_EQ(game.calculate_distance_between_land_positions(a, b, true, false), 17.0f);
    EXPECT_EQ(game.flags_passed, std::make_pair(true, false));
    game.calculate_distance_between_land_positions(a, b, false, true);
    EXPECT_EQ(game.flags_passed, std::make_pair(false, true));
    EXPECT_EQ(game.calculate_distance_between_naval_positions(a, b), 23.0f);

    // Another area: the walk, even for neighbours.
    EXPECT_EQ(game.calculate_distance_between_land_positions(b, far, true, true), 2.0f);
    EXPECT_EQ(game.calculate_distance_between_naval_positions(far, b), 2.0f);
    // One tile carries one number, so a position to itself always takes the area branch.
    EXPECT_EQ(game.calculate_distance_between_land_positions(far, far, false, false), 17.0f);
    // Land tiles and ports in no sea area (0) share none: the walk, never a route through "area 0".
    const MapPosition inland(0, 0), port(5, 3);
    EXPECT_EQ(game.calculate_distance_between_naval_positions(inland, port),
              game.calculate_distance_between_positions(inland, port));
}

} // namespace distances_test
} // namespace qvk
