// The tile a computer unit moves to this turn on its way to a goal it cannot reach at once: of its movement
// range, the tile nearest the farthest point of its route it can reach, then an operational move when that
// brings it clearly nearer; each kind of unit keeps away from the dangers that matter to it.
#include <array>

#include "ai/calculations/ai_position_calculations.h"
#include "ai/calculations/assessment_support.h"
#include "model/campaign.h"
#include "model/engineers.h"
#include "model/land_unit.h"
#include "model/map_edge.h"
#include "model/paratroops.h"
#include "model/resource.h"
#include "rules/paths/distance_floors.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using U = UnitIdConstants;
using TileKind = TypeIdConstants;

// The kinds of unit the tile tests tell apart.
enum class UnitGroup { support, air, surface, sub, transport, amphibious_transport, combat };

UnitGroup unit_group(int32_t unit_id)
{
    switch (unit_id) {
    case U::hq:
    case U::anti_tank:
    case U::anti_air:
    case U::artillery:
    case U::rockets: return UnitGroup::support;
    case U::air_fleet:
    case U::tactical_bombers:
    case U::strategic_bombers: return UnitGroup::air;
    case U::battleship:
    case U::cruiser:
    case U::destroyer:
    case U::carrier: return UnitGroup::surface;
    case U::sub: return UnitGroup::sub;
    case U::transport: return UnitGroup::transport;
    case U::amphibious_transport: return UnitGroup::amphibious_transport;
    default: return UnitGroup::combat;
    }
}

// The land units whose reach the computer fears for a tile, in the order asked.
constexpr std::array<int32_t, 7> land_threat_types = {U::corps,      U::army,       U::commando, U::engineers,
                                                      U::paratroops, U::tank_group, U::partisans};

} // namespace

struct AiPositionCalculations::DestinationSearch {
    const MapPosition& unit_position;
    const MapPosition& destination_position;
    Unit& unit;
    UnitGroup group;
    bool land_unit;           // land and air units
    bool neutral_destination; // the goal's tile is held by the neutral country
    bool avoid_enemy_threats;
    bool air_supply_required;
};

// ---------------------------------------------------------------------------------------------- tile tests

bool AiPositionCalculations::land_contact_free(const MapPosition& p) const
{
    return !adjacent_units(1, p, TileKind::land, TileKind::land, true, false) &&
           !adjacent_units(1, p, TileKind::land, TileKind::water, true, false);
}

bool AiPositionCalculations::clear_of_neutral_border(const MapPosition& p) const
{
    if (!adjacent_neutral_tile(p, TileKind::land)) return true;
    const Resource* resource = campaign->resource_map.item(p.x, p.y).get();
    return resource && is_city_resource_kind(resource->id);
}

bool AiPositionCalculations::air_supplied(const MapPosition& p) const
{
    return supply_map.item(p.x, p.y) >= campaign->min_air_operational_supply;
}

bool AiPositionCalculations::out_of_enemy_reach(const MapPosition& p)
{
    for (int32_t kind : land_threat_types)
        if (enemy_units_within_range_of_position(1, p, kind, 1.0f, true, true)) return false;
    return true;
}

bool AiPositionCalculations::sea_contact_free(const MapPosition& p) const
{
    return !adjacent_units(1, p, TileKind::water, TileKind::land, true, false);
}

bool AiPositionCalculations::same_kind_contact_free(const MapPosition& p, const Unit& unit) const
{
    return !adjacent_units(1, p, unit.type_id, unit.type_id, true, false);
}

