// Movement ranges: where a unit can go this turn, what each cell costs it and from where it is reached.
#include <cstddef>
#include <vector>

#include "model/campaign.h"
#include "model/map_edge.h"
#include "rules/engine/map_neighbours.h"
#include "rules/movement/movement_costs.h"
#include "rules/movement/movement_flood_frame.h"
#include "rules/movement/unit_movement_calculations.h"
#include "support/constants.h"
#include "support/failure.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;

// The units of any kind on the neighbours of a cell of the map.
int units_around(const Map<std::shared_ptr<Unit>>& units, const MapPosition& at)
{
    const int32_t width = units.width(), height = units.height();
    const std::shared_ptr<Unit>* cells = units.cells().data();
    int standing = 0;
    // The bounds leave two columns on either side and one row above and below, as far as the
    // offset tables reach. On a map 10 wide and 8 high, x from 2 to 7 and y from 1 to 6 take this
    // path; a map under 5 columns or 3 rows never does. Widening a table's reach means widening
    // these bounds too.
    if (at.x >= 2 && at.x < width - 2 && at.y >= 1 && at.y < height - 1) {
        // Every neighbour lies on the map.
        const NeighbourOffset* offsets = at.x % 2 == 0 ? even_column_offsets : odd_column_offsets;
        // Cells lie row by row, so a neighbour is dy * width + dx away, which may be negative: dy
        // -1 and dx 1 at width 10 give -9. The index arithmetic must therefore stay signed.
        const std::shared_ptr<Unit>* here = cells + ptrdiff_t(at.y) * width + at.x;
#pragma GCC unroll 8
        for (int direction = 0; direction < 8; ++direction)
            standing += here[offsets[direction].dy * width + offsets[direction].dx] != nullptr;
        return standing;
    }
    // Near the border some neighbours fall off the map, so the bounded walk picks the cells here
    // instead of bare offsets. Both paths must give the same count for the same surroundings.
    walk_neighbours(at.x, at.y, width, height, NeighbourBounds::whole_map, adjacency_walk, [&](int nx, int ny, int) {
        standing += cells[size_t(ny) * size_t(width) + size_t(nx)] != nullptr;
    });
    return standing;
}

} // namespace

// Order and duplicates are kept, and the values no longer depend on the shared objects. The
// list-returning floods call this inside their engine guard, so the failure for an empty entry is
// raised there.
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

// Each position gets an object of its own, duplicates included, so changing an entry of the list
// touches neither the vector nor another entry.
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
    // Most cells have fewer than two units of any kind around: no need to ask who they are. (A unit map not
    // of the map's size is left to the query, which reports it.)
    const Map<std::shared_ptr<Unit>>& units = campaign->unit_map;
    // The count takes in every kind of unit, so it can only be at or above the number the query
    // looks for. A lone neighbour gives 1 and ends here; two ships beside a land unit give 2 and
    // go on to the query, which looks at surface and side. The threshold must stay equal to the 2
    // passed to that query.
    if (units.width() == map_width && units.height() == map_height && units_around(units, to) < 2) return 0;
    if (!adjacent_units(2, to, unit.type_id, unit.type_id, count_enemy_units, true)) return 0;
    if (options->fog_of_war && adjacent_hidden_unit(to, unit.type_id, unit.type_id, 1)) return 0;
    return movement_cost_entry(*campaign, MovementCostEntry::zone_of_control);
}

