// The distance floods and the map control work from compact copies of the tiles' facts; on generated maps
// full of costs, roads, resources, units and scattered controllers they answer as the same floods made
// through the rules' public step tests, cell by cell. The straight distance counts its walk without walking.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "fixtures/generated_campaign.h"
#include "fixtures/rules_game.h"
#include "rules/engine/walk_steps.h"
#include "support/country_ids.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace flood_forms_test {

using C = CountryIdConstants;

// The walk of the straight distance, step by step.
int32_t walked_steps(int32_t x, int32_t y, int32_t to_x, int32_t to_y)
{
    int32_t steps = 0;
    while (x != to_x || y != to_y) {
        const int32_t dx = to_x - x, dy = to_y - y;
        const bool even = (x & 1) == 0;
        if (dx != 0 && dy != 0) {
            x += dx > 0 ? 1 : -1;
            if (dy > 0 && !even) y += 1;
            if (dy < 0 && even) y -= 1;
        } else if (dy == 0) {
            x += dx >= 2 ? 2 : dx > 0 ? 1 : dx <= -2 ? -2 : -1;
        } else {
            y += dy > 0 ? 1 : -1;
        }
        ++steps;
    }
    return steps;
}

TEST(FloodForms, TheStraightDistanceCountsTheStepsOfItsWalk)
{
    for (int32_t x = -3; x < 17; ++x)
        for (int32_t y = -2; y < 12; ++y)
            for (int32_t to_x = -3; to_x < 17; ++to_x)
                for (int32_t to_y = -2; to_y < 12; ++to_y)
                    ASSERT_EQ(walk_steps(x, y, to_x, to_y), walked_steps(x, y, to_x, to_y))
                        << "(" << x << ", " << y << ") to (" << to_x << ", " << to_y << ")";
    auto game = fixtures::game_of();
    for (const auto& [from, to] :
         {std::pair{MapPosition(3, 120), MapPosition(250, 7)}, std::pair{MapPosition(251, 0), MapPosition(0, 127)},
          std::pair{MapPosition(100, 64), MapPosition(101, 2)}})
        EXPECT_EQ(game->calculate_distance_between_positions(from, to),
                  float(walked_steps(from.x, from.y, to.x, to.y)));
}

struct Distance {
    int32_t value;
    bool reached_target;
    bool operator==(const Distance&) const = default;
};

// First in, first out from the start inside its area of `areas`, until the target is taken; step(p, n,
// direction, work) gives the cost onto n or none.
template <class Step>
Distance distance_by_step_tests(const Game& game, const Map<int32_t>& areas, const MapPosition& start,
                                const MapPosition& target, Step&& step)
{
    FloodWork work;
    work.reset(game.map_width, game.map_height);
    const int32_t area = areas.item(start.x, start.y);
    work.queue.push(start);
    int32_t result = 0;
    MapPosition p;
    do {
        p = work.queue.pop();
        work.visited_map.put(1, p);
        result = work.distance_map.item(p);
        walk_neighbours(p.x, p.y, game.map_width, game.map_height, NeighbourBounds::sea_area, adjacency_walk,
                        [&](int nx, int ny, int direction) {
                            if (areas.item(nx, ny) != area) return;
                            const MapPosition n(nx, ny);
                            const std::optional<int32_t> cost = step(p, n, direction, work);
                            if (!cost) return;
                            work.visited_map.put(1, n);
                            work.queue.push(n);
                            work.distance_map.put(work.distance_map.item(p) + *cost, n);
                        });
    } while (!work.queue.empty() && !(p == target));
    return {result, p == target};
}

