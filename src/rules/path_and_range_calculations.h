// The paths and ranges of the rules object: which land and sea areas hang together and how far two cells of
// one area lie apart.
#pragma once

#include "rules/unit_movement_calculations.h"

namespace qvk {

class PathAndRangeCalculations : public UnitMovementCalculations {
public:
    // Numbers the land areas into land_connection_map: land and coastal cells that land movement joins, in
    // the playable area. With `allow_neutral_tiles` neutral-controlled territory is part of the areas.
    void calculate_land_connection_map(bool allow_neutral_tiles);
    // Numbers the sea areas into naval_connection_map. With `avoid_enemy_coast` the enemy's coastal cells
    // and the enemy's cells with a resource are not entered.
    void calculate_naval_connection_map(bool avoid_enemy_coast);
    // Whether the naval flood at `origin` takes in `neighbour`.
    bool queueable_naval_connection_tile(const MapPosition& origin, const MapPosition& neighbour,
                                         const Map<int32_t>& visited_map, bool avoid_enemy_coast) const;

    // The distance from start to target by a flood that never leaves the start's land area; with
    // `terrain_costs` entering a cell also costs its terrain unless a road leads back. When the target
    // cannot be reached the distance of the last cell the flood took.
    int32_t calculate_land_distance(const MapPosition& start, const MapPosition& target, bool terrain_costs,
                                    bool allow_neutral_tiles) override;
    // The number of steps from start to target inside the start's sea area.
    int32_t calculate_naval_distance(const MapPosition& start, const MapPosition& target) override;

protected:
    using UnitMovementCalculations::UnitMovementCalculations;

private:
    template <class Step>
    int32_t area_distance(FloodWork& work, const Map<int32_t>& areas, const MapPosition& start,
                          const MapPosition& target, Step&& step);

    FloodWork land_distance_work;
    FloodWork naval_distance_work;
};

} // namespace qvk
