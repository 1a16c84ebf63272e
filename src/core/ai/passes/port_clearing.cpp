// Room in port for the naval pass: a healthy warship leaves the port a damaged ship heads for, and a loaded
// transport lands its troops (the room beside the port is made by port_room.cpp).
#include "ai/passes/protective_choices.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/resource.h"
#include "model/transport.h"
#include "model/weather.h"
#include "rules/game.h"
#include "support/constant_texts.h"
#include "support/options.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using T = TypeIdConstants;

constexpr int32_t landing_record = ReplayAction::landing;

} // namespace

void ProtectiveMovement::clear_destination_port(const MapPosition& port)
{
    Game& rules = game;
    Campaign& campaign = *rules.campaign;
    if (!rules.edge_list_has_map_position(context.unit_movement_list, port)) return;
    // Only a ship of the side, fit to fight and able to go elsewhere, is sent out.
    const std::shared_ptr<Unit> ship = campaign.unit_map.item(port.x, port.y);
    if (!ship || !rules.friendly_unit(*ship) || ship->action_points == 0 || ship->strength < 8 ||
        ship->id == U::transport || ship->id == U::amphibious_transport)
        return;
    const EdgeList range = rules.calculate_unit_movement_range_list(*ship, port, PositionList());
    const std::shared_ptr<MapPosition> aside = rules.calculate_nearest_unit_bump_position(port, range);
    if (!aside) return;
    context.unit_movement_list = range;
    PassStepChoices choices;
    choices.plan_entry = PlanEntryAfterMove::kept;
    choices.strikes_after_contact = choices.attacks_after_move = true;
    move_pass_unit(game, context, view, port, *aside, choices);
    if (campaign.plan_map.item(port.x, port.y)) rules.remove_entry_from_plan(port);
}

void ProtectiveMovement::unload_transport(const MapPosition& tile, bool port_line)
{
    Game& rules = game;
    const Campaign& campaign = *rules.campaign;
    const auto* transport = dynamic_cast<const Transport*>(campaign.unit_map.item(tile.x, tile.y).get());
    if (!transport || !transport->unit || transport->action_points == 0) return;
    const PositionValueList unload_list = rules.calculate_unit_unload_list(tile, transport->country_id, true, false);
    const Resource* resource = campaign.resource_map.item(tile.x, tile.y).get();
    const int32_t zone = campaign.weather_map.item(tile.x, tile.y);
    const bool iced = rules.options->weather && zone != no_weather_zone &&
                      campaign.weather_zone_list.i_th(zone)->sea == SeaState::ice;
    const bool open_quay = resource && resource->id == ResourceIdConstants::port &&
                           rules.adjacent_empty_tile(tile, T::water, T::land, false) && !iced;

    std::optional<MapPosition> landing;
    if (transport->id == U::transport && open_quay) {
        // A free tile beside the port, of the transport's own country or of an ally at war beside it.
        const Country& own = checked_country(*game.campaign, transport->country_id);
        for (const std::shared_ptr<MapPosition>& q : rules.adjacent_empty_tile_list(tile, T::water, T::land, false)) {
            const Tile& ground = rules.tile_at(*q);
            if (!rules.friendly_tile(ground)) continue;
            if (ground.country_id == transport->country_id ||
                (checked_country(*game.campaign, ground.country_id).is_at_war() && own.is_at_war())) {
                landing = *q;
                break;
            }
        }
    } else if (transport->id == U::amphibious_transport && !unload_list.is_empty() && (!resource || open_quay)) {
        landing = unload_list.first();
    }
    if (!landing) return;

    // Both lines stay hidden when the fog of war hides the transport's tile and the landing from the enemy.
    PassStepChoices line;
    line.key = "#PROTECTIVE_MOVEMENT=";
    line.tag = "(5): ";
    const std::string port_text = pass_thinking_line(game, view, *transport, tile, *landing, tile, line);
    if (!port_text.empty()) {
        view.pass_working_line(
            view.pass_text("#UNLOAD=") + ": " +
            (transport->name.empty() ? view.pass_text(unit_type_text_key(transport->id)) : transport->name));
        if (port_line) view.pass_working_line(port_text);
    }
    auto record = std::make_shared<ReplayStruct>();
    record->make(std::make_shared<MapPosition>(tile), std::make_shared<MapPosition>(*landing), 0, 0, landing_record, 0,
                 {}, nullptr, false, false);
    context.replay_list.extend(record);
    view.pass_play();
    context.replay_list.wipe_out();
}

} // namespace qvk
