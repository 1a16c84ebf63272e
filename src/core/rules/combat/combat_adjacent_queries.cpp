// The queries about what lies next to a position that the combat rules ask first.
#include "rules/combat/combat_calculations.h"

#include "support/failure.h"

namespace qvk {

// The hits are gathered first and then reduced to a yes or no, so which ones matched is lost to
// the caller.
bool CombatCalculations::adjacent_resource_type(const MapPosition& position, TypeId medium, int32_t resource_id,
                                                int32_t minimum_strength, bool enemy) const
{
    return guarded_engine("adjacent_resource_type", [&] {
        return resource_type_hits(position, medium, resource_id, minimum_strength, enemy).any();
    });
}

// The side is passed relative to the turn: the flag is true while the Allies move, when the Axis
// is the enemy, and false on the Axis's own turn.
bool CombatCalculations::adjacent_axis_units(int32_t minimum, const MapPosition& position, TypeId medium,
                                             TypeId kind) const
{
    return guarded_engine("adjacent_axis_units",
                          [&] { return adjacent_units(minimum, position, medium, kind, !campaign->axis_turn, false); });
}

// The mirror of adjacent_axis_units: the same search with the turn flag the other way round.
bool CombatCalculations::adjacent_allied_units(int32_t minimum, const MapPosition& position, TypeId medium,
                                               TypeId kind) const
{
    return guarded_engine("adjacent_allied_units",
                          [&] { return adjacent_units(minimum, position, medium, kind, campaign->axis_turn, false); });
}

} // namespace qvk
