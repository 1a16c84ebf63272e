// Which tile of the placement list a unit the computer bought is set up on: the safe tile nearest the place
// the computer wants it, preferring tiles on or beside strong towns.
#include <memory>
#include <vector>

#include "ai/calculations/ai_purchasing_calculations.h"
#include "model/resource.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using R = ResourceIdConstants;
using U = UnitIdConstants;
using Ground = TypeIdConstants;

// What a placement tile is worth without any resource near it.
constexpr int32_t value_without_resource = 5;

// The resources a unit may stand beside, in the order they are looked for.
std::vector<int32_t> neighbour_resources(const Unit& unit)
{
    if (unit.type_id == Ground::land) return {R::village, R::city, R::capital};
    return {R::port};
}

TypeId neighbour_medium(const Unit& unit) { return unit.type_id == Ground::land ? Ground::land : Ground::water; }

} // namespace

bool AiPurchasingCalculations::safe_placement(const Unit& unit, const MapPosition& p)
{
    switch (unit.id) {
    case U::hq:
    case U::air_fleet:
    case U::tactical_bombers:
    case U::strategic_bombers: {
        // Out of reach of the enemy's land forces, and of its fighters unless its own fighters cover it.
        for (int32_t attacker :
             {U::corps, U::army, U::commando, U::engineers, U::paratroops, U::tank_group, U::partisans})
            if (enemy_units_within_range_of_position(1, p, attacker, 1.0f, true, true)) return false;
        return !enemy_air_fleet_within_range_of_position(p, {.by_control = true}) ||
               friendly_air_fleet_within_range_of_position(p, unit.control_id,
                                                           {.within_spotting_range = true, .by_control = true});
    }
    case U::anti_tank:
    case U::anti_air:
    case U::artillery:
    case U::rockets:
        return !adjacent_units(1, p, Ground::land, Ground::land, true, true) &&
               !adjacent_units(1, p, Ground::land, Ground::water, true, true);
    default:
        if (unit.type_id == Ground::water)
            return !sorted_threatened_port_by_air_list.has(p) && !sorted_threatened_port_by_land_list.has(p) &&
                   !sorted_threatened_port_by_naval_list.has(p);
        return true;
    }
}

const Resource* AiPurchasingCalculations::placement_resource(const Unit& unit, const MapPosition& p) const
{
    if (const Resource* on_tile = campaign->resource_map.item(p.x, p.y).get()) return on_tile;
    const bool enemy = enemy_unit(unit);
    for (int32_t resource_id : neighbour_resources(unit))
        if (adjacent_resource_type(p, neighbour_medium(unit), resource_id, 0, enemy)) {
            const std::shared_ptr<MapPosition> at =
                adjacent_resource_type_position(p, neighbour_medium(unit), resource_id, 0, enemy);
            return at ? campaign->resource_map.item(at->x, at->y).get() : nullptr;
        }
    return nullptr;
}

std::shared_ptr<MapPosition> AiPurchasingCalculations::calculate_placement_position_nearest_desired_purchase_position(
    const Unit& unit, const MapPosition& desired, const PositionList& placement_list)
{
    return guarded_engine("calculate_placement_position_nearest_desired_purchase_position", [&] {
        // The safe tiles, nearest the desired position first; tiles at one distance keep the list's order.
        struct Candidate {
            MapPosition position;
            float distance;
        };
        std::vector<Candidate> candidates;
        for (const auto& p : placement_list) {
            if (!safe_placement(unit, *p)) continue;
            const float distance = calculate_distance_between_positions(desired, *p);
            auto place = candidates.begin();
            while (place != candidates.end() && place->distance <= distance) ++place;
            candidates.insert(place, {*p, distance});
        }

        const Candidate* chosen = nullptr;
        int32_t best = 0;
        for (const Candidate& c : candidates) {
            const Resource* resource = placement_resource(unit, c.position);
            const int32_t value = resource ? resource->strength : value_without_resource;
            if (value > best) {
                best = value;
                chosen = &c;
            }
        }
        if (!chosen) return std::shared_ptr<MapPosition>();

        // A unit chosen for a bare tile goes onto a free town (a ship onto a free port) beside it.
        const MapPosition& c = chosen->position;
        if (!has_resource(c)) {
            const bool enemy = enemy_unit(unit);
            for (int32_t resource_id : neighbour_resources(unit))
                if (adjacent_resource_type(c, neighbour_medium(unit), resource_id, 0, enemy)) {
                    std::shared_ptr<MapPosition> town =
                        adjacent_resource_type_position(c, neighbour_medium(unit), resource_id, 0, enemy);
                    if (town && !has_unit(*town)) return town;
                }
        }
        return std::make_shared<MapPosition>(c);
    });
}

} // namespace qvk