Distance land_distance_by_step_tests(const Game& game, const MapPosition& start, const MapPosition& target,
                                     bool terrain_costs, bool allow_neutral)
{
    const Campaign& map = *game.campaign;
    return distance_by_step_tests(
        game, game.land_connection_map, start, target,
        [&](const MapPosition& p, const MapPosition& n, int direction,
            const FloodWork& work) -> std::optional<int32_t> {
            int32_t cost = game.tile_at(n).movement_cost;
            if (terrain_costs) {
                const Terrain* terrain = map.terrain_map.item(n.x, n.y).get();
                const Terrain* road = map.road_map.item(n.x, n.y).get();
                const bool road_back = road && (road->edge_id >> opposite_direction(direction)) & 1;
                if (terrain && terrain->movement_cost != 0 && !road_back) cost += terrain->movement_cost;
            }
            if (work.visited_map.item(n) != 0 && work.distance_map.item(p) + cost >= work.distance_map.item(n))
                return std::nullopt;
            if (!game.queueable_land_distance_tile(cost, p, n, work.visited_map.map(), work.distance_map.map(),
                                                   allow_neutral))
                return std::nullopt;
            return cost;
        });
}

Distance naval_distance_by_step_tests(const Game& game, const MapPosition& start, const MapPosition& target)
{
    return distance_by_step_tests(
        game, game.naval_connection_map, start, target,
        [&](const MapPosition& p, const MapPosition& n, int, const FloodWork& work) -> std::optional<int32_t> {
            if (work.visited_map.item(n) != 0 ||
                !game.queueable_naval_connection_tile(p, n, work.visited_map.map(), false))
                return std::nullopt;
            return 1;
        });
}

// A generated map with its features; some countries out of the war, one surrendered.
std::unique_ptr<Game> featured_game(int width, int height, uint32_t seed)
{
    auto campaign = fixtures::generated_campaign(width, height, seed);
    fixtures::add_generated_features(*campaign, seed);
    campaign->country_array.item(C::first_minor + 3)->activation = 0;
    campaign->country_array.item(C::france)->surrendered = true;
    return fixtures::game_of(campaign);
}

// Every `stride`-th cell of a kind, column by column.
std::vector<MapPosition> sample_cells(const Game& game, TypeId kind, int stride)
{
    std::vector<MapPosition> cells;
    int count = 0;
    for (int x = 0; x < game.map_width; ++x)
        for (int y = 0; y < game.map_height; ++y)
            if (game.tile_at(x, y).type_id == kind && count++ % stride == 0) cells.emplace_back(x, y);
    return cells;
}

struct MapCase {
    int width, height;
    uint32_t seed;
    int stride; // how sparsely the starts are sampled
};
constexpr std::array<MapCase, 5> map_cases = {
    {{256, 128, 12345u, 4001}, {38, 22, 7u, 23}, {38, 22, 2024u, 23}, {64, 40, 99u, 211}, {37, 23, 31u, 19}}};

// Starts in the last row of the odd columns, outside every area and outside the steps' bounds but for the
// steps along that row; every third one on a small map.
std::vector<MapPosition> last_row_cells(const Game& game)
{
    std::vector<MapPosition> cells;
    if (game.map_width > 64) return cells;
    for (int x = 1; x < game.map_width; x += 6) cells.emplace_back(x, game.map_height - 1);
    return cells;
}

// The land distances from land cells of the game (every `stride`-th) and the last row of the odd columns, to
// another start and to a cell of the sea, which no land flood takes, with and without terrain: those of the step
// tests. The farthest distance found.
int32_t expect_land_distances_of_step_tests(Game& game, int stride, bool allow_neutral)
{
    std::vector<MapPosition> starts = sample_cells(game, TypeIdConstants::land, stride);
    EXPECT_GE(starts.size(), 3u);
    for (const MapPosition& cell : last_row_cells(game)) starts.push_back(cell);
    int32_t farthest = 0;
    for (size_t s = 0; s < starts.size(); ++s) {
        for (const MapPosition& target : {starts[(s * 7 + 3) % starts.size()], MapPosition(0, 0)}) {
            for (const bool terrain : {false, true}) {
                const Distance fast{game.calculate_land_distance(starts[s], target, terrain, allow_neutral),
                                    game.distance_reached_target()};
                EXPECT_EQ(fast, land_distance_by_step_tests(game, starts[s], target, terrain, allow_neutral))
                    << "from (" << starts[s].x << ", " << starts[s].y << ") to (" << target.x << ", " << target.y
                    << "), terrain " << terrain << ", neutral " << allow_neutral;
                farthest = std::max(farthest, fast.value);
            }
        }
    }
    return farthest;
}

