// The computer passes' shared step, the attacks: a unit strikes from where it stands or where its move ended,
// the enemy artillery in reach firing at it first, each strike recorded and played at once.
#include <memory>
#include <string>

#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "model/replay_struct.h"
#include "rules/combat/combat_flags.h"
#include "rules/engine/what_if.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/constant_texts.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;

// The ground units the enemy artillery fires at before they attack.
bool under_artillery_fire(int32_t unit_id)
{
    return (unit_id >= U::corps && unit_id <= U::paratroops) || unit_id == U::tank_group || unit_id == U::partisans;
}

} // namespace

void draw_combat_line(PassView& view, const std::string& tag, int32_t unit_id)
{
    view.pass_working_line(view.pass_text("#COMBAT=") + "(" + tag +
                           "): " + view.pass_text(unit_type_text_key(unit_id)) + " -> ");
}

void strike_with_artillery_support(Game& game, PassContext& context, PassView& view, const MapPosition& from,
                                   const MapPosition& target, bool attacker_moved, const std::string& tag)
{
    const Campaign& campaign = *game.campaign;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(from.x, from.y);
    const std::shared_ptr<Unit> defender = campaign.unit_map.item(target.x, target.y);
    // The fire and the attack are recorded together and played together; the attack is reckoned with the
    // strengths the fire left, and the strengths of the attacker and the guns are put back before the replay
    // applies both.
    std::shared_ptr<Unit> artillery;
    {
        WhatIf recording(game);
        recording.keep_strength(*unit);
        if (defender && under_artillery_fire(unit->id) &&
            game.enemy_artillery_within_range_of_position(from, defender->control_id, true, false)) {
            const std::shared_ptr<MapPosition> guns =
                game.enemy_artillery_position_within_range_of_position(from, defender->control_id, true, false);
            artillery = guns ? campaign.unit_map.item(guns->x, guns->y) : nullptr;
            if (artillery) {
                recording.keep_strength(*artillery);
                view.pass_combat(*guns, from, {.defensive_fire = true, .defensive_artillery_fire = true});
                const ReplayStruct& fire = *context.replay_list.last();
                unit->set_strength(fire.value_2);
                artillery->set_strength(fire.value_1);
            }
        }
        draw_combat_line(view, tag.empty() ? std::to_string(game.combat_mode) : tag, unit->id);
        // The fire may have cost the attacker its last point, or the guns theirs where they are the target.
        if (unit->strength > 0 && (!defender || defender->strength > 0))
            view.pass_combat(from, target, {.attack_variant = attacker_moved});
    }
    view.pass_play();
    context.replay_list.wipe_out();
    view.pass_working_line("");
    if (artillery) {
        artillery->set_action_points(0);
        artillery->set_strikes(0);
    }
}

void attack_with_artillery_support(Game& game, PassContext& context, PassView& view, const MapPosition& from,
                                   const std::string& tag, const std::shared_ptr<MapPosition>& first_target)
{
    const Campaign& campaign = *game.campaign;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(from.x, from.y);
    if (!unit) return;
    auto weakest = [&] {
        return game.calculate_weakest_attackable_enemy_position(from, game.calculate_unit_strike_range_list(from),
                                                                true);
    };
    std::shared_ptr<MapPosition> target = first_target ? first_target : weakest();
    while (unit->strikes != 0 && target) {
        strike_with_artillery_support(game, context, view, from, *target, true, tag);
        unit->set_strikes(unit->strikes <= 1 ? 0 : unit->strikes - 1);
        if (!game.has_unit(from))
            unit->set_strikes(0); // lost in the attack
        else if (!game.has_unit(*target))
            target = weakest();
    }
}

void strike_after_pass_move(Game& game, PassContext& context, PassView& view, const MapPosition& end)
{
    const std::shared_ptr<Unit> unit = game.campaign->unit_map.item(end.x, end.y);
    if (!unit || !checked_country(*game.campaign, unit->country_id).is_at_war()) return;
    const std::shared_ptr<MapPosition> target =
        game.calculate_weakest_attackable_enemy_position(end, game.calculate_unit_strike_range_list(end), true);
    if (!target) return;
    draw_combat_line(view, std::to_string(game.combat_mode), unit->id);
    view.pass_combat(end, *target, {.attack_variant = true});
    view.pass_play();
    context.replay_list.wipe_out();
    view.pass_working_line("");
}

void attack_after_pass_move(Game& game, PassContext& context, PassView& view, const MapPosition& end,
                            const PassStepChoices& choices)
{
    const std::shared_ptr<Unit> unit = game.campaign->unit_map.item(end.x, end.y);
    if (!unit || (choices.attack_rule && !choices.attack_rule(*unit))) return;
    if (context.last_pass_move.contact) {
        if (!context.last_pass_move.ambushed && choices.strikes_after_contact)
            strike_after_pass_move(game, context, view, end);
    } else if (choices.attacks_after_move && checked_country(*game.campaign, unit->country_id).is_at_war()) {
        attack_with_artillery_support(game, context, view, end, choices.combat_tag);
    }
}

} // namespace qvk
