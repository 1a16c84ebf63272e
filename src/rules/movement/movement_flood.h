// The one frame of the movement floods: breadth-first from the start, a cell queued again whenever a strictly
// cheaper route to it turns up. Each flood passes in its step cost, its step test and what it records; they
// are called for every neighbour, so they are taken as any callable (a lambda is inlined; pass a FunctionRef
// where a caller must hide its type), never as std::function.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rules/engine/flood_work.h"
#include "rules/engine/map_neighbours.h"
#include "rules/movement/movement_range.h"
#include "support/failure.h"

namespace qvk {

// The kept storage of one movement flood: the queue, the cells queued or taken (visited_map), the points spent
// on the best route found so far (distance_map) and the cell each cell was last queued from.
struct MovementFloodWork {
    FloodWork flood;
    std::vector<int32_t> predecessors;  // cell numbers y * width + x
};

// Runs the flood from `start` and fills `range` with one entry a taking that records(p) admits. The
// pre-marked cells count as visited with 0 points, so no step of cost 0 or more enters them.
// step_cost(p, q, direction) is the cost of the step from p onto its neighbour q, queueable(cost, p, q,
// points_map, visited_map) its test. With step costs of 0 or more and the step test's rule that points never
// exceed `most_points`, no cell is queued more than most_points + 1 times; campaign costs below zero could
// make the flood run for ever, and it fails instead.
template <class StepCost, class Queueable, class Records>
void run_movement_flood(MovementFloodWork& work, int32_t width, int32_t height, const MapPosition& start,
                        std::span<const MapPosition> pre_marked, int32_t most_points, StepCost&& step_cost,
                        Queueable&& queueable, Records&& records, MovementRange& range)
{
    FloodWork& flood = work.flood;
    flood.reset(width, height);
    range.reset(width, height);
    work.predecessors.resize(size_t(width) * size_t(height));
    for (const MapPosition& marked : pre_marked) flood.visited_map.put(1, marked);

    auto number = [width](int32_t x, int32_t y) { return y * width + x; };
    (void)flood.visited_map.item(start);  // a start outside the map fails here
    work.predecessors[size_t(number(start.x, start.y))] = number(start.x, start.y);
    flood.queue.push(start);

    const int64_t take_limit = int64_t(width) * height * (int64_t(most_points > 0 ? most_points : 0) + 2) + 1;
    int64_t taken = 0;
    while (!flood.queue.empty()) {
        const MapPosition p = flood.queue.pop();
        if (++taken > take_limit)
            throw Failure("The movement costs of the campaign fall below zero: the movement flood never ends.");
        flood.visited_map.put(1, p);
        const int32_t points = flood.distance_map.item(p);
        if (records(p)) {
            const int32_t from = work.predecessors[size_t(number(p.x, p.y))];
            range.add(MapPosition(from % width, from / width), p, float(points));
        }
        walk_neighbours(p.x, p.y, width, height, NeighbourBounds::playable, adjacency_walk,
                        [&](int nx, int ny, int direction) {
                            const MapPosition q(nx, ny);
                            const int32_t cost = step_cost(p, q, direction);
                            if (!queueable(cost, p, q, flood.distance_map.map(), flood.visited_map.map())) return;
                            flood.visited_map.put(1, q);
                            flood.queue.push(q);
                            flood.distance_map.put(points + cost, q);
                            work.predecessors[size_t(number(nx, ny))] = number(p.x, p.y);
                        });
    }
}

} // namespace qvk
