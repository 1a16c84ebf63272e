// The paths and ranges of the rules object: which land and sea areas hang together and how far two cells of
// one area lie apart.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "rules/movement/unit_movement_calculations.h"
#include "rules/paths/best_first_search.h"
#include "support/function_ref.h"

namespace qvk {

template <class Cell>
struct DistanceWork;
struct LandDistanceCell;
struct SeaDistanceCell;
struct DistanceFloors;
struct DistanceFloorsWork;
struct KeptTileFacts;
struct KeptTileControl;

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
    // Whether the land flood at `origin` takes in `neighbour` (land_flood_steps.cpp): land or coast not
    // reached before, neutral-held only with `include_neutral`, through an open side.
    bool queueable_land_connection_tile(const MapPosition& origin, const MapPosition& neighbour,
                                        const Map<int32_t>& visited_map, bool include_neutral) const;
    // The same for the land distance flood: a neighbour reached before is taken in again only on a strictly
    // shorter way.
    bool queueable_land_distance_tile(int32_t step_cost, const MapPosition& origin, const MapPosition& neighbour,
                                      const Map<int32_t>& reached_map, const Map<int32_t>& distance_map,
                                      bool include_neutral) const;

    // The distance from start to target by a flood that never leaves the start's land area; with
    // `terrain_costs` entering a cell also costs its terrain unless a road leads back. When the target
    // cannot be reached the distance of the last cell the flood took.
    // Virtual so that a test can give the area branch of the distances below known numbers.
    virtual int32_t calculate_land_distance(const MapPosition& start, const MapPosition& target, bool terrain_costs,
                                            bool allow_neutral_tiles);
    // The number of steps from start to target inside the start's sea area.
    virtual int32_t calculate_naval_distance(const MapPosition& start, const MapPosition& target);
    // The floors of calculate_land_distance to `target` from every cell of its area (distance_floors.h), kept
    // for the last targets asked; none when the flood reads the tiles themselves or a step costs less than
    // nothing. Good until the map, the land connection map or the neutral ground changes.
    const DistanceFloors* land_distance_floors(const MapPosition& target, bool terrain_costs, bool allow_neutral_tiles);
    // Whether the last land or naval distance reached its target; when not, its value is that of the last
    // cell the flood took.
    bool distance_reached_target() const { return last_distance_reached_target; }
    // Within one land (sea) area the length of the route through it, otherwise the walk (area_distances.cpp).
    float calculate_distance_between_land_positions(const MapPosition& from, const MapPosition& to, bool add_terrain,
                                                    bool tile_flag);
    float calculate_distance_between_naval_positions(const MapPosition& from, const MapPosition& to);
    // The empty neighbours that adjacent_empty_tile finds (path_adjacent_queries.cpp).
    PositionList adjacent_empty_tile_list(const MapPosition& position, TypeId medium, TypeId wanted_kind,
                                          bool coast) const;

    // ---- path searches (path_searches.cpp) ----
    // The edges of a greedy best-first search from start towards target: for every cell taken, the cell it
    // was reached from and the cost so far, in the order taken. A target never taken has no edge, and a
    // route read back to it is empty. The list forms make the shared list; the value forms fill `edges`.

