// Switching the display after the settings changed: the play size, full screen or a window, and the colour
// depth as qvk.ini now holds them. In a game the surfaces and the pictures of the window's size are made
// anew and the map is centred where the view was.
#include <cstdint>

#include "platform/direct_draw.h"
#include "sound/sound.h"
#include "support/failure.h"
#include "window/main_window.h"

namespace qvk {

void MainWindow::change_cooperative_level(bool force)
{
    guarded_window(*this, "change_cooperative_level", [&] {
        load_settings(program_folder() + "qvk.ini");
        auto setting = [&](const char* key) { return int32_t(setting_value(key)); };
        const bool new_full_screen = setting("#FULL_SCREEN=") == 1;
        sound_effects = setting("#SOUND_EFFECTS=") == 1 && sound && sound->enabled;
        const bool differs = setting("#WINDOW_WIDTH=") != main_window_width ||
                             setting("#WINDOW_HEIGHT=") != main_window_height || new_full_screen != full_screen ||
                             setting("#BIT_DEPTH=") != bit_depth;
        if (!differs && !force) return;

        main_window_width = setting("#WINDOW_WIDTH=");
        main_window_height = setting("#WINDOW_HEIGHT=");
        bit_depth = setting("#BIT_DEPTH=");
        initialize_game_rect();
        initialize_map_rect();
        // The tile the new view will be centred on: the old top-left tile plus half the new view.
        const MapPosition kept = view_centre(map_view());
        if (initialized) release_surfaces();

        if (dd) {
            dd->set_cooperative_level(DDSCL_NORMAL);
            if (new_full_screen) {
                dd->set_cooperative_level(DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT);
                dd->set_display_mode(main_window_width, main_window_height, bit_depth);
            } else {
                dd->set_cooperative_level(DDSCL_NORMAL);
                dd->set_display_mode(original_screen_width, original_screen_height, bit_depth);
            }
        }
        // The window takes its new size first, so that a full screen takes the play size as its mode; then it
        // is centred on the screen as the new mode gives it (at the corner in full screen).
        const Rect at = window_rect();
        move_window(at.left, at.top, main_window_width, main_window_height);
        set_full_screen_mode(new_full_screen);
        move_window(screen_width() / 2 - main_window_width / 2, screen_height() / 2 - main_window_height / 2,
                    main_window_width, main_window_height);

        if (initialized) {
            initialize_primary_surface();
            initialize_map_surface();
            initialize_map_buffer_surface();
            refresh_surfaces();
            initialize_war_map_buffer_surface();
            initialize_info_bar_dc();
            initialize_unit_box_bitmap();
            initialize_resource_box_bitmap();
            initialize_flag_mpp_box_bitmap();
        }
        initialize_client_buffer_dc();
        if (initialized) {
            reset_last_map_position();
            center_map_on_map_position(kept, true);
            reset_war_map_surface();
            reset_map_surface();
        }
    });
}

} // namespace qvk
