// The game window over the sample data and the sample campaign, its game screen drawn, for the map dialogs
// to open over; the dialogs' input is played once they are on screen (tests/dialogs/dialog_fixture.h).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../dialogs/dialog_fixture.h"
#include "fixtures/build_folders.h"
#include "fixtures/game_screen.h"
#include "model/campaign.h"
#include "platform/clock.h"
#include "platform/message_loop.h"
#include "platform/png_io.h"
#include "rules/game.h"
#include "window/main_window.h"

namespace qvk::testing {

// The game window, whose failures are written down and whose declarations of war are only noted.
class MapDialogWindow : public ReportingMainWindow {
public:
    using ReportingMainWindow::ReportingMainWindow;
    // The ids are kept in the order of the calls, and the base class's handler is not run, so a
    // declaration goes no further than this list.
    void handle_declaration_of_war(int32_t country_id) override { declared.push_back(country_id); }
    std::vector<int32_t> declared;
};

class MapDialogsTest : public ::testing::Test {
protected:
    // The window must exist and its first messages be handled before the game screen is set up,
    // and the screen flags are set before anything is drawn. The drawing then goes from the map
    // surface to the buffer and from there to the screen.
    void SetUp() override
    {
        // The message state outlives a single test, so it is cleared here and again in TearDown;
        // input left over from one test would otherwise reach the next.
        reset_message_state_for_tests();
        const std::string data = fixtures::sample_data_folder();
        window.support_file_path();
        window.load_localized_texts(data + "localization.txt");
        window.load_settings(data + "qvk.ini");
        window.create("map dialogs", 0, 0, width, height);
        window.show();
        run_until_idle();
        fixtures::set_up_game_screen(window, width, height, false);
        window.client_dc = window.get_dc();
        window.show_main_screen = false;
        window.show_game = true;
        window.sound_effects = false;
        window.reset_war_map_surface();
        window.draw_map_layers_on_map_surface();
        window.draw_reset_buffer_dc();
        window.draw_client_buffer_to_screen();
    }
    void TearDown() override
    {
        // The text after the check is evaluated only when the check fails, so front() is not
        // called on an empty log.
        EXPECT_TRUE(window.logged.empty()) << window.logged.front();
        window.destroy();
        reset_message_state_for_tests();
    }

    Campaign& campaign() { return *window.game->campaign; }
    Country& country(int32_t id) { return *campaign().country_array.item(id); }
    // Halves are cut off: edges at 10 and 21 give 15.
    static Point centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    static void click(const Rect& r)
    {
        const Point p = centre(r);
        test_input::mouse_move(p.x, p.y);
        test_input::left_click(p.x, p.y);
    }
    static void escape() { test_input::key_press(VirtualKey::escape, CharacterCode::escape); }
    static void keep_picture(const Bitmap& picture, const std::string& name)
    {
        const auto folder = std::filesystem::path(qvk::fixtures::build_folder()) / "screens";
        std::filesystem::create_directories(folder);
        save_png(picture, folder / (name + ".png"));
    }

    static constexpr int width = 1024;
    static constexpr int height = 768;

    // Declared before the window, so the test clock is in place while the window is built and
    // until it is gone.
    clock::ScopedTestClock test_clock{10000};
    MapDialogWindow window{fixtures::sample_data_folder()};
};

} // namespace qvk::testing
