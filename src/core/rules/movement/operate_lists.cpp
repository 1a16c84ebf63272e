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
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;

bool is_land_kind(const Unit& unit)
{
    return (unit.id >= UnitIdConstants::hq && unit.id <= UnitIdConstants::tank_group) ||
           unit.id == UnitIdConstants::partisans;
}

bool is_land_or_coast(TypeId type_id) { return type_id == TileKind::land || type_id == TileKind::land_and_water; }

// A cell's facts from the rules object's kept layers and the flood's lasting facts, by grid cell, and the
// resources, rails and units by map index: for maps whose layers all have the map's size and hold every tile. The
// flood's work bars for good the cells these facts say no flood enters, and keeps what lasts of the others.
struct OperateKeptReads {
    static constexpr bool kept = true;
    uint64_t facts_version;  // the kept facts' version
    const uint32_t* lasting; // the flood's
    const TileFact* crossings;
    const KeptTileFacts::Ground* ground;
    const int32_t* owners;
    const int32_t* controllers;
    const std::shared_ptr<Resource>* resources;
    ReadCells<Terrain> rails;
    const std::shared_ptr<Unit>* units;

    bool impassable(size_t cell, int32_t) const { return ground[cell].terrain == impassable_terrain_cost; }
    TypeId kind(size_t cell, int32_t) const { return static_cast<TypeId>(crossings[cell].kind); }
    uint8_t land_exits(size_t cell, int32_t) const { return crossings[cell].land_exits; }
    bool coastline_bars(size_t, int32_t, size_t cell, int32_t, int direction) const
    {
        return (lasting[cell] >> direction) & 1;
    }
    int32_t owner(size_t cell, int32_t) const { return owners[cell]; }
    int32_t controller(size_t cell, int32_t) const { return controllers[cell]; }
    bool may_hold_resource(size_t cell) const { return (lasting[cell] & OperateFloodWork::resource_cell) != 0; }
    // OperateFloodWork::resource_flag where a resource may lie, else 0.
    uint32_t resource_flag(size_t cell) const
    {
        static_assert(OperateFloodWork::resource_cell == OperateFloodWork::resource_flag);
        return lasting[cell] & OperateFloodWork::resource_cell;
    }
    const Resource* resource(int32_t index) const { return resources[index].get(); }
    const Terrain* rail(int32_t index) const { return rails[index].get(); }
    bool has_unit(int32_t index) const { return units[index] != nullptr; }
    // Impassable terrain, or neither land nor coast: no flood enters the cell.
    bool never_entered(int32_t cell) const
    {
        return ground[cell].terrain == impassable_terrain_cost ||
               !is_land_or_coast(static_cast<TypeId>(crossings[cell].kind));
    }
    // What the flood keeps of the cell apart from its resource: for land, the directions of the steps onto it
    // that the coastline of the tile left bars (a tile at sea bars none).
    uint32_t lasting_facts(int32_t cell, const CellGrid& grid) const
    {
        if (crossings[cell].kind != type_id_index(TileKind::land)) return 0;
        uint32_t barred = 0;
        for (int direction = 0; direction < 8; ++direction) {
            const TileFact left = crossings[cell + grid.step[size_t(cell & 1)][size_t(opposite_direction(direction))]];
            if (left.kind != type_id_index(TileKind::water) && ((left.land_exits >> direction) & 1) == 0)
                barred |= 1u << direction;
        }
        return barred;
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
    bool impassable(size_t, int32_t index) const
    {
        const Terrain* terrain = campaign.terrain_map.item(x(index), y(index)).get();
        return terrain && terrain->movement_cost == impassable_terrain_cost;
    }
    TypeId kind(size_t, int32_t index) const { return tile(index).type_id; }
    uint8_t land_exits(size_t, int32_t index) const
    {
        return crossing_exit_table()[static_cast<uint32_t>(tile(index).edge_id) & 0xFFFFu].land_exits;
    }
    bool coastline_bars(size_t from, int32_t from_index, size_t cell, int32_t index, int direction) const
    {
        return kind(cell, index) == TileKind::land && kind(from, from_index) != TileKind::water &&
               ((land_exits(from, from_index) >> direction) & 1) == 0;
    }
    int32_t owner(size_t, int32_t index) const { return tile(index).country_id; }
    int32_t controller(size_t, int32_t index) const { return tile(index).control_id; }
    bool may_hold_resource(size_t) const { return true; }
    uint32_t resource_flag(size_t) const { return OperateFloodWork::resource_flag; }
    const Resource* resource(int32_t index) const { return campaign.resource_map.item(x(index), y(index)).get(); }
    const Terrain* rail(int32_t index) const { return campaign.rail_map.item(x(index), y(index)).get(); }
    bool has_unit(int32_t index) const { return campaign.unit_map.item(x(index), y(index)) != nullptr; }
};

// The cell's step facts for the flood: the reads, with what the step test asks of the cell itself apart from the
// side crossed: no impassable terrain, land or a coast, a holder that lets the unit in, and no connection
// resource weaker than `least_strength`. The kept layers' reads cannot fail, and the flood's work bars for good the
// cells they say are impassable or neither land nor coast: the flood never meets those, and only the rest is
// asked. The kept reads ask the map index for a resource alone.
template <class Reads, class Holders>
struct FloodReads : Reads {
    Holders& holders;
    int32_t least_strength; // of a connection resource the unit may pass: the land units' least, else INT32_MIN
    __attribute__((always_inline)) bool enter(size_t cell, const int32_t* index_of) const
    {
        auto index = [&] { return index_of[cell]; };
        if constexpr (!Reads::kept)
            if (this->impassable(cell, index()) || !is_land_or_coast(this->kind(cell, index()))) return false;
        if (!holders.admit(this->owner(cell, index()), this->controller(cell, index()))) return false;
        if (!this->may_hold_resource(cell)) [[likely]]
            return true;
        return passes_resource(index());
    }
    // Out of line, as few cells hold a resource.
    [[gnu::noinline]] bool passes_resource(int32_t index) const
    {
        const Resource* resource = this->resource(index);
        return !(resource && is_connection_resource(*resource) && resource->strength < least_strength);
    }
};

// The operate list of `unit` at `position` on the campaign's map of that size, its cells read through `reads`
// and its countries through look_up(id), in `work` started for the map and laid for the reads.
template <class Reads, class LookUp>
const PositionValueList& operate_list_by(OperateFloodWork& work, const Campaign& c, int32_t map_width,
                                         int32_t map_height, const LandUnit& unit, const MapPosition& position,
                                         bool event_rules, const Reads& reads, LookUp look_up)
{
    const bool air = is_air_unit(unit);
    const bool land = is_land_kind(unit);
    OperateHolders<LookUp> holders(unit, look_up);
    const CellGrid& grid = work.grid;
    const uint32_t base = work.base();

    // The connection flood: the unit's side's ground (along railways when the campaign asks for them) and the
    // villages, cities, capitals and fortresses it links.
    check_on_map(map_width, map_height, position);
    // A unit may stand where no flood enters (an aircraft over the sea): its cell is barred again before the
    // destinations, which read the bars, or when the flood fails.
    struct BarredAgain {
        uint32_t& mark;
        bool barred;
        void restore()
        {
            if (barred) mark = OperateFloodWork::border;
        }
        ~BarredAgain() { restore(); }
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
        auto sweep = [&](int32_t cell, int32_t index, const Resource* resource) {
            if (!is_major_country_id(unit.country_id) && unit.country_id != reads.owner(cell, index)) return;
            if (!is_connection_resource(*resource) || resource->strength < c.min_air_connection_operational_supply)
                return;
            if ((work.marks[size_t(cell)] & ~OperateFloodWork::frame) == base + OperateFloodWork::collected) return;
            if (holders.admit(reads.owner(cell, index), reads.controller(cell, index)))
                work.connected.push_back({cell, index});
        };
        if constexpr (Reads::kept) {
            for (const OperateFloodWork::Queued& held :
                 work.resource_cells(reads.resources, c.resources_version(), c.map_layers_version()))
                // The holders refused already need no look at the resource, which lies elsewhere in memory.
                if (!holders.refused_already(reads.owner(held.cell, held.index),
                                             reads.controller(held.cell, held.index)))
                    if (const Resource* resource = reads.resource(held.index)) sweep(held.cell, held.index, resource);
        } else {
            for (int32_t x = 0; x < map_width; ++x)
                for (int32_t y = 0, index = x; y < map_height; ++y, index += map_width)
                    if (const Resource* resource = reads.resource(index)) sweep(grid.cell(x, y), index, resource);
        }
    }

    start_barred.restore();

    // The destinations: each place when free, then its free neighbours the unit could stand on.
    for (const OperateFloodWork::Queued& place : work.connected) {
        const int32_t x = place.index % map_width, y = place.index / map_width;
        if (!reads.has_unit(place.index)) work.list_destination(x, y);
        const uint8_t exits = reads.land_exits(place.cell, place.index);
        if constexpr (Reads::kept) {
            // Around a place inside the playable area, the marks tell the neighbours outside it and those no
            // flood enters (impassable, neither land nor coast) by their frame bit.
            if (!event_rules && (work.marks[size_t(place.cell)] & OperateFloodWork::frame) == 0) {
                const int parity = place.cell & 1;
                const NeighbourOffset* offsets = parity == 0 ? even_column_offsets : odd_column_offsets;
                for (const int direction : adjacency_walk) {
                    const int32_t cell = place.cell + grid.step[size_t(parity)][size_t(direction)];
                    if ((work.marks[size_t(cell)] & OperateFloodWork::frame) != 0 || ((exits >> direction) & 1) == 0)
                        continue;
                    const int32_t index = place.index + work.index_step[size_t(parity)][size_t(direction)];
                    if (!reads.has_unit(index) &&
                        holders.admit(reads.owner(cell, index), reads.controller(cell, index)))
                        work.list_destination(x + offsets[direction].dx, y + offsets[direction].dy);
                }
                continue;
            }
        }
        walk_neighbours(x, y, map_width, map_height, NeighbourBounds::playable, adjacency_walk,
                        [&](int nx, int ny, int direction) {
                            const int32_t cell = grid.cell(nx, ny), index = ny * map_width + nx;
                            if ((!event_rules && reads.impassable(cell, index)) || reads.has_unit(index) ||
                                !is_land_or_coast(reads.kind(cell, index)) || ((exits >> direction) & 1) == 0)
                                return;
                            if (holders.admit(reads.owner(cell, index), reads.controller(cell, index)))
                                work.list_destination(nx, ny);
                        });
    }
    return work.listed_destinations();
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

void UnitMovementCalculations::ReleaseOperateWork::operator()(OperateFloodWork* work) const { delete work; }

const PositionValueList& UnitMovementCalculations::operate_list(const MapPosition& position, bool event_rules)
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
    if (!operate_flood_work) operate_flood_work.reset(new OperateFloodWork);
    OperateFloodWork& work = *operate_flood_work;
    work.start(map_width, map_height);
    try {
        if (kept) {
            const OperateKeptReads reads{facts.version,
                                         work.lasting.data(),
                                         facts.crossings.data(),
                                         facts.ground.data(),
                                         holders.owner.data(),
                                         holders.controller.data(),
                                         c.resource_map.cells().data(),
                                         c.rail_map.cells(),
                                         c.unit_map.cells().data()};
            work.bar_for_good(
                facts.version, [&](int32_t cell) { return reads.never_entered(cell); },
                [&](int32_t cell, const CellGrid& grid) { return reads.lasting_facts(cell, grid); });
            work.resource_cells(reads.resources, c.resources_version(), c.map_layers_version());
            return operate_list_by(work, c, map_width, map_height, *unit, position, event_rules, reads, look_up);
        }
        work.bar_for_good(
            0, [](int32_t) { return false; }, [](int32_t, const CellGrid&) { return 0u; });
        return operate_list_by(work, c, map_width, map_height, *unit, position, event_rules,
                               CheckedReads{*this, c, map_width}, look_up);
    } catch (...) {
        // A failed list leaves no destinations behind, nor the positions kept for the next list.
        work.destinations.wipe_out();
        throw;
    }
}

PositionValueList UnitMovementCalculations::calculate_unit_operate_list(const MapPosition& position)
{
    return operate_places(position, false);
}

PositionValueList UnitMovementCalculations::calculate_unit_event_operate_list(const MapPosition& position)
{
    return operate_places(position, true);
}

const PositionValueList& UnitMovementCalculations::operate_places(const MapPosition& position, bool event_rules)
{
    return guarded_engine(event_rules ? "calculate_unit_event_operate_list" : "calculate_unit_operate_list",
                          [&]() -> const PositionValueList& { return operate_list(position, event_rules); });
}

} // namespace qvk
