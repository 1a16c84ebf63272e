// The movement calculations of the rules object: action points and movement ranges.
#pragma once

#include <cstdint>

#include "rules/units/unit_attribute_calculations.h"

namespace qvk {

class UnitMovementCalculations : public UnitAttributeCalculations {
public:
    // ---- action points (action_points.cpp) ----

    // The start of a turn: the controlling country's units get their allowance for the turn; every unit on
    // the map loses its per-turn marks, and all action points once the war is decided.
    void calculate_unit_action_points(int32_t control_id) override;
    // The weather option changed in the middle of the turn: the controlling country's units with points left
    // get their allowance anew, except those unloaded this turn.
    void calculate_unit_action_points_after_weather_flag_change(int32_t control_id) override;

protected:
    using UnitAttributeCalculations::UnitAttributeCalculations;

private:
    // The unit's allowance for a turn, by its supply and, for amphibious transports, research.
    int32_t unit_action_point_allowance(const Unit& unit) const;
};

} // namespace qvk
