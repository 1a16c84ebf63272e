// Countries at war: diplomacy, war entry, surrender, liberation, morale, convoys and research; military statistics.
#pragma once

#include "model/military_strength_struct.h"
#include "model/resource_data.h"
#include "rules/resources/resource_calculations.h"
#include "support/constants.h"

namespace qvk {

class MilitaryAndCountryCalculations : public ResourceCalculations {
public:
    // Each country's counts of units and resources on the map, by country id 1 to 45; empty until counted.
    Array<std::shared_ptr<ResourceData>> resource_info_array{1, CountryIdConstants::highest_id};
    Array<std::shared_ptr<MilitaryStrengthStruct>> military_strength_info_array{1, CountryIdConstants::highest_id};

protected:
    using ResourceCalculations::ResourceCalculations;
};

} // namespace qvk
