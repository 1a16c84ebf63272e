// Room for a landing: the transports' passes move their own units off the tile a transport is to stop on and
// off the beach it lands on, each to the nearest free tile of its range (the quay beside a port: port_room.cpp).
#include "ai/passes/landing_unit_kinds.h"
#include "ai/passes/pass_step.h"
#include "ai/passes/transport.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/unit_kinds.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"

namespace qvk {

void clear_stop_tile(Game& game, PassContext& context, PassView& view, const MapPosition& stop)
{
    Campaign& campaign = *game.campaign;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(stop.x, stop.y);
    if (!unit || unit->action_points == 0 || unit_kinds::is_transport(unit->id) ||
        !game.edge_list_has_map_position(context.unit_movement_list, stop))
        return;
    const std::optional<MapPosition> aside = nearest_bump_tile(game, stop);
    if (!aside) return;
    // The unit moves over its own range; the transport keeps its own for its approach.
    const EdgeList transport_range = context.unit_movement_list;
    context.unit_movement_list = game.calculate_unit_movement_range_list(*unit, stop, PositionList());
    PassStepChoices choices;
    choices.plan_entry = PlanEntryAfterMove::kept;
    choices.strikes_after_contact = true;
    const std::optional<MapPosition> end = move_pass_unit(game, context, view, stop, *aside, choices);
    context.unit_movement_list = transport_range;
    if (end && !context.last_pass_move.contact) strike_after_pass_move(game, context, view, *end);
    if (campaign.plan_map.item(stop.x, stop.y)) game.remove_entry_from_plan(stop);
}

void clear_landing_tile(Game& game, PassContext& context, PassView& view, const MapPosition& tile)
{
    Campaign& campaign = *game.campaign;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(tile.x, tile.y);
    context.unit_movement_list = game.calculate_unit_movement_range_list(*unit, tile, PositionList());
    if (const std::shared_ptr<MapPosition> aside =
            game.calculate_nearest_unit_bump_position(tile, context.unit_movement_list)) {
        PassStepChoices choices;
        choices.plan_entry = PlanEntryAfterMove::kept;
        choices.strikes_after_contact = landing_kinds::attacks_after_move(unit->id);
        const std::optional<MapPosition> end = move_pass_unit(game, context, view, tile, *aside, choices);
        // Fighting units of a country at war attack from where they made room, with the artillery's support.
        if (end && !context.last_pass_move.contact &&
            checked_country(campaign, unit->country_id).activation == Country::at_war &&
            landing_kinds::attacks_after_move(unit->id) && !unit_kinds::is_aircraft(unit->id))
            attack_with_artillery_support(game, context, view, *end);
    }
    // The unit leaves its plan, whether it could make room or not.
    if (campaign.plan_map.item(tile.x, tile.y)) game.remove_entry_from_plan(tile);
}

} // namespace qvk
