// The research and unit dialogs on a real X server (Xvfb), opened through the game window's commands over
// the game screen of the sample campaign: research funded for a major, a unit upgraded, reinforced,
// fortified and renamed. Each dialog is read back from the server once it shows what the game drew, and
// kept in build/screens/.
//
// The test starts its own program again under xvfb-run with the X11 video driver; without xvfb-run, or when
// no X server can be started, it fails.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "dialogs/research/research_dialog.h"
#include "dialogs/unit/fortify_dialog.h"
#include "dialogs/unit/reinforce_unit_dialog.h"
#include "dialogs/unit/rename_dialog.h"
#include "dialogs/unit/upgrade_dialog.h"
#include "game_screen_dialog_fixture.h"
#include "model/engineers.h"
#include "model/research.h"
#include "model/unit_classes.h"
#include "window/input/menu_command_ids.h"

// Last: the X headers define short macros.
#include "fixtures/x_display.h"
#include "support/research_areas.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace unit_dialogs_on_x_test {

using U = UnitIdConstants;

// The game window whose commands open dialogs that play the test's input once they are on screen.
struct CommandWindow : ReportingMainWindow {
    using ReportingMainWindow::ReportingMainWindow;
    Scripted<ResearchDialog> research;
    Scripted<ReinforceUnitDialog> reinforce;
    Scripted<UpgradeDialog> upgrade;
    Scripted<FortifyDialog> fortify;
    Scripted<RenameDialog> rename;
    void run_research_dialog() override { research.run_dialog(*this); }
    void run_reinforce_unit_dialog(bool elite) override { reinforce.activate_dialog(*this, elite); }
    void run_upgrade_dialog(const std::shared_ptr<Stored>& object) override { upgrade.activate_dialog(*this, object); }
    void run_rename_dialog() override { rename.run_dialog(*this); }
    std::optional<int32_t> run_fortify_dialog() override
    {
        if (fortify.run_dialog(*this) != 1) return std::nullopt;
        return fortify.fortification_edge_id();
    }
};

class UnitDialogsOnXChild : public GameScreenDialogTest<CommandWindow> {
protected:
    // Presents the screen until the server shows it, keeps the server's picture and answers how many
    // pixels still differ from what the game drew.
    int shown_on_server(const std::string& name)
    {
        const ServerPicture seen = picture_on_server(
            width, height, [&] { present_screen(true); }, [&] { return window.capture(); });
        if (seen.shot.width() != 0) keep(seen.shot, name + "_on_x");
        return seen.differences;
    }
};

