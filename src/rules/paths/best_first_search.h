// The one frame of the path searches: greedy best-first from the start towards the target.
//
// A neighbour that passes the search's queue test (which asks for progress towards the target) goes on the
// open list, keyed by the cost of that single step; one that fails it but passes the list test is set aside
// on the fallback list, used only when the open list runs dry, one cell at a time. The open list gives the
// smallest key first and, of equal keys, the one queued first; the fallback list is first listed, first
// taken, and a cell listed again keeps its place. Every taking is recorded (if the record filter admits it)
// as an edge: the cell, the cell it was last queued or listed from, and the cost so far. Each search passes in
// its own pieces as any callable (a lambda is inlined; pass a FunctionRef where a caller must hide its type).
#pragma once

#include <cstdint>
#include <algorithm>
#include <span>
#include <vector>

#include "rules/engine/flood_work.h"
#include "rules/engine/map_neighbours.h"
#include "rules/movement/movement_range.h"

namespace qvk {

// The kept storage of one search.
struct BestFirstWork {
    struct Queued {
        float key;
        uint64_t order;  // the number of the queueing, which breaks ties of equal keys
        MapPosition position;
        bool operator>(const Queued& other) const
        {
            return key > other.key || (key == other.key && order > other.order);
        }
    };

    WorkMap visited_map;        // 1 where a cell was taken, queued or listed
    WorkMap path_cost_map;      // the cost from the start
    WorkMap fallback_marks;     // 1 while a cell stands on the fallback list
    Map<float> target_distance_map;  // written before it is read, never cleared
    std::vector<int32_t> predecessors;  // cell numbers y * width + x, written before they are read
    std::vector<Queued> open_storage;
    std::vector<MapPosition> fallback;
    size_t fallback_head = 0;
    uint64_t queued = 0;
    int64_t takings = 0;  // how many cells the last search took, for the benchmarks

    void reset(int32_t width, int32_t height)
    {
        visited_map.reset(width, height);
        path_cost_map.reset(width, height);
        fallback_marks.reset(width, height);
        if (target_distance_map.width() != width || target_distance_map.height() != height)
            target_distance_map = Map<float>(width, height);
        predecessors.resize(size_t(width) * size_t(height));
        open_storage.clear();
        fallback.clear();
        fallback_head = 0;
        queued = 0;
        takings = 0;
    }
};

// neighbours: the walk's bounds (NeighbourBounds); step_cost(c, n, direction) → INTEGER;
// queue_test(cost, c, n, work) and list_test(cost, c, n, work) → BOOLEAN; records(c, predecessor) → BOOLEAN;
// distance(a, b) → REAL, the straight distance. The edges go into `edges`, in the order of the takings.
template <class StepCost, class QueueTest, class ListTest, class Records, class Distance>
void run_best_first_search(BestFirstWork& work, int32_t width, int32_t height, NeighbourBounds bounds,
                           const MapPosition& start, const MapPosition& target, StepCost&& step_cost,
                           QueueTest&& queue_test, ListTest&& list_test, Records&& records, Distance&& distance,
                           MovementRange& edges)
{
    using Queued = BestFirstWork::Queued;
    work.reset(width, height);
    edges.reset(width, height);
    // A heap whose front is the smallest key and, of equal keys, the one queued first.
    std::vector<Queued>& open = work.open_storage;
    auto after = [](const Queued& a, const Queued& b) { return a > b; };
    auto push = [&](const Queued& entry) {
        open.push_back(entry);
        std::push_heap(open.begin(), open.end(), after);
    };
    auto number = [width](const MapPosition& p) { return size_t(p.y) * size_t(width) + size_t(p.x); };

    work.target_distance_map.put(distance(start, target), start.x, start.y);
    work.predecessors[number(start)] = int32_t(number(start));
    push({0.0f, work.queued++, start});

    bool taken_any = false;
    MapPosition current;
    while (!(taken_any && current == target) && !(open.empty() && work.fallback_head == work.fallback.size())) {
        if (!open.empty()) {
            std::pop_heap(open.begin(), open.end(), after);
            current = open.back().position;
            open.pop_back();
        } else {
            current = work.fallback[work.fallback_head++];
            work.fallback_marks.put(0, current);
        }
        taken_any = true;
        ++work.takings;
        work.visited_map.put(1, current);
        const int32_t from = work.predecessors[number(current)];
        const MapPosition predecessor(from % width, from / width);
        if (records(current, predecessor))
            edges.add(predecessor, current, float(work.path_cost_map.item(current)));
        if (current == target) break;

        const int32_t cost_so_far = work.path_cost_map.item(current);
        walk_neighbours(current.x, current.y, width, height, bounds, adjacency_walk, [&](int nx, int ny, int direction) {
            const MapPosition n(nx, ny);
            const int32_t cost = step_cost(current, n, direction);
            const bool queue = queue_test(cost, current, n, work);
            if (!queue) {
                if (!list_test(cost, current, n, work)) return;
                // A cell listed again keeps its place.
                if (work.fallback_marks.item(n) == 0) {
                    work.fallback.push_back(n);
                    work.fallback_marks.put(1, n);
                }
            }
            work.visited_map.put(1, n);
            work.path_cost_map.put(cost_so_far + cost, n);
            work.target_distance_map.put(distance(n, target), nx, ny);
            work.predecessors[number(n)] = int32_t(number(current));
            if (queue) push({float(cost), work.queued++, n});
        });
    }
}

} // namespace qvk
