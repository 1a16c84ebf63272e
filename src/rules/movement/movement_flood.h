// The kept storage of the movement floods, by cell of a bordered grid (grid_bounds.h): each cell's facts for
// the mover, worked out at the flood's first meeting with it, and the flood's marks. A cell whose stamp is
// not the flood's is not met yet, so a new flood clears nothing. The frame of the floods is
// movement_flood_frame.h.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/movement/grid_bounds.h"
#include "rules/movement/movement_cell_facts.h"

namespace qvk {

struct MovementFloodWork {
    // A step arriving with more points than its cell's limit is refused.
    static constexpr int64_t closed = INT64_MIN; // the limit of a cell the unit may not enter
    struct Cell {
        uint32_t stamp = 0;  // the flood that met the cell; the fields below are that flood's
        bool filled = false; // the facts are worked out
        int8_t records = -1; // whether a taking of the cell is listed; -1 not asked yet
        uint8_t barred = 0;  // the directions of the steps the coastline may bar from entering (see the frame)
        // The most points a step may arrive with: the unit's action points, one less than the points it was
        // queued with (or than 0 when pre-marked or taken first), or `closed`.
        int64_t limit = 0;
        int32_t points = 0; // the points of the route it was queued with last (0 when pre-marked)
        int32_t from_x = 0; // the cell it was queued from last
        int32_t from_y = 0;
        CellFacts facts;
    };
    struct Queued {
        int32_t cell, x, y;
    };
    GridBounds bounds;
    std::vector<Cell> cells;
    uint32_t stamp = 0;
    std::vector<Queued> queue; // first in, first out from queue_head
    size_t queue_head = 0;

    // A new flood over a map of that size.
    void start(int32_t width, int32_t height)
    {
        bounds.start(width, height);
        restart_stamps(cells, bounds.grid.count, stamp);
        queue.clear();
        queue_head = 0;
    }
};

} // namespace qvk
