// The one frame of the movement floods: breadth-first from the start, a cell queued again whenever a strictly
// cheaper route to it turns up. Each flood passes in how it works out a cell's facts and what it records;
// they are taken as any callable (a lambda is inlined), never as std::function. Included only by the floods'
// own source files.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "rules/movement/movement_flood.h"
#include "rules/movement/movement_range.h"
#include "rules/movement/position_checks.h"
#include "support/failure.h"

namespace qvk {

// What the kept ground tells of a step onto a cell before the flood meets the cell: the least it can cost (the
// ground's least step plus `floor`, which lies below every other charge a step may pay), and whether the cell's
// kind alone closes it (a bit of `closed_kinds` by kind). The walk refuses a step onto a new cell that is
// closed so, or that would arrive beyond the unit's points even at that least, without working out the cell's
// facts: most cells met at the edge of a range are met only to find them too dear. Without kept ground every
// cell is met.
struct GroundBound {
    const KeptTileFacts::Ground* ground = nullptr;
    int64_t floor = 0;
    uint32_t closed_kinds = 0;
};

// Runs the flood from `start` and fills `range` with one entry a taking that records(p) admits. The
// pre-marked cells count as visited with 0 points, so no step of cost 0 or more enters them.
// fill(cell, x, y, index, facts) works out the facts of the grid's cell at (x, y), map index `index`, the first
// time the flood meets it; a step costs step_cost_between the two cells' facts. A step onto a cell the unit may
// enter goes through when the coastline on the side crossed lets it (side_crossable, under the water rules or
// the land rules), the points on arrival stay within `most_points`, and the cell is not visited yet or visited
// with more points (a new cell that `bound` refuses is not met at all). With step costs of 0 or more no cell
// is queued more than most_points + 1 times; campaign costs below zero could make the flood run for ever, and
// it fails instead.
//
// The walk from a cell of the playable area compares each neighbour's gate with the taking's key
// (movement_flood.h) and does no more for a step refused there: most steps of a flood go back to cells
// already taken. A step that passes meets the cell first when it is new, and is worked out in full when its
// cost or the coastline depends on the side crossed; the cell left is walked step by step in full when a step
// off it may pay a river or meet its coastline.
template <bool water_rules, class Fill, class Records>
__attribute__((flatten)) void run_movement_flood(MovementFloodWork& work, int32_t width, int32_t height,
                                                 const MapPosition& start, std::span<const MapPosition> pre_marked,
                                                 int32_t most_points, GroundBound bound, Fill&& fill, Records&& records,
                                                 MovementRange& range)
{
    using Cell = MovementFloodWork::Cell;
    using TileKind = TypeIdConstants;
    work.start(width, height);
    range.reset(width, height);
    const CellGrid& grid = work.bounds.grid;
    const int32_t stride = grid.stride;
    Cell* const cells = work.cells.data();
    int64_t* const gates = work.gates.data();
    const uint32_t stamp = work.stamp;
    const int64_t base = work.base;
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
    // The gate of a cell of the playable area after its limit changed.
    auto close_gate = [=](int32_t q, const Cell& cell) __attribute__((always_inline))
    {
        if (gates[q] == MovementFloodWork::outside_gate) return;
        gates[q] = cell.limit == MovementFloodWork::closed ? base - MovementFloodWork::closed_gate_below_base
                                                           : base + cell.limit - cell.arrival;
    };
    // The kept cell of newly worked out facts.
    auto settle = [=](int32_t q, const CellFacts& facts, int64_t limit) __attribute__((always_inline))
    {
        Cell& cell = cells[q];
        cell.stamp = stamp;
        cell.records = -1;
        cell.points = 0;
        cell.facts = facts;
        cell.barred = barring_of_cell_entered(facts);
        cell.limit = limit;
        const bool varies = facts.river_edge != 0 || (facts.road_edge != 0 && facts.cancellable != 0);
        cell.special = varies || (water_rules && cell.barred != 0);
        cell.leaves_special = facts.river_edge != 0 || (!water_rules && barring_of_cell_left(facts) != 0);
        // What a step onto the cell costs from the side that costs least (a step off a cell without a river).
        int32_t arrival = facts.base_cost + facts.cancellable;
        if (varies) {
            const CellFacts no_river;
            for (int direction = 0; direction < 8; ++direction)
                arrival = std::min(arrival, step_cost_between(no_river, facts, direction));
        }
        cell.arrival = arrival;
        close_gate(q, cell);
    };
    // The closures below copy what they read (a reference captured is one more load at every use).
    std::vector<MovementFloodWork::Queued>* const queue = &work.queue;
    auto* const fill_facts = &fill;
    // A step that goes through: the cell at (nx, ny) is queued from (x, y) with the points reached.
    auto enter = [=](int32_t q, Cell & to, int64_t reached, int32_t x, int32_t y, int32_t nx, int32_t ny)
        __attribute__((always_inline))
    {
        to.limit = reached - 1;
        to.points = int32_t(reached);
        to.from_x = x;
        to.from_y = y;
        close_gate(q, to);
        queue->push_back({q, nx, ny});
    };
    // The step from the cell `from` at (x, y), left with `points`, onto the grid's cell q in `direction`, worked
    // out in full; a cell met for the first time gets its facts first (once a cell, kept out of the walk, with
    // everything it calls inlined into it).
    auto step = [=](const Cell& from, uint8_t bars, int32_t points, int32_t x, int32_t y, int32_t q, int direction)
        __attribute__((noinline, flatten))
    {
        const NeighbourOffset offset = neighbour_offset(x, direction);
        const int32_t nx = x + offset.dx, ny = y + offset.dy;
        Cell& to = cells[q];
        if (to.stamp != stamp) {
            // Worked out in a local before the kept cell is written, so that the compiler keeps it in registers:
            // each byte-sized store into the cell would make it read every pointer of the rules again.
            CellFacts facts;
            (*fill_facts)(q, nx, ny, size_t(ny) * size_t(width) + size_t(nx), facts);
            bool marked = false;
            for (const MapPosition& cell : pre_marked) marked = marked || (cell.x == nx && cell.y == ny);
            settle(q, facts, !facts.enterable ? MovementFloodWork::closed : marked ? marked_limit : unvisited_limit);
        }
        if ((bars & to.barred) & (1u << direction)) return;
        const int64_t reached = int64_t(points) + step_cost_between(from.facts, to.facts, direction);
        if (reached > to.limit) return;
        enter(q, to, reached, x, y, nx, ny);
    };

    for (const MapPosition& marked : pre_marked) check_on_map(width, height, marked);
    check_on_map(width, height, start);
    const int32_t first = grid.cell(start.x, start.y);
    {
        // The start: its facts worked out first, before any step.
        CellFacts facts;
        fill(first, start.x, start.y, size_t(start.y) * size_t(width) + size_t(start.x), facts);
        settle(first, facts, facts.enterable ? marked_limit : MovementFloodWork::closed);
        Cell& start_cell = cells[first];
        start_cell.from_x = start.x;
        start_cell.from_y = start.y;
    }
    work.queue.push_back({first, start.x, start.y});

    const int64_t beyond = int64_t(most_points) - bound.floor;
    const int64_t take_limit = int64_t(width) * height * (int64_t(most_points > 0 ? most_points : 0) + 2) + 1;
    int64_t taken = 0;
    while (work.queue_head != work.queue.size()) {
        const MovementFloodWork::Queued taking = work.queue[work.queue_head++];
        if (++taken > take_limit)
            throw Failure("The movement costs of the campaign fall below zero: the movement flood never ends.");
        const int32_t p = taking.cell, x = taking.x, y = taking.y;
        Cell& from = cells[p];
        const int32_t points = from.points;
        if (from.records < 0) from.records = records(MapPosition(x, y)) ? 1 : 0;
        if (from.records)
            range.add_on_map(MovementRange::Cell{from.from_x, from.from_y}, MovementRange::Cell{x, y}, float(points),
                             size_t(y) * size_t(width) + size_t(x));
        if (!work.bounds.inside(NeighbourBounds::playable, p)) {
            // A cell on the map's frame (the start): its neighbours by the map's own bound tests.
            const uint8_t bars = barring_of_cell_left(from.facts);
            walk_neighbours(
                x, y, width, height, NeighbourBounds::playable, adjacency_walk,
                [&](int nx, int ny, int direction) { step(from, bars, points, x, y, grid.cell(nx, ny), direction); });
            continue;
        }
        if (from.leaves_special) {
            const uint8_t bars = barring_of_cell_left(from.facts);
            const uint8_t* marks = work.bounds.marks.data();
            walk_grid_neighbours<adjacency_walk>(
                grid, p, [&](int32_t q, int direction) __attribute__((always_inline)) {
                    if ((marks[q] & GridBounds::playable) != 0) step(from, bars, points, x, y, q, direction);
                });
            continue;
        }
        // Every step off the cell costs what the cell entered asks: one compare with its gate, unless it passes.
        const int64_t key = base + points;
        const uint8_t bars = barring_of_cell_left(from.facts);
        auto passed = [&](int32_t q, int direction) __attribute__((always_inline))
        {
            Cell& to = cells[q];
            if (to.stamp != stamp) {
                if (bound.ground) {
                    const KeptTileFacts::Ground& ground = bound.ground[q];
                    if (int64_t(points) + ground.least > beyond || ((bound.closed_kinds >> ground.kind) & 1) != 0)
                        return;
                }
                step(from, bars, points, x, y, q, direction);
                return;
            }
            if (to.special) {
                step(from, bars, points, x, y, q, direction);
                return;
            }
            const NeighbourOffset offset = neighbour_offset(x, direction);
            enter(q, to, int64_t(points) + to.arrival, x, y, x + offset.dx, y + offset.dy);
        };
        auto walk = [&]<int parity>() __attribute__((always_inline))
        {
            const int64_t* const rows[3] = {gates + p - stride, gates + p, gates + p + stride};
            [&]<size_t... k>(std::index_sequence<k...>) __attribute__((always_inline))
            {
                auto try_step = [&]<int direction>() __attribute__((always_inline))
                {
                    constexpr NeighbourOffset offset =
                        parity == 0 ? even_column_offsets[direction] : odd_column_offsets[direction];
                    if (key <= rows[offset.dy + 1][offset.dx]) passed(p + offset.dy * stride + offset.dx, direction);
                };
                (try_step.template operator()<adjacency_walk[k]>(), ...);
            }
            (std::make_index_sequence<8>{});
        };
        if (p & 1)
            walk.template operator()<1>();
        else
            walk.template operator()<0>();
    }
}

} // namespace qvk
