// The game menu's diplomacy and reports orders open their screens over the game, which the main window
// redraws once they close.
#include <gtest/gtest.h>

#include "dialogs/reports/diplomacy_dialog.h"
#include "dialogs/reports/reports_dialog.h"
#include "fixtures/build_folders.h"
#include "model/campaign.h"
#include "rules/game.h"
#include "splash_fixture.h"

namespace qvk::testing {
namespace report_orders_test {

class ReportOrders : public SplashTest {
protected:
    void SetUp() override
    {
        SplashTest::SetUp();
        const std::filesystem::path data = std::filesystem::path(qvk::fixtures::build_folder()) / "data";
        std::filesystem::create_directories(folder.native() / "Bitmaps");
        std::filesystem::copy(data / "Bitmaps" / "counter_sprites.bmp", folder.native() / "Bitmaps");
        window.support_file_path();
        window.show_game = true;
    }
};

TEST_F(ReportOrders, DiplomacyAndReportsOpenTheirScreens)
{
    const struct {
        int command;
        const char* what;
    } cases[] = {{20, "diplomacy"}, {21, "reports"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window.dialog_popped_up = false;
        escape(); // reaches the screen once it is open, and closes it
        window.on_menu_command(c.command);
        EXPECT_TRUE(window.dialog_popped_up) << "the screen was set up over the game";
    }
    EXPECT_FALSE(window.diplomacy_dialog().exists());
    EXPECT_FALSE(window.reports_dialog().exists());
    EXPECT_TRUE(window.logged.empty());
}

} // namespace report_orders_test
} // namespace qvk::testing
