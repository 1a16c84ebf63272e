// The movement calculations of the rules object: action points, where a unit may step, how far it gets this
// turn and by which route, operational movement and going ashore.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "rules/engine/flood_work.h"
#include "rules/engine/walk_steps.h"
#include "rules/movement/grid_bounds.h"
#include "rules/movement/movement_cell_facts.h"
#include "rules/movement/movement_range.h"
#include "rules/units/unit_attribute_calculations.h"

namespace qvk {

class Unit;
class LandUnit;
struct MovementFloodWork;
struct OperateFloodWork;

class UnitMovementCalculations : public UnitAttributeCalculations {
public:
    // ---- action points (action_points.cpp) ----

    // The start of a turn: the controlling country's units get their allowance for the turn; every unit on
    // the map loses its per-turn marks, and all action points once the war is decided.
    void calculate_unit_action_points(int32_t control_id) override;
    // The weather option changed in the middle of the turn: the controlling country's units with points left
    // get their allowance anew, except those unloaded this turn.
    void calculate_unit_action_points_after_weather_flag_change(int32_t control_id) override;

    // ---- what lies next to a position (movement_adjacent_queries.cpp; the other forms are the root's) ----

    // A resource of the other side (enemy), or of the side to move, or with `neutral` under neutral control.
    bool adjacent_resource(const MapPosition& position, TypeId medium, bool enemy, bool neutral) const;
    // A unit on a neighbour whose fog of war value is `fog_value`, whoever's it is.
    bool adjacent_hidden_unit(const MapPosition& position, TypeId medium, TypeId kind, Fog fog_value) const;

    // ---- distances ----

    // The steps of a fixed greedy walk over the staggered grid, ignoring terrain, units and connections.
    float calculate_distance_between_positions(const MapPosition& from, const MapPosition& to) const
    {
        return float(walk_steps(from.x, from.y, to.x, to.y));
    }

    // ---- the step test of the movement floods (movement_tile_check.cpp) ----
    // Whether a flood may step from `from` onto its neighbour `to` at `step_cost`, given the points spent so
    // far and the cells queued or taken: surfaces, territory, action points, units and resources in the way,
    // frozen seas, impassable terrain and coastlines. A cell queued or taken before is queued again only by
    // a strictly cheaper route.

    bool queueable_unit_movement_tile(const Unit& unit, int32_t step_cost, const MapPosition& from,
                                      const MapPosition& to, const Map<int32_t>& points_map,
                                      const Map<int32_t>& visited_map) const;
    // The same with the sides exchanged: the flood of a unit of the side not to move, as the side to move
    // estimates it.
    bool queueable_unit_movement_tile_for_ai_enemy_units(const Unit& unit, int32_t step_cost, const MapPosition& from,
                                                         const MapPosition& to, const Map<int32_t>& points_map,
                                                         const Map<int32_t>& visited_map) const;
    // The rules of ships, whatever the unit, and optionally keeping clear of cells next to the enemy's
    // resources or next to the enemy's ships.
    bool queueable_unit_movement_tile_for_naval_units(const Unit& unit, int32_t step_cost, const MapPosition& from,
                                                      const MapPosition& to, const Map<int32_t>& points_map,
                                                      const Map<int32_t>& visited_map, bool avoid_enemy_resources,
                                                      bool avoid_enemy_ships) const;

    // ---- movement ranges (movement_ranges.cpp) ----
    // Every cell the unit can reach this turn from `start`, in the order the flood took them, with the cell
    // each was reached from and the points spent; a cell reached again by a cheaper route is listed again.
    // Pre-marked cells are left alone. The value forms fill `range` (kept storage); the list forms make the
    // shared list that the window and the stored lists keep.

