// The frame of the range floods: first in, first out from the start over the playable area, the neighbours
// tried in the order of the adjacency queries, over the kept storage of one FloodWork.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>

#include "model/terrain.h"
#include "rules/engine/map_neighbours.h"
#include "rules/paths/path_and_range_calculations.h"

namespace qvk {

// taken(p) for every cell taken off the queue, the start first (false ends the flood); admit(p, n) gives the
// cost of stepping onto a neighbour in bounds, or none when the flood may not; queued(p, n) follows each
// neighbour queued.
template <class Admit, class Taken, class Queued>
void range_flood_frame(FloodWork& work, int32_t width, int32_t height, const MapPosition& start, Admit&& admit,
                       Taken&& taken, Queued&& queued)
{
    if (start.x < 0 || start.x >= width || start.y < 0 || start.y >= height)
        throw Failure("The position (" + std::to_string(start.x) + ", " + std::to_string(start.y) +
                      ") lies outside the map.");
    work.reset(width, height);
    work.queue.push(start);
    while (!work.queue.empty()) {
        const MapPosition p = work.queue.pop();
        work.visited_map.put(1, p);
        if (!taken(p)) return;
        const int32_t cost_here = work.distance_map.item(p);
        walk_neighbours(p.x, p.y, width, height, NeighbourBounds::playable, adjacency_walk, [&](int nx, int ny, int) {
            const MapPosition n(nx, ny);
            const std::optional<int32_t> step = admit(p, n);
            if (!step) return;
            work.visited_map.put(1, n);
            work.queue.push(n);
            work.distance_map.put(cost_here + *step, n);
            queued(p, n);
        });
    }
}

template <class Admit, class Taken>
void range_flood_frame(FloodWork& work, int32_t width, int32_t height, const MapPosition& start, Admit&& admit,
                       Taken&& taken)
{
    range_flood_frame(work, width, height, start, admit, taken, [](const MapPosition&, const MapPosition&) {});
}

template <class Flood>
PathAndRangeCalculations::FloodOrder PathAndRangeCalculations::kept_flood_order(KeptFlood kind,
                                                                                const MapPosition& start, int32_t range,
                                                                                int32_t variant, Flood&& flood)
{
    auto flooded = [&] {
        auto cells = std::make_shared<std::vector<MapPosition>>();
        flood([&](const MapPosition& p) { cells->push_back(p); });
        return FloodOrder(std::move(cells));
    };
    constexpr int32_t range_bits = 16, variant_bits = 6, kind_bits = 2;
    if (range < 0 || range >= (1 << range_bits) || variant < 0 || variant >= (1 << variant_bits) || start.x < 0 ||
        start.x >= map_width || start.y < 0 || start.y >= map_height)
        return flooded();
    KeptFloodOrders& kept = current_flood_orders();
    const uint64_t cell = uint64_t(start.y) * uint64_t(map_width) + uint64_t(start.x);
    const uint64_t key =
        (((cell << range_bits | uint64_t(range)) << variant_bits | uint64_t(variant)) << kind_bits) | uint64_t(kind);
    if (const auto found = kept.orders.find(key); found != kept.orders.end()) return found->second;
    FloodOrder order = flooded();
    kept.cells += order->size();
    kept.orders.emplace(key, order);
    return order;
}

template <class Reached>
void PathAndRangeCalculations::range_flood(FloodWork& work, const MapPosition& start, int32_t range, TypeId tile_kind,
                                           bool ignore_terrain, Reached&& reached)
{
    const FloodOrder order = tile_cost_flood_order(work, start, range, tile_kind, ignore_terrain);
    // The start is taken first.
    for (size_t i = 1; i < order->size(); ++i) reached((*order)[i]);
}

// The units on the cells (in scan order) that a flood of `range` steps from the position could take, for
// which counts(unit) holds: a step moves at most two columns and one row.
template <class Counts>
int32_t units_within_steps(const Map<std::shared_ptr<Unit>>& units, std::span<const UnitIndex::Cell> cells,
                           const MapPosition& position, int32_t range, Counts&& counts)
{
    const int32_t reach = std::max(range, 0);
    int32_t found = 0;
    for (const UnitIndex::Cell& cell : UnitIndex::columns(cells, position.x - 2 * reach, position.x + 2 * reach)) {
        if (std::abs(cell.y - position.y) > reach) continue;
        const Unit* unit = units.item(cell.x, cell.y).get();
        if (unit && counts(*unit, MapPosition(cell.x, cell.y))) ++found;
    }
    return found;
}

// The strike flood of a unit from `start`: every cell within its effective strike range that the crossing
// rule of a range-1 unit lets it strike, in the order taken, the start first.
template <class Taken>
void PathAndRangeCalculations::strike_flood(const Unit& unit, const MapPosition& start, bool worst_case, Taken&& taken)
{
    FloodWork& work = strike_flood_work;
    // The range depends on the unit and its own cell alone: worked out once a flood.
    const int32_t range = effective_strike_range(unit, start, worst_case);
    range_flood_frame(
        work, map_width, map_height, start,
        [&](const MapPosition& p, const MapPosition& n) -> std::optional<int32_t> {
            if (!strike_step_open(unit, range, p, n, work.visited_map.map(), work.distance_map.map()))
                return std::nullopt;
            return 1;
        },
        taken);
}

} // namespace qvk
