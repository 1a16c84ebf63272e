// The straight distance of the rules: the number of steps of a fixed greedy walk over the staggered grid,
// ignoring terrain, units and connections.
#pragma once

#include <cstdint>

namespace qvk {

// The steps of the walk from (x, y) to (to_x, to_y). While both the column and the row differ it steps one
// column towards the target, and one row as well where the staggering lets it: south out of an odd column,
// north out of an even one. Then it steps two columns at a time along the row (one for a last odd column), or
// one row at a time along the column. Counted without walking: the columns alternate, so the diagonal steps
// change the row every other step, from the first step or from the second.
constexpr int32_t walk_steps(int32_t x, int32_t y, int32_t to_x, int32_t to_y)
{
    const int32_t columns = to_x > x ? to_x - x : x - to_x;
    const int32_t rows = to_y > y ? to_y - y : y - to_y;
    if (columns == 0) return rows;
    if (rows == 0) return (columns + 1) / 2;
    const bool odd = (x & 1) != 0;
    const bool row_at_first_step = to_y > y ? odd : !odd;
    // The diagonal steps after which the row is the target's.
    const int32_t level = row_at_first_step ? 2 * rows - 1 : 2 * rows;
    if (columns <= level) {
        const int32_t rows_changed = row_at_first_step ? (columns + 1) / 2 : columns / 2;
        return columns + rows - rows_changed;
    }
    return level + (columns - level + 1) / 2;
}

} // namespace qvk
