// The one frame of the movement floods: breadth-first from the start, a cell queued again whenever a strictly
// cheaper route to it turns up. Each flood passes in how it works out a cell's facts, its step cost, its step
// test and what it records; they are called for every neighbour, so they are taken as any callable (a lambda
// is inlined), never as std::function. Included only by the floods' own source files.
#pragma once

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
// pre-marked cells count as visited with 0 points, so no step of cost 0 or more enters them. fill(p, facts)
// works out the facts of a cell on the map the first time the flood meets it; step_cost(from, to, direction)
// is the cost of a step between two cells' facts, allowed(from, to, direction, reached) the step test on the
// facts of a step onto a cell the unit may enter, with `reached` the points on arrival (the flood itself then
// lets the step through onto a cell not visited, or visited with more points). With step costs of 0 or more
// and the step test's rule that points never exceed `most_points`, no cell is queued more than
// most_points + 1 times; campaign costs below zero could make the flood run for ever, and it fails instead.
template <class Fill, class StepCost, class Allowed, class Records>
void run_movement_flood(MovementFloodWork& work, int32_t width, int32_t height, const MapPosition& start,
                        std::span<const MapPosition> pre_marked, int32_t most_points, Fill&& fill, StepCost&& step_cost,
                        Allowed&& allowed, Records&& records, MovementRange& range)
{
    using Cell = MovementFloodWork::Cell;
    work.start(width, height);
    range.reset(width, height);
    const CellGrid& grid = work.bounds.grid;
    // A cell met for the first time gets its facts (once a cell: no need to inline it into the walk).
    auto fill_cell = [&](Cell& cell, const MapPosition& position) {
        cell.facts = CellFacts{};
        fill(position, cell.facts);
        cell.filled = true;
    };
    for (const MapPosition& marked : pre_marked) {
        check_on_map(width, height, marked);
        work.meet(grid.cell(marked.x, marked.y)).visited = true;
    }
    check_on_map(width, height, start);
    const int32_t first = grid.cell(start.x, start.y);
    work.meet(first).predecessor = first;
    work.queue.push_back(first);

    const int64_t take_limit = int64_t(width) * height * (int64_t(most_points > 0 ? most_points : 0) + 2) + 1;
    int64_t taken = 0;
    while (work.queue_head != work.queue.size()) {
        const int32_t p = work.queue[work.queue_head++];
        if (++taken > take_limit)
            throw Failure("The movement costs of the campaign fall below zero: the movement flood never ends.");
        const MapPosition here(grid.x_of(p), grid.y_of(p));
        Cell& from = work.meet(p);
        if (!from.filled) fill_cell(from, here);
        from.visited = true;
        const int32_t points = from.points;
        if (from.records < 0) from.records = records(here) ? 1 : 0;
        if (from.records) {
            const int32_t before = from.predecessor;
            range.add(MapPosition(grid.x_of(before), grid.y_of(before)), here, float(points));
        }
        // The neighbours' positions follow from this cell's, without dividing their numbers by the row.
        const NeighbourOffset* offsets = here.x % 2 == 0 ? even_column_offsets : odd_column_offsets;
        // Inlined into each of the walk's eight unrolled steps: a call per neighbour would cost as much as the
        // step itself.
        work.bounds.walk<NeighbourBounds::playable>(
            p, [&](int32_t q, int direction) __attribute__((always_inline)) {
                Cell& to = work.meet(q);
                if (!to.filled)
                    fill_cell(to, MapPosition(here.x + offsets[direction].dx, here.y + offsets[direction].dy));
                if (!to.facts.enterable) return;
                const int32_t reached = points + step_cost(from.facts, to.facts, direction);
                if (!allowed(from.facts, to.facts, direction, reached)) return;
                if (to.visited && reached >= to.points) return;
                to.visited = true;
                to.points = reached;
                to.predecessor = p;
                work.queue.push_back(q);
            });
    }
}

} // namespace qvk
