// Numbering the connected areas of a map layer through the rules' step tests: the land and sea areas of the
// connection maps when the tiles' facts cannot be taken (tile_facts.h numbers them the same way, faster).
#pragma once

#include "model/map_position.h"
#include "rules/engine/flood_work.h"
#include "rules/engine/map_neighbours.h"
#include "support/stored_containers.h"

namespace qvk {

// Scans the cells column by column (x outside, y inside); each cell for which is_seed(x, y) holds starts
// the next area (numbered from 1) and floods it breadth-first: a dequeued cell keeps the first number it
// got, and each neighbour within the bounds, in the adjacency walk, joins when joins(p, q, visited map)
// holds. A neighbour already queued or taken never joins again (every step test of the areas refuses it), so
// it is passed over before its step test is asked. Each area has a visited map of its own, so a later area may run through cells an earlier one
// numbered (when a crossing is open one way only) and numbers the empty cells beyond them.
template <class IsSeed, class Joins>
void number_connected_areas(Map<int32_t>& areas, FloodWork& work, NeighbourBounds bounds, IsSeed&& is_seed,
                            Joins&& joins)
{
    const int32_t width = areas.width();
    const int32_t height = areas.height();
    int32_t area = 0;
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t y = 0; y < height; ++y) {
            if (!is_seed(x, y)) continue;
            ++area;
            work.reset(width, height);
            work.queue.push(MapPosition(x, y));
            while (!work.queue.empty()) {
                const MapPosition p = work.queue.pop();
                work.visited_map.put(1, p);
                if (areas.item(p.x, p.y) == 0) areas.put(area, p.x, p.y);
                walk_neighbours(p.x, p.y, width, height, bounds, adjacency_walk, [&](int nx, int ny, int) {
                    if (work.visited_map.item(nx, ny) != 0) return;
                    const MapPosition q(nx, ny);
                    if (joins(p, q, work.visited_map.map())) {
                        work.visited_map.put(1, q);
                        work.queue.push(q);
                    }
                });
            }
        }
    }
}

} // namespace qvk