// An enemy air fleet or bomber over the tile is acceptable only under the unit's own side's air cover; a
// submarine takes no cover. Ground forces ask for fighters that reach the tile with their strike range
// against enemy fleets; a transport fears only a fleet that strikes the tile.
bool AiPositionCalculations::air_threat_covered(const MapPosition& p, const Unit& unit, AirCover form)
{
    auto covered = [&](bool strike_range) {
        return friendly_air_fleet_within_range_of_position(p, unit.control_id,
                                                           {.within_spotting_range = true, .by_control = strike_range});
    };
    bool fleet = enemy_air_fleet_within_range_of_position(p, {.within_spotting_range = true});
    if (form == AirCover::sub) return !fleet && !enemy_bomber_within_range_of_position(p, true, false, false);
    if (fleet && form == AirCover::transport)
        fleet = enemy_air_fleet_within_range_of_position(p, {.within_spotting_range = true, .by_control = true});
    if (fleet && !covered(form == AirCover::land)) return false;
    return !enemy_bomber_within_range_of_position(p, true, false, false) || covered(false);
}

bool AiPositionCalculations::coast_clear(const MapPosition& p) const
{
    return !adjacent_resource(p, TileKind::water, true, true);
}

// Support units and aircraft keep out of contact, off the borders of countries not at war, on supplied
// ground for aircraft when asked, and out of the enemy's reach when asked (or always).
bool AiPositionCalculations::rear_tile_accepted(const DestinationSearch& search, const MapPosition& p, bool avoid_reach)
{
    return land_contact_free(p) && clear_of_neutral_border(p) &&
           (search.group != UnitGroup::air || !search.air_supply_required || air_supplied(p)) &&
           (!avoid_reach || out_of_enemy_reach(p));
}

bool AiPositionCalculations::movement_tile_accepted(const DestinationSearch& search, const MapPosition& p)
{
    const bool avoid = search.avoid_enemy_threats;
    switch (search.group) {
    case UnitGroup::support:
    case UnitGroup::air: return rear_tile_accepted(search, p, avoid);
    case UnitGroup::surface:
        return sea_contact_free(p) &&
               (!avoid || (same_kind_contact_free(p, search.unit) &&
                           air_threat_covered(p, search.unit, AirCover::naval) && coast_clear(p)));
    case UnitGroup::sub:
        return sea_contact_free(p) && (!avoid || (same_kind_contact_free(p, search.unit) &&
                                                  air_threat_covered(p, search.unit, AirCover::sub) && coast_clear(p)));
    case UnitGroup::transport:
        return !avoid || (same_kind_contact_free(p, search.unit) &&
                          air_threat_covered(p, search.unit, AirCover::transport) && coast_clear(p));
    case UnitGroup::amphibious_transport: return true;
    case UnitGroup::combat:
        return !avoid || (same_kind_contact_free(p, search.unit) && air_threat_covered(p, search.unit, AirCover::land));
    }
    return false;
}

bool AiPositionCalculations::route_tile_accepted(const DestinationSearch& search, const MapPosition& p)
{
    if (search.group == UnitGroup::support) return rear_tile_accepted(search, p, search.avoid_enemy_threats);
    return !search.avoid_enemy_threats ||
           (same_kind_contact_free(p, search.unit) && air_threat_covered(p, search.unit, AirCover::land));
}

bool AiPositionCalculations::operate_tile_accepted(const DestinationSearch& search, const MapPosition& p)
{
    const bool avoid = search.avoid_enemy_threats;
    // Headquarters never go where enemy land units can reach them.
    if (search.group == UnitGroup::support || search.group == UnitGroup::air)
        return rear_tile_accepted(search, p, avoid || search.unit.id == U::hq);
    return !avoid || (same_kind_contact_free(p, search.unit) && air_threat_covered(p, search.unit, AirCover::naval));
}

// ---------------------------------------------------------------------------------------------- distances

float AiPositionCalculations::land_distance(const DestinationSearch& search, const MapPosition& from,
                                            const MapPosition& to)
{
    return calculate_distance_between_land_positions(from, to, true, search.neutral_destination);
}

