// Going ashore: the neighbours of a transport's cell where the unit it carries may land.
#include "model/campaign.h"
#include "rules/engine/map_neighbours.h"
#include "rules/movement/unit_movement_calculations.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/surface_type_ids.h"

namespace qvk {

PositionValueList UnitMovementCalculations::calculate_unit_unload_list(const MapPosition& position, int32_t country_id,
                                                                       bool empty_only, bool skip_territory)
{
    return guarded_engine("calculate_unit_unload_list", [&] {
        using TileKind = TypeIdConstants;
        // From a port or another resource the coastline decides; from open water any land or coast will do.
        const bool on_resource = campaign->resource_map.item(position.x, position.y) != nullptr;
        PositionValueList landings;
        walk_neighbours(
            position.x, position.y, map_width, map_height, NeighbourBounds::playable, adjacency_walk,
            [&](int nx, int ny, int) {
                const MapPosition n(nx, ny);
                if (empty_only && has_unit(n)) return;
                const Tile& tile = tile_at(n);
                const bool ground = tile.type_id == TileKind::land || tile.type_id == TileKind::land_and_water;
                if (!(!on_resource && ground) && !valid_adjacent_tile(position, n, TileKind::water, TileKind::land))
                    return;
                if (!skip_territory) {
                    // Held by a side, and the country's own or, both at war, any country's.
                    if (alignment_of(tile.control_id) == PoliticalAlignmentConstants::neutral) return;
                    const bool enterable =
                        tile.country_id == country_id || (country(tile.country_id).activation == Country::at_war &&
                                                          country(country_id).activation == Country::at_war);
                    if (!enterable) return;
                }
                landings.extend(n);
            });
        return landings;
    });
}

} // namespace qvk
