// The one frame of the movement floods: breadth-first from the start, a cell queued again whenever a strictly
// cheaper route to it turns up. Each flood passes in how it works out a cell's facts and what it records;
// they are taken as any callable (a lambda is inlined), never as std::function. Included only by the floods'
// own source files.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rules/movement/movement_flood.h"
#include "rules/movement/movement_range.h"
#include "rules/movement/position_checks.h"
#include "support/failure.h"

namespace qvk {

// Runs the flood from `start` and fills `range` with one entry a taking that records(p) admits. The
// pre-marked cells count as visited with 0 points, so no step of cost 0 or more enters them.
// fill(cell, p, facts) works out the facts of the grid's cell at p the first time the flood meets it; a step
// costs step_cost_between the two cells' facts. A step onto a cell the unit may enter goes through when the
// coastline on the side crossed lets it (side_crossable, under the water rules or the land rules), the points on
// arrival stay within `most_points`, and the cell is not visited yet or visited with more points. With step
// costs of 0 or more no cell is queued more than most_points + 1 times; campaign costs below zero could make the
// flood run for ever, and it fails instead.
// Everything the flood calls is inlined into it (the rules of a cell are a few loads and compares each, and a
// call apiece would cost more than they do), but for the meeting of a new cell, which is kept out of the walk.
template <bool water_rules, class Fill, class Records>
__attribute__((flatten)) void run_movement_flood(MovementFloodWork& work, int32_t width, int32_t height,
                                                 const MapPosition& start, std::span<const MapPosition> pre_marked,
                                                 int32_t most_points, Fill&& fill, Records&& records,
                                                 MovementRange& range)
{
    using Cell = MovementFloodWork::Cell;
    using TileKind = TypeIdConstants;
    work.start(width, height);
    range.reset(width, height);
    const CellGrid& grid = work.bounds.grid;
    Cell* const cells = work.cells.data();
    const uint32_t stamp = work.stamp;
    const int64_t unvisited_limit = most_points;
    const int64_t marked_limit = std::min<int64_t>(most_points, -1);
    // The coastline bars a step when the cell left and the cell entered both have a bit of the direction:
    // over land a step into land from a cell not at sea through a closed side of the cell left; at sea a step
    // from the water into a cell not of land through a side closed to ships.
    auto barring_of_cell_entered = [](const CellFacts& facts) -> uint8_t {
        if constexpr (water_rules) return facts.type_id != TileKind::land ? uint8_t(~facts.sea_entries) : 0;
        return facts.type_id == TileKind::land ? 0xFF : 0;
    };
    auto barring_of_cell_left = [](const CellFacts& facts) -> uint8_t {
        if constexpr (water_rules) return facts.type_id == TileKind::water ? 0xFF : 0;
        return facts.type_id != TileKind::water ? uint8_t(~facts.land_exits) : 0;
    };
    auto pre_marked_cell = [&](int32_t x, int32_t y) {
        for (const MapPosition& marked : pre_marked)
            if (marked.x == x && marked.y == y) return true;
        return false;
    };
    // A cell met for the first time, one step in `direction` from (x, y), gets its facts: once a cell, kept
    // out of the walk, with everything it calls inlined into it.
    auto meet = [&](int32_t q, int32_t from_x, int32_t from_y, int direction) __attribute__((noinline, flatten))
    {
        const NeighbourOffset offset = neighbour_offset(from_x, direction);
        const int32_t x = from_x + offset.dx, y = from_y + offset.dy;
        // Worked out in a local before the kept cell is written, so that the compiler keeps it in registers:
        // each byte-sized store into the cell would make it read every pointer of the rules again.
        CellFacts facts;
        fill(q, MapPosition(x, y), facts);
        const int64_t limit = !facts.enterable        ? MovementFloodWork::closed
                              : pre_marked_cell(x, y) ? marked_limit
                                                      : unvisited_limit;
        Cell& cell = cells[q];
        cell.stamp = stamp;
        cell.records = -1;
        cell.points = 0;
        cell.facts = facts;
        cell.filled = true;
        cell.barred = barring_of_cell_entered(facts);
        cell.limit = limit;
    };
    for (const MapPosition& marked : pre_marked) check_on_map(width, height, marked);
    check_on_map(width, height, start);
    const int32_t first = grid.cell(start.x, start.y);
    Cell& start_cell = cells[first];
    start_cell.stamp = stamp;
    start_cell.filled = false;
    start_cell.records = -1;
    start_cell.points = 0;
    start_cell.from_x = start.x;
    start_cell.from_y = start.y;
    work.queue.push_back({first, start.x, start.y});

    const int64_t take_limit = int64_t(width) * height * (int64_t(most_points > 0 ? most_points : 0) + 2) + 1;
    int64_t taken = 0;
    while (work.queue_head != work.queue.size()) {
        const MovementFloodWork::Queued taking = work.queue[work.queue_head++];
        if (++taken > take_limit)
            throw Failure("The movement costs of the campaign fall below zero: the movement flood never ends.");
        const int32_t p = taking.cell, x = taking.x, y = taking.y;
        Cell& from = cells[p];
        if (!from.filled) {
            // The start: met before the flood, its facts worked out when taken.
            CellFacts facts;
            fill(p, MapPosition(x, y), facts);
            from.facts = facts;
            from.filled = true;
            from.barred = barring_of_cell_entered(from.facts);
            from.limit = from.facts.enterable ? marked_limit : MovementFloodWork::closed;
        }
        const int32_t points = from.points;
        if (from.records < 0) from.records = records(MapPosition(x, y)) ? 1 : 0;
        if (from.records)
            range.add(MovementRange::Cell{from.from_x, from.from_y}, MovementRange::Cell{x, y}, float(points));
        const uint8_t bars = barring_of_cell_left(from.facts);
        // The walk, without the coastline's test when the cell left bars no direction (most land cells).
        auto walk = [&]<bool barring>() __attribute__((always_inline))
        {
            auto visit = [&](int32_t q, int direction) __attribute__((always_inline))
            {
                Cell& to = cells[q];
                if (to.stamp != stamp) meet(q, x, y, direction);
                if constexpr (barring)
                    if ((bars & to.barred) & (1u << direction)) return;
                const int64_t reached = int64_t(points) + step_cost_between(from.facts, to.facts, direction);
                if (reached > to.limit) return;
                to.limit = reached - 1;
                to.points = int32_t(reached);
                to.from_x = x;
                to.from_y = y;
                const NeighbourOffset offset = neighbour_offset(x, direction);
                work.queue.push_back({q, x + offset.dx, y + offset.dy});
            };
            if (work.bounds.inside(NeighbourBounds::playable, p)) {
                const uint8_t* marks = work.bounds.marks.data();
                // Inlined into each of the walk's eight unrolled steps: a call per neighbour would cost as much
                // as the step itself. (A cell outside these bounds may have been met by a walk from the frame.)
                walk_grid_neighbours<adjacency_walk>(
                    grid, p, [&](int32_t q, int direction) __attribute__((always_inline)) {
                        if ((marks[q] & GridBounds::playable) == 0) return;
                        visit(q, direction);
                    });
            } else {
                walk_neighbours(x, y, width, height, NeighbourBounds::playable, adjacency_walk,
                                [&](int nx, int ny, int direction) { visit(grid.cell(nx, ny), direction); });
            }
        };
        if (bars == 0)
            walk.template operator()<false>();
        else
            walk.template operator()<true>();
    }
}

} // namespace qvk
