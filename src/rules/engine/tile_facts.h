// What the whole-map floods read of each tile, taken in one pass over the tile map in the order the tiles lie
// in memory. The connection maps then read four bytes a cell instead of following a pointer to each tile and
// asking the rules object at every step; a 256 x 128 map is numbered in well under a millisecond.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/tile.h"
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

    static constexpr uint8_t neutral_control = 1;  // controlled by neutral ownership
    static constexpr uint8_t owner_at_war = 2;     // owned by a country at war
    static constexpr uint8_t sea_owner = 4;        // owned by the sea
    static constexpr uint8_t enemy_control = 8;    // controlled by the side not moving
    static constexpr uint8_t resource = 16;        // holds a resource
    bool has(uint8_t flag) const { return (flags & flag) != 0; }
};

// The facts of a tile that need no country: its kind, neutral control, the sea as owner, the land exits and the
// sea entries.
inline TileFact crossing_facts_of(const Tile& tile)
{
    static const crossing::ClosedDirections& land_closed = crossing::land_side_closures();
    static const crossing::ClosedDirections& sea_closed = crossing::sea_entry_closures();
    TileFact fact;
    const int32_t type = tile.type_id;
    fact.kind = type == TypeIdConstants::land || type == TypeIdConstants::water || type == TypeIdConstants::land_and_water
                    ? uint8_t(type)
                    : 0;
    const uint32_t edge = static_cast<uint32_t>(tile.edge_id) & 0xFFFFu;
    fact.land_exits = uint8_t(~land_closed[edge]);
    fact.sea_entries = uint8_t(~sea_closed[edge]);
    if (tile.control_id == CountryIdConstants::neutral) fact.flags |= TileFact::neutral_control;
    if (tile.country_id == CountryIdConstants::sea) fact.flags |= TileFact::sea_owner;
    return fact;
}

// The facts a flood needs besides the kinds, the neutral control, the owner being the sea and the exits.
enum class TileFactNeeds { crossings, countries_at_war, enemy_coasts };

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

// A cell of a flood's queue.
struct QueuedCell {
    int32_t x, y;
};

// The tiles' facts and the numbering work of the connection maps, kept from one call to the next.
struct AreaWork {
    std::vector<TileFact> facts;
    std::vector<QueuedCell> queue;
};

// Numbers the connected areas of `areas` (all 0 on entry) as the generic numbering does (connected_areas.h):
// column by column, each cell that is not numbered yet and for which is_seed(x, y, index) holds starts the
// next area, flooded breadth-first in the adjacency walk; a neighbour joins when joins(from index, to index,
// direction) holds.
//
// The generic numbering floods each area on a visited map of its own, so a later area may run through cells
// an earlier one numbered and number the empty cells beyond them. It never finds one: every step out of a
// numbered cell leads to a numbered cell (the area that numbered the one reached everything beyond it), so
// the cells numbered so far stop a flood as well as cells it queued itself, and each cell is queued once.
template <class IsSeed, class Joins>
void number_connected_areas_by_facts(Map<int32_t>& areas, AreaWork& work, NeighbourBounds bounds, IsSeed&& is_seed,
                                     Joins&& joins)
{
    const int32_t width = areas.width();
    const int32_t height = areas.height();
    int32_t* area_of = areas.cells().data();
    int32_t area = 0;
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t y = 0; y < height; ++y) {
            const size_t seed = size_t(y) * size_t(width) + size_t(x);
            if (area_of[seed] != 0 || !is_seed(x, y, seed)) continue;
            area_of[seed] = ++area;
            work.queue.clear();
            work.queue.push_back({x, y});
            for (size_t head = 0; head < work.queue.size(); ++head) {
                const int32_t px = work.queue[head].x, py = work.queue[head].y;
                const size_t p = size_t(py) * size_t(width) + size_t(px);
                walk_neighbours(px, py, width, height, bounds, adjacency_walk, [&](int nx, int ny, int direction) {
                    const size_t q = size_t(ny) * size_t(width) + size_t(nx);
                    if (area_of[q] != 0 || !joins(p, q, direction)) return;
                    area_of[q] = area;
                    work.queue.push_back({nx, ny});
                });
            }
        }
    }
}

// The kept work of a distance flood inside one area (the distances of the path calculations): each cell's
// facts, worked out when the flood first meets it, and its distance. A cell marked with an older stamp is
// neither met nor reached in the flood under way, so a new flood clears nothing.
struct DistanceWork {
    struct Cell {
        uint32_t stamp = 0;       // the flood that met the cell; the fields below are that flood's
        TileFact fact;
        bool reached = false;     // queued or taken
        uint8_t road_exits = 0;   // the sides a road on the cell leads to, when the flood charges terrain
        int32_t cost = 0;         // what entering the cell costs
        int32_t terrain = 0;      // and what its terrain adds unless a road leads back (0 for nothing)
        int32_t distance = 0;     // the distance it was queued with last
    };
    std::vector<Cell> cells;
    uint32_t stamp = 0;
    std::vector<QueuedCell> queue;

    // A new flood over a map of `count` cells.
    void start(size_t count)
    {
        if (cells.size() != count || ++stamp == 0) {
            cells.assign(count, Cell{});
            stamp = 1;
        }
        queue.clear();
    }
};

// The kept work of the map control: each cell's controller and whether the cleaning looks at it, taken in one
// pass over the tiles, and the floods' marks. A cell marked with an older stamp is not marked in the flood
// under way, so a new flood clears nothing.
struct ControlWork {
    std::vector<int32_t> control;    // each cell's controller, kept in step with the tiles by the hand-over
    std::vector<uint8_t> cleanable;  // owned by a country, neither the sea's nor under neutral control, shaped
    std::vector<uint32_t> queued;    // the control flood that last queued each cell
    std::vector<uint32_t> counted;   // the piece whose neighbours' tally last counted each cell
    uint32_t stamp = 0;
    std::vector<QueuedCell> queue;
    std::vector<size_t> piece;       // the cells of the piece being handed over

    // A new control recomputation over a map of `count` cells.
    void start(size_t count)
    {
        control.resize(count);
        cleanable.resize(count);
        // Each flood and each piece takes a stamp, at most two for every cell.
        if (queued.size() != count || uint64_t(stamp) + 2 * uint64_t(count) > UINT32_MAX) {
            queued.assign(count, 0);
            counted.assign(count, 0);
            stamp = 0;
        }
    }
    uint32_t next_stamp() { return ++stamp; }
};

} // namespace qvk
