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
#include "support/country_ids.h"
#include "support/stored_containers.h"
#include "support/surface_type_ids.h"

namespace qvk {

// Four bytes, so that a fact is one load.
struct alignas(4) TileFact {
    // The tile's kind: its type_id when land (1), water (2) or land and water (3), else 0.
    uint8_t kind = 0;
    // The directions in which a land step may leave the tile (its closed sides are missing).
    uint8_t land_exits = 0;
    // The directions in which a step at sea may enter the tile.
    uint8_t sea_entries = 0;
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

// The facts of a tile that need no country: its kind, the land exits and the sea entries.
inline TileFact crossing_facts_of(const Tile& tile, const CrossingExitTable& exits)
{
    TileFact fact;
    const TypeId type = tile.type_id;
    fact.kind =
        type == TypeIdConstants::land || type == TypeIdConstants::water || type == TypeIdConstants::land_and_water
            ? uint8_t(type_id_index(type))
            : 0;
    const CrossingExits crossing = exits[static_cast<uint32_t>(tile.edge_id) & 0xFFFFu];
    fact.land_exits = crossing.land_exits;
    fact.sea_entries = crossing.sea_entries;
    return fact;
}

// The numbering work of the connection maps, kept from one call to the next, by cell of the grid (cell_grid.h).
struct AreaWork {
    CellGrid grid;
    // -1 where the numbering may not step (the border, cells outside the bounds, tiles the flood never
    // enters), 0 where it may, else the number of the area that took the cell.
    std::vector<int32_t> areas;
    std::vector<int32_t> queue;

    // The grid of a map of that size, and storage for it.
    void start(int32_t width, int32_t height)
    {
        if (!grid.same_size(width, height)) grid = CellGrid::of(width, height);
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
    // Whether a river stands on the cell: 1 for every cell when the river layer does not have the map's size,
    // so that a flood asks the river layer itself, which reports it.
    std::vector<uint8_t> river_here;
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

// Marks the cells under neutral control (1, else 0), by cell of the grid.
inline void mark_neutral_cells(const KeptTileControl& control, std::vector<uint8_t>& marks)
{
    marks.resize(control.controller.size());
    std::transform(control.controller.begin(), control.controller.end(), marks.begin(),
                   [](int32_t c) { return uint8_t(c == CountryIdConstants::neutral); });
}

// The kept work of the map control, by cell of the grid (the controllers are the kept ones): the control values
// worked out and the hand-over floods' marks, narrow so that the passes over the map touch few lines of memory,
// and the resource cells, kept from one recomputation to the next.
struct ControlWork {
    struct Queued {
        int32_t cell; // the number of the cell in the grid
    };
    CellGrid grid;
    // The control values (a country, or -1 on a piece the hand-over looked at), widened as they are copied to
    // the map at the end.
    std::vector<int8_t> values;
    // The cut-off piece flood that last met each cell: it queues its controller's cells and counts each other
    // cell bordering the piece once. A cell marked with an older stamp is not marked in the flood under way, so
    // a new flood clears nothing.
    std::vector<uint32_t> met;
    uint32_t stamp = 0;
    std::vector<Queued> queue;        // the cells of a flood in the order queued: a piece is the whole queue
    std::vector<int32_t> strongholds; // the cells of the villages, cities, capitals and fortresses, row by row
    // The map indices of the cells that held a resource at those versions of the campaign's resources and map
    // layers, row by row: a resource put on a cell comes with a new resources version, so the strongholds are
    // among them; one taken away or changed since is read as it is now.
    std::vector<int32_t> resource_indices;
    bool resources_laid = false;
    uint64_t laid_resources_version = 0, laid_layers_version = 0;
    // The versions of the kept controllers last found free of the border's controller (0 for none): no tile's
    // controller has changed since, so they need no looking at again.
    uint64_t checked_control_version = 0, checked_layers_version = 0;

    // A new control recomputation over a map of that size.
    void start(int32_t width, int32_t height)
    {
        if (!grid.same_size(width, height) || met.size() != grid.count) {
            grid = CellGrid::of(width, height);
            met.assign(grid.count, 0);
            stamp = 0;
            resources_laid = false;
            checked_control_version = 0;
        }
        values.assign(grid.count, 0);
        queue.resize(size_t(width) * size_t(height));
    }
    uint32_t next_stamp()
    {
        if (stamp == UINT32_MAX) {
            std::fill(met.begin(), met.end(), 0);
            stamp = 0;
        }
        return ++stamp;
    }
};

} // namespace qvk