// The flood's form of zone_of_control_charge: the same tests in the same order, but the state of
// war and the side to count come from the flood's rules. A change to one belongs in the other. The
// charge is all or nothing: three hostile neighbours cost no more than two.
int32_t UnitMovementCalculations::zone_of_control(const FloodRules& rules, const MapPosition& to) const
{
    const Unit& unit = rules.mover.unit;
    if (!rules.at_war(unit.country_id)) return 0;
    const Map<std::shared_ptr<Unit>>& units = campaign->unit_map;
    if (units.width() == map_width && units.height() == map_height && units_around(units, to) < 2) return 0;
    // A flood with exchanged sides passes false here, so the query counts the units of the other
    // side instead.
    const bool count_enemy_units = rules.sides == FloodSides::own;
    if (!adjacent_units(2, to, unit.type_id, unit.type_id, count_enemy_units, true)) return 0;
    if (options->fog_of_war && adjacent_hidden_unit(to, unit.type_id, unit.type_id, 1)) return 0;
    return movement_cost_entry(*campaign, MovementCostEntry::zone_of_control);
}

// Splits the price of entering a cell into parts, because a step treats them differently:
// base_cost is always due, cancellable falls away along a road, and the river charge is kept with
// its edge. With tile cost 1, terrain cost 2 and a zone charge of 3, base_cost ends at 4 and
// cancellable at 2.
void UnitMovementCalculations::fill_cost_facts(const FloodRules& rules, const MapPosition& to, const Tile& tile,
                                               CellFacts& facts) const
{
    const Unit& unit = rules.mover.unit;
    const CellLayers& layers = rules.layers;
    const FloodSides sides = rules.sides;
    // This assigns, while the weather and zone charges below add, so it has to come first.
    facts.base_cost = tile.movement_cost;
    const Terrain* road = layers.item(campaign->road_map, to).get();
    facts.road_edge = road ? road->edge_id : 0;
    const Terrain* terrain = layers.item(campaign->terrain_map, to).get();
    // Terrain and weather are never both charged: a forest of cost 2 in a muddy zone adds 2 and
    // the mud nothing. Terrain that costs 0 leaves the weather to decide.
    if (terrain && terrain->movement_cost != 0) {
        facts.cancellable = terrain->movement_cost;
    } else if (sides == FloodSides::own) {
        const WeatherCharge weather = weather_step_charge(unit, to, layers);
        (weather.cancellable ? facts.cancellable : facts.base_cost) += weather.charge;
    }
    // A river where the unit's side does not hold the cell and the river runs open.
    const Terrain* river = layers.item(campaign->river_map, to).get();
    if (river && !rules.mover_matches(tile) && !frozen_river_at(*campaign, *options, to.x, to.y)) {
        facts.river_edge = river->edge_id;
        facts.river_charge = movement_cost_entry(*campaign, MovementCostEntry::river);
    }
    facts.base_cost += zone_of_control(rules, to);
}

UnitMovementCalculations::WeatherCharge UnitMovementCalculations::weather_step_charge(const Unit& unit,
                                                                                      const MapPosition& to,
                                                                                      const CellLayers& layers) const
{
    const int32_t zone_number = layers.item(campaign->weather_map, to);
    // Zone number 0 means the cell has no weather zone, so it must be ruled out before the zone is
    // looked up. A unit with a single action point pays no weather: a tile cost of 1 plus a charge
    // of 1 would make 2 and hold it in place.
    if (!options->weather || zone_number == 0 || unit.action_points == 1) return {};
    const Weather& zone = weather_zone(*campaign, zone_number);
    // The order of the cases below matters, as one charge at most is taken. A land unit in a zone
    // with primary 1 and rain pays for mud alone; rain is reached only when the mud entry costs 0.
    const bool land = unit.type_id == TileKind::land;
    // The first case that holds and costs something decides; a road leading back cancels all but storms.
    const auto [entry, charge] = first_weather_charge(
        *campaign, {
                       {land && zone.primary == 1, MovementCostEntry::mud},
                       {land && zone.primary == 2, MovementCostEntry::frozen_ground},
                       {land && zone.secondary == WeatherConstants::rain_fog, MovementCostEntry::rain_or_fog},
                       {land && zone.secondary == WeatherConstants::snow, MovementCostEntry::snow},
                       {land && zone.secondary == WeatherConstants::sandstorms, MovementCostEntry::sandstorms},
                       {unit.type_id == TileKind::water && zone.sea == 1, MovementCostEntry::storms},
                   });
    return {charge, entry != MovementCostEntry::storms};
}

