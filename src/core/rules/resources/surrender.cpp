// Surrender as the rules see it: which countries have lost their seat of government, what a country is worth
// to its conqueror, and the plunder a first surrender pays.
#include <array>

#include "model/campaign.h"
#include "rules/resources/military_and_country_calculations.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/rounding.h"
#include "support/surface_type_ids.h"

namespace qvk {

// Keeps a worth for each country and turns it into plunder, besides listing surrendered countries
// and counting land units. The worth is a running maximum stored in the Country objects:
// reset_maximum_surrender_mpp sets it to 0, calculate_maximum_surrender_mpp raises it from the
// map, and calculate_random_plundering_amount reads it. The maximum must be worked out after a
// reset and before plunder is drawn, or the plunder is 0.
LinkedList<int32_t> MilitaryAndCountryCalculations::calculate_country_surrender_list() const
{
    return guarded_engine("calculate_country_surrender_list", [&] { return countries_by_seat_holder(false, false); });
}

int32_t MilitaryAndCountryCalculations::calculate_number_of_land_units(int32_t country_id, bool own_soil) const
{
    return guarded_engine("calculate_number_of_land_units", [&] {
        int32_t count = 0;
        for (int32_t x = 0; x < map_width; ++x) {
            for (int32_t y = 0; y < map_height; ++y) {
                const Unit* unit = campaign->unit_map.item(x, y).get();
                if (!unit || unit->country_id != country_id || unit->type_id != TypeIdConstants::land) continue;
                // Own soil goes by the tile's country_id, not its control_id, so who controls the
                // tile plays no part.
                if (own_soil && tile_at(x, y).country_id != country_id) continue;
                ++count;
            }
        }
        return count;
    });
}

void MilitaryAndCountryCalculations::reset_maximum_surrender_mpp()
{
    guarded_engine("reset_maximum_surrender_mpp", [&] {
        for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id) campaign->country_array.item(id)->set_id(0);
    });
}

void MilitaryAndCountryCalculations::calculate_maximum_surrender_mpp()
{
    guarded_engine("calculate_maximum_surrender_mpp", [&] {
        // One walk totals every country at once; each country's running maximum (kept in its `id`) only grows.
        std::array<int32_t, CountryIdConstants::highest_id + 1> totals{};
        // Guards the index into totals, since an id above highest_id would write past the array.
        auto counted = [](int32_t id) { return id >= 1 && id <= CountryIdConstants::highest_id; };
        for (int32_t x = 0; x < map_width; ++x) {
            for (int32_t y = 0; y < map_height; ++y) {
                // The tile's country_id is credited, whoever controls it. A resource of value 10
                // adds 10 * 10 * 0.75 = 75.
                if (const Resource* resource = campaign->resource_map.item(x, y).get()) {
                    const int32_t owner = tile_at(x, y).country_id;
                    if (counted(owner))
                        totals[owner] += rounded(campaign->resource_list.i_th(resource->id + 1)->value * 10 * 0.75);
                }
                if (const Unit* unit = campaign->unit_map.item(x, y).get()) {
                    // A unit of cost 200 and strength 10 adds 200 * 0.1 * 10 * 0.05 = 10; units
                    // that are neither land nor naval add nothing.
                    const bool land_or_naval =
                        unit->type_id == TypeIdConstants::land || unit->type_id == TypeIdConstants::water;
                    if (land_or_naval && counted(unit->country_id))
                        totals[unit->country_id] += rounded(unit->cost * 0.1 * unit->strength * 0.05);
                }
            }
        }
        for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id) {
            Country& worth = *campaign->country_array.item(id);
            if (worth.id < totals[id]) worth.set_id(totals[id]);
        }
    });
}

int32_t MilitaryAndCountryCalculations::calculate_random_plundering_amount(int32_t country_id)
{
    return guarded_engine("calculate_random_plundering_amount", [&] {
        const int32_t base = country(country_id).id;
        // Multiplying before the integer division keeps the percentage: a draw of 175 on a worth
        // of 200 gives 350.
        int32_t amount = random_integer(150, 200) * base / 100;
        if (options->ai) {
            // The difficulty favours the computer: its conquests pay more, the person's less.
            const int32_t adjustment = rounded(amount * 0.25 * options->difficulty);
            // An amount of 400 at difficulty 1 is adjusted by 100: 500 when the computer's side is
            // on turn, 300 otherwise.
            amount += options->axis_ai == campaign->axis_turn ? adjustment : -adjustment;
        }
        return amount;
    });
}

} // namespace qvk
