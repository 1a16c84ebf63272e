// The eight directions from a map cell to its neighbours.
#pragma once

namespace qvk {

// The eight neighbours of a cell; a set of directions is a mask with bit n for direction n.
struct DirectionConstants {
    static constexpr int north = 0;
    static constexpr int north_east = 1;
    static constexpr int east = 2;
    static constexpr int south_east = 3;
    static constexpr int south = 4;
    static constexpr int south_west = 5;
    static constexpr int west = 6;
    static constexpr int north_west = 7;
};

} // namespace qvk
