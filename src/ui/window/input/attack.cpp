// An attack with the left button on the tile the target cursor shows: the enemy's defensive fire comes
// first (artillery against land attackers, anti-air or interceptors against aircraft and carriers, escorts
// meeting the interceptors, a submarine diving away), then the attack; afterwards the attacker keeps its
// selection for another strike, or its turn ends.
#include "model/air_fleet.h"
#include "model/campaign.h"
#include "model/map_edge.h"
#include "model/replay_actions.h"
#include "model/resource.h"
#include "model/unit_kinds.h"
#include "rules/commits/attack_commit.h"
#include "rules/commits/move_commit.h"
#include "sound/sound.h"
#include "support/country_ids.h"
#include "support/options.h"
#include "support/unit_ids.h"
#include "support/vorn_delay.h"
#include "window/main_window.h"

namespace qvk {

using U = UnitIdConstants;

// Plays one attack through in a fixed order: cost, reveal, defensive fire, a possible dive, the
// strike, then the selection. Before a defending gun or fighter acts, react commits its reaction
// and shows it highlighted. Fights along the way can destroy units, so later stages ask the map
// again through still_there and defender_there, while anti_air_fired and intercepted carry forward
// what has already happened. The attack case, set at the start, decides which stages run.
void MainWindow::react(const MapPosition& p)
{
    commit_defensive_reaction(*game, p);
    draw_map_layers_on_map_surface();
    draw_unit_selection_highlight_on_map_surface(p);
    draw_map_to_screen();
}

// Both units are held by shared pointers for the whole routine, so their country and strength can
// still be read after a fight has taken them off the map. The keys and the pointer's x and y serve
// only the mouse calls at the end.
void MainWindow::attack_with_selected_unit(int keys, int x, int y, const MapPosition& target)
{
    Campaign& campaign = *game->campaign;
    const Options& options = *game->options;
    const bool moved = unit_moved;
    // A unit that has moved strikes from its new tile; last_unit_position_selected still names the
    // tile it left.
    const MapPosition from = moved && unit_moved_to_position ? *unit_moved_to_position : last_unit_position_selected;
    const std::shared_ptr<Unit> attacker = campaign.unit_map.item(from.x, from.y);
    const std::shared_ptr<Unit> defender = campaign.unit_map.item(target.x, target.y);
    // Leaves before anything is paid, revealed or drawn when the starting tile is empty.
    if (!attacker) return;
    const int32_t attacker_id = attacker->id;
    const bool against_unit = defender != nullptr;
    // 1 is moved against a unit, 2 moved against a tile without one, 3 and 4 the same without a
    // move. A unit that stayed put and strikes an empty tile gets 4, so without_move is true.
    const int32_t attack_case = moved ? (against_unit ? 1 : 2) : (against_unit ? 3 : 4);
    const bool without_move = attack_case >= 3;
    // The attacker and the defender, if there was one, stand where they stood with strength left: the
    // reactions may have destroyed either (guns that are the target fall to their own fire, as may the
    // anti-air that is).
    auto still_there = [&] { return campaign.unit_map.item(from.x, from.y) == attacker && attacker->strength > 0; };
    // No defender counts as in place, so an attack on an empty tile goes on. The pointers are
    // compared, so a different unit on the tile does not pass for the old one.
    auto defender_there = [&] {
        return !defender || (campaign.unit_map.item(target.x, target.y) == defender && defender->strength > 0);
    };
    auto splash = [&](const char* key, int32_t delay, int32_t country_id) {
        show_splash_message(delay, localized_text(key), country_id);
        draw_map_to_screen();
    };

    change_cursor_to_default();
    // The cost of an attack from where the unit stands.
    if (without_move) pay_for_attack_from_where_it_stands(*game, *attacker);
    // A hidden target comes out.
    if ((attack_case == 1 || attack_case == 3) && reveal_hidden_unit(*game, target)) {
        // The layers are drawn again to include the revealed unit, and the target cursor is added
        // in the buffer before the screen gets both at once.
        draw_map_layers_on_map_surface();
        draw_map_surface_to_buffer();
        draw_target_cursor_to_buffer(target);
        draw_map_to_screen_from_buffer();
    }
    const int32_t defending_side = defender ? defender->control_id : game->tile_at(target).control_id;
    // Defensive artillery against land attackers.
    const bool land_attacker = unit_kinds::is_assault_unit(attacker_id);
    // Case 4 means there is no defender, so only cases 1 and 3 get through: artillery answers an
    // attack on a unit, not one on an empty tile. Its range is measured to the attacker's tile.
    if (attack_case != 2 && land_attacker && (attack_case != 4 || defender) &&
        game->enemy_artillery_within_range_of_position(from, defending_side, true, false)) {
        if (const auto artillery =
                game->enemy_artillery_position_within_range_of_position(from, defending_side, true, false)) {
            const int32_t country_id = campaign.unit_map.item(artillery->x, artillery->y)->country_id;
            react(*artillery);
            wait_milliseconds(250);
            draw_target_cursor_on_map_surface(*artillery, from);
            draw_map_to_screen();
            if (Sound* s = effects()) s->play_artillery_attack1_sound();
            splash("#DEFENSIVE_ARTILLERY=", 1500, country_id);
            // The gun is passed first, as the one firing, and the attacker's tile as its target.
            animate_unit_combat_and_tile_control_update(*artillery, from,
                                                        {.defensive_fire = true, .defensive_artillery_fire = true});
        }
    }
    // Anti-air fire, or else interceptors, against aircraft and carriers.
    bool anti_air_fired = false, intercepted = false;
    // A carrier draws this fire whether it moved or not, an aircraft only when it attacks without
    // a move.
    const bool air_attacker = attacker_id == U::carrier || (without_move && unit_kinds::is_aircraft(attacker_id));
    if (air_attacker && still_there()) {
        const int32_t side = attack_case == 2 ? game->tile_at(target).control_id : defending_side;
        // The target can fire for itself if it is an anti-air unit with an action point and
        // strength of at least 5; at strength 4 it stays silent.
        const bool own_anti_air = attack_case != 2 && defender && defender->id == U::anti_air &&
                                  defender->strength >= 5 && defender->action_points > 0;
        if (game->enemy_anti_air_within_range_of_position(target, side, true, false) || own_anti_air) {
            if (without_move && attacker_id == U::strategic_bombers)
                if (Sound* s = effects()) {
                    s->play_bomber_attack_sound(*attacker);
                    wait_milliseconds(300);
                }
            const auto found = game->enemy_anti_air_position_within_range_of_position(target, side, true, false);
            // With no other gun in range, the target's own anti-air fires, so its tile stands in.
            const MapPosition anti_air = found ? *found : target;
            const int32_t country_id = campaign.unit_map.item(anti_air.x, anti_air.y)->country_id;
            react(anti_air);
            if (Sound* s = effects()) s->play_anti_air_attack_sound();
            splash("#DEFENSIVE_ANTI_AIR=", 1500, country_id);
            animate_unit_combat_and_tile_control_update(anti_air, from,
                                                        {.defensive_fire = true, .defensive_anti_air_fire = true});
            // Keeps the interceptors down: one attack meets anti-air fire or fighters, not both.
            anti_air_fired = true;
        }
    }
    if (!anti_air_fired && air_attacker && still_there()) {
        // Null for an empty tile or another kind of unit, which makes fleet_rises false.
        const auto* defending_fleet = dynamic_cast<const AirFleet*>(defender.get());
        // A fleet that is itself bombed can rise without any other fleet in range. Mode 1, supply
        // 1, strength 5 and one action point are enough; mode 2 is not.
        const bool fleet_rises = without_move && attacker_id == U::strategic_bombers && defending_fleet &&
                                 defending_fleet->mode <= 1 && defender->supply >= 1 && defender->strength >= 5 &&
                                 defender->action_points > 0;
        if (game->enemy_air_fleet_within_range_of_position(
                target, {.within_spotting_range = true, .with_action_points = true, .intercept_mode = true}) ||
            fleet_rises) {
            if (without_move && attacker_id == U::strategic_bombers)
                if (Sound* s = effects()) {
                    s->play_bomber_attack_sound(*attacker);
                    wait_milliseconds(300);
                }
            // Keeps the attacker's own attack sound from being played again at the strike.
            intercepted = true;
            const auto found = game->enemy_air_fleet_position_within_range_of_position(
                target, {.within_spotting_range = true, .with_action_points = true, .intercept_mode = true});
            // Falls back to the target's tile when the bombed fleet is the one that rises.
            const MapPosition interceptor = found ? *found : target;
            const std::shared_ptr<Unit> fighter = campaign.unit_map.item(interceptor.x, interceptor.y);
            react(interceptor);
            if (Sound* s = effects()) s->play_interceptors_sound(*fighter);
            splash("#INTERCEPTORS=", 2000, fighter->country_id);
            if (attacker_id == U::strategic_bombers) draw_map_layers_on_map_surface();
            // A bomber's escort in reach meets the interceptor in its place.
            std::shared_ptr<MapPosition> escort;
            // Escorts are sought around the target on the attacker's own side, and only for
            // bombers that have not moved.
            if (without_move && (attacker_id == U::tactical_bombers || attacker_id == U::strategic_bombers) &&
                game->friendly_air_fleet_within_range_of_position(target, attacker->control_id,
                                                                  {.with_action_points = true, .escort_mode = true}))
                escort = game->friendly_air_fleet_position_within_range_of_position(
                    target, attacker->control_id, {.with_action_points = true, .escort_mode = true});
            // With an escort the fight is between escort and interceptor, and the bomber is left
            // out of it; otherwise the interceptor fires on the attacker.
            if (escort) {
                wait_milliseconds(250);
                const std::shared_ptr<Unit> fleet = campaign.unit_map.item(escort->x, escort->y);
                // Escorting costs the fleet its turn, ended before the layers are drawn so that
                // they show it so.
                qvk::end_unit_turn(*fleet);
                draw_map_layers_on_map_surface();
                draw_unit_selection_highlight_on_map_surface(*escort);
                if (Sound* s = effects()) s->play_escorts_sound(*fleet);
                splash("#ESCORTS=", 2000, fleet->country_id);
                draw_unit_selection_highlight_on_map_surface(*escort);
                wait_milliseconds(500);
                animate_unit_combat_and_tile_control_update(*escort, interceptor,
                                                            {.defensive_fire = true, .escort_fire = true});
            } else {
                animate_unit_combat_and_tile_control_update(interceptor, from,
                                                            {.defensive_fire = true, .interceptor_fire = true});
            }
        }
    }
    // A submarine may dive away from the attack.
    if ((attack_case == 1 || attack_case == 3) && !game->has_resource(target) && defender && defender->id == U::sub &&
        still_there() && game->submarine_dives_from_attack(*attacker, *defender)) {
        // Being asked last in the condition, the dive is worked out only when all the other tests
        // hold. A dive takes the place of the strike, as the branches that attack are the
        // alternatives to this one.
        draw_map_layers_on_map_surface();
        wait_milliseconds(200);
        draw_unit_selection_highlight_on_map_surface(target);
        draw_map_to_screen();
        wait_milliseconds(300);
        if (Sound* s = effects()) {
            s->play_attack_sound(attacker->id, defender->id, *attacker);
            s->play_sub_dives_sound();
        }
        splash("#SUBMARINE_DIVES=", 2000, defender->country_id);
        wait_milliseconds(500);
        // Recorded before the animation, while the target tile is still where the submarine lies.
        record_action(ReplayAction::submarine_dive, from, target, 0);
        animate_submarine_dive_and_move(from, target);
    } else if (still_there() && !without_move) {
        // The move's end comes first: the HQ lists and the tiles along the way, even when the target fell to
        // the reactions and no attack follows.
        if (attack_case == 1 && attacker->type_id == TypeId::land) {
            // Needs both the old tile and the new one, so it must run before
            // last_unit_position_selected is overwritten below. HQs themselves and units of minor
            // countries are not relisted.
            if (attacker_id != U::hq && is_major_country_id(attacker->country_id) && unit_moved_to_position)
                relist_in_hq_lists(*game, *attacker, last_unit_position_selected, *unit_moved_to_position);
            animate_tile_control_update_after_land_unit_move(path_of_last_move());
            // The redraw is left out only when debug_animation and a replay are both on.
            if (!(debug_animation && playing_replay)) {
                draw_map_layers_on_map_surface();
                draw_target_cursor_on_map_surface(std::nullopt, target);
                draw_map_to_screen();
            }
        }
        // The attack itself.
        if (defender_there()) {
            if (attacker_id == U::carrier && !intercepted)
                if (Sound* s = effects()) s->play_carrier_attack_sound(*attacker);
            animate_unit_combat_and_tile_control_update(from, target, {.attack_variant = true});
        }
    } else if (still_there() && defender_there()) {
        // Of the kinds that can attack here, only carriers, air fleets and strategic bombers get a
        // sound from this step.
        if (!intercepted)
            if (Sound* s = effects()) {
                if (attacker_id == U::carrier)
                    s->play_carrier_attack_sound(*attacker);
                else if (attacker_id == U::air_fleet)
                    s->play_air_fleet_attack_sound(*attacker);
                else if (attacker_id == U::strategic_bombers)
                    s->play_bomber_attack_sound(*attacker);
            }
        animate_unit_combat_and_tile_control_update(from, target);
    } else if (!still_there() && !(without_move && defender && !defender_there())) {
        // Reached when the attacker is gone, except when it had not moved and its defender has
        // gone too. The country comes from the unit still held by the pointer.
        splash("#ATTACKER_DESTROYED=", 2000, attacker->country_id);
    }
    target_cursor_set = false;
    // The defender's lines and the estimate were of the fight before it: the boxes show what stands now once
    // the pointer is taken again where it pressed (below).
    draw_resource_box_to_screen();
    // The last map position is forgotten first, so that the pointer's unchanged place is taken as
    // a new one and what it shows is worked out afresh.
    auto hover_again = [&] {
        reset_last_map_position();
        on_mouse_move(keys, x, y);
    };

    if (!without_move) {
        // The attacker had moved: with a strike left it stays selected on its new tile.
        if (unit_moved_to_position &&
            campaign.unit_map.item(unit_moved_to_position->x, unit_moved_to_position->y) == attacker &&
            attacker->strikes >= 2) {
            // The same unit must still stand on the tile it moved to: with 2 strikes it stays
            // selected, with 1 it goes to close_moved_unit. The old tile is passed here, so this
            // comes before the position is replaced.
            keep_attacker_for_another_strike(*game, *attacker, last_unit_position_selected);
            unit_movement_list.wipe_out();
            unit_controlled_movement_list.wipe_out();
            // The range is worked out anew from the tile the unit now stands on, after the lists
            // of the earlier move were emptied.
            unit_movement_list =
                game->calculate_unit_movement_range_list(*attacker, *unit_moved_to_position, PositionList{});
            // From here the new tile is the selected one, and a further move or attack starts
            // there.
            last_unit_position_selected = *unit_moved_to_position;
            if (Sound* s = effects()) s->play_click_sound();
            draw_map_layers_on_map_surface();
            draw_map_to_screen();
            draw_unit_text_to_screen(last_unit_position_selected.x, last_unit_position_selected.y);
        } else {
            // Also the way out for an attacker that was destroyed.
            close_moved_unit();
        }
        hover_again();
        // The steps below, the network save among them, are for an attacker that had not moved.
        return;
    }
    // Clears the window's selection; the tile and the unit are kept in locals, so the test that
    // follows can still use them.
    reset_lists_and_flags();
    verify_mirror_status_of_unit_map();
    if (still_there() && (attacker->action_points > 0 || attacker->strikes > 0)) {
        // Centres when the tile is on the edge of the view or outside it. With an offset of 10 and
        // 20 visible tiles, x of 10 or 29 centres the map, 11 to 28 does not.
        if (from.x <= map_offset_x || from.x >= map_offset_x + max_visible_horizontal_tiles() - 1 ||
            from.y <= map_offset_y || from.y >= map_offset_y + max_visible_vertical_tiles() - 1)
            center_map_on_map_position(from, true);
        // Set before the press below, which selects the unit again as a click on its tile would.
        // Centring comes earlier because the press needs the tile's point on the screen; without a
        // point nothing is pressed.
        selected_unit_on_second_move = true;
        dialog_popped_up = false;
        if (const std::optional<Point> point = mouse_map_position(from)) on_left_button_down(keys, point->x, point->y);
    } else {
        // With neither action points nor strikes left, or the unit gone, nothing is selected and
        // the units that can still act flash again.
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
        draw_unit_box_to_screen();
        start_unit_flashing();
    }
    hover_again();
    // Saved last, when the fight and the selection have settled.
    if (options.network) save_multiplayer_turn();
}

} // namespace qvk
