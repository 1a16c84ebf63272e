// Land units going by sea: the tile beside a port where a land unit waits for its transport, and the stretch
// of coast nearest an amphibious transport on which it can land.
#include "ai/calculations/ai_position_calculations.h"
#include "ai/calculations/assessment_support.h"
#include "model/campaign.h"
#include "model/map_edge.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;

// The strength a port beside a land unit needs before the unit waits where it stands.
constexpr int32_t embarkation_port_strength = 5;

} // namespace

std::shared_ptr<MapPosition> AiPositionCalculations::calculate_nearest_transport_position(
    const MapPosition& position, const MapPosition& destination_position, bool connected, bool at_war)
{
    return guarded_engine("calculate_nearest_transport_position", [&]() -> std::shared_ptr<MapPosition> {
        calculate_land_connection_map(false);
        calculate_naval_connection_map(true);
        auto war_passes = [&](const MapPosition& p) { return !at_war || owner_at_war(p); };

        // Beside a strong enough port of the side already.
        if (adjacent_resource_type(position, TileKind::land, ResourceIdConstants::port, embarkation_port_strength,
                                   false)) {
            const std::shared_ptr<MapPosition> port = adjacent_resource_type_position(
                position, TileKind::land, ResourceIdConstants::port, embarkation_port_strength, false);
            if (port && war_passes(position) && (!connected || same_sea_area(*port, destination_position)))
                return std::make_shared<MapPosition>(position);
        }

        // Else the nearest free land beside one of the side's ports.
        float best = no_candidate_distance;
        std::shared_ptr<MapPosition> result;
        for (const std::shared_ptr<MapPosition>& port : friendly_port_position_list()) {
            if (!adjacent_empty_tile(*port, TileKind::water, TileKind::land, false)) continue;
            if (connected && !same_sea_area(*port, destination_position)) continue;
            for (const std::shared_ptr<MapPosition>& beside :
                 adjacent_empty_tile_list(*port, TileKind::water, TileKind::land, false)) {
                if (!war_passes(*beside)) continue;
                if (connected && !same_land_area(*beside, position)) continue;
                const float distance = connected
                                           ? calculate_distance_between_land_positions(position, *beside, true, false)
                                           : calculate_distance_between_positions(position, *beside);
                if (distance < best) {
                    best = distance;
                    result = beside;
                }
            }
        }
        return result;
    });
}

std::shared_ptr<MapEdge> AiPositionCalculations::calculate_nearest_coastal_position_from_sea_position(
    const MapPosition& sea_position, int32_t max_steps, bool enemy)
{
    return guarded_engine("calculate_nearest_coastal_position_from_sea_position", [&]() -> std::shared_ptr<MapEdge> {
        FloodWork& flood = coast_flood;
        flood.reset(map_width, map_height);
        flood.queue.push(sea_position);
        const int32_t w = map_width;
        const int32_t h = map_height;
        // The row above is open down to row 0 only from a start in an odd column.
        const int32_t top_row = sea_position.x % 2 == 0 ? 1 : 0;
        float best = no_candidate_distance;
        std::shared_ptr<MapEdge> result;

        while (!flood.queue.empty()) {
            const MapPosition at = flood.queue.pop();
            flood.visited_map.put(1, at);

            // The free land beside a free sea tile.
            if (!has_unit(at)) {
                const NeighbourHits land = tile_type_hits(at, TileKind::water, TileKind::land, false);
                for (int i = 0; i < land.count(); ++i) {
                    const MapPosition landing = land.position(i);
                    if (has_unit(landing)) continue;
                    const Tile& tile = tile_at(landing);
                    if (!(enemy ? enemy_tile(tile) : friendly_tile(tile))) continue;
                    const float distance = calculate_distance_between_positions(landing, sea_position);
                    if (distance < best) {
                        best = distance;
                        result = std::make_shared<MapEdge>(std::make_shared<MapPosition>(at),
                                                           std::make_shared<MapPosition>(landing), 0.0f);
                    }
                }
            }

            // The sea tiles one step on, in the search's own order, never onto the map's last column or row.
            struct Step {
                int32_t x, y;
                bool inside;
            };
            const int32_t x = at.x, y = at.y;
            const bool even = x % 2 == 0;
            const Step steps[] = {
                even ? Step{x + 1, y - 1, x + 1 < w - 1 && y - 1 >= 0} : Step{x + 1, y, x + 1 < w - 1 && y > 0},
                even ? Step{x + 1, y, x + 1 < w - 1} : Step{x + 1, y + 1, x + 1 < w - 1 && y + 1 < h - 1},
                even ? Step{x - 1, y, x - 1 > 0} : Step{x - 1, y + 1, x - 1 > 0 && y + 1 < h - 1},
                even ? Step{x - 1, y - 1, x - 1 > 0 && y - 1 >= 0} : Step{x - 1, y, x - 1 > 0 && y > 0},
                Step{x, y - 1, y - 1 >= top_row},
                Step{x + 2, y, x + 2 < w - 1},
                Step{x, y + 1, y + 1 < h - 1},
                Step{x - 2, y, x - 2 > 0},
            };
            for (const Step& step : steps) {
                if (!step.inside) continue;
                const MapPosition next(step.x, step.y);
                if (!queueable_coastal_position_tile_from_sea_position(max_steps, at, next, flood.visited_map.map(),
                                                                       flood.distance_map.map()))
                    continue;
                flood.visited_map.put(1, next);
                flood.queue.push(next);
                flood.distance_map.put(flood.distance_map.item(at) + 1, next);
            }
        }
        return result;
    });
}

} // namespace qvk
