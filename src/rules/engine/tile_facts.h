// What the whole-map floods read of each tile, taken in one pass over the tile map in the order the tiles lie
// in memory. The connection maps then read four bytes a cell instead of following a pointer to each tile and
// asking the rules object at every step; a 256 x 128 map is numbered in well under a millisecond.
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/terrain.h"
#include "model/tile.h"
#include "rules/engine/cell_grid.h"
#include "rules/engine/crossing_rules.h"
#include "rules/engine/map_neighbours.h"
#include "support/constants.h"
#include "support/stored_containers.h"

namespace qvk {

struct TileFact {
    // The tile's kind: its type_id when land (1), water (2) or land and water (3), else 0.
    uint8_t kind = 0;
    uint8_t flags = 0;
    // The directions in which a land step may leave the tile (its closed sides are missing).
    uint8_t land_exits = 0;
    // The directions in which a step at sea may enter the tile.
    uint8_t sea_entries = 0;

    static constexpr uint8_t neutral_control = 1; // controlled by neutral ownership
    static constexpr uint8_t owner_at_war = 2;    // owned by a country at war
    static constexpr uint8_t sea_owner = 4;       // owned by the sea
    static constexpr uint8_t enemy_control = 8;   // controlled by the side not moving
    static constexpr uint8_t resource = 16;       // holds a resource
    bool has(uint8_t flag) const { return (flags & flag) != 0; }
};

// The sides by which a land step may leave a tile and a step at sea may enter it, for each of the 64K
// combinations of its shape flags: one table, built once and handed to the passes that take facts, so that a
// tile's crossings cost one read.
struct CrossingExits {
    uint8_t land_exits = 0;
    uint8_t sea_entries = 0;
};
using CrossingExitTable = std::array<CrossingExits, 0x10000>;
const CrossingExitTable& crossing_exit_table();

// The facts of a tile that need no country: its kind, neutral control, the sea as owner, the land exits and the
// sea entries.
inline TileFact crossing_facts_of(const Tile& tile, const CrossingExitTable& exits)
{
    TileFact fact;
    const int32_t type = tile.type_id;
    fact.kind =
        type == TypeIdConstants::land || type == TypeIdConstants::water || type == TypeIdConstants::land_and_water
            ? uint8_t(type)
            : 0;
    const CrossingExits crossing = exits[static_cast<uint32_t>(tile.edge_id) & 0xFFFFu];
    fact.land_exits = crossing.land_exits;
    fact.sea_entries = crossing.sea_entries;
    if (tile.control_id == CountryIdConstants::neutral) fact.flags |= TileFact::neutral_control;
    if (tile.country_id == CountryIdConstants::sea) fact.flags |= TileFact::sea_owner;
    return fact;
}

// A land step of the land connection maps from `from` onto `to` in `direction`: onto land or a coast, not
// under neutral control unless that is allowed; into land only through an open side of the tile left, unless
// the step comes off the water.
inline bool land_step_open(const TileFact& from, const TileFact& to, int direction, bool allow_neutral)
{
    constexpr uint8_t land = 1, water = 2, coast = 3;
    if (to.kind != land && to.kind != coast) return false;
    if (!allow_neutral && to.has(TileFact::neutral_control)) return false;
    return to.kind != land || from.kind == water || ((from.land_exits >> direction) & 1) != 0;
}

// A step of the naval connection map: onto water, or a coast not under neutral control; with
// `avoid_enemy_coast` never onto an enemy's resource or coast; from water only where the tile entered
// lets a ship in from that side.
inline bool sea_step_open(const TileFact& from, const TileFact& to, int direction, bool avoid_enemy_coast)
{
    constexpr uint8_t water = 2, coast = 3;
    if (to.kind != water && !(to.kind == coast && !to.has(TileFact::neutral_control))) return false;
    if (avoid_enemy_coast && to.has(TileFact::enemy_control) && (to.has(TileFact::resource) || to.kind == coast))
        return false;
    return from.kind != water || ((to.sea_entries >> direction) & 1) != 0;
}

// The tiles' facts and the numbering work of the connection maps, kept from one call to the next, by cell of
// the grid (cell_grid.h).
struct AreaWork {
    CellGrid grid;
    std::vector<TileFact> facts;
    // -1 where the numbering may not step (the border, cells outside the bounds, tiles the flood never
    // enters), 0 where it may, else the number of the area that took the cell.
    std::vector<int32_t> areas;
    std::vector<int32_t> queue;

