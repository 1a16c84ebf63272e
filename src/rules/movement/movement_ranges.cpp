// Movement ranges: where a unit can go this turn, what each cell costs it and from where it is reached.
#include <vector>

#include "model/campaign.h"
#include "model/map_edge.h"
#include "rules/movement/movement_costs.h"
#include "rules/movement/movement_flood.h"
#include "rules/movement/unit_movement_calculations.h"
#include "support/constants.h"
#include "support/failure.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;

bool has_bit(int32_t edge_id, int bit) { return (edge_id >> bit) & 1; }

} // namespace

std::vector<MapPosition> position_values(const LinkedList<std::shared_ptr<MapPosition>>& positions)
{
    std::vector<MapPosition> values;
    values.reserve(positions.items().size());
    for (const std::shared_ptr<MapPosition>& position : positions) {
        if (!position) throw Failure("A list of positions holds an empty entry.");
        values.push_back(*position);
    }
    return values;
}

LinkedList<std::shared_ptr<MapPosition>> shared_positions(const std::vector<MapPosition>& positions)
{
    LinkedList<std::shared_ptr<MapPosition>> list;
    list.items().reserve(positions.size());
    for (const MapPosition& position : positions) list.extend(std::make_shared<MapPosition>(position.x, position.y));
    return list;
}

// ---------------------------------------------------------------------------------------------- step costs

int32_t UnitMovementCalculations::zone_of_control_charge(const Unit& unit, const MapPosition& to,
                                                         bool count_enemy_units) const
{
    // Two hostile units of the mover's surface next to the cell, both of countries at war, unless one unit of
    // that surface next to it is hidden by the fog of war.
    if (country(unit.country_id).activation != Country::at_war) return 0;
    if (!adjacent_units(2, to, unit.type_id, unit.type_id, count_enemy_units, true)) return 0;
    if (options->fog_of_war && adjacent_hidden_unit(to, unit.type_id, unit.type_id, 1)) return 0;
    return movement_cost_entry(*campaign, MovementCostEntry::zone_of_control);
}

int32_t UnitMovementCalculations::movement_step_cost(const Unit& unit, const MapPosition& from,
                                                     const MapPosition& to, int direction, FloodSides sides) const
{
    if (flies_over_the_map(unit)) return 1;
    const Tile& to_tile = tile_at(to);
    int32_t cost = to_tile.movement_cost;

    // A road on the entered cell that leads back to the cell left cancels its terrain and a land unit's weather.
    const int back = opposite_direction(direction);
    const Terrain* road = campaign->road_map.item(to.x, to.y).get();
    const bool road_back = road && has_bit(road->edge_id, back);
    const Terrain* terrain = campaign->terrain_map.item(to.x, to.y).get();
    if (terrain && terrain->movement_cost != 0) {
        if (!road_back) cost += terrain->movement_cost;
    } else if (sides == FloodSides::own) {
        cost += weather_step_charge(unit, to, road_back);
    }

    // A river on either side of the step, where the unit's side does not hold the cell and the river runs open.
    if (const Terrain* river = campaign->river_map.item(to.x, to.y).get()) {
        if (!unit_tile_alignment_match(unit, to_tile) && !frozen_river_at(*campaign, *options, to.x, to.y) &&
            has_bit(river->edge_id, back))
            cost += movement_cost_entry(*campaign, MovementCostEntry::river);
    }
    if (const Terrain* river = campaign->river_map.item(from.x, from.y).get()) {
        if (!unit_tile_alignment_match(unit, tile_at(from)) &&
            !frozen_river_at(*campaign, *options, from.x, from.y) && has_bit(river->edge_id, direction))
            cost += movement_cost_entry(*campaign, MovementCostEntry::river);
    }
    return cost + zone_of_control_charge(unit, to, sides == FloodSides::own);
}

