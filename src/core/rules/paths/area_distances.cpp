// The distances within one land or sea area: the route through the area, otherwise the walk; and the naval
// distances to a target asked again and again, from one flood backwards from it.
#include "rules/paths/path_and_range_calculations.h"

#include "model/map_access.h"
#include "rules/engine/map_neighbours.h"
#include "rules/engine/tile_facts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"

namespace qvk {

float PathAndRangeCalculations::calculate_distance_between_land_positions(const MapPosition& from,
                                                                          const MapPosition& to, bool add_terrain,
                                                                          bool tile_flag)
{
    return guarded_engine("calculate_distance_between_land_positions", [&] {
        if (land_connection_map.item(from.x, from.y) == land_connection_map.item(to.x, to.y))
            return static_cast<float>(calculate_land_distance(from, to, add_terrain, tile_flag));
        return calculate_distance_between_positions(from, to);
    });
}

float PathAndRangeCalculations::calculate_distance_between_naval_positions(const MapPosition& from,
                                                                           const MapPosition& to)
{
    return guarded_engine("calculate_distance_between_naval_positions", [&] {
        // Area 0 is no sea area: a land tile or a port left outside every area joins no other by sea.
        const int32_t area = naval_connection_map.item(from.x, from.y);
        if (area != 0 && area == naval_connection_map.item(to.x, to.y))
            return static_cast<float>(calculate_naval_distance(from, to));
        return calculate_distance_between_positions(from, to);
    });
}

// The naval distance flood steps breadth-first, one each, and takes a cell once: the number of steps a flood
// backwards from the target over the same steps counts to a cell is what the flood from that cell answers, since
// it reaches the target. The flood backwards goes only as far as the asks need; a start it does not reach is
// flooded from as before (that flood ends elsewhere, with another meaning).
int32_t PathAndRangeCalculations::kept_sea_distance(const MapPosition& start, const MapPosition& target,
                                                    const KeptTileFacts& kept, const KeptTileControl& control)
{
    KeptSeaDistances& back = kept_sea_distances;
    const int32_t width = map_width, height = map_height;
    auto on_map = [&](const MapPosition& p) {
        return uint32_t(p.x) < uint32_t(width) && uint32_t(p.y) < uint32_t(height) &&
               !(p.y == height - 1 && p.x % 2 == 1); // only a flood from the last row of an odd column enters it
    };
    if (distance_bounds == DistanceBounds::floods_only || !on_map(start) || !on_map(target)) return -1;
    const Map<int32_t>& areas = naval_connection_map;
    if (areas.width() != width || areas.height() != height) return -1;
    const int32_t area = areas.item(target.x, target.y);
    if (areas.item(start.x, start.y) != area) return -1;
    const uint64_t areas_version = areas.version();
    // The first ask of a target is flooded from its start; the flood backwards starts at the second.
    if (!(back.target == target) || back.areas_version != areas_version || back.facts_version != kept.version ||
        back.control_version != control.version || back.width != width || back.height != height) {
        back.target = target;
        back.areas_version = areas_version;
        back.facts_version = kept.version;
        back.control_version = control.version;
        back.width = width;
        back.height = height;
        back.flooding = false;
        return -1;
    }
    const size_t cells = size_t(width) * size_t(height);
    if (!back.flooding) {
        if (back.stamps.size() != cells || back.stamp == UINT32_MAX) {
            back.stamps.assign(cells, 0);
            back.stamp = 0;
        }
        back.distances.resize(cells);
        ++back.stamp;
        back.queue.clear();
        back.head = 0;
        const size_t first = size_t(target.y) * size_t(width) + size_t(target.x);
        back.stamps[first] = back.stamp;
        back.distances[first] = 0;
        back.queue.push_back(int32_t(first));
        back.flooding = true;
    }
    const size_t wanted = size_t(start.y) * size_t(width) + size_t(start.x);
    const CellGrid& grid = kept.grid;
    const KeptTileFacts::Ground* ground = kept.ground.data();
    const int32_t* controller = control.controller.data();
    const int32_t* area_of = areas.cells().data();
    const uint8_t water = type_id_index(TypeIdConstants::water), coast = type_id_index(TypeIdConstants::land_and_water);
    // The flood enters open water, and a coast not under neutral control.
    auto enterable = [&](int32_t c) {
        const uint8_t kind = ground[c].kind;
        return kind == water || (kind == coast && controller[c] != CountryIdConstants::neutral);
    };
    while (back.stamps[wanted] != back.stamp && back.head < back.queue.size()) {
        const int32_t index = back.queue[back.head++];
        const int32_t x = index % width, y = index / width;
        const int32_t to = grid.cell(x, y);
        // Only a cell the flood enters leads on towards the target; a start it does not enter is counted all
        // the same (a flood takes its start).
        if (!enterable(to)) continue;
        const int32_t distance = back.distances[size_t(index)] + 1;
        for (int direction = 0; direction < 8; ++direction) {
            const NeighbourOffset offset = neighbour_offset(x, direction);
            const MapPosition from(x + offset.dx, y + offset.dy);
            if (!on_map(from)) continue;
            const size_t f = size_t(from.y) * size_t(width) + size_t(from.x);
            if (back.stamps[f] == back.stamp || area_of[f] != area) continue;
            // From the water a step enters only by a side the cell entered lets a ship in.
            const int step = opposite_direction(direction);
            if (ground[grid.cell(from.x, from.y)].kind == water && ((ground[to].sea_entries >> step) & 1) == 0)
                continue;
            back.stamps[f] = back.stamp;
            back.distances[f] = distance;
            back.queue.push_back(int32_t(f));
        }
    }
    return back.stamps[wanted] == back.stamp ? back.distances[wanted] : -1;
}

} // namespace qvk
