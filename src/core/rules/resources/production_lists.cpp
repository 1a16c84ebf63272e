// The production queues of the countries, matched to the turn.
#include "model/campaign.h"
#include "model/production_struct.h"
#include "rules/resources/resource_calculations.h"
#include "support/country_ids.h"
#include "support/failure.h"

namespace qvk {

// Covers majors and minors alike. Just the queue is emptied here; the stock of production points
// is not touched, and a repeated call finds nothing more to remove.
void ResourceCalculations::wipe_out_production_lists_for_surrendered_or_annexed_countries()
{
    guarded_engine("wipe_out_production_lists_for_surrendered_or_annexed_countries", [&] {
        for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id) {
            Country& owner = *campaign->country_array.item(id);
            if (owner.surrendered || owner.annexed) owner.production_list.wipe_out();
        }
    });
}

// Stops at the first unit found and changes nothing, so it can be asked at any time.
bool ResourceCalculations::new_units_available() const
{
    return guarded_engine("new_units_available", [&] {
        const Alignment side = friendly_alignment();
        auto has_due_unit = [&](int32_t id) {
            const Country& owner = country(id);
            if (owner.alignment != side) return false;
            // An item counts from its date onwards: one due last turn and still in the queue is
            // found as well.
            for (const auto& item : owner.production_list)
                if (item->date <= campaign->date) return true;
            return false;
        };
        for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id)
            if (has_due_unit(id)) return true;
        // A minor must be at war for its queue to count, while a major's counts at any activation.
        for (int32_t id = CountryIdConstants::first_minor; id <= CountryIdConstants::last_minor; ++id)
            if (country(id).activation == Country::at_war && has_due_unit(id)) return true;
        return false;
    });
}

} // namespace qvk
