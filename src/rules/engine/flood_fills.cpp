// The step tests of the breadth-first floods over the tile map, and the land areas of the countries at war.
#include "rules/engine/area_numbering.h"
#include "rules/engine/connected_areas.h"
#include "rules/engine/crossing_rules.h"
#include "rules/engine/game_engine.h"
#include "rules/engine/map_neighbours.h"
#include "support/constants.h"
#include "support/failure.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;

// A coast is a tile of land and water, and counts here as well as pure land.
bool is_land_or_coast(const Tile& tile) { return tile.type_id == TileKind::land || tile.type_id == TileKind::land_and_water; }

} // namespace

// A land step into a land tile is barred by the closed side of the tile being left; steps out of water and
// into a coast are not tested.
bool GameEngine::land_crossing_open(const MapPosition& origin, const Tile& to, const MapPosition& neighbour) const
{
    if (to.type_id != TileKind::land) return true;
    const Tile& from = tile_at(origin);
    if (from.type_id == TileKind::water) return true;
    const int direction = direction_of_step(origin.x, origin.y, neighbour.x, neighbour.y);
    // A negative direction names no side that could be closed, so the step is allowed. Otherwise
    // the closed sides of the tile being left decide.
    return direction < 0 || crossing::land_side_open(from.edge_id, direction);
}

bool GameEngine::queueable_land_connection_tile_special(const MapPosition& origin, const MapPosition& neighbour,
                                                        const Map<int32_t>& visited_map) const
{
    return guarded_engine("queueable_land_connection_tile_special", [&] {
        const Tile& to = tile_at(neighbour);
        // Two different countries are tested: the one that controls the tile must not be neutral,
        // and the one that owns it must be at war. A tile occupied by another country therefore
        // still counts by its owner.
        if (!is_land_or_coast(to) || to.control_id == CountryIdConstants::neutral) return false;
        if (country(to.country_id).activation != Country::at_war) return false;
        // Zero marks a tile the flood has not reached; without this test the flood would queue
        // tiles again and again.
        if (visited_map.item(neighbour.x, neighbour.y) != 0) return false;
        return land_crossing_open(origin, to, neighbour);
    });
}

bool GameEngine::queueable_coastal_position_tile_from_sea_position(int32_t maximum_distance,
                                                                   const MapPosition& origin,
                                                                   const MapPosition& neighbour,
                                                                   const Map<int32_t>& reached_map,
                                                                   const Map<int32_t>& distance_map) const
{
    return guarded_engine("queueable_coastal_position_tile_from_sea_position", [&] {
        const Tile& to = tile_at(neighbour);
        if (to.type_id != TileKind::water && to.type_id != TileKind::land_and_water) return false;
        // The origin's distance must already be set, as the step adds one to it: an origin at 3
        // puts this tile at 4, which a maximum of 4 still allows.
        const int32_t distance = distance_map.item(origin.x, origin.y) + 1;
        if (distance > maximum_distance) return false;
        // At sea the coastline of the tile entered bars the step; from a coast or land nothing is tested.
        if (tile_at(origin).type_id == TileKind::water) {
            const int direction = direction_of_step(origin.x, origin.y, neighbour.x, neighbour.y);
            // Here the edges of the tile being entered decide, whereas land_crossing_open looks at
            // the tile being left.
            if (direction >= 0 && !crossing::sea_entry_open(to.edge_id, direction)) return false;
        }
        // An unreached tile is taken without a look at its distance, which has no meaning yet.
        if (reached_map.item(neighbour.x, neighbour.y) == 0) return true;
        // A reached tile is queued again just for a strictly shorter way: with a distance of 4,
        // one held at 5 is taken and one held at 4 is not. Equal ways would otherwise keep the
        // flood going.
        return distance < distance_map.item(neighbour.x, neighbour.y);
    });
}

bool GameEngine::queueable_map_control_tile(int32_t control_id, const MapPosition&, const MapPosition& neighbour,
                                            const Map<int32_t>& visited_map) const
{
    return guarded_engine("queueable_map_control_tile", [&] {
        // The origin plays no part: the area spreads over all neighbouring tiles under the one
        // control, whatever their type or edges.
        return tile_at(neighbour).control_id == control_id && visited_map.item(neighbour.x, neighbour.y) == 0;
    });
}

void GameEngine::calculate_land_connection_map_special()
{
    guarded_engine("calculate_land_connection_map_special", [&] {
        // When the tile facts can be taken, the areas are numbered from them and the work ends
        // there. Otherwise the flood below reads the tiles themselves, so a change to the rule for
        // open tiles has to be made in both ways.
        if (take_tile_facts(area_work, TileFactNeeds::countries_at_war)) {
            // Land and coasts owned by a country at war, not under neutral control.
            open_area_cells(area_work, AreaFrame::land, [&](int32_t, int32_t, const TileFact& fact) {
                return (fact.kind == TileKind::land || fact.kind == TileKind::land_and_water) &&
                       !fact.has(TileFact::neutral_control) && fact.has(TileFact::owner_at_war);
            });
            number_land_areas(land_connection_map, area_work);
            return;
        }
        // Zero means not yet numbered in the tests below, so numbers from an earlier run must go
        // first.
        clear_map(land_connection_map, map_width, map_height);
        number_connected_areas(
            land_connection_map, area_flood_work, NeighbourBounds::playable,
            [&](int x, int y) {
                // The bounds come first, because the lines after it index the maps with x and y.
                if (!in_playable_area(x, y, map_width, map_height)) return false;
                // A tile that already belongs to an area must not start a second one.
                if (land_connection_map.item(x, y) != 0) return false;
                const Tile& tile = tile_at(x, y);
                // An area starts on pure land; a coast is not a starting tile and joins through
                // the step test, which accepts both.
                return tile.type_id == TileKind::land && tile.control_id != CountryIdConstants::neutral &&
                       country(tile.country_id).activation == Country::at_war;
            },
            [&](const MapPosition& p, const MapPosition& q, const Map<int32_t>& visited) {
                return queueable_land_connection_tile_special(p, q, visited);
            });
    });
}

} // namespace qvk
