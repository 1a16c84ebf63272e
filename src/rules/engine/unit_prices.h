// Prices that several rules share.
#pragma once

#include <cstdint>

#include "rules/engine/rounding.h"

namespace qvk {

// An HQ costs its type's base cost plus five percent of it for every point of its rating.
inline int32_t hq_price(int32_t base_cost, int32_t hq_rating)
{
    return base_cost + rounded(double(int64_t(base_cost) * hq_rating) * 0.05);
}

} // namespace qvk