    // For a unit (or none) over land, with the unit's terrain and weather, river and zone-of-control costs
    // as switched on; with `avoid_friendly_units` through no cell of its side's units, with
    // `allow_neutral_tiles` through neutral-held land.
    struct LandPathSwitches {
        bool river_crossing_costs = false;
        bool terrain_costs = false;
        bool zone_of_control_costs = false;
        bool avoid_friendly_units = false;
        bool allow_neutral_tiles = false;
    };
    EdgeList calculate_land_path_list(const MapPosition& start, const MapPosition& target, const Unit* unit,
                                      const LandPathSwitches& with);
    void land_path_search(const MapPosition& start, const MapPosition& target, const Unit* unit,
                          const LandPathSwitches& with, MovementRange& edges);
    // For a ship (or none) at sea, with storms and zones of control; keeping clear of what is switched on.
    struct NavalPathSwitches {
        bool avoid_enemy_resources = false;
        bool zone_of_control_costs = false;
        bool avoid_enemy_land_units = false;
        bool avoid_enemy_naval_units = false;
        bool avoid_friendly_units = false;
    };
    EdgeList calculate_naval_path_list(const MapPosition& start, const MapPosition& target, const Unit* unit,
                                       const NavalPathSwitches& with);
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
                                  bool avoid_enemy_resources, bool avoid_enemy_land_units, bool avoid_enemy_naval_units,
                                  bool avoid_friendly_units) const;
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
    struct NearestLandUnitTerms {
        bool connected = false;
        bool enemy = false;
        bool at_war = false;
        bool straight_distance = false;
        bool terrain_costs = false;
        bool allow_neutral_tiles = false;
        // The candidates stand column by column from the west (as unit_position_list gives them): only those
        // near enough the target's column are looked at.
        bool in_columns = false;
    };
    std::shared_ptr<MapPosition> calculate_nearest_land_unit_position(const MapPosition& target, int32_t country_id,
                                                                      const PositionList& candidates,
                                                                      const NearestLandUnitTerms& terms,
                                                                      int32_t maximum_distance);
    // The same for naval units, the sea areas and the sea route.
    struct NearestUnitTerms {
        bool connected = false;
        bool enemy = false;
        bool at_war = false;
        bool straight_distance = false;
        bool in_columns = false;
    };
    std::shared_ptr<MapPosition> calculate_nearest_naval_unit_position(const MapPosition& target, int32_t country_id,
                                                                       const PositionList& candidates,
                                                                       const NearestUnitTerms& terms,
                                                                       int32_t maximum_distance);

    // ---- range floods (range_floods.cpp) ----
    // Breadth-first floods over the playable area, trying the neighbours in the order of the adjacency
    // queries. The start is never listed.

    // The cells of the tile kind (1 land, 2 water; cells of kind 3 always) whose cost from the start stays
    // within the range, in the order the flood took them. A cell keeps the cost of the first way that
    // queued it. Entering a cell costs its tile and, unless `ignore_terrain`, its terrain.
    PositionValueList calculate_range_list_from_position(const MapPosition& start, int32_t range, TypeId tile_kind,
                                                         bool ignore_terrain);
    // Value form of that flood over the caller's own storage: reached(p) for every cell it lists, in order.
    template <class Reached>
    void range_flood(FloodWork& work, const MapPosition& start, int32_t range, TypeId tile_kind, bool ignore_terrain,
                     Reached&& reached);
    // Whether that flood (terrain always counted) takes the other position; the start itself always counts.
    bool position_within_range_of_other_position(const MapPosition& position, const MapPosition& other_position,
                                                 int32_t range, TypeId tile_kind);
    // The cells within the strike range of the air unit on the position, in steps, as the edges of the
    // flood's tree (weight the steps). Bad weather on the unit's own cell grounds it unless `ignore_weather`.
    EdgeList calculate_air_fleet_range_list(const MapPosition& position, bool ignore_weather);
    // The same for the anti-air unit on the position; no weather grounds it.
    EdgeList calculate_anti_air_range_list(const MapPosition& position);
    // ---- kept flood orders (range_floods.cpp) ----
    // The floods that read nothing but the map's size and its layers (the strike floods; the range floods
    // over cells of a kind by steps of 1 or by the tiles' movement costs, with or without their terrain's)
    // take the same cells in the same order whenever they start from the same cell on the same terms: each
    // order (the start first) is kept by its start and terms while the map layers and the map's size stay as
    // they are, and a caller walks it as the flood would have taken the cells. An order is shared, so that a
    // walk over it stays whole whatever the calls it makes keep.
    enum class KeptFlood : uint8_t { strike, unit_steps, tile_costs, tile_costs_without_terrain };
    using FloodOrder = std::shared_ptr<const std::vector<MapPosition>>;
    // The kept order of the flood of that kind from the start with that range and variant (a tile kind, a
    // crossing rule), made by flood(take) calling take(p) for every cell taken the first time it is asked;
    // terms beyond what a key holds are flooded every time.
    template <class Flood>
    FloodOrder kept_flood_order(KeptFlood kind, const MapPosition& start, int32_t range, int32_t variant,
                                Flood&& flood);
    // The range flood's cells over cells of the kind by steps of 1, and by the tiles' movement costs (and
    // their terrain's unless ignored), through the work storage given.
    FloodOrder unit_step_flood_order(FloodWork& work, const MapPosition& start, int32_t range, TypeId tile_kind);
    FloodOrder tile_cost_flood_order(FloodWork& work, const MapPosition& start, int32_t range, TypeId tile_kind,
                                     bool ignore_terrain);
    bool queueable_range_tile(int32_t range, TypeId tile_kind, int32_t step_cost, const MapPosition& from,
                              const MapPosition& to, const Map<int32_t>& visited_map,
                              const Map<int32_t>& cost_map) const;
    bool queueable_air_fleet_range_tile(const Unit& unit, int32_t step, const MapPosition& start,
                                        const MapPosition& from, const MapPosition& to,
                                        const Map<int32_t>& distance_map, const Map<int32_t>& visited_map,
                                        bool ignore_weather) const;
    bool queueable_anti_air_range_tile(const Unit& unit, int32_t step, const MapPosition& from, const MapPosition& to,
                                       const Map<int32_t>& distance_map, const Map<int32_t>& visited_map) const;

    // ---- strike ranges (strike_ranges.cpp) ----

    // The cells the unit on the position can strike, in the order the flood took them. Bad weather on its
    // own cell grounds aircraft and carriers (storms also carriers); the worst case halves the range of
    // aircraft wherever weather applies instead.
    PositionValueList calculate_unit_strike_range_list(const MapPosition& position);
    // The same for the unit as if it stood on the position: the flood reads the unit's values, not its cell.
    PositionValueList unit_strike_range_list_from(const Unit& unit, const MapPosition& position);
    PositionValueList calculate_worst_case_air_unit_strike_range_list(const MapPosition& position);
    // The candidates (the caller's own objects) within the unit's strike range by straight distance; a
    // candidate in both lists is listed once.
    PositionList calculate_best_attack_unit_strike_range_list(const MapPosition& position,
                                                              const PositionList* first_candidates,
                                                              const PositionList* second_candidates, bool worst_case);
    bool queable_unit_strike_range_tile(const Unit& unit, int32_t step, const MapPosition& start,
                                        const MapPosition& from, const MapPosition& to, const Map<int32_t>& visited_map,
                                        const Map<int32_t>& distance_map, bool worst_case) const;
    // The unit's strike range from the start after the weather there.
    int32_t effective_strike_range(const Unit& unit, const MapPosition& start, bool worst_case) const;
    // Which coastlines a unit that strikes only its neighbours strikes across: a ship's, a ground unit's, or
    // every one.
    enum class StrikeCrossing : uint8_t { any, by_sea, by_land };
    static StrikeCrossing strike_crossing(const Unit& unit);
    // Value form of the strike floods: cells in the order taken; `taken` may stop the flood by returning
    // false.
    template <class Taken>
    void strike_flood(const Unit& unit, const MapPosition& start, bool worst_case, Taken&& taken);

    // ---- air, anti-air and artillery reach (air_reach.cpp, fire_support_reach.cpp) ----
    // Which units of a kind could strike the position: the scans for one major country, then over the
    // majors at war of the side not to move (enemy) or of the side to move (friendly), 1 to 6. The owner is
    // the country whose units may help without cooperation; "by control" counts every unit the country
    // controls with its plain strike range. Scan order is column by column, each column from the top.

    struct AirReachFlags {
        bool within_spotting_range = false;
        bool with_action_points = false;
        bool intercept_mode = false;
        bool escort_mode = false;
        bool by_control = false;
    };
    bool air_fleet_within_range_of_position(const MapPosition& position, int32_t country_id, int32_t owner,
                                            const AirReachFlags& flags);
    PositionList air_fleet_position_list_within_range_of_position(const MapPosition& position, int32_t country_id,
                                                                  int32_t owner, const AirReachFlags& flags);
    // The owner is the controller of the position's unit (or of its tile); it becomes each enemy major in
    // turn unless intercepting.
    bool enemy_air_fleet_within_range_of_position(const MapPosition& position, const AirReachFlags& flags);
    PositionList enemy_air_fleet_position_list_within_range_of_position(const MapPosition& position,
                                                                        const AirReachFlags& flags);
    // The readiest of them; none when none is ready above 0.
    std::shared_ptr<MapPosition> enemy_air_fleet_position_within_range_of_position(const MapPosition& position,
                                                                                   const AirReachFlags& flags);
    bool friendly_air_fleet_within_range_of_position(const MapPosition& position, int32_t owner,
                                                     const AirReachFlags& flags);
    PositionList friendly_air_fleet_position_list_within_range_of_position(const MapPosition& position, int32_t owner,
                                                                           const AirReachFlags& flags);
    std::shared_ptr<MapPosition> friendly_air_fleet_position_within_range_of_position(const MapPosition& position,
                                                                                      int32_t owner,
                                                                                      const AirReachFlags& flags);
    // Tactical and strategic bombers; a bomber on the position itself counts.
    bool bomber_within_range_of_position(const MapPosition& position, int32_t country_id, int32_t owner,
                                         bool within_spotting_range, bool with_action_points, bool by_control);
    bool enemy_bomber_within_range_of_position(const MapPosition& position, bool within_spotting_range,
                                               bool with_action_points, bool by_control);

    bool anti_air_within_range_of_position(const MapPosition& position, int32_t country_id, int32_t owner,
                                           bool with_action_points, bool by_control);
    PositionList anti_air_position_within_range_of_position(const MapPosition& position, int32_t country_id,
                                                            int32_t owner, bool with_action_points, bool by_control);
    bool enemy_anti_air_within_range_of_position(const MapPosition& position, int32_t owner, bool with_action_points,
                                                 bool by_control);
    std::shared_ptr<MapPosition> enemy_anti_air_position_within_range_of_position(const MapPosition& position,
                                                                                  int32_t owner,
                                                                                  bool with_action_points,
                                                                                  bool by_control);
    PositionList friendly_anti_air_position_list_within_range_of_position(const MapPosition& position, int32_t owner,
                                                                          bool with_action_points, bool by_control);
    bool artillery_within_range_of_position(const MapPosition& position, int32_t country_id, int32_t owner,
                                            bool with_action_points, bool by_control);
    PositionList artillery_position_within_range_of_position(const MapPosition& position, int32_t country_id,
                                                             int32_t owner, bool with_action_points, bool by_control);
    bool enemy_artillery_within_range_of_position(const MapPosition& position, int32_t owner, bool with_action_points,
                                                  bool by_control);
    std::shared_ptr<MapPosition> enemy_artillery_position_within_range_of_position(const MapPosition& position,
                                                                                   int32_t owner,
                                                                                   bool with_action_points,
                                                                                   bool by_control);

    // ---- units within movement reach (units_within_reach.cpp) ----
    // Which units of a kind under one controlling country could move onto the position this turn (or, with
    // strike range, strike it from a cell they could move to). The candidates are met by a flood of the
    // range from the position; each is tried with its own movement range while the position stands empty,
    // with the fog option off. Everything changed for a test is put back on every way out.

    bool units_within_range_of_position(int32_t wanted, const MapPosition& position, int32_t unit_kind,
                                        int32_t control_country, int32_t range, bool with_strike_range);
    // The cell object of the first such unit, or none.
    std::shared_ptr<MapPosition> unit_position_within_range_of_position(const MapPosition& position, int32_t unit_kind,
                                                                        int32_t control_country, int32_t range,
                                                                        bool with_strike_range);
    PositionList unit_position_list_within_range_of_position(const MapPosition& position, int32_t unit_kind,
                                                             int32_t control_country, int32_t range,
                                                             bool with_strike_range);
    // Over the majors of the other side (enemy) or of the side to move, each with its own search radius;
    // `wanted` units must stand under one country.
    bool enemy_units_within_range_of_position(int32_t wanted, const MapPosition& position, int32_t unit_kind,
                                              float range_factor, bool at_war_only, bool with_strike_range);
    bool friendly_units_within_range_of_position(int32_t wanted, const MapPosition& position, int32_t unit_kind,
                                                 float range_factor, bool at_war_only, bool with_strike_range);
    // The readiest enemy unit that can reach the position; none when none is ready above 0.
    std::shared_ptr<MapPosition> enemy_unit_position_within_range_of_position(const MapPosition& position,
                                                                              int32_t unit_kind, float range_factor,
                                                                              bool at_war_only, bool with_strike_range);
    PositionList friendly_unit_position_within_range_of_position(const MapPosition& position, int32_t unit_kind,
                                                                 float range_factor, bool at_war_only,
                                                                 bool with_strike_range);
    // How far the side queries look for units of the kind of the major country.
    int32_t unit_search_radius(int32_t country_id, int32_t unit_kind, float range_factor, bool with_strike_range) const;

    // ---- presence within range (presence_within_range.cpp) ----
    // At least `wanted` units of the side (or of the country by its own id) stand on the cells that a flood
    // of the range over the tile kind takes from the position, the position itself included.

    bool any_axis_units_within_range_of_position(int32_t wanted, const MapPosition& position, TypeId tile_kind,
                                                 int32_t range);
    bool any_allied_units_within_range_of_position(int32_t wanted, const MapPosition& position, TypeId tile_kind,
                                                   int32_t range);
    bool any_country_units_within_range_of_position(int32_t wanted, const MapPosition& position, TypeId tile_kind,
                                                    int32_t range, int32_t country_id);

    // ---- support around attack goals (support_around_goals.cpp) ----

    // A land unit of the side to move could reach the goal, or a free cell next to it.
    bool friendly_units_within_range_of_offensive_goal_position(const MapPosition& goal);
    // Another land unit of the side to move could move onto the unit's cell and onto no other free cell next
    // to the goal, has no plan or an offensive one, and is not next to the goal yet.
    bool friendly_units_within_range_of_current_attack_position(const MapPosition& unit_position,
                                                                const MapPosition& goal);

    // How the reach questions find the units they look at: through the index of units by type and cell
    // (what the game uses), or by the plain scan of the whole map. Both give the same answers in the same
    // order; the plain scan stays for comparison.
    enum class UnitSearch { indexed, plain_scan };
    UnitSearch unit_search = UnitSearch::indexed;
    // Whether a search that only compares land distances with the best so far first asks their floors
    // (land_distance_floors), and a naval distance to a target asked again comes from the flood backwards from
    // it (kept_sea_distance), or every distance floods. Both give the same answers; the floods alone stay for
    // comparison.
    enum class DistanceBounds { floors, floods_only };
    DistanceBounds distance_bounds = DistanceBounds::floors;

