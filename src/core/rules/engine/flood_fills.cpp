// The step tests of the breadth-first floods over the tile map.
#include "rules/engine/crossing_rules.h"
#include "rules/engine/game_engine.h"
#include "rules/engine/map_neighbours.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;

bool is_land_or_coast(const Tile& tile)
{
    return tile.type_id == TileKind::land || tile.type_id == TileKind::land_and_water;
}

} // namespace

// A land step into a land tile is barred by the closed side of the tile being left; steps out of water and
// into a coast are not tested.
bool GameEngine::land_crossing_open(const MapPosition& origin, const Tile& to, const MapPosition& neighbour) const
{
    if (to.type_id != TileKind::land) return true;
    const Tile& from = tile_at(origin);
    if (from.type_id == TileKind::water) return true;
    const int direction = direction_of_step(origin.x, origin.y, neighbour.x, neighbour.y);
    return direction < 0 || crossing::land_side_open(from.edge_id, direction);
}

bool GameEngine::queueable_land_connection_tile_special(const MapPosition& origin, const MapPosition& neighbour,
                                                        const Map<int32_t>& visited_map) const
{
    return guarded_engine("queueable_land_connection_tile_special", [&] {
        const Tile& to = tile_at(neighbour);
        if (!is_land_or_coast(to) || to.control_id == CountryIdConstants::neutral) return false;
        if (country(to.country_id).activation != Country::at_war) return false;
        if (visited_map.item(neighbour.x, neighbour.y) != 0) return false;
        return land_crossing_open(origin, to, neighbour);
    });
}

bool GameEngine::queueable_map_control_tile(int32_t control_id, const MapPosition&, const MapPosition& neighbour,
                                            const Map<int32_t>& visited_map) const
{
    return guarded_engine("queueable_map_control_tile", [&] {
        return tile_at(neighbour).control_id == control_id && visited_map.item(neighbour.x, neighbour.y) == 0;
    });
}

} // namespace qvk
