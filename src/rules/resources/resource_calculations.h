// The economy of the rules object: production points, turn length, production lists, weather and resource strength.
#pragma once

#include "rules/paths/path_and_range_calculations.h"

namespace qvk {

class ResourceCalculations : public PathAndRangeCalculations {
protected:
    using PathAndRangeCalculations::PathAndRangeCalculations;
};

} // namespace qvk
