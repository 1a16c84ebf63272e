// The land, naval and convoy path searches over the one best-first frame, with their step costs, record
// filters and tile tests.
#include <array>
#include <type_traits>

#include "model/campaign.h"
#include "rules/engine/walk_steps.h"
#include "rules/movement/movement_costs.h"
#include "rules/movement/movement_flood_rules.h"
#include "rules/paths/path_and_range_calculations.h"
#include "rules/paths/path_search_frame.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;

bool has_bit(int32_t edge_id, int bit) { return (edge_id >> bit) & 1; }

// The weather a land search charges for entering the cell, where no terrain cost applies: the first rule
// that holds and costs something decides, and a road leading back cancels it.
int32_t land_path_weather_charge(const Campaign& campaign, const Options& options, const CellLayers& layers,
                                 const MapPosition& at, const Unit* unit)
{
    const int32_t zone_number = layers.item(campaign.weather_map, at);
    if (!options.weather || zone_number == no_weather_zone || !unit || unit->action_points == 1) return 0;
    const Weather& zone = weather_zone(campaign, zone_number);
    const bool land = unit->type_id == TileKind::land;
    return first_weather_charge(campaign,
                                {
                                    {land && zone.primary == GroundState::mud, MovementCostEntry::mud},
                                    {land && zone.primary == GroundState::frozen, MovementCostEntry::frozen_ground},
                                    {zone.secondary == Sky::rain_fog, MovementCostEntry::rain_or_fog},
                                    {zone.secondary == Sky::snow, MovementCostEntry::snow},
                                    {zone.secondary == Sky::sandstorms, MovementCostEntry::sandstorms},
                                })
        .second;
}

} // namespace

// ---------------------------------------------------------------------------------------------- tile tests

bool PathAndRangeCalculations::passes_revisit(int32_t step_cost, const MapPosition& current,
                                              const MapPosition& neighbour, const Map<int32_t>& visited_map,
                                              const Map<int32_t>& path_cost_map)
{
    return visited_map.item(neighbour.x, neighbour.y) == 0 ||
           path_cost_map.item(current.x, current.y) + step_cost < path_cost_map.item(neighbour.x, neighbour.y);
}

bool PathAndRangeCalculations::makes_progress(const MapPosition& current, const MapPosition& neighbour,
                                              const MapPosition& target, const Map<float>& target_distance_map) const
{
    return calculate_distance_between_positions(neighbour, target) < target_distance_map.item(current.x, current.y);
}

bool PathAndRangeCalculations::keeps_off_own_units(const MapPosition& neighbour, bool avoid_friendly_units) const
{
    if (!avoid_friendly_units) return true;
    const Unit* standing = campaign->unit_map.item(neighbour.x, neighbour.y).get();
    return !standing || !friendly_unit(*standing);
}

bool PathAndRangeCalculations::land_path_tile(int32_t step_cost, const MapPosition& current,
                                              const MapPosition& neighbour, const MapPosition* target,
                                              const Map<int32_t>& visited_map, const Map<int32_t>& path_cost_map,
                                              const Map<float>* target_distance_map, bool avoid_friendly_units,
                                              bool allow_neutral_tiles) const
{
    const Terrain* terrain = campaign->terrain_map.item(neighbour.x, neighbour.y).get();
    if (terrain && terrain->movement_cost == impassable_terrain_cost) return false;
    const Tile& to = tile_at(neighbour);
    if (to.type_id != TileKind::land && to.type_id != TileKind::land_and_water) return false;
    if (!allow_neutral_tiles && to.control_id == CountryIdConstants::neutral) return false;
    if (target && !makes_progress(current, neighbour, *target, *target_distance_map)) return false;
    if (tile_at(current).type_id != TileKind::water && to.type_id == TileKind::land &&
        !valid_adjacent_tile(current, neighbour, TileKind::land, TileKind::land))
        return false;
    return keeps_off_own_units(neighbour, avoid_friendly_units) &&
           passes_revisit(step_cost, current, neighbour, visited_map, path_cost_map);
}

