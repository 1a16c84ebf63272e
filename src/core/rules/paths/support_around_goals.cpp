// Friendly support around attack goals: whether land units of the side to move could close in on a goal,
// asked by the computer's offensive plans. Only movement counts, never strike range.
#include "events/plan_event.h"
#include "rules/paths/path_and_range_calculations.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

using TileKind = TypeIdConstants;

namespace {

using U = UnitIdConstants;

constexpr int32_t offensive_plan = 8;
constexpr int offensive_goal_kinds[] = {U::corps,      U::army,       U::commando, U::engineers,
                                        U::paratroops, U::tank_group, U::partisans};
constexpr int current_attack_kinds[] = {U::corps, U::army, U::engineers, U::paratroops, U::tank_group, U::partisans};

} // namespace

bool PathAndRangeCalculations::friendly_units_within_range_of_offensive_goal_position(const MapPosition& goal)
{
    return guarded_engine("friendly_units_within_range_of_offensive_goal_position", [&] {
        auto reached = [&](const MapPosition& t) {
            for (int kind : offensive_goal_kinds)
                if (friendly_units_within_range_of_position(1, t, kind, 1.0f, true, false)) return true;
            return false;
        };
        if (reached(goal)) return true;
        for (const auto& t : adjacent_empty_tile_list(goal, TileKind::land, TileKind::land, false))
            if (reached(*t)) return true;
        return false;
    });
}

bool PathAndRangeCalculations::friendly_units_within_range_of_current_attack_position(const MapPosition& unit_position,
                                                                                      const MapPosition& goal)
{
    return guarded_engine("friendly_units_within_range_of_current_attack_position", [&] {
        // The free cells next to the goal but the unit's own.
        PositionValueList free_cells;
        if (adjacent_empty_tile(goal, TileKind::land, TileKind::land, false))
            for (const auto& t : adjacent_empty_tile_list(goal, TileKind::land, TileKind::land, false))
                free_cells.extend(*t);
        free_cells.prune(unit_position);

        auto values_of = [](const PositionList& list) {
            PositionValueList values;
            for (const auto& p : list) values.extend(*p);
            return values;
        };
        for (int kind : current_attack_kinds) {
            if (!friendly_units_within_range_of_position(1, unit_position, kind, 1.0f, true, false)) continue;
            PositionValueList only_here =
                values_of(friendly_unit_position_within_range_of_position(unit_position, kind, 1.0f, true, false));
            // Keep the units that can reach the unit's cell and none of the other free cells.
            for (const MapPosition& t : free_cells) {
                if (!friendly_units_within_range_of_position(1, t, kind, 1.0f, true, false)) continue;
                for (const auto& q : friendly_unit_position_within_range_of_position(t, kind, 1.0f, true, false))
                    only_here.prune(*q);
            }
            // Units of another plan than an offensive one stay where their plan wants them.
            PositionValueList free_to_join;
            for (const MapPosition& q : only_here) {
                const PlanEvent* plan = campaign->plan_map.item(q.x, q.y).get();
                if (!plan || plan->id == offensive_plan) free_to_join.extend(q);
            }
            for (const MapPosition& q : free_to_join)
                if (calculate_distance_between_positions(goal, q) != 1.0f) return true;
        }
        return false;
    });
}

} // namespace qvk
