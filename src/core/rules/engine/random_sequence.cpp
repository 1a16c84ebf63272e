#include "rules/engine/random_sequence.h"

#include <algorithm>
#include <cmath>

namespace qvk {

void RandomSequence::set_seed(uint32_t seed)
{
    generator_.seed(seed);
    generator_.discard(1);
}

float RandomSequence::next_real()
{
    // The top 24 bits make a float exactly: k / 2^24 with k < 2^24 is always below 1.
    return static_cast<float>(generator_() >> 8) * 0x1.0p-24f;
}

uint32_t seed_from_time_of_day(int hour, int minute, int second)
{
    const int seed = hour * 3600 + minute * 60 + second;
    return seed <= 0 ? 1u : static_cast<uint32_t>(seed);
}

int32_t integer_from_draw(int32_t low, int32_t high, float r)
{
    const float span = static_cast<float>(int64_t(high) - int64_t(low));
    const float x = span * r + static_cast<float>(low);
    // Rounded in single precision, not through the double rounding of prices: x + 0.5 rounds in float.
    const float rounded = std::copysign(std::floor(std::fabs(x) + 0.5f), x);
    // Single precision loses whole numbers beyond 2^24: keep the result between the two bounds.
    const float lowest = static_cast<float>(std::min(low, high));
    const float highest = static_cast<float>(std::max(low, high));
    if (rounded <= lowest) return std::min(low, high);
    if (rounded >= highest) return std::max(low, high);
    return static_cast<int32_t>(rounded);
}

bool boolean_from_draw(int32_t percentage, float r) { return 100.0f * r <= static_cast<float>(percentage); }

} // namespace qvk