bool PathAndRangeCalculations::naval_path_tile(int32_t step_cost, const MapPosition& current,
                                               const MapPosition& neighbour, const MapPosition* target,
                                               const Map<int32_t>& visited_map, const Map<int32_t>& path_cost_map,
                                               const Map<float>* target_distance_map, const NavalAvoidance& avoid) const
{
    const Tile& to = tile_at(neighbour);
    if (to.type_id != TileKind::water &&
        !(to.type_id == TileKind::land_and_water && to.control_id != CountryIdConstants::neutral))
        return false;
    if (target && !makes_progress(current, neighbour, *target, *target_distance_map)) return false;
    if (tile_at(current).type_id == TileKind::water && to.type_id != TileKind::land &&
        !valid_adjacent_tile(current, neighbour, TileKind::water, TileKind::water))
        return false;
    if (avoid.enemy_resources && adjacent_resource(neighbour, TileKind::water, true, false)) return false;
    if (avoid.enemy_land_units && adjacent_units(1, neighbour, TileKind::water, TileKind::land, true, false))
        return false;
    if (avoid.enemy_naval_units && adjacent_units(1, neighbour, TileKind::water, TileKind::water, true, false))
        return false;
    return keeps_off_own_units(neighbour, avoid.friendly_units) &&
           passes_revisit(step_cost, current, neighbour, visited_map, path_cost_map);
}

bool PathAndRangeCalculations::queueable_land_path_tile(int32_t step_cost, const MapPosition& current,
                                                        const MapPosition& neighbour, const MapPosition& target,
                                                        const Map<int32_t>& visited_map,
                                                        const Map<int32_t>& path_cost_map,
                                                        const Map<float>& target_distance_map,
                                                        bool avoid_friendly_units, bool allow_neutral_tiles) const
{
    return guarded_engine("queueable_land_path_tile", [&] {
        return land_path_tile(step_cost, current, neighbour, &target, visited_map, path_cost_map, &target_distance_map,
                              avoid_friendly_units, allow_neutral_tiles);
    });
}

bool PathAndRangeCalculations::listable_land_path_tile(int32_t step_cost, const MapPosition& current,
                                                       const MapPosition& neighbour, const Map<int32_t>& visited_map,
                                                       const Map<int32_t>& path_cost_map, bool avoid_friendly_units,
                                                       bool allow_neutral_tiles) const
{
    return guarded_engine("listable_land_path_tile", [&] {
        return land_path_tile(step_cost, current, neighbour, nullptr, visited_map, path_cost_map, nullptr,
                              avoid_friendly_units, allow_neutral_tiles);
    });
}

bool PathAndRangeCalculations::queueable_naval_path_tile(int32_t step_cost, const MapPosition& current,
                                                         const MapPosition& neighbour, const MapPosition& target,
                                                         const Map<int32_t>& visited_map,
                                                         const Map<int32_t>& path_cost_map,
                                                         const Map<float>& target_distance_map,
                                                         bool avoid_enemy_resources, bool avoid_enemy_land_units,
                                                         bool avoid_enemy_naval_units, bool avoid_friendly_units) const
{
    return guarded_engine("queueable_naval_path_tile", [&] {
        return naval_path_tile(
            step_cost, current, neighbour, &target, visited_map, path_cost_map, &target_distance_map,
            {avoid_enemy_resources, avoid_enemy_land_units, avoid_enemy_naval_units, avoid_friendly_units});
    });
}

bool PathAndRangeCalculations::listable_naval_path_tile(int32_t step_cost, const MapPosition& current,
                                                        const MapPosition& neighbour, const Map<int32_t>& visited_map,
                                                        const Map<int32_t>& path_cost_map, bool avoid_enemy_resources,
                                                        bool avoid_enemy_land_units, bool avoid_enemy_naval_units,
                                                        bool avoid_friendly_units) const
{
    return guarded_engine("listable_naval_path_tile", [&] {
        return naval_path_tile(
            step_cost, current, neighbour, nullptr, visited_map, path_cost_map, nullptr,
            {avoid_enemy_resources, avoid_enemy_land_units, avoid_enemy_naval_units, avoid_friendly_units});
    });
}

// ---------------------------------------------------------------------------------------------- step costs

