// Where the computer's transports land their cargo: the sea tile and landing tile of an amphibious landing,
// the tile a transport unloads on, and the port where a sea transport puts in.
#include "ai/calculations/ai_position_calculations.h"
#include "ai/calculations/assessment_support.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "model/map_edge.h"
#include "model/resource.h"
#include "model/unit_kinds.h"
#include "model/weather.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;
using U = UnitIdConstants;

// How far from the plan's approach an amphibious transport looks for a tile to land from.
constexpr int32_t approach_range = 8;
// How far apart the land beside another port and the goal's land may lie.
constexpr float other_port_reach = 5.0f;

} // namespace

// ---------------------------------------------------------------------------------------------- tests

bool AiPositionCalculations::ice_bound(const MapPosition& sea) const
{
    // The weather option and the no_weather_zone test must both pass before the zone list is
    // indexed, so a tile outside every zone, or a game without weather, counts as free of ice.
    const int32_t zone = campaign->weather_map.item(sea.x, sea.y);
    return options->weather && zone != no_weather_zone && campaign->weather_zone_list.i_th(zone)->sea == SeaState::ice;
}

// Guards the zone lookup as ice_bound does, but judges the zone's secondary state through foul_sky
// instead of its sea state.
bool AiPositionCalculations::bad_flying_weather(const MapPosition& position) const
{
    const int32_t zone = campaign->weather_map.item(position.x, position.y);
    if (!options->weather || zone == no_weather_zone) return false;
    return foul_sky(campaign->weather_zone_list.i_th(zone)->secondary);
}

// A sea tile without a resource passes at once, with no look at ice or free land. With a resource,
// the tile must be a port with an empty land tile beside it and no ice.
bool AiPositionCalculations::amphibious_unload_gate_open(const MapPosition& sea) const
{
    const Resource* resource = campaign->resource_map.item(sea.x, sea.y).get();
    if (!resource) return true;
    return resource->id == ResourceIdConstants::port &&
           adjacent_empty_tile(sea, TileKind::water, TileKind::land, false) && !ice_bound(sea);
}

// Tells whether a friendly unit could step aside from its tile. The answer comes from a fresh
// movement range written into the shared bump_range, so entries from an earlier call do not
// survive this one. A unit with zero action points is turned down before that range is computed.
bool AiPositionCalculations::bumpable(const Unit& unit, const MapPosition& position)
{
    if (!friendly_unit(unit) || unit.action_points == 0) return false;
    unit_movement_range(unit, position, {}, bump_range);
    for (const MovementRange::Entry& entry : bump_range.entries())
        if (bump_tile(entry.to)) return true;
    return false;
}

// The cast turns away whatever is not a LandUnit before the costlier movement range is computed.
// Aircraft pass the cast and so need two more things: rebasing switched on in the campaign and no
// foul sky over the tile.
bool AiPositionCalculations::landing_occupant_movable(const Unit& unit, const MapPosition& position)
{
    if (!dynamic_cast<const LandUnit*>(&unit) || !bumpable(unit, position)) return false;
    return !unit_kinds::is_aircraft(unit.id) || (campaign->rebasing && !bad_flying_weather(position));
}

bool AiPositionCalculations::landing_tile(const MapPosition& position)
{
    const Unit* standing = campaign->unit_map.item(position.x, position.y).get();
    return !standing || landing_occupant_movable(*standing, position);
}

// Sea counterpart of landing_tile. A transport of either kind blocks the tile even if it could
// move, so a transport asking about the tile it stands on is refused by its own presence.
bool AiPositionCalculations::movable_occupant(const MapPosition& position)
{
    const Unit* standing = campaign->unit_map.item(position.x, position.y).get();
    return !standing ||
           (standing->id != U::transport && standing->id != U::amphibious_transport && bumpable(*standing, position));
}

