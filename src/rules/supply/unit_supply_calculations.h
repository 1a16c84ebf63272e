// Supply of the rules object: supply maps from resources, the supply of units and HQ ranges.
#pragma once

#include "model/map_access.h"
#include "rules/resources/military_and_country_calculations.h"

namespace qvk {

class UnitSupplyCalculations : public MilitaryAndCountryCalculations {
public:
    // How much supply the side to move can bring to each cell, 0 for none.
    Map<int32_t> supply_map = make_map<int32_t>(map_height, map_width);

protected:
    using MilitaryAndCountryCalculations::MilitaryAndCountryCalculations;
};

} // namespace qvk
