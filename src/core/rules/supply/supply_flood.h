// The one flood of supply: the map supply, the unit supply and the HQ ranges all spread this way.
#pragma once

#include "rules/engine/map_neighbours.h"
#include "rules/supply/unit_supply_calculations.h"
#include "rules/units/unit_attribute_calculations.h"

namespace qvk {

inline bool UnitSupplyCalculations::unit_of_side(const Unit& unit, bool axis) const
{
    return axis ? rules.axis_unit(unit) : rules.allied_unit(unit);
}

inline bool UnitSupplyCalculations::tile_of_side(const Tile& tile, bool axis) const
{
    return axis ? rules.axis_tile(tile) : rules.allied_tile(tile);
}

// The supply floods try the four corners first (north, east, south, west), then the four sides, over the
// whole map.
template <class Accept, class Work>
void UnitSupplyCalculations::supply_flood(const MapPosition& source, StepCost form, Accept&& accept, Work&& work)
{
    FloodWork& flood = rules.supply_flood_work;
    flood.reset(rules.map_width, rules.map_height);
    flood.queue.push(source);
    while (!flood.queue.empty()) {
        const MapPosition p = flood.queue.pop();
        flood.visited_map.put(1, p);
        const int32_t cost = flood.distance_map.item(p);
        work(p, cost);
        walk_neighbours(p.x, p.y, rules.map_width, rules.map_height, NeighbourBounds::whole_map, control_walk,
                        [&](int nx, int ny, int direction) {
                            const MapPosition n(nx, ny);
                            const int32_t step = supply_step_cost(form, p, n, direction);
                            if (!accept(step, p, n, flood.visited_map.map(), flood.distance_map.map())) return;
                            flood.visited_map.put(1, n);
                            flood.queue.push(n);
                            flood.distance_map.put(cost + step, n);
                        });
    }
}

// The flood of an HQ: its supply bounds the reach.
template <class Work>
void UnitSupplyCalculations::hq_supply_flood(const MapPosition& position, const Unit& hq, bool axis, StepCost form,
                                             Work&& work)
{
    supply_flood(
        position, form,
        [&](int32_t step, const MapPosition& p, const MapPosition& n, const Map<int32_t>& visited,
            const Map<int32_t>& cost) {
            return queueable_land_supply_and_hq_rating_tile(axis, step, hq, p, n, visited, cost);
        },
        work);
}

// The land flood of a resource: its strength bounds the reach.
template <class Work>
void UnitSupplyCalculations::resource_supply_flood(const MapPosition& source, const Resource& resource, bool axis_side,
                                                   StepCost form, Work&& work)
{
    supply_flood(
        source, form,
        [&](int32_t step, const MapPosition& p, const MapPosition& n, const Map<int32_t>& visited,
            const Map<int32_t>& cost) {
            return queueable_land_supply_tile(axis_side, step, resource, p, n, source, visited, cost);
        },
        work);
}

} // namespace qvk
