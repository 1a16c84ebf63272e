// The research of the other side as the phase of research weighs it: a country behind the best enemy level
// in an area gets a better chance there.
#include "model/campaign.h"
#include "rules/resources/military_and_country_calculations.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/research_areas.h"

namespace qvk {

Array<int32_t> MilitaryAndCountryCalculations::calculate_highest_enemy_research_levels() const
{
    return guarded_engine("calculate_highest_enemy_research_levels", [&] {
        Array<int32_t> highest(0, ResearchConstants::highest_area);
        const Alignment enemy = enemy_alignment();
        for (int32_t major = CountryIdConstants::first_major; major <= CountryIdConstants::last_major; ++major) {
            const Country& power = country(major);
            if (power.alignment != enemy) continue;
            const Array<int>& levels = power.research->level_array;
            const int32_t intelligence = levels.item(ResearchConstants::intelligence);
            // An enemy's intelligence hides as many of its levels; what counts once seen is the level itself.
            for (int32_t area = 0; area <= ResearchConstants::highest_area; ++area)
                if (levels.item(area) - intelligence > highest.item(area)) highest.put(levels.item(area), area);
        }
        return highest;
    });
}

} // namespace qvk
