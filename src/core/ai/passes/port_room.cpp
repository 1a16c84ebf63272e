// Room beside a port for a landing: when every land tile by the port is taken, an own unit there steps aside
// to the nearest free tile of its range. The transports' unloading pass and the ships' protective pass share
// it; they differ only in who fights from the new tile.
#include "ai/passes/landing_unit_kinds.h"
#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "ai/passes/transport.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/unit_kinds.h"
#include "model/weather.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/options.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {

namespace {

using TileKind = TypeIdConstants;

} // namespace

void make_room_for_unloading(Game& game, PassContext& context, PassView& view, const MapPosition& port,
                             const RoomMakersFight& fight)
{
    Campaign& campaign = *game.campaign;
    if (game.adjacent_empty_tile(port, TileKind::water, TileKind::land, false)) return;
    const PositionList beside = game.adjacent_units(1, port, TileKind::water, TileKind::land, false, true)
                                    ? game.adjacent_unit_list(port, TileKind::water, TileKind::land, false, true)
                                    : PositionList();
    for (const std::shared_ptr<MapPosition>& at : beside) {
        const MapPosition p = *at;
        const std::shared_ptr<Unit> unit = campaign.unit_map.item(p.x, p.y);
        if (!unit || !game.friendly_unit(*unit) || unit->action_points == 0) continue;
        context.unit_movement_list = game.calculate_unit_movement_range_list(*unit, p, PositionList());
        const std::shared_ptr<MapPosition> aside =
            game.calculate_nearest_unit_bump_position(p, context.unit_movement_list);
        if (!aside) continue;
        const bool flies = unit_kinds::is_aircraft(unit->id);
        if (flies && air_unit_grounded(game, p)) continue;

        // Stepping aside is no move the unit's HQ hears of: its list keeps the tile the unit left.
        if (flies) {
            // An aircraft only changes its base: it has no path over the ground, meets no hidden enemy and
            // never strikes.
            move_directly(game, context, view, p, *aside, HqAttachments::left);
        } else {
            PassStepChoices choices;
            choices.hq_attachments = HqAttachments::left;
            choices.plan_entry = PlanEntryAfterMove::kept;
            choices.strikes_after_contact = true;
            choices.attack_rule = [&fight](const Unit& mover) { return fight.strikes_after_contact(mover.id); };
            const std::optional<MapPosition> end = move_pass_unit(game, context, view, p, *aside, choices);
            if (end && !context.last_pass_move.contact && fight.attacks_after_move(unit->id) &&
                checked_country(campaign, unit->country_id).activation == Country::at_war)
                attack_with_artillery_support(game, context, view, *end);
        }
        if (campaign.plan_map.item(p.x, p.y)) game.remove_entry_from_plan(p);
        return;
    }
}

bool air_unit_grounded(const Game& game, const MapPosition& p)
{
    const Campaign& campaign = *game.campaign;
    if (!campaign.rebasing) return true;
    if (!game.options->weather) return false;
    const int32_t zone = campaign.weather_map.item(p.x, p.y);
    if (zone == no_weather_zone) return false;
    const Sky sky = campaign.weather_zone_list.i_th(zone)->secondary;
    return sky == Sky::rain_fog || sky == Sky::snow || sky == Sky::sandstorms;
}

void move_directly(Game& game, PassContext& context, PassView& view, const MapPosition& from,
                   const MapPosition& destination, HqAttachments hq_attachments)
{
    const std::shared_ptr<Unit> unit = game.campaign->unit_map.item(from.x, from.y);
    auto record = std::make_shared<ReplayStruct>();
    record->make(std::make_shared<MapPosition>(from), std::make_shared<MapPosition>(destination), 0, 0,
                 ReplayAction::move, 0, {}, nullptr, false, false);
    context.replay_list.extend(record);
    view.pass_play();
    context.replay_list.wipe_out();
    if (hq_attachments == HqAttachments::updated && unit->id != UnitIdConstants::hq &&
        game.campaign->unit_map.item(destination.x, destination.y) == unit)
        game.update_hq_attached_unit_list_with_new_unit_position(from, destination, unit->country_id);
}

} // namespace qvk
