// The computer passes' shared step, the move itself: an operational move or a move along the unit's path, each
// recorded and played at once so that the watching player sees it; a hidden enemy met on the way; and what the
// move leaves behind on the plan and waypoint maps.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/morale.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "rules/combat/combat_flags.h"
#include "rules/commits/transport_commit.h"
#include "rules/engine/what_if.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/plan_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

constexpr int32_t operational_move_record = ReplayAction::operational_move;
constexpr TypeId any_kind = TypeIdConstants::land_and_water;

// Where the unit stands, none when it is off the map.
std::optional<MapPosition> position_of(const Campaign& campaign, const Unit& unit)
{
    for (int32_t x = 0; x < campaign.unit_map.width(); ++x)
        for (int32_t y = 0; y < campaign.unit_map.height(); ++y)
            if (campaign.unit_map.item(x, y).get() == &unit) return MapPosition(x, y);
    return std::nullopt;
}

// One move record made and played at once: whether it was played.
bool play_move_record(PassContext& context, PassView& view, const MapPosition& from, const MapPosition& to,
                      int32_t type, int32_t list_kind)
{
    auto record = std::make_shared<ReplayStruct>();
    record->make(std::make_shared<MapPosition>(from), std::make_shared<MapPosition>(to), list_kind, 0, type, 0, {},
                 nullptr, false, false);
    context.replay_list.extend(record);
    const bool played = view.pass_play();
    context.replay_list.wipe_out();
    return played;
}

// The plan entry of the tile left goes with the unit to where it ended (or with the unit, when it was lost),
// or the unit leaves its plan; the route goes with it too where the pass says so.
void after_pass_move(Game& game, const Unit& unit, const MapPosition& from, const std::optional<MapPosition>& end,
                     const PassStepChoices& choices)
{
    Campaign& campaign = *game.campaign;
    const bool moved = !end || !(*end == from);
    if (const std::shared_ptr<PlanEvent> plan = campaign.plan_map.item(from.x, from.y);
        plan && moved && choices.plan_entry == PlanEntryAfterMove::removed) {
        if (choices.before_plan_removal) choices.before_plan_removal(*plan, unit);
        game.remove_entry_from_plan(from);
    }
    if (choices.plan_entry == PlanEntryAfterMove::carried && moved) {
        if (end) campaign.plan_map.put(campaign.plan_map.item(from.x, from.y), end->x, end->y);
        campaign.plan_map.put(nullptr, from.x, from.y);
    }
    if (choices.carries_waypoints && moved) {
        if (end) campaign.waypoint_map.put(campaign.waypoint_map.item(from.x, from.y), end->x, end->y);
        campaign.waypoint_map.put(nullptr, from.x, from.y);
    }
    if (choices.ends_unit_turn && end) {
        const std::shared_ptr<Unit> unit = campaign.unit_map.item(end->x, end->y);
        unit->set_action_points(0);
        unit->set_strikes(0);
    }
}

} // namespace

void shrink_plan_for_unit(PlanEvent& plan, const Unit& unit)
{
    using U = UnitIdConstants;
    using P = PlanIdConstants;
    const bool counted = unit.id != U::hq && unit.id != U::anti_tank && unit.id != U::anti_air &&
                         unit.id != U::artillery && unit.id != U::rockets && unit.id != U::air_fleet &&
                         unit.id != U::tactical_bombers && unit.id != U::strategic_bombers;
    if (counted && (plan.id == P::offensive || plan.id == P::defensive)) --plan.initial_size;
}