// Looks for an occupant beside the port that can make way. Empty tiles are skipped and do not
// count as room here, so callers test adjacent_empty_tile first.
bool AiPositionCalculations::port_room_scan(const MapPosition& port)
{
    if (!adjacent_units(1, port, TileKind::water, TileKind::land, false, true)) return false;
    for (const std::shared_ptr<MapPosition>& beside :
         adjacent_unit_list(port, TileKind::water, TileKind::land, false, true)) {
        const Unit* standing = campaign->unit_map.item(beside->x, beside->y).get();
        if (standing && landing_occupant_movable(*standing, *beside)) return true;
    }
    return false;
}

// The empty tile test comes first because the scan may compute a movement range for several
// neighbours.
bool AiPositionCalculations::port_room(const MapPosition& port)
{
    return adjacent_empty_tile(port, TileKind::water, TileKind::land, false) || port_room_scan(port);
}

// best and result are carried in and out, so a run of calls over several sea tiles keeps one
// overall winner. The caller starts best at no_candidate_distance; a result left null means no
// landing qualified.
void AiPositionCalculations::nearest_landing(const MapPosition& sea, const MapPosition& goal, int32_t country_id,
                                             float& best, std::shared_ptr<MapEdge>& result)
{
    for (const MapPosition& landing : calculate_unit_unload_list(sea, country_id, false, false)) {
        // The tests of gate, occupant and land area come before the distance, which is measured
        // just for landings on the goal's own land area.
        if (!amphibious_unload_gate_open(sea) || !landing_tile(landing) || !same_land_area(landing, goal)) continue;
        const float distance = calculate_distance_between_land_positions(goal, landing, false, false);
        // Strictly nearer, so the earlier landing keeps a tie: distances 4, 3, 3 leave the second
        // one chosen.
        if (distance < best) {
            best = distance;
            // node1 is the sea tile and node2 the landing tile. Both are new copies, so the edge
            // does not depend on the lists being walked.
            result = std::make_shared<MapEdge>(std::make_shared<MapPosition>(sea),
                                               std::make_shared<MapPosition>(landing), 0.0f);
        }
    }
}

