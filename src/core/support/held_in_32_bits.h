// A saved game or a turn from the other player may hold any 32-bit number in a stored value: a sum or a
// difference of such values is worked out in 64 bits and held within what 32 bits hold.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace qvk {

inline int32_t held_in_32_bits(int64_t x) { return int32_t(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)); }

} // namespace qvk
