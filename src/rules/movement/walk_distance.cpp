// The walk distance between two positions over the staggered grid.
#include "rules/movement/unit_movement_calculations.h"

#include "support/failure.h"

namespace qvk {

namespace {

// One step of the distance walk from `cur` towards `target` (they differ). Diagonal steps first while both
// the column and the row differ; then straight along the row (two columns at a time) or the column.
void step_towards(MapPosition& cur, const MapPosition& target)
{
    const int32_t dx = target.x - cur.x;
    const int32_t dy = target.y - cur.y;
    const bool even = (cur.x & 1) == 0;
    if (dx != 0 && dy != 0) {
        cur.x += dx > 0 ? 1 : -1;
        if (dy > 0 && !even) cur.y += 1;
        if (dy < 0 && even) cur.y -= 1;
    } else if (dy == 0) {
        if (dx > 0)
            cur.x += dx >= 2 ? 2 : 1;
        else
            cur.x -= dx <= -2 ? 2 : 1;
    } else {
        cur.y += dy > 0 ? 1 : -1;
    }
}

} // namespace

float UnitMovementCalculations::calculate_distance_between_positions(const MapPosition& from,
                                                                     const MapPosition& to) const
{
    return guarded_engine("calculate_distance_between_positions", [&] {
        MapPosition cur(from.x, from.y);
        const MapPosition target(to.x, to.y);
        float d = 0.0f;
        while (!(cur == target)) {
            step_towards(cur, target);
            d += 1.0f;
        }
        return d;
    });
}

} // namespace qvk
