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

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "rules/engine/map_neighbours.h"
#include "rules/movement/grid_bounds.h"
#include "rules/movement/movement_cell_facts.h"
#include "rules/movement/movement_range.h"
#include "rules/movement/position_checks.h"
#include "rules/paths/best_first_search.h"
#include "rules/paths/step_key_queue.h"
#include "support/surface_type_ids.h"

namespace qvk {

// A way's key: the search's origin plus the way's cost from the start. Each search takes an origin a band below
// the last one's, so every key an earlier search left in a cell lies above every key of the search under way:
// such a cell is simply not met yet, and a new search clears nothing.
namespace search_keys {
constexpr int64_t band = int64_t(1) << 34;
constexpr int64_t first_origin = int64_t(1) << 62;
constexpr int64_t fresh = INT64_MAX; // a cell no search has met
// A step's key is a cost so far plus a step cost plus a river's charge, each a 32-bit number: within 2^33 of the
// origin either way.
constexpr int64_t reach = int64_t(1) << 33;
} // namespace search_keys

// The kept storage of the searches, by cell of a bordered grid (grid_bounds.h): each cell's facts for the search,
// worked out at its first meeting with the cell, and the search's marks; the open list and the fallback list.
struct PathSearchStorage {
    // What a step onto a cell asks of it beyond its bar, with the search's marks. A cell's bar holds, for a cell
    // met by the search under way, the key of the cheapest way it was reached by, or `unreached()`, or
    // `barred()` for a cell the search may not enter; a key from an earlier search, or `fresh`, for any other
    // (whose facts are that search's). It is kept less the cell's cost, as its step bar, in a hot array of its
    // own (`step_bars`): one load and one compare of the key of the cell left refuse a step onto a cell seen
    // before by a way no cheaper, or barred, and the refused steps of a taking read few cache lines.
    struct Cell {
        uint8_t marks = 0;
        int8_t type_id = 0; // the tile's surface and crossings, as in CellFacts
        uint8_t land_exits = 0;
        uint8_t sea_entries = 0;
        int32_t cost = 0;            // what a step onto the cell costs from any side; the least of its sides
                                     // when it is `sided`
        int32_t target_distance = 0; // the straight walk to the target, in steps
        int32_t predecessor = 0;     // the cell it was reached from last
    };
    static constexpr uint8_t enterable = 1;   // the search may enter the cell at all
    static constexpr uint8_t on_fallback = 2; // stands on the fallback list
    static constexpr uint8_t clear = 4;       // holds no unit that keeps the search's record filter off it
    static constexpr uint8_t sided = 8;       // a road or a river makes a step's cost depend on the side crossed:
                                              // its costs are in `sides`
    // A cell's ground as a search meets it, laid from the kept tile facts once a version of them, so that a
    // meeting reads one record: what entering costs, the shape, and the sides of its road and its river.
    struct Ground {
        int32_t cost = 0;    // what entering the cell costs
        int32_t terrain = 0; // and what its terrain adds (0 for nothing)
        uint8_t kind = 0;    // its kind, land exits and sea entries, as in its TileFact
        uint8_t land_exits = 0;
        uint8_t sea_entries = 0;
        uint8_t road_exits = 0;  // the sides its road leads to (0 for none)
        bool river = false;      // a river stands on it
        uint8_t river_sides = 0; // the sides the river runs along (no step reads the bits beyond the eight sides)
        bool plain = false;      // no terrain cost, road or river: the most common cell
    };
    GridBounds bounds;
    std::vector<Cell> cells;
    std::vector<int64_t> step_bars; // by cell: its bar less its cost
    std::vector<Ground> ground;     // by cell of the grid, laid from the kept tile facts of `ground_version`
    uint64_t ground_version = 0;    // none is 0
    std::vector<CellFacts> sides;   // by cell: the costs of the sided cells met
    std::vector<MovementRange::Cell> positions; // by cell: its place on the map
    std::vector<int32_t> map_indices;           // by cell: its map index (y * width + x)
    int64_t origin = search_keys::first_origin; // the key of the start in the search under way
    StepKeyQueue open;
    std::vector<int32_t> fallback; // first listed, first taken from fallback_head
    size_t fallback_head = 0;