int32_t PathAndRangeCalculations::land_path_step_cost(const MapPosition& current, const MapPosition& neighbour,
                                                      int direction, const Unit* unit,
                                                      const LandPathSwitches& with) const
{
    int32_t cost = tile_at(neighbour).movement_cost;
    const int back = opposite_direction(direction);
    if (with.terrain_costs) {
        const Terrain* road = campaign->road_map.item(neighbour.x, neighbour.y).get();
        const bool road_back = road && has_bit(road->edge_id, back);
        const Terrain* terrain = campaign->terrain_map.item(neighbour.x, neighbour.y).get();
        const int32_t charge = terrain && terrain->movement_cost != 0
                                   ? terrain->movement_cost
                                   : land_path_weather_charge(*campaign, *options, CellLayers(), neighbour, unit);
        if (!road_back) cost += charge;
    }
    if (with.river_crossing_costs) {
        // A river on either side of the step, on enemy ground, where it runs open.
        auto river_costs = [&](const MapPosition& at, int bit) {
            const Terrain* river = campaign->river_map.item(at.x, at.y).get();
            return river && enemy_tile(tile_at(at)) && !frozen_river_at(*campaign, *options, at.x, at.y) &&
                   has_bit(river->edge_id, bit);
        };
        if (river_costs(neighbour, back)) cost += movement_cost_entry(*campaign, MovementCostEntry::river);
        if (river_costs(current, direction)) cost += movement_cost_entry(*campaign, MovementCostEntry::river);
    }
    if (with.zone_of_control_costs && unit) cost += zone_of_control_charge(*unit, neighbour, friendly_unit(*unit));
    return cost;
}

int32_t PathAndRangeCalculations::naval_path_step_cost(int32_t tile_cost, const MapPosition& neighbour,
                                                       const Unit* unit, bool zone_of_control_costs) const
{
    int32_t cost = tile_cost;
    const int32_t zone_number = campaign->weather_map.item(neighbour.x, neighbour.y);
    if (options->weather && zone_number != no_weather_zone && unit && unit->action_points != 1 &&
        weather_zone(*campaign, zone_number).sea == SeaState::storms) {
        // Amphibious transports pay storms only when they cost more than one point.
        const int32_t storms = movement_cost_entry(*campaign, MovementCostEntry::storms);
        if (storms != 0 && (unit->id != UnitIdConstants::amphibious_transport || storms > 1)) cost += storms;
    }
    if (zone_of_control_costs && unit) cost += zone_of_control_charge(*unit, neighbour, friendly_unit(*unit));
    return cost;
}

// A search that keeps off its side's units records no taking of a cell, or from a cell, that holds a unit
// other than the enemy's; the start always counts.
bool PathAndRangeCalculations::records_path_taking(const MapPosition& start, const MapPosition& cell,
                                                   const MapPosition& predecessor, bool avoid_friendly_units) const
{
    if (!avoid_friendly_units) return true;
    auto clear = [&](const MapPosition& at) {
        if (at == start) return true;
        const Unit* standing = campaign->unit_map.item(at.x, at.y).get();
        return !standing || enemy_unit(*standing);
    };
    return clear(cell) && clear(predecessor);
}

// ---------------------------------------------------------------------------------------------- the searches

void BestFirstWork::Release::operator()(PathSearchStorage* storage) const { delete storage; }

void PathSearchStorage::start(int32_t width, int32_t height)
{
    const bool same_size = bounds.grid.same_size(width, height) && positions.size() == bounds.grid.count;
    bounds.start(width, height);
    if (!same_size) {
        positions.assign(bounds.grid.count, MovementRange::Cell{});
        map_indices.assign(bounds.grid.count, 0);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                positions[size_t(bounds.grid.cell(x, y))] = {x, y};
                map_indices[size_t(bounds.grid.cell(x, y))] = y * width + x;
            }
        sides.assign(bounds.grid.count, CellFacts{});
    }
    origin -= search_keys::band;
    if (cells.size() != bounds.grid.count || origin < -search_keys::first_origin) {
        cells.assign(bounds.grid.count, Cell{});
        step_bars.assign(bounds.grid.count, search_keys::fresh);
        origin = search_keys::first_origin;
    }
    open.clear();
    fallback.clear();
    fallback_head = 0;
}

