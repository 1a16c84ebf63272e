// Countries at war: diplomacy, war entry, surrender, liberation, morale, convoys and research; military statistics.
#pragma once

#include "rules/resources/resource_calculations.h"

namespace qvk {

class MilitaryAndCountryCalculations : public ResourceCalculations {
protected:
    using ResourceCalculations::ResourceCalculations;
};

} // namespace qvk