    int64_t barred() const { return origin - search_keys::reach; }
    int64_t unreached() const { return origin + INT32_MAX; } // a way that costs as much is refused too
    // Every step bar the search under way writes lies below this (a bar up to unreached() less a 32-bit cost),
    // every earlier one above it (an earlier search's bar lies at least a band less its reach above the origin).
    int64_t met_limit() const { return origin + (int64_t(1) << 32); }

    // A new search over a map of that size.
    void start(int32_t width, int32_t height);
};

// The searches' storage, made by the first search.
inline PathSearchStorage& storage_of(BestFirstWork& work)
{
    if (!work.storage) work.storage.reset(new PathSearchStorage);
    return *work.storage;
}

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

// The costs of a cell with a road or a river, kept by side. Few cells have one: kept out of line, so that the
// common meeting assembles no copy of its facts.
__attribute__((noinline)) inline void keep_sides(const CellFacts& facts, int32_t number, PathSearchStorage& work,
                                                 PathSearchStorage::Cell& cell)
{
    cell.marks |= PathSearchStorage::sided;
    work.sides[size_t(number)] = facts;
    cell.cost = facts.base_cost + std::min(facts.cancellable, 0) +
                (facts.river_edge != 0 ? std::min(facts.river_charge, 0) : 0);
}

// The search's marks and step facts of a cell from the facts of the cell alone: a step onto it costs the
// same from every side unless a road or a river on it says otherwise; then its cost is the least a step onto it
// can cost, and only a step that this least cost lets past the revisit test works out its side's cost.
inline void take_step_facts(const CellFacts& facts, int32_t number, PathSearchStorage& work,
                            PathSearchStorage::Cell& cell)
{
    cell.type_id = facts.type_id;
    cell.land_exits = facts.land_exits;
    cell.sea_entries = facts.sea_entries;
    cell.cost = facts.base_cost + facts.cancellable;
    if ((facts.road_edge != 0 && facts.cancellable != 0) || facts.river_edge != 0)
        keep_sides(facts, number, work, cell);
}

// How a search fills the cells it meets: full(number, cell, at) any cell; quick(number, cell, at) the same for a
// cell that common(number) admits, made without calls, so that the common meeting sets up no frame of its own.
template <class Common, class Quick, class Full>
struct CellFill {
    Common common;
    Quick quick;
    Full full;
};

// fill.full(number, cell, at) works out the facts and the `enterable`, `clear` and `sided` marks of a cell of
// the map the first time the search meets it (fill.quick those of a common cell), fill_start(number, cell, at)
// those of the start: at sea (`water_rules`) the coastline of the cell entered bars a step, over land that of the
// cell left. The edges go into `edges`, in the order of the takings.
template <NeighbourBounds bounds, bool water_rules, class FillStart, class Fill>
__attribute__((flatten)) void run_best_first_search(BestFirstWork& kept, int32_t width, int32_t height,
                                                    const MapPosition& start, const MapPosition& target,
                                                    FillStart&& fill_start, Fill&& fill, MovementRange& edges)
{
    using Cell = PathSearchStorage::Cell;
    PathSearchStorage& work = storage_of(kept);
    kept.takings = 0;
    using TileKind = TypeIdConstants;
    static_assert(bounds == NeighbourBounds::playable || bounds == NeighbourBounds::convoy_route);
    work.start(width, height);
    edges.reset(width, height);
    const CellGrid& grid = work.bounds.grid;
    Cell* const cells = work.cells.data();
    int64_t* const step_bars = work.step_bars.data();
    const int64_t origin = work.origin, barred = work.barred(), unreached = work.unreached();
    const int64_t met_limit = work.met_limit();
    // The grid's differences between neighbours, as wide as a pointer's.
    std::array<std::array<ptrdiff_t, 8>, 2> differences;
    for (size_t parity = 0; parity < 2; ++parity)
        for (size_t direction = 0; direction < 8; ++direction)
            differences[parity][direction] = grid.step[parity][direction];
    // A cell's bar, from its step bar and its cost.
    auto bar_of = [=](int32_t number) __attribute__((always_inline))
    {
        return step_bars[size_t(number)] + cells[size_t(number)].cost;
    };
    auto set_bar = [=](int32_t number, int64_t bar) __attribute__((always_inline))
    {
        step_bars[size_t(number)] = bar - cells[size_t(number)].cost;
    };
    // A cell met for the first time gets its facts (once a cell: kept out of the walk), and the step bar the
    // meeting gives back. The meetings hold copies of what they read (the fill holds references), so that one
    // load reaches each.
    const MovementRange::Cell* const positions = work.positions.data();
    auto meet_with = [=](int32_t number, auto& filler) __attribute__((always_inline))
    {
        Cell& cell = cells[size_t(number)];
        cell.marks = 0;
        cell.cost = 0;
        filler(number, cell, positions[size_t(number)]);
        const int64_t step_bar = ((cell.marks & PathSearchStorage::enterable) != 0 ? unreached : barred) - cell.cost;
        step_bars[size_t(number)] = step_bar;
        return step_bar;
    };
    auto meet = [=](int32_t number) __attribute__((noinline)) { return meet_with(number, fill.full); };
    // A cell outside the search's bounds that a step from inside them meets is barred, its facts not worked out,
    // as a walk from inside the bounds never enters it: a search from inside its bounds never takes a cell
    // outside them. One from a cell outside them (a start on the frame of the map) walks from there by the map's
    // own bound tests and tests the bounds of every step from inside them, as the bounds' own walk does.
    const GridBounds* const limits = &work.bounds;
    auto meet_inside = [=](int32_t number) __attribute__((noinline))
    {
        auto stay_barred = [](int32_t, Cell&, MovementRange::Cell) {};
        if (!limits->inside(bounds, number)) return meet_with(number, stay_barred);
        if (fill.common(number)) return meet_with(number, fill.quick);
        return meet(number);
    };

    check_on_map(width, height, start);
    const int32_t first = grid.cell(start.x, start.y);
    const int32_t last =
        target.x >= 0 && target.x < width && target.y >= 0 && target.y < height ? grid.cell(target.x, target.y) : -1;
    meet_with(first, fill_start);
    cells[size_t(first)].predecessor = first;
    set_bar(first, origin);
    work.open.push(0, first);

    auto search = [&](auto start_inside) {
        for (;;) {
            int32_t current;
            if (!work.open.empty()) {
                current = work.open.pop();
            } else if (work.fallback_head != work.fallback.size()) {
                current = work.fallback[work.fallback_head++];
                cells[size_t(current)].marks &= uint8_t(~PathSearchStorage::on_fallback);
            } else {
                break;
            }
            ++kept.takings;
            Cell& c = cells[size_t(current)];
            const int64_t key = bar_of(current);
            const Cell& predecessor = cells[size_t(c.predecessor)];
            if ((c.marks & predecessor.marks & PathSearchStorage::clear) != 0) {
                // Every cell the search takes lies on the map.
                edges.add_on_map(work.positions[size_t(c.predecessor)], work.positions[size_t(current)],
                                 float(int32_t(key - origin)), size_t(work.map_indices[size_t(current)]));
            }
            if (current == last) break;

            // A start the search may not enter is never entered again.
            if (current == first && (c.marks & PathSearchStorage::enterable) == 0) set_bar(current, barred);
            const int32_t distance = c.target_distance;
            // What the cell left decides of the steps: over land the sides a step may leave it by, at sea whether
            // it is water; and a river on it that a step across costs.
            const uint32_t land_open = c.type_id == type_id_index(TileKind::water) ? 0xFFu : c.land_exits;
            const bool from_water = c.type_id == type_id_index(TileKind::water);
            uint32_t river_sides = 0;
            int32_t river_charge = 0;
            if ((c.marks & PathSearchStorage::sided) != 0) {
                const CellFacts& sides = work.sides[size_t(current)];
                river_sides = uint32_t(sides.river_edge);
                river_charge = sides.river_charge;
            }
            // The step onto the cell `difference` from the cell left, inlined into each of the walk's eight unrolled
            // steps: a call per neighbour would cost as much as the step itself. `coastline`: a coastline may bar a
            // step (over land from a cell that bars a side, at sea from water); `river`: a river on the cell left
            // costs a step across; meet_cell(n) gives a cell not met yet its facts and its step bar.
            int64_t* const bars_around = step_bars + current;
            auto step = [&](ptrdiff_t difference, int direction, auto coastline, auto river, auto& meet_cell)
                __attribute__((always_inline))
            {
                const int32_t crossing = river && ((river_sides >> direction) & 1) != 0 ? river_charge : 0;
                // Most steps are refused by the least they can cost (the cell's bar less its cost), before anything
                // else is read of the cell.
                int64_t bar = bars_around[difference];
                if (key + crossing >= bar) return;
                const int32_t n = current + int32_t(difference);
                // A cell the search has not met lets every step past its bar: it gets its facts and is asked again.
                if (bar >= met_limit) {
                    bar = meet_cell(n);
                    if (key + crossing >= bar) return;
                }
                Cell& to = cells[size_t(n)];
                int64_t reached = key + to.cost + crossing;
                if ((to.marks & PathSearchStorage::sided) != 0) {
                    reached = key + sided_entry_cost(work.sides[size_t(n)], direction) + crossing;
                    if (reached >= bar + to.cost) return;
                }
                if (coastline) {
                    // At sea only water and coasts are ever entered: any other cell is barred anyway.
                    if (water_rules
                            ? ((to.sea_entries >> direction) & 1) == 0
                            : to.type_id == type_id_index(TileKind::land) && ((land_open >> direction) & 1) == 0)
                        return;
                }
                const int32_t cost = int32_t(reached - key);
                const bool queue = to.target_distance < distance;
                // A cell listed again keeps its place.
                if (!queue && (to.marks & PathSearchStorage::on_fallback) == 0) {
                    work.fallback.push_back(n);
                    to.marks |= PathSearchStorage::on_fallback;
                }
                step_bars[size_t(n)] = reached - to.cost;
                to.predecessor = current;
                if (queue) work.open.push(cost, n);
            };
            // A search from inside its bounds takes no cell outside them.
            const bool inside = start_inside || work.bounds.inside(bounds, current);
            // The neighbours' cells by their difference from the cell left, in the adjacency order.
            const std::array<ptrdiff_t, 8>& numbers = differences[size_t(current & 1)];
            auto walk = [&](auto coastline, auto river) {
                if (inside) {
#pragma GCC unroll 8
                    for (int k = 0; k < 8; ++k) {
                        const int direction = adjacency_walk[size_t(k)];
                        const ptrdiff_t difference = numbers[size_t(direction)];
                        const int32_t to = current + int32_t(difference);
                        if (start_inside) {
                            // No convoy route enters row 0 of an even column by a step north.
                            if (bounds == NeighbourBounds::convoy_route && direction == 0 &&
                                (work.bounds.marks[size_t(to)] & GridBounds::north_barred) != 0)
                                continue;
                            step(difference, direction, coastline, river, meet_inside);
                        } else {
                            if (!work.bounds.enters(bounds, to, direction)) continue;
                            step(difference, direction, coastline, river, meet);
                        }
                    }
                    return;
                }
                walk_neighbours(grid.x_of(current), grid.y_of(current), width, height, bounds, adjacency_walk,
                                [&](int nx, int ny, int direction) {
                                    step(grid.cell(nx, ny) - current, direction, coastline, river, meet);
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
