// The coastline and border flags of a tile and the steps they bar.
//
// A tile's edge_id carries sixteen shape flags (bits 0 to 15) drawn into its picture. A step between two
// neighbouring tiles is barred when certain pairs of flags are set; which pairs depends on the direction of
// the step (0 north, 1 north east ... 7 north west). Three rules read the flags:
//   - over land, the flags of the tile being left (a pair closes the side unless an exception set reopens it);
//   - at sea, the flags of the tile being entered;
//   - from land onto water, the flags of the water-bearing tile being entered.
// Bits above 15 take no part in any rule.
#pragma once

#include <array>
#include <cstdint>

namespace qvk::crossing {

// The closed directions of every flag combination, one bit per direction.
using ClosedDirections = std::array<uint8_t, 0x10000>;

const ClosedDirections& land_side_closures();
const ClosedDirections& sea_entry_closures();
const ClosedDirections& water_entry_from_land_closures();

inline bool is_closed(const ClosedDirections& table, int edge_id, int direction)
{
    return (table[static_cast<uint32_t>(edge_id) & 0xFFFFu] >> direction) & 1u;
}

// A land step in `direction` out of a tile with these flags is possible.
inline bool land_side_open(int edge_id, int direction) { return !is_closed(land_side_closures(), edge_id, direction); }

// A step at sea in `direction` into a tile with these flags is possible.
inline bool sea_entry_open(int edge_id, int direction) { return !is_closed(sea_entry_closures(), edge_id, direction); }

// A step from land in `direction` onto a water-bearing tile with these flags is possible.
inline bool water_entry_from_land_open(int edge_id, int direction)
{
    return !is_closed(water_entry_from_land_closures(), edge_id, direction);
}

} // namespace qvk::crossing