TEST(FloodForms, LandDistancesAreThoseOfTheStepTests)
{
    for (const MapCase& m : map_cases) {
        SCOPED_TRACE(::testing::Message() << "seed " << m.seed);
        auto game = featured_game(m.width, m.height, m.seed);
        for (const bool allow_neutral : {false, true}) {
            game->calculate_land_connection_map(allow_neutral);
            expect_land_distances_of_step_tests(*game, m.stride, allow_neutral);
        }
    }
}

TEST(FloodForms, NavalDistancesAreThoseOfTheStepTests)
{
    for (const MapCase& m : map_cases) {
        auto game = featured_game(m.width, m.height, m.seed);
        game->calculate_naval_connection_map(false);
        std::vector<MapPosition> starts = sample_cells(*game, TypeIdConstants::water, m.stride);
        ASSERT_GE(starts.size(), 3u);
        for (const MapPosition& cell : last_row_cells(*game)) starts.push_back(cell);
        for (size_t s = 0; s < starts.size(); ++s) {
            for (const MapPosition& target : {starts[(s * 5 + 1) % starts.size()], MapPosition(1, 1)}) {
                const Distance fast{game->calculate_naval_distance(starts[s], target), game->distance_reached_target()};
                EXPECT_EQ(fast, naval_distance_by_step_tests(*game, starts[s], target))
                    << "seed " << m.seed << ", from (" << starts[s].x << ", " << starts[s].y << ")";
            }
        }
    }
}

// A target asked again and again is answered from one flood backwards from it: every cell of the map as a start,
// asked of targets in turns and again after the sea areas, the tiles' holders and the map changed, answers as
// the step tests.
TEST(FloodForms, NavalDistancesToATargetAskedAgainAreThoseOfTheStepTests)
{
    for (const MapCase& m : {map_cases[1], map_cases[2], map_cases[4]}) {
        SCOPED_TRACE(::testing::Message() << "seed " << m.seed);
        auto game = featured_game(m.width, m.height, m.seed);
        game->calculate_naval_connection_map(false);
        const std::vector<MapPosition> targets = sample_cells(*game, TypeIdConstants::water, 41);
        const std::vector<MapPosition> coasts = sample_cells(*game, TypeIdConstants::land_and_water, 3);
        ASSERT_GE(targets.size(), 4u);
        ASSERT_GE(coasts.size(), 4u);
        int32_t reached = 0, not_reached = 0;
        auto every_start = [&](const MapPosition& target, const std::string& step) {
            for (int32_t x = 0; x < game->map_width; ++x)
                for (int32_t y = 0; y < game->map_height; ++y) {
                    const MapPosition start(x, y);
                    const Distance fast{game->calculate_naval_distance(start, target), game->distance_reached_target()};
                    const Distance slow = naval_distance_by_step_tests(*game, start, target);
                    ASSERT_EQ(fast, slow)
                        << step << ", from (" << x << ", " << y << ") to (" << target.x << ", " << target.y << ")";
                    ++(slow.reached_target ? reached : not_reached);
                }
        };
        auto check = [&](const std::string& step) {
            for (size_t t = 0; t < targets.size(); t += 2) every_start(targets[t], step);
            // Two targets in turns.
            for (int32_t x = 0; x < game->map_width; x += 3)
                for (const MapPosition& target : {targets[1], targets[3]}) {
                    const MapPosition start(x, game->map_height / 2);
                    const Distance fast{game->calculate_naval_distance(start, target), game->distance_reached_target()};
                    EXPECT_EQ(fast, naval_distance_by_step_tests(*game, start, target)) << step << ", in turns";
                }
            every_start(coasts[1], step + ", to a coast");
        };
        check("at the start");
        game->calculate_naval_connection_map(true);
        check("the enemy's coasts avoided");
        for (size_t c = 0; c < coasts.size(); c += 2) {
            const Tile& coast = game->tile_at(coasts[c].x, coasts[c].y);
            game->campaign->write_tile_holders(coasts[c].x, coasts[c].y, coast.country_id, C::neutral);
        }
        check("coasts under neutral control");
        // Sides that keep ships out of the cell below each target.
        for (const MapPosition& target : targets)
            if (target.y + 1 < game->map_height)
                game->campaign->tile_map.write_cells()[size_t((target.y + 1) * game->map_width + target.x)]->edge_id =
                    1 << 0 | 1 << 6;
        check("sides closed");
        EXPECT_GT(reached, 1000);
        EXPECT_GT(not_reached, 1000);
    }
}

