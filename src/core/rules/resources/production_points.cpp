// Production points: what the resources of the map yield a country in a turn, and the income of a side added
// to the stocks of its majors.
#include "events/convoy_event.h"
#include "model/campaign.h"
#include "rules/resources/resource_calculations.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/research_areas.h"
#include "support/resource_ids.h"
#include "support/rounding.h"

namespace qvk {

// The owner's figures set the yield, whoever holds the tile. A minor's resource gives value times
// strength: value 3 at strength 10 gives 30. A major's is scaled by its activation and its
// industrial modifier, both percentages: at activation 100 and modifier 50 the same resource gives
// 15.
double ResourceCalculations::resource_income(const Tile& tile, const Resource& resource,
                                             bool industrial_technology) const
{
    // Resource ids start at 0 but the list is read from 1, hence the added one.
    const int32_t value = campaign->resource_list.i_th(resource.id + 1)->value;
    const int32_t owner_id = tile.country_id;
    if (!is_major_country_id(owner_id)) return double(value) * double(resource.strength);
    const Country& owner = country(owner_id);
    const double base = double(owner.activation * value * resource.strength) * 0.01;
    if (!industrial_technology) return base * owner.industrial_modifier / 100.0;
    const int32_t area = ResearchConstants::industrial_technology;
    // Research adds to the modifier instead of multiplying it: modifier 50, increment 10 and level
    // 2 give 0.5 + 0.2 = 0.7, so a base of 30 yields 21.
    return base * (owner.industrial_modifier * 0.01 +
                   owner.research->increment_array.item(area) * 0.01 * owner.research->level_array.item(area));
}

// Sums the tiles that pass the test first and scales the sum once at the end, so the callers
// differ just in their test and in whether research counts.
template <class Counts>
float ResourceCalculations::normalised_income(Counts&& counts, bool industrial_technology) const
{
    float total = 0.0f;
    for (int32_t x = 0; x < map_width; ++x) {
        for (int32_t y = 0; y < map_height; ++y) {
            const Resource* resource = campaign->resource_map.item(x, y).get();
            // Fortifications yield nothing.
            if (!resource || resource->id == ResourceIdConstants::fortification) continue;
            const Tile& tile = tile_at(x, y);
            if (counts(tile)) total += float(resource_income(tile, *resource, industrial_technology));
        }
    }
    const Economy& economy = *campaign->economy;
    if (!economy.normalized) return total;
    // Scales the income to the length of the current turn: 100 points with a turn of 14 and a
    // period of 28 become 50. The conversion to float keeps the division from dropping the
    // fraction.
    const int32_t length = economy.turn_length_of(campaign->date);
    return float(length) * total / float(economy.normalization_period);
}

// Both ids must match, so the part of a country's land held by somebody else is left out.
float ResourceCalculations::calculate_military_production_points_from_country(int32_t country_id,
                                                                              int32_t control_id) const
{
    return guarded_engine("calculate_military_production_points_from_country", [&] {
        return normalised_income(
            [&](const Tile& tile) { return tile.country_id == country_id && tile.control_id == control_id; }, false);
    });
}

// Adds up everything the major controls, its minors' tiles included, then takes out again what
// belongs to minors with a convoy.
float ResourceCalculations::calculate_military_production_points(int32_t major_id) const
{
    return guarded_engine("calculate_military_production_points", [&] {
        float total = normalised_income([&](const Tile& tile) { return tile.control_id == major_id; }, true);
        // A minor at war that ships its income by convoy does not add it to its major's own income.
        const Country& major = country(major_id);
        // A surrendered major that leads no active minor keeps the full sum, and the convoys are
        // not looked at.
        if (major.surrendered && !has_active_minor(major_id)) return total;
        auto deduct = [&](const LinkedList<std::shared_ptr<ConvoyEvent>>& convoys) {
            for (const auto& convoy : convoys) {
                const std::optional<ConvoyTerms> terms = convoy_terms(*convoy);
                if (!terms || !terms->flag || !is_minor_country_id(terms->country_id)) continue;
                if (country(terms->country_id).activation != Country::at_war) continue;
                // A convoy lowers the income when it goes to this major or to a country on its
                // side; one bound for the other side is passed over.
                if (terms->transfer_id != major_id && alignment_of(terms->transfer_id) != major.alignment) continue;
                // The minor's whole income under this major is taken off, whatever percentage the
                // convoy carries. Leaving research out matches what was added before, since a
                // minor's resources yield the same either way.
                total -= calculate_military_production_points_from_country(terms->country_id, major_id);
            }
        };
        deduct(active_convoy_event_list);
        // A waiting convoy withholds the income just as a running one does.
        deduct(inactive_convoy_event_list);
        return total;
    });
}

// Adds to the stocks on every call, so a second call in the same turn would pay the income twice.
void ResourceCalculations::collect_side_military_production_points(Alignment alignment)
{
    // With the computer player off neither side gets the bonus; otherwise axis_ai tells which side
    // the computer plays.
    const bool computer_side =
        options->ai && (alignment == PoliticalAlignmentConstants::axis ? options->axis_ai : !options->axis_ai);
    for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id) {
        Country& major = *campaign->country_array.item(id);
        if (major.alignment != alignment) continue;
        float income = calculate_military_production_points(id);
        // Each level of difficulty gives the computer a tenth more.
        if (computer_side) income = income + float(options->difficulty) * income * 0.1f;
        // Rounding comes after the bonus and covers the income alone: an income of 100 at
        // difficulty 2 adds 120.
        major.set_mpp(major.mpp + rounded(income));
    }
}

void ResourceCalculations::calculate_axis_military_production_points()
{
    guarded_engine("calculate_axis_military_production_points",
                   [&] { collect_side_military_production_points(PoliticalAlignmentConstants::axis); });
}

void ResourceCalculations::calculate_allied_military_production_points()
{
    guarded_engine("calculate_allied_military_production_points",
                   [&] { collect_side_military_production_points(PoliticalAlignmentConstants::allied); });
}

// Gives terms even for a convoy that is switched off; the flag is copied along and the caller has
// to test it.
std::optional<ConvoyTerms> ResourceCalculations::convoy_terms(const ConvoyEvent& convoy) const
{
    ConvoyTerms terms;
    terms.flag = convoy.flag;
    terms.country_id = convoy.country_id;
    terms.transfer_id = convoy.transfer_id;
    terms.percentage = convoy.percentage;
    terms.season_decrease_array = convoy.season_decrease_array; // by season 1 to 4, checked at load
    return terms;
}

} // namespace qvk
