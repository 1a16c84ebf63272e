// The queries about what lies next to a position that the movement rules ask first.
#include "rules/movement/unit_movement_calculations.h"

#include "model/map_access.h"
#include "rules/engine/map_neighbours.h"
#include "support/country_ids.h"
#include "support/failure.h"

namespace qvk {

// True as soon as one neighbouring cell holds a resource that passes both the side test and the
// surface test; the resource on the position itself is not asked about.
bool UnitMovementCalculations::adjacent_resource(const MapPosition& position, TypeId medium, bool enemy,
                                                 bool neutral) const
{
    return guarded_engine("adjacent_resource", [&] {
        return counting_neighbours(
                   position.x, position.y, map_width, map_height, NeighbourBounds::whole_map, adjacency_walk,
                   [&](const MapPosition& n) {
                       const Resource* resource = campaign->resource_map.item(n.x, n.y).get();
                       if (!resource) return false;
                       // The flag chooses one side, not both: with enemy false only friendly
                       // resources pass this test.
                       const bool side = enemy ? enemy_resource(*resource, n) : friendly_resource(*resource, n);
                       // The neutral flag widens the choice by the controller of the tile, not of
                       // the resource: with enemy and neutral both true, an enemy resource counts,
                       // and so does one on a neutral tile.
                       if (!side && !(neutral && tile_at(n).control_id == CountryIdConstants::neutral)) return false;
                       return valid_adjacent_tile(position, n, medium, resource->type_id);
                   })
            .any();
    });
}

// Reduces the hits that hidden_unit_hits finds for the same arguments to a yes or no.
bool UnitMovementCalculations::adjacent_hidden_unit(const MapPosition& position, TypeId medium, TypeId kind,
                                                    Fog fog_value) const
{
    return guarded_engine("adjacent_hidden_unit",
                          [&] { return hidden_unit_hits(position, medium, kind, fog_value).any(); });
}

} // namespace qvk
