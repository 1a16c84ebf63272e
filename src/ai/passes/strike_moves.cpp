// What the computer's attack passes share besides their lines: a best attack position's weight as a tag, and
// the move to a tile to strike from with what it met on the way.
#include <cstdio>

#include "model/campaign.h"
#include "rules/game.h"
#include "support/constants.h"
#include "window/animation/animate_combat.h"

namespace qvk {

std::string AnimateCombat::weight_tag(float weight)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(weight));
    return text;
}

// The move itself is the shared step's (with the plan entry left where it is: the passes carry it after
// their strikes). Stand-in until the step reports a contact itself: the contact is foreseen with the
// step's own path and hidden-unit search, and the hidden unit's strike is read off the combat map, which
// counts every combat of the computer's turn on the defender's tile.
AnimateCombat::StrikeMove AnimateCombat::move_to_strike(const MapPosition& from, const MapPosition& to,
                                                        int32_t range_kind)
{
    const Campaign& campaign = *game->campaign;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(from.x, from.y);
    const bool fog = game->options->fog_of_war;
    const PositionList path =
        game->calculate_shortest_unit_movement_path(*unit, from, to, unit_movement_list, fog, ai_turn);
    const MapPosition end = path.is_empty() ? from : *path.last();

    StrikeMove move;
    move.surprised = fog && !path.is_empty() &&
                     (game->adjacent_hidden_unit_position(end, unit->type_id, unit->type_id, 1) ||
                      game->adjacent_hidden_unit_position(end, unit->type_id, TypeIdConstants::land_and_water, 1));
    const int32_t combats_before = game->combat_map.item(end.x, end.y);

    PassStepChoices choices;
    choices.plan_entry = PlanEntryAfterMove::kept;
    choices.wide_surprise_search = true;
    choices.movement_list_kind = range_kind;
    move.end = move_pass_unit(from, to, choices);
    if (!move.end && campaign.unit_map.item(from.x, from.y) == unit) move.end = from;  // no way there: it stayed
    move.hidden_enemy_struck = move.surprised && game->combat_map.item(end.x, end.y) != combats_before;
    return move;
}

// No defensive fire and no second strike. Stand-in for the shared step's own.
void AnimateCombat::strike_once_after_surprise(const MapPosition& end)
{
    const auto target =
        game->calculate_weakest_attackable_enemy_position(end, game->calculate_unit_strike_range_list(end), true);
    if (!target) return;
    draw_combat_line(std::to_string(game->combat_mode), game->campaign->unit_map.item(end.x, end.y)->id);
    animate_unit_combat_and_tile_control_update(end, *target, false, true, false, false, false, false, false);
    animate_replay_list();
    replay_list.wipe_out();
    draw_working_text_to_screen("");
}

} // namespace qvk
