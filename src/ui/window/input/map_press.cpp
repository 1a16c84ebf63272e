// A left press on the map: it places a bought unit, ends an operational move or an unloading, clears a
// selection, moves the selected unit, selects a unit or a resource, or attacks.
#include "model/campaign.h"
#include "model/land_unit.h"
#include "model/paratroops.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/resource.h"
#include "model/tile.h"
#include "model/transport.h"
#include "model/unit_kinds.h"
#include "model/weather.h"
#include "rules/commits/move_commit.h"
#include "rules/commits/placement_commit.h"
#include "rules/commits/purchase_commit.h"
#include "rules/commits/transport_commit.h"
#include "rules/movement/boarding_rules.h"
#include "sound/sound.h"
#include "support/constant_texts.h"
#include "support/failure.h"
#include "support/months_and_seasons.h"
#include "support/options.h"
#include "support/resource_ids.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/vorn_delay.h"
#include "support/weather_states.h"
#include "window/input/menu_command_ids.h"
#include "window/main_window.h"

namespace qvk {

using U = UnitIdConstants;

using TileKind = TypeIdConstants;

// Turns a left press on the map into one order, depending on what the window is waiting for.
// press_on_map() turns the pixel into a tile and first serves a pending placement, operational
// move or landing; otherwise it works out from the current selection whether the press moves,
// attacks or selects. The selection lives in window members such as last_unit_position_selected
// and unit_movement_list: one press fills them, the next reads them, and reset_lists_and_flags()
// comes between two selections. Operational moves and landings are also written to replay_list,
// but only in e-mail and network games.
bool MainWindow::recording_actions() const { return game->options->email || game->options->network; }

// Does nothing in a game that is neither by e-mail nor over the network, so callers need no test
// of their own. The positions are copied into fresh objects, which leaves the record independent
// of the caller's variables. An absent position leaves that field of the record untouched, as in
// the landing records that carry only a strength.
void MainWindow::record_action(ReplayAction::Kind type, const std::optional<MapPosition>& start,
                               const std::optional<MapPosition>& end, int32_t value_1, int32_t value_2)
{
    if (!recording_actions()) return;
    auto record = std::make_shared<ReplayStruct>();
    if (start) record->start_position = std::make_shared<MapPosition>(*start);
    if (end) record->end_position = std::make_shared<MapPosition>(*end);
    record->value_1 = value_1;
    record->value_2 = value_2;
    record->type = type;
    replay_list.extend(record);
}

// With the fog option off the answer is false for any tile, and the fog map is not read.
bool MainWindow::hidden_by_fog(const MapPosition& p) const
{
    return game->options->fog_of_war && game->campaign->fog_of_war_map.item(p.x, p.y) == Fog::hidden;
}

void MainWindow::redraw_map_and_boxes()
{
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    start_unit_flashing();
    change_cursor_to_default();
}

// A press outside the map ends here. The raw keys and pixel go along with the tile because some
// handlers pass the press on, as place_new_unit() does to on_right_button_down().
void MainWindow::press_on_map(int keys, int x, int y)
{
    const std::optional<MapPosition> at = map_mouse_position(x, y);
    if (!at) return;
    const MapPosition pos = *at;
    // A pending order takes the press before anything else, even during a replay, since the replay
    // test comes after these three. For an operational move or a landing, a tile that is not on
    // its list changes nothing and the order stays pending.
    if (placing_new_unit) return place_new_unit(keys, x, y, pos);
    if (operating_unit) return finish_operational_move(x, y, pos);
    if (unloading_unit) return finish_unloading(x, y, pos);
    if (playing_replay) return;

    Campaign& campaign = *game->campaign;
    // An inspection selection goes first, so that the press can select what it hit.
    if ((resource_position_selected && !unit_position_selected) ||
        (unit_position_selected && !selected_unit_is_moveable && !unit_moved && !target_cursor_set)) {
        // There is no return after this reset: the same press goes on to the selection below. With
        // a resource selected and a unit pressed next, one press drops the resource and selects
        // the unit.
        reset_lists_and_flags();
        redraw_map_and_boxes();
    }
    // Three outcomes for a unit that can still move. A tile out of reach, an enemy port or a
    // visible unit drops the selection and falls through to the code below; another reachable tile
    // starts the move and returns; the unit's own tile falls through and selects it again.
    if (unit_position_selected && selected_unit_is_moveable && !target_cursor_set) {
        const bool reached = game->edge_list_has_map_position(unit_movement_list, pos);
        const bool enemy_port = enemy_port_at(pos);
        // A unit under fog does not count as seen, so the press is still taken as a move order.
        // Refusing it here would tell the player that something stands on the tile.
        const bool seen_unit = game->has_unit(pos) && !hidden_by_fog(pos);
        if (!reached || enemy_port || seen_unit) {
            // Read before the reset, because the commit after it still depends on the flag.
            const bool second_move = selected_unit_on_second_move;
            reset_lists_and_flags();
            // The second move is closed only when the press leaves the unit. A press on its own
            // tile keeps the move open.
            if (second_move && !(pos == last_unit_position_selected)) commit_last_unit_on_second_move();
            redraw_map_and_boxes();
            // A port in the unit's reach that it may not enter: the player is told why nothing moved.
            if (reached && enemy_port && !seen_unit) draw_message_text_to_screen(localized_text("#ENEMY_PORT_TEXT="));
        } else if (!(pos == last_unit_position_selected)) {
            return move_selected_unit(keys, x, y, pos);
        }
    }

    // A counted copy, not a reference, so the unit outlives a change of the unit map made by the
    // calls below.
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(pos.x, pos.y);
    const bool friendly = unit && game->friendly_unit(*unit);
    // Either kind of point is enough: a unit with 0 action points and 1 strike can still be chosen
    // for its attack.
    const bool can_act = friendly && (unit->action_points > 0 || unit->strikes > 0);
    bool attack_done = false;
    if (unit_moved) {
        // Another friendly unit confirms the move just made and takes over the selection. The
        // moved unit's own tile is excluded, so pressing it does not close its move.
        if (friendly && !(unit_moved_to_position && pos == *unit_moved_to_position)) {
            if (Sound* s = effects()) s->play_click_sound();
            // The reset and the commit come before the new selection is set. The other way round,
            // the reset would wipe the selection this press has just made.
            reset_lists_and_flags();
            commit_last_unit_moved();
            if (can_act) {
                stop_unit_flashing(true);
                select_unit_for_orders(pos);
            } else {
                // A friendly unit with nothing left is selected for inspection only. The moveable
                // flag is not set here, so a later press drops the selection by the rule at the
                // top of this method.
                unit_position_selected = true;
                last_unit_position_selected = pos;
            }
            show_selected_unit(pos, true);
        } else if (target_cursor_set) {
            attack_with_selected_unit(keys, x, y, pos);
            attack_done = true;
        }
    } else {
        // No move is waiting to be confirmed. A friendly unit that can act is tested before the
        // target cursor, so pressing one changes the selection instead of starting an attack.
        stop_unit_flashing(true);
        if (can_act) {
            if (Sound* s = effects()) s->play_click_sound();
            if (selected_unit_on_second_move && !(pos == last_unit_position_selected))
                commit_last_unit_on_second_move();
            select_unit_for_orders(pos);
            show_selected_unit(pos, false);
        } else if (unit && target_cursor_set) {
            attack_with_selected_unit(keys, x, y, pos);
            attack_done = true;
        } else if (unit && !hidden_by_fog(pos)) {
            // What remains is a visible unit that is only looked at: an enemy, or a friendly one
            // with no points left. One hidden by fog gets neither sound nor selection.
            if (Sound* s = effects()) s->play_click_sound();
            if (selected_unit_on_second_move && !(pos == last_unit_position_selected))
                commit_last_unit_on_second_move();
            if (unit_kinds::has_fighters(unit->id)) air_fleet_range_list = calculate_air_fleet_range_list(pos, false);
            unit_position_selected = true;
            last_unit_position_selected = pos;
            show_selected_unit(pos, false);
        }
    }
    // A handler called above may have ended the game, and campaign refers into the game object, so
    // nothing below may run without it.
    if (!game) return;
    const std::shared_ptr<Resource>& resource = campaign.resource_map.item(pos.x, pos.y);
    // Reached when the target is a resource with no unit attacked on it. Where a unit stood on the
    // resource and was attacked above, attack_done is set and the same press does not strike
    // twice.
    if (!unit_moved && !attack_done && resource && target_cursor_set) {
        attack_with_selected_unit(keys, x, y, pos);
        return;
    }
    if (!unit_moved && resource && !attack_done && !target_cursor_set) {
        // The click and the resource's sound play only if nothing is selected yet. When the unit
        // on this tile was selected a moment ago, its click has been played already.
        if (!unit_position_selected && !resource_position_selected) {
            if (Sound* s = effects()) s->play_click_sound();
            stop_unit_flashing(false);
            if (Sound* s = effects()) s->play_resource_sound(*resource, game->occupied_tile(game->tile_at(pos)));
        }
        // A tile with both a unit and a resource ends up with both flags set, which is why the
        // inspection test at the top asks for a resource without a unit.
        resource_position_selected = true;
        last_resource_position_selected = pos;
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
        // unloading_unit was false when the press came in, or finish_unloading() would have taken
        // it. If it is true here, selecting the transport has just started an unloading, and the
        // resource text is left out.
        if (!unloading_unit) draw_resource_text_to_screen(pos.x, pos.y);
    }
}

// Sets up the lists for a unit that can act; the tile must hold one. A transport that has moved
// gets no movement range and is not marked moveable, but may start unloading at once. Other units
// get a movement range, emptied of points where weather or rebasing forbids the move. Nothing of
// the selection is drawn here: callers follow with show_selected_unit().
void MainWindow::select_unit_for_orders(const MapPosition& pos)
{
    Campaign& campaign = *game->campaign;
    const Options& options = *game->options;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(pos.x, pos.y);
    unit_position_selected = true;
    last_unit_position_selected = pos;
    const std::shared_ptr<Resource>& resource = campaign.resource_map.item(pos.x, pos.y);
    const bool in_port = resource && resource->id == ResourceIdConstants::port;
    const auto transport = std::dynamic_pointer_cast<Transport>(unit);
    if (transport && transport->moved) {
        // A transport that has moved may only unload.
        const PositionValueList unload = game->calculate_unit_unload_list(pos, unit->country_id, true, false);
        // All three must hold: the tile is a port, an empty tile adjoins it, and the sea there is
        // not frozen. Away from a port this is false.
        const bool room_in_port = in_port && game->adjacent_empty_tile(pos, TileKind::water, TileKind::land, false) &&
                                  !qvk::frozen_sea_at(*game, pos);
        if (unit->id == U::transport && unit->action_points > 0 && room_in_port) {
            for (const std::shared_ptr<MapPosition>& p :
                 game->adjacent_empty_tile_list(pos, TileKind::water, TileKind::land, false)) {
                const Tile& tile = game->tile_at(*p);
                const bool both_at_war =
                    country_record(tile.country_id).is_at_war() && country_record(unit->country_id).is_at_war();
                // A friendly tile alone is not enough: it must belong to the transport's own
                // country, or both countries must be at war. One such tile will do, and the break
                // keeps the unload command from being sent twice.
                if (game->friendly_tile(tile) && (tile.country_id == unit->country_id || both_at_war)) {
                    on_menu_command(MenuCommandIds::unload);
                    break;
                }
            }
        } else if (unit->id == U::amphibious_transport && unit->action_points > 0 && !unload.is_empty() &&
                   (!resource || room_in_port)) {
            // An amphibious transport needs no port. On a tile without a resource a non-empty
            // unload list is enough; on a resource tile the port conditions apply as well.
            on_menu_command(MenuCommandIds::unload);
        }
    } else {
        selected_unit_is_moveable = true;
        // With weather switched off, or on a tile outside the weather zones, weather stays null
        // and the weather tests below are passed over. The zone is tested before it is used as an
        // index.
        const int32_t zone = campaign.weather_map.item(pos.x, pos.y);
        const Weather* weather =
            options.weather && zone != no_weather_zone ? campaign.weather_zone_list.i_th(zone).get() : nullptr;
        const auto paratroops = std::dynamic_pointer_cast<Paratroops>(unit);
        const bool flies = unit_kinds::is_aircraft(unit->id) || (paratroops && paratroops->prepared);
        // Aircraft are held back while the campaign has no rebasing, whatever the weather.
        // Prepared paratroops count as flying for foul skies but not for rebasing. Ships are held
        // only in winter with ice in their zone.
        const bool blocked = (unit_kinds::is_aircraft(unit->id) && !campaign.rebasing) ||
                             (flies && weather && foul_sky(weather->secondary)) ||
                             (unit->type_id == TypeId::water && weather && campaign.season == Season::winter &&
                              weather->sea == SeaState::ice);
        if (blocked) {
            // The range is worked out for the unit returned with zero points instead of for the
            // real one. It stays marked as moveable, so the next press still goes through the
            // movement test.
            const auto grounded = unit_with_action_points(*unit, 0, 0);
            unit_movement_list = game->calculate_unit_movement_range_list(*grounded, pos, PositionList{});
        } else {
            unit_movement_list = game->calculate_unit_movement_range_list(*unit, pos, PositionList{});
        }
    }
    unit_strike_range_list = calculate_unit_strike_range_list(pos);
    if (unit_kinds::has_fighters(unit->id)) air_fleet_range_list = calculate_air_fleet_range_list(pos, false);
}

// With after_move set, the resource under the unit is selected and described here too. Without it,
// that is left to the last part of press_on_map().
void MainWindow::show_selected_unit(const MapPosition& pos, bool after_move)
{
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    draw_unit_text_to_screen(pos.x, pos.y);
    if (after_move && game->has_resource(pos)) {
        resource_position_selected = true;
        last_resource_position_selected = pos;
        draw_resource_text_to_screen(pos.x, pos.y);
    }
}

// A tile off the placement list, or no unit left to place, hands the press to the right-button
// handler with its original keys and pixel.
void MainWindow::place_new_unit(int keys, int x, int y, const MapPosition& pos)
{
    if (!position_listed(unit_purchase_placement_list, pos)) return on_right_button_down(keys, x, y);
    // Fetched before the production list is shortened; this pointer keeps the unit alive until it
    // has been placed.
    const std::shared_ptr<Unit> chosen = new_unit_to_place();
    if (!chosen) return on_right_button_down(keys, x, y);
    remove_placed_unit_from_production_list();
    change_cursot_to_wait();
    guarded_window(*this, "place_new_unit", [&] { place_bought_unit(*game, *chosen, pos); });
    verify_mirror_status_of_unit_map();
    reset_lists_and_flags();
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    draw_info_bar_text_to_screen(pos.x, pos.y);
    start_unit_flashing();
    change_cursor_to_default();
    // Goes straight on to the next bought unit. After the first of two is placed, the dialog opens
    // again; after the last, offer_new_units() finds none and disables the button.
    on_menu_command(MenuCommandIds::new_units);
}

void MainWindow::finish_operational_move(int x, int y, const MapPosition& pos)
{
    if (!position_listed(unit_operate_list, pos)) return;
    Campaign& campaign = *game->campaign;
    // The start is copied and the unit held before the commit and the reset. Payment and record
    // come after both, when the unit has left this tile.
    const MapPosition from = last_unit_position_selected;
    const std::shared_ptr<Unit> unit = campaign.unit_map.item(from.x, from.y);
    if (Sound* s = effects()) {
        if (unit->id == U::air_fleet)
            s->play_air_fleet_movement_sound(*unit);
        else if (unit->id == U::tactical_bombers)
            s->play_tactical_bomber_movement_sound(*unit);
        else if (unit->id == U::strategic_bombers)
            s->play_bomber_movement_sound(*unit);
        else
            s->play_operational_movement_sound();
    }
    change_cursot_to_wait();
    // Also handed to the commit, which can redraw during the move. It runs once more before the
    // reset and once after it, so that the map is finally drawn from the cleared selection.
    auto redraw = [&] {
        verify_mirror_status_of_unit_map();
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
    };
    guarded_window(*this, "finish_operational_move", [&] { commit_operational_move(*game, from, pos, redraw); });
    redraw();
    reset_lists_and_flags();
    redraw();
    draw_info_bar_text_to_mouse_tile(x, y);
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    start_unit_flashing();
    // Paid after the move, through the pointer taken at the start, and before the points text is
    // drawn, which therefore shows the new sum.
    pay_movement_cost(*game, *unit, MovementCostEntry::operational);
    draw_mpp_text_to_screen();
    change_cursor_to_default();
    record_action(ReplayAction::operational_move, from, pos, 0);
}

// Looks the pixel up again instead of using the pressed tile, because the same pixel lies over
// another tile if the view has shifted. Off the map nothing is drawn.
void MainWindow::draw_info_bar_text_to_mouse_tile(int x, int y)
{
    if (const std::optional<MapPosition> p = map_mouse_position(x, y)) draw_info_bar_text_to_screen(p->x, p->y);
}

// Requires that last_unit_position_selected is the tile of a Transport with its cargo aboard.
void MainWindow::finish_unloading(int x, int y, const MapPosition& pos)
{
    if (!position_listed(unit_unload_list, pos)) return;
    Campaign& campaign = *game->campaign;
    const MapPosition from = last_unit_position_selected;
    const auto transport = std::dynamic_pointer_cast<Transport>(campaign.unit_map.item(from.x, from.y));
    // Held separately because the sound and the casualty message need the cargo after it has left
    // the transport.
    const std::shared_ptr<Unit> cargo = transport->unit;
    // The landing record with both positions goes in first, and the strengths after casualties
    // follow without positions. Two strengths thus give three landing records in a row, and their
    // order matters.
    record_action(ReplayAction::landing, from, pos, 0);
    change_cursot_to_wait();
    Landing ashore;
    guarded_window(*this, "finish_unloading", [&] {
        ashore = set_cargo_ashore(*game, from, pos, [&](const Landing& landing) {
            // Runs from within the landing: the strengths are recorded, then the selection is
            // cleared and the map redrawn.
            for (const int32_t strength : landing.strengths_after_casualties)
                record_action(ReplayAction::landing, std::nullopt, std::nullopt, strength);
            reset_lists_and_flags();
            draw_map_layers_on_map_surface();
            draw_map_to_screen();
        });
    });
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    if (!ashore.casualties()) {
        if (Sound* s = effects()) s->play_movement_sound(*cargo, false);
    } else {
        wait_milliseconds(50);
        if (Sound* s = effects()) s->play_landing_casualty_sound();
        show_splash_message(
            2000, unit_type_text(*this).item(cargo->id) + " " + localized_text("#SUFFERS_LANDING_CASUALTIES="),
            cargo->country_id);
        // Redrawn because the splash message has been shown over the map.
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
    }
    animate_spotted_enemy_units(pos);
    animate_spotted_enemy_resources(pos);
    // The control update takes a list of positions; a landing has just two, the transport's tile
    // and the tile the cargo reached.
    PositionList landing;
    landing.extend(std::make_shared<MapPosition>(from));
    landing.extend(std::make_shared<MapPosition>(pos));
    animate_tile_control_update_after_land_unit_move(landing);
    // The redraw is left out only when debug_animation is set and a replay is running; either one
    // alone still redraws.
    if (!(debug_animation && playing_replay)) {
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
    }
    draw_mini_map_to_screen();
    draw_scroll_box_to_screen(map_offset_x, map_offset_y);
    draw_info_bar_text_to_mouse_tile(x, y);
    draw_unit_box_to_screen();
    start_unit_flashing();
    change_cursor_to_default();
}

} // namespace qvk
