// Supply of the rules object: supply maps from resources, the supply of units and HQ ranges.
#pragma once

#include "rules/resources/military_and_country_calculations.h"

namespace qvk {

class UnitSupplyCalculations : public MilitaryAndCountryCalculations {
protected:
    using MilitaryAndCountryCalculations::MilitaryAndCountryCalculations;
};

} // namespace qvk