namespace {

// The searches' ground records (laid from the kept tile facts) and the kept controllers when they hold the whole
// map and every layer is read by the map's index: the searches then read a cell's static facts (one record) and
// its controller without following its tile's pointer.
struct KeptLayers {
    const PathSearchStorage::Ground* ground = nullptr; // by cell of the grid
    const int32_t* controllers = nullptr;
    explicit operator bool() const { return ground != nullptr; }
};

// Lays the searches' ground records of the whole grid from the kept facts and the river layer.
void lay_ground(PathSearchStorage& work, const KeptTileFacts& facts, const Campaign& campaign, int32_t width,
                int32_t height)
{
    const CellGrid& grid = facts.grid;
    work.ground.assign(grid.count, PathSearchStorage::Ground{});
    for (size_t cell = 0; cell < grid.count; ++cell) {
        const KeptTileFacts::Ground& kept = facts.ground[cell];
        PathSearchStorage::Ground& ground = work.ground[cell];
        ground.cost = kept.cost;
        ground.terrain = kept.terrain;
        ground.kind = kept.kind;
        ground.land_exits = kept.land_exits;
        ground.sea_entries = kept.sea_entries;
        ground.road_exits = facts.road_exits[cell];
    }
    const auto& rivers = campaign.river_map.cells();
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const Terrain* river = rivers[size_t(y) * size_t(width) + size_t(x)].get();
            if (!river) continue;
            PathSearchStorage::Ground& ground = work.ground[size_t(grid.cell(x, y))];
            ground.river = true;
            ground.river_sides = uint8_t(river->edge_id);
        }
    for (PathSearchStorage::Ground& ground : work.ground)
        ground.plain = ground.terrain == 0 && ground.road_exits == 0 && !ground.river;
    work.ground_version = facts.version;
}

KeptLayers kept_layers_of(PathSearchStorage& work, const KeptTileFacts& facts, const KeptTileControl& control,
                          const Campaign& campaign, int32_t width, int32_t height)
{
    if (!facts.tiles_complete || !facts.ground_complete || !control.complete || !facts.grid.same_size(width, height) ||
        !control.grid.same_size(width, height))
        return {};
    if (work.ground_version != facts.version || work.ground.size() != facts.grid.count)
        lay_ground(work, facts, campaign, width, height);
    return {work.ground.data(), control.controller.data()};
}

// The river standing on a cell (`stands`) and the sides it runs along.
struct RiverOn {
    bool stands = false;
    int32_t sides = 0;
};

// The facts a search reads of a cell, from the kept layers (as TileReads reads them from the tile).
class KeptGroundReads {
public:
    KeptGroundReads(const KeptLayers& kept, int32_t cell)
        : ground_(kept.ground[size_t(cell)]), controller_(kept.controllers[size_t(cell)])
    {}
    TypeId kind() const { return static_cast<TypeId>(ground_.kind); }
    int32_t controller() const { return controller_; }
    int32_t cost() const { return ground_.cost; }
    int32_t terrain_cost() const { return ground_.terrain; }
    int32_t road_exits() const { return ground_.road_exits; }
    void take_shape(const CrossingExitTable&, CellFacts& facts) const
    {
        facts.type_id = int8_t(ground_.kind);
        facts.land_exits = ground_.land_exits;
        facts.sea_entries = ground_.sea_entries;
    }
    template <class At>
    RiverOn river(const Campaign&, const CellLayers&, const At&) const
    {
        return {ground_.river, ground_.river_sides};
    }

    bool plain() const { return ground_.plain; }

private:
    const PathSearchStorage::Ground& ground_;
    int32_t controller_;
};

// A plain kept cell, read as such: what it lacks is known when the fill is compiled, so that the fill of the
// most common cell does no terrain, road or river work.
class PlainGroundReads : public KeptGroundReads {
public:
    using KeptGroundReads::KeptGroundReads;
    int32_t terrain_cost() const { return 0; }
    int32_t road_exits() const { return 0; }
};

// The river on the cell a tile's reading stands for, from the river layer.
template <class At>
RiverOn river_of(const TileReads&, const Campaign& campaign, const CellLayers& layers, const At& at)
{
    const Terrain* river = layers.item(campaign.river_map, at).get();
    return {river != nullptr, river ? river->edge_id : 0};
}
template <class At>
RiverOn river_of(const KeptGroundReads& cell, const Campaign& campaign, const CellLayers& layers, const At& at)
{
    return cell.river(campaign, layers, at);
}
template <class At>
RiverOn river_of(const PlainGroundReads&, const Campaign&, const CellLayers&, const At&)
{
    return {};
}

