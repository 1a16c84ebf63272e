// The floors of the land distance to one target: for each cell of the target's land area, the least that any way
// the land distance flood may take from that cell to the target costs. The flood answers with the first way it
// finds, never a cheaper one than the cheapest, so a cell's flood distance is never below its floor; a cell
// without a floor has no way to the target, and its flood ends elsewhere. A question whose answer is only
// compared with a bound (is this cell nearer than the best so far?) needs no flood for a cell whose floor
// already reaches the bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/map_position.h"

namespace qvk {

struct DistanceFloors {
    static constexpr int32_t none = -1; // no way of the flood leads from the cell to the target, or not known
    int32_t width = 0;
    int32_t height = 0;
    std::vector<int32_t> floor; // by map index, y * width + x

    int32_t at(const MapPosition& p) const
    {
        if (uint32_t(p.x) >= uint32_t(width) || uint32_t(p.y) >= uint32_t(height)) return none;
        return floor[size_t(p.y) * size_t(width) + size_t(p.x)];
    }
    // Whether the flood distance from the cell cannot come below `bound`.
    bool at_least(const MapPosition& p, float bound) const
    {
        const int32_t f = at(p);
        return f != none && float(f) >= bound;
    }
};

} // namespace qvk
