// Operational movement: the places a land or air unit reaches in one order through its side's territory.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "model/campaign.h"
#include "model/land_unit.h"
#include "rules/engine/map_neighbours.h"
#include "rules/engine/tile_facts.h"
#include "rules/movement/movement_costs.h"
#include "rules/movement/operate_flood.h"
#include "rules/movement/position_checks.h"
#include "rules/movement/unit_movement_calculations.h"
#include "support/constants.h"
#include "support/failure.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;

bool is_land_kind(const Unit& unit)
{
    return (unit.id >= UnitIdConstants::hq && unit.id <= UnitIdConstants::tank_group) ||
           unit.id == UnitIdConstants::partisans;
}

bool is_land_or_coast(int32_t type_id) { return type_id == TileKind::land || type_id == TileKind::land_and_water; }

// The operational flood's storage, kept from one call to the next (the rules run on one thread).
OperateFloodWork& kept_operate_work()
{
    static thread_local OperateFloodWork work;
    return work;
}

// What the step test asks of a cell apart from the side crossed: no impassable terrain, land or a coast, a
// holder that lets the unit in, and no connection resource weaker than `least_strength` (the land units' least,
// INT32_MIN for other units). The facts come from `reads` (grid cell and map index), the holders' answers from
// `holders`. The kept layers' reads cannot fail, and the flood's work bars for good the cells they say are
// impassable or neither land nor coast: the flood never meets those, and only the rest is asked.
template <class Reads, class Holders>
__attribute__((always_inline)) inline bool cell_admits(const Reads& reads, Holders& holders, int32_t cell,
                                                       int32_t index, int32_t least_strength)
{
    if constexpr (!Reads::kept)
        if (reads.impassable(cell, index) || !is_land_or_coast(reads.kind(cell, index))) return false;
    if (!holders.admit(reads.owner(cell, index), reads.controller(cell, index))) return false;
    const Resource* resource = reads.resource(index);
    return !(resource && is_connection_resource(*resource) && resource->strength < least_strength);
}

// A cell's facts from the rules object's kept layers, by grid cell, and the resources, rails and units by map
// index: for maps whose layers all have the map's size and hold every tile. The flood's work bars for good the
// cells these facts say no flood enters.
struct KeptReads {
    static constexpr bool kept = true;
    uint64_t facts_version; // the kept facts' version
    const TileFact* crossings;
    const KeptTileFacts::Ground* ground;
    const int32_t* owners;
    const int32_t* controllers;
    const std::shared_ptr<Resource>* resources;
    const std::shared_ptr<Terrain>* rails;
    const std::shared_ptr<Unit>* units;

    bool impassable(int32_t cell, int32_t) const { return ground[cell].terrain == impassable_terrain_cost; }
    uint8_t kind(int32_t cell, int32_t) const { return crossings[cell].kind; }
    uint8_t land_exits(int32_t cell, int32_t) const { return crossings[cell].land_exits; }
    int32_t owner(int32_t cell, int32_t) const { return owners[cell]; }
    int32_t controller(int32_t cell, int32_t) const { return controllers[cell]; }
    const Resource* resource(int32_t index) const { return resources[index].get(); }
    const Terrain* rail(int32_t index) const { return rails[index].get(); }
    bool has_unit(int32_t index) const { return units[index] != nullptr; }
    // Impassable terrain, or neither land nor coast: no flood enters the cell.
    bool never_entered(int32_t cell) const
    {
        return ground[cell].terrain == impassable_terrain_cost || !is_land_or_coast(crossings[cell].kind);
    }
};

// The same through the tiles and the checked maps, which report a missing tile or a layer of another size.
struct CheckedReads {
    static constexpr bool kept = false;
    const UnitMovementCalculations& rules;
    const Campaign& campaign;
    int32_t width;

    int32_t x(int32_t index) const { return index % width; }
    int32_t y(int32_t index) const { return index / width; }
    const Tile& tile(int32_t index) const { return rules.tile_at(x(index), y(index)); }
    bool impassable(int32_t, int32_t index) const
    {
        const Terrain* terrain = campaign.terrain_map.item(x(index), y(index)).get();
        return terrain && terrain->movement_cost == impassable_terrain_cost;
    }
    int32_t kind(int32_t, int32_t index) const { return tile(index).type_id; }
    uint8_t land_exits(int32_t, int32_t index) const
    {
        return crossing_exit_table()[static_cast<uint32_t>(tile(index).edge_id) & 0xFFFFu].land_exits;
    }
    int32_t owner(int32_t, int32_t index) const { return tile(index).country_id; }
    int32_t controller(int32_t, int32_t index) const { return tile(index).control_id; }
    const Resource* resource(int32_t index) const { return campaign.resource_map.item(x(index), y(index)).get(); }
    const Terrain* rail(int32_t index) const { return campaign.rail_map.item(x(index), y(index)).get(); }
    bool has_unit(int32_t index) const { return campaign.unit_map.item(x(index), y(index)) != nullptr; }
};

