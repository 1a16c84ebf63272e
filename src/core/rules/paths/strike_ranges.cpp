// Strike ranges: the cells a unit can strike from where it stands, under the weather of its own cell, and the
// candidates of an attack within its range.
#include <cmath>

#include "model/unit_kinds.h"
#include "rules/paths/range_flood.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;
using U = UnitIdConstants;

} // namespace

// Weather can shorten the range only when the option is on and the start lies in a weather zone.
// In the worst case aircraft are halved instead of grounded, so the actual sky over the start no
// longer matters to them; other units still go through the grounding test.
int32_t PathAndRangeCalculations::effective_strike_range(const Unit& unit, const MapPosition& start,
                                                         bool worst_case) const
{
    if (!unit.combat_target_info) throw Failure("The unit has no combat values.");
    const int32_t range = unit.combat_target_info->strike_range();
    const bool weather_applies = options->weather && campaign->weather_map.item(start.x, start.y) != no_weather_zone;
    // A range of 5 becomes floor(2.5 + 0.5) = 3, a range of 4 becomes 2, and a range of 1 stays 1.
    if (!weather_applies) return range;
    // The worst case plans for bad weather anywhere: aircraft keep half their range, rounded up.
    if (worst_case && unit_kinds::is_aircraft(unit.id)) return int32_t(std::floor(float(range) * 0.5f + 0.5f));
    return grounded_by_weather(unit, start) ? 0 : range;
}

// Each step counts as 1 here. The caller works out the range beforehand, so a flood need not look
// up the weather again for each neighbour.
bool PathAndRangeCalculations::strike_step_open(const Unit& unit, int32_t range, const MapPosition& from,
                                                const MapPosition& to, const Map<int32_t>& visited_map,
                                                const Map<int32_t>& distance_map) const
{
    if (distance_map.item(from.x, from.y) + 1 > range) return false;
    if (visited_map.item(to.x, to.y) != 0) return false;
    if (range != 1) return true;
    // A unit that strikes only its neighbours strikes across no coastline it could not cross.
    const StrikeCrossing crossing = strike_crossing(unit);
    if (crossing == StrikeCrossing::any) return true;
    // With a range of 1 the flood can step only from its start, so this is the tile under the
    // striking unit.
    const TypeId from_kind = tile_at(from).type_id;
    const TypeId to_kind = tile_at(to).type_id;
    if (crossing == StrikeCrossing::by_sea) {
        // A sea unit on a tile that is not plain water, such as a mixed one, may strike any
        // neighbour.
        if (from_kind != TileKind::water) return true;
        if (to_kind == TileKind::land) return valid_adjacent_tile(from, to, TileKind::water, TileKind::land);
        // A mixed target is tested as water for a sea unit.
        return valid_adjacent_tile(from, to, TileKind::water, TileKind::water);
    }
    if (from_kind == TileKind::water) return true;
    if (to_kind == TileKind::land) return valid_adjacent_tile(from, to, TileKind::land, TileKind::land);
    if (to_kind == TileKind::water) return valid_adjacent_tile(from, to, TileKind::land, TileKind::water);
    // What remains is a mixed tile struck from a tile that is not water, which needs no crossing
    // test.
    return true;
}

// Carriers, artillery, rockets and aircraft are exempt from the coastline rule.
PathAndRangeCalculations::StrikeCrossing PathAndRangeCalculations::strike_crossing(const Unit& unit)
{
    if (unit.type_id == TileKind::water && unit.id != U::carrier) return StrikeCrossing::by_sea;
    if (unit.type_id == TileKind::land && unit.id != U::artillery && unit.id != U::rockets &&
        !unit_kinds::is_aircraft(unit.id))
        return StrikeCrossing::by_land;
    return StrikeCrossing::any;
}

