// Liberation: a surrendered country whose seat of government its own side holds again is free; morale of
// whole countries moves with such news.
#include "model/campaign.h"
#include "rules/resources/military_and_country_calculations.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"

namespace qvk {

LinkedList<int32_t> MilitaryAndCountryCalculations::calculate_country_liberation_list() const
{
    return guarded_engine("calculate_country_liberation_list", [&] { return countries_by_seat_holder(true, true); });
}

LinkedList<int32_t> MilitaryAndCountryCalculations::countries_by_seat_holder(bool surrendered, bool own_side) const
{
    LinkedList<int32_t> countries;
    for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id) {
        const Country& candidate = country(id);
        if (candidate.capitals_list.is_empty()) continue;
        const Tile& seat = tile_at(*candidate.capitals_list.first());
        // A seat under neutral control, or no longer the country's own, decides nothing.
        if (seat.country_id != id || seat.control_id == CountryIdConstants::neutral) continue;
        if (country(seat.country_id).surrendered == surrendered &&
            (alignment_of(seat.control_id) == candidate.alignment) == own_side)
            countries.extend(id);
    }
    return countries;
}

void MilitaryAndCountryCalculations::update_country_unit_morale_status(int32_t country_id, int32_t land_low,
                                                                       int32_t land_high, int32_t naval_low,
                                                                       int32_t naval_high)
{
    guarded_engine("update_country_unit_morale_status", [&] {
        for (int32_t y = 0; y < map_height; ++y) {
            for (int32_t x = 0; x < map_width; ++x) {
                Unit* unit = campaign->unit_map.item(x, y).get();
                if (!unit || unit->country_id != country_id) continue;
                int32_t change = 0;
                if (unit->type_id == TypeIdConstants::land)
                    change = random_integer(land_low, land_high);
                else if (unit->type_id == TypeIdConstants::water)
                    change = random_integer(naval_low, naval_high);
                else
                    continue;
                // Bad news does not break a unit whose morale is already that low.
                if (change < 0 && unit->morale <= 5.0f) continue;
                unit->set_morale(float(double(unit->morale) * (1.0 + change / 100.0)));
            }
        }
    });
}

} // namespace qvk