// The fills of a search: fill_from(reads, number, cell, p) works out the search's facts of a cell from what
// `reads` gives, the kept layers or else the tile (tile_of(p)). The start keeps its tile's own reading whatever
// its surface (`tile_fill`), and so does every cell of a map the kept layers do not hold. From the kept layers
// p is the plain cell, which makes a MapPosition only for the rules that ask for one.
template <class TileOf, class FillFrom>
auto tile_fill(const Campaign& campaign, const CellLayers& layers, TileOf tile_of, FillFrom& fill_from)
{
    return [&campaign, &layers, tile_of, &fill_from ](int32_t number, PathSearchStorage::Cell & cell,
                                                      MovementRange::Cell at) __attribute__((always_inline))
    {
        const MapPosition p(at.x, at.y);
        fill_from(TileReads(campaign, layers, tile_of(p), p), number, cell, p);
    };
}
// A kept cell read by the quick fill: the search's switches ask nothing of the cell that calls out of the fill
// (`quick_search` below), so that the fill is compiled without those tests and costs.
template <class Reads>
class QuickReads : public Reads {
public:
    using Reads::Reads;
};
template <class Reads>
constexpr bool quick_reads = false;
template <class Reads>
constexpr bool quick_reads<QuickReads<Reads>> = true;

// The fill of a search's cells: from the kept layers where they hold the map, else from the tiles. With
// `quick_search` a kept cell (a plain one, with `plain_apart`) is filled by the quick form. `plain_apart`: a plain
// kept cell is filled by a form of its own (for a fill that reads terrain, roads or rivers).
template <bool plain_apart = false, class TileOf, class FillFrom>
auto fill_through(const KeptLayers& kept, bool quick_search, const Campaign& campaign, const CellLayers& layers,
                  TileOf tile_of, FillFrom& fill_from)
{
    using Quick = QuickReads<std::conditional_t<plain_apart, PlainGroundReads, KeptGroundReads>>;
    // The ground of the cells the quick form may fill, or none.
    const PathSearchStorage::Ground* const quick_ground = quick_search ? kept.ground : nullptr;
    auto common = [quick_ground](int32_t number) __attribute__((always_inline))
    {
        return quick_ground && (!plain_apart || quick_ground[size_t(number)].plain);
    };
    auto quick = [ kept, &fill_from ](int32_t number, PathSearchStorage::Cell & cell, MovementRange::Cell at)
        __attribute__((always_inline))
    {
        fill_from(Quick(kept, number), number, cell, at);
    };
    auto full = [&kept, tile = tile_fill(campaign, layers, tile_of, fill_from), &fill_from ](
        int32_t number, PathSearchStorage::Cell & cell, MovementRange::Cell at) __attribute__((always_inline))
    {
        if (!kept)
            tile(number, cell, at);
        else if (plain_apart && KeptGroundReads(kept, number).plain())
            fill_from(PlainGroundReads(kept, number), number, cell, at);
        else
            fill_from(KeptGroundReads(kept, number), number, cell, at);
    };
    return CellFill<decltype(common), decltype(quick), decltype(full)>{common, quick, full};
}

} // namespace

