// The floods of the computer's searches: the coastal step of the flood from the sea, and the land areas of the
// countries at war that the city searches number.
#include "ai/calculations/ai_position_calculations.h"
#include "model/campaign.h"
#include "model/country.h"
#include "rules/engine/area_numbering.h"
#include "rules/engine/connected_areas.h"
#include "rules/engine/crossing_rules.h"
#include "rules/engine/map_neighbours.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;

} // namespace

bool AiPositionCalculations::queueable_coastal_position_tile_from_sea_position(int32_t maximum_distance,
                                                                               const MapPosition& origin,
                                                                               const MapPosition& neighbour,
                                                                               const Map<int32_t>& reached_map,
                                                                               const Map<int32_t>& distance_map) const
{
    return guarded_engine("queueable_coastal_position_tile_from_sea_position", [&] {
        const Tile& to = tile_at(neighbour);
        if (to.type_id != TileKind::water && to.type_id != TileKind::land_and_water) return false;
        const int32_t distance = distance_map.item(origin.x, origin.y) + 1;
        if (distance > maximum_distance) return false;
        // At sea the coastline of the tile entered bars the step; from a coast or land nothing is tested.
        if (tile_at(origin).type_id == TileKind::water) {
            const int direction = direction_of_step(origin.x, origin.y, neighbour.x, neighbour.y);
            if (direction >= 0 && !crossing::sea_entry_open(to.edge_id, direction)) return false;
        }
        if (reached_map.item(neighbour.x, neighbour.y) == 0) return true;
        return distance < distance_map.item(neighbour.x, neighbour.y);
    });
}

void AiPositionCalculations::calculate_land_connection_map_special()
{
    guarded_engine("calculate_land_connection_map_special", [&] {
        // Land and coasts owned by a country at war, not under neutral control, opened from the kept facts.
        if (take_tile_facts(area_work)) {
            number_land_areas(land_connection_map, area_work, static_tile_facts().crossings.data());
            return;
        }
        clear_map(land_connection_map, map_width, map_height);
        number_connected_areas(
            land_connection_map, area_flood_work, NeighbourBounds::playable,
            [&](int x, int y) {
                if (!in_playable_area(x, y, map_width, map_height)) return false;
                if (land_connection_map.item(x, y) != 0) return false;
                const Tile& tile = tile_at(x, y);
                return tile.type_id == TileKind::land && tile.control_id != CountryIdConstants::neutral &&
                       country(tile.country_id).activation == Country::at_war;
            },
            [&](const MapPosition& p, const MapPosition& q, const Map<int32_t>& visited) {
                return queueable_land_connection_tile_special(p, q, visited);
            });
    });
}

} // namespace qvk
