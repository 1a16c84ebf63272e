// Movement ranges: where a unit can go this turn, what each cell costs it and from where it is reached.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "model/campaign.h"
#include "model/map_edge.h"
#include "rules/engine/map_neighbours.h"
#include "rules/movement/movement_costs.h"
#include "rules/movement/movement_flood_frame.h"
#include "rules/movement/movement_flood_rules.h"
#include "rules/movement/unit_movement_calculations.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"
#include "support/weather_states.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;

// What the kept ground bounds for a unit that pays the tiles' costs: the ground's least step, and a floor below
// the charges a step may add besides (a river on either side, the zone of control, the weather: all 0 or more
// in a sound campaign; an entry the cost list lacks lowers nothing, as a step that reads it fails); and the
// kinds of tile closed to the unit whoever holds them: tiles of no kind, land to ships and water to land units.
GroundBound ground_bound(const Campaign& campaign, const KeptTileFacts& kept, bool ships)
{
    const LinkedList<int>& costs = campaign.movement_cost_list;
    auto least = [&](int entry) { return entry <= costs.count() ? std::min(costs.i_th(entry), 0) : 0; };
    int64_t floor = 2 * least(MovementCostEntry::river) + least(MovementCostEntry::zone_of_control);
    for (int entry = MovementCostEntry::mud; entry <= MovementCostEntry::storms; ++entry) floor += least(entry);
    const uint32_t closed_kinds =
        (1u << 0) | (1u << (ships ? type_id_index(TileKind::land) : type_id_index(TileKind::water)));
    return {kept.ground.data(), floor, closed_kinds};
}

// The floods over the tiles themselves work every cell out under the full rules.
bool no_plain_cells(int32_t, int32_t, int32_t, size_t, CellFacts&) { return false; }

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
    // Most cells have fewer than two units of any kind around: no need to ask who they are. (A unit map not
    // of the map's size is left to the query, which reports it.)
    const Map<std::shared_ptr<Unit>>& units = campaign->unit_map;
    if (units.width() == map_width && units.height() == map_height && to.x >= 0 && to.x < map_width && to.y >= 0 &&
        to.y < map_height && units_around().count(size_t(to.y) * size_t(map_width) + size_t(to.x)) < 2)
        return 0;
    if (!adjacent_units(2, to, unit.type_id, unit.type_id, count_enemy_units, true)) return 0;
    if (options->fog_of_war && adjacent_hidden_unit(to, unit.type_id, unit.type_id, Fog::hidden)) return 0;
    return movement_cost_entry(*campaign, MovementCostEntry::zone_of_control);
}

UnitMovementCalculations::FloodRules::WeatherCharge UnitMovementCalculations::FloodRules::zone_step_charge(
    int32_t zone_number) const
{
    const Unit& unit = mover.unit;
    const Weather& zone = weather_zone(campaign_, zone_number);
    const bool land = unit.type_id == TileKind::land;
    // The first case that holds and costs something decides; a road leading back cancels all but storms.
    const auto [entry, charge] = first_weather_charge(
        campaign_, {
                       {land && zone.primary == GroundState::mud, MovementCostEntry::mud},
                       {land && zone.primary == GroundState::frozen, MovementCostEntry::frozen_ground},
                       {land && zone.secondary == Sky::rain_fog, MovementCostEntry::rain_or_fog},
                       {land && zone.secondary == Sky::snow, MovementCostEntry::snow},
                       {land && zone.secondary == Sky::sandstorms, MovementCostEntry::sandstorms},
                       {unit.type_id == TileKind::water && zone.sea == SeaState::storms, MovementCostEntry::storms},
                   });
    return {charge, entry != MovementCostEntry::storms};
}

// ---------------------------------------------------------------------------------------------- recording

bool UnitMovementCalculations::FloodRules::records_movement_position(const MapPosition& start,
                                                                     const MapPosition& position,
                                                                     const Tile& tile) const
{
    if (mover.fortifying_engineers) return false;
    if (!mover.flies() || position == start) return true;

    const Unit& unit = mover.unit;
    if (tile.type_id == TileKind::water) return false;
    const bool standing = layers.item(campaign_.unit_map, position) != nullptr;
    if (mover.air) return !standing && mover_matches(tile);

    // Drop tiles: free, or held by a hidden unit on the other side's ground; ground of the paratroops' side,
    // or of a country at war that the other side holds.
    const bool other_side_tile = alignment(tile.control_id) == other_alignment;
    const bool free = !standing || (other_side_tile && options_.fog_of_war &&
                                    layers.item(campaign_.fog_of_war_map, position) == Fog::hidden);
    if (!free) return false;
    if (mover_matches(tile)) return true;
    const bool own_country_at_war = sides == FloodSides::exchanged || at_war(unit.country_id);
    return own_country_at_war && other_side_tile && at_war(tile.country_id);
}