    void unit_movement_range(const Unit& unit, const MapPosition& start, std::span<const MapPosition> pre_marked,
                             MovementRange& range);
    EdgeList calculate_unit_movement_range_list(const Unit& unit, const MapPosition& start,
                                                const PositionList& pre_marked);
    // A unit of the side not to move, as the computer of the side to move estimates it: the sides exchanged
    // in the step test, the zones of control and the drop tiles, and no weather charges.
    void unit_movement_range_for_ai_enemy_units(const Unit& unit, const MapPosition& start,
                                                std::span<const MapPosition> pre_marked, MovementRange& range);
    EdgeList calculate_unit_movement_range_list_for_ai_enemy_units(const Unit& unit, const MapPosition& start,
                                                                   const PositionList& pre_marked);
    // Ships as the computer moves them: tile costs and zones of control only, every cell taken listed.
    void unit_movement_range_for_ai_naval_units(const Unit& unit, const MapPosition& start, bool avoid_enemy_resources,
                                                bool avoid_enemy_ships, MovementRange& range);
    EdgeList calculate_unit_movement_range_list_for_ai_naval_units(const Unit& unit, const MapPosition& start,
                                                                   bool avoid_enemy_resources, bool avoid_enemy_ships);
    // The shared list of a range in values.
    static EdgeList edge_list_of(const MovementRange& range);

    // ---- movement paths (movement_paths.cpp) ----
    // The cells a unit walks from the start of an edge list to a cell of it, read back through the first edge
    // of each cell. A target or a step of the way without an edge gives an empty path: there is no route.

    PositionList calculate_shortest_path(const MapPosition& start, const MapPosition& target, const EdgeList& edges);
    // Cut before the first cell whose recorded cost exceeds the range.
    PositionList calculate_shortest_path_restricted_by_weighted_range(const MapPosition& start,
                                                                      const MapPosition& target, const EdgeList& edges,
                                                                      int32_t range);
    // Cut at a contact with a hidden unit, or for a submarine (silent, or under the computer) before enemy
    // ships at the end and after a hidden destroyer next to the way.
    PositionList calculate_shortest_unit_movement_path(const Unit& unit, const MapPosition& start,
                                                       const MapPosition& target, const EdgeList& edges,
                                                       bool stop_at_hidden_units, bool computer_turn);
    // The same cuts over a route given cell by cell; without the hidden-unit stop it ends at the target.
    PositionList calculate_shortest_unit_controlled_movement_path(const Unit& unit, const MapPosition& start,
                                                                  const MapPosition& target,
                                                                  const PositionList& positions,
                                                                  bool stop_at_hidden_units, bool computer_turn);
    // Towards the cell of the list nearest the goal, cut at hidden units, where the action points run out, at
    // territory a land unit may not enter and before the first enemy unit.
    PositionList calculate_shortest_unit_movement_path_restricted_by_action_points(const Unit& unit,
                                                                                   const MapPosition& start,
                                                                                   const MapPosition& goal,
                                                                                   const EdgeList& edges,
                                                                                   bool stop_at_hidden_units);
    // The value forms over a range in values.
    std::vector<MapPosition> shortest_path(const MapPosition& start, const MapPosition& target,
                                           const MovementRange& range) const;
    std::vector<MapPosition> shortest_unit_movement_path(const Unit& unit, const MapPosition& start,
                                                         const MapPosition& target, const MovementRange& range,
                                                         bool stop_at_hidden_units, bool computer_turn) const;
    std::vector<MapPosition> shortest_path_restricted_by_weighted_range(const MapPosition& start,
                                                                        const MapPosition& target,
                                                                        const MovementRange& range,
                                                                        int32_t limit) const;
    std::vector<MapPosition> shortest_unit_movement_path_restricted_by_action_points(const Unit& unit,
                                                                                     const MapPosition& start,
                                                                                     const MapPosition& goal,
                                                                                     const MovementRange& range,
                                                                                     bool stop_at_hidden_units) const;

    // ---- operational movement (operate_lists.cpp) ----

    // Where the land or air unit at the position may go by operational movement: the free villages, cities,
    // capitals and fortresses its side's territory (and railways, when the campaign asks for them) connects
    // it to, and the free cells next to them; air units also such places elsewhere on their side's ground.
    PositionValueList calculate_unit_operate_list(const MapPosition& position);
    // The list for a unit a script puts on the map: every connection resource reached counts, whatever its
    // strength, and impassable terrain next to one does not matter.
    PositionValueList calculate_unit_event_operate_list(const MapPosition& position);
    // Either list (with `event_rules` the script's) in the rules object's kept storage, good until the next
    // list: for callers that read it at once.
    const PositionValueList& operate_places(const MapPosition& position, bool event_rules);
    // Whether the operational flood may take in `to` from `from`.
    bool queable_unit_operate_tile(const LandUnit& unit, const MapPosition& from, const MapPosition& to,
                                   const Map<int32_t>& visited_map) const;

