// The timers' ticks and the paint of whichever screen is in force.
#include "sound/sound.h"
#include "support/failure.h"
#include "window/main_window.h"

namespace qvk {

void MainWindow::on_paint()
{
    guarded_window(*this, "on_paint", [&] {
        // An inactive window keeps its last picture: nothing is drawn, and the paint counts as done.
        if (!active()) return;
        if (show_splash_1)
            paint_splash_screen(splash_1_bitmap);
        else if (show_splash_2)
            paint_splash_screen(splash_2_bitmap);
        else if (show_main_screen) {
            paint_main_screen();
            draw_network_wait_to_screen();
        } else if (show_credits)
            paint_credits_screen();
        else if (show_game && initialized) {
            // While a side gives its password nothing of the map shows; a hand-over put off while the window
            // was hidden runs now.
            if (password_dialog_popped_up) {
                draw_hand_over_screen();
                return;
            }
            if (run_put_off_hand_over()) return;
            // The game screen: the frame and its panels, then the map over them.
            draw_reset_buffer_dc();
            draw_client_buffer_to_screen();
            draw_map_to_screen();
            draw_all_game_menu_buttons_to_screen();
        }
    });
}

void MainWindow::on_timer(int timer_id)
{
    guarded_window(*this, "on_timer", [&] {
        // The intro music starts again within a tick of its end, while the main menu is shown.
        if (timer_id == 6 && sound_effects && show_main_screen && sound &&
            (sound->has_no_intro_buffer() || !sound->is_intro_playing())) {
            if (sound->has_no_intro_buffer()) sound->initialize_intro_buffer();
            if (sound->has_no_load_buffer()) sound->initialize_load_buffer();
            sound->play_intro_sound();
        }
        if (timer_id == 5 && initialized && has_focus() && !die_error_raised) recover_lost_surfaces();
        // The map scrolls at the screen's edges and under the arrow keys; the side's units that can still act
        // flash. A replay scrolls only in a network game, and never flashes.
        const bool drawable = initialized && !die_error_raised && !lost_surfaces();
        const bool network = game && game->options->network;
        if (timer_id == 1 && (!playing_replay || network) && drawable && active()) animate_scroll(true);
        if (!playing_replay && drawable) {
            if (active()) {
                if (timer_id == 1 && !(network && !network_started)) animate_unit_flashing();
            } else {
                // Hidden or without the focus: the flashing stops until the focus comes back.
                unit_flash_timer.started = false;
                active_units_flashing = false;
            }
        }
        // While the window waits in the background the tray icon blinks, unless the other side's moves play
        // or a network turn is not open yet; in front it shows the game's own icon.
        if (timer_id == 4 && initialized && !die_error_raised && tray_icon) {
            const bool blinking = !active() && !playing_replay && !(network && !network_started);
            const int icon = blinking && tray_icon->icon() == class_icon ? class_icon_green : class_icon;
            if (tray_icon->icon() != icon) {
                tray_icon->set_icon(icon);
                tray_icon->modify();
            }
        }
        if (timer_id == 7) scroll_credits();
        if (timer_id == 2) poll_network();
        // Once a dialog has gone and the window has the keys again, the game screen takes presses.
        if (dialog_popped_up && initialized && !die_error_raised && active() && !lost_surfaces())
            dialog_popped_up = false;
    });
}

} // namespace qvk
