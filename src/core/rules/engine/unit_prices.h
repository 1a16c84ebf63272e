// Prices that several rules share.
#pragma once

#include <cstdint>

#include "support/rounding.h"

namespace qvk {

// An HQ costs its type's base cost plus five percent of it for every point of its rating.
inline int32_t hq_price(int32_t base_cost, int32_t hq_rating)
{
    return base_cost + rounded(double(int64_t(base_cost) * hq_rating) * 0.05);
}

// The list price with a destroyed unit's re-formation percentage applied.
inline int32_t reformation_price(int32_t list_price, int32_t reformation_cost_percent)
{
    return rounded(double(list_price) * reformation_cost_percent * 0.01);
}

} // namespace qvk
