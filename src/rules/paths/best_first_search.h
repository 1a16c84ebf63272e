// The kept storage of the path searches, by cell of a bordered grid (grid_bounds.h): each cell's facts for the
// search, worked out at its first meeting with the cell, and the search's marks; the open list and the
// fallback list. A cell whose stamp is not the search's is not met yet, so a new search clears nothing. The
// frame of the searches is path_search_frame.h.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/movement/grid_bounds.h"
#include "rules/movement/movement_cell_facts.h"
#include "rules/movement/movement_range.h"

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
    void push(int32_t key, int32_t cell)
    {
        // Most keys fall into a bucket the search has already made.
        const int64_t index = int64_t(key) - base_;
        if (index < 0 || index >= int64_t(buckets_.size())) {
            push_outside(key, cell);
            return;
        }
        buckets_[size_t(index)].cells.push_back(cell);
        if (size_t(index) < front_ || size_ == 0) front_ = size_t(index);
        ++size_;
    }
    int32_t pop()
    {
        // Buckets before the front are empty; a bucket taken to its end is emptied for reuse.
        while (buckets_[front_].head == buckets_[front_].cells.size()) {
            buckets_[front_].cells.clear();
            buckets_[front_].head = 0;
            ++front_;
        }
        Bucket& bucket = buckets_[front_];
        --size_;
        return bucket.cells[bucket.head++];
    }

    static constexpr int32_t max_span = 1 << 16;

private:
    // A key below or above every bucket: buckets for it and the keys between are made first.
    void push_outside(int32_t key, int32_t cell);

    struct Bucket {
        std::vector<int32_t> cells;
        size_t head = 0;
    };
    std::vector<Bucket> buckets_; // bucket i holds the cells of key base_ + i
    int32_t base_ = 0;
    size_t front_ = 0; // no bucket before it holds a cell
    size_t size_ = 0;
};

struct BestFirstWork {
    // What a step onto a cell asks of it, with the search's marks.
    struct Cell {
        uint32_t stamp = 0; // the search that met the cell and worked out its facts; the rest is that search's
        uint8_t marks = 0;
        int8_t type_id = 0; // the tile's surface and crossings, as in CellFacts
        uint8_t land_exits = 0;
        uint8_t sea_entries = 0;
        int32_t cost = 0;            // what a step onto the cell costs from any side, unless it is `sided`
        int32_t target_distance = 0; // the straight walk to the target, in steps
        int32_t path_cost = 0;       // the cost from the start of the way it was reached by last
        int32_t predecessor = 0;     // the cell it was reached from last
    };
    static constexpr uint8_t enterable = 1;   // the search may enter the cell at all
    static constexpr uint8_t visited = 2;     // taken, queued or listed
    static constexpr uint8_t on_fallback = 4; // stands on the fallback list
    static constexpr uint8_t clear = 8;       // holds no unit that keeps the search's record filter off it
    static constexpr uint8_t sided = 16;      // a road or a river makes a step's cost depend on the side crossed:
                                              // its costs are in `sides`
    GridBounds bounds;
    std::vector<Cell> cells;
    std::vector<CellFacts> sides;               // by cell: the costs of the sided cells met
    std::vector<MovementRange::Cell> positions; // by cell: its place on the map
    uint32_t stamp = 0;
    StepKeyQueue open;
    std::vector<int32_t> fallback; // first listed, first taken from fallback_head
    size_t fallback_head = 0;
    int64_t takings = 0; // how many cells the last search took, for the benchmarks

    // A new search over a map of that size.
    void start(int32_t width, int32_t height);
};

} // namespace qvk