// ---------------------------------------------------------------------------------------------- recording

bool UnitMovementCalculations::records_movement_position(const FloodRules& rules, const MapPosition& start,
                                                         const MapPosition& position, const Tile& tile) const
{
    const Mover& mover = rules.mover;
    const CellLayers& layers = rules.layers;
    // This comes before the test for the start, so such a unit lists nothing at all, not even the
    // cell it stands on.
    if (mover.fortifying_engineers) return false;
    // The start is listed for fliers whatever its tile or occupant; the tests below would reject
    // it, since the unit itself may be standing there.
    if (!mover.flies() || position == start) return true;

    const Unit& unit = mover.unit;
    // Fliers may cross water cells during the flood, but these are never listed as places to go.
    if (tile.type_id == TileKind::water) return false;
    const bool standing = layers.item(campaign->unit_map, position) != nullptr;
    // Any standing unit rules the cell out for an air unit, even one hidden by fog; only the drop
    // tiles below make an exception for hidden units.
    if (mover.air) return !standing && rules.mover_matches(tile);

    // Drop tiles: free, or held by a hidden unit on the other side's ground; ground of the paratroops' side,
    // or of a country at war that the other side holds.
    const bool other_side_tile = rules.alignment(tile.control_id) == rules.other_alignment;
    // A hidden unit counts as absent only on the other side's ground; a cell left out of the list
    // would otherwise give its presence away.
    const bool free =
        !standing || (other_side_tile && options->fog_of_war && layers.item(campaign->fog_of_war_map, position) == 1);
    if (!free) return false;
    if (rules.mover_matches(tile)) return true;
    // With exchanged sides the mover's own country is not asked whether it is at war, but the
    // country of the tile still is. Ground of the mover's side was accepted above without either
    // test.
    const bool own_country_at_war = rules.sides == FloodSides::exchanged || rules.at_war(unit.country_id);
    return own_country_at_war && other_side_tile && rules.at_war(tile.country_id);
}

// ---------------------------------------------------------------------------------------------- the floods

void UnitMovementCalculations::movement_range(const Unit& unit, const MapPosition& start,
                                              std::span<const MapPosition> pre_marked, FloodSides sides,
                                              MovementRange& range)
{
    const Mover mover(unit);
    const FloodRules rules(*this, mover, sides, CellLayers(*campaign, map_width, map_height));
    // The surface is a template argument, so it is chosen once a flood and not tested at every
    // step. All floods share movement_flood_work, so the callbacks below must not start another
    // flood.
    auto flood = [&]<bool water_rules>() {
        const bool flies = mover.flies();
        run_movement_flood<water_rules>(
            movement_flood_work, map_width, map_height, start, pre_marked, unit.action_points,
            [&](const MapPosition& p, CellFacts& facts) {
                const Tile& tile = tile_in(rules.layers, p);
                // Must run before the costs: it sets enterable, which decides below whether they
                // are worked out.
                fill_entry_facts(rules, p, tile, facts);
                // Fliers leave before any road, river, weather or zone charge is filled in, so 5
                // action points carry them at most 5 steps.
                if (flies) {
                    facts.base_cost = 1; // one point a step, whatever the cell
                    return;
                }
                // A step leaves only the start and cells it could enter: no other cell's costs are ever asked.
                if (facts.enterable || p == start) fill_cost_facts(rules, p, tile, facts);
            },
            [&](const MapPosition& p) {
                // Ground units and ships list every taking (the tile was read when the cell was met).
                if (!flies) return !mover.fortifying_engineers;
                return records_movement_position(rules, start, p, tile_in(rules.layers, p));
            },
            range);
    };
    // The argument cannot be deduced from an empty call, hence the explicit operator() form.
    if (unit.type_id == TileKind::water)
        flood.template operator()<true>();
    else
        flood.template operator()<false>();
}

