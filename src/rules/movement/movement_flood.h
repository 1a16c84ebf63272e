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
    struct Cell {
        uint32_t stamp = 0;      // the flood that met the cell; the fields below are that flood's
        bool filled = false;     // the facts are worked out
        bool visited = false;    // queued, taken or pre-marked
        int8_t records = -1;     // whether a taking of the cell is listed; -1 not asked yet
        int32_t points = 0;      // the points of the route it was queued with last (0 when pre-marked)
        int32_t predecessor = 0; // the cell it was queued from last
        CellFacts facts;
    };
    GridBounds bounds;
    std::vector<Cell> cells;
    uint32_t stamp = 0;
    std::vector<int32_t> queue; // first in, first out from queue_head
    size_t queue_head = 0;

    // A new flood over a map of that size.
    void start(int32_t width, int32_t height)
    {
        bounds.start(width, height);
        restart_stamps(cells, bounds.grid.count, stamp);
        queue.clear();
        queue_head = 0;
    }
    // The cell, met by the flood under way.
    Cell& meet(int32_t cell)
    {
        Cell& c = cells[size_t(cell)];
        if (c.stamp != stamp) {
            c.stamp = stamp;
            c.filled = c.visited = false;
            c.records = -1;
            c.points = 0;
        }
        return c;
    }
};

} // namespace qvk
