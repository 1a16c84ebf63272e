// One attack on a map position as the window shows it: the core resolves it and changes the map
// (rules/commits/combat_commit.h), the engine draws, plays and waits as the core tells it.
#include "model/unit.h"
#include "rules/commits/combat_commit.h"
#include "rules/game.h"
#include "sound/sound.h"
#include "window/animation/animation_engine.h"

namespace qvk {

void AnimationEngine::animate_unit_combat_and_tile_control_update(const MapPosition& attacker_position,
                                                                  const MapPosition& defender_position,
                                                                  const CombatFlags& flags)
{
    guarded_window(*this, "animate_unit_combat_and_tile_control_update",
                   [&] { commit_unit_combat(*game, attacker_position, defender_position, flags, *this); });
}

void AnimationEngine::show_evaded_damage(const MapPosition& position)
{
    draw_damage_evaded_text_on_map_surface(position.x, position.y);
    draw_map_to_screen();
    wait_milliseconds(2000);
    draw_message_text_to_screen("");
}

// ---- the attack's view ----

void AnimationEngine::combat_strike(const MapPosition& attacker, const MapPosition& defender, const CombatFlags& flags)
{
    game->calculate_and_update_actual_combat_losses_and_values(attacker, defender, flags.hidden_enemy_contact,
                                                               flags.attack_variant, flags.defensive_fire);
}

void AnimationEngine::combat_cursor(const MapPosition& p)
{
    draw_target_cursor_on_map_surface(std::nullopt, p);
    draw_map_to_screen();
}

void AnimationEngine::combat_attack_sound(const Unit& attacker, int32_t defender_kind)
{
    if (sound) sound->play_attack_sound(attacker.id, defender_kind, attacker);
}

void AnimationEngine::combat_fortification_sound()
{
    if (sound) sound->play_fortification_destroyed_sound();
}

} // namespace qvk