    // ---- going ashore (unload_list.cpp) ----

    // The neighbours of the position where a unit of the country may land from a transport; with
    // `empty_only` only cells without a unit, with `skip_territory` whoever's territory it is.
    PositionValueList calculate_unit_unload_list(const MapPosition& position, int32_t country_id, bool empty_only,
                                                 bool skip_territory);

protected:
    using UnitAttributeCalculations::UnitAttributeCalculations;

    // Entering the cell costs the zone-of-control entry: two hostile units of the mover's surface next to it,
    // hostile meaning of the side not to move with `count_enemy_units`, of the side to move without.
    int32_t zone_of_control_charge(const Unit& unit, const MapPosition& to, bool count_enemy_units) const;

    // The facts of the movement floods and the path searches about a cell (movement_cell_facts.h).
    // The tile of a cell read through the flood's layers; a cell without one fails.
    const Tile& tile_in(const CellLayers& layers, const MapPosition& position) const
    {
        const Tile* tile = layers.item(campaign->tile_map, position).get();
        if (!tile) fail_for_missing_tile(position.x, position.y);
        return *tile;
    }
    // The tile's surface and the sides its shape flags open.
    void fill_shape_facts(const Tile& tile, CellFacts& facts) const { take_shape_facts(tile, *crossing_exits, facts); }

    const CrossingExitTable* crossing_exits = &crossing_exit_table();

private:
    // The unit's allowance for a turn, by its supply and, for amphibious transports, research.
    int32_t unit_action_point_allowance(const Unit& unit) const;

    // Which side's view a movement flood takes.
    enum class FloodSides { own, exchanged };
    // What a movement flood asks at every cell, answered once a flood, and the rules of the cell entered for
    // the flood's mover (movement_flood_rules.h, included by the floods' and the step tests' source files).
    class FloodRules;
    bool single_step_allowed(const Mover& mover, int32_t step_cost, const MapPosition& from, const MapPosition& to,
                             const Map<int32_t>& points_map, const Map<int32_t>& visited_map, FloodSides sides) const;
    static bool step_allowed(const Unit& unit, bool water_rules, int32_t step_cost, const MapPosition& from,
                             const MapPosition& to, const CellFacts& from_facts, const CellFacts& to_facts,
                             const Map<int32_t>& points_map, const Map<int32_t>& visited_map);
    void movement_range(const Unit& unit, const MapPosition& start, std::span<const MapPosition> pre_marked,
                        FloodSides sides, MovementRange& range);
    const PositionValueList& operate_list(const MapPosition& position, bool event_rules);
    bool cooperation_admits(const Unit& unit, const Tile& tile) const;

    // The cuts of the paths, over cells in walking order.
    const MovementRange& range_of(const EdgeList& edges);
    std::vector<MapPosition> read_back(const MapPosition& start, const MapPosition& target,
                                       const MovementRange& range) const;
    void cut_above_weight(std::vector<MapPosition>& path, const MovementRange& range, float limit) const;
    bool hidden_contact(const Unit& unit, const MapPosition& position) const;
    bool submarine_rules_apply(const Unit& unit, bool stop_at_hidden_units, bool computer_turn) const;
    void apply_submarine_rules(std::vector<MapPosition>& path) const;
    // Keeps the path up to the first cell next to a hidden unit (when asked) or equal to `stop_after`.
    void stop_at_hidden_contact(const Unit& unit, std::vector<MapPosition>& path, bool stop_at_hidden_units,
                                const MapPosition* stop_after) const;

    // The kept storage of the movement floods (movement_flood.h, included by the floods' own source file),
    // made by the first flood.
    struct ReleaseFloodWork {
        void operator()(MovementFloodWork* work) const;
    };
    std::unique_ptr<MovementFloodWork, ReleaseFloodWork> movement_flood_work;
    // The kept storage of the operate lists (operate_flood.h, included by their own source file), made by the
    // first list.
    struct ReleaseOperateWork {
        void operator()(OperateFloodWork* work) const;
    };
    std::unique_ptr<OperateFloodWork, ReleaseOperateWork> operate_flood_work;
    MovementRange path_range;   // an edge list read in for a path
    MovementRange listed_range; // the range a shared edge list is made from (its storage kept from list to list)
};

} // namespace qvk
