// The paths and ranges of the rules object: which land and sea areas hang together and how far two cells of
// one area lie apart.
#pragma once

#include <functional>

#include "rules/movement/unit_movement_calculations.h"
#include "rules/paths/best_first_search.h"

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
    // Whether the last land or naval distance reached its target; when not, its value is that of the last
    // cell the flood took.
    bool distance_reached_target() const { return last_distance_reached_target; }

    // ---- path searches (path_searches.cpp) ----
    // The edges of a greedy best-first search from start towards target: for every cell taken, the cell it
    // was reached from and the cost so far, in the order taken. A target never taken has no edge, and a
    // route read back to it is empty. The list forms make the shared list; the value forms fill `edges`.

    // For a unit (or none) over land, with the unit's terrain and weather, river and zone-of-control costs
    // as switched on; with `avoid_friendly_units` through no cell of its side's units, with
    // `allow_neutral_tiles` through neutral-held land.
    EdgeList calculate_land_path_list(const MapPosition& start, const MapPosition& target, const Unit* unit,
                                      bool river_crossing_costs, bool terrain_costs, bool zone_of_control_costs,
                                      bool avoid_friendly_units, bool allow_neutral_tiles);
    struct LandPathSwitches {
        bool river_crossing_costs = false;
        bool terrain_costs = false;
        bool zone_of_control_costs = false;
        bool avoid_friendly_units = false;
        bool allow_neutral_tiles = false;
    };
    void land_path_search(const MapPosition& start, const MapPosition& target, const Unit* unit,
                          const LandPathSwitches& with, MovementRange& edges);
    // For a ship (or none) at sea, with storms and zones of control; keeping clear of what is switched on.
    EdgeList calculate_naval_path_list(const MapPosition& start, const MapPosition& target, const Unit* unit,
                                       bool avoid_enemy_resources, bool zone_of_control_costs,
                                       bool avoid_enemy_land_units, bool avoid_enemy_naval_units,
                                       bool avoid_friendly_units);
    // A convoy's leg: the tiles' own costs over the whole map.
    EdgeList calculate_naval_convoy_path_list(const MapPosition& start, const MapPosition& target);
    struct NavalAvoidance {
        bool enemy_resources = false;
        bool enemy_land_units = false;
        bool enemy_naval_units = false;
        bool friendly_units = false;
    };
    void naval_path_search(const MapPosition& start, const MapPosition& target, const Unit* unit,
                           bool zone_of_control_costs, const NavalAvoidance& avoid, bool convoy, MovementRange& edges);

    // The step tests of the searches: whether a neighbour may go on the open list (it must bring the search
    // nearer the target) or else on the fallback list. A cell seen before passes only on a cheaper way.
    bool queueable_land_path_tile(int32_t step_cost, const MapPosition& current, const MapPosition& neighbour,
                                  const MapPosition& target, const Map<int32_t>& visited_map,
                                  const Map<int32_t>& path_cost_map, const Map<float>& target_distance_map,
                                  bool avoid_friendly_units, bool allow_neutral_tiles) const;
    bool listable_land_path_tile(int32_t step_cost, const MapPosition& current, const MapPosition& neighbour,
                                 const Map<int32_t>& visited_map, const Map<int32_t>& path_cost_map,
                                 bool avoid_friendly_units, bool allow_neutral_tiles) const;
    bool queueable_naval_path_tile(int32_t step_cost, const MapPosition& current, const MapPosition& neighbour,
                                   const MapPosition& target, const Map<int32_t>& visited_map,
                                   const Map<int32_t>& path_cost_map, const Map<float>& target_distance_map,
                                   bool avoid_enemy_resources, bool avoid_enemy_land_units,
                                   bool avoid_enemy_naval_units, bool avoid_friendly_units) const;
    bool listable_naval_path_tile(int32_t step_cost, const MapPosition& current, const MapPosition& neighbour,
                                  const Map<int32_t>& visited_map, const Map<int32_t>& path_cost_map,
                                  bool avoid_enemy_resources, bool avoid_enemy_land_units,
                                  bool avoid_enemy_naval_units, bool avoid_friendly_units) const;
    // What entering `neighbour` from `current` in `direction` costs the land search.
    int32_t land_path_step_cost(const MapPosition& current, const MapPosition& neighbour, int direction,
                                const Unit* unit, const LandPathSwitches& with) const;
    // How many cells the last search took.
    int64_t last_search_takings() const { return path_search_work.takings; }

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

    static bool passes_revisit(int32_t step_cost, const MapPosition& current, const MapPosition& neighbour,
                               const Map<int32_t>& visited_map, const Map<int32_t>& path_cost_map);
    bool makes_progress(const MapPosition& current, const MapPosition& neighbour, const MapPosition& target,
                        const Map<float>& target_distance_map) const;
    bool keeps_off_own_units(const MapPosition& neighbour, bool avoid_friendly_units) const;
    // The tests without the progress condition when `target` is none.
    bool land_path_tile(int32_t step_cost, const MapPosition& current, const MapPosition& neighbour,
                        const MapPosition* target, const Map<int32_t>& visited_map, const Map<int32_t>& path_cost_map,
                        const Map<float>* target_distance_map, bool avoid_friendly_units,
                        bool allow_neutral_tiles) const;
    bool naval_path_tile(int32_t step_cost, const MapPosition& current, const MapPosition& neighbour,
                         const MapPosition* target, const Map<int32_t>& visited_map, const Map<int32_t>& path_cost_map,
                         const Map<float>* target_distance_map, const NavalAvoidance& avoid) const;
    int32_t naval_path_step_cost(const MapPosition& neighbour, const Unit* unit, bool zone_of_control_costs) const;
    bool records_path_taking(const MapPosition& start, const MapPosition& cell, const MapPosition& predecessor,
                             bool avoid_friendly_units) const;

    BestFirstWork path_search_work;
    bool last_distance_reached_target = false;
    FloodWork land_distance_work;
    FloodWork naval_distance_work;
};

} // namespace qvk
