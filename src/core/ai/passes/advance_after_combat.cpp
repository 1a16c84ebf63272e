// After a ground unit has attacked from where it stands it may move on: into an enemy city it can now take,
// towards its offensive's goal or the nearest enemy city; or, standing before its goal with friends behind it
// and no other way in for them, step aside to make room.
#include <memory>

#include "ai/passes/combat_passes.h"
#include "ai/passes/pass_step.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/map_edge.h"
#include "model/tile.h"
#include "rules/engine/unit_off_its_tile.h"
#include "rules/game.h"
#include "support/plan_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using T = TypeIdConstants;
using U = UnitIdConstants;

} // namespace

// The decision falls in two parts. The tile the unit would go to is worked out first, then whether
// it advances, makes room or stays; both kinds of move share the one move call below. A unit must
// stand at the position, since it is used without a check.
void advance_after_combat(Game& game, PassContext& context, PassView& view, const MapPosition& position,
                          bool first_sweep)
{
    Campaign& campaign = *game.campaign;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(position.x, position.y);
    const std::shared_ptr<PlanEvent> plan = campaign.plan_map.item(position.x, position.y);
    // An offensive whose goal list is empty does not count as one, so wherever this flag is true
    // the goal and its tile may be dereferenced.
    const bool offensive = plan && plan->id == PlanIdConstants::offensive && !plan->goal_position_list.is_empty();
    const std::shared_ptr<MapPosition> goal = offensive ? plan->goal_position_list.first() : nullptr;

    context.unit_movement_list = game.calculate_unit_movement_range_list(*unit, position, PositionList());
    std::shared_ptr<MapPosition> destination = game.calculate_capturable_city_position(context.unit_movement_list);
    // Noted before the fallbacks below, so that only a city open to capture sets it, not the
    // plan's goal or the nearest city.
    const bool captured = destination != nullptr;
    if (!destination) destination = goal;
    if (!destination) destination = game.calculate_nearest_city_position(position, true, true, true);
    if (destination) {
        // With the operate list emptied, the search has only the movement range to choose from.
        // From here on the destination is the tile to stop on, no longer the place aimed at.
        context.unit_operate_list.wipe_out();
        destination = game.calculate_position_nearest_desired_destination_position(
            position, *destination, context.unit_movement_list, context.unit_operate_list, 0, 0, 0, false, false, true);
    }
    const Tile* goal_tile = goal ? campaign.tile_map.item(goal->x, goal->y).get() : nullptr;
    const bool moves = destination && !(*destination == position);

    bool advances = false, makes_room = false;
    {
        // Off the map meanwhile, so that it does not count among the friends around.
        const UnitOffItsTile off(game, position);
        auto no_friend_reaches = [&](const MapPosition& tile) {
            for (int32_t kind :
                 {U::corps, U::army, U::commando, U::engineers, U::paratroops, U::tank_group, U::partisans})
                if (game.friendly_units_within_range_of_position(1, tile, kind, 1.0f, true, false)) return false;
            return true;
        };
        // A captured city, a missing plan, or strikes left in the first sweep is reason enough to
        // move. Otherwise only an offensive advances: with the stop more than 1 from the goal, the
        // goal's tile already friendly, or no friend within 1 of the stop. A stop at distance 1
        // from a goal not yet friendly is thus left to a friend who can reach it.
        advances = moves && ((first_sweep && unit->strikes != 0) || captured || !plan ||
                             (offensive && (game.calculate_distance_between_positions(*destination, *goal) > 1.0f ||
                                            game.friendly_tile(*goal_tile) || no_friend_reaches(*destination))));
        // Only a unit with nowhere better to go makes room. In the second sweep, one of strength 8
        // at distance 2 from its goal stays, while one of strength 5 may step aside.
        makes_room = !advances && !moves && offensive &&
                     (unit->strength <= 5 || (first_sweep && unit->strikes == 0) ||
                      game.calculate_distance_between_positions(position, *goal) == 1.0f) &&
                     game.enemy_tile(*goal_tile) &&
                     game.friendly_units_within_range_of_current_attack_position(position, *goal);
    }

    if (makes_room) {
        context.unit_movement_list = game.calculate_unit_movement_range_list(*unit, position, PositionList());
        destination = nullptr;
        for (const std::shared_ptr<MapEdge>& edge : context.unit_movement_list) {
            const MapPosition& tile = *edge->node2;
            if (!(tile == position) && game.friendly_tile(*campaign.tile_map.item(tile.x, tile.y)) &&
                !game.has_unit(tile) && !game.adjacent_units(1, tile, T::land, T::land, true, false)) {
                destination = edge->node2;
                break;
            }
        }
        // With no tile to step to, the unit stays and the extra attack below is skipped too.
        if (!destination) return;
    } else if (!advances) {
        return;
    }

    PassStepChoices choices;
    choices.plan_entry = PlanEntryAfterMove::removed;
    const std::optional<MapPosition> end = move_pass_unit(game, context, view, position, *destination, choices);
    // An empty end means the unit was lost on the way. A contact during the move, the second sweep
    // or a lack of strikes also rules out another attack.
    if (!end || context.last_pass_move.contact || !first_sweep || unit->strikes == 0) return;
    // One more attack from the new tile, whatever strikes are left.
    const std::shared_ptr<MapPosition> target =
        game.calculate_weakest_attackable_enemy_position(*end, game.calculate_unit_strike_range_list(*end), true);
    if (!target) return;
    strike_with_artillery_support(game, context, view, *end, *target, true, {});
    // A unit with 2 strikes left attacks once here and ends with 0. Without a target the return
    // above leaves its strikes as they were.
    unit->set_strikes(0);
}

} // namespace qvk
