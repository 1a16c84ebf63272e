// The cells of a bordered grid (rules/engine/cell_grid.h) that a movement flood or a path search may enter,
// marked once for a map size, so that a step from a cell inside its bounds tests one byte of the cell entered
// instead of the map's limits.
//
// For a cell inside the bounds every bound of the walks is a test of the neighbour alone (the playable area),
// or of the neighbour and the direction (the convoy routes never enter row 0 of an even column by a step
// north). A flood that starts outside its bounds (a unit on the frame of the map) walks from there with the
// map's own bound tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/engine/cell_grid.h"
#include "rules/engine/map_neighbours.h"

namespace qvk {

struct GridBounds {
    static constexpr uint8_t on_map = 1;
    static constexpr uint8_t playable = 2;     // in the playable area
    static constexpr uint8_t north_barred = 4; // row 0 of an even column: no convoy route enters it going north

    CellGrid grid;
    std::vector<uint8_t> marks; // by cell of the grid, 0 on the border

    // The marks of a map of that size; worked out again only when the size changes.
    void start(int32_t width, int32_t height)
    {
        if (grid.same_size(width, height) && marks.size() == grid.count) return;
        grid = CellGrid::of(width, height);
        marks.assign(grid.count, 0);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                uint8_t mark = on_map;
                if (in_playable_area(x, y, width, height)) mark |= playable;
                if (y == 0 && x % 2 == 0) mark |= north_barred;
                marks[size_t(grid.cell(x, y))] = mark;
            }
    }

    // Whether a walk of these bounds (playable or convoy_route) may step from `from` onto `to` in `direction`,
    // for a cell `from` inside the bounds.
    bool enters(NeighbourBounds bounds, int32_t to, int direction) const
    {
        const uint8_t mark = marks[size_t(to)];
        if (bounds == NeighbourBounds::playable) return (mark & playable) != 0;
        return (mark & on_map) != 0 && !(direction == 0 && (mark & north_barred) != 0);
    }
    bool inside(NeighbourBounds bounds, int32_t cell) const
    {
        return (marks[size_t(cell)] & (bounds == NeighbourBounds::playable ? playable : on_map)) != 0;
    }

    // Calls visit(neighbour, direction) for the neighbours of `cell` that a walk of these bounds takes, in the
    // adjacency order: by the grid's differences from a cell inside the bounds, else through the map's tests.
    template <NeighbourBounds bounds, class Visit>
    void walk(int32_t cell, Visit&& visit) const
    {
        static_assert(bounds == NeighbourBounds::playable || bounds == NeighbourBounds::convoy_route);
        if (inside(bounds, cell)) {
            walk_grid_neighbours<adjacency_walk>(grid, cell, [&](int32_t neighbour, int direction) {
                if (enters(bounds, neighbour, direction)) visit(neighbour, direction);
            });
            return;
        }
        walk_neighbours(grid.x_of(cell), grid.y_of(cell), grid.width, grid.height, bounds, adjacency_walk,
                        [&](int nx, int ny, int direction) { visit(grid.cell(nx, ny), direction); });
    }
};

// A new flood over kept cells marked with the stamp of the flood that met them: the next stamp, or fresh cells
// when the grid's size changed or the stamps ran out.
template <class Cell>
void restart_stamps(std::vector<Cell>& cells, size_t count, uint32_t& stamp)
{
    if (cells.size() != count || ++stamp == 0) {
        cells.assign(count, Cell{});
        stamp = 1;
    }
}

} // namespace qvk
