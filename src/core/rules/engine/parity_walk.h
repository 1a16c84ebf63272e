// The eight neighbours of a grid cell (cell_grid.h) walked with each neighbour's difference a constant of the
// cell's column parity and the grid's stride, for the whole-map floods whose walk is most of their work: a
// neighbour costs an address computed in one step instead of a difference read from the grid's table.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "rules/engine/cell_grid.h"
#include "rules/engine/map_neighbours.h"

namespace qvk {

// Calls visit(neighbour, direction) for the eight neighbours of `cell` in the order of `walk`, unrolled; the
// direction is a constant of each call. The numbers are of the caller's integer type: a flood that indexes its
// arrays with 64-bit numbers is spared a widening at every step.
template <const std::array<int, 8>& walk, class Cell, class Visit>
__attribute__((always_inline)) inline void walk_parity_neighbours(Cell stride, Cell cell, Visit&& visit)
{
    auto walk_column = [&]<bool odd, int... k>(std::integer_sequence<int, k...>) __attribute__((always_inline))
    {
        (visit(cell + (odd ? odd_column_offsets[walk[k]] : even_column_offsets[walk[k]]).dy * stride +
                   (odd ? odd_column_offsets[walk[k]] : even_column_offsets[walk[k]]).dx,
               std::integral_constant<int, walk[k]>{}),
         ...);
    };
    if ((cell & 1) != 0)
        walk_column.template operator()<true>(std::make_integer_sequence<int, 8>{});
    else
        walk_column.template operator()<false>(std::make_integer_sequence<int, 8>{});
}

} // namespace qvk