TEST_F(UnitDialogsOnXChild, ResearchIsFundedAndAUnitUpgradedReinforcedFortifiedAndRenamed)
{
    if (!std::getenv("QVK_UNIT_DIALOGS_ON_X")) GTEST_SKIP() << "run by UnitDialogsOnXServer";

    // Research: one chit of the first area bought for the first Axis major, after the question.
    auto& research = window.research;
    int32_t funded = 0, chits_before = -1;
    research.when_shown = [&](auto& d) {
        EXPECT_EQ(shown_on_server("research_dialog"), 0);
        Country& major = *d.selected_major();
        funded = major.id;
        major.set_mpp(3000);
        chits_before = major.research->chit_array.item(0);
        click(upper_part(d.research_arrows_rectangle(0)));
        test_input::key_press(VirtualKey::enter, CharacterCode::enter); // yes to the question
        d.then([&] {
            EXPECT_EQ(shown_on_server("research_dialog_funded"), 0);
            test_input::key_press(VirtualKey::enter, CharacterCode::enter);
        });
    };
    window.on_menu_command(19);
    ASSERT_TRUE(research.shown);
    ASSERT_NE(funded, 0);
    EXPECT_EQ(country(funded).research->chit_array.item(0), chits_before + 1);

    // Upgrade: the first level of a corps raised to what its country's research has reached.
    std::shared_ptr<Unit> corps = select_axis_unit(U::corps);
    ASSERT_TRUE(corps);
    country(corps->country_id).research->level_array.put(corps->level_1 + 1, ResearchConstants::infantry_weapons);
    country(corps->control_id).set_mpp(3000);
    const int32_t level_before = corps->level_1;
    window.upgrade.when_shown = [&](auto& d) {
        click(upper_part(d.upgrade_level_arrows_rectangle(1)));
        d.then([&] {
            EXPECT_EQ(shown_on_server("upgrade_dialog"), 0);
            click(d.button_rectangles()[0]);
        });
    };
    window.on_menu_command(MenuCommandIds::upgrade_unit);
    ASSERT_TRUE(window.upgrade.shown);
    const MapPosition at = window.last_unit_position_selected;
    std::shared_ptr<Unit> upgraded = campaign().unit_map.item(at.x, at.y);
    EXPECT_EQ(upgraded->level_1, level_before + 1);

    // Reinforcement: two strength points.
    upgraded->set_strength(5);
    window.reinforce.when_shown = [&](auto& d) {
        click(upper_part(d.reinforce_arrows_rectangle()));
        click(upper_part(d.reinforce_arrows_rectangle()));
        d.then([&] {
            EXPECT_EQ(shown_on_server("reinforce_unit_dialog"), 0);
            click(d.button_rectangles()[0]);
        });
    };
    window.on_menu_command(MenuCommandIds::reinforce);
    ASSERT_TRUE(window.reinforce.shown);
    EXPECT_EQ(upgraded->strength, 7);

    // Rename: a new name typed over the old one.
    window.rename.when_shown = [&](auto& d) {
        for (int i = 0; i < 25; ++i) test_input::key_press(VirtualKey::backspace, CharacterCode::backspace);
        for (const char c : std::string("Afrika Korps")) test_input::character(c);
        d.then([&] {
            EXPECT_EQ(shown_on_server("rename_dialog"), 0);
            click(d.button_rectangles()[0]);
        });
    };
    window.on_menu_command(MenuCommandIds::rename);
    ASSERT_TRUE(window.rename.shown);
    EXPECT_EQ(upgraded->name, "Afrika Korps");

    // Fortify: engineers choose three sides and start the work today.
    std::shared_ptr<Unit> found = select_axis_unit(U::engineers);
    if (!found) { // the corps becomes engineers of its country
        found = new_unit_of_type(U::engineers);
        found->country_id = upgraded->country_id;
        found->control_id = upgraded->control_id;
        found->type_id = upgraded->type_id;
        found->combat_target_info = upgraded->combat_target_info;
        window.game->remove_unit(at);
        window.game->add_unit(found, at);
        window.last_unit_position_selected = at;
    }
    auto engineers = std::dynamic_pointer_cast<Engineers>(found);
    ASSERT_TRUE(engineers);
    engineers->fortification_start_date = nullptr;
    window.fortify.when_shown = [&](auto& d) {
        click(upper_part(d.fortify_sides_arrows_rectangle()));
        d.then([&] {
            EXPECT_EQ(shown_on_server("fortify_dialog"), 0);
            click(d.button_rectangles()[0]);
        });
    };
    window.on_menu_command(MenuCommandIds::fortify);
    ASSERT_TRUE(window.fortify.shown);
    EXPECT_EQ(engineers->fortification_edge_id, 0x07);
    ASSERT_TRUE(engineers->fortification_start_date);
    EXPECT_EQ(*engineers->fortification_start_date, campaign().date);
    EXPECT_TRUE(window.logged.empty()) << window.logged.front();
}

TEST(UnitDialogsOnXServer, RunsTheDialogsOnXvfb)
{
    fixtures::expect_passes_on_xvfb(
        {.switch_name = "QVK_UNIT_DIALOGS_ON_X", .filter = "UnitDialogsOnXChild.*", .log_name = "unit_dialogs_on_x"});
}

} // namespace unit_dialogs_on_x_test
} // namespace qvk::testing
