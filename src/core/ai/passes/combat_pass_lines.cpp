// What the computer's attack passes share: the hold-back of units gathering for a build-up, and the walk of
// the units that strike from where they stand.
#include "ai/passes/combat_passes.h"
#include "ai/passes/pass_view.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/plan_ids.h"
#include "support/vorn_delay.h"

namespace qvk {

bool held_back_by_build_up(Game& game, const MapPosition& position)
{
    const PlanEvent* plan = game.campaign->plan_map.item(position.x, position.y).get();
    // The test takes every id between the two bounds as a build-up, so a kind given an id inside
    // that range would be held back too.
    if (!plan || plan->id < PlanIdConstants::build_up_offensive || plan->id > PlanIdConstants::build_up_transport_minor)
        return false;
    // Without a goal there is nothing to measure the reach against, so the unit keeps holding its
    // fire.
    if (plan->goal_position_list.is_empty()) return true;
    return !game.calculate_worst_case_air_unit_strike_range_list(position).has(*plan->goal_position_list.first());
}

void strike_from_where_they_stand(Game& game, PassContext& context, PassView& view, int32_t unit_id,
                                  StrikeFromTile strike)
{
    view.pass_working_line(view.pass_text("#THINKING=") + "...");
    const Campaign& campaign = *game.campaign;
    const PositionValueList& positions = game.sorted_offensive_land_unit_list;
    // The count is read again at each step, and the position is copied out, so it stays the same
    // through all strikes of the unit.
    for (int32_t i = 1; i <= positions.count(); ++i) {
        process_pending_message();
        const MapPosition position = positions.i_th(i);
        // This shared pointer keeps the unit alive when a strike takes it off the map; its strikes
        // and action points are still written afterwards.
        const std::shared_ptr<Unit> unit = campaign.unit_map.item(position.x, position.y);
        // An empty tile fails this cast as well, so the unit can be used without a further test.
        if (!dynamic_cast<const LandUnit*>(unit.get())) continue;
        // A unit of strength 5 sits out, one of strength 6 may strike.
        if (unit->action_points == 0 || unit->strength <= 5 || unit->id != unit_id ||
            checked_country(campaign, unit->country_id).activation != Country::at_war)
            continue;
        if (held_back_by_build_up(game, position)) continue;

        auto target = game.calculate_weakest_attackable_enemy_position(
            position, game.calculate_unit_strike_range_list(position), false);
        while (unit->strikes != 0 && target) {
            // A refusal leaves the loop before anything is spent, so the unit keeps its action
            // points and strikes.
            if (!strike(game, context, view, *unit, position, *target)) break;
            // The loop asks only for strikes, so spending all action points does not stop a second
            // one. A unit with 2 strikes goes to 1, gets a new target, then goes to 0 and stops.
            unit->action_points = 0;
            unit->strikes = unit->strikes >= 2 ? unit->strikes - 1 : 0;
            if (game.has_unit(position) && unit->strikes != 0)
                target = game.calculate_weakest_attackable_enemy_position(
                    position, game.calculate_unit_strike_range_list(position), false);
            else
                unit->strikes = 0;
        }
        // A plan entry belongs to a tile, so it would stay behind on the empty one when the unit
        // is gone.
        if (!game.has_unit(position) && campaign.plan_map.item(position.x, position.y))
            game.remove_entry_from_plan(position);
    }
}

} // namespace qvk
