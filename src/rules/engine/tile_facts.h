// What the whole-map floods read of each tile, taken in one pass over the tile map in the order the tiles lie
// in memory. The connection maps then read four bytes a cell instead of following a pointer to each tile and
// asking the rules object at every step; a 256 x 128 map is numbered in well under a millisecond.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/engine/map_neighbours.h"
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

// The tiles' facts and the numbering work of the connection maps, kept from one call to the next.
struct AreaWork {
    std::vector<TileFact> facts;
    std::vector<uint32_t> stamps;  // the flood that last queued each cell
    uint32_t last_stamp = 0;
    struct Cell {
        int32_t x, y;
    };
    std::vector<Cell> queue;
};

// Numbers the connected areas of `areas` (all 0 on entry) as the generic numbering does (connected_areas.h):
// column by column, each cell that is not numbered yet and for which is_seed(x, y, index) holds starts the
// next area, flooded breadth-first in the adjacency walk; a neighbour joins when joins(from index, to index,
// direction) holds and this area's flood has not queued it yet. Each area floods on its own stamp, so a later
// area may run through cells an earlier one numbered, and nothing is cleared between areas.
template <class IsSeed, class Joins>
void number_connected_areas_by_facts(Map<int32_t>& areas, AreaWork& work, NeighbourBounds bounds, IsSeed&& is_seed,
                                     Joins&& joins)
{
    const int32_t width = areas.width();
    const int32_t height = areas.height();
    const size_t cells = size_t(width) * size_t(height);
    if (work.stamps.size() != cells || work.last_stamp > UINT32_MAX - uint32_t(cells)) {
        work.stamps.assign(cells, 0);
        work.last_stamp = 0;
    }
    int32_t* area_of = areas.cells().data();
    uint32_t* stamps = work.stamps.data();
    int32_t area = 0;
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t y = 0; y < height; ++y) {
            const size_t seed = size_t(y) * size_t(width) + size_t(x);
            if (area_of[seed] != 0 || !is_seed(x, y, seed)) continue;
            ++area;
            const uint32_t stamp = ++work.last_stamp;
            work.queue.clear();
            work.queue.push_back({x, y});
            stamps[seed] = stamp;
            for (size_t head = 0; head < work.queue.size(); ++head) {
                const int32_t px = work.queue[head].x, py = work.queue[head].y;
                const size_t p = size_t(py) * size_t(width) + size_t(px);
                if (area_of[p] == 0) area_of[p] = area;
                walk_neighbours(px, py, width, height, bounds, adjacency_walk, [&](int nx, int ny, int direction) {
                    const size_t q = size_t(ny) * size_t(width) + size_t(nx);
                    if (stamps[q] == stamp || !joins(p, q, direction)) return;
                    stamps[q] = stamp;
                    work.queue.push_back({nx, ny});
                });
            }
        }
    }
}

} // namespace qvk
