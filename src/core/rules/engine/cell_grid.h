// The map's cells numbered row by row inside a border of cells that lie outside the map, so that a flood steps
// to a neighbour by adding a fixed difference to the cell's number and needs no bound test: the border (and
// any cell the flood's bounds leave out) is marked closed in the flood's own storage.
//
// Each row holds the map's columns followed by at least two border cells, and a border row lies above and
// below the map, so every neighbour of a map cell has a number inside the storage. The row length is even,
// so a cell's number has the parity of its column, which decides its neighbours' differences.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "rules/engine/map_neighbours.h"

namespace qvk {

// The differences between a cell's number and its neighbours' in rows of that length, by column parity (even,
// odd) and direction: of the grid's cells with its stride, of the map's indices with the map's width.
inline std::array<std::array<int32_t, 8>, 2> neighbour_steps(int32_t row_length)
{
    std::array<std::array<int32_t, 8>, 2> steps{};
    for (int direction = 0; direction < 8; ++direction) {
        steps[0][size_t(direction)] =
            even_column_offsets[direction].dy * row_length + even_column_offsets[direction].dx;
        steps[1][size_t(direction)] = odd_column_offsets[direction].dy * row_length + odd_column_offsets[direction].dx;
    }
    return steps;
}

struct CellGrid {
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0; // the cells of one row, border included
    int32_t first = 0;  // the number of cell (0, 0)
    size_t count = 0;   // the cells of the storage, border included
    // The difference between a cell's number and its neighbour's, by column parity (even, odd) and direction.
    std::array<std::array<int32_t, 8>, 2> step{};

    static CellGrid of(int32_t width, int32_t height)
    {
        CellGrid grid;
        grid.width = width;
        grid.height = height;
        grid.stride = width + 2 + (width & 1);
        grid.first = grid.stride + 2;
        grid.count = size_t(height + 2) * size_t(grid.stride) + 4;
        grid.step = neighbour_steps(grid.stride);
        return grid;
    }

    bool same_size(int32_t w, int32_t h) const { return width == w && height == h && stride != 0; }
    int32_t cell(int32_t x, int32_t y) const { return first + y * stride + x; }
    int32_t x_of(int32_t cell) const { return (cell - first) % stride; }
    int32_t y_of(int32_t cell) const { return (cell - first) / stride; }
    // The number of the cell at map index y * width + x.
    int32_t cell_of_index(size_t index) const
    {
        return cell(int32_t(index % size_t(width)), int32_t(index / size_t(width)));
    }
};

// Calls visit(neighbour, direction) for the eight neighbours of `cell` in the order of `walk`, unrolled.
template <const std::array<int, 8>& walk, class Visit>
inline void walk_grid_neighbours(const CellGrid& grid, int32_t cell, Visit&& visit)
{
    const std::array<int32_t, 8>& step = grid.step[cell & 1];
#pragma GCC unroll 8
    for (int k = 0; k < 8; ++k) visit(cell + step[walk[k]], walk[k]);
}

} // namespace qvk
