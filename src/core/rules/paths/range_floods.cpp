// The range floods: the cells within a movement budget of a position, whether one position lies within it of
// another, and the cells within the strike range of an air fleet or an anti-air unit.
#include <algorithm>
#include <string>

#include "model/terrain.h"
#include "rules/movement/movement_costs.h"
#include "rules/paths/range_flood.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;

// A tile of type land_and_water passes whichever kind is asked for. Asking for land_and_water
// itself matches mixed tiles only.
bool of_kind(const Tile& tile, TypeId tile_kind)
{
    return tile.type_id == tile_kind || tile.type_id == TileKind::land_and_water;
}

} // namespace

// The callers go on to read the unit's strike range, so a unit without combat values is refused
// here along with an empty cell. The query name serves only the message. The reference points into
// the campaign's unit map and lasts no longer than the unit's place there.
const Unit& PathAndRangeCalculations::unit_on(const MapPosition& position, const char* query) const
{
    const Unit* unit = campaign->unit_map.item(position.x, position.y).get();
    if (!unit)
        throw Failure(std::string(query) + " asks about (" + std::to_string(position.x) + ", " +
                      std::to_string(position.y) + "), where no unit stands.");
    if (!unit->combat_target_info)
        throw Failure("The unit at (" + std::to_string(position.x) + ", " + std::to_string(position.y) +
                      ") has no combat values.");
    return *unit;
}

// The weather is that of the position passed in, which need not be the cell the unit stands on.
bool PathAndRangeCalculations::grounded_by_weather(const Unit& unit, const MapPosition& position) const
{
    const int32_t zone_number = campaign->weather_map.item(position.x, position.y);
    // The lookup of the zone needs a real zone number, so a cell outside any zone leaves first.
    if (!options->weather || zone_number == no_weather_zone) return false;
    const Weather& zone = weather_zone(*campaign, zone_number);
    using U = UnitIdConstants;
    const bool flies = unit.id == U::air_fleet || unit.id == U::tactical_bombers || unit.id == U::strategic_bombers ||
                       unit.id == U::carrier;
    const bool bad_sky =
        zone.secondary == Sky::rain_fog || zone.secondary == Sky::snow || zone.secondary == Sky::sandstorms;
    // A carrier is held by either cause: snow over a calm sea grounds it, and so do storms under a
    // clear sky. For the three aircraft kinds the state of the sea does not count.
    return (flies && bad_sky) || (unit.id == U::carrier && zone.sea == SeaState::storms);
}

// The admission rule shared by the unit step and tile cost floods. The start never passes through
// it, so a flood holds its start even when that tile is of another kind or the range is negative.
bool PathAndRangeCalculations::queueable_range_tile(int32_t range, TypeId tile_kind, int32_t step_cost,
                                                    const MapPosition& from, const MapPosition& to,
                                                    const Map<int32_t>& visited_map, const Map<int32_t>& cost_map) const
{
    return guarded_engine("queueable_range_tile", [&] {
        const Terrain* terrain = campaign->terrain_map.item(to.x, to.y).get();
        // Impassable terrain closes a cell here whatever the step cost, so a flood that ignores
        // terrain costs still goes around it.
        if (terrain && terrain->movement_cost == impassable_terrain_cost) return false;
        const Tile& to_tile = tile_at(to);
        if (!of_kind(to_tile, tile_kind)) return false;
        // Reaching the range exactly is allowed: with 2 spent and a range of 3, a step of 1 is
        // open and a step of 2 is not.
        if (cost_map.item(from.x, from.y) + step_cost > range) return false;
        // A cell is marked when it is queued, so the first path to reach it fixes its cost and its
        // place in the order.
        if (visited_map.item(to.x, to.y) != 0) return false;
        return land_crossing_open(from, to_tile, to);
    });
}

// The kept orders hold only for one state of the map layers and one map size. The keys number
// cells by row times width plus column, so after a change of width an old key would name a
// different cell. Everything is therefore dropped together as soon as one of these differs.
PathAndRangeCalculations::KeptFloodOrders& PathAndRangeCalculations::current_flood_orders()
{
    // About 16 MB of cells at the most: a game asks far fewer.
    constexpr size_t most_cells = size_t(1) << 21;
    KeptFloodOrders& kept = kept_flood_orders;
    const uint64_t layers = campaign->map_layers_version();
    // The cell total is tested before a lookup, not after a flood is added, so the last flood kept
    // may carry it past the limit until the next call clears it.
    if (kept.layers_version != layers || kept.width != map_width || kept.height != map_height ||
        kept.cells > most_cells) {
        kept.orders.clear();
        kept.cells = 0;
        kept.layers_version = layers;
        kept.width = map_width;
        kept.height = map_height;
    }
    return kept;
}

