// The video settings applied after the settings dialog: the real window, headless, switches between a
// window and full screen, changes the play size and the colour depth as qvk.ini says, and makes anew only
// what the new display needs; a game's surfaces follow the new size and the view stays where it was.
#include <gtest/gtest.h>

#include <string>

#include "platform/direct_draw.h"
#include "shell/program_window.h"

namespace qvk {
namespace display_switching_test {

// Writing the settings changes qvk.ini alone. The window takes them up only when a test then calls
// change_cooperative_level, so each test writes first and switches after.
struct DisplaySwitching : testing::ProgramWindowTest<> {
    // The settings as the settings dialog writes them.
    void write_settings(int width, int height, int full_screen, int depth)
    {
        folder.set_line("qvk.ini", "#WINDOW_WIDTH=", "#WINDOW_WIDTH= " + std::to_string(width));
        folder.set_line("qvk.ini", "#WINDOW_HEIGHT=", "#WINDOW_HEIGHT= " + std::to_string(height));
        folder.set_line("qvk.ini", "#FULL_SCREEN=", "#FULL_SCREEN= " + std::to_string(full_screen));
        folder.set_line("qvk.ini", "#BIT_DEPTH=", "#BIT_DEPTH= " + std::to_string(depth));
    }
};

TEST_F(DisplaySwitching, OnTheMainMenuTheWindowFollowsTheSettingsAndMakesNoSurfaces)
{
    // Windowed cases expect the display mode to be the desktop's own size, whatever play size is
    // set.
    const int desktop_width = window.original_screen_width, desktop_height = window.original_screen_height;
    struct Case {
        const char* what;
        int width, height, full_screen, depth;
        DisplayMode mode;
    };
    // The order matters, because each case starts from the display the one before it left. The
    // third changes only full screen to window at 800 by 600, and the last changes only the depth,
    // from 32 to 16. Each differs from its predecessor in at least one setting, so an unforced
    // switch has work to do every time.
    const Case cases[] = {
        {"full screen at the play size", 1024, 768, 1, 32, {1024, 768, 32}},
        {"a smaller play size in full screen", 800, 600, 1, 32, {800, 600, 32}},
        {"back to a window: the desktop's mode", 800, 600, 0, 32, {desktop_width, desktop_height, 32}},
        {"any value but 1 is a window", 1024, 768, 2, 32, {desktop_width, desktop_height, 32}},
        {"another colour depth alone", 1024, 768, 2, 16, {desktop_width, desktop_height, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_settings(c.width, c.height, c.full_screen, c.depth);
        // Taken before the switch, so the comparison below can tell a new bitmap from the old one.
        const BitmapPtr old_buffer = window.client_buffer_bitmap;
        window.change_cooperative_level(false);
        EXPECT_EQ(window.main_window_width, c.width);
        EXPECT_EQ(window.main_window_height, c.height);
        EXPECT_EQ(window.bit_depth, c.depth);
        EXPECT_EQ(window.full_screen, c.full_screen == 1);
        EXPECT_EQ(window.is_full_screen(), c.full_screen == 1);
        EXPECT_EQ(window.dd->full_screen(), c.full_screen == 1);
        EXPECT_EQ(window.dd->display_mode(), c.mode);
        EXPECT_EQ(window.client_width(), c.width);
        EXPECT_EQ(window.client_height(), c.height);
        // Each half is rounded down by itself, as in the expected sum: on a screen 1920 wide, a
        // play width of 1024 gives 960 - 512 = 448.
        EXPECT_EQ(window.window_rect().left, screen_width() / 2 - c.width / 2) << "centred on the screen";
        EXPECT_EQ(window.window_rect().top, screen_height() / 2 - c.height / 2);
        EXPECT_NE(window.client_buffer_bitmap, old_buffer) << "the client buffer is made anew";
        EXPECT_EQ(window.client_buffer_bitmap->width(), c.width);
        EXPECT_LE(window.game_rect.right, c.width) << "the screen's layout follows the size";
        // At a width of 800 the game area must be wider than 600, at 1024 wider than 768.
        EXPECT_GT(window.game_rect.width(), c.width * 3 / 4);
        EXPECT_FALSE(window.map_surface) << "the main menu has no surfaces";
    }
}

TEST_F(DisplaySwitching, SettingsThatMatchTheWindowChangeOnlyTheSoundUnlessForced)
{
    // Set against the file on purpose: when it turns false after the call, the settings were read
    // even though the window had nothing to change.
    window.sound_effects = true;
    const BitmapPtr buffer = window.client_buffer_bitmap;
    const Rect place = window.window_rect();
    window.change_cooperative_level(false);
    EXPECT_FALSE(window.sound_effects) << "the file says no sound";
    EXPECT_EQ(window.client_buffer_bitmap, buffer);
    EXPECT_EQ(window.window_rect(), place);

    // The settings still match, so only the force flag can cause the new buffer.
    window.change_cooperative_level(true);
    EXPECT_NE(window.client_buffer_bitmap, buffer) << "a forced switch runs all the same";
    EXPECT_EQ(window.client_width(), window.main_window_width);
}

TEST_F(DisplaySwitching, InAGameTheSurfacesFollowTheNewSizeAndTheViewStaysWhereItWas)
{
    ASSERT_TRUE(fixtures::start_game_from_main_menu(window)) << "no game was started";
    window.center_map_on_map_position(MapPosition(window.map_width / 2, window.map_height / 2), true);
    // The old corner and map width must be noted before the switch, which replaces the surfaces
    // and changes the size of the view.
    const MapPosition top_left(window.map_offset_x, window.map_offset_y);
    const SurfacePtr old_map = window.map_surface;
    const int32_t old_map_width = window.map_rect.width();

    write_settings(1280, 1024, 0, 32);
    window.change_cooperative_level(false);
    ASSERT_EQ(window.client_width(), 1280);
    EXPECT_GT(window.map_rect.width(), old_map_width);
    // All three surfaces must exist before the lines below look inside them.
    ASSERT_TRUE(window.map_surface && window.map_buffer_surface && window.primary_surface);
    EXPECT_NE(window.map_surface, old_map) << "the surfaces are made anew";
    EXPECT_GE(window.map_surface->width(), 64 + window.map_rect.width()) << "and hold the larger view";
    EXPECT_EQ(window.map_buffer_surface->width(), window.map_surface->width());
    EXPECT_FALSE(window.lost_surfaces());

    // The view is centred on the old top-left tile plus half the new view.
    const MapPosition kept(top_left.x + window.max_visible_horizontal_tiles() / 2,
                           top_left.y + window.max_visible_vertical_tiles() / 2);
    // The offsets the switch chose are noted, then the view is centred on the expected tile by
    // hand. If the switch had put the view elsewhere, this second centring would move it and the
    // two positions would differ.
    const MapPosition offsets(window.map_offset_x, window.map_offset_y);
    window.center_map_on_map_position(kept, false);
    EXPECT_EQ(MapPosition(window.map_offset_x, window.map_offset_y), offsets);

    // The screen draws whole at the new size.
    window.draw_reset_buffer_dc();
    // The buffer is drawn first and then copied to the screen, whose width must be the new 1280.
    window.draw_client_buffer_to_screen();
    EXPECT_EQ(window.screen()->width(), 1280);
}

} // namespace display_switching_test
} // namespace qvk