// The key holds the effective range and the crossing rule but not the unit, so units that agree on
// both share one kept order. Weather and the worst case act only through the range and need no
// place in the key. A further influence on the strike flood would have to enter the key, or one
// unit would get another's cells.
PositionValueList PathAndRangeCalculations::kept_strike_range(const Unit& unit, const MapPosition& start,
                                                              bool worst_case)
{
    const int32_t range = effective_strike_range(unit, start, worst_case);
    // Only a range of 1 follows the crossing rule.
    const int32_t crossing = range == 1 ? int32_t(strike_crossing(unit)) : 0;
    const FloodOrder order = kept_flood_order(KeptFlood::strike, start, range, crossing, [&](auto&& take) {
        strike_flood(unit, start, worst_case, [&](const MapPosition& p) {
            take(p);
            return true;
        });
    });
    // The start is taken first.
    PositionValueList cells;
    // The cells are copied, so a caller may change its list without touching the kept order. The
    // guard keeps begin() + 1 within the order.
    if (!order->empty()) cells.items().assign(order->begin() + 1, order->end());
    return cells;
}

// The step is tested at its own cost first, then strike_step_open tests it again at a cost of 1.
// With a distance of 2 and a range of 3, a step of 2 fails the first test; a step of 0 still needs
// room for 1.
bool PathAndRangeCalculations::queable_unit_strike_range_tile(const Unit& unit, int32_t step, const MapPosition& start,
                                                              const MapPosition& from, const MapPosition& to,
                                                              const Map<int32_t>& visited_map,
                                                              const Map<int32_t>& distance_map, bool worst_case) const
{
    return guarded_engine("queable_unit_strike_range_tile", [&] {
        const int32_t range = effective_strike_range(unit, start, worst_case);
        if (distance_map.item(from.x, from.y) + step > range) return false;
        return strike_step_open(unit, range, from, to, visited_map, distance_map);
    });
}

PositionValueList PathAndRangeCalculations::calculate_unit_strike_range_list(const MapPosition& position)
{
    return guarded_engine("calculate_unit_strike_range_list", [&] {
        return kept_strike_range(unit_on(position, "calculate_unit_strike_range_list"), position, false);
    });
}

// The unit need not stand on the position: both the flood and the weather are taken from there, as
// if it did.
PositionValueList PathAndRangeCalculations::unit_strike_range_list_from(const Unit& unit, const MapPosition& position)
{
    return guarded_engine("unit_strike_range_list_from", [&] { return kept_strike_range(unit, position, false); });
}

// A unit that is not an aircraft is accepted too and gets its usual range.
PositionValueList PathAndRangeCalculations::calculate_worst_case_air_unit_strike_range_list(const MapPosition& position)
{
    return guarded_engine("calculate_worst_case_air_unit_strike_range_list", [&] {
        return kept_strike_range(unit_on(position, "calculate_worst_case_air_unit_strike_range_list"), position, true);
    });
}

// Candidates are measured by distance, not by the strike flood, so the crossing rule of a range of
// 1 does not apply here. Those from the first list come first, each list in its own order, and a
// null list is skipped.
PositionList PathAndRangeCalculations::calculate_best_attack_unit_strike_range_list(
    const MapPosition& position, const PositionList* first_candidates, const PositionList* second_candidates,
    bool worst_case)
{
    return guarded_engine("calculate_best_attack_unit_strike_range_list", [&] {
        const Unit& unit = unit_on(position, "calculate_best_attack_unit_strike_range_list");
        const float range = float(effective_strike_range(unit, position, worst_case));
        PositionList within;
        auto in_range = [&](const std::shared_ptr<MapPosition>& q) {
            if (!q) throw Failure("A candidate of the attack is empty.");
            return calculate_distance_between_positions(*q, position) <= range;
        };
        if (first_candidates) {
            for (const auto& q : *first_candidates)
                if (in_range(q)) within.extend(q);
        }
        if (second_candidates) {
            // Only the second list is checked for repeats, against what is already collected; a
            // repeat within the first list stays.
            for (const auto& q : *second_candidates)
                if (in_range(q) && !within.has(q)) within.extend(q);
        }
        return within;
    });
}

} // namespace qvk
