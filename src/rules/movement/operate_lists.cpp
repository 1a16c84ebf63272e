// Operational movement: the places a land or air unit reaches in one order through its side's territory.
#include <string>
#include <vector>

#include "model/campaign.h"
#include "model/land_unit.h"
#include "rules/engine/map_neighbours.h"
#include "rules/movement/movement_costs.h"
#include "rules/movement/unit_movement_calculations.h"
#include "support/constants.h"
#include "support/failure.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;

// Villages, cities, capitals and fortresses link the network and are its destinations.
bool is_connection_resource(const Resource& resource)
{
    return resource.id == ResourceIdConstants::village || resource.id == ResourceIdConstants::city ||
           resource.id == ResourceIdConstants::capital || resource.id == ResourceIdConstants::fortress;
}

bool is_land_kind(const Unit& unit)
{
    return (unit.id >= UnitIdConstants::hq && unit.id <= UnitIdConstants::tank_group) ||
           unit.id == UnitIdConstants::partisans;
}

bool is_land_or_coast(const Tile& tile)
{
    return tile.type_id == TileKind::land || tile.type_id == TileKind::land_and_water;
}

} // namespace

// Whether the unit may pass the tile on its side's network: cooperative countries share their ground, and
// every unit passes what its own controller holds.
bool UnitMovementCalculations::cooperation_admits(const Unit& unit, const Tile& tile) const
{
    const bool unit_cooperative = country(unit.country_id).cooperative;
    if (unit_cooperative && country(tile.country_id).cooperative) return true;
    if (unit_cooperative && occupied_tile(tile) && country(tile.control_id).cooperative) return true;
    return tile.control_id == unit.control_id;
}

bool UnitMovementCalculations::queable_unit_operate_tile(const LandUnit& unit, const MapPosition& from,
                                                         const MapPosition& to, const Map<int32_t>& visited_map) const
{
    return guarded_engine("queable_unit_operate_tile", [&] {
        const Terrain* terrain = campaign->terrain_map.item(to.x, to.y).get();
        if (terrain && terrain->movement_cost == impassable_terrain_cost) return false;
        const Tile& tile = tile_at(to);
        if (!is_land_or_coast(tile) || !unit_tile_alignment_match(unit, tile) || !cooperation_admits(unit, tile) ||
            visited_map.item(to.x, to.y) != 0)
            return false;
        if (!land_crossing_open(from, tile, to)) return false;
        // Land units do not pass a weak village, city, capital or fortress.
        const Resource* resource = campaign->resource_map.item(to.x, to.y).get();
        return !(resource && is_connection_resource(*resource) && is_land_kind(unit) &&
                 resource->strength < campaign->min_land_connection_operational_supply);
    });
}

PositionValueList UnitMovementCalculations::operate_list(const MapPosition& position, bool event_rules)
{
    const auto* unit = dynamic_cast<const LandUnit*>(campaign->unit_map.item(position.x, position.y).get());
    if (!unit)
        throw Failure("No land or air unit stands at (" + std::to_string(position.x) + ", " +
                      std::to_string(position.y) + ") to operate.");
    const bool air = is_air_unit(*unit);
    const bool land = is_land_kind(*unit);

    // The connection flood: the unit's side's ground (along railways when the campaign asks for them) and the
    // villages, cities, capitals and fortresses it links.
    FloodWork& flood = operate_flood_work;
    flood.reset(map_width, map_height);
    collected_map.reset(map_width, map_height);
    std::vector<MapPosition> connected;
    flood.queue.push(position);
    while (!flood.queue.empty()) {
        const MapPosition p = flood.queue.pop();
        flood.visited_map.put(1, p);
        if (const Resource* resource = campaign->resource_map.item(p.x, p.y).get();
            resource && is_connection_resource(*resource)) {
            const bool strong_enough = (air && resource->strength >= campaign->min_air_connection_operational_supply) ||
                                       (land && resource->strength >= campaign->min_land_connection_operational_supply);
            if (event_rules || strong_enough) {
                connected.push_back(p);
                collected_map.put(1, p);
            }
        }
        walk_neighbours(p.x, p.y, map_width, map_height, NeighbourBounds::playable, adjacency_walk,
                        [&](int nx, int ny, int direction) {
                            const MapPosition q(nx, ny);
                            if (campaign->rail_operational_movement) {
                                const Terrain* rail = campaign->rail_map.item(nx, ny).get();
                                if (!rail || !((rail->edge_id >> opposite_direction(direction)) & 1)) return;
                            }
                            if (!queable_unit_operate_tile(*unit, p, q, flood.visited_map.map())) return;
                            flood.visited_map.put(1, q);
                            flood.queue.push(q);
                        });
    }

    // Air units reach such places anywhere on their side's ground; a minor's only on its own tiles.
    if (air) {
        for (int32_t x = 0; x < map_width; ++x) {
            for (int32_t y = 0; y < map_height; ++y) {
                const Resource* resource = campaign->resource_map.item(x, y).get();
                if (!resource) continue;
                const Tile& tile = tile_at(x, y);
                if (!is_major_country_id(unit->country_id) && unit->country_id != tile.country_id) continue;
                if (!is_connection_resource(*resource) ||
                    resource->strength < campaign->min_air_connection_operational_supply)
                    continue;
                if (collected_map.item(x, y) != 0) continue;
                if (unit_tile_alignment_match(*unit, tile) && cooperation_admits(*unit, tile))
                    connected.emplace_back(x, y);
            }
        }
    }

    // The destinations: each place when free, then its free neighbours the unit could stand on.
    PositionValueList destinations;
    for (const MapPosition& place : connected) {
        if (!has_unit(place)) destinations.extend(place);
        walk_neighbours(place.x, place.y, map_width, map_height, NeighbourBounds::playable, adjacency_walk,
                        [&](int nx, int ny, int) {
                            const MapPosition n(nx, ny);
                            if (!event_rules) {
                                const Terrain* terrain = campaign->terrain_map.item(nx, ny).get();
                                if (terrain && terrain->movement_cost == impassable_terrain_cost) return;
                            }
                            if (has_unit(n)) return;
                            const Tile& tile = tile_at(n);
                            if (!is_land_or_coast(tile) ||
                                !valid_adjacent_tile(place, n, TileKind::land, TileKind::land))
                                return;
                            if (unit_tile_alignment_match(*unit, tile) && cooperation_admits(*unit, tile))
                                destinations.extend(n);
                        });
    }
    return destinations;
}

PositionValueList UnitMovementCalculations::calculate_unit_operate_list(const MapPosition& position)
{
    return guarded_engine("calculate_unit_operate_list", [&] { return operate_list(position, false); });
}

PositionValueList UnitMovementCalculations::calculate_unit_event_operate_list(const MapPosition& position)
{
    return guarded_engine("calculate_unit_event_operate_list", [&] { return operate_list(position, true); });
}

} // namespace qvk
