// The kept storage of the path searches, by cell of a bordered grid (grid_bounds.h): each cell's facts for the
// search, worked out at its first meeting with the cell, and the search's marks; the open list and the
// fallback list. A cell whose stamp is not the search's is not met yet, so a new search clears nothing. The
// frame of the searches is path_search_frame.h.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/movement/grid_bounds.h"
#include "rules/movement/movement_cell_facts.h"

namespace qvk {

// The open list of the searches: the smallest key first and, of equal keys, the one queued first. The keys
// are the costs of single steps, a narrow range of whole numbers, so each key has a first-in first-out
// bucket of its own and no entry is ever compared with another.
class StepKeyQueue {
public:
    // Empty; the buckets' storage is kept.
    void clear();
    bool empty() const { return size_ == 0; }
    // Fails when the keys queued since the last clear span more than max_span whole numbers.
    void push(int32_t key, int32_t cell);
    int32_t pop();

    static constexpr int32_t max_span = 1 << 16;

private:
    struct Bucket {
        std::vector<int32_t> cells;
        size_t head = 0;
    };
    std::vector<Bucket> buckets_; // bucket i holds the cells of key base_ + i
    int32_t base_ = 0;
    size_t front_ = 0; // no bucket before it holds a cell
    size_t size_ = 0;
};

// What a search knows of a cell entered: the tests and costs of the cell alone, as for a movement flood
// (`cell.enterable`: the search may enter it at all), whether a taking of it or from it is recorded, and its
// straight distance to the target.
struct PathCellFacts {
    CellFacts cell;
    bool clear = true; // holds no unit that keeps the search's record filter off it
    float target_distance = 0.0f;
};

struct BestFirstWork {
    struct Cell {
        uint32_t stamp = 0;       // the search that met the cell; the fields below are that search's
        bool filled = false;      // the facts are worked out
        bool visited = false;     // taken, queued or listed
        bool on_fallback = false; // stands on the fallback list
        int32_t path_cost = 0;    // the cost from the start of the way it was reached by last
        int32_t predecessor = 0;  // the cell it was reached from last
        PathCellFacts facts;
    };
    GridBounds bounds;
    std::vector<Cell> cells;
    uint32_t stamp = 0;
    StepKeyQueue open;
    std::vector<int32_t> fallback; // first listed, first taken from fallback_head
    size_t fallback_head = 0;
    int64_t takings = 0; // how many cells the last search took, for the benchmarks

    // A new search over a map of that size.
    void start(int32_t width, int32_t height)
    {
        bounds.start(width, height);
        restart_stamps(cells, bounds.grid.count, stamp);
        open.clear();
        fallback.clear();
        fallback_head = 0;
        takings = 0;
    }
    // The cell, met by the search under way.
    Cell& meet(int32_t cell)
    {
        Cell& c = cells[size_t(cell)];
        if (c.stamp != stamp) {
            c.stamp = stamp;
            c.filled = c.visited = c.on_fallback = false;
            c.path_cost = 0;
        }
        return c;
    }
};

} // namespace qvk