// The cell's step facts for the flood: the reads, with what the step test asks of the cell itself.
template <class Reads, class Holders>
struct FloodReads : Reads {
    Holders& holders;
    int32_t least_strength; // of a connection resource the unit may pass
    __attribute__((always_inline)) bool enter(int32_t cell, int32_t index) const
    {
        return cell_admits(static_cast<const Reads&>(*this), holders, cell, index, least_strength);
    }
};

// The operate list of `unit` at `position` on the campaign's map of that size, its cells read through `reads`
// and its countries through look_up(id).
template <class Reads, class LookUp>
PositionValueList operate_list_by(const Campaign& c, int32_t map_width, int32_t map_height, const LandUnit& unit,
                                  const MapPosition& position, bool event_rules, const Reads& reads, LookUp look_up)
{
    const bool air = is_air_unit(unit);
    const bool land = is_land_kind(unit);
    OperateHolders<LookUp> holders(unit, look_up);
    OperateFloodWork& work = kept_operate_work();
    work.start(map_width, map_height);
    if constexpr (Reads::kept)
        work.bar_for_good(reads.facts_version, [&](int32_t cell) { return reads.never_entered(cell); });
    else
        work.bar_for_good(0, [](int32_t) { return false; });
    const CellGrid& grid = work.grid;
    const uint32_t base = work.base();

    // The connection flood: the unit's side's ground (along railways when the campaign asks for them) and the
    // villages, cities, capitals and fortresses it links.
    check_on_map(map_width, map_height, position);
    // A unit may stand where no flood enters (an aircraft over the sea): its cell is barred again after the list.
    struct BarredAgain {
        uint32_t& mark;
        bool barred;
        ~BarredAgain()
        {
            if (barred) mark = OperateFloodWork::border;
        }
    } start_barred{work.marks[size_t(grid.cell(position.x, position.y))],
                   work.marks[size_t(grid.cell(position.x, position.y))] == OperateFloodWork::border};
    FloodReads<Reads, decltype(holders)> flood_reads{reads, holders,
                                                     land ? c.min_land_connection_operational_supply : INT32_MIN};
    auto collects = [&](const Resource& resource) {
        return event_rules || (air && resource.strength >= c.min_air_connection_operational_supply) ||
               (land && resource.strength >= c.min_land_connection_operational_supply);
    };
    guarded_engine("queable_unit_operate_tile", [&] {
        if (c.rail_operational_movement)
            run_operate_flood<true>(work, flood_reads, position, collects);
        else
            run_operate_flood<false>(work, flood_reads, position, collects);
    });

    // Air units reach such places anywhere on their side's ground; a minor's only on its own tiles.
    // The map is swept column by column.
    if (air) {
        auto sweep = [&](int32_t x, int32_t y, int32_t index, const Resource* resource) {
            const int32_t cell = grid.cell(x, y);
            if (!is_major_country_id(unit.country_id) && unit.country_id != reads.owner(cell, index)) return;
            if (!is_connection_resource(*resource) || resource->strength < c.min_air_connection_operational_supply)
                return;
            if ((work.marks[size_t(cell)] & ~OperateFloodWork::frame) == base + OperateFloodWork::collected) return;
            if (holders.admit(reads.owner(cell, index), reads.controller(cell, index)))
                work.connected.push_back({cell, index});
        };
        if constexpr (Reads::kept) {
            // The layer's cells read in the order they lie in memory, then visited by column.
            for (const OperateFloodWork::Place& held : work.cells_by_column(reads.resources, map_width, map_height)) {
                const int32_t index = held.y * map_width + held.x;
                sweep(held.x, held.y, index, reads.resource(index));
            }
        } else {
            for (int32_t x = 0; x < map_width; ++x)
                for (int32_t y = 0, index = x; y < map_height; ++y, index += map_width)
                    if (const Resource* resource = reads.resource(index)) sweep(x, y, index, resource);
        }
    }

    // The destinations: each place when free, then its free neighbours the unit could stand on.
    for (const OperateFloodWork::Queued& place : work.connected) {
        const int32_t x = place.index % map_width, y = place.index / map_width;
        if (!reads.has_unit(place.index)) work.destinations.push_back({x, y});
        const uint8_t exits = reads.land_exits(place.cell, place.index);
        walk_neighbours(x, y, map_width, map_height, NeighbourBounds::playable, adjacency_walk,
                        [&](int nx, int ny, int direction) {
                            const int32_t cell = grid.cell(nx, ny), index = ny * map_width + nx;
                            if ((!event_rules && reads.impassable(cell, index)) || reads.has_unit(index) ||
                                !is_land_or_coast(reads.kind(cell, index)) || ((exits >> direction) & 1) == 0)
                                return;
                            if (holders.admit(reads.owner(cell, index), reads.controller(cell, index)))
                                work.destinations.push_back({nx, ny});
                        });
    }
    PositionValueList destinations;
    destinations.items().reserve(work.destinations.size());
    for (const OperateFloodWork::Place& place : work.destinations) destinations.extend(MapPosition(place.x, place.y));
    return destinations;
}

} // namespace