float AiPositionCalculations::own_distance(const DestinationSearch& search, const MapPosition& from,
                                           const MapPosition& to)
{
    if (!search.land_unit) return calculate_distance_between_naval_positions(from, to);
    if (search.group == UnitGroup::air) return calculate_distance_between_positions(from, to);
    return land_distance(search, from, to);
}

const DistanceFloors* AiPositionCalculations::own_distance_floors(const DestinationSearch& search,
                                                                  const MapPosition& to)
{
    if (!search.land_unit || search.group == UnitGroup::air) return nullptr;
    return land_distance_floors(to, true, search.neutral_destination);
}

MapPosition AiPositionCalculations::desired_destination_position(const DestinationSearch& search)
{
    const MapPosition& start = search.unit_position;
    const MapPosition& goal = search.destination_position;
    destination_path.reset(map_width, map_height);
    if (search.land_unit && same_land_area(start, goal)) {
        const bool ground = search.group != UnitGroup::air;
        land_path_search(start, goal, &search.unit, {ground, ground, ground, false, false}, destination_path);
    } else if (!search.land_unit && same_sea_area(start, goal)) {
        naval_path_search(start, goal, &search.unit, true, {}, false, destination_path);
    } else {
        return goal;
    }
    const std::vector<MapPosition> route =
        shortest_path_restricted_by_weighted_range(start, goal, destination_path, search.unit.action_points);
    // A goal of the start's own area that the search found no way to is still the way to head.
    return route.empty() ? goal : route.back();
}

// ---------------------------------------------------------------------------------------------- the search