int32_t UnitMovementCalculations::weather_step_charge(const Unit& unit, const MapPosition& to, bool road_back) const
{
    const int32_t zone_number = campaign->weather_map.item(to.x, to.y);
    if (!options->weather || zone_number == 0 || unit.action_points == 1) return 0;
    const Weather& zone = weather_zone(*campaign, zone_number);
    const bool land = unit.type_id == TileKind::land;
    const struct {
        bool holds;
        int entry;
    } cases[] = {
        {land && zone.primary == 1, MovementCostEntry::mud},
        {land && zone.primary == 2, MovementCostEntry::frozen_ground},
        {land && zone.secondary == WeatherConstants::rain_fog, MovementCostEntry::rain_or_fog},
        {land && zone.secondary == WeatherConstants::snow, MovementCostEntry::snow},
        {land && zone.secondary == WeatherConstants::sandstorms, MovementCostEntry::sandstorms},
        {unit.type_id == TileKind::water && zone.sea == 1, MovementCostEntry::storms},
    };
    // The first case that holds and costs something decides; a road leading back cancels all but storms.
    for (const auto& weather_case : cases) {
        if (!weather_case.holds) continue;
        const int32_t charge = movement_cost_entry(*campaign, weather_case.entry);
        if (charge == 0) continue;
        return (weather_case.entry == MovementCostEntry::storms || !road_back) ? charge : 0;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------- recording

bool UnitMovementCalculations::records_movement_position(const Unit& unit, const MapPosition& start,
                                                         const MapPosition& position, FloodSides sides) const
{
    if (fortifying_engineers(unit)) return false;
    const bool air = is_air_unit(unit);
    const bool paratroops = prepared_paratroops(unit);
    if (!air && !paratroops) return true;
    if (position == start) return true;

    const Tile& tile = tile_at(position);
    if (tile.type_id == TileKind::water) return false;
    if (air) return !has_unit(position) && unit_tile_alignment_match(unit, tile);

    // Drop tiles: free, or held by a hidden unit on the other side's ground; ground of the paratroops' side,
    // or of a country at war that the other side holds.
    const bool other_side_tile = sides == FloodSides::own ? enemy_tile(tile) : friendly_tile(tile);
    const bool free = !has_unit(position) ||
                      (other_side_tile && options->fog_of_war && campaign->fog_of_war_map.item(position.x, position.y) == 1);
    if (!free) return false;
    if (unit_tile_alignment_match(unit, tile)) return true;
    const bool own_country_at_war =
        sides == FloodSides::exchanged || country(unit.country_id).activation == Country::at_war;
    return own_country_at_war && other_side_tile && country(tile.country_id).activation == Country::at_war;
}

// ---------------------------------------------------------------------------------------------- the floods

void UnitMovementCalculations::movement_range(const Unit& unit, const MapPosition& start,
                                              std::span<const MapPosition> pre_marked, FloodSides sides,
                                              MovementRange& range)
{
    run_movement_flood(
        movement_flood_work, map_width, map_height, start, pre_marked, unit.action_points,
        [&](const MapPosition& p, const MapPosition& q, int direction) {
            return movement_step_cost(unit, p, q, direction, sides);
        },
        [&](int32_t cost, const MapPosition& p, const MapPosition& q, const Map<int32_t>& points,
            const Map<int32_t>& visited) {
            return sides == FloodSides::own
                       ? queueable_unit_movement_tile(unit, cost, p, q, points, visited)
                       : queueable_unit_movement_tile_for_ai_enemy_units(unit, cost, p, q, points, visited);
        },
        [&](const MapPosition& p) { return records_movement_position(unit, start, p, sides); }, range);
}

void UnitMovementCalculations::unit_movement_range(const Unit& unit, const MapPosition& start,
                                                   std::span<const MapPosition> pre_marked, MovementRange& range)
{
    guarded_engine("calculate_unit_movement_range_list",
                   [&] { movement_range(unit, start, pre_marked, FloodSides::own, range); });
}

void UnitMovementCalculations::unit_movement_range_for_ai_enemy_units(const Unit& unit, const MapPosition& start,
                                                                      std::span<const MapPosition> pre_marked,
                                                                      MovementRange& range)
{
    guarded_engine("calculate_unit_movement_range_list_for_ai_enemy_units",
                   [&] { movement_range(unit, start, pre_marked, FloodSides::exchanged, range); });
}

void UnitMovementCalculations::unit_movement_range_for_ai_naval_units(const Unit& unit, const MapPosition& start,
                                                                      bool avoid_enemy_resources,
                                                                      bool avoid_enemy_ships, MovementRange& range)
{
    guarded_engine("calculate_unit_movement_range_list_for_ai_naval_units", [&] {
        run_movement_flood(
            movement_flood_work, map_width, map_height, start, {}, unit.action_points,
            [&](const MapPosition&, const MapPosition& q, int) {
                return tile_at(q).movement_cost + zone_of_control_charge(unit, q, true);
            },
            [&](int32_t cost, const MapPosition& p, const MapPosition& q, const Map<int32_t>& points,
                const Map<int32_t>& visited) {
                return queueable_unit_movement_tile_for_naval_units(unit, cost, p, q, points, visited,
                                                                    avoid_enemy_resources, avoid_enemy_ships);
            },
            [](const MapPosition&) { return true; }, range);
    });
}

// ---------------------------------------------------------------------------------------------- shared lists

EdgeList UnitMovementCalculations::edge_list_of(const MovementRange& range)
{
    EdgeList list;
    list.items().reserve(range.entries().size());
    for (const MovementRange::Entry& entry : range.entries())
        list.extend(std::make_shared<MapEdge>(std::make_shared<MapPosition>(entry.from.x, entry.from.y),
                                              std::make_shared<MapPosition>(entry.to.x, entry.to.y), entry.weight));
    return list;
}

EdgeList UnitMovementCalculations::calculate_unit_movement_range_list(const Unit& unit, const MapPosition& start,
                                                                      const PositionList& pre_marked)
{
    return guarded_engine("calculate_unit_movement_range_list", [&] {
        MovementRange range;
        movement_range(unit, start, position_values(pre_marked), FloodSides::own, range);
        return edge_list_of(range);
    });
}

EdgeList UnitMovementCalculations::calculate_unit_movement_range_list_for_ai_enemy_units(
    const Unit& unit, const MapPosition& start, const PositionList& pre_marked)
{
    return guarded_engine("calculate_unit_movement_range_list_for_ai_enemy_units", [&] {
        MovementRange range;
        movement_range(unit, start, position_values(pre_marked), FloodSides::exchanged, range);
        return edge_list_of(range);
    });
}

EdgeList UnitMovementCalculations::calculate_unit_movement_range_list_for_ai_naval_units(
    const Unit& unit, const MapPosition& start, bool avoid_enemy_resources, bool avoid_enemy_ships)
{
    MovementRange range;
    unit_movement_range_for_ai_naval_units(unit, start, avoid_enemy_resources, avoid_enemy_ships, range);
    return edge_list_of(range);
}

} // namespace qvk