// Each step costs 1, so the range counts steps, and terrain matters only where it is impassable.
// When the order is already kept, no flood runs and the work maps stay as they were: read the
// returned order, not the maps.
PathAndRangeCalculations::FloodOrder PathAndRangeCalculations::unit_step_flood_order(FloodWork& work,
                                                                                     const MapPosition& start,
                                                                                     int32_t range, TypeId tile_kind)
{
    return kept_flood_order(KeptFlood::unit_steps, start, range, type_id_index(tile_kind), [&](auto&& take) {
        range_flood_frame(
            work, map_width, map_height, start,
            [&](const MapPosition& p, const MapPosition& n) -> std::optional<int32_t> {
                if (!queueable_range_tile(range, tile_kind, 1, p, n, work.visited_map.map(), work.distance_map.map()))
                    return std::nullopt;
                return 1;
            },
            [&](const MapPosition& p) {
                // The flood must run to its end, because the kept order also answers later queries
                // that need all of it.
                take(p);
                return true;
            });
    });
}

// A step costs what the entered cell costs; the cell being left adds nothing. With a tile cost of
// 1 and a terrain cost of 1, a step costs 2, or 1 when terrain is ignored.
PathAndRangeCalculations::FloodOrder PathAndRangeCalculations::tile_cost_flood_order(FloodWork& work,
                                                                                     const MapPosition& start,
                                                                                     int32_t range, TypeId tile_kind,
                                                                                     bool ignore_terrain)
{
    // The two ways of costing give different orders for the same start, range and tile kind, so
    // each needs its own kind in the key.
    const KeptFlood kind = ignore_terrain ? KeptFlood::tile_costs_without_terrain : KeptFlood::tile_costs;
    return kept_flood_order(kind, start, range, type_id_index(tile_kind), [&](auto&& take) {
        range_flood_frame(
            work, map_width, map_height, start,
            [&](const MapPosition& p, const MapPosition& n) -> std::optional<int32_t> {
                int32_t step = tile_at(n).movement_cost;
                const Terrain* terrain = campaign->terrain_map.item(n.x, n.y).get();
                if (terrain && !ignore_terrain) step += terrain->movement_cost;
                if (!queueable_range_tile(range, tile_kind, step, p, n, work.visited_map.map(),
                                          work.distance_map.map()))
                    return std::nullopt;
                return step;
            },
            [&](const MapPosition& p) {
                take(p);
                return true;
            });
    });
}

// The list follows the order of the flood and leaves out the start, so it is empty when no
// neighbour can be entered.
PositionValueList PathAndRangeCalculations::calculate_range_list_from_position(const MapPosition& start, int32_t range,
                                                                               TypeId tile_kind, bool ignore_terrain)
{
    return guarded_engine("calculate_range_list_from_position", [&] {
        PositionValueList reached;
        range_flood(range_flood_work, start, range, tile_kind, ignore_terrain,
                    [&](const MapPosition& p) { reached.extend(p); });
        return reached;
    });
}

// The answer can differ when the positions are swapped, because only entered cells are paid for.
// Between neighbours A of cost 1 and B of cost 2 with open ground between them, a range of 1
// reaches A from B but not B from A. A position is within range of itself at any range, since the
// flood takes its start unconditionally.
bool PathAndRangeCalculations::position_within_range_of_other_position(const MapPosition& position,
                                                                       const MapPosition& other_position, int32_t range,
                                                                       TypeId tile_kind)
{
    return guarded_engine("position_within_range_of_other_position", [&] {
        const FloodOrder order = tile_cost_flood_order(range_flood_work, position, range, tile_kind, false);
        return std::find(order->begin(), order->end(), other_position) != order->end();
    });
}

// The weather is read at the start of the flood, not at the cell being entered. A grounded fleet
// has range 0, so a step of 1 is already too far.
bool PathAndRangeCalculations::queueable_air_fleet_range_tile(const Unit& unit, int32_t step, const MapPosition& start,
                                                              const MapPosition& from, const MapPosition& to,
                                                              const Map<int32_t>& distance_map,
                                                              const Map<int32_t>& visited_map,
                                                              bool ignore_weather) const
{
    return guarded_engine("queueable_air_fleet_range_tile", [&] {
        if (!unit.combat_target_info) throw Failure("The air unit has no combat values.");
        int32_t range = unit.combat_target_info->strike_range();
        if (!ignore_weather && grounded_by_weather(unit, start)) range = 0;
        const int32_t distance = distance_map.item(from.x, from.y) + step;
        if (distance > range) return false;
        // A visited cell is open again only to a strictly shorter way. In range_tree the steps all
        // cost 1 and cells leave the queue in order of distance, so that never happens there and
        // each cell is queued once.
        return visited_map.item(to.x, to.y) == 0 || distance < distance_map.item(to.x, to.y);
    });
}