std::shared_ptr<MapPosition> AiPositionCalculations::calculate_position_nearest_desired_destination_position(
    const MapPosition& unit_position, const MapPosition& destination_position, const EdgeList& unit_movement_list,
    const PositionList& unit_operate_list, int32_t extra_range, int32_t max_operate_distance, int32_t min_operate_gap,
    bool avoid_enemy_threats, bool ignore_current_distance, bool air_supply_required)
{
    return guarded_engine(
        "calculate_position_nearest_desired_destination_position", [&]() -> std::shared_ptr<MapPosition> {
            const std::shared_ptr<Unit> unit = campaign->unit_map.item(unit_position.x, unit_position.y);
            if (!unit) return nullptr;
            const Unit* on_destination = campaign->unit_map.item(destination_position.x, destination_position.y).get();
            const auto* land_unit = dynamic_cast<const LandUnit*>(unit.get());
            const auto* paratroops = dynamic_cast<const Paratroops*>(unit.get());
            const auto* engineers = dynamic_cast<const Engineers*>(unit.get());
            const DestinationSearch search{unit_position,
                                           destination_position,
                                           *unit,
                                           unit_group(unit->id),
                                           land_unit != nullptr,
                                           tile_at(destination_position).control_id == CountryIdConstants::neutral,
                                           avoid_enemy_threats,
                                           air_supply_required};

            // The unit is off its tile for the search, so that its own tile counts as free and it is no obstacle
            // to its own routes; it is back on every way out.
            struct PutBack {
                AiPositionCalculations& game;
                const std::shared_ptr<Unit>& unit;
                const MapPosition& position;
                ~PutBack()
                {
                    if (game.campaign->unit_map.item(position.x, position.y) != unit) game.put_unit(unit, position);
                }
            } put_back{*this, unit, unit_position};
            put_unit(nullptr, unit_position);

            const MapPosition desired = desired_destination_position(search);
            const float current_distance = own_distance(search, unit_position, desired);
            float best = ignore_current_distance ? no_candidate_distance : current_distance;
            std::shared_ptr<MapPosition> move_choice; // none: the unit's own tile
            const bool search_allowed =
                extra_range == 0 || float(unit->action_points + extra_range) <= current_distance;
            auto moves = [&] { return move_choice && !(*move_choice == unit_position); };

            // The tiles of a normal move: free, and no enemy port.
            if (search_allowed) {
                for (const std::shared_ptr<MapEdge>& edge : unit_movement_list) {
                    if (!edge || !edge->node2) continue;
                    const MapPosition& p = *edge->node2;
                    if (has_unit(p)) continue;
                    const Resource* resource = campaign->resource_map.item(p.x, p.y).get();
                    if (resource && !friendly_resource(*resource, p) &&
                        !(enemy_resource(*resource, p) && resource->id != ResourceIdConstants::port))
                        continue;
                    const float distance = own_distance(search, p, desired);
                    if (distance < best && movement_tile_accepted(search, p)) {
                        best = distance;
                        move_choice = edge->node2;
                    }
                }
            }

            // No tile of the range helps a ground unit: the way along its route as far as it gets this turn, the
            // later of equally near steps.
            const bool fortifying = engineers && engineers->fortification_start_date;
            if (!moves() && (!on_destination || !friendly_unit(*on_destination)) && search_allowed &&
                unit->type_id == TileKind::land && search.group != UnitGroup::air &&
                !(paratroops && paratroops->prepared) && !fortifying) {
                destination_path.reset(map_width, map_height);
                land_path_search(unit_position, desired, unit.get(),
                                 {.river_crossing_costs = true,
                                  .terrain_costs = true,
                                  .zone_of_control_costs = true,
                                  .avoid_friendly_units = true,
                                  .allow_neutral_tiles = search.neutral_destination},
                                 destination_path);
                if (!destination_path.empty()) {
                    const std::vector<MapPosition> steps = shortest_unit_movement_path_restricted_by_action_points(
                        *unit, unit_position, desired, destination_path, options->fog_of_war);
                    for (const MapPosition& p : steps) {
                        const float distance = calculate_distance_between_positions(p, desired);
                        if (distance <= best && route_tile_accepted(search, p)) {
                            best = distance;
                            move_choice = std::make_shared<MapPosition>(p);
                        }
                    }
                }
            }

            // An operational move, measured to the goal itself; a tile a normal move reaches is left to that move.
            std::shared_ptr<MapPosition> operate_choice;
            if (land_unit && unit_operate_list.count() > 0) {
                const bool moved = moves();
                if (moved) {
                    movement_tiles.reset(map_width, map_height);
                    for (const std::shared_ptr<MapEdge>& edge : unit_movement_list)
                        if (edge && edge->node2 && campaign->tile_map.valid_position(edge->node2->x, edge->node2->y))
                            movement_tiles.put(1, *edge->node2);
                }
                float operate_best = ignore_current_distance
                                         ? no_candidate_distance
                                         : own_distance(search, unit_position, destination_position);
                const DistanceFloors* floors = own_distance_floors(search, destination_position);
                for (const std::shared_ptr<MapPosition>& p : unit_operate_list) {
                    if (!p) continue;
                    if (max_operate_distance != 0 &&
                        calculate_distance_between_positions(*p, destination_position) > float(max_operate_distance))
                        continue;
                    // A tile whose distance cannot come below the best needs no flood.
                    if (floors && floors->at_least(*p, operate_best)) continue;
                    const float distance = own_distance(search, *p, destination_position);
                    if (!(distance < operate_best)) continue;
                    if (moved && movement_tiles.item(*p) != 0) continue;
                    if (!operate_tile_accepted(search, *p)) continue;
                    operate_best = distance;
                    operate_choice = p;
                }
            }

            put_unit(unit, unit_position);
            if (operate_choice) {
                const MapPosition& normal_end = moves() ? *move_choice : unit_position;
                const bool apart = !moves() || min_operate_gap == 0 ||
                                   !position_within_range_of_other_position(normal_end, *operate_choice,
                                                                            min_operate_gap, TileKind::land);
                if (apart && land_distance(search, *operate_choice, destination_position) <
                                 land_distance(search, normal_end, destination_position))
                    return operate_choice;
            }
            return moves() ? move_choice : nullptr;
        });
}

} // namespace qvk
