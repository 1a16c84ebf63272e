// The one frame of the path searches: greedy best-first from the start towards the target.
//
// A neighbour the search may enter goes on the open list when it brings the search nearer the target (its
// straight distance to the target is below the current cell's), keyed by the cost of that single step; one
// that does not is set aside on the fallback list, used only when the open list runs dry, one cell at a time.
// The open list gives the smallest key first and, of equal keys, the one queued first; the fallback list is
// first listed, first taken, and a cell listed again keeps its place. A cell seen before is entered again
// only by a cheaper way. Every taking is recorded (if the record filter admits it) as an edge: the cell, the
// cell it was last queued or listed from, and the cost so far. Included only by the searches' own source file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "rules/engine/map_neighbours.h"
#include "rules/movement/movement_range.h"
#include "rules/movement/position_checks.h"
#include "rules/paths/best_first_search.h"

namespace qvk {

// What a step onto a cell with a road or a river (a sided cell) costs in `direction`: the cell, its terrain or
// weather unless a road leads back, and its river on the side crossed. A river of the cell left adds its own.
inline int32_t sided_entry_cost(const CellFacts& to, int direction)
{
    const int back = opposite_direction(direction);
    int32_t cost = to.base_cost;
    if (((to.road_edge >> back) & 1) == 0) cost += to.cancellable;
    if ((to.river_edge >> back) & 1) cost += to.river_charge;
    return cost;
}

// The search's marks and step facts of a cell from the facts of the cell alone: a step onto it costs the
// same from every side unless a road or a river on it says otherwise.
inline void take_step_facts(const CellFacts& facts, int32_t number, BestFirstWork& work, BestFirstWork::Cell& cell)
{
    cell.type_id = facts.type_id;
    cell.land_exits = facts.land_exits;
    cell.sea_entries = facts.sea_entries;
    cell.cost = facts.base_cost + facts.cancellable;
    if ((facts.road_edge != 0 && facts.cancellable != 0) || facts.river_edge != 0) {
        cell.marks |= BestFirstWork::sided;
        work.sides[size_t(number)] = facts;
    }
}

// The frame keeps each cell's revisit test in its `path_cost`, so that one compare refuses a step onto a cell
// seen before by a way no cheaper, and onto a cell the search may not enter at all: a cell queued or taken
// holds its cost from the start, one not yet reached `unreached`, one the search may not enter `barred`.
// (A way that costs `unreached` itself would be refused: no campaign's costs come near it.)
namespace search_cells {
constexpr int32_t unreached = INT32_MAX;
constexpr int32_t barred = INT32_MIN;
} // namespace search_cells

// fill(number, cell, at) works out the facts and the `enterable`, `clear` and `sided` marks of a cell of
// the map the first time the search meets it, fill_start(number, cell, at) those of the start: at sea
// (`water_rules`) the coastline of the cell entered bars a step, over land that of the cell left. The edges go
// into `edges`, in the order of the takings.
template <NeighbourBounds bounds, bool water_rules, class FillStart, class Fill>
__attribute__((flatten)) void run_best_first_search(BestFirstWork& work, int32_t width, int32_t height,
                                                    const MapPosition& start, const MapPosition& target,
                                                    FillStart&& fill_start, Fill&& fill, MovementRange& edges)
{
    using Cell = BestFirstWork::Cell;
    using TileKind = TypeIdConstants;
    using namespace search_cells;
    static_assert(bounds == NeighbourBounds::playable || bounds == NeighbourBounds::convoy_route);
    work.start(width, height);
    edges.reset(width, height);
    const CellGrid& grid = work.bounds.grid;
    Cell* const cells = work.cells.data();
    const uint32_t stamp = work.stamp;
    // The number of a cell from its place in the storage, where a walk by byte offsets reached it.
    auto number_of = [=](const Cell& cell) __attribute__((always_inline)) { return int32_t(&cell - cells); };
    std::array<std::array<ptrdiff_t, 8>, 2> byte_steps;
    for (size_t parity = 0; parity < 2; ++parity)
        for (size_t direction = 0; direction < 8; ++direction)
            byte_steps[parity][direction] = ptrdiff_t(grid.step[parity][direction]) * ptrdiff_t(sizeof(Cell));
    // A cell met for the first time gets its facts (once a cell: kept out of the walk). The meetings hold copies
    // of what they read (the fill holds references), so that one load reaches each.
    const MovementRange::Cell* const positions = work.positions.data();
    auto meet_with = [=](int32_t number, auto& filler) __attribute__((always_inline))
    {
        Cell& cell = cells[size_t(number)];
        cell.stamp = stamp;
        cell.marks = 0;
        cell.cost = 0;
        cell.path_cost = barred;
        filler(number, cell, positions[size_t(number)]);
        if ((cell.marks & BestFirstWork::enterable) != 0) cell.path_cost = unreached;
    };
    auto meet = [=](int32_t number) __attribute__((noinline)) { meet_with(number, fill); };
    // A cell outside the search's bounds that a step from inside them meets is barred, its facts not worked out,
    // as a walk from inside the bounds never enters it: a search from inside its bounds never takes a cell
    // outside them. One from a cell outside them (a start on the frame of the map) walks from there by the map's
    // own bound tests and tests the bounds of every step from inside them, as the bounds' own walk does.
    const GridBounds* const limits = &work.bounds;
    auto meet_inside = [=](int32_t number) __attribute__((noinline))
    {
        auto stay_barred = [](int32_t, Cell&, MovementRange::Cell) {};
        if (limits->inside(bounds, number))
            meet_with(number, fill);
        else
            meet_with(number, stay_barred);
    };

    check_on_map(width, height, start);
    const int32_t first = grid.cell(start.x, start.y);
    const int32_t last =
        target.x >= 0 && target.x < width && target.y >= 0 && target.y < height ? grid.cell(target.x, target.y) : -1;
    meet_with(first, fill_start);
    cells[size_t(first)].marks |= BestFirstWork::visited;
    cells[size_t(first)].predecessor = first;
    cells[size_t(first)].path_cost = 0;
    work.open.push(0, first);

    auto search = [&](auto start_inside) {
        for (;;) {
            // Every cell taken is marked visited already: the start above, any other when it was queued or listed.
            int32_t current;
            if (!work.open.empty()) {
                current = work.open.pop();
            } else if (work.fallback_head != work.fallback.size()) {
                current = work.fallback[work.fallback_head++];
                cells[size_t(current)].marks &= uint8_t(~BestFirstWork::on_fallback);
            } else {
                break;
            }
            ++work.takings;
            Cell& c = cells[size_t(current)];
            const Cell& predecessor = cells[size_t(c.predecessor)];
            if ((c.marks & predecessor.marks & BestFirstWork::clear) != 0) {
                // Every cell the search takes lies on the map.
                const MovementRange::Cell at = work.positions[size_t(current)];
                edges.add_on_map(work.positions[size_t(c.predecessor)], at, float(c.path_cost),
                                 size_t(at.y) * size_t(width) + size_t(at.x));
            }
            if (current == last) break;

            const int32_t cost_so_far = c.path_cost;
            // A start the search may not enter is never entered again.
            if (current == first && (c.marks & BestFirstWork::enterable) == 0) c.path_cost = barred;
            const int32_t distance = c.target_distance;
            // What the cell left decides of the steps: over land the sides a step may leave it by, at sea whether
            // it is water; and a river on it that a step across costs.
            const uint32_t land_open = c.type_id == TileKind::water ? 0xFFu : c.land_exits;
            const bool from_water = c.type_id == TileKind::water;
            uint32_t river_sides = 0;
            int32_t river_charge = 0;
            if ((c.marks & BestFirstWork::sided) != 0) {
                const CellFacts& sides = work.sides[size_t(current)];
                river_sides = uint32_t(sides.river_edge);
                river_charge = sides.river_charge;
            }
            // The step onto n, inlined into each of the walk's eight unrolled steps: a call per neighbour would cost
            // as much as the step itself. `coastline`: a coastline may bar a step (over land from a cell that bars
            // a side, at sea from water); `river`: a river on the cell left costs a step across.
            auto step = [&](Cell & to, int direction, auto coastline, auto river) __attribute__((always_inline))
            {
                int32_t cost = to.cost;
                if ((to.marks & BestFirstWork::sided) != 0)
                    cost = sided_entry_cost(work.sides[size_t(number_of(to))], direction);
                if (coastline) {
                    // At sea only water and coasts are ever entered: any other cell is barred anyway.
                    if (water_rules ? ((to.sea_entries >> direction) & 1) == 0
                                    : to.type_id == TileKind::land && ((land_open >> direction) & 1) == 0)
                        return;
                }
                if (river && ((river_sides >> direction) & 1) != 0) cost += river_charge;
                const int32_t reached = cost_so_far + cost;
                if (reached >= to.path_cost) return;
                const bool queue = to.target_distance < distance;
                // A cell listed again keeps its place.
                if (!queue && (to.marks & BestFirstWork::on_fallback) == 0) {
                    work.fallback.push_back(number_of(to));
                    to.marks |= BestFirstWork::on_fallback;
                }
                to.marks |= BestFirstWork::visited;
                to.path_cost = reached;
                to.predecessor = current;
                if (queue) work.open.push(cost, number_of(to));
            };
            const bool inside = work.bounds.inside(bounds, current);
            // The neighbours' cells by their distance in bytes from the cell left, in the adjacency order.
            const std::array<ptrdiff_t, 8>& offsets = byte_steps[size_t(current & 1)];
            const std::array<int32_t, 8>& numbers = grid.step[size_t(current & 1)];
            auto walk = [&](auto coastline, auto river) {
                if (inside) {
#pragma GCC unroll 8
                    for (int k = 0; k < 8; ++k) {
                        const int direction = adjacency_walk[size_t(k)];
                        Cell& to = *reinterpret_cast<Cell*>(reinterpret_cast<char*>(&c) + offsets[size_t(direction)]);
                        if (start_inside) {
                            // No convoy route enters row 0 of an even column by a step north.
                            if (bounds == NeighbourBounds::convoy_route && direction == 0 &&
                                (work.bounds.marks[size_t(current + numbers[0])] & GridBounds::north_barred) != 0)
                                continue;
                            if (to.stamp != stamp) meet_inside(number_of(to));
                        } else {
                            if (!work.bounds.enters(bounds, current + numbers[size_t(direction)], direction)) continue;
                            if (to.stamp != stamp) meet(number_of(to));
                        }
                        step(to, direction, coastline, river);
                    }
                    return;
                }
                walk_neighbours(grid.x_of(current), grid.y_of(current), width, height, bounds, adjacency_walk,
                                [&](int nx, int ny, int direction) {
                                    const int32_t n = grid.cell(nx, ny);
                                    Cell& to = cells[size_t(n)];
                                    if (to.stamp != stamp) meet(n);
                                    step(to, direction, coastline, river);
                                });
            };
            const bool coastline = water_rules ? from_water : land_open != 0xFFu;
            if (river_sides == 0) {
                if (coastline)
                    walk(std::true_type{}, std::false_type{});
                else
                    walk(std::false_type{}, std::false_type{});
            } else {
                if (coastline)
                    walk(std::true_type{}, std::true_type{});
                else
                    walk(std::false_type{}, std::true_type{});
            }
        }
    };
    if (work.bounds.inside(bounds, first))
        search(std::true_type{});
    else
        search(std::false_type{});
}

} // namespace qvk
