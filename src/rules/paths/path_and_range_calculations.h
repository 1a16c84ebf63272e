// The paths and ranges of the rules object: which land and sea areas hang together and how far two cells of
// one area lie apart.
#pragma once

#include <functional>

#include "rules/movement/unit_movement_calculations.h"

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

    // ---- units near a position (enemy_direction.cpp, nearest_units.cpp) ----

    // On which side of the position the listed units of other alignments than the country's stand, within
    // the limit: 2 east, 6 west, the side that led last on a tie, 0 when neither ever led.
    int32_t weighted_enemy_unit_direction(const MapPosition& position, int32_t country_id,
                                          const PositionList& positions, float limit) const;
    // The candidate (the list's own position object) whose land unit lies nearest the target, within the
    // maximum: of another alignment than the country's with `enemy`, of the same without; of a country at war
    // with `at_war`; with `connected` in the target's land area, measured along the land route unless
    // `straight_distance`, which hands `terrain_costs` and `allow_neutral_tiles` on. None when none fits.
    std::shared_ptr<MapPosition> calculate_nearest_land_unit_position(const MapPosition& target, int32_t country_id,
                                                                      const PositionList& candidates, bool connected,
                                                                      bool enemy, bool at_war, bool straight_distance,
                                                                      bool terrain_costs, bool allow_neutral_tiles,
                                                                      int32_t maximum_distance);
    // The same for naval units, the sea areas and the sea route.
    std::shared_ptr<MapPosition> calculate_nearest_naval_unit_position(const MapPosition& target, int32_t country_id,
                                                                       const PositionList& candidates, bool connected,
                                                                       bool enemy, bool at_war, bool straight_distance,
                                                                       int32_t maximum_distance);

protected:
    using UnitMovementCalculations::UnitMovementCalculations;

private:
    // The walk of the two nearest-unit queries, for units of the surface, its connection map and route.
    std::shared_ptr<MapPosition> nearest_unit_position(
        const MapPosition& target, int32_t country_id, const PositionList& candidates, int32_t surface,
        const Map<int32_t>& connection_map, bool connected, bool enemy, bool at_war, bool straight_distance,
        int32_t maximum_distance, const std::function<float(const MapPosition&, const MapPosition&)>& route);
    template <class Step>
    int32_t area_distance(FloodWork& work, const Map<int32_t>& areas, const MapPosition& start,
                          const MapPosition& target, Step&& step);

    FloodWork land_distance_work;
    FloodWork naval_distance_work;
};

} // namespace qvk
