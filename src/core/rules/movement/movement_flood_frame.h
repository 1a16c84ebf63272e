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
#include "support/surface_type_ids.h"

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

// Runs the flood from `start` and fills `range` with one entry a taking of a listed cell: with `listed` 1 every
// cell is listed, with 0 none, with -1 those records(p) admits, asked at a cell's first taking. The
// pre-marked cells count as visited with 0 points, so no step of cost 0 or more enters them.
// fill(cell, x, y, index, facts) works out the facts of the grid's cell at (x, y), map index `index`, the first
// time the flood meets it; a step costs step_cost_between the two cells' facts. A step onto a cell the unit may
// enter goes through when the coastline on the side crossed lets it (side_crossable, under the water rules or
// the land rules), the points on arrival stay within `most_points`, and the cell is not visited yet or visited
// with more points (a new cell that `bound` refuses is not met at all). With step costs of 0 or more no cell
// is queued more than most_points + 1 times; campaign costs below zero could make the flood run for ever, and
// it fails instead.
//
// With a `plain_mark` (not 0) the plain cells the flood meets keep that mark with their facts, and a cell that
// holds it already is taken up as the earlier flood left it: the caller gives a mark only while nothing a plain
// cell's facts depend on changed (MovementFloodWork::plain_mark_for), and keeps the key once the flood is done.
// Every flood drops the kept key as it starts.
//
// The walk from a cell of the playable area compares each neighbour's gate with the taking's key
// (movement_flood.h) and does no more for a step refused there: most steps of a flood go back to cells
// already taken. A step that passes meets the cell first when it is new, is refused over land when the
// coastline of the cell left bars it, and is worked out in full when its cost or the coastline at sea depends
// on the side crossed; the cell left is walked step by step in full when a step off it may pay a river.
template <bool water_rules, class Fill, class Plain, class Records>
__attribute__((flatten)) void run_movement_flood(MovementFloodWork& work, int32_t width, int32_t height,
                                                 const MapPosition& start, std::span<const MapPosition> pre_marked,
                                                 int32_t most_points, GroundBound bound, uint16_t plain_mark,
                                                 int8_t listed, Fill&& fill, Plain&& plain, Records&& records,
                                                 MovementRange& range)
{
    using Cell = MovementFloodWork::Cell;
    using TileKind = TypeIdConstants;
    work.plain_key.reset();
    // Plain cells are met only in floods that mark no cell beforehand.
    const uint16_t reused_mark = pre_marked.empty() ? plain_mark : 0;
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
        if constexpr (water_rules)
            return facts.type_id != type_id_index(TileKind::land) ? uint8_t(~facts.sea_entries) : 0;
        return facts.type_id == type_id_index(TileKind::land) ? 0xFF : 0;
    };
    auto barring_of_cell_left = [](const CellFacts& facts) -> uint8_t {
        if constexpr (water_rules) return facts.type_id == type_id_index(TileKind::water) ? 0xFF : 0;
        return facts.type_id != type_id_index(TileKind::water) ? uint8_t(~facts.land_exits) : 0;
    };
    // The gate of a cell of the playable area after its limit changed.
    auto close_gate = [=](int32_t q, const Cell& cell) __attribute__((always_inline))
    {
        if (gates[q] == MovementFloodWork::outside_gate) return;
        gates[q] = cell.limit == MovementFloodWork::closed ? base - MovementFloodWork::closed_gate_below_base
                                                           : base + cell.limit - cell.arrival;
    };
    // The kept cell of newly worked out facts (worked out in locals first, then written once) under the facts'
    // mark, and its new gate. A cell met from the walk of a cell of the playable area passed its gate, so it is
    // known not to lie outside that area.
    auto settle = [=](int32_t q, MovementRange::Cell at, const CellFacts& facts, int64_t limit, bool may_lie_outside,
                      uint16_t facts_mark) __attribute__((always_inline))
    {
        const bool varies = facts.river_edge != 0 || (facts.road_edge != 0 && facts.cancellable != 0);
        const bool leaves_in_full = facts.river_edge != 0;
        // A cell outside the playable area (the start on the map's frame, and the cells of the frame a walk from
        // there enters) keeps the outside gate.
        const bool on_frame = may_lie_outside && gates[q] == MovementFloodWork::outside_gate;
        // What a step onto the cell costs from the side that costs least (a step off a cell without a river).
        int32_t arrival = facts.base_cost + facts.cancellable;
        if (facts.river_edge == 0) {
            // A road leading back from any side spares the terrain on the steps from there.
            if ((facts.road_edge & 0xFF) != 0) arrival = facts.base_cost + std::min(facts.cancellable, 0);
        } else {
            const CellFacts no_river;
            for (int direction = 0; direction < 8; ++direction)
                arrival = std::min(arrival, step_cost_between(no_river, facts, direction));
        }
        arrival = std::max(arrival, 0); // as step_cost_between: no step costs less than nothing
        Cell& cell = cells[q];
        cell.stamp = stamp;
        cell.walk = uint8_t(
            (varies || (water_rules && barring_of_cell_entered(facts) != 0) ? MovementFloodWork::enter_in_full : 0) |
            (leaves_in_full ? MovementFloodWork::leave_in_full : 0) | (on_frame ? MovementFloodWork::on_frame : 0) |
            (!water_rules && barring_of_cell_left(facts) != 0 ? MovementFloodWork::coastal : 0));
        cell.records = listed;
        cell.facts_mark = facts_mark;
        cell.arrival = arrival;
        cell.at = at;
        cell.limit = limit;
        cell.facts = facts;
        if (on_frame) return MovementFloodWork::outside_gate;
        const int64_t gate = limit == MovementFloodWork::closed ? base - MovementFloodWork::closed_gate_below_base
                                                                : base + limit - arrival;
        gates[q] = gate;
        return gate;
    };
    // The queue: the cells' numbers in the grid, taken from `head`, added at `tail`; its storage grows when full.
    struct Queue {
        std::vector<int32_t>* storage;
        int32_t* cells;
        size_t tail, room;
        void push(int32_t q)
        {
            if (tail == room) [[unlikely]]
                grow();
            cells[tail++] = q;
        }
        __attribute__((noinline)) void grow()
        {
            storage->resize(storage->size() * 2);
            cells = storage->data();
            room = storage->size();
        }
    } queue{&work.queue, work.queue.data(), 0, work.queue.size()};
    Queue* const queued = &queue;
    auto* const fill_facts = &fill;
    auto* const plain_facts = &plain;
    // The first meeting with the grid's cell q at `at` under the full rules: its facts worked out and kept
    // (once a cell, kept out of the walk, with everything it calls inlined into it); it returns the cell's gate.
    auto meet_in_full = [=]<bool may_lie_outside>(int32_t q, MovementRange::Cell at) __attribute__((noinline, flatten))
    {
        // Worked out in a local before the kept cell is written, so that the compiler keeps it in registers: each
        // byte-sized store into the cell would make it read every pointer of the rules again.
        CellFacts facts;
        (*fill_facts)(q, at.x, at.y, size_t(at.y) * size_t(width) + size_t(at.x), facts);
        bool marked = false;
        if (!pre_marked.empty()) [[unlikely]] // most floods mark nothing beforehand
            for (const MapPosition& cell : pre_marked) marked = marked || (cell.x == at.x && cell.y == at.y);
        const int64_t limit = !facts.enterable ? MovementFloodWork::closed : marked ? marked_limit : unvisited_limit;
        return settle(q, at, facts, limit, may_lie_outside, 0);
    };
    // The first meeting with a cell: a plain cell of the playable area (plain(q, x, y, index, facts) fills it)
    // in a few reads, any other under the full rules.
    auto meet = [=]<bool may_lie_outside>(int32_t q, MovementRange::Cell at) __attribute__((noinline, flatten))
    {
        if constexpr (!may_lie_outside) {
            CellFacts facts;
            if (pre_marked.empty() &&
                (*plain_facts)(q, at.x, at.y, size_t(at.y) * size_t(width) + size_t(at.x), facts)) {
                if (facts.enterable) return settle(q, at, facts, unvisited_limit, false, reused_mark);
                // A closed cell refuses every step at its gate: nothing else of it is ever read.
                Cell& cell = cells[q];
                cell.stamp = stamp;
                cell.limit = MovementFloodWork::closed;
                cell.facts.enterable = false;
                cell.facts_mark = reused_mark;
                return gates[q] = base - MovementFloodWork::closed_gate_below_base;
            }
        }
        return meet_in_full.template operator()<may_lie_outside>(q, at);
    };
    // A plain cell an earlier flood of the mark met, met again: what meet gives it, but its facts, walk and
    // arrival, which stay as they were.
    auto meet_again = [=](int32_t q, Cell & cell) __attribute__((always_inline))
    {
        cell.stamp = stamp;
        cell.records = listed;
        if (!cell.facts.enterable) {
            cell.limit = MovementFloodWork::closed;
            return gates[q] = base - MovementFloodWork::closed_gate_below_base;
        }
        cell.limit = unvisited_limit;
        return gates[q] = base + unvisited_limit - cell.arrival;
    };
    // A step that goes through: the cell is queued from `from` with the points reached.
    auto enter = [=](int32_t q, Cell & to, int64_t reached, const Cell& from) __attribute__((always_inline))
    {
        to.limit = reached - 1;
        to.points = int32_t(reached);
        to.from = from.at;
        close_gate(q, to);
        queued->push(q);
    };
    // The step from the cell `from`, left with `points`, onto the grid's cell q in `direction`, worked out in
    // full.
    auto step = [=](const Cell& from, int32_t points, int32_t q, int direction) __attribute__((noinline))
    {
        Cell& to = cells[q];
        if (to.stamp != stamp) {
            const NeighbourOffset offset = neighbour_offset(from.at.x, direction);
            meet.template operator()<true>(q, {from.at.x + offset.dx, from.at.y + offset.dy});
        }
        if ((barring_of_cell_left(from.facts) & barring_of_cell_entered(to.facts)) & (1u << direction)) return;
        const int64_t reached = int64_t(points) + step_cost_between(from.facts, to.facts, direction);
        if (reached > to.limit) return;
        enter(q, to, reached, from);
    };

    for (const MapPosition& marked : pre_marked) check_on_map(width, height, marked);
    check_on_map(width, height, start);
    const int32_t first = grid.cell(start.x, start.y);
    {
        // The start: its facts worked out first, before any step.
        CellFacts facts;
        fill(first, start.x, start.y, size_t(start.y) * size_t(width) + size_t(start.x), facts);
        settle(first, {start.x, start.y}, facts, facts.enterable ? marked_limit : MovementFloodWork::closed, true, 0);
        Cell& start_cell = cells[first];
        start_cell.points = 0;
        start_cell.from = start_cell.at;
    }
    queue.push(first);

    const int64_t beyond = int64_t(most_points) - bound.floor;
    const size_t take_limit = size_t(width) * size_t(height) * (size_t(most_points > 0 ? most_points : 0) + 2) + 1;
    for (size_t head = 0; head != queue.tail; ++head) {
        if (head >= take_limit)
            throw Failure("The movement costs of the campaign fall below zero: the movement flood never ends.");
        const int32_t p = queue.cells[head];
        Cell& from = cells[p];
        const int32_t points = from.points;
        if (from.records < 0) [[unlikely]]
            from.records = records(MapPosition(from.at.x, from.at.y)) ? 1 : 0;
        if (from.records)
            range.add_on_map(from.from, from.at, float(points), size_t(from.at.y) * size_t(width) + size_t(from.at.x));
        // Every step off the cell costs what the cell entered asks: one compare with its gate, unless it passes.
        // Over land a step that passes may still meet the coastline of a coastal cell left; at sea a cell a step
        // may be barred from entering is entered in full.
        const int64_t key = base + points;
        auto passed = [&]<bool coastal>(int32_t q, int direction, int dx, int dy) __attribute__((always_inline))
        {
            Cell& to = cells[q];
            if (to.stamp != stamp && reused_mark != 0 && to.facts_mark == reused_mark) {
                // Met again as an earlier flood left it: its gate is exact, below the one the bound would give.
                if (key > meet_again(q, to)) return;
            } else if (to.stamp != stamp) {
                if (bound.ground) {
                    // A cell refused so keeps a gate that refuses the steps of this flood the bound refuses, at
                    // one compare (it stays not met: a step with fewer points comes back here).
                    const KeptTileFacts::Ground& ground = bound.ground[q];
                    if (((bound.closed_kinds >> ground.kind) & 1) != 0) {
                        gates[q] = base - MovementFloodWork::closed_gate_below_base;
                        return;
                    }
                    if (int64_t(points) + ground.least > beyond) {
                        gates[q] = base + beyond - ground.least;
                        return;
                    }
                }
                if (key > meet.template operator()<false>(q, {from.at.x + dx, from.at.y + dy})) return;
            }
            if (coastal && ((barring_of_cell_left(from.facts) & barring_of_cell_entered(to.facts)) >> direction & 1))
                return;
            if (to.walk & MovementFloodWork::enter_in_full) {
                step(from, points, q, direction);
                return;
            }
            // The gate was base + limit - arrival: the points on arrival are within the limit, and the new gate
            // is base + (points + arrival - 1) - arrival.
            to.limit = int64_t(points) + to.arrival - 1;
            to.points = points + to.arrival;
            to.from = from.at;
            gates[q] = key - 1;
            queue.push(q);
        };
        auto walk = [&]<bool coastal>() __attribute__((always_inline))
        {
            auto walk_column = [&]<int parity>() __attribute__((always_inline))
            {
                const int64_t* const here = gates + p;
                [&]<size_t... k>(std::index_sequence<k...>) __attribute__((always_inline))
                {
                    auto try_step = [&]<int direction>() __attribute__((always_inline))
                    {
                        constexpr NeighbourOffset offset =
                            parity == 0 ? even_column_offsets[direction] : odd_column_offsets[direction];
                        if (key <= here[offset.dy * stride + offset.dx])
                            passed.template operator()<coastal>(p + offset.dy * stride + offset.dx, direction,
                                                                offset.dx, offset.dy);
                    };
                    (try_step.template operator()<adjacency_walk[k]>(), ...);
                }
                (std::make_index_sequence<8>{});
            };
            if (p & 1)
                walk_column.template operator()<1>();
            else
                walk_column.template operator()<0>();
        };
        if (from.walk & (MovementFloodWork::leave_in_full | MovementFloodWork::on_frame | MovementFloodWork::coastal))
            [[unlikely]] {
            if (from.walk & MovementFloodWork::on_frame) {
                // A cell on the map's frame: its neighbours by the map's own bound tests.
                walk_neighbours(
                    from.at.x, from.at.y, width, height, NeighbourBounds::playable, adjacency_walk,
                    [&](int nx, int ny, int direction) { step(from, points, grid.cell(nx, ny), direction); });
            } else if (from.walk & MovementFloodWork::leave_in_full) {
                const uint8_t* marks = work.bounds.marks.data();
                walk_grid_neighbours<adjacency_walk>(
                    grid, p, [&](int32_t q, int direction) __attribute__((always_inline)) {
                        if ((marks[q] & GridBounds::playable) != 0) step(from, points, q, direction);
                    });
            } else {
                // A coastal cell over land: the walk at one compare a step, with the coastline's test.
                walk.template operator()<true>();
            }
            continue;
        }
        walk.template operator()<false>();
    }
}

} // namespace qvk
