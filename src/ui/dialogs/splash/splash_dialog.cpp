/*
 * Runs the life of a splash: it prepares an off-screen buffer, paints through it over the game
 * window, and closes on a timer tick or on input. Derived splashes join in through hooks:
 * setup_splash before the timer is considered, the buffer hook before the copy to the screen, and
 * the screen hook after it. Ticks, keys and clicks all end in on_menu_command, the one place here
 * that stops the timer and closes.
 */
#include "dialogs/splash/splash_dialog.h"

#include "platform/raster_ops.h"
#include "support/application_support.h"
#include "window/splash_host.h"
#include "window/state/display_option_state.h"
#include "window/state/game_play_state.h"
#include "window/state/map_view_state.h"
#include "window/state/window_groups.h"

namespace qvk {

int32_t SplashDialog::run_splash() { return run_dialog(owner_); }

GameWindow* SplashDialog::game_window() const { return parent_window ? game_window_of(*parent_window) : nullptr; }

int32_t SplashDialog::game_width() const { return parent_window ? parent_window->client_width() : 0; }

int32_t SplashDialog::game_height() const { return parent_window ? parent_window->client_height() : 0; }

Rect SplashDialog::game_rect() const
{
    GameWindow* window = game_window();
    return window ? map_view_state(*window).game_rect : Rect{};
}

// Without a main window there is no path; without a game or campaign the choice falls to the A
// pictures.
std::optional<std::string> SplashDialog::picture_file_path(std::string_view file_name) const
{
    if (!main_window) return std::nullopt;
    const Game* game = game_play_state(*main_window).game.get();
    const bool axis_turn = game && game->campaign && game->campaign->axis_turn;
    const ApplicationSupport& files = application_support(*main_window);
    return axis_turn ? files.interface_b_file_path(file_name) : files.interface_a_file_path(file_name);
}

void SplashDialog::guarded_as_splash(std::string_view routine, const std::function<void()>& body)
{
    // With no main window there is no error reporter to hand over, so the body runs unguarded and
    // a failure goes on to the caller.
    if (!main_window) return body();
    guarded_window(window_error_reporter(*main_window), "splash_dialog: " + std::string(routine), body);
}

void SplashDialog::setup_dialog()
{
    guarded("setup_dialog", [&] {
        move_window(0, 0, 1, 1); // nothing shows before the first paint
        client_dc = get_dc();
        client_buffer_dc = DeviceContext();
        client_buffer_bitmap = create_compatible_bitmap(*client_dc, game_width(), game_height());
        client_buffer_dc->select_bitmap(client_buffer_bitmap);
        // Runs once the DCs exist and before delay is tested below, so a splash can still lengthen
        // its own delay here.
        setup_splash();
    });
    guarded_as_splash("setup_dialog", [&] {
        if (GameWindow* window = game_window()) {
            SplashHost(*window).draw_client_to_buffer_dc();
            display_option_state(*window).dialog_popped_up = true;
        }
        set_focus();
        delay_ticks = 0;
        if (delay != 0) set_timer(splash_timer, tick_milliseconds);
    });
}

void SplashDialog::on_paint()
{
    guarded("on_paint", [&] {
        const int32_t width = game_width();
        const int32_t height = game_height();
        move_window(0, 0, width, height); // from now on the splash covers the game screen
        // Without a buffer the paint ends after the resize.
        if (!client_buffer_dc) return;
        rebuild_game_screen();
        if (const DeviceContext* backdrop = parent_buffer_dc())
            client_buffer_dc->bit_blt(0, 0, width, height, *backdrop, 0, 0, SRCCOPY);
        draw_splash_to_buffer();
        client_dc->bit_blt(0, 0, client_width(), client_height(), *client_buffer_dc, 0, 0, SRCCOPY);
        // Has to follow the copy, which would otherwise wipe out text drawn straight onto the
        // screen.
        draw_splash_to_screen();
    });
}

void SplashDialog::on_timer(int timer_id)
{
    guarded_as_splash("on_timer", [&] {
        if (timer_id != splash_timer) return;
        delay_ticks += tick_milliseconds;
        // The comparison is strict: with a delay of 1000, tick 18 stands at 990 and tick 19, at
        // 1045, closes. If the splash refuses, the next tick asks again.
        if (delay_ticks > delay && may_close_after_delay()) on_menu_command(first_button_command);
    });
}

// Input doesn't ask may_close_after_delay, so a key closes at once.
void SplashDialog::on_key_down(int /*virtual_key*/, int /*key_data*/)
{
    guarded_as_splash("on_key_down", [&] { on_menu_command(first_button_command); });
}

void SplashDialog::on_left_button_down(int /*keys*/, int /*x*/, int /*y*/)
{
    guarded_as_splash("on_left_button_double_click", [&] { on_menu_command(first_button_command); });
}

void SplashDialog::on_left_button_double_click(int keys, int x, int y) { on_left_button_down(keys, x, y); }

void SplashDialog::on_menu_command(int command_id)
{
    guarded_as_splash("on_menu_command", [&] {
        // Enter and the splash's own closing command; anything else leaves it up (Escape is ended by the
        // dialog layer itself).
        if (command_id != ok_command && command_id != first_button_command) return;
        // Stopped before closing, so that the timer doesn't go on ticking for a finished splash.
        kill_timer(splash_timer);
        close_dialog(ok_command);
    });
}

} // namespace qvk