void UnitMovementCalculations::unit_movement_range(const Unit& unit, const MapPosition& start,
                                                   std::span<const MapPosition> pre_marked, MovementRange& range)
{
    // The list-returning form calls movement_range directly and not this function, so the engine
    // guard is entered once on either way.
    guarded_engine("calculate_unit_movement_range_list",
                   [&] { movement_range(unit, start, pre_marked, FloodSides::own, range); });
}

// Besides swapping the sides in the rules, this flood charges no weather and counts the other side
// in zones of control.
void UnitMovementCalculations::unit_movement_range_for_ai_enemy_units(const Unit& unit, const MapPosition& start,
                                                                      std::span<const MapPosition> pre_marked,
                                                                      MovementRange& range)
{
    guarded_engine("calculate_unit_movement_range_list_for_ai_enemy_units",
                   [&] { movement_range(unit, start, pre_marked, FloodSides::exchanged, range); });
}

// Unlike the general flood, this one always uses water rules, takes no pre-marked cells and lists
// every cell taken. The two flags close cells next to enemy resources or ships, so they change the
// routes and not just the list.
void UnitMovementCalculations::unit_movement_range_for_ai_naval_units(const Unit& unit, const MapPosition& start,
                                                                      bool avoid_enemy_resources,
                                                                      bool avoid_enemy_ships, MovementRange& range)
{
    guarded_engine("calculate_unit_movement_range_list_for_ai_naval_units", [&] {
        const Mover mover(unit);
        const FloodRules rules(*this, mover, FloodSides::own, CellLayers(*campaign, map_width, map_height));
        run_movement_flood<true>(
            movement_flood_work, map_width, map_height, start, {}, unit.action_points,
            [&](const MapPosition& p, CellFacts& facts) {
                const Tile& tile = tile_in(rules.layers, p);
                // Sets enterable, on which the cost line below depends; a cell that is closed gets
                // no cost.
                fill_naval_entry_facts(rules, p, tile, avoid_enemy_resources, avoid_enemy_ships, facts);
                // Tile costs and zones of control only.
                if (facts.enterable) facts.base_cost = tile.movement_cost + zone_of_control(rules, p);
            },
            [](const MapPosition&) { return true; }, range);
    });
}

// ---------------------------------------------------------------------------------------------- shared lists

EdgeList UnitMovementCalculations::edge_list_of(const MovementRange& range)
{
    // Entries keep their order, so a cell taken twice yields two edges with its first taking in
    // front. Positions are copied, and the list stays valid once the range is reset or gone.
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
        // The vector made from the list is a temporary behind the span; it lives until this call
        // returns, so the flood must not keep the span any longer.
        movement_range(unit, start, position_values(pre_marked), FloodSides::own, range);
        return edge_list_of(range);
    });
}

EdgeList UnitMovementCalculations::calculate_unit_movement_range_list_for_ai_enemy_units(const Unit& unit,
                                                                                         const MapPosition& start,
                                                                                         const PositionList& pre_marked)
{
    return guarded_engine("calculate_unit_movement_range_list_for_ai_enemy_units", [&] {
        MovementRange range;
        movement_range(unit, start, position_values(pre_marked), FloodSides::exchanged, range);
        return edge_list_of(range);
    });
}

EdgeList UnitMovementCalculations::calculate_unit_movement_range_list_for_ai_naval_units(const Unit& unit,
                                                                                         const MapPosition& start,
                                                                                         bool avoid_enemy_resources,
                                                                                         bool avoid_enemy_ships)
{
    MovementRange range;
    // The called function brings its own engine guard, so none is added around it here.
    unit_movement_range_for_ai_naval_units(unit, start, avoid_enemy_resources, avoid_enemy_ships, range);
    return edge_list_of(range);
}

} // namespace qvk