// Tile costs so high that the distances run into the millions: the floods answer as the step tests.
TEST(FloodForms, DistancesOfMillionsAreThoseOfTheStepTests)
{
    auto game = featured_game(38, 22, 7u);
    for (const std::shared_ptr<Tile>& tile : game->campaign->tile_map.write_cells())
        tile->movement_cost = tile->movement_cost * 200'003 + 77;
    game->calculate_land_connection_map(false);
    const int32_t farthest = expect_land_distances_of_step_tests(*game, 23, false);
    EXPECT_GT(farthest, 4'000'000);
}

// Half the tiles cheap and half dear beyond measure, scattered, so that the first way to a cell is seldom its
// shortest: some floods take cells again more often than the map has cells, and their queue grows twice while
// they run. The floods answer as the step tests.
TEST(FloodForms, CellsTakenAgainManyTimesOverAnswerAsTheStepTests)
{
    auto game = featured_game(38, 22, 2024u);
    uint32_t state = 12345u;
    for (const std::shared_ptr<Tile>& tile : game->campaign->tile_map.write_cells()) {
        state = state * 1664525u + 1013904223u;
        tile->movement_cost = (state >> 31) != 0 ? 1 : 1 + int32_t((state >> 8) % 40'000u);
    }
    game->calculate_land_connection_map(false);
    expect_land_distances_of_step_tests(*game, 7, false);
}

// The distance floods keep their work from one call to the next, each flood's marks below those of the flood
// before, and start the marks anew when they run out: thousands of floods answer as the first ones.
TEST(FloodForms, ThousandsOfFloodsAnswerAsTheFirst)
{
    auto game = featured_game(38, 22, 2024u);
    game->calculate_land_connection_map(false);
    game->calculate_naval_connection_map(false);
    const std::vector<MapPosition> lands = sample_cells(*game, TypeIdConstants::land, 37);
    const std::vector<MapPosition> seas = sample_cells(*game, TypeIdConstants::water, 37);
    ASSERT_GE(lands.size(), 4u);
    ASSERT_GE(seas.size(), 4u);
    auto answers = [&] {
        std::vector<Distance> found;
        for (size_t s = 0; s < 4; ++s) {
            found.push_back({game->calculate_land_distance(lands[s], lands[(s + 1) % lands.size()], true, false),
                             game->distance_reached_target()});
            found.push_back({game->calculate_naval_distance(seas[s], seas[(s + 2) % seas.size()]),
                             game->distance_reached_target()});
        }
        return found;
    };
    const std::vector<Distance> first = answers();
    for (size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(first[2 * s],
                  land_distance_by_step_tests(*game, lands[s], lands[(s + 1) % lands.size()], true, false));
        EXPECT_EQ(first[2 * s + 1], naval_distance_by_step_tests(*game, seas[s], seas[(s + 2) % seas.size()]));
    }
    // Some 4,100 floods of each kind.
    for (int round = 1; round < 1030; ++round) ASSERT_EQ(answers(), first) << "round " << round;
}

// The map control recomputation through the public step test of its floods.
class MapControlByStepTests {
public:
    explicit MapControlByStepTests(Game& game) : game_(game) {}

    void run()
    {
        Game& g = game_;
        clear_map(g.control_values_map, g.map_width, g.map_height);
        const PositionList strongholds = g.resource_position_list();
        for (int32_t c = 1; c <= C::highest_id; ++c) {
            if (c == C::neutral) continue;
            const Country& holder = *g.campaign->country_array.item(c);
            if (holder.activation != Country::at_war || holder.surrendered || holder.annexed) continue;
            for (const std::shared_ptr<MapPosition>& r : strongholds) {
                if (g.tile_at(*r).control_id != c || g.control_values_map.item(r->x, r->y) == c) continue;
                flood(*r, c, [&](const MapPosition& p) {
                    if (g.control_values_map.item(p.x, p.y) == 0) g.control_values_map.put(c, p.x, p.y);
                });
            }
        }
        for (int32_t y = 0; y < g.map_height; ++y) {
            for (int32_t x = 0; x < g.map_width; ++x) {
                if (g.control_values_map.item(x, y) != 0) continue;
                const Tile& tile = g.tile_at(x, y);
                if (tile.country_id == C::sea || tile.control_id == C::neutral || tile.edge_id == 0) continue;
                if (g.campaign->country_array.item(tile.country_id)->activation != Country::at_war) continue;
                hand_over(MapPosition(x, y), tile.control_id);
            }
        }
    }

private:
    template <class Taken>
    void flood(const MapPosition& start, int32_t control_id, Taken&& taken)
    {
        FloodWork work;
        work.reset(game_.map_width, game_.map_height);
        work.queue.push(start);
        while (!work.queue.empty()) {
            const MapPosition p = work.queue.pop();
            work.visited_map.put(1, p);
            taken(p);
            walk_neighbours(p.x, p.y, game_.map_width, game_.map_height, NeighbourBounds::whole_map, control_walk,
                            [&](int nx, int ny, int) {
                                const MapPosition q(nx, ny);
                                if (game_.queueable_map_control_tile(control_id, p, q, work.visited_map.map())) {
                                    work.visited_map.put(1, q);
                                    work.queue.push(q);
                                }
                            });
        }
    }

    void hand_over(const MapPosition& start, int32_t controller)
    {
        Game& g = game_;
        std::vector<MapPosition> piece;
        flood(start, controller, [&](const MapPosition& p) {
            piece.push_back(p);
            g.control_values_map.put(-1, p.x, p.y);
        });
        std::array<int32_t, C::last_major + 1> tally{};
        WorkMap counted;
        counted.reset(g.map_width, g.map_height);
        for (const MapPosition& q : piece) {
            if (g.has_resource(q) || g.has_unit(q)) {
                piece.clear();
                break;
            }
            const int32_t own = g.tile_at(q).control_id;
            walk_neighbours(q.x, q.y, g.map_width, g.map_height, NeighbourBounds::whole_map, control_walk,
                            [&](int nx, int ny, int) {
                                const int32_t m = g.tile_at(nx, ny).control_id;
                                if (m < C::first_major || m > C::last_major || m == own || counted.item(nx, ny) != 0)
                                    return;
                                ++tally[m];
                                counted.put(-1, nx, ny);
                            });
        }
        int32_t winner = 0;
        for (int32_t m = C::first_major, best = 0; m <= C::last_major; ++m)
            if (tally[m] > best) winner = m, best = tally[m];
        if (winner == 0) return;
        for (const MapPosition& q : piece) {
            if (g.tile_at(q).control_id == winner) continue;
            g.set_new_tile_control(q, winner);
            g.set_auxilary_control_id(q, winner);
        }
    }

    Game& game_;
};

// The controllers of every tile, row by row.
std::vector<int> controllers(const Game& game)
{
    std::vector<int> ids;
    for (int y = 0; y < game.map_height; ++y)
        for (int x = 0; x < game.map_width; ++x) ids.push_back(game.tile_at(x, y).control_id);
    return ids;
}

TEST(FloodForms, MapControlIsThatOfTheStepTests)
{
    for (const MapCase& m : map_cases) {
        auto fast = featured_game(m.width, m.height, m.seed);
        auto reference = featured_game(m.width, m.height, m.seed);
        const std::vector<int> before = controllers(*fast);
        fast->calculate_and_clean_map_control();
        MapControlByStepTests(*reference).run();
        EXPECT_EQ(fast->control_values_map, reference->control_values_map) << "seed " << m.seed;
        EXPECT_EQ(controllers(*fast), controllers(*reference)) << "seed " << m.seed;
        EXPECT_EQ(fast->campaign->control_map, reference->campaign->control_map) << "seed " << m.seed;
        // The maps hold cut-off pieces that changed hands, and territory joined to strongholds.
        EXPECT_NE(controllers(*fast), before) << "seed " << m.seed;
        EXPECT_NE(std::count(fast->control_values_map.cells().begin(), fast->control_values_map.cells().end(), -1), 0);
        // A second recomputation on the changed map, over the kept work storage.
        fast->calculate_and_clean_map_control();
        MapControlByStepTests(*reference).run();
        EXPECT_EQ(fast->control_values_map, reference->control_values_map) << "seed " << m.seed;
        EXPECT_EQ(controllers(*fast), controllers(*reference)) << "seed " << m.seed;
    }
}

// What a call did: "done", or the failure it ended with.
template <class Call>
std::string outcome(Call&& call)
{
    try {
        call();
        return "done";
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

// Layers of another size than the map are read through the checked reads: the floods answer as the step
// tests do, or fail where they fail, having changed the same tiles.
TEST(FloodForms, LayersOfAnotherSizeAreReadAsTheStepTestsReadThem)
{
    enum class Layer { resources, units, control, terrain, roads };
    for (const Layer layer : {Layer::resources, Layer::units, Layer::control, Layer::terrain, Layer::roads}) {
        for (const int extra : {1, -1}) {
            SCOPED_TRACE(::testing::Message() << "layer " << int(layer) << ", " << extra << " column");
            auto fast = featured_game(38, 22, 7u);
            auto reference = featured_game(38, 22, 7u);
            for (Game* game : {fast.get(), reference.get()}) {
                Campaign& map = *game->campaign;
                switch (layer) {
                case Layer::resources: fixtures::widen(map.resource_map, extra); break;
                case Layer::units: fixtures::widen(map.unit_map, extra); break;
                case Layer::control: fixtures::widen(map.control_map, extra); break;
                case Layer::terrain: fixtures::widen(map.terrain_map, extra); break;
                case Layer::roads: fixtures::widen(map.road_map, extra); break;
                }
            }
            EXPECT_EQ(outcome([&] { fast->calculate_and_clean_map_control(); }),
                      outcome([&] { MapControlByStepTests(*reference).run(); }));
            EXPECT_EQ(controllers(*fast), controllers(*reference));
            EXPECT_EQ(fast->campaign->control_map, reference->campaign->control_map);

            const std::vector<MapPosition> starts = sample_cells(*fast, TypeIdConstants::land, 29);
            ASSERT_GE(starts.size(), 3u);
            for (size_t s = 0; s < starts.size(); ++s) {
                const MapPosition& target = starts[(s + 1) % starts.size()];
                Distance fast_distance{};
                const std::string fast_outcome = outcome([&] {
                    fast_distance = {fast->calculate_land_distance(starts[s], target, true, false),
                                     fast->distance_reached_target()};
                });
                Distance reference_distance{};
                const std::string reference_outcome = outcome(
                    [&] { reference_distance = land_distance_by_step_tests(*fast, starts[s], target, true, false); });
                EXPECT_EQ(fast_outcome, reference_outcome);
                EXPECT_EQ(fast_distance, reference_distance);
            }
        }
    }
}

} // namespace flood_forms_test
} // namespace qvk