protected:
    using UnitMovementCalculations::UnitMovementCalculations;

private:
    // The walk of the two nearest-unit queries, for units of the surface, its connection map and route.
    std::shared_ptr<MapPosition> nearest_unit_position(
        const MapPosition& target, int32_t country_id, const PositionList& candidates, TypeId surface,
        const Map<int32_t>& connection_map, const NearestUnitTerms& terms, int32_t maximum_distance,
        FunctionRef<float(const MapPosition&, const MapPosition&)> route);
    // The search behind land_distance_floors: false when a step costs less than nothing.
    bool search_land_distance_floors(const MapPosition& target, bool terrain_costs, bool allow_neutral_tiles,
                                     DistanceFloors& floors);
    template <class Cell, class Fill, class Step>
    int32_t area_distance(DistanceWork<Cell>& work, const Map<int32_t>& areas, const MapPosition& start,
                          const MapPosition& target, Fill&& fill, Step&& step);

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
    // What a step at sea onto `neighbour`, a tile of that cost, costs the ship search.
    int32_t naval_path_step_cost(int32_t tile_cost, const MapPosition& neighbour, const Unit* unit,
                                 bool zone_of_control_costs) const;
    bool records_path_taking(const MapPosition& start, const MapPosition& cell, const MapPosition& predecessor,
                             bool avoid_friendly_units) const;

    // ---- the reach questions' own helpers ----
    // The edges of the step tree of the air fleet and anti-air floods.
    template <class Queueable>
    EdgeList range_tree(const MapPosition& position, Queueable&& queueable);
    // The cells of the unit's strike flood from the start but the start, in the order taken, from the kept
    // orders.
    PositionValueList kept_strike_range(const Unit& unit, const MapPosition& start, bool worst_case);
    // The strike test with the effective strike range worked out.
    bool strike_step_open(const Unit& unit, int32_t range, const MapPosition& from, const MapPosition& to,
                          const Map<int32_t>& visited_map, const Map<int32_t>& distance_map) const;
    // Whether the sky or the sea on the cell grounds the unit's aircraft.
    bool grounded_by_weather(const Unit& unit, const MapPosition& position) const;
    const Unit& unit_on(const MapPosition& position, const char* query) const;
    // The walk of the scans: visit(p, unit) for every unit of the types in scan order, through the index
    // or by the plain scan of every cell; visit returns false to stop.
    template <class Visit>
    void scan_units(std::initializer_list<int32_t> types, Visit&& visit) const;
    // Whether a unit of the types counts for the position, and the positions of all that do, in scan order.
    template <class Counts>
    bool any_unit_counts(std::initializer_list<int32_t> types, Counts&& counts) const;
    template <class Counts>
    PositionList positions_of_units_that_count(std::initializer_list<int32_t> types, Counts&& counts) const;
    // The distance by which a unit reaches a cell: the steps of the distance walk, but no walk when the
    // cell lies beyond `limit` anyway (the answer is then above it).
    float reach_distance(const MapPosition& from, const MapPosition& to, int32_t limit) const;
    bool air_unit_counts(const Unit& unit, const MapPosition& p, const MapPosition& position, int32_t country_id,
                         int32_t owner, const AirReachFlags& flags) const;
    bool bomber_counts(const Unit& unit, const MapPosition& p, const MapPosition& position, int32_t country_id,
                       int32_t owner, const AirReachFlags& flags) const;
    bool fire_support_counts(const Unit& unit, const MapPosition& p, const MapPosition& position, int32_t country_id,
                             int32_t owner, bool with_action_points, bool by_control) const;
    // The enemy and friendly air fleet queries over their majors: found(c, owner) for each, until it
    // returns true. The owner of the position is replaced by each enemy major unless intercepting.
    template <class Found>
    void for_air_majors(bool enemy, int32_t owner, bool intercept_mode, Found&& found);
    // The side test of every scan without "by control".
    bool side_admits(const Unit& unit, int32_t country_id, int32_t owner, bool with_action_points) const;
    // The majors at war of the other side (enemy) or of the side to move, in id order.
    std::vector<int32_t> side_majors(bool enemy) const;
    // The readiest unit of the lists, the earlier on a tie; none when none is ready above 0.
    std::shared_ptr<MapPosition> readiest_of(const PositionList& positions, float& best);
    // What a core query of the units within reach does with the units that reach the position: on_reach(p)
    // returns whether the query is done.
    template <class OnReach>
    void units_reaching(const MapPosition& position, int32_t unit_kind, int32_t control_country, int32_t range,
                        bool with_strike_range, OnReach&& on_reach);
    bool reach_candidate(const Unit& unit, const MapPosition& p, const MapPosition& position, int32_t unit_kind,
                         int32_t control_country) const;
    bool unit_reaches(Unit& unit, const MapPosition& from, const MapPosition& position, bool with_strike_range);
    bool strikes_from(const Unit& unit, const MapPosition& from, const MapPosition& position);
    // The majors whose units a side query asks about.
    std::vector<int32_t> reach_majors(bool enemy, bool at_war_only) const;
    template <class Counts>
    bool units_present(int32_t wanted, const MapPosition& position, TypeId tile_kind, int32_t range, Counts&& counts);

    FloodWork range_flood_work;
    FloodWork strike_flood_work;
    FloodWork reach_flood_work;
    MovementRange reach_movement;
    std::vector<int32_t> tree_predecessors;
    WorkMap tree_numbers; // the queue number of each cell of the step tree, from 1
    std::vector<std::shared_ptr<MapPosition>> tree_cells;

    BestFirstWork path_search_work;
    bool last_distance_reached_target = false;
    // The kept work of the distance floods (distance_work.h, included by the floods' own source file), made by
    // the first flood.
    struct ReleaseDistanceWork {
        void operator()(DistanceWork<LandDistanceCell>* work) const;
        void operator()(DistanceWork<SeaDistanceCell>* work) const;
        void operator()(DistanceFloorsWork* work) const;
    };
    std::unique_ptr<DistanceWork<LandDistanceCell>, ReleaseDistanceWork> land_distance_work;
    std::unique_ptr<DistanceWork<SeaDistanceCell>, ReleaseDistanceWork> naval_distance_work;
    std::unique_ptr<DistanceFloorsWork, ReleaseDistanceWork> distance_floors_work;
    // The last land areas numbered on the kept facts, without and with neutral ground, and what they were
    // numbered from: the kept facts' version and, without neutral ground, which cells were neutral-held (the
    // control version and the marks; a version that moved with the same marks leaves the areas as they are).
    struct KeptLandAreas {
        bool numbered = false;
        uint64_t facts_version = 0;
        uint64_t control_version = 0;
        std::vector<uint8_t> neutral;
        std::vector<uint8_t> marks; // the marks of the control asked
        std::vector<int32_t> areas;
        // Whether the areas hold for those facts and control (none: neutral ground is part of the areas).
        bool holds(const KeptTileFacts& kept, const KeptTileControl* control, int32_t width, int32_t height);
        void keep(const KeptTileFacts& kept, const KeptTileControl* control, const Map<int32_t>& numbered_areas);
    };
    std::array<KeptLandAreas, 2> kept_land_areas;
    // The naval distances to the last target asked twice in a row (kept_sea_distance): the flood backwards
    // from it, its cells counted where their stamp is the flood's, and what it floods over.
    struct KeptSeaDistances {
        MapPosition target{-1, -1};
        uint64_t areas_version = 0, facts_version = 0, control_version = 0;
        int32_t width = 0, height = 0;
        bool flooding = false; // the flood backwards is under way for this target
        uint32_t stamp = 0;
        std::vector<uint32_t> stamps;
        std::vector<int32_t> distances; // by map index
        std::vector<int32_t> queue;     // the cells counted, by map index, in the order taken
        size_t head = 0;                // the next of them to take
    };
    KeptSeaDistances kept_sea_distances;
    // The naval distance from start to target from the flood backwards from the target, taken further as far as
    // the start; -1 when it does not reach the start, or at the first ask of a target.
    int32_t kept_sea_distance(const MapPosition& start, const MapPosition& target, const KeptTileFacts& kept,
                              const KeptTileControl& control);
    // The kept flood orders (kept_flood_order), for the map layers' version and the map's size they were
    // flooded on, with the number of cells they hold together.
    struct KeptFloodOrders {
        uint64_t layers_version = 0;
        int32_t width = 0, height = 0;
        size_t cells = 0;
        std::unordered_map<uint64_t, FloodOrder> orders;
    };
    KeptFloodOrders kept_flood_orders;
    // The kept orders, emptied first when the map layers or the map's size changed or they grew too large.
    KeptFloodOrders& current_flood_orders();
};

} // namespace qvk