void PathAndRangeCalculations::land_path_search(const MapPosition& start, const MapPosition& target, const Unit* unit,
                                                const LandPathSwitches& with, MovementRange& edges)
{
    using Cell = PathSearchStorage::Cell;
    PathSearchStorage& work = storage_of(path_search_work);
    guarded_engine("calculate_land_path_list", [&] {
        const CellLayers layers(*campaign, map_width, map_height);
        const KeptLayers kept = layers.by_index() ? kept_layers_of(work, static_tile_facts(), kept_tile_control_facts(),
                                                                   *campaign, map_width, map_height)
                                                  : KeptLayers{};
        // Whether the weather may charge a step at all (asked first only when its layer's read cannot fail).
        const bool weather_may_charge =
            !(layers.by_index() && (!options->weather || !unit || unit->action_points == 1));
        // The mover's side, asked at the first cell whose zone of control counts.
        int friendly = -1;
        // Whether a controller's tiles are the other side's, by controller, asked at its first river cell: a
        // kept cell's controller is its tile's, so the tile is read only once a controller.
        std::array<int8_t, 64> enemy_controller;
        enemy_controller.fill(-1);
        auto enemy_tile_at = [&](const auto& cell, const auto& p) {
            if constexpr (std::is_base_of_v<KeptGroundReads, std::decay_t<decltype(cell)>>) {
                const int32_t controller = cell.controller();
                if (uint32_t(controller) < enemy_controller.size()) {
                    int8_t& known = enemy_controller[size_t(controller)];
                    if (known < 0) known = enemy_tile(tile_in(layers, p)) ? 1 : 0;
                    return known != 0;
                }
            }
            return enemy_tile(tile_in(layers, p));
        };
        const LandPathSwitches on = with;
        // Only units, the weather and the zone of control call out for a plain cell.
        const bool quick_search = !with.avoid_friendly_units && !(with.terrain_costs && weather_may_charge) &&
                                  !(with.zone_of_control_costs && unit);
        auto fill_from =
            [&, on ](const auto& cell, int32_t number, Cell& c, const auto& p) __attribute__((always_inline))
        {
            constexpr bool quick = quick_reads<std::decay_t<decltype(cell)>>;
            const bool avoid_friendly_units = !quick && on.avoid_friendly_units;
            // The tests of the cell entered, in the order of the land tile test; then what entering costs.
            CellFacts facts;
            cell.take_shape(*crossing_exits, facts);
            const int32_t terrain = cell.terrain_cost();
            const TypeId kind = cell.kind();
            const bool enterable = terrain != impassable_terrain_cost &&
                                   (kind == TileKind::land || kind == TileKind::land_and_water) &&
                                   (on.allow_neutral_tiles || cell.controller() != CountryIdConstants::neutral) &&
                                   (!avoid_friendly_units || keeps_off_own_units(p, true));
            if (!avoid_friendly_units || records_path_taking(start, p, start, true))
                c.marks |= PathSearchStorage::clear;
            // A step leaves only the start and cells it could enter, so no other cell's costs are ever asked.
            if (!enterable && !(p == start)) return;
            if (enterable) c.marks |= PathSearchStorage::enterable;
            c.target_distance = walk_steps(p.x, p.y, target.x, target.y);
            // What entering costs, as land_path_step_cost adds it up.
            facts.base_cost = cell.cost();
            if (on.terrain_costs) {
                facts.road_edge = cell.road_exits();
                facts.cancellable = terrain != 0 ? terrain
                                    : !quick && weather_may_charge
                                        ? land_path_weather_charge(*campaign, *options, layers, p, unit)
                                        : 0;
            }
            if (on.river_crossing_costs) {
                const RiverOn river = river_of(cell, *campaign, layers, p);
                if (river.stands && enemy_tile_at(cell, p) && !frozen_river_at(*campaign, *options, p.x, p.y)) {
                    facts.river_edge = river.sides;
                    facts.river_charge = movement_cost_entry(*campaign, MovementCostEntry::river);
                }
            }
            if (!quick && on.zone_of_control_costs && unit) {
                if (friendly < 0) friendly = friendly_unit(*unit);
                facts.base_cost += zone_of_control_charge(*unit, p, friendly != 0);
            }
            take_step_facts(facts, number, work, c);
        };
        const auto tile_of = [&](const MapPosition& p) -> const Tile& { return tile_in(layers, p); };
        const auto fill_start = tile_fill(*campaign, layers, tile_of, fill_from);
        const auto fill = fill_through<true>(kept, quick_search, *campaign, layers, tile_of, fill_from);
        run_best_first_search<NeighbourBounds::playable, false>(path_search_work, map_width, map_height, start, target,
                                                                fill_start, fill, edges);
    });
}

