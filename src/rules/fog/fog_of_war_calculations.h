// What a side can see: spotting, fog-of-war maps and intelligence.
#pragma once

#include "rules/combat/combat_calculations.h"

namespace qvk {

class FogOfWarCalculations : public CombatCalculations {
protected:
    using CombatCalculations::CombatCalculations;
};

} // namespace qvk
