// One attack on a map position and everything it changes on the map: shown step by step in the player's
// turn, recorded for replay, and in the computer's turn resolved with the strengths put back for its pass.
#include <algorithm>

#include "model/campaign.h"
#include "model/country.h"
#include "model/fortification.h"
#include "model/land_unit.h"
#include "model/losses_struct.h"
#include "model/reinforce_reformation_struct.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/research.h"
#include "model/resource_struct.h"
#include "model/tile.h"
#include "model/transport.h"
#include "model/unit_kinds.h"
#include "rules/commits/attack_commit.h"
#include "rules/engine/unit_off_its_tile.h"
#include "rules/game.h"
#include "sound/sound.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "window/animation/animation_engine.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using R = ResourceIdConstants;

// Air fleets, strategic bombers and carriers get their attack sounds from their callers.
bool sounds_its_own_attack(int32_t kind)
{
    return kind == U::air_fleet || kind == U::strategic_bombers || kind == U::carrier;
}

bool town_or_port(int32_t kind)
{
    return kind == R::port || kind == R::village || kind == R::city || kind == R::capital;
}

std::shared_ptr<MapPosition> copy_of(const MapPosition* p) { return p ? std::make_shared<MapPosition>(*p) : nullptr; }

} // namespace

void AnimationEngine::record_combat(const MapPosition* start, const MapPosition* end, int32_t value_1, int32_t value_2,
                                    int32_t type, std::shared_ptr<Unit> unit)
{
    if (!recording()) return;
    auto record = std::make_shared<ReplayStruct>();
    record->make(copy_of(start), copy_of(end), value_1, value_2, type, 0, {}, std::move(unit),
                 game->attacker_suppression, game->defender_suppression);
    replay_list.extend(record);
}

void AnimationEngine::resolve_combat_strike(const MapPosition& attacker_position, const MapPosition& defender_position,
                                            bool hidden_enemy_contact, bool attack_variant, bool defensive_fire)
{
    game->calculate_and_update_actual_combat_losses_and_values(attacker_position, defender_position,
                                                               hidden_enemy_contact, attack_variant, defensive_fire);
}

void AnimationEngine::show_evaded_damage(const MapPosition& position)
{
    draw_damage_evaded_text_on_map_surface(position.x, position.y);
    draw_map_to_screen();
    wait_milliseconds(2000);
    draw_message_text_to_screen("");
}

// A unit destroyed in combat leaves the map (in the player's turn), counts as a loss of its commanding
// country, and gives its name back to its country's pool, starred when it may be formed again.
void AnimationEngine::destroy_in_combat(const std::shared_ptr<Unit>& unit, const MapPosition& position, bool defender)
{
    if (!ai_turn) game->remove_unit(position);
    record_unit_destroyed_in_combat(*game, *unit, defender);
}