void PathAndRangeCalculations::naval_path_search(const MapPosition& start, const MapPosition& target, const Unit* unit,
                                                 bool zone_of_control_costs, const NavalAvoidance& avoid, bool convoy,
                                                 MovementRange& edges)
{
    using Cell = PathSearchStorage::Cell;
    PathSearchStorage& work = storage_of(path_search_work);
    const CellLayers layers(*campaign, map_width, map_height);
    // A step's cost is the cell's own (a ship without a unit pays no weather, a read that cannot fail by the map's
    // index).
    const bool own_cost = convoy || (layers.by_index() && !unit);
    // Only what the search avoids and the weather call out for a cell.
    const bool quick_search = own_cost && !avoid.enemy_resources && !avoid.enemy_land_units &&
                              !avoid.enemy_naval_units && !avoid.friendly_units;
    auto fill_from = [&](const auto& cell, int32_t number, Cell& c, const auto& p) __attribute__((always_inline))
    {
        constexpr bool quick = quick_reads<std::decay_t<decltype(cell)>>;
        // The tests of the cell entered, in the order of the naval tile test; then what entering costs.
        const TypeId kind = cell.kind();
        const bool enterable =
            (kind == TileKind::water ||
             (kind == TileKind::land_and_water && cell.controller() != CountryIdConstants::neutral)) &&
            (quick ||
             (!(avoid.enemy_resources && adjacent_resource(p, TileKind::water, true, false)) &&
              !(avoid.enemy_land_units && adjacent_units(1, p, TileKind::water, TileKind::land, true, false)) &&
              !(avoid.enemy_naval_units && adjacent_units(1, p, TileKind::water, TileKind::water, true, false)) &&
              (!avoid.friendly_units || keeps_off_own_units(p, true))));
        if (quick || !avoid.friendly_units || records_path_taking(start, p, start, true))
            c.marks |= PathSearchStorage::clear;
        if (!enterable && !(p == start)) return;
        c.target_distance = walk_steps(p.x, p.y, target.x, target.y);
        CellFacts facts;
        cell.take_shape(*crossing_exits, facts);
        // A step costs only the cell it enters.
        if (enterable) {
            c.marks |= PathSearchStorage::enterable;
            facts.base_cost =
                quick || own_cost ? cell.cost() : naval_path_step_cost(cell.cost(), p, unit, zone_of_control_costs);
        }
        take_step_facts(facts, number, work, c);
    };
    guarded_engine(convoy ? "calculate_naval_convoy_path_list" : "calculate_naval_path_list", [&] {
        const KeptLayers kept = layers.by_index() ? kept_layers_of(work, static_tile_facts(), kept_tile_control_facts(),
                                                                   *campaign, map_width, map_height)
                                                  : KeptLayers{};
        const auto tile_of = [&](const MapPosition& p) -> const Tile& { return tile_in(layers, p); };
        const auto fill_start = tile_fill(*campaign, layers, tile_of, fill_from);
        const auto fill = fill_through(kept, quick_search, *campaign, layers, tile_of, fill_from);
        if (convoy)
            run_best_first_search<NeighbourBounds::convoy_route, true>(path_search_work, map_width, map_height, start,
                                                                       target, fill_start, fill, edges);
        else
            run_best_first_search<NeighbourBounds::playable, true>(path_search_work, map_width, map_height, start,
                                                                   target, fill_start, fill, edges);
    });
}

EdgeList PathAndRangeCalculations::calculate_land_path_list(const MapPosition& start, const MapPosition& target,
                                                            const Unit* unit, const LandPathSwitches& with)
{
    MovementRange edges;
    land_path_search(start, target, unit, with, edges);
    return edge_list_of(edges);
}

EdgeList PathAndRangeCalculations::calculate_naval_path_list(const MapPosition& start, const MapPosition& target,
                                                             const Unit* unit, const NavalPathSwitches& with)
{
    MovementRange edges;
    naval_path_search(start, target, unit, with.zone_of_control_costs,
                      {.enemy_resources = with.avoid_enemy_resources,
                       .enemy_land_units = with.avoid_enemy_land_units,
                       .enemy_naval_units = with.avoid_enemy_naval_units,
                       .friendly_units = with.avoid_friendly_units},
                      false, edges);
    return edge_list_of(edges);
}

EdgeList PathAndRangeCalculations::calculate_naval_convoy_path_list(const MapPosition& start, const MapPosition& target)
{
    MovementRange edges;
    naval_path_search(start, target, nullptr, false, {}, true, edges);
    return edge_list_of(edges);
}

} // namespace qvk