// Whether the unit may pass the tile on its side's network: cooperative countries share their ground, and
// every unit passes what its own controller holds.
bool UnitMovementCalculations::cooperation_admits(const Unit& unit, const Tile& tile) const
{
    const bool unit_cooperative = country(unit.country_id).cooperative;
    if (unit_cooperative && country(tile.country_id).cooperative) return true;
    if (unit_cooperative && occupied_tile(tile) && country(tile.control_id).cooperative) return true;
    return tile.control_id == unit.control_id;
}

bool UnitMovementCalculations::queable_unit_operate_tile(const LandUnit& unit, const MapPosition& from,
                                                         const MapPosition& to, const Map<int32_t>& visited_map) const
{
    return guarded_engine("queable_unit_operate_tile", [&] {
        const Terrain* terrain = campaign->terrain_map.item(to.x, to.y).get();
        if (terrain && terrain->movement_cost == impassable_terrain_cost) return false;
        const Tile& tile = tile_at(to);
        if (!is_land_or_coast(tile.type_id) || !unit_tile_alignment_match(unit, tile) ||
            !cooperation_admits(unit, tile) || visited_map.item(to.x, to.y) != 0)
            return false;
        if (!land_crossing_open(from, tile, to)) return false;
        // Land units do not pass a weak village, city, capital or fortress.
        const Resource* resource = campaign->resource_map.item(to.x, to.y).get();
        return !(resource && is_connection_resource(*resource) && is_land_kind(unit) &&
                 resource->strength < campaign->min_land_connection_operational_supply);
    });
}

PositionValueList UnitMovementCalculations::operate_list(const MapPosition& position, bool event_rules)
{
    const auto* unit = dynamic_cast<const LandUnit*>(campaign->unit_map.item(position.x, position.y).get());
    if (!unit)
        throw Failure("No land or air unit stands at (" + std::to_string(position.x) + ", " +
                      std::to_string(position.y) + ") to operate.");
    const Campaign& c = *campaign;
    auto fits = [&](const auto& layer) { return layer.width() == map_width && layer.height() == map_height; };
    const KeptTileFacts& facts = static_tile_facts();
    const KeptTileControl& holders = kept_tile_control_facts();
    const bool rails = c.rail_operational_movement;
    const bool kept = facts.tiles_complete && facts.ground_complete && holders.complete && fits(c.resource_map) &&
                      fits(c.unit_map) && (!rails || fits(c.rail_map));
    auto look_up = [this](int32_t id) -> const Country& { return country(id); };
    if (kept)
        return operate_list_by(c, map_width, map_height, *unit, position, event_rules,
                               KeptReads{facts.version, facts.crossings.data(), facts.ground.data(),
                                         holders.owner.data(), holders.controller.data(), c.resource_map.cells().data(),
                                         c.rail_map.cells().data(), c.unit_map.cells().data()},
                               look_up);
    return operate_list_by(c, map_width, map_height, *unit, position, event_rules, CheckedReads{*this, c, map_width},
                           look_up);
}

PositionValueList UnitMovementCalculations::calculate_unit_operate_list(const MapPosition& position)
{
    return guarded_engine("calculate_unit_operate_list", [&] { return operate_list(position, false); });
}

PositionValueList UnitMovementCalculations::calculate_unit_event_operate_list(const MapPosition& position)
{
    return guarded_engine("calculate_unit_event_operate_list", [&] { return operate_list(position, true); });
}

} // namespace qvk
