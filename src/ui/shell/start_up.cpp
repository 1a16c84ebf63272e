// Start-up: from the program's start to the first splash screen.
#include <cstdio>
#include <string>

#include "dialogs/setup/video_mode_dialog.h"
#include "platform/direct_draw.h"
#include "platform/raster_ops.h"
#include "rules/engine/sprite_data_lists.h"
#include "sound/sound.h"
#include "support/failure.h"
#include "support/text_directory_file_support.h"
#include "support/vorn_delay.h"
#include "window/main_window.h"
#include "window/message_box.h"

namespace qvk {

namespace {

// A fixed title, because the boxes that use it can appear before the localized texts are loaded.
constexpr const char* check_box_title = "QVK-MRL";

// Gives a whole number without decimals: 1920.0f becomes "1920", where std::to_string would give
// "1920.000000". make() builds the search text for the settings file from it.
std::string shortest_real(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

// Stops at the first mode that satisfies the predicate. An empty mode list gives false, which
// make() answers with an error box.
bool has_mode(const DirectDraw& dd, auto&& fits)
{
    for (const DisplayMode& mode : dd.display_modes())
        if (fits(mode)) return true;
    return false;
}

} // namespace

std::string MainWindow::window_title() const { return localized_text("#QVK_TITLE=") + " " + version_text(); }

// Runs start-up as a chain of stages: files, texts, settings, display, modes, window, sound, main
// menu. A check that fails shows its box and leaves at once, so a later stage can rely on the
// earlier ones.
void MainWindow::make()
{
    guarded_window(*this, "make", [&] {
        // Returns void, so "return fail(...)" shows the box and leaves the lambda in one statement
        // without throwing.
        auto fail = [&](const std::string& text, const std::string& title) {
            message_box().show(this, text + "\t", title, MessageBoxIcon::stop);
            runable = false;
        };
        auto error_text = [&](const std::string& message_key) {
            return localized_text("#ERROR=") + ":  " + localized_text(message_key);
        };
        const std::string settings_file = program_folder() + "qvk.ini";
        // Settings are kept as float; the cast cuts off a fraction, so 1.9 reads as 1. Usable only
        // after load_settings.
        auto setting = [&](const char* key) { return int32_t(setting_value(key)); };

        // Both flags are cleared first, so an early return leaves the window marked as not ready.
        // runable turns true only after the last check.
        initialized = false;
        runable = false;

        // The program's own files come first: without them there are no texts for the boxes below.
        if (!verify_application_support_files(program_folder()))
            return fail(last_support_file_error_string, check_box_title);
        if (const std::optional<std::string> file = first_unusable_sprite_data_file(program_folder()))
            return fail("Could not read " + *file + ": the file is empty or damaged", check_box_title);
        const std::string texts_file = program_folder() + "localization.txt";
        if (!verify_localization_file(texts_file)) return fail(last_localization_text_error_string, check_box_title);
        load_localized_texts(texts_file);
        if (!verify_settings_file(settings_file)) return fail(last_settings_text_error_string, check_box_title);
        load_settings(settings_file);

        // The display: without one there is no window to open, and the program ends with status 1.
        dx = display_available();
        // The message goes to standard error as well as to the box. This is the one failure here
        // that sets start_up_exit_code.
        if (!dx) {
            std::fprintf(stderr, "qvkgame: %s\n", error_text("#DIRECTX_ERROR_MESSAGE=").c_str());
            start_up_exit_code = 1;
            return fail(error_text("#DIRECTX_ERROR_MESSAGE="), localized_text("#QVK_TITLE="));
        }
        strategy_game_window_make("");
        change_cursot_to_wait();
        // The desktop size is taken before a display mode is set. It is compared with the stored
        // size below and is also the size used in windowed mode.
        original_screen_width = screen_width();
        original_screen_height = screen_height();
        dd = std::make_shared<DirectDraw>();
        const int32_t desktop_depth = screen_bits_per_pixel();
        // Both sides must reach the minimum in one mode at the desktop's own colour depth:
        // 1280x720 does not count, as 720 is below 768.
        if (!has_mode(*dd, [&](const DisplayMode& m) {
                return m.width >= 1024 && m.height >= 768 && m.bits_per_pixel == desktop_depth;
            }))
            return fail(localized_text("#ERROR=") + ":  " +
                            localized_text("#DISPLAY_RESOLUTION_ERROR_MESSAGE_PART_1=") + " 1024x768x" +
                            std::to_string(desktop_depth) + " (" + localized_text("#DEFAULT=") + ") " +
                            localized_text("#DISPLAY_RESOLUTION_ERROR_MESSAGE_PART_2="),
                        localized_text("#QVK_TITLE="));

        // A desktop of another size than at the last start (both sides changed) asks for the play size.
        const float stored_width = setting_value("#ORIGINAL_SCREEN_WIDTH=");
        const float stored_height = setting_value("#ORIGINAL_SCREEN_HEIGHT=");
        if (int32_t(stored_width) != original_screen_width && int32_t(stored_height) != original_screen_height) {
            run_video_mode_dialog();
            // The old line is rebuilt from the values read before the dialog ran, and the new line
            // carries the present desktop size. With 1920 stored and 2560 now,
            // "#ORIGINAL_SCREEN_WIDTH= 1920" is exchanged for "#ORIGINAL_SCREEN_WIDTH= 2560".
            replace_in_file("#ORIGINAL_SCREEN_WIDTH= " + shortest_real(stored_width),
                            "#ORIGINAL_SCREEN_WIDTH= " + std::to_string(original_screen_width), settings_file);
            replace_in_file("#ORIGINAL_SCREEN_HEIGHT= " + shortest_real(stored_height),
                            "#ORIGINAL_SCREEN_HEIGHT= " + std::to_string(original_screen_height), settings_file);
            // The file has just been rewritten, so it is read again before the window size is
            // taken from the settings.
            load_settings(settings_file);
        }

        main_window_width = setting("#WINDOW_WIDTH=");
        main_window_height = setting("#WINDOW_HEIGHT=");
        const bool wants_full_screen = setting("#FULL_SCREEN=") == 1;
        bit_depth = setting("#BIT_DEPTH=");
        initialize_game_rect();
        initialize_map_rect();
        // The profile name is text, so it comes straight from the file and not through the numeric
        // settings. Without the key, profile_name keeps its value.
        if (const auto name = file_key_text("#PROFILE_NAME=", settings_file)) profile_name = *name;

        // Unlike the first check this one wants an exact match, with the colour depth from the
        // settings. It applies to windowed play too.
        if (!has_mode(*dd, [&](const DisplayMode& m) {
                return m.width == main_window_width && m.height == main_window_height && m.bits_per_pixel == bit_depth;
            }))
            return fail(localized_text("#DISPLAY_RESOLUTION_ERROR_MESSAGE_PART_1=") + " " +
                            std::to_string(main_window_width) + "x" + std::to_string(main_window_height) + "x" +
                            std::to_string(desktop_depth) + " " +
                            localized_text("#DISPLAY_RESOLUTION_ERROR_MESSAGE_PART_2="),
                        localized_text("#QVK_TITLE="));
        if (desktop_depth < 16)
            return fail(error_text("#BITS_PER_PIXEL_ERROR_MESSAGE="), localized_text("#QVK_TITLE="));
        runable = true;

        // The display mode and the window's place: at (0, 0) in full screen, centred on the desktop otherwise.
        if (wants_full_screen) {
            // DirectDraw wants the cooperative level before the display mode, and the exclusive
            // level goes together with the full-screen flag.
            dd->set_cooperative_level(DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT | DDSCL_EXCLUSIVE);
            dd->set_display_mode(main_window_width, main_window_height, bit_depth);
        } else {
            dd->set_cooperative_level(DDSCL_NORMAL);
            // A window leaves the desktop at its own size; only the colour depth comes from the
            // settings.
            dd->set_display_mode(original_screen_width, original_screen_height, bit_depth);
        }
        set_full_screen_mode(wants_full_screen);
        // The screen size is read after the mode change. On a 1920x1080 desktop a 1280x1024 window
        // lands at (960 - 640, 540 - 512) = (320, 28); in full screen both differences are 0.
        move_window(screen_width() / 2 - main_window_width / 2, screen_height() / 2 - main_window_height / 2,
                    main_window_width, main_window_height);
        set_title(window_title());
        client_dc->bit_blt(0, 0, client_width(), client_height(), BLACKNESS);

        support_file_path();
        tool_tips = setting("#TOOL_TIPS=") == 1;
        tray_icon.emplace();
        tray_icon->set_icon(class_icon);
        tray_icon->add();

        sound = std::make_shared<Sound>();
        sound->make(this, sound_path_list, program_folder());
        // A machine without sound plays silently; the player's setting stays as it is for a machine
        // that has one.
        load_settings(settings_file);
        sound_effects = setting("#SOUND_EFFECTS=") == 1 && sound->enabled;

        map_width = 32;
        map_height = 32;
        initialize_client_buffer_dc();
        initialize_main_menu_resources(true);
        // Loaded whether sound effects are on or not, so the intro buffer is there for either
        // branch below: it is played, or let go at once.
        sound->initialize_interface_sound_buffers();
        if (sound_effects)
            sound->play_intro_sound();
        else
            sound->release_intro_buffer();
        wait_milliseconds(250);
        // An interval of 55 ms gives about 18 ticks a second. Timer 6 runs only with sound effects
        // on, timer 5 in either case.
        if (sound_effects) set_timer(6, 55);
        set_timer(5, 55);
        chat_list.clear();
        show_splash_1 = true;
        last_button_down = -1;
        last_button_highlighted = -1;
        change_cursor_to_default();
    });
}

} // namespace qvk
