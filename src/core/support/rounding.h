// The rounding of the game's prices and research values: to the nearest integer, halves away from zero.
#pragma once

#include <cmath>
#include <cstdint>

namespace qvk {

inline int32_t rounded(double x) { return static_cast<int32_t>(std::copysign(std::floor(std::fabs(x) + 0.5), x)); }

} // namespace qvk
