// Combat of the rules object: target values, loss estimates, resolution and assessment.
#pragma once

#include "rules/supply/unit_supply_calculations.h"

namespace qvk {

class CombatCalculations : public UnitSupplyCalculations {
protected:
    using UnitSupplyCalculations::UnitSupplyCalculations;
};

} // namespace qvk