    // The grid of a map of that size, and storage for it.
    void start(int32_t width, int32_t height)
    {
        if (!grid.same_size(width, height)) grid = CellGrid::of(width, height);
        facts.resize(grid.count);
        areas.resize(grid.count);
        queue.resize(size_t(width) * size_t(height));
    }
};

// The facts of the tiles that only loading and the map's setters change (the kinds, the crossings, the movement
// costs, the terrain costs and the roads' sides), by cell of the grid, in the order the cells lie in memory.
// The rules object keeps them from one call to the next and takes them again when the campaign's map layers
// version is not the one they were taken at; what changes in play (owners, controllers, wars, units, weather)
// each flood reads from the tiles as it goes.
struct KeptTileFacts {
    // What the distance floods read of a cell, in one record.
    struct Ground {
        int32_t cost = 0;          // what entering the cell costs
        int32_t terrain = 0;       // and what its terrain adds on the steps below (0 for nothing)
        int32_t least = 0;         // the least a step onto the cell costs when terrain counts
        uint8_t terrain_steps = 0; // the directions of the steps that pay the terrain: no road on the cell
                                   // leads back where they come from
        uint8_t kind = 0;          // and the cell's kind, land exits and sea entries, as in its TileFact
        uint8_t land_exits = 0;
        uint8_t sea_entries = 0;
    };
    uint64_t version = 0; // the map layers version they were taken at; none is 0
    CellGrid grid;
    // Every tile is there and the tile layer has the map's size: the crossings hold for every cell. Else the
    // floods read the tiles through the checked reads, which report what is missing.
    bool tiles_complete = false;
    // And the terrain and road layers have the map's size: the ground holds for every cell too.
    bool ground_complete = false;
    std::vector<TileFact> crossings; // the kind, the land exits and the sea entries, no flags; kind 0 outside
    std::vector<Ground> ground;
    // The sides a road on the cell leads to (0 for none): the movement ranges' weather charge also spares a
    // step along a road where the cell has no terrain, which the record above leaves out.
    std::vector<uint8_t> road_exits;
};

// The distance floods' record of a tile with those facts and that terrain and road on it (none for nothing).
inline KeptTileFacts::Ground ground_of(const Tile& tile, const TileFact& fact, const Terrain* terrain,
                                       const Terrain* road)
{
    KeptTileFacts::Ground ground;
    ground.cost = tile.movement_cost;
    ground.terrain = terrain ? terrain->movement_cost : 0;
    const uint8_t road_exits = road ? uint8_t(road->edge_id) : 0;
    if (ground.terrain != 0)
        for (int direction = 0; direction < 8; ++direction)
            if (((road_exits >> opposite_direction(direction)) & 1) == 0)
                ground.terrain_steps |= uint8_t(1u << direction);
    ground.least = ground.cost + std::min(ground.terrain, 0);
    ground.kind = fact.kind;
    ground.land_exits = fact.land_exits;
    ground.sea_entries = fact.sea_entries;
    return ground;
}

// The tiles' owners and controllers by cell of the grid, kept from one call to the next like the static facts:
// taken again when the campaign's tile control version or its map layers version (a new tile layer brings new
// owners) is not the one they were taken at. The rules object's writers of a tile's owner and controller keep
// them in step as they write; whatever else writes those in play notes it through the campaign.
struct KeptTileControl {
    static constexpr int32_t border = INT32_MIN; // the controller and owner of the border, which no tile may hold
    uint64_t version = 0;                        // the tile control version they were taken at; none is 0
    uint64_t map_layers_version = 0;             // and the map layers version
    CellGrid grid;
    // Every tile is there and the tile layer has the map's size; else they hold nothing and the floods read the
    // tiles through the checked reads, which report what is missing.
    bool complete = false;
    std::vector<int32_t> controller; // each cell's control_id, `border` outside the map
    std::vector<int32_t> owner;      // its country_id, `border` outside the map
    std::vector<uint8_t> shaped;     // its edge_id is not 0 (taken with the owners, as it follows the tile layer)
};

// The kept work of a distance flood inside one area (the distances of the path calculations), by cell of the
// grid; the flood (connection_maps.cpp) decides what the numbers mean. Each cell keeps a bar: a step from a
// cell at distance d is refused at once when d reaches it, one load and one compare. The bars of the cells a
// flood never enters (the border, and cells of a kind the flood never steps onto) last from one flood to the
// next; each flood's other bars lie below those of the floods before, so a new flood clears nothing.
struct DistanceWork {
    struct Cell {
        int32_t distance = 0; // the distance it was queued with last, once reached
        uint8_t flags = 0;    // what the flood under way knows of it
    };
    struct Queued {
        int32_t cell;  // the number of the cell in the grid
        int32_t index; // and on the map, y * width + x
    };
    CellGrid grid;
    // The version of the kept facts the lasting bars were taken at and the kinds they leave open, or 0 when
    // they bar only the border.
    uint64_t lasting_version = 0;
    uint32_t lasting_kinds = 0;
    int32_t base = 0; // the lowest bar of the flood under way
    std::vector<int32_t> bars;
    std::vector<Cell> cells;
    // The facts of the cells met, taken from the tiles when the kept facts do not hold for every cell.
    std::vector<KeptTileFacts::Ground> facts;
    // The queue, used as raw storage: as long as the map has cells (each cell of the area is queued once,
    // unless a shorter way queues it again), grown when that overruns it.
    std::vector<Queued> queue;
};

// The kept work of the map control, by cell of the grid (the controllers are the kept ones): each cell's traits,
// taken in one pass, the control values worked out, and the floods' marks. A cell marked with an older stamp
// is not marked in the flood under way, so a new flood clears nothing.
struct ControlWork {
    static constexpr uint8_t cleanable = 1;       // owned by a country, neither the sea's nor under neutral
                                                  // control, shaped
    static constexpr uint8_t holds_something = 2; // a resource or a unit stands on it
    struct Queued {
        int32_t cell;  // the number of the cell in the grid
        int32_t index; // and on the map, y * width + x
    };
    CellGrid grid;
    std::vector<uint8_t> traits;
    std::vector<int32_t> values; // the control values, copied to the map at the end
    // The cut-off piece flood that last met each cell: it queues its controller's cells and counts each other
    // cell bordering the piece once.
    std::vector<uint32_t> met;
    uint32_t stamp = 0;
    std::vector<Queued> queue;        // the cells of a flood in the order queued: a piece is the whole queue
    std::vector<int32_t> strongholds; // the cells of the villages, cities, capitals and fortresses, row by row

    // A new control recomputation over a map of that size.
    void start(int32_t width, int32_t height)
    {
        if (!grid.same_size(width, height) || traits.size() != grid.count) {
            grid = CellGrid::of(width, height);
            traits.assign(grid.count, 0);
            met.assign(grid.count, 0);
            stamp = 0;
        }
        values.assign(grid.count, 0);
        queue.resize(size_t(width) * size_t(height));
        // Each piece takes a stamp, at most one for every cell.
        if (uint64_t(stamp) + uint64_t(grid.count) > UINT32_MAX) {
            std::fill(met.begin(), met.end(), 0);
            stamp = 0;
        }
    }
    uint32_t next_stamp() { return ++stamp; }
};

} // namespace qvk