// The same rule as for the air fleet, except that weather plays no part.
bool PathAndRangeCalculations::queueable_anti_air_range_tile(const Unit& unit, int32_t step, const MapPosition& from,
                                                             const MapPosition& to, const Map<int32_t>& distance_map,
                                                             const Map<int32_t>& visited_map) const
{
    return guarded_engine("queueable_anti_air_range_tile", [&] {
        if (!unit.combat_target_info) throw Failure("The anti-air unit has no combat values.");
        const int32_t distance = distance_map.item(from.x, from.y) + step;
        if (distance > unit.combat_target_info->strike_range()) return false;
        return visited_map.item(to.x, to.y) == 0 || distance < distance_map.item(to.x, to.y);
    });
}

// Builds one edge for each cell reached, from its predecessor to the cell, with the distance in
// steps from the start. The numbering relies on the queue being first in, first out and on each
// cell being queued only once.
template <class Queueable>
EdgeList PathAndRangeCalculations::range_tree(const MapPosition& position, Queueable&& queueable)
{
    // The cells in the order queued; each knows the number of the cell it was queued from (the start is 0).
    EdgeList edges;
    // The start is entered as its own predecessor just to keep the indexes aligned; the entry is
    // not read, as the start gets no edge.
    tree_predecessors.assign(1, 0);
    tree_cells.assign(1, std::make_shared<MapPosition>(position));
    WorkMap& numbers = tree_numbers;
    numbers.reset(map_width, map_height);
    // The map holds each cell's number plus one, so the start, number 0, is stored as 1.
    numbers.put(1, position);
    size_t taken_count = 0;
    FloodWork& work = range_flood_work;
    range_flood_frame(
        work, map_width, map_height, position,
        [&](const MapPosition& p, const MapPosition& n) -> std::optional<int32_t> {
            if (!queueable(p, n, work.distance_map.map(), work.visited_map.map())) return std::nullopt;
            return 1;
        },
        [&](const MapPosition& p) {
            // Cells are taken in the order they were queued, so counting them gives back the
            // number each got when queued.
            const size_t number = taken_count++;
            if (number > 0) {
                tree_cells[number] = std::make_shared<MapPosition>(p);
                // The predecessor was taken earlier, so its position is already filled in. Edges
                // that meet at a cell share one position object.
                edges.extend(std::make_shared<MapEdge>(tree_cells[size_t(tree_predecessors[number])],
                                                       tree_cells[number], float(work.distance_map.item(p))));
            }
            return true;
        },
        [&](const MapPosition& p, const MapPosition& n) {
            // If the start queues A and then B, they are stored as 2 and 3. When A then queues C,
            // C's predecessor is 2 - 1 = 1, which is A.
            tree_predecessors.push_back(numbers.item(p) - 1);
            tree_cells.emplace_back();
            numbers.put(int32_t(tree_cells.size()), n);
        });
    return edges;
}

// The kind of the unit is not tested: whichever unit stands there is measured by the air fleet
// rule.
EdgeList PathAndRangeCalculations::calculate_air_fleet_range_list(const MapPosition& position, bool ignore_weather)
{
    return guarded_engine("calculate_air_fleet_range_list", [&] {
        const Unit& unit = unit_on(position, "calculate_air_fleet_range_list");
        return range_tree(position, [&](const MapPosition& p, const MapPosition& n, const Map<int32_t>& distances,
                                        const Map<int32_t>& visited) {
            return queueable_air_fleet_range_tile(unit, 1, position, p, n, distances, visited, ignore_weather);
        });
    });
}

// As for the air fleet, but over the rule without weather, so a bad sky does not shorten the list.
EdgeList PathAndRangeCalculations::calculate_anti_air_range_list(const MapPosition& position)
{
    return guarded_engine("calculate_anti_air_range_list", [&] {
        const Unit& unit = unit_on(position, "calculate_anti_air_range_list");
        return range_tree(position, [&](const MapPosition& p, const MapPosition& n, const Map<int32_t>& distances,
                                        const Map<int32_t>& visited) {
            return queueable_anti_air_range_tile(unit, 1, p, n, distances, visited);
        });
    });
}

} // namespace qvk
