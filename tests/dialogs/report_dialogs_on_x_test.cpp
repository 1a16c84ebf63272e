// The report dialogs on a real X server (Xvfb) over a game of the sample campaign: the diplomacy screen, the
// reports, the losses, a unit's honours and the victory conditions picture, each read back from the server
// once it shows what the game drew, and kept in build/screens/.
//
// The test starts its own program again under xvfb-run with the X11 video driver; that child opens the
// window on the server. Without xvfb-run, or when no X server can be started, the test fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "dialog_fixture.h"
#include "dialogs/reports/diplomacy_dialog.h"
#include "dialogs/reports/honours_dialog.h"
#include "dialogs/reports/losses_dialog.h"
#include "dialogs/reports/reports_dialog.h"
#include "dialogs/reports/victory_conditions_dialog.h"
#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "model/campaign.h"
#include "platform/png_io.h"
#include "rules/game.h"

// Last: the X headers define short macros.
#include "fixtures/build_folders.h"
#include "fixtures/x_display.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace report_dialogs_on_x_test {

class ReportDialogsOnXChild : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        const std::filesystem::path data = std::filesystem::path(qvk::fixtures::build_folder()) / "data";
        std::filesystem::create_directories(folder.native() / "Bitmaps");
        std::filesystem::copy(data / "Bitmaps" / "counter_sprites.bmp", folder.native() / "Bitmaps");
        window.support_file_path();
        std::shared_ptr<Campaign> campaign = fixtures::sample_campaign();
        ASSERT_TRUE(campaign) << "the build writes the sample campaign";
        campaign->axis_turn = false;
        window.set_game(fixtures::game_of(campaign));
        window.initialize_flag_sprite_dc();
    }

    // Presents the screen until the server shows it, keeps the server's picture and answers how many
    // pixels still differ from what the game drew.
    int shown_on_server(const std::string& name)
    {
        X x;
        if (!x.load()) return -1;
        Bitmap shot(0, 0);
        int different = -1;
        for (int tries = 0; tries < 100 && different != 0; ++tries) {
            present_screen(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            shot = x.screen(width, height);
            different = differences(shot, window.capture(), 0, 0, 0, 0, width, height);
        }
        x.close(x.display);
        std::filesystem::create_directories(std::filesystem::path(qvk::fixtures::build_folder()) / "screens");
        save_png(shot, std::filesystem::path(qvk::fixtures::build_folder()) / "screens" / (name + "_on_x.png"));
        return different;
    }
    // Opens the dialog over a plain game screen, waits for the server to show it, then closes it with
    // Escape.
    template <class Dialog, class Open>
    void show(const std::string& name, Open open)
    {
        window.get_dc().fill_rect(Rect{0, 0, width, height}, backdrop);
        Scripted<Dialog> dialog;
        dialog.when_shown = [&](auto&) {
            EXPECT_EQ(shown_on_server(name), 0) << name;
            escape();
        };
        EXPECT_EQ(open(dialog), 2) << name;
        EXPECT_TRUE(dialog.shown) << name;
    }
};

TEST_F(ReportDialogsOnXChild, EachReportDialogOnTheSampleCampaign)
{
    if (!std::getenv("QVK_REPORT_DIALOGS_ON_X")) GTEST_SKIP() << "run by ReportDialogsOnXServer";
    Campaign& campaign = *window.game->campaign;
    show<DiplomacyDialog>("diplomacy_dialog", [&](auto& d) { return d.activate_dialog(window); });
    show<ReportsDialog>("reports_dialog", [&](auto& d) { return d.activate_dialog(window); });
    campaign.country_array.item(CountryIdConstants::germany)->losses->unit_losses_array.put(7, UnitIdConstants::corps);
    campaign.country_array.item(CountryIdConstants::uk)->losses->unit_losses_array.put(3, UnitIdConstants::destroyer);
    show<LossesDialog>("losses_dialog", [&](auto& d) { return d.activate_dialog(window); });
    auto unit = std::make_shared<Unit>();
    for (const char* line : {"Sedan\tMay 1940", "Dunkirk\tJune 1940", "Crossed the Meuse"})
        unit->battle_honours.extend(line);
    show<HonoursDialog>("honours_dialog", [&](auto& d) { return d.activate_dialog(window, unit); });
    const std::string picture =
        fixtures::sample_data_folder() + "Campaigns\\_" + campaign.name + "\\Interface\\victory_conditions.bmp";
    ASSERT_TRUE(file_system::exists(picture)) << picture;
    show<VictoryConditionsDialog>("victory_conditions_dialog",
                                  [&](auto& d) { return d.activate_dialog(window, picture); });
    EXPECT_TRUE(window.logged.empty());
}

TEST(ReportDialogsOnXServer, RunsTheReportDialogsOnXvfb)
{
    fixtures::expect_passes_on_xvfb({.switch_name = "QVK_REPORT_DIALOGS_ON_X",
                                     .filter = "ReportDialogsOnXChild.*",
                                     .log_name = "report_dialogs_on_x"});
}

} // namespace report_dialogs_on_x_test
} // namespace qvk::testing
