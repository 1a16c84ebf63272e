// Movement paths: the cells a unit walks, read back out of a flood or a search, and cut where it must stop.
#include <algorithm>

#include "model/campaign.h"
#include "model/map_edge.h"
#include "model/sub.h"
#include "rules/movement/unit_movement_calculations.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;

// A way that stops short, or whose end another unit of the mover's side has taken since the range was made,
// ends on a cell the mover may stand on: it passes the cells of its own side's units, it never stops on one.
// Back from them, at the latest to its own start.
void end_off_own_units(const GameEngine& rules, const Unit& unit, std::vector<MapPosition>& path)
{
    const bool axis = rules.axis_unit(unit);
    while (path.size() > 1) {
        const Unit* standing = rules.campaign->unit_map.item(path.back().x, path.back().y).get();
        if (!standing || standing == &unit || rules.axis_unit(*standing) != axis) return;
        path.pop_back();
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------- read-back

const MovementRange& UnitMovementCalculations::range_of(const EdgeList& edges)
{
    // One pass finds each cell's first edge, instead of a scan of the list for every step of the way back.
    path_range.reset(map_width, map_height);
    for (const std::shared_ptr<MapEdge>& edge : edges) {
        if (!edge || !edge->node1 || !edge->node2) continue;
        if (!path_range.on_map(*edge->node2)) continue;
        path_range.add(*edge->node1, *edge->node2, edge->weight);
    }
    return path_range;
}

// From the target back to the start through the first entry of each cell, then turned round. A target, or a
// cell on the way, without an entry, or a way back that never reaches the start, means there is no route.
std::vector<MapPosition> UnitMovementCalculations::read_back(const MapPosition& start, const MapPosition& target,
                                                             const MovementRange& range) const
{
    const MovementRange::Entry* entry = range.first_entry(target);
    if (!entry) return {};
    std::vector<MapPosition> back{target};
    MapPosition p = entry->from;
    while (!(p == start)) {
        // A way back through distinct cells is never longer than the list.
        if (back.size() > range.entries().size()) return {};
        const MovementRange::Entry* step = range.first_entry(p);
        if (!step) return {};
        back.push_back(p);
        p = step->from;
    }
    back.push_back(start);
    std::reverse(back.begin(), back.end());
    return back;
}

void UnitMovementCalculations::cut_above_weight(std::vector<MapPosition>& path, const MovementRange& range,
                                                float limit) const
{
    auto over = std::find_if(path.begin(), path.end(), [&](const MapPosition& position) {
        const MovementRange::Entry* entry = range.first_entry(position);
        return !entry || entry->weight > limit;
    });
    path.erase(over, path.end());
}

// ---------------------------------------------------------------------------------------------- the cuts

bool UnitMovementCalculations::hidden_contact(const Unit& unit, const MapPosition& position) const
{
    const TypeId surface = unit.type_id;
    if (surface != TileKind::land && surface != TileKind::water) return false;
    return adjacent_hidden_unit(position, surface, surface, Fog::hidden) ||
           adjacent_hidden_unit(position, surface, TileKind::land_and_water, Fog::hidden);
}

bool UnitMovementCalculations::submarine_rules_apply(const Unit& unit, bool stop_at_hidden_units,
                                                     bool computer_turn) const
{
    if (!stop_at_hidden_units || unit.id != UnitIdConstants::sub) return false;
    const auto* sub = dynamic_cast<const Sub*>(&unit);
    return computer_turn || (sub && sub->mode == SubModeConstants::silent);
}

void UnitMovementCalculations::apply_submarine_rules(std::vector<MapPosition>& path) const
{
    // No further than the first cell with a hidden ship next to it and an enemy destroyer beside it.
    for (size_t i = 0; i < path.size(); ++i) {
        if (!adjacent_hidden_unit(path[i], TileKind::water, TileKind::water, Fog::hidden)) continue;
        const PositionList ships = adjacent_unit_list(path[i], TileKind::water, TileKind::water, true, true);
        const bool destroyer = std::any_of(ships.begin(), ships.end(), [&](const std::shared_ptr<MapPosition>& at) {
            const Unit* ship = campaign->unit_map.item(at->x, at->y).get();
            return ship && ship->id == UnitIdConstants::destroyer;
        });
        if (destroyer) {
            path.resize(i + 1);
            break;
        }
    }
    // A submarine slips under the enemy ships on its way but stops on none: not onto those the way ends on,
    // nor onto the hidden one whose cell that destroyer stopped it on.
    while (!path.empty()) {
        const Unit* standing = campaign->unit_map.item(path.back().x, path.back().y).get();
        if (!standing || !enemy_unit(*standing)) break;
        path.pop_back();
    }
}

void UnitMovementCalculations::stop_at_hidden_contact(const Unit& unit, std::vector<MapPosition>& path,
                                                      bool stop_at_hidden_units, const MapPosition* stop_after) const
{
    for (size_t i = 0; i < path.size(); ++i) {
        if ((stop_at_hidden_units && hidden_contact(unit, path[i])) || (stop_after && path[i] == *stop_after)) {
            path.resize(i + 1);
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------- value forms

std::vector<MapPosition> UnitMovementCalculations::shortest_path(const MapPosition& start, const MapPosition& target,
                                                                 const MovementRange& range) const
{
    return guarded_engine("calculate_shortest_path", [&] { return read_back(start, target, range); });
}

std::vector<MapPosition> UnitMovementCalculations::shortest_unit_movement_path(
    const Unit& unit, const MapPosition& start, const MapPosition& target, const MovementRange& range,
    bool stop_at_hidden_units, bool computer_turn) const
{
    return guarded_engine("calculate_shortest_unit_movement_path", [&] {
        std::vector<MapPosition> path = read_back(start, target, range);
        // An aircraft's range lists only the cells it may land on (prepared paratroops': those they may drop
        // on), so the way back to a cell of it can cross cells without an entry, over water and units. It then
        // flies straight from its tile to the cell, as the player's aircraft do.
        if (path.empty() && Mover(unit).flies() && range.reaches(target)) path = {start, target};
        if (submarine_rules_apply(unit, stop_at_hidden_units, computer_turn))
            apply_submarine_rules(path);
        else
            stop_at_hidden_contact(unit, path, stop_at_hidden_units, nullptr);
        end_off_own_units(*this, unit, path);
        return path;
    });
}

std::vector<MapPosition> UnitMovementCalculations::shortest_path_restricted_by_weighted_range(
    const MapPosition& start, const MapPosition& target, const MovementRange& range, int32_t limit) const
{
    return guarded_engine("calculate_shortest_path_restricted_by_weighted_range", [&] {
        std::vector<MapPosition> path = read_back(start, target, range);
        cut_above_weight(path, range, float(limit));
        return path;
    });
}

std::vector<MapPosition> UnitMovementCalculations::shortest_unit_movement_path_restricted_by_action_points(
    const Unit& unit, const MapPosition& start, const MapPosition& goal, const MovementRange& found,
    bool stop_at_hidden_units) const
{
    return guarded_engine("calculate_shortest_unit_movement_path_restricted_by_action_points", [&] {
        // The cell of the list nearest the goal; the first of equals.
        const MovementRange::Entry* nearest = nullptr;
        float nearest_distance = 1000.0f;
        for (const MovementRange::Entry& entry : found.entries()) {
            const float distance = calculate_distance_between_positions(goal, entry.to);
            if (distance < nearest_distance) {
                nearest = &entry;
                nearest_distance = distance;
            }
        }
        if (!nearest) return std::vector<MapPosition>();

        std::vector<MapPosition> path = read_back(start, nearest->to, found);
        stop_at_hidden_contact(unit, path, stop_at_hidden_units, nullptr);
        cut_above_weight(path, found, float(unit.action_points));
        if (unit.type_id == TileKind::land) {
            // Not into neutral hands, nor into a country a land unit may not enter.
            auto closed = std::find_if(path.begin(), path.end(), [&](const MapPosition& position) {
                const Tile& tile = tile_at(position);
                if (tile.control_id == CountryIdConstants::neutral) return true;
                if (tile.country_id == unit.country_id) return false;
                return country(tile.country_id).activation != Country::at_war ||
                       country(unit.country_id).activation != Country::at_war;
            });
            path.erase(closed, path.end());
        }
        // Not onto an enemy unit.
        if (path.size() > 1) {
            auto enemy = std::find_if(path.begin() + 1, path.end(), [&](const MapPosition& position) {
                const Unit* standing = campaign->unit_map.item(position.x, position.y).get();
                return standing && enemy_unit(*standing);
            });
            path.erase(enemy, path.end());
        }
        end_off_own_units(*this, unit, path);
        return path;
    });
}

// ---------------------------------------------------------------------------------------------- list forms

PositionList UnitMovementCalculations::calculate_shortest_path(const MapPosition& start, const MapPosition& target,
                                                               const EdgeList& edges)
{
    return guarded_engine("calculate_shortest_path",
                          [&] { return shared_positions(read_back(start, target, range_of(edges))); });
}

PositionList UnitMovementCalculations::calculate_shortest_path_restricted_by_weighted_range(const MapPosition& start,
                                                                                            const MapPosition& target,
                                                                                            const EdgeList& edges,
                                                                                            int32_t range)
{
    return guarded_engine("calculate_shortest_path_restricted_by_weighted_range", [&] {
        return shared_positions(shortest_path_restricted_by_weighted_range(start, target, range_of(edges), range));
    });
}

PositionList UnitMovementCalculations::calculate_shortest_unit_movement_path(const Unit& unit, const MapPosition& start,
                                                                             const MapPosition& target,
                                                                             const EdgeList& edges,
                                                                             bool stop_at_hidden_units,
                                                                             bool computer_turn)
{
    return guarded_engine("calculate_shortest_unit_movement_path", [&] {
        return shared_positions(
            shortest_unit_movement_path(unit, start, target, range_of(edges), stop_at_hidden_units, computer_turn));
    });
}

PositionList UnitMovementCalculations::calculate_shortest_unit_controlled_movement_path(
    const Unit& unit, const MapPosition&, const MapPosition& target, const PositionList& positions,
    bool stop_at_hidden_units, bool computer_turn)
{
    return guarded_engine("calculate_shortest_unit_controlled_movement_path", [&] {
        std::vector<MapPosition> path = position_values(positions);
        if (submarine_rules_apply(unit, stop_at_hidden_units, computer_turn))
            apply_submarine_rules(path);
        else
            stop_at_hidden_contact(unit, path, stop_at_hidden_units, stop_at_hidden_units ? nullptr : &target);
        end_off_own_units(*this, unit, path);
        return shared_positions(path);
    });
}

PositionList UnitMovementCalculations::calculate_shortest_unit_movement_path_restricted_by_action_points(
    const Unit& unit, const MapPosition& start, const MapPosition& goal, const EdgeList& edges,
    bool stop_at_hidden_units)
{
    return guarded_engine("calculate_shortest_unit_movement_path_restricted_by_action_points", [&] {
        return shared_positions(shortest_unit_movement_path_restricted_by_action_points(
            unit, start, goal, range_of(edges), stop_at_hidden_units));
    });
}

} // namespace qvk
