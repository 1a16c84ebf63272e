// What the screen shows while a turn passes: the frame's panels drawn over whatever the phases left or on
// black behind the countdown, the notice over the map while the next side's turn is worked out, the tray
// icon held still while the turn closes, and the turn's buttons switched off once the war is decided.
#include "platform/raster_ops.h"
#include "support/draw_text_routines.h"
#include "support/failure.h"
#include "window/game_window.h"
#include "window/input/game_menu_button_ids.h"

namespace qvk {

using B = GameMenuButtonIds;

namespace {

// One line, centred both ways.
constexpr TextFormat one_line_centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// The buttons of the turn: ending it and placing the new units.

// How often the tray icon blinks while the window waits in the background.
constexpr int tray_icon_timer = 4;
constexpr int tray_icon_blink_period = 500;

} // namespace

void GameWindow::draw_panels_to_screen()
{
    draw_info_bar_to_screen();
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    draw_date_mini_map_box_to_screen();
    draw_flag_mpp_box_to_screen();
    draw_blank_game_menu_buttons_to_screen();
}

void GameWindow::draw_panels_over_black_map_to_screen()
{
    guarded_window(*this, "draw_panels_over_black_map_to_screen", [&] {
        if (!client_buffer_dc) return;
        // The frame's panels on black, the map hidden behind black while a notice is up.
        draw_panels_on_black_to_buffer_dc();
        draw_date_mini_map_box_to_buffer_dc();
        draw_flag_mpp_box_to_buffer_dc();
        client_buffer_dc->bit_blt(game_rect.left, game_rect.top, game_rect.width(), game_rect.height(), BLACKNESS);
        draw_client_buffer_to_screen();
    });
}

void GameWindow::draw_calculating_supply_notice_to_screen()
{
    guarded_window(*this, "draw_calculating_supply_notice_to_screen", [&] {
        if (!client_dc) return;
        // The map stays in sight under the notice (the player sees where the last turn left things); the
        // heavy shade keeps the white text legible over any ground.
        draw_map_to_screen();
        draw_text_in_rectangle(*client_dc, *client_dc, window_text("#CALCULATING_SUPPLY="), game_rect, one_line_centred,
                               arial_14_semibold_font(), white_color, black_color, true, false, true);
    });
}

void GameWindow::stop_tray_icon_timer()
{
    kill_timer(tray_icon_timer);
    // A blink left half done shows the game's own icon again.
    if (tray_icon && tray_icon->icon() != class_icon) {
        tray_icon->set_icon(class_icon);
        tray_icon->modify();
    }
}

void GameWindow::start_tray_icon_timer() { set_timer(tray_icon_timer, tray_icon_blink_period); }

void GameWindow::disable_game_menu_buttons()
{
    game_menu_buttons_state_array[B::end_turn] = B::disabled;
    game_menu_buttons_state_array[B::new_units] = B::disabled;
}

} // namespace qvk
