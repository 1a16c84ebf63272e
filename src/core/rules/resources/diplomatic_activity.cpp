// The weight of the diplomacy chits of each side on every country: what the phase of diplomacy rolls against.
#include "model/campaign.h"
#include "rules/resources/military_and_country_calculations.h"
#include "support/country_ids.h"
#include "support/failure.h"

namespace qvk {

// Adds up, for each country, chits times influence over all majors of the alignment. Two majors
// with 2 chits at influence 5 and 1 chit at influence 10 give 20. A country without chits stays at
// 0.
Array<int32_t> MilitaryAndCountryCalculations::diplomatic_activity_of(Alignment alignment) const
{
    // Country ids start at 1 and index the array directly, so its bounds must match the loop over
    // targets below.
    Array<int32_t> activity(1, CountryIdConstants::highest_id);
    for (int32_t major = CountryIdConstants::first_major; major <= CountryIdConstants::last_major; ++major) {
        const Country& power = country(major);
        if (power.alignment != alignment) continue;
        for (int32_t target = 1; target <= CountryIdConstants::highest_id; ++target)
            activity.item(target) += power.diplomacy->chits_on(target) * power.diplomacy->influence;
    }
    return activity;
}

// Sides are taken relative to the present turn, so the result belongs to that turn only.
Array<int32_t> MilitaryAndCountryCalculations::calculate_enemy_diplomatic_activity() const
{
    return guarded_engine("calculate_enemy_diplomatic_activity",
                          [&] { return diplomatic_activity_of(enemy_alignment()); });
}

Array<int32_t> MilitaryAndCountryCalculations::calculate_friendly_diplomatic_activity() const
{
    return guarded_engine("calculate_friendly_diplomatic_activity",
                          [&] { return diplomatic_activity_of(friendly_alignment()); });
}

// Gives for each country the id of the friendly major with the greatest single weight, not the
// side's sum.
Array<int32_t> MilitaryAndCountryCalculations::calculate_highest_friendly_diplomatic_activity() const
{
    return guarded_engine("calculate_highest_friendly_diplomatic_activity", [&] {
        Array<int32_t> leader(1, CountryIdConstants::highest_id);
        Array<int32_t> best(1, CountryIdConstants::highest_id);
        const Alignment side = friendly_alignment();
        // In id order, a later major leads only with strictly more: the lowest id wins a tie.
        for (int32_t major = CountryIdConstants::first_major; major <= CountryIdConstants::last_major; ++major) {
            const Country& power = country(major);
            if (power.alignment != side) continue;
            for (int32_t target = 1; target <= CountryIdConstants::highest_id; ++target) {
                const int32_t weight = power.diplomacy->chits_on(target) * power.diplomacy->influence;
                // A weight of 0 does not beat the starting value, so a country no friendly major
                // has chits on keeps 0, which is no major's id.
                if (weight > best.item(target)) {
                    // Both arrays change together, or later majors would be measured against the
                    // wrong leader.
                    best.put(weight, target);
                    leader.put(major, target);
                }
            }
        }
        return leader;
    });
}

} // namespace qvk
