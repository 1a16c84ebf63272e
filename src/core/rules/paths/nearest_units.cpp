// The nearest land or naval unit to a target among the caller's candidate positions, restricted by side,
// war state, connection area and a maximum distance. Ties keep the earlier candidate.
#include <algorithm>
#include <cstdlib>

#include "rules/paths/path_and_range_calculations.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"

namespace qvk {

std::shared_ptr<MapPosition> PathAndRangeCalculations::nearest_unit_position(
    const MapPosition& target, int32_t country_id, const PositionList& candidates, TypeId surface,
    const Map<int32_t>& connection_map, const NearestUnitTerms& terms, int32_t maximum_distance,
    FunctionRef<float(const MapPosition&, const MapPosition&)> route)
{
    const Alignment alignment = alignment_of(country_id);
    const float maximum = static_cast<float>(maximum_distance);
    float best_distance = 10000.0f;
    float last_distance = 10000.0f;
    std::shared_ptr<MapPosition> nearest;
    // A walk over the grid takes at least one step for every two columns and for every row, so a candidate
    // more than twice the reach (or 1) columns or more than the reach (or 1) rows away is neither in reach nor
    // next to the target: it changes nothing of the walk.
    const int64_t highest = std::max<int64_t>(maximum_distance, 1);
    const int64_t widest = 2 * highest;
    auto first = candidates.begin(), last = candidates.end();
    if (terms.in_columns) {
        const int64_t west = int64_t(target.x) - widest, east = int64_t(target.x) + widest;
        first = std::lower_bound(first, last, west, [](const auto& p, int64_t x) { return p->x < x; });
        last = std::upper_bound(first, last, east, [](int64_t x, const auto& p) { return x < p->x; });
    }
    for (auto at = first; at != last; ++at) {
        const std::shared_ptr<MapPosition>& p = *at;
        // A candidate next to the target or on it cannot be beaten by much: the walk ends there.
        if (last_distance <= 1.0f) break;
        if (std::abs(int64_t(p->x) - int64_t(target.x)) > widest ||
            std::abs(int64_t(p->y) - int64_t(target.y)) > highest)
            continue;
        const auto& unit = campaign->unit_map.item(p->x, p->y);
        if (!unit || unit->type_id != surface) continue;
        const Country& owner = country(unit->country_id);
        if ((owner.alignment != alignment) != terms.enemy) continue;
        if (terms.at_war && owner.activation != Country::at_war) continue;
        float distance = 0.0f;
        if (!terms.connected) {
            distance = calculate_distance_between_positions(target, *p);
        } else {
            if (connection_map.item(p->x, p->y) != connection_map.item(target.x, target.y)) continue;
            distance = calculate_distance_between_positions(target, *p);
            if (!terms.straight_distance) {
                // The route through the area is worked out only for candidates that could still be in reach.
                if (distance > maximum) continue;
                distance = route(target, *p);
            }
        }
        last_distance = distance;
        if (distance <= maximum && distance < best_distance) {
            best_distance = distance;
            nearest = p;
        }
    }
    return nearest;
}

std::shared_ptr<MapPosition> PathAndRangeCalculations::calculate_nearest_land_unit_position(
    const MapPosition& target, int32_t country_id, const PositionList& candidates, const NearestLandUnitTerms& terms,
    int32_t maximum_distance)
{
    return guarded_engine("calculate_nearest_land_unit_position", [&] {
        const NearestUnitTerms walk{.connected = terms.connected,
                                    .enemy = terms.enemy,
                                    .at_war = terms.at_war,
                                    .straight_distance = terms.straight_distance,
                                    .in_columns = terms.in_columns};
        return nearest_unit_position(target, country_id, candidates, TypeIdConstants::land, land_connection_map, walk,
                                     maximum_distance, [&](const MapPosition& from, const MapPosition& to) {
                                         return calculate_distance_between_land_positions(from, to, terms.terrain_costs,
                                                                                          terms.allow_neutral_tiles);
                                     });
    });
}

std::shared_ptr<MapPosition> PathAndRangeCalculations::calculate_nearest_naval_unit_position(
    const MapPosition& target, int32_t country_id, const PositionList& candidates, const NearestUnitTerms& terms,
    int32_t maximum_distance)
{
    return guarded_engine("calculate_nearest_naval_unit_position", [&] {
        return nearest_unit_position(target, country_id, candidates, TypeIdConstants::water, naval_connection_map,
                                     terms, maximum_distance, [&](const MapPosition& from, const MapPosition& to) {
                                         return calculate_distance_between_naval_positions(from, to);
                                     });
    });
}

} // namespace qvk
