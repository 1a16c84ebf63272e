/*
 * Returns the window to its state without a game, ready to be used again. Timers stop first, then
 * the drawing objects and surfaces are released, and the selection, flags, chat, sockets and
 * clocks go back to their starting values. A new play-state flag outside SelectionState has to be
 * cleared here too, or it survives into the next game.
 */
#include "window/main_window.h"

namespace qvk {

void MainWindow::reset_game_window()
{
    for (int timer = 1; timer <= 3; ++timer) kill_timer(timer);
    stop_tray_icon_timer(); // timer 4, its blink undone
    // The contexts go before the bitmaps, because GDI does not delete a bitmap that is still
    // selected into a device context.
    for (auto* dc : {&filled_tile_dc, &mini_map_dc, &mini_tile_dc, &game_menu_buttons_dc, &medal_sprite_dc,
                     &flag_sprite_dc, &interceptor_escort_dc, &industry_dc})
        dc->reset();
    for (auto* bitmap :
         {&filled_tile_bitmap, &mini_map_bitmap, &mini_tile_bitmap, &game_menu_buttons_bitmap, &medal_sprite_bitmap,
          &flag_sprite_bitmap, &background_bitmap, &info_bar_bitmap, &unit_box_bitmap, &resource_box_bitmap,
          &date_mini_map_box_bitmap, &flag_mpp_box_bitmap, &interceptor_escort_bitmap, &industry_bitmap})
        bitmap->reset();
    release_surfaces();
    // The selection, the pending orders, the flashing and every play-state and debug flag.
    static_cast<SelectionState&>(*this) = SelectionState{};
    animating_replay = playing_replay = ai_turn = false;
    network_started = network_timer_buffer_was_playing = false;
    new_units_dialog_skipped = hotseat_password_dialog_skipped = email_save_game_dialog_skipped = false;
    new_units_dialog_popup = splash_summary_dialog_popup = dialog_popped_up = false;
    password_dialog_popped_up = track_menu_popped_up = false;
    debug_save = debug_logs = debug_animation = debug_ai = debug_combat = false;
    chat_list.clear();
    // Each socket only if it is open.
    server_in_socket.reset();
    server_out_socket.reset();
    client_socket.reset();
    master_clock.reset();
    play_clock.reset();
    master_play_time = Time();
    play_time = Time();
}

} // namespace qvk
