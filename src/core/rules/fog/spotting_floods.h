// The floods of spotting: every cell within a range, counted in steps over the playable area.
#pragma once

#include "rules/engine/map_neighbours.h"
#include "rules/fog/fog_of_war_calculations.h"
#include "support/surface_type_ids.h"

namespace qvk {

inline bool FogOfWarCalculations::queueable_spotting_tile(float spotting_range, float spotting_step_cost,
                                                          const MapPosition& from, const MapPosition& to,
                                                          const Map<int32_t>& visited_map,
                                                          const Map<int32_t>& distance_map) const
{
    return guarded_engine("queueable_spotting_tile", [&] {
        // The distance tested is that of the cell the step leaves. With range 3 and step cost 1, a
        // cell at 2 steps passes its neighbours (2 + 1 <= 3), while one at 3 steps does not (4 >
        // 3).
        return float(distance_map.item(from.x, from.y)) + spotting_step_cost <= spotting_range &&
               visited_map.item(to.x, to.y) == 0;
    });
}

// All floods of this object share one set of working maps and one queue, which are cleared at the
// start. The callback runs while they are in use, so it must not begin another spotting flood or
// query: that would reset the queue and distances under this one.
template <class Taken>
void FogOfWarCalculations::spotting_flood(const MapPosition& start, int32_t range, Taken&& taken)
{
    FloodWork& flood = spotting_flood_work;
    flood.reset(map_width, map_height);
    flood.queue.push(start);
    while (!flood.queue.empty()) {
        const MapPosition p = flood.queue.pop();
        // This matters for the start, which was queued without a mark; the others were marked on
        // queueing. Without it, a range of 2 or more would let a neighbour queue the start again
        // and report it twice.
        flood.visited_map.put(1, p);
        const int32_t distance = flood.distance_map.item(p);
        taken(p, distance);
        walk_neighbours(p.x, p.y, map_width, map_height, NeighbourBounds::playable, adjacency_walk,
                        [&](int nx, int ny, int) {
                            const MapPosition n(nx, ny);
                            if (!queueable_spotting_tile(float(range), 1.0f, p, n, flood.visited_map.map(),
                                                         flood.distance_map.map()))
                                return;
                            // Marked when queued, not when taken: two cells at the same distance
                            // often share a neighbour, and a later mark would let both queue it.
                            flood.visited_map.put(1, n);
                            flood.queue.push(n);
                            flood.distance_map.put(distance + 1, n);
                        });
    }
}

// One flood of the larger range serves both surfaces, and the step count then decides which of the
// two ranges reaches the cell. With land 2 and sea 4, a cell at 3 steps can show a ship but not a
// land unit, and counts as in range unless it is a land tile.
template <class Seen>
void FogOfWarCalculations::for_each_sighting(const MapPosition& position, bool enemy, Seen&& seen)
{
    const SpottingRanges ranges = spotting_ranges(position);
    spotting_flood(position, std::max(ranges.land, ranges.naval), [&](const MapPosition& p, int32_t steps) {
        const bool by_land = steps <= ranges.land;
        const bool by_sea = steps <= ranges.naval;
        const Unit* unit = campaign->unit_map.item(p.x, p.y).get();
        const Resource* resource = campaign->resource_map.item(p.x, p.y).get();
        const TypeId tile = tile_at(p).type_id;
        Sighting sighting;
        // The unit's own type picks the range, not the tile it stands on, so a land unit on a
        // coast needs the land range. A unit of neither type is not sighted.
        sighting.unit = unit &&
                        ((unit->type_id == TypeIdConstants::land && by_land) ||
                         (unit->type_id == TypeIdConstants::water && by_sea)) &&
                        (enemy ? enemy_unit(*unit) : friendly_unit(*unit));
        // No step test is needed, as the flood already ends at the larger range, which is the one
        // that holds for resources.
        sighting.resource = resource && (enemy ? enemy_resource(*resource, p) : friendly_resource(*resource, p));
        sighting.in_range = (by_land && tile != TypeIdConstants::water) || (by_sea && tile != TypeIdConstants::land);
        seen(p, sighting);
    });
}

template <class Found>
void FogOfWarCalculations::for_each_cell_in_range(const MapPosition& position, TypeId surface, Found&& found)
{
    const SpottingRanges ranges = spotting_ranges(position);
    // The land list drops sea cells, the sea list land cells; coasts belong to both.
    const TypeId left_out = surface == TypeIdConstants::land ? TypeIdConstants::water : TypeIdConstants::land;
    // The surface filters what is reported, not where the flood goes: it crosses the cells left
    // out, so a sea cell behind a strip of land is still found when its steps fit the range.
    spotting_flood(position, surface == TypeIdConstants::land ? ranges.land : ranges.naval,
                   [&](const MapPosition& p, int32_t) {
                       if (tile_at(p).type_id != left_out) found(p);
                   });
}

template <class Found>
void FogOfWarCalculations::for_each_spotted_unit(const MapPosition& position, bool enemy, Found&& found)
{
    const SpottingRanges ranges = spotting_ranges(position);
    // Two floods one after the other give the order land units first, then ships. A unit matches
    // one surface at most, so none is reported twice, even where the ranges overlap. The order
    // differs from for_each_sighting, which meets both kinds mixed, by distance.
    for (const TypeId surface : {TypeIdConstants::land, TypeIdConstants::water}) {
        spotting_flood(position, surface == TypeIdConstants::land ? ranges.land : ranges.naval,
                       [&](const MapPosition& p, int32_t) {
                           const Unit* unit = campaign->unit_map.item(p.x, p.y).get();
                           if (unit && unit->type_id == surface && (enemy ? enemy_unit(*unit) : friendly_unit(*unit)))
                               found(p);
                       });
    }
}

template <class Found>
void FogOfWarCalculations::for_each_spotted_resource(const MapPosition& position, bool enemy_side, Found&& found)
{
    const SpottingRanges ranges = spotting_ranges(position);
    spotting_flood(position, std::max(ranges.land, ranges.naval), [&](const MapPosition& p, int32_t) {
        const Resource* resource = campaign->resource_map.item(p.x, p.y).get();
        if (resource && (enemy_side ? enemy_resource(*resource, p) : friendly_resource(*resource, p))) found(p);
    });
}

} // namespace qvk
