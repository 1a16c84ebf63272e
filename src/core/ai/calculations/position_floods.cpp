// The floods of the computer's searches: the coastal step of the flood from the sea, and the land areas of the
// countries at war that the city searches number.
#include "ai/calculations/ai_position_calculations.h"
#include "model/campaign.h"
#include "model/country.h"
#include "rules/engine/area_numbering.h"
#include "rules/engine/connected_areas.h"
#include "rules/engine/country_answers.h"
#include "rules/engine/crossing_rules.h"
#include "rules/engine/map_neighbours.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;

} // namespace

// Tells a flood that began at sea whether it may queue a neighbour. The step must end on water or
// coast, stay within maximum_distance, pass the coastline when it leaves a water tile, and either
// reach a new tile or shorten the way to a known one. The origin's own distance must already be in
// distance_map.
bool AiPositionCalculations::queueable_coastal_position_tile_from_sea_position(int32_t maximum_distance,
                                                                               const MapPosition& origin,
                                                                               const MapPosition& neighbour,
                                                                               const Map<int32_t>& reached_map,
                                                                               const Map<int32_t>& distance_map) const
{
    return guarded_engine("queueable_coastal_position_tile_from_sea_position", [&] {
        const Tile& to = tile_at(neighbour);
        if (to.type_id != TileKind::water && to.type_id != TileKind::land_and_water) return false;
        // Each step costs one: from an origin at distance 3 the neighbour lies at 4, which a
        // maximum of 4 admits and a maximum of 3 refuses.
        const int32_t distance = distance_map.item(origin.x, origin.y) + 1;
        if (distance > maximum_distance) return false;
        // At sea the coastline of the tile entered bars the step; from a coast or land nothing is tested.
        if (tile_at(origin).type_id == TileKind::water) {
            // The edges tested are those of the tile entered, not of the origin. A negative
            // direction skips the test and lets the step pass.
            const int direction = direction_of_step(origin.x, origin.y, neighbour.x, neighbour.y);
            if (direction >= 0 && !crossing::sea_entry_open(to.edge_id, direction)) return false;
        }
        // An unreached tile is accepted before its cell in distance_map is looked at, so that cell
        // need not hold a meaningful distance yet.
        if (reached_map.item(neighbour.x, neighbour.y) == 0) return true;
        // The comparison is strict so that equal routes do not queue a tile again without end:
        // with 6 recorded, a way of 5 reopens the tile and another of 6 does not.
        return distance < distance_map.item(neighbour.x, neighbour.y);
    });
}

// Fills land_connection_map by the cheapest route that applies: the last areas again when facts,
// control and wars are unchanged, the last areas again when the same cells turn out open, a new
// numbering from the kept facts, or a flood that asks tile by tile.
void AiPositionCalculations::calculate_land_connection_map_special()
{
    guarded_engine("calculate_land_connection_map_special", [&] {
        KeptWarAreas& numbered = kept_war_areas;
        auto areas_again = [&] {
            // The map takes the present size before the saved cells are copied in, so the number
            // of cells agrees with its width and height.
            if (land_connection_map.width() != map_width || land_connection_map.height() != map_height)
                land_connection_map = Map<int32_t>(map_width, map_height);
            land_connection_map.write_cells() = numbered.areas;
        };
        const KeptTileFacts& kept = static_tile_facts();
        const KeptTileControl& control = kept_tile_control_facts();
        if (kept.tiles_complete && control.complete) {
            // The same facts, control and wars as the last numbering: its areas again.
            const CountryAnswers at_war(campaign->country_array,
                                        [](const Country& country) { return country.activation == Country::at_war; });
            const int32_t countries = campaign->country_array.count();
            // The size test keeps areas numbered for a map with another number of cells from being
            // copied back.
            const bool same_facts = numbered.numbered && numbered.facts_version == kept.version &&
                                    numbered.areas.size() == size_t(map_width) * size_t(map_height);
            // The country count must also lie below the size of the kept answers. When it does
            // not, equal answers are not taken as proof that the wars are the same, and the open
            // cells are compared instead.
            if (same_facts && numbered.control_version == control.version && numbered.countries == countries &&
                countries < int32_t(numbered.at_war.size()) && numbered.at_war == at_war.first_answers()) {
                areas_again();
                return;
            }
            // Land and coasts owned by a country at war, not under neutral control, opened from the kept facts;
            // the same cells open as the last numbering: its areas again.
            if (take_tile_facts(area_work)) {
                // These three are stored before the open cells are compared. If a new war opens no
                // other cell, the areas are reused now and the next call can already stop at the
                // earlier test.
                numbered.control_version = control.version;
                numbered.countries = countries;
                numbered.at_war = at_war.first_answers();
                if (same_facts && numbered.open == area_work.areas) {
                    areas_again();
                    return;
                }
                // The open cells are saved before area_work is handed to the numbering, so the
                // next call compares input with input.
                numbered.open = area_work.areas;
                number_land_areas(land_connection_map, area_work, kept.crossings.data());
                numbered.areas = land_connection_map.cells();
                numbered.facts_version = kept.version;
                numbered.numbered = true;
                return;
            }
        }
        // The areas of this slower route are not kept. Clearing the flag stops a later call from
        // taking the older kept areas for current ones.
        numbered.numbered = false;
        clear_map(land_connection_map, map_width, map_height);
        number_connected_areas(
            land_connection_map, area_flood_work, NeighbourBounds::playable,
            [&](int x, int y) {
                if (!in_playable_area(x, y, map_width, map_height)) return false;
                // A number other than 0 means the tile already belongs to an area and must not
                // start a second one.
                if (land_connection_map.item(x, y) != 0) return false;
                const Tile& tile = tile_at(x, y);
                // Only land starts an area here; another kind of tile can join only through the
                // step test below. War is asked of the owner and neutrality of the controller, so
                // a tile owned by a country at war but under neutral control starts none.
                return tile.type_id == TileKind::land && tile.control_id != CountryIdConstants::neutral &&
                       country(tile.country_id).activation == Country::at_war;
            },
            [&](const MapPosition& p, const MapPosition& q, const Map<int32_t>& visited) {
                return queueable_land_connection_tile_special(p, q, visited);
            });
    });
}

} // namespace qvk
