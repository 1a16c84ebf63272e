// A main window showing the game screen of the sample campaign on the Axis turn, over a program folder of
// the sample data, for the dialogs that open over the game screen; and the keeping of their pictures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "dialog_fixture.h"
#include "fixtures/build_folders.h"
#include "fixtures/game_screen.h"
#include "model/campaign.h"
#include "platform/png_io.h"
#include "rules/game.h"
#include "shell/program_folder.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"

namespace qvk::testing {

template <class TestWindow = ReportingMainWindow>
class GameScreenDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_message_state_for_tests();
        window.load_localized_texts(folder.game_path() + "localization.txt");
        window.load_settings(folder.game_path() + "qvk.ini");
        window.create("game screen dialogs", 0, 0, width, height);
        window.show();
        run_until_idle();
        fixtures::set_up_game_screen(window, width, height);
        window.show_main_screen = false;
        window.show_game = true;
        campaign().set_axis_turn(true);
        window.draw_map_to_screen();
    }
    void TearDown() override
    {
        window.destroy();
        reset_message_state_for_tests();
    }
    Campaign& campaign() { return *window.game->campaign; }
    Country& country(int32_t id) { return *campaign().country_array.item(id); }
    // The first unit of the kind of an Axis major on the map, selected.
    std::shared_ptr<Unit> select_axis_unit(int32_t kind)
    {
        for (int32_t y = 0; y < campaign().unit_map.height(); ++y)
            for (int32_t x = 0; x < campaign().unit_map.width(); ++x)
                if (auto u = campaign().unit_map.item(x, y);
                    u && u->id == kind && is_major_country_id(u->country_id) &&
                    country(u->country_id).alignment == PoliticalAlignmentConstants::axis) {
                    window.last_unit_position_selected = MapPosition(x, y);
                    return u;
                }
        return nullptr;
    }
    static void keep(const Bitmap& picture, const std::string& name)
    {
        const auto screens = std::filesystem::path(qvk::fixtures::build_folder()) / "screens";
        std::filesystem::create_directories(screens);
        save_png(picture, screens / (name + ".png"));
    }
    static void click(const Rect& r)
    {
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        test_input::mouse_move(x, y);
        test_input::left_click(x, y);
    }
    // The upper part of an arrow pair: its up arrow.
    static Rect upper_part(const Rect& r) { return Rect{r.left, r.top, r.right, r.top + 10}; }

    static constexpr int width = 1024;
    static constexpr int height = 768;
    clock::ScopedTestClock test_clock{10000};
    ProgramFolder folder;
    TestWindow window{folder.game_path()};
};

} // namespace qvk::testing
