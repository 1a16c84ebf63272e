// Side and country presence within range: whether enough units of a side, or of one country, stand on the
// cells a range flood from a position takes, whatever they are and whatever their orders.

#include "rules/paths/range_flood.h"
#include "support/failure.h"

namespace qvk {

template <class Counts>
bool PathAndRangeCalculations::units_present(int32_t wanted, const MapPosition& position, TypeId tile_kind,
                                             int32_t range, Counts&& counts)
{
    // Through the index, the units that could count are counted first; the flood then ends as soon as the
    // answer is known (the count only grows).
    if (unit_search == UnitSearch::indexed) {
        if (wanted <= 0) return true;
        const int32_t could_count =
            units_within_steps(campaign->unit_map, units_by_type().every_unit(), position, range,
                               [&](const Unit& unit, const MapPosition&) { return counts(unit); });
        if (could_count < wanted) return false;
    }
    int32_t count = 0;
    const FloodOrder order = unit_step_flood_order(range_flood_work, position, range, tile_kind);
    for (const MapPosition& p : *order) {
        const Unit* unit = campaign->unit_map.item(p.x, p.y).get();
        if (unit && counts(*unit)) ++count;
        if (unit_search != UnitSearch::plain_scan && count >= wanted) break;
    }
    return count >= wanted;
}

bool PathAndRangeCalculations::any_axis_units_within_range_of_position(int32_t wanted, const MapPosition& position,
                                                                       TypeId tile_kind, int32_t range)
{
    return guarded_engine("any_axis_units_within_range_of_position", [&] {
        return units_present(wanted, position, tile_kind, range, [&](const Unit& unit) { return axis_unit(unit); });
    });
}

bool PathAndRangeCalculations::any_allied_units_within_range_of_position(int32_t wanted, const MapPosition& position,
                                                                         TypeId tile_kind, int32_t range)
{
    return guarded_engine("any_allied_units_within_range_of_position", [&] {
        return units_present(wanted, position, tile_kind, range, [&](const Unit& unit) { return allied_unit(unit); });
    });
}

bool PathAndRangeCalculations::any_country_units_within_range_of_position(int32_t wanted, const MapPosition& position,
                                                                          TypeId tile_kind, int32_t range,
                                                                          int32_t country_id)
{
    return guarded_engine("any_country_units_within_range_of_position", [&] {
        return units_present(wanted, position, tile_kind, range,
                             [&](const Unit& unit) { return unit.country_id == country_id; });
    });
}

} // namespace qvk
