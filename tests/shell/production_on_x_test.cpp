// The real program on an X server (Xvfb) at 1024 x 768: a new game of the sample campaign on the Axis
// side without production delay; Ctrl+P opens the purchase dialog, a corps is bought, the production
// queue shows it, closing the purchase offers it among the new units, and it is placed on a town on the
// map; the view, far from every Axis town when the corps is bought, goes to the towns it may be placed on. A twin of the window in the test's own process (the same program folder, no display) works out
// where the dialog's rows stand and where the unit may go. The pictures are kept in build/screens/.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "dialogs/production/major_flag_strip.h"
#include "dialogs/production/purchase_rules.h"
#include "fixtures/player_window.h"
#include "model/unit_classes.h"
#include "platform/bmp_io.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/png_io.h"
#include "program_folder.h"
#include "support/unit_ids.h"
#include "x_session.h"

namespace qvk {
namespace production_on_x_test {

using testing::box_differences;
using testing::differences;
using testing::wait_for;
using testing::X;

constexpr int width = 1024, height = 768;

// The top rows of a dialog's background picture stand centred on the screen.
bool dialog_shows(const Bitmap& screen, const Bitmap& picture)
{
    const int x = width / 2 - picture.width() / 2, y = height / 2 - picture.height() / 2;
    return differences(screen, picture, x, y, 0, 0, picture.width(), 6) == 0;
}

void run_child()
{
    X x;
    ASSERT_TRUE(x.load()) << "no X display or XTest";
    testing::ProgramFolder folder;
    testing::set_play_size(folder, width, height);
    testing::set_same_turn_for_twins(folder);
    folder.set_line("qvk.ini", "#PRODUCTION_DELAY=", "#PRODUCTION_DELAY= 0");
    const testing::KeepPicture keep = testing::screen_keeper("production");
    const Bitmap purchase = *load_bmp(folder.path() / "Interface/B/purchase_unit_dialog.bmp");
    const Bitmap queue = *load_bmp(folder.path() / "Interface/B/production_dialog.bmp");
    const Bitmap new_units = *load_bmp(folder.path() / "Interface/B/new_units_dialog.bmp");

    const pid_t game = testing::start_game_on_x(folder.path());
    ASSERT_GT(game, 0);
    const testing::EndGameOnX end_game{game};

    testing::run_twin_without_display();
    fixtures::PlayerWindow twin(folder.game_path());
    Bitmap shot(0, 0);
    testing::open_new_axis_game_with_twin(x, folder, twin, width, height, keep, shot);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(twin.game->campaign->axis_turn);
    const Rect map = twin.map_rect;
    const Bitmap& twin_screen = *twin.screen();
    ASSERT_EQ(box_differences(shot, twin_screen, map), 0) << "no game screen";
    const Bitmap game_screen = shot;

    // The purchase dialog for the first Axis major; the corps' row of its unit list.
    const Campaign& campaign = *twin.game->campaign;
    const std::vector<int32_t> majors = majors_of_side_to_move(campaign);
    ASSERT_FALSE(majors.empty());
    const std::vector<int32_t> types = purchase_unit_list(campaign, majors.front());
    const auto corps = std::find(types.begin(), types.end(), UnitIdConstants::corps);
    ASSERT_NE(corps, types.end()) << "the first Axis major builds no corps";
    const int row = static_cast<int>(corps - types.begin()) + 1;
    const int cx = width / 2, cy = height / 2;
    // The player looks at the map's far north-west, where the Axis has no town.
    const Rect mini = twin.mini_map_rect();
    x.click(mini.left + 3, mini.top + 3);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    x.control_key(XK_p);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return dialog_shows(s, purchase); });
    ASSERT_TRUE(dialog_shows(shot, purchase)) << "no purchase dialog";
    x.click(cx - 135, cy - 224 + 17 * (row - 1) + 8);
    const Rect mpp_value{cx + 375, cy - 300, cx + 445, cy - 283};
    const Rect unit_box{cx - 6, cy - 249, cx + 204, cy - 143};
    const Bitmap chosen =
        wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, shot, unit_box) > 0; });
    keep(chosen, "corps_chosen");
    const int bottom = cy + purchase.height() / 2;
    x.click(cx - 233, bottom - 48); // buy
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, chosen, mpp_value) > 0; });
    keep(shot, "bought");
    EXPECT_GT(box_differences(shot, chosen, mpp_value), 0) << "the MPP did not fall";

    // The production queue over the purchase dialog: the corps' card stands in the list area.
    x.click(cx, bottom - 48);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return dialog_shows(s, queue); });
    ASSERT_TRUE(dialog_shows(shot, queue)) << "no production queue";
    const int qx = cx - queue.width() / 2, qy = cy - queue.height() / 2;
    const Rect area{qx + 128, qy + 108, qx + 829, qy + 625};
    shot = wait_for(x, width, height, [&](const Bitmap& s) {
        return differences(s, queue, area.left, area.top, 128, 108, area.width(), area.height()) > 500;
    });
    keep(shot, "queue");
    EXPECT_GT(differences(shot, queue, area.left, area.top, 128, 108, area.width(), area.height()), 500)
        << "no card in the queue";
    x.click(cx, cy + queue.height() / 2 - 40); // its OK button
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return dialog_shows(s, purchase); });

    // Closing the purchase offers the new units; the corps is placed on the first town the twin names.
    x.click(cx + 233, bottom - 48);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return dialog_shows(s, new_units); });
    keep(shot, "new_units");
    ASSERT_TRUE(dialog_shows(shot, new_units)) << "no new units dialog";
    x.click(cx - 60, cy + new_units.height() / 2 - 40); // place
    std::shared_ptr<Unit> probe = new_unit_of_type(UnitIdConstants::corps);
    probe->country_id = majors.front();
    probe->control_id = campaign.country_array.item(majors.front())->parent_id;
    probe->type_id = TypeId::land;
    const PositionList tiles = twin.calculate_unit_purchase_placement_list(*probe);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return !dialog_shows(s, new_units); });
    keep(shot, "placing");
    // The view has gone where the corps may be placed: the twin takes the view the mini map shows.
    const std::vector<Point> views = testing::views_shown(shot, twin);
    ASSERT_EQ(views.size(), 1u) << "no view on the mini map";
    twin.map_offset_x = views[0].x;
    twin.map_offset_y = views[0].y;
    std::optional<Point> target;
    for (int32_t i = 1; i <= tiles.count() && !target; ++i)
        if (const std::optional<Point> at = twin.mouse_map_position(*tiles.i_th(i));
            at && at->x > map.left + 30 && at->x < map.right - 30 && at->y > map.top + 20 && at->y < map.bottom - 20)
            target = at;
    ASSERT_TRUE(target) << "no placement tile in the view the player is given";
    const Rect tile{target->x - 24, target->y - 12, target->x + 24, target->y + 12};
    const Bitmap before = shot;
    x.click(target->x, target->y);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, before, tile) > 100; });
    keep(shot, "placed");
    EXPECT_GT(box_differences(shot, before, tile), 100) << "nothing was placed";
    EXPECT_GT(box_differences(shot, game_screen, tile), 100) << "the tile looks as before the purchase";
    int status = 0;
    EXPECT_EQ(waitpid(game, &status, WNOHANG), 0) << "the program ended";
    twin.destroy();
    set_message_box_responder({});
    x.close(x.display);
}

TEST(ProductionOnX, AUnitIsBoughtSeenInTheQueueAndPlacedOnTheMap)
{
    if (std::getenv("QVK_XVFB_PRODUCTION")) {
        run_child();
        return;
    }
    fixtures::expect_passes_on_xvfb({.switch_name = "QVK_XVFB_PRODUCTION",
                                     .filter = "ProductionOnX.*",
                                     .x11_video = false,
                                     .log_name = "production_on_x"});
}

} // namespace production_on_x_test
} // namespace qvk
