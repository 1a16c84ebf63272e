// The edge bits of a unit. They are stored in campaign files and saved games, so their values never change.
#pragma once

#include <cstdint>

namespace qvk {

// A unit's edge bits, stored as their number. Two of them keep the way its picture faces: faces_east (bit 3)
// and faces_west (bit 5, the mirrored picture); the others come with the campaign file and are kept as they are.
enum class EdgeSet : int32_t { none = 0, faces_east = 1 << 3, faces_west = 1 << 5 };

constexpr EdgeSet operator|(EdgeSet a, EdgeSet b) { return EdgeSet(int32_t(a) | int32_t(b)); }
// The set without the bits.
constexpr EdgeSet without(EdgeSet set, EdgeSet bits) { return EdgeSet(int32_t(set) & ~int32_t(bits)); }
// Whether the set holds any of the bits.
constexpr bool has(EdgeSet set, EdgeSet bits) { return (int32_t(set) & int32_t(bits)) != 0; }
// The number the set is stored as.
constexpr int32_t edge_bits(EdgeSet set) { return static_cast<int32_t>(set); }

} // namespace qvk
