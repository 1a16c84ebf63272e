// A land path across the largest land area of the sample campaign "Europe 1939" and of a generated 256 x 128
// map (also with tile costs, terrain, roads, rivers, resources and units): the game's greedy best-first search
// against a plain A* over the same step costs and the same passable cells, in the same run; and a ship's path
// and a convoy's leg across the largest sea area of the same maps. Cells taken (nodes expanded), time per cell
// taken and heap allocations per search.
#include "bench_maps.h"

#include <queue>

namespace qvk {
namespace {

struct Journey {
    MapPosition start, target;
};

// The first and the last cell of the largest area of the connection map, column by column; `in_play`: of its
// cells in the playable area only, where a unit may stand (a sea area reaches into the border around it, which a
// convoy route may cross but no ship ever stands on).
Journey across_the_largest_area(const Map<int32_t>& areas, bool in_play = true)
{
    const int32_t largest = largest_area_of(areas);
    Journey journey;
    bool first = true;
    for (int x = 0; x < areas.width(); ++x)
        for (int y = 0; y < areas.height(); ++y)
            if (areas.item(x, y) == largest && (!in_play || in_playable_area(x, y, areas.width(), areas.height()))) {
                if (first) journey.start = MapPosition(x, y);
                journey.target = MapPosition(x, y);
                first = false;
            }
    return journey;
}

PathAndRangeCalculations::LandPathSwitches terrain_and_rivers()
{
    PathAndRangeCalculations::LandPathSwitches with;
    with.terrain_costs = with.river_crossing_costs = true;
    return with;
}

void BM_GreedyBestFirstLandPath(benchmark::State& state)
{
    Journey journey;
    MovementRange edges;
    int64_t taken = 0;
    measure_on(state, kept_game(int(state.range(0))), [&](Game& game) {
        if (journey.start == journey.target) journey = across_the_largest_area(game.land_connection_map);
        game.land_path_search(journey.start, journey.target, nullptr, terrain_and_rivers(), edges);
        taken = game.last_search_takings();
    });
    report_time_per_cell(state, size_t(taken));
}
BENCHMARK(BM_GreedyBestFirstLandPath)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A ship's path (no unit: the tiles' own costs, nothing avoided) and a convoy's leg across the largest sea area.
void BM_GreedyBestFirstNavalPath(benchmark::State& state)
{
    Journey journey;
    MovementRange edges;
    int64_t taken = 0;
    const bool convoy = state.range(1) != 0;
    measure_on(state, kept_game(int(state.range(0))), [&](Game& game) {
        if (journey.start == journey.target) journey = across_the_largest_area(game.naval_connection_map, !convoy);
        game.naval_path_search(journey.start, journey.target, nullptr, false, {}, convoy, edges);
        taken = game.last_search_takings();
    });
    report_time_per_cell(state, size_t(taken));
}
BENCHMARK(BM_GreedyBestFirstNavalPath)
    ->ArgNames({"map", "convoy"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A* with the straight walk as its estimate (every step costs at least one point): the cheapest route, for
// comparison; the game's own searches are the greedy ones.
class PlainAStar {
public:
    int64_t search(Game& game, const Journey& journey, const PathAndRangeCalculations::LandPathSwitches& with)
    {
        const int width = game.map_width;
        const size_t cells = size_t(width) * size_t(game.map_height);
        cost_.assign(cells, INT32_MAX);
        closed_.assign(cells, false);
        auto number = [width](const MapPosition& p) { return size_t(p.y) * size_t(width) + size_t(p.x); };
        std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open(std::greater<Open>(),
                                                                              std::move(storage_));
        cost_[number(journey.start)] = 0;
        open.push({game.calculate_distance_between_positions(journey.start, journey.target), 0, journey.start});
        Map<int32_t> none(1, 1);
        int64_t expanded = 0;
        while (!open.empty()) {
            const Open top = open.top();
            open.pop();
            if (closed_[number(top.at)]) continue;
            closed_[number(top.at)] = true;
            ++expanded;
            if (top.at == journey.target) break;
            walk_neighbours(
                top.at.x, top.at.y, width, game.map_height, NeighbourBounds::playable, adjacency_walk,
                [&](int nx, int ny, int direction) {
                    const MapPosition n(nx, ny);
                    if (closed_[number(n)]) return;
                    if (!game.listable_land_path_tile(0, top.at, n, none_visited(game), none, false,
                                                      with.allow_neutral_tiles))
                        return;
                    const int32_t cost = top.cost + game.land_path_step_cost(top.at, n, direction, nullptr, with);
                    if (cost >= cost_[number(n)]) return;
                    cost_[number(n)] = cost;
                    open.push({float(cost) + game.calculate_distance_between_positions(n, journey.target), cost, n});
                });
        }
        storage_.clear();
        return expanded;
    }

private:
    struct Open {
        float estimate;
        int32_t cost;
        MapPosition at;
        bool operator>(const Open& other) const { return estimate > other.estimate; }
    };
    // An empty visited map of the map's size: every cell unseen for the tile test.
    const Map<int32_t>& none_visited(const Game& game)
    {
        if (unseen_.width() != game.map_width) unseen_ = Map<int32_t>(game.map_width, game.map_height);
        return unseen_;
    }
    std::vector<int32_t> cost_;
    std::vector<bool> closed_;
    std::vector<Open> storage_;
    Map<int32_t> unseen_;
};

void BM_PlainAStarLandPath(benchmark::State& state)
{
    Journey journey;
    PlainAStar search;
    int64_t expanded = 0;
    measure_on(state, kept_game(int(state.range(0))), [&](Game& game) {
        if (journey.start == journey.target) journey = across_the_largest_area(game.land_connection_map);
        expanded = search.search(game, journey, terrain_and_rivers());
    });
    report_time_per_cell(state, size_t(expanded));
}
BENCHMARK(BM_PlainAStarLandPath)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qvk
