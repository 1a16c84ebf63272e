// The floors of the land distance (distance_floors.h): a search backwards from the target over the steps of the
// land distance flood (connection_maps.cpp), cheapest first, kept for the last targets asked while the facts it
// read stay the same.
#include "rules/paths/distance_floors.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "rules/engine/tile_facts.h"
#include "rules/paths/path_and_range_calculations.h"
#include "support/country_ids.h"
#include "support/surface_type_ids.h"

namespace qvk {

struct DistanceFloorsWork {
    // The floors to one target and what they were taken from: the kept facts' version, the area map (its
    // version and cells) and, without neutral ground, which cells were neutral-held (the control version and
    // the marks). A version that moved with the same cells leaves the floors as they are.
    struct Entry {
        MapPosition target;
        bool terrain_costs = false;
        bool allow_neutral_tiles = false;
        uint64_t facts_version = 0;
        uint64_t areas_version = 0;
        uint64_t control_version = 0;
        std::vector<int32_t> areas;
        std::vector<uint8_t> neutral;
        bool usable = false; // a step of negative cost (or a distance beyond the numbers) leaves them unknown
        uint64_t last_use = 0;
        DistanceFloors floors;
    };
    static constexpr size_t kept_targets = 16;
    std::vector<Entry> entries;
    uint64_t uses = 0;
    std::vector<uint8_t> neutral_now; // the neutral marks of the control asked
    std::vector<uint8_t> cell_state;  // by grid cell: what the search may do with it
    std::vector<int32_t> distance;    // by grid cell
    std::vector<uint64_t> heap;
};

void PathAndRangeCalculations::ReleaseDistanceWork::operator()(DistanceFloorsWork* work) const { delete work; }

namespace {

using TileKind = TypeIdConstants;

// What the search may do with a cell of the grid.
constexpr uint8_t may_start = 1; // in the target's area and in the flood's bounds: a flood may start there
constexpr uint8_t may_enter = 2; // and the flood may step onto it

} // namespace

const DistanceFloors* PathAndRangeCalculations::land_distance_floors(const MapPosition& target, bool terrain_costs,
                                                                     bool allow_neutral_tiles)
{
    return guarded_engine("land_distance_floors", [&]() -> const DistanceFloors* {
        if (distance_bounds == DistanceBounds::floods_only) return nullptr;
        const KeptTileFacts& kept = static_tile_facts();
        const KeptTileControl& control = kept_tile_control_facts();
        // The floods read the tiles themselves when the kept facts do not hold for every cell: no floors then.
        if (!kept.tiles_complete || !control.complete || (terrain_costs && !kept.ground_complete)) return nullptr;
        const int32_t width = map_width, height = map_height;
        if (land_connection_map.width() != width || land_connection_map.height() != height ||
            !land_connection_map.valid_position(target.x, target.y))
            return nullptr;
        if (!distance_floors_work) distance_floors_work.reset(new DistanceFloorsWork);
        DistanceFloorsWork& work = *distance_floors_work;
        const std::vector<int32_t>& areas = land_connection_map.cells();
        bool neutral_marked = false;
        auto neutral_now = [&]() -> const std::vector<uint8_t>& {
            if (!neutral_marked) mark_neutral_cells(control, work.neutral_now);
            neutral_marked = true;
            return work.neutral_now;
        };
        auto still_holds = [&](DistanceFloorsWork::Entry& entry) {
            if (!(entry.target == target) || entry.terrain_costs != terrain_costs ||
                entry.allow_neutral_tiles != allow_neutral_tiles || entry.facts_version != kept.version)
                return false;
            if (entry.areas_version != land_connection_map.version()) {
                if (entry.areas != areas) return false;
                entry.areas_version = land_connection_map.version();
            }
            if (!allow_neutral_tiles && entry.control_version != control.version) {
                if (entry.neutral != neutral_now()) return false;
                entry.control_version = control.version;
            }
            return true;
        };
        ++work.uses;
        for (DistanceFloorsWork::Entry& entry : work.entries)
            if (still_holds(entry)) {
                entry.last_use = work.uses;
                return entry.usable ? &entry.floors : nullptr;
            }

        // A new entry, or the one used longest ago.
        DistanceFloorsWork::Entry* entry = nullptr;
        if (work.entries.size() < DistanceFloorsWork::kept_targets) {
            entry = &work.entries.emplace_back();
        } else {
            entry = &*std::min_element(work.entries.begin(), work.entries.end(),
                                       [](const auto& a, const auto& b) { return a.last_use < b.last_use; });
        }
        entry->target = target;
        entry->terrain_costs = terrain_costs;
        entry->allow_neutral_tiles = allow_neutral_tiles;
        entry->facts_version = kept.version;
        entry->areas_version = land_connection_map.version();
        entry->control_version = control.version;
        entry->areas = areas;
        if (allow_neutral_tiles)
            entry->neutral.clear();
        else
            entry->neutral = neutral_now();
        entry->last_use = work.uses;
        entry->usable = search_land_distance_floors(target, terrain_costs, allow_neutral_tiles, entry->floors);
        return entry->usable ? &entry->floors : nullptr;
    });
}

// The steps backwards: from a cell v the flood may step onto (or the target), to each neighbour u from which the
// flood's step onto v is open (a flood from u may start there, and the side of u it crosses is open unless v is
// water or a coast), at what that step costs. Cells of the last row of an odd column have no floor: a flood that
// starts elsewhere never enters them.
bool PathAndRangeCalculations::search_land_distance_floors(const MapPosition& target, bool terrain_costs,
                                                           bool allow_neutral_tiles, DistanceFloors& floors)
{
    const KeptTileFacts& kept = static_tile_facts();
    const KeptTileControl& control = kept_tile_control_facts();
    DistanceFloorsWork& work = *distance_floors_work;
    const int32_t width = map_width, height = map_height;
    const CellGrid& grid = kept.grid;
    const std::vector<int32_t>& areas = land_connection_map.cells();
    const int32_t area = areas[size_t(target.y) * size_t(width) + size_t(target.x)];
    const KeptTileFacts::Ground* ground = kept.ground.data();
    const int32_t* controller = control.controller.data();

    work.cell_state.assign(grid.count, 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            if (areas[size_t(y) * size_t(width) + size_t(x)] != area) continue;
            if (y == height - 1 && x % 2 == 1) continue;
            const int32_t c = grid.cell(x, y);
            const uint8_t kind = ground[c].kind;
            const bool enterable =
                (kind == type_id_index(TileKind::land) || kind == type_id_index(TileKind::land_and_water)) &&
                (allow_neutral_tiles || controller[c] != CountryIdConstants::neutral);
            work.cell_state[size_t(c)] = uint8_t(may_start | (enterable ? may_enter : 0));
        }

    floors.width = width;
    floors.height = height;
    floors.floor.assign(size_t(width) * size_t(height), DistanceFloors::none);
    // A flood from the target takes it first, whatever it is.
    floors.floor[size_t(target.y) * size_t(width) + size_t(target.x)] = 0;
    const int32_t first = grid.cell(target.x, target.y);
    if ((work.cell_state[size_t(first)] & may_enter) == 0) return true; // no flood from elsewhere reaches it

    constexpr int32_t unreached = INT32_MAX;
    work.distance.assign(grid.count, unreached);
    // Cheapest first: the queue holds each cell's distance in the high half of a number, its cell in the low.
    std::vector<uint64_t>& heap = work.heap;
    heap.clear();
    auto queue = [&](int32_t cell, int32_t distance) {
        work.distance[size_t(cell)] = distance;
        heap.push_back(uint64_t(uint32_t(distance)) << 32 | uint32_t(cell));
        std::push_heap(heap.begin(), heap.end(), std::greater<>());
    };
    queue(first, 0);
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>());
        const int32_t d = int32_t(heap.back() >> 32), v = int32_t(uint32_t(heap.back()));
        heap.pop_back();
        if (work.distance[size_t(v)] != d) continue; // queued again at a smaller distance
        floors.floor[size_t(grid.y_of(v) * width + grid.x_of(v))] = d;
        if ((work.cell_state[size_t(v)] & may_enter) == 0) continue; // a start only: no step passes it
        const KeptTileFacts::Ground& to = ground[v];
        const auto& steps = grid.step[size_t(v & 1)];
        for (int direction = 0; direction < 8; ++direction) {
            // u's step in `direction` enters v.
            const int32_t u = v + steps[size_t(opposite_direction(direction))];
            if ((work.cell_state[size_t(u)] & may_start) == 0) continue;
            const KeptTileFacts::Ground& from = ground[u];
            const bool side_open = from.kind == type_id_index(TileKind::water) ||
                                   ((from.land_exits >> direction) & 1) != 0 ||
                                   to.kind != type_id_index(TileKind::land);
            if (!side_open) continue;
            const int32_t cost =
                terrain_costs && ((to.terrain_steps >> direction) & 1) != 0 ? to.cost + to.terrain : to.cost;
            if (cost < 0 || int64_t(d) + cost >= int64_t(unreached)) return false;
            if (d + cost < work.distance[size_t(u)]) queue(u, d + cost);
        }
    }
    return true;
}

} // namespace qvk
