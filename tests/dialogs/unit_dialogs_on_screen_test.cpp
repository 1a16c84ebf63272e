// The unit dialogs opened over the game screen of the sample campaign: painted, driven by the mouse and the
// keyboard, and what they leave in the game. The pictures are kept in build/screens/.
#include <gtest/gtest.h>

#include <filesystem>

#include "dialog_fixture.h"
#include "dialogs/unit/fortify_dialog.h"
#include "dialogs/unit/reinforce_unit_dialog.h"
#include "dialogs/unit/rename_dialog.h"
#include "dialogs/unit/upgrade_dialog.h"
#include "fixtures/game_screen.h"
#include "model/campaign.h"
#include "platform/png_io.h"
#include "rules/game.h"
#include "shell/program_folder.h"

namespace qvk::testing {
namespace {

using U = UnitIdConstants;

class UnitDialogsOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_message_state_for_tests();
        window.load_localized_texts(folder.game_path() + "localization.txt");
        window.load_settings(folder.game_path() + "qvk.ini");
        window.create("unit dialogs", 0, 0, width, height);
        window.show();
        run_until_idle();
        fixtures::set_up_game_screen(window, width, height);
        window.client_buffer_dc->fill_rect(Rect{0, 0, width, height}, rgb(10, 20, 30));
        window.show_main_screen = false;
        window.game->campaign->set_axis_turn(true);
    }
    void TearDown() override
    {
        window.destroy();
        reset_message_state_for_tests();
    }
    Campaign& campaign() { return *window.game->campaign; }
    // The first unit of the kind on the map whose country is a major of the Axis, selected.
    std::shared_ptr<Unit> select_axis_unit(int32_t kind)
    {
        for (int32_t y = 0; y < campaign().unit_map.height(); ++y)
            for (int32_t x = 0; x < campaign().unit_map.width(); ++x)
                if (auto u = campaign().unit_map.item(x, y); u && u->id == kind && is_major_country_id(u->country_id) &&
                                                             campaign().country_array.item(u->country_id)->alignment ==
                                                                 PoliticalAlignmentConstants::axis) {
                    window.last_unit_position_selected = MapPosition(x, y);
                    return u;
                }
        return nullptr;
    }
    void keep(const std::string& name)
    {
        const auto screens = std::filesystem::path(QVK_BINARY_DIR) / "screens";
        std::filesystem::create_directories(screens);
        save_png(*window.screen(), screens / (name + ".png"));
    }
    static Point centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    static void click(const Rect& r)
    {
        const Point p = centre(r);
        test_input::left_click(p.x, p.y);
    }

    static constexpr int width = 1024;
    static constexpr int height = 768;
    clock::ScopedTestClock test_clock{10000};
    ProgramFolder folder;
    ReportingMainWindow window{folder.game_path()};
};

TEST_F(UnitDialogsOnScreen, TwoPointsOfReinforcementAreBoughtWithTheArrows)
{
    std::shared_ptr<Unit> unit = select_axis_unit(U::corps);
    ASSERT_TRUE(unit);
    unit->set_strength(5);
    Country& controller = *campaign().country_array.item(unit->control_id);
    controller.set_mpp(2000);
    Scripted<ReinforceUnitDialog> dialog;
    int32_t cost = -1;
    dialog.when_shown = [&](auto& d) {
        EXPECT_GT(d.max_points, 1);
        const Rect pair = d.reinforce_arrows_rectangle();
        const Rect up{pair.left, pair.top, pair.right, pair.top + 10};
        click(up);
        click(up);
        d.then([&] {
            EXPECT_EQ(d.reinforce_value, 2);
            cost = d.cost();
            keep("reinforce_unit_dialog");
            click(d.button_rectangles()[0]);
        });
    };
    EXPECT_EQ(dialog.activate_dialog(window, false), 1);
    EXPECT_TRUE(window.logged.empty()) << window.logged.front();
    EXPECT_EQ(unit->strength, 7);
    EXPECT_GT(cost, 0);
    EXPECT_EQ(controller.mpp, 2000 - cost);
    EXPECT_EQ(unit->action_points, 0);
}

TEST_F(UnitDialogsOnScreen, ThreeSidesAreChosenForTheEngineers)
{
    ASSERT_TRUE(select_axis_unit(U::engineers) || select_axis_unit(U::corps));
    Scripted<FortifyDialog> dialog;
    dialog.when_shown = [&](auto& d) {
        const Rect pair = d.fortify_sides_arrows_rectangle();
        click(Rect{pair.left, pair.top, pair.right, pair.top + 10});
        d.then([&] {
            keep("fortify_dialog");
            test_input::key_press(VirtualKey::enter, CharacterCode::enter);
        });
    };
    EXPECT_EQ(dialog.run_dialog(window), 1);
    EXPECT_TRUE(window.logged.empty()) << window.logged.front();
    EXPECT_EQ(dialog.fortification_edge_id(), 0x07);
}

TEST_F(UnitDialogsOnScreen, ANewNameIsTypedAndTaken)
{
    std::shared_ptr<Unit> unit = select_axis_unit(U::corps);
    ASSERT_TRUE(unit);
    Scripted<RenameDialog> dialog;
    dialog.when_shown = [&](auto& d) {
        for (size_t i = 0; i < 25; ++i)
            test_input::key_press(VirtualKey::backspace, 8);
        for (const char c : std::string("Afrika*Korps"))
            test_input::character(c);
        d.then([&] {
            EXPECT_EQ(d.name(), "AfrikaKorps_");
            keep("rename_dialog");
            test_input::key_press(VirtualKey::enter, CharacterCode::enter);
        });
    };
    EXPECT_EQ(dialog.run_dialog(window), 1);
    EXPECT_TRUE(window.logged.empty()) << window.logged.front();
    EXPECT_EQ(unit->name, "AfrikaKorps");
}

TEST_F(UnitDialogsOnScreen, ALevelIsRaisedAndPaidOnOk)
{
    std::shared_ptr<Unit> unit = select_axis_unit(U::corps);
    ASSERT_TRUE(unit);
    Country& owner = *campaign().country_array.item(unit->country_id);
    owner.research->level_array.put(unit->level_1 + 1, ResearchConstants::infantry_weapons);
    Country& controller = *campaign().country_array.item(unit->control_id);
    controller.set_mpp(5000);
    const int32_t level_before = unit->level_1;
    Scripted<UpgradeDialog> dialog;
    int32_t price = -1;
    dialog.when_shown = [&](auto& d) {
        const Rect pair = d.upgrade_level_arrows_rectangle(1);
        click(Rect{pair.left, pair.top, pair.right, pair.top + 10});
        d.then([&] {
            price = d.price();
            keep("upgrade_dialog");
            click(d.button_rectangles()[0]);
        });
    };
    EXPECT_EQ(dialog.activate_dialog(window, unit), 1);
    EXPECT_TRUE(window.logged.empty()) << window.logged.front();
    const std::shared_ptr<Unit> upgraded =
        campaign().unit_map.item(window.last_unit_position_selected.x, window.last_unit_position_selected.y);
    EXPECT_EQ(upgraded->level_1, level_before + 1);
    EXPECT_EQ(upgraded->action_points, 0);
    EXPECT_EQ(controller.mpp, 5000 - price);
}

} // namespace
} // namespace qvk::testing
