// Room for a landing: the transports' passes move their own units off the tile a transport is to stop on and
// off the beach it lands on, each to the nearest free tile of its range (the quay beside a port: port_room.cpp).
#include "ai/passes/landing_unit_kinds.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/unit_kinds.h"
#include "rules/game.h"
#include "window/animation/animate_transport.h"

namespace qvk {

void AnimateTransport::clear_stop_tile(const MapPosition& stop)
{
    Campaign& campaign = *game->campaign;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(stop.x, stop.y);
    if (!unit || unit->action_points == 0 || unit_kinds::is_transport(unit->id) ||
        !game->edge_list_has_map_position(unit_movement_list, stop))
        return;
    const std::optional<MapPosition> aside = nearest_bump_tile(stop);
    if (!aside) return;
    // The unit moves over its own range; the transport keeps its own for its approach.
    const EdgeList transport_range = unit_movement_list;
    unit_movement_list = game->calculate_unit_movement_range_list(*unit, stop, PositionList());
    PassStepChoices choices;
    choices.plan_entry = PlanEntryAfterMove::kept;
    choices.strikes_after_contact = true;
    const std::optional<MapPosition> end = move_pass_unit(stop, *aside, choices);
    unit_movement_list = transport_range;
    if (end && !pass_context.last_pass_move.contact) strike_after_pass_move(*end);
    if (campaign.plan_map.item(stop.x, stop.y)) game->remove_entry_from_plan(stop);
}

void AnimateTransport::clear_landing_tile(const MapPosition& tile)
{
    Campaign& campaign = *game->campaign;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(tile.x, tile.y);
    unit_movement_list = game->calculate_unit_movement_range_list(*unit, tile, PositionList());
    if (const std::shared_ptr<MapPosition> aside =
            game->calculate_nearest_unit_bump_position(tile, unit_movement_list)) {
        PassStepChoices choices;
        choices.plan_entry = PlanEntryAfterMove::kept;
        choices.strikes_after_contact = landing_kinds::attacks_after_move(unit->id);
        const std::optional<MapPosition> end = move_pass_unit(tile, *aside, choices);
        // Fighting units of a country at war attack from where they made room, with the artillery's support.
        if (end && !pass_context.last_pass_move.contact &&
            country_record(unit->country_id).activation == Country::at_war &&
            landing_kinds::attacks_after_move(unit->id) && !unit_kinds::is_aircraft(unit->id))
            attack_with_artillery_support(*end);
    }
    // The unit leaves its plan, whether it could make room or not.
    if (campaign.plan_map.item(tile.x, tile.y)) game->remove_entry_from_plan(tile);
}

} // namespace qvk
