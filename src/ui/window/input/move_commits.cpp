// Closing a unit's move: the move becomes final (the unit's turn ends; transports and paratroops get their
// own treatment; the tiles along the way change hands; entrenchment and HQ lists follow), and a unit that
// attacked and was selected again ends its turn.
#include "model/campaign.h"
#include "model/land_unit.h"
#include "model/paratroops.h"
#include "model/replay_actions.h"
#include "model/unit_kinds.h"
#include "rules/commits/move_commit.h"
#include "sound/sound.h"
#include "support/constant_texts.h"
#include "support/failure.h"
#include "support/options.h"
#include "support/vorn_delay.h"
#include "window/main_window.h"

namespace qvk {

// Works the way out again from the movement lists instead of reading a stored one, so it must run
// before those lists are wiped and unit_moved_to_position is reset. With no move, or no unit at
// the destination, the path is empty.
PositionList MainWindow::path_of_last_move()
{
    const Campaign& campaign = *game->campaign;
    if (!unit_moved_to_position) return {};
    const MapPosition from = last_unit_position_selected, to = *unit_moved_to_position;
    const std::shared_ptr<Unit>& unit = campaign.unit_map.item(to.x, to.y);
    if (!unit) return {};
    // Steps the player chose one by one take precedence over the way found through the general
    // movement list.
    if (!unit_controlled_movement_list.is_empty())
        return game->calculate_shortest_unit_controlled_movement_path(*unit, from, to, unit_controlled_movement_list,
                                                                      false, false);
    return game->calculate_shortest_unit_movement_path(*unit, from, to, unit_movement_list, game->options->fog_of_war,
                                                       false);
}

// Does nothing without a destination. Otherwise the order counts: end the unit's move, land
// paratroops, reveal enemies, read the path, clear the move state, hand over tiles, redraw,
// entrench, and save last so that a network game stores the finished result.
void MainWindow::commit_last_unit_moved()
{
    guarded_window(*this, "commit_last_unit_moved", [&] {
        Campaign& campaign = *game->campaign;
        const Options& options = *game->options;
        if (!unit_moved_to_position) return;
        // Both positions are copied, because unit_moved_to_position is reset halfway through while
        // later steps still need the destination.
        const MapPosition d = *unit_moved_to_position, s = last_unit_position_selected;
        std::shared_ptr<Unit> u = campaign.unit_map.item(d.x, d.y);
        // If an enemy now stands on the destination, the mover is treated as gone. Both casts
        // below then give null and the unit's own steps are skipped, yet lists and flags are still
        // cleared and the map redrawn.
        if (u && game->enemy_unit(*u)) u = nullptr;
        const auto land = std::dynamic_pointer_cast<LandUnit>(u);
        const auto paratroops = std::dynamic_pointer_cast<Paratroops>(u);
        // Read once at the start, so that all later branches agree even after the landing has
        // changed the paratroops.
        const bool dropping = paratroops && paratroops->prepared;
        if (u) commit_unit_move_end(*game, *u, d);
        if (u && three_d_units && dropping) show_landed_picture(*game, *u);
        PositionList landing;
        if (dropping) {
            const int32_t n = land_paratroops(*game, *paratroops, d);
            // The casualties are recorded even when they are zero; only the message depends on a
            // loss.
            record_action(ReplayAction::move, std::nullopt, std::nullopt, n, ReplayStruct::landing_casualties);
            if (options.network) save_multiplayer_turn();
            if (n > 0) {
                wait_milliseconds(50);
                show_splash_message(
                    3000, unit_type_text(*this).item(u->id) + " " + localized_text("#SUFFERS_LANDING_CASUALTIES="),
                    u->country_id);
                draw_map_to_screen();
            }
            if (Sound* sound_object = effects()) sound_object->play_paratroops_deployment_sound();
            // The tile control animation takes a path, and a drop has none, so the landing tile is
            // entered as both start and end.
            landing.extend(std::make_shared<MapPosition>(d));
            landing.extend(std::make_shared<MapPosition>(d));
            verify_mirror_status_of_unit_map();
            draw_map_layers_on_map_surface();
            draw_map_to_screen();
            wait_milliseconds(250);
            animate_spotted_enemy_units(d);
            animate_spotted_enemy_resources(d);
        }
        follow_moved_unit(*game, land.get(), s, d);
        if (u && unit_moved && !unit_permanently_moved) {
            animate_spotted_enemy_units(d);
            animate_spotted_enemy_resources(d);
        }
        // The way the unit went, read before its lists go.
        PositionList path;
        // Aircraft and dropping paratroops are left out, since they do not pass over the tiles
        // between start and destination.
        const bool over_land = land && !unit_kinds::is_aircraft(land->id) && !dropping;
        if (over_land) path = path_of_last_move();
        unit_movement_list.wipe_out();
        unit_controlled_movement_list.wipe_out();
        unit_controlled_movement_weight = 0;
        unit_moved = false;
        unit_permanently_moved = false;
        unit_moved_to_position.reset();
        selected_unit_on_second_move = false;
        // A drop has already done this above, before its own redraw.
        if (!dropping) verify_mirror_status_of_unit_map();
        bool tiles_changed = false;
        if (over_land) {
            animate_tile_control_update_after_land_unit_move(path);
            tiles_changed = true;
        } else if (dropping) {
            end_drop(*paratroops);
            animate_tile_control_update_after_land_unit_move(landing);
            tiles_changed = true;
        }
        // The redraw is left out only when tiles changed, debug_animation is set and a replay is
        // playing, all three together.
        if (!(tiles_changed && debug_animation && playing_replay)) {
            draw_map_layers_on_map_surface();
            draw_map_to_screen();
        }
        if (land) entrench_in_fortification(*game, *land, d);
        draw_mini_map_to_screen();
        draw_scroll_box_to_screen(map_offset_x, map_offset_y);
        if (options.network) save_multiplayer_turn();
    });
}

void MainWindow::close_moved_unit()
{
    reset_lists_and_flags();
    commit_last_unit_moved();
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    start_unit_flashing();
}

// The unit is looked up on the selected tile, which can lie off the map or be empty. In both cases
// no turn is ended, but the flag is still cleared and a network game still saved.
void MainWindow::commit_last_unit_on_second_move()
{
    guarded_window(*this, "commit_last_unit_on_second_move", [&] {
        const MapPosition& p = last_unit_position_selected;
        const auto& units = game->campaign->unit_map;
        if (units.valid_position(p.x, p.y))
            if (const std::shared_ptr<Unit>& unit = units.item(p.x, p.y)) qvk::end_unit_turn(*unit);
        selected_unit_on_second_move = false;
        if (game->options->network) save_multiplayer_turn();
    });
}

} // namespace qvk
