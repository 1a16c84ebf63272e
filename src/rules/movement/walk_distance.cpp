// The walk distance between two positions over the staggered grid.
#include "rules/movement/unit_movement_calculations.h"

#include "rules/engine/walk_steps.h"

namespace qvk {

float UnitMovementCalculations::calculate_distance_between_positions(const MapPosition& from,
                                                                     const MapPosition& to) const
{
    return float(walk_steps(from.x, from.y, to.x, to.y));
}

} // namespace qvk