std::optional<MapPosition> move_pass_unit(Game& game, PassContext& context, PassView& view, const MapPosition& from,
                                          const MapPosition& destination, const PassStepChoices& choices)
{
    Campaign& campaign = *game.campaign;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(from.x, from.y);
    auto unit_at = [&](const MapPosition& p) { return campaign.unit_map.item(p.x, p.y) == unit; };
    PassMoveReport& last_pass_move = context.last_pass_move;
    last_pass_move = {};

    if (!game.edge_list_has_map_position(context.unit_movement_list, destination)) {
        play_move_record(context, view, from, destination, operational_move_record, 0);
        if (!unit_at(destination)) return std::nullopt; // the replay refused the move
        pay_movement_cost(game, *unit, MovementCostEntry::operational);
        const float morale = unit->morale;
        const int32_t loss =
            game.random_integer(campaign.morale->operational_min_loss, campaign.morale->operational_max_loss);
        unit->set_morale(morale - loss * 0.01f * morale);
        if (choices.hq_attachments == HqAttachments::updated)
            game.clear_hq_attached_unit_list_of_old_unit_position(from, unit->country_id);
        after_pass_move(game, *unit, from, destination, choices);
        if (choices.mpp_text_after_operational_move) view.pass_mpp_shown();
        return destination;
    }

    const bool fog = game.options->fog_of_war;
    const PositionList path = game.calculate_shortest_unit_movement_path(
        *unit, from, destination, context.unit_movement_list, fog, view.pass_in_computer_turn());
    if (path.is_empty()) return std::nullopt;
    MapPosition end = *path.last();

    std::shared_ptr<MapPosition> contact = contact_next_to(game, *unit, end, choices);
    if (!(end == from)) {
        // The replay walks a path of its own, over the range the record names made afresh. Where the pass's
        // range was made on another map (before other units moved), that path can meet a hidden enemy this
        // one does not and stop the unit short: the move ends there, and meets that enemy, looked for on the
        // fog of war as it stood before the move spotted it.
        std::vector<Fog> fog_before = campaign.fog_of_war_map.cells();
        if (!play_move_record(context, view, from, end, ReplayAction::move, choices.movement_list_kind))
            return std::nullopt; // the replay refused the move
        if (!unit_at(end)) {
            const std::optional<MapPosition> stopped = position_of(campaign, *unit);
            if (!stopped) return std::nullopt;
            end = *stopped;
            WhatIf before_the_move(game);
            before_the_move.put_fog_cells(std::move(fog_before));
            contact = contact_next_to(game, *unit, end, choices);
        }
        if (!(end == from) && unit->id != UnitIdConstants::hq && choices.hq_attachments == HqAttachments::updated)
            game.update_hq_attached_unit_list_with_new_unit_position(from, end, unit->country_id);
    }
    last_pass_move.contact = contact != nullptr;
    if (contact) last_pass_move.ambushed = meet_hidden_enemy(game, context, view, end, *contact);
    if (unit_at(end)) attack_after_pass_move(game, context, view, end, choices);

    const std::optional<MapPosition> ended = unit_at(end) ? std::optional<MapPosition>(end) : std::nullopt;
    after_pass_move(game, *unit, from, ended, choices);
    return ended;
}

// A hidden enemy next to where the path ends (the path stops at the first one met), or where the pass asks
// for it, an enemy warship ready to strike.
std::shared_ptr<MapPosition> contact_next_to(Game& game, const Unit& unit, const MapPosition& end,
                                             const PassStepChoices& choices)
{
    std::shared_ptr<MapPosition> contact;
    if (choices.meets_hidden_enemies && game.options->fog_of_war) {
        contact = game.adjacent_hidden_unit_position(end, unit.type_id, unit.type_id, Fog::hidden);
        if (!contact && choices.wide_surprise_search)
            contact = game.adjacent_hidden_unit_position(end, unit.type_id, any_kind, Fog::hidden);
    }
    if (!contact && choices.capital_ship_contact)
        contact = game.adjacent_capital_ship_position(end, TypeIdConstants::water, true, true);
    return contact;
}

// The hidden unit shows itself, and attacks when both sides are at war and it expects to lose no more than
// the unit it surprised.
bool meet_hidden_enemy(Game& game, PassContext& context, PassView& view, const MapPosition& end,
                       const MapPosition& hidden)
{
    const Campaign& campaign = *game.campaign;
    const std::shared_ptr<Unit> enemy = campaign.unit_map.item(hidden.x, hidden.y);
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(end.x, end.y);
    view.pass_contact_shown(hidden, view.pass_text("#SURPRISE_ENEMY_CONTACT="), enemy->country_id);
    if (!unit || !checked_country(campaign, unit->country_id).is_at_war() ||
        !checked_country(campaign, enemy->country_id).is_at_war())
        return false;
    if (game.calculate_estimated_attacker_losses(hidden, end, true, false) >
        game.calculate_estimated_defender_losses(hidden, end, true, false, false))
        return false;
    view.pass_combat(hidden, end, {.hidden_enemy_contact = true});
    view.pass_play();
    context.replay_list.wipe_out();
    return true;
}

} // namespace qvk
