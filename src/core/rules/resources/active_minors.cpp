// Whether a major still leads a minor in the war.
#include "rules/resources/resource_calculations.h"

#include "support/country_ids.h"
#include "support/failure.h"

namespace qvk {

// Stops at the first minor that passes. Having the major as parent is not enough: the minor must
// also share its present alignment, be at war, and be neither surrendered nor annexed.
bool ResourceCalculations::has_active_minor(int32_t major_id) const
{
    return guarded_engine("has_active_minor", [&] {
        const Alignment major_alignment = alignment_of(major_id);
        for (int32_t id = CountryIdConstants::first_minor; id <= CountryIdConstants::last_minor; ++id) {
            const Country& minor = country(id);
            if (minor.alignment == major_alignment && minor.activation == Country::at_war &&
                minor.parent_id == major_id && !minor.surrendered && !minor.annexed)
                return true;
        }
        return false;
    });
}

} // namespace qvk
