// The pixel steps of a counter flying straight from one tile centre to another.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace qvk {

struct SlideIncrement {
    int32_t dx = 0;
    int32_t dy = 0;
};

// One step per 16 pixels along the longer axis; the remainders go to the first steps, so that the steps add
// up exactly to (delta_x, delta_y). No distance, no step.
inline std::vector<SlideIncrement> air_slide_increments(int32_t delta_x, int32_t delta_y)
{
    const int32_t n = (std::abs(delta_x) > std::abs(delta_y) ? std::abs(delta_x) : std::abs(delta_y)) / 16;
    std::vector<SlideIncrement> steps;
    if (n == 0) return steps;
    const int32_t qx = delta_x / n, qy = delta_y / n;
    const int32_t rx = std::abs(delta_x) - std::abs(n * qx), ry = std::abs(delta_y) - std::abs(n * qy);
    steps.reserve(size_t(n));
    for (int32_t i = 1; i <= n; ++i)
        steps.push_back(
            {i <= rx ? (delta_x > 0 ? qx + 1 : qx - 1) : qx, i <= ry ? (delta_y > 0 ? qy + 1 : qy - 1) : qy});
    return steps;
}

} // namespace qvk