// ---------------------------------------------------------------------------------------------- the floods

void UnitMovementCalculations::ReleaseFloodWork::operator()(MovementFloodWork* work) const { delete work; }

void UnitMovementCalculations::movement_range(const Unit& unit, const MapPosition& start,
                                              std::span<const MapPosition> pre_marked, FloodSides sides,
                                              MovementRange& range)
{
    if (!movement_flood_work) movement_flood_work.reset(new MovementFloodWork);
    const Mover mover(unit);
    const FloodRules rules(*this, mover, sides, CellLayers(*campaign, map_width, map_height));
    const bool flies = mover.flies();
    // The facts of a cell, read through `reads` (a TileReads or a KeptReads), for a ship or not, a flier or not
    // (constants in the floods over the kept layers).
    auto fill_cell = [&](const auto& reads, bool ship, bool flier, CellFacts& facts) __attribute__((always_inline))
    {
        rules.fill_entry_facts(reads, ship, flier, facts);
        if (flier) {
            facts.base_cost = 1; // one point a step, whatever the cell
            return;
        }
        // A step leaves only the start and cells it could enter: no other cell's costs are ever asked.
        if (facts.enterable || (reads.x() == start.x && reads.y() == start.y)) rules.fill_cost_facts(reads, facts);
    };
    // Ground units and ships list every taking; fortifying engineers none; fliers the cells they may end on.
    const int8_t listed = flies ? -1 : mover.fortifying_engineers ? 0 : 1;
    auto records = [&](const MapPosition& p) {
        return rules.records_movement_position(start, p, tile_in(rules.layers, p));
    };
    // Over the kept layers a flood for each class of mover: ground units, ships, and the fliers over either.
    auto kept_flood = [&]<bool water_rules, bool flier>() {
        const KeptTileFacts& kept = static_tile_facts();
        const KeptCells cells(kept, kept_tile_control_facts());
        // Ground units and ships meet most cells as plain ones.
        constexpr FloodRules::PlainRules plain_rules =
            water_rules ? FloodRules::PlainRules::ship : FloodRules::PlainRules::ground_unit;
        const bool plain_cells = !flier && unit.type_id == (water_rules ? TileKind::water : TileKind::land);
        // Their facts stay for the next floods of the same key.
        const std::optional<PlainFactsKey> key =
            plain_cells && pre_marked.empty() ? rules.plain_facts_key<plain_rules>() : std::nullopt;
        MovementFloodWork& work = *movement_flood_work;
        // Fliers pay one point a step, whatever the tile costs.
        run_movement_flood<water_rules>(
            work, map_width, map_height, start, pre_marked, unit.action_points,
            flier ? GroundBound{} : ground_bound(*campaign, kept, water_rules), rules.plain_mark_in(work, key), listed,
            [&](int32_t cell, int32_t x, int32_t y, size_t index, CellFacts& facts) {
                fill_cell(KeptReads(cells, cell, x, y, index), water_rules, flier, facts);
            },
            [&](int32_t cell, int32_t x, int32_t y, size_t index, CellFacts& facts) {
                return plain_cells && rules.plain_facts<plain_rules>(cells, cell, x, y, index, facts);
            },
            records, range);
        rules.keep_plain_facts_in(work, key);
    };
    auto tile_flood = [&]<bool water_rules>() {
        run_movement_flood<water_rules>(
            *movement_flood_work, map_width, map_height, start, pre_marked, unit.action_points, {}, 0, listed,
            [&](int32_t, int32_t x, int32_t y, size_t, CellFacts& facts) {
                const MapPosition p(x, y);
                fill_cell(TileReads(*campaign, rules.layers, tile_in(rules.layers, p), p), water_rules, flies, facts);
            },
            no_plain_cells, records, range);
    };
    const bool ship = unit.type_id == TileKind::water;
    if (!rules.kept_layers_hold_the_map()) {
        if (ship)
            tile_flood.template operator()<true>();
        else
            tile_flood.template operator()<false>();
    } else if (ship) {
        if (flies)
            kept_flood.template operator()<true, true>();
        else
            kept_flood.template operator()<true, false>();
    } else if (flies) {
        kept_flood.template operator()<false, true>();
    } else {
        kept_flood.template operator()<false, false>();
    }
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
        if (!movement_flood_work) movement_flood_work.reset(new MovementFloodWork);
        const Mover mover(unit);
        const FloodRules rules(*this, mover, FloodSides::own, CellLayers(*campaign, map_width, map_height));
        // Tile costs and zones of control only.
        auto fill_cell = [&](const auto& reads, CellFacts& facts) {
            rules.fill_naval_entry_facts(reads, avoid_enemy_resources, avoid_enemy_ships, facts);
            if (facts.enterable) facts.base_cost = reads.cost() + rules.zone_of_control(reads);
        };
        auto records = [](const MapPosition&) { return true; }; // not asked: every taking is listed
        if (rules.kept_layers_hold_the_map()) {
            const KeptTileFacts& kept = static_tile_facts();
            const KeptCells cells(kept, kept_tile_control_facts());
            const std::optional<PlainFactsKey> key =
                rules.plain_facts_key<FloodRules::PlainRules::computer_ship>(avoid_enemy_resources, avoid_enemy_ships);
            MovementFloodWork& work = *movement_flood_work;
            run_movement_flood<true>(
                work, map_width, map_height, start, {}, unit.action_points, ground_bound(*campaign, kept, true),
                rules.plain_mark_in(work, key), 1,
                [&](int32_t cell, int32_t x, int32_t y, size_t index, CellFacts& facts) {
                    fill_cell(KeptReads(cells, cell, x, y, index), facts);
                },
                [&](int32_t cell, int32_t x, int32_t y, size_t index, CellFacts& facts) {
                    return rules.plain_facts<FloodRules::PlainRules::computer_ship>(
                        cells, cell, x, y, index, facts, avoid_enemy_resources, avoid_enemy_ships);
                },
                records, range);
            rules.keep_plain_facts_in(work, key);
        } else {
            run_movement_flood<true>(
                *movement_flood_work, map_width, map_height, start, {}, unit.action_points, {}, 0, 1,
                [&](int32_t, int32_t x, int32_t y, size_t, CellFacts& facts) {
                    const MapPosition p(x, y);
                    fill_cell(TileReads(*campaign, rules.layers, tile_in(rules.layers, p), p), facts);
                },
                no_plain_cells, records, range);
        }
    });
}