// A tile touching water is refused whatever it could strike. No unit is passed to the strike
// range, so the caller must see to it that the right one stands on the tile.
bool AiPositionCalculations::strikes_enemy_away_from_coast(const MapPosition& position)
{
    if (adjacent_tile_type(position, TileKind::land, TileKind::water, false)) return false;
    for (const MapPosition& target : calculate_unit_strike_range_list(position)) {
        const Unit* standing = campaign->unit_map.item(target.x, target.y).get();
        if (standing && enemy_unit(*standing)) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------- amphibious

std::shared_ptr<MapEdge> AiPositionCalculations::calculate_best_amphibious_disembark_position(
    const MapPosition& transport_position, const MapPosition& goal_position, const MapPosition& approach_position,
    const EdgeList& movement_list)
{
    return guarded_engine("calculate_best_amphibious_disembark_position", [&]() -> std::shared_ptr<MapEdge> {
        const Unit* transport = campaign->unit_map.item(transport_position.x, transport_position.y).get();
        if (!transport) return nullptr;
        PositionValueList around =
            calculate_range_list_from_position(approach_position, approach_range, TileKind::water, true);
        // At the head of the list the approach tile wins ties against the tiles around it. Should
        // the list hold it already, the second visit changes nothing, since an equal distance
        // never replaces the best.
        around.put_front(approach_position);
        float best = no_candidate_distance;
        std::shared_ptr<MapEdge> result;

        // Landing from where the transport stands first.
        if (movement_list.count() > 0 && movement_list.first() && movement_list.first()->node2) {
            // The first entry of the movement list stands for staying put. It is tried apart from
            // the loop below because movable_occupant would refuse it on account of the transport
            // itself, and going first it also wins ties.
            const MapPosition stay = *movement_list.first()->node2;
            if (around.has(stay)) nearest_landing(stay, goal_position, transport->country_id, best, result);
        }
        // Marks the reachable tiles on a shared grid so the walk below can test each sea tile by
        // lookup. The reset clears marks left by an earlier search, and positions off the map are
        // dropped before they are written.
        movement_tiles.reset(map_width, map_height);
        for (const std::shared_ptr<MapEdge>& edge : movement_list)
            if (edge && edge->node2 && campaign->tile_map.valid_position(edge->node2->x, edge->node2->y))
                movement_tiles.put(1, *edge->node2);
        for (const MapPosition& sea : around) {
            if (movement_tiles.item(sea) == 0 || !movable_occupant(sea)) continue;
            const Resource* resource = campaign->resource_map.item(sea.x, sea.y).get();
            // A sea tile holding a resource that is not friendly is passed over, even when it is
            // in reach and free.
            if (resource && !friendly_resource(*resource, sea)) continue;
            nearest_landing(sea, goal_position, transport->country_id, best, result);
        }
        return result;
    });
}

std::shared_ptr<MapPosition> AiPositionCalculations::calculate_best_amphibious_unload_position(
    const MapPosition& transport_position, const MapPosition& goal_position)
{
    return guarded_engine("calculate_best_amphibious_unload_position", [&]() -> std::shared_ptr<MapPosition> {
        const Unit* transport = campaign->unit_map.item(transport_position.x, transport_position.y).get();
        // The transport does not move here, so one gate test on its own tile settles the matter
        // before any landing is measured.
        if (!transport || !amphibious_unload_gate_open(transport_position)) return nullptr;
        float best = no_candidate_distance;
        std::shared_ptr<MapPosition> result;
        for (const MapPosition& landing :
             calculate_unit_unload_list(transport_position, transport->country_id, true, false)) {
            // Land areas are compared first, so a landing cut off from the goal by water is never
            // chosen, however close it lies.
            if (!same_land_area(landing, goal_position)) continue;
            const float distance = calculate_distance_between_land_positions(goal_position, landing, false, false);
            if (distance < best) {
                best = distance;
                result = std::make_shared<MapPosition>(landing);
            }
        }
        return result;
    });
}

// ---------------------------------------------------------------------------------------------- sea transports

std::shared_ptr<MapPosition> AiPositionCalculations::calculate_best_transport_unload_position(
    const MapPosition& transport_position)
{
    return guarded_engine("calculate_best_transport_unload_position", [&]() -> std::shared_ptr<MapPosition> {
        const Unit* transport = campaign->unit_map.item(transport_position.x, transport_position.y).get();
        if (!transport) return nullptr;
        const PositionValueList landings =
            calculate_unit_unload_list(transport_position, transport->country_id, true, false);
        const Resource* resource = campaign->resource_map.item(transport_position.x, transport_position.y).get();
        // Stricter than amphibious_unload_gate_open: a tile without a resource is refused too, so
        // this transport unloads from a port or not at all.
        if (landings.count() == 0 || !resource || resource->id != ResourceIdConstants::port ||
            !adjacent_empty_tile(transport_position, TileKind::water, TileKind::land, false) ||
            ice_bound(transport_position))
            return nullptr;
        // There is no goal to measure against, so the first landing in list order is taken; the
        // count test above ensures there is one.
        return std::make_shared<MapPosition>(landings.first());
    });
}

std::shared_ptr<MapPosition> AiPositionCalculations::calculate_best_unload_position(
    const MapPosition& transport_position, const EdgeList& movement_list)
{
    return guarded_engine("calculate_best_unload_position", [&]() -> std::shared_ptr<MapPosition> {
        const std::shared_ptr<Unit> transport = campaign->unit_map.item(transport_position.x, transport_position.y);
        // A capturable goal outranks a tile to strike from, and is returned before the transport
        // is even checked for null.
        if (std::shared_ptr<MapPosition> goal = calculate_capturable_goal_position(movement_list)) return goal;
        if (movement_list.count() == 0 || !movement_list.first() || !movement_list.first()->node2) return nullptr;
        if (strikes_enemy_away_from_coast(*movement_list.first()->node2)) return movement_list.first()->node2;
        if (!transport) return nullptr;
        // The strike range from each free tile is that of the transport standing there.
        for (const std::shared_ptr<MapEdge>& edge : movement_list) {
            // Occupied tiles must be skipped: the trial below puts the transport on the tile and
            // then clears it, which would wipe out a unit standing there.
            if (!edge || !edge->node2 || has_unit(*edge->node2)) continue;
            const MapPosition& tile = *edge->node2;
            put_unit(transport, tile);
            bool found = false;
            try {
                found = strikes_enemy_away_from_coast(tile);
            } catch (...) {
                // The trial placement is undone on the failing path as well; otherwise the
                // exception would leave the transport on a tile it never moved to.
                put_unit(nullptr, tile);
                throw;
            }
            put_unit(nullptr, tile);
            if (found) return edge->node2;
        }
        return nullptr;
    });
}

std::shared_ptr<MapPosition> AiPositionCalculations::calculate_best_transport_disembark_position(
    const MapPosition& transport_position, const MapPosition& goal_position, const EdgeList& movement_list)
{
    return guarded_engine("calculate_best_transport_disembark_position", [&]() -> std::shared_ptr<MapPosition> {
        // In the goal port already.
        if (transport_position == goal_position)
            return port_room(transport_position) ? std::make_shared<MapPosition>(transport_position) : nullptr;

        // The goal port, when it is the side's, can be entered, is in reach and has room.
        const Resource* at_goal = campaign->resource_map.item(goal_position.x, goal_position.y).get();
        // A failure here ends the search with null. The other port is considered just for a goal
        // port that passes these tests but lacks room.
        if (!at_goal || !friendly_resource(*at_goal, goal_position) || !movable_occupant(goal_position) ||
            !edge_list_has_map_position(movement_list, goal_position))
            return nullptr;
        if (adjacent_empty_tile(goal_position, TileKind::water, TileKind::land, false) || port_room_scan(goal_position))
            return std::make_shared<MapPosition>(goal_position);

        // No room there: another port of the side at war whose land lies near the goal's.
        const Unit* transport = campaign->unit_map.item(transport_position.x, transport_position.y).get();
        // Without land beside the goal port there is nothing to compare another port's land with.
        if (!adjacent_tile_type(goal_position, TileKind::water, TileKind::land, false) || !transport ||
            country(transport->country_id).activation != Country::at_war)
            return nullptr;
        const std::shared_ptr<MapPosition> goal_land =
            adjacent_tile_type_position(goal_position, TileKind::water, TileKind::land, false);
        // The goal port serves as both the point to search from and the port left out. One
        // alternative is examined; if it fails a test below, no further port is tried.
        const std::shared_ptr<MapPosition> other =
            calculate_nearest_port_position_with_exclusion(goal_position, goal_position, true, false, true);
        if (!other || !goal_land) return nullptr;
        const Resource* at_other = campaign->resource_map.item(other->x, other->y).get();
        // The other port must meet the same conditions as the goal port: friendly, enterable and
        // in the movement list.
        if (!at_other || !friendly_resource(*at_other, *other) || !movable_occupant(*other) ||
            !edge_list_has_map_position(movement_list, *other) ||
            !adjacent_tile_type(*other, TileKind::water, TileKind::land, false))
            return nullptr;
        const std::shared_ptr<MapPosition> other_land =
            adjacent_tile_type_position(*other, TileKind::water, TileKind::land, false);
        // Both ports are judged by a land tile beside them, which must share a land area. A
        // distance of exactly 5 still passes, while 5.5 is refused.
        if (!other_land || !same_land_area(*other_land, *goal_land) ||
            calculate_distance_between_land_positions(*other_land, *goal_land, false, false) > other_port_reach)
            return nullptr;
        // Room is tested last, as it may need movement ranges for the units around the port.
        return port_room(*other) ? other : nullptr;
    });
}

} // namespace qvk