void AnimationEngine::animate_unit_combat_and_tile_control_update(const MapPosition& attacker_position,
                                                                  const MapPosition& defender_position,
                                                                  const CombatFlags& flags)
{
    guarded_window(*this, "animate_unit_combat_and_tile_control_update", [&] {
        Campaign& c = *game->campaign;
        const bool shown = !ai_turn;
        const MapPosition& ap = attacker_position;
        const MapPosition& dp = defender_position;
        const std::shared_ptr<Unit> a = c.unit_map.item(ap.x, ap.y);
        const std::shared_ptr<Unit> d = c.unit_map.item(dp.x, dp.y);
        const std::shared_ptr<Resource> r = c.resource_map.item(dp.x, dp.y);
        const Tile& t = game->tile_at(dp);
        if (!a) throw Failure("no unit attacks from " + std::to_string(ap.x) + "," + std::to_string(ap.y));

        const int32_t strength_a0 = a->strength;
        const bool a_naval = a->type_id == TypeIdConstants::water;
        const std::string a_label = unit_label(*a);
        const int32_t strength_d0 = d ? d->strength : 0;
        const bool d_naval = d && d->type_id == TypeIdConstants::water;
        std::string d_label;
        if (d) {
            const std::string kind = unit_kind_text(d->id);
            const bool transport = d->id == U::transport || d->id == U::amphibious_transport;
            d_label = d->name.empty() ? kind : transport ? d->name + " (" + kind + ")" : d->name + " " + kind;
        }
        const bool resource_counts = (unit_kinds::bombards(a->id) && !d) || (r && r->id != R::fortification);
        const int32_t strength_r0 = r && resource_counts ? r->strength : 0;
        std::string r_label;
        if (r && town_or_port(r->id)) {
            const std::string kind = resource_kind_text(r->id);
            r_label = r->name.empty() ? kind : r->id == R::port ? r->name + " " + resource_kind_text(R::port) : r->name;
        }
        const int32_t type = flags.interceptor_fire           ? ReplayAction::interception
                             : flags.escort_fire              ? ReplayAction::escort
                             : flags.defensive_artillery_fire ? ReplayAction::defensive_artillery
                             : flags.defensive_anti_air_fire  ? ReplayAction::defensive_anti_air
                                                              : ReplayAction::attack;
        auto strike = [&] {
            resolve_combat_strike(ap, dp, flags.hidden_enemy_contact, flags.attack_variant, flags.defensive_fire);
        };
        auto attack_sound = [&](int32_t target_kind) {
            if (sound_effects && !sounds_its_own_attack(a->id)) {
                if (sound) sound->play_attack_sound(a->id, target_kind, *a);
            } else {
                wait_milliseconds(200);
            }
        };
        auto redraw_layers = [&] {
            if (shown) draw_map_layers_on_map_surface();
        };

        if (shown) draw_map_layers_on_map_surface();
        int32_t strength_a1 = strength_a0;
        const bool occupied_resource_strike =
            unit_kinds::bombards(a->id) && d && r && r->id != R::fortification && d->id != U::amphibious_transport;
        if (occupied_resource_strike) {
            {
                // The strike hits the resource alone: its unit stands aside meanwhile.
                const UnitOffItsTile aside(*game, dp);
                if (shown) {
                    draw_target_cursor_on_map_surface(std::nullopt, dp);
                    draw_map_to_screen();
                    wait_milliseconds(500);
                }
                strike();
                record_combat(&ap, &dp, a->strength, r->strength, ReplayAction::attack, nullptr);
                strength_a1 = a->strength;
                a->set_strength(strength_a0);
            }
            if (shown) {
                attack_sound(-1);
                if (r->strength < strength_r0)
                    animate_explosion(dp);
                else
                    wait_milliseconds(200);
                draw_map_layers_on_map_surface();
                draw_map_to_screen();
            }
            const Country& attacker_country = country_record(a->country_id);
            int32_t chance = 0;
            if (attacker_country.research) {
                const Research& research = *attacker_country.research;
                chance = research.initial_bombardment +
                         (research.increment_array.valid_index(3) ? research.increment_array.item(3) : 0) * a->level_1;
            }
            if (!game->random_boolean(chance)) {
                if (recording()) {
                    auto record = std::make_shared<ReplayStruct>();
                    record->make(nullptr, nullptr, 0, 0, ReplayAction::attack, 0, {}, nullptr,
                                 game->attacker_suppression, game->defender_suppression);
                    replay_list.extend(record);
                }
            } else {
                if (shown) {
                    wait_milliseconds(500);
                    draw_target_cursor_on_map_surface(std::nullopt, dp);
                    draw_map_to_screen();
                    wait_milliseconds(200);
                }
                strike();
                record_combat(nullptr, nullptr, strength_a1, d->strength, ReplayAction::attack, d);
                a->set_strength(strength_a0);
                if (shown) attack_sound(d->id == U::sub ? -1 : d->id);
                if (d->strength <= 0) {
                    destroy_in_combat(d, dp, true);
                    redraw_layers();
                }
            }
            if (shown) {
                if (d->strength < strength_d0) {
                    animate_explosion(dp);
                } else {
                    wait_milliseconds(200);
                    if (game->defender_suppression) show_evaded_damage(dp);
                }
            }
        } else {
            if (shown) {
                draw_target_cursor_on_map_surface(std::nullopt, dp);
                draw_map_to_screen();
                wait_milliseconds(200);
            }
            strike();
            record_combat(&ap, &dp, a->strength, d ? d->strength : (r ? r->strength : 0), type, nullptr);
            strength_a1 = a->strength;
            a->set_strength(strength_a0);
            if (shown) {
                if (sound_effects && !flags.defensive_artillery_fire && !sounds_its_own_attack(a->id)) {
                    if (sound) sound->play_attack_sound(a->id, d ? d->id : -1, *a);
                } else if (!sound_effects || sounds_its_own_attack(a->id)) {
                    wait_milliseconds(200);
                }
            }
            if (d && d->strength <= 0) {
                destroy_in_combat(d, dp, true);
                redraw_layers();
            }
            if (shown) {
                const bool hit = d ? d->strength < strength_d0 : (r && r->strength < strength_r0);
                if (hit) {
                    animate_explosion(dp);
                } else {
                    wait_milliseconds(200);
                    if (d && game->defender_suppression) show_evaded_damage(dp);
                }
            }
        }

        if (ai_turn) game->combat_map.put(game->combat_map.item(dp.x, dp.y) + 1, dp.x, dp.y);
        if (shown) {
            draw_map_layers_on_map_surface();
            draw_map_to_screen();
            if (d && !game->has_unit(dp)) wait_milliseconds(200);
            draw_target_cursor_on_map_surface(std::nullopt, ap);
            draw_map_to_screen();
            wait_milliseconds(500);
        }
        a->set_strength(strength_a1);
        if (a->strength <= 0) {
            destroy_in_combat(a, ap, false);
            redraw_layers();
        }
        if (shown) {
            if (a->strength < strength_a0) {
                animate_explosion(ap);
            } else {
                wait_milliseconds(200);
                if (game->attacker_suppression) show_evaded_damage(ap);
            }
            draw_map_layers_on_map_surface();
            draw_map_to_screen();

            // The emptied tile changes hands when a land unit took it.
            const std::shared_ptr<Unit> standing = c.unit_map.item(ap.x, ap.y);
            const auto* land = dynamic_cast<const LandUnit*>(standing.get());
            if (!game->has_unit(dp) && land && land->id != U::artillery && land->id != U::rockets &&
                land->id != U::air_fleet && land->id != U::tactical_bombers && land->id != U::strategic_bombers)
                animate_adjacent_tile_control_after_land_unit_move_on_map_surface(land->control_id, land->country_id,
                                                                                  dp);
            const bool overrun_by_ground =
                land && land->id != U::air_fleet && land->id != U::tactical_bombers && land->id != U::strategic_bombers;
            if (d && !game->has_unit(dp) && r && (r->id == R::fortification || r->id == R::fortress) &&
                overrun_by_ground) {
                const auto* works = dynamic_cast<const Fortification*>(r.get());
                const std::string x = !r->name.empty()       ? r->name
                                      : r->id == R::fortress ? window_text("#FORTRESS=")
                                                             : window_text("#FORTIFICATION=");
                auto blast = [&] {
                    if (sound_effects && sound) sound->play_fortification_destroyed_sound();
                    draw_map_to_screen_from_buffer();
                    wait_milliseconds(250);
                    animate_explosion(dp);
                };
                if (works && works->destroy_on_overrun) {
                    c.resource_map.put(nullptr, dp.x, dp.y);
                    show_splash_message(1500, x + " " + window_text("#DESTROYED_BY_COMBAT="), flag_country(t));
                    a->battle_honours.extend(x + "\t" + year_tag());
                    blast();
                    animate_adjacent_tile_control_after_land_unit_move_on_map_surface(a->control_id, a->country_id, dp);
                    wait_milliseconds(200);
                } else if (r->strength > 0) {
                    r->set_resource_strength(0);
                    show_splash_message(1500, x + " " + window_text("#HEAVILY_DAMAGED_FROM_COMBAT="), flag_country(t));
                    blast();
                }
            }
        }

        // What a bombed resource costs the country that holds it, never more than it has.
        if (r && r->id >= R::port && r->id <= R::capital && (!d || unit_kinds::bombards(a->id))) {
            int32_t value = 0;
            if (c.resource_list.valid_index(r->id + 1) && c.resource_list.i_th(r->id + 1))
                value = c.resource_list.i_th(r->id + 1)->value;
            int32_t loss = (strength_r0 - r->strength) * value;
            Country& holder = *c.country_array.item(t.control_id);
            if (holder.mpp - loss < 0) loss = holder.mpp;
            if (loss > 0) {
                if (shown && (!game->options->fog_of_war || c.fog_of_war_map.item(dp.x, dp.y) == Fog::full_view)) {
                    const std::string name = country_name(t.control_id);
                    const std::string text = game->has_active_minor(t.control_id)
                                                 ? name + " " + window_text("#AND_MINORS=") + " " +
                                                       window_text("#LOSE=") + " " + std::to_string(loss) + " " +
                                                       window_text("#MPP=")
                                                 : name + " " + window_text("#LOSES=") + " " + std::to_string(loss) +
                                                       " " + window_text("#MPP=");
                    show_splash_message(2000, text, t.control_id);
                    draw_map_to_screen();
                }
                holder.set_mpp(holder.mpp - loss);
                draw_mpp_text_to_screen();
            }
        }

        // The turn's loss summary and the honours of the unit that won (in the player's turn, where the
        // destroyed leave the map; the replay writes them for the computer's turn).
        if (!game->has_unit(ap)) {
            losses_summary_list.extend(a_label + " " + window_text(a_naval ? "#SUNK=" : "#DESTROYED=") +
                                       std::to_string(a->country_id));
            if (d && game->has_unit(dp)) d->battle_honours.extend(a_label + "\t" + year_tag());
        }
        if (d && !game->has_unit(dp)) {
            losses_summary_list.extend(d_label + " " + window_text(d_naval ? "#SUNK=" : "#DESTROYED=") +
                                       std::to_string(d->country_id));
            if (game->has_unit(ap)) a->battle_honours.extend(d_label + "\t" + year_tag());
        }
        const bool bombarding =
            a->id == U::artillery || a->id == U::rockets || (a->id >= U::air_fleet && a->id <= U::destroyer);
        if (r && bombarding && town_or_port(r->id) && r->strength < strength_r0) {
            const bool shore = a->id >= U::battleship && a->id <= U::destroyer;
            const std::string line =
                r_label + " " + window_text(shore ? "#DAMAGED_FROM_SHORE_BOMBARDMENT=" : "#DAMAGED_FROM_BOMBING=") +
                std::to_string(flag_country(t));
            if (!losses_summary_list.has(line)) losses_summary_list.extend(line);
        }

        if (ai_turn) {
            if (a->strength != strength_a0) a->set_strength(strength_a0);
            if (d && d->strength != strength_d0) d->set_strength(strength_d0);
            if (r && r->strength != strength_r0 && strength_r0 != 0) r->set_resource_strength(strength_r0);
        }
    });
}

} // namespace qvk