// ---------------------------------------------------------------------------------------------- shared lists

EdgeList UnitMovementCalculations::edge_list_of(const MovementRange& range)
{
    // The edges share one allocation and their ends another, each edge and each end an object of its own that
    // lives as long as anything of the list is held.
    const std::vector<MovementRange::Entry>& entries = range.entries();
    auto ends = std::make_shared<std::vector<MapPosition>>();
    ends->reserve(2 * entries.size());
    auto edges = std::make_shared<std::vector<MapEdge>>();
    edges->reserve(entries.size());
    for (const MovementRange::Entry& entry : entries) {
        MapPosition& from = ends->emplace_back(entry.from.x, entry.from.y);
        MapPosition& to = ends->emplace_back(entry.to.x, entry.to.y);
        edges->emplace_back(std::shared_ptr<MapPosition>(ends, &from), std::shared_ptr<MapPosition>(ends, &to),
                            entry.weight);
    }
    EdgeList list;
    list.items().reserve(entries.size());
    for (MapEdge& edge : *edges) list.extend(std::shared_ptr<MapEdge>(edges, &edge));
    return list;
}

EdgeList UnitMovementCalculations::calculate_unit_movement_range_list(const Unit& unit, const MapPosition& start,
                                                                      const PositionList& pre_marked)
{
    return guarded_engine("calculate_unit_movement_range_list", [&] {
        movement_range(unit, start, position_values(pre_marked), FloodSides::own, listed_range);
        return edge_list_of(listed_range);
    });
}

EdgeList UnitMovementCalculations::calculate_unit_movement_range_list_for_ai_enemy_units(const Unit& unit,
                                                                                         const MapPosition& start,
                                                                                         const PositionList& pre_marked)
{
    return guarded_engine("calculate_unit_movement_range_list_for_ai_enemy_units", [&] {
        movement_range(unit, start, position_values(pre_marked), FloodSides::exchanged, listed_range);
        return edge_list_of(listed_range);
    });
}

EdgeList UnitMovementCalculations::calculate_unit_movement_range_list_for_ai_naval_units(const Unit& unit,
                                                                                         const MapPosition& start,
                                                                                         bool avoid_enemy_resources,
                                                                                         bool avoid_enemy_ships)
{
    unit_movement_range_for_ai_naval_units(unit, start, avoid_enemy_resources, avoid_enemy_ships, listed_range);
    return edge_list_of(listed_range);
}

} // namespace qvk
