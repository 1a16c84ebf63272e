// The one frame of the path searches: greedy best-first from the start towards the target.
//
// A neighbour the search may enter goes on the open list when it brings the search nearer the target (its
// straight distance to the target is below the current cell's), keyed by the cost of that single step; one
// that does not is set aside on the fallback list, used only when the open list runs dry, one cell at a time.
// The open list gives the smallest key first and, of equal keys, the one queued first; the fallback list is
// first listed, first taken, and a cell listed again keeps its place. A cell seen before is entered again
// only by a cheaper way. Every taking is recorded (if the record filter admits it) as an edge: the cell, the
// cell it was last queued or listed from, and the cost so far. Each search passes in its own pieces as any
// callable (a lambda is inlined). Included only by the searches' own source file.
#pragma once

#include <cstdint>

#include "rules/engine/map_neighbours.h"
#include "rules/movement/movement_range.h"
#include "rules/movement/position_checks.h"
#include "rules/paths/best_first_search.h"

namespace qvk {

// fill(p, facts) works out the facts of a cell on the map the first time the search meets it;
// step_cost(from, to, direction) is the cost of a step between two cells' facts; crossable(from, to,
// direction) whether the step may cross the side between them onto a cell the search may enter;
// records(cell, predecessor) whether a taking is recorded. The edges go into `edges`, in the order of the
// takings.
template <NeighbourBounds bounds, class Fill, class StepCost, class Crossable, class Records>
void run_best_first_search(BestFirstWork& work, int32_t width, int32_t height, const MapPosition& start,
                           const MapPosition& target, Fill&& fill, StepCost&& step_cost, Crossable&& crossable,
                           Records&& records, MovementRange& edges)
{
    using Cell = BestFirstWork::Cell;
    work.start(width, height);
    edges.reset(width, height);
    const CellGrid& grid = work.bounds.grid;
    auto position = [&](int32_t number) { return MapPosition(grid.x_of(number), grid.y_of(number)); };
    // A cell met for the first time gets its facts (once a cell: no need to inline it into the walk).
    auto fill_cell = [&](Cell& cell, const MapPosition& at) {
        cell.facts = PathCellFacts{};
        fill(at, cell.facts);
        cell.filled = true;
    };
    auto met = [&](int32_t number) -> Cell& {
        Cell& cell = work.meet(number);
        if (!cell.filled) fill_cell(cell, position(number));
        return cell;
    };

    check_on_map(width, height, start);
    const int32_t first = grid.cell(start.x, start.y);
    const int32_t last =
        target.x >= 0 && target.x < width && target.y >= 0 && target.y < height ? grid.cell(target.x, target.y) : -1;
    met(first).predecessor = first;
    work.open.push(0, first);

    while (!work.open.empty() || work.fallback_head != work.fallback.size()) {
        int32_t current;
        if (!work.open.empty()) {
            current = work.open.pop();
        } else {
            current = work.fallback[work.fallback_head++];
            work.cells[size_t(current)].on_fallback = false;
        }
        ++work.takings;
        Cell& c = work.cells[size_t(current)];
        c.visited = true;
        const MapPosition here = position(current);
        const Cell& predecessor = work.cells[size_t(c.predecessor)];
        if (records(c.facts, predecessor.facts)) edges.add(position(c.predecessor), here, float(c.path_cost));
        if (current == last) break;

        const int32_t cost_so_far = c.path_cost;
        // The neighbours' positions follow from this cell's, without dividing their numbers by the row.
        const NeighbourOffset* offsets = here.x % 2 == 0 ? even_column_offsets : odd_column_offsets;
        // Inlined into each of the walk's eight unrolled steps: a call per neighbour would cost as much as the
        // step itself.
        work.bounds.walk<bounds>(
            current, [&](int32_t n, int direction) __attribute__((always_inline)) {
                Cell& to = work.meet(n);
                if (!to.filled)
                    fill_cell(to, MapPosition(here.x + offsets[direction].dx, here.y + offsets[direction].dy));
                if (!to.facts.cell.enterable || !crossable(c.facts.cell, to.facts.cell, direction)) return;
                const int32_t cost = step_cost(c.facts.cell, to.facts.cell, direction);
                if (to.visited && cost_so_far + cost >= to.path_cost) return;
                const bool queue = to.facts.target_distance < c.facts.target_distance;
                // A cell listed again keeps its place.
                if (!queue && !to.on_fallback) {
                    work.fallback.push_back(n);
                    to.on_fallback = true;
                }
                to.visited = true;
                to.path_cost = cost_so_far + cost;
                to.predecessor = current;
                if (queue) work.open.push(cost, n);
            });
    }
}

} // namespace qvk
