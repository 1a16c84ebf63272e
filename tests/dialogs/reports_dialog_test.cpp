// The reports screen and the losses over it, on a small game: the major they open on, the flags, the
// resource graph's caps, the numbers under the pointer, and the losses button.
#include "dialogs/reports/reports_dialog.h"

#include <gtest/gtest.h>

#include "dialogs/reports/losses_dialog.h"
#include "fixtures/build_folders.h"
#include "model/campaign.h"
#include "model/resource.h"
#include "repainted.h"
#include "rules/game.h"
#include "splash_fixture.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace reports_dialog_test {

using C = CountryIdConstants;

// Works on the live game in window.game, which the dialogs read too, so a loss or port count set
// through the accessors shows up in their figures.
class Reports : public SplashTest {
protected:
    void SetUp() override
    {
        // Must come first: campaign() dereferences window.game, and the paths below are built on
        // the fixture's folder.
        SplashTest::SetUp();
        const std::filesystem::path data = std::filesystem::path(qvk::fixtures::build_folder()) / "data";
        // Without this folder, the copy below would make a plain file named Bitmaps instead of
        // putting the sprites inside it.
        std::filesystem::create_directories(folder.native() / "Bitmaps");
        std::filesystem::copy(data / "Bitmaps" / "counter_sprites.bmp", folder.native() / "Bitmaps");
        window.support_file_path();
        // On the Allied turn the screen opens on the first major listed, the UK, which the tests
        // below count on.
        campaign().axis_turn = false;
        // Fresh arrays for each country, so the losses counted later are just those a test puts
        // in.
        for (int id = 0; id <= C::highest_id; ++id)
            country(id).losses->unit_losses_array = Array<int>(0, UnitIdConstants::highest_id);
    }
    Campaign& campaign() { return *window.game->campaign; }
    Country& country(int id) { return *campaign().country_array.item(id); }

    // The screen area before and after the step differs.
    static int changed(const Bitmap& a, const Bitmap& b, const Rect& r)
    {
        int n = 0;
        // Right and bottom are exclusive, so the 48 by 18 value rectangle compares 864 pixels.
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
    // The place of the number left of the pointer, ending two pixels short of it: for (200, 300)
    // it spans x 150 to 197 and y 299 to 316.
    static Rect value_rectangle(Point p) { return Rect{p.x - 50, p.y - 1, p.x - 2, p.y + 17}; }
};

// The selection is asked for directly, with no dialog opened. In the second case Germany stands
// behind two Allied majors, so simply taking the first listed would fail.
TEST_F(Reports, TheScreenOpensOnAMajorItListsOrOnNone)
{
    const struct {
        const char* what;
        bool axis_turn;
        std::vector<int32_t> listed;
        int32_t selected;
    } cases[] = {
        {"the Allied turn: the first listed", false, {C::uk, C::usa, C::germany}, C::uk},
        {"the Axis turn: the first Axis major", true, {C::uk, C::usa, C::germany, C::italy}, C::germany},
        {"the Axis turn with no Axis major listed: the first listed", true, {C::uk, C::usa}, C::uk},
        {"nothing listed: none", true, {}, -1},
    };
    for (const auto& c : cases) {
        campaign().axis_turn = c.axis_turn;
        EXPECT_EQ(ReportsDialog::first_selection(campaign(), c.listed), c.selected) << c.what;
    }
}

// A bar grows five pixels a point, 12 giving 60, and stops at 250. From 50 on its height says
// nothing more, hence the plus.
TEST_F(Reports, TheResourceBarsAreFullAtFiftyAndCarryAPlusAboveIt)
{
    Scripted<ReportsDialog> dialog;
    // Runs while activate_dialog is still waiting, so it has to end by queuing the input that
    // closes the dialog.
    dialog.when_shown = [&](auto& d) {
        const struct {
            int32_t value, height;
        } cases[] = {{0, 0}, {12, 60}, {50, 250}, {51, 250}, {200, 250}};
        for (const auto& c : cases) EXPECT_EQ(d.resource_bar(2, c.value).height(), c.height) << c.value;
        // The UK is chosen: a "+" stands at the top of its ports' bar only past 50.
        auto& r = *window.game->resource_info_array.item(C::uk);
        for (const int32_t ports : {50, 51}) {
            r.num_port = ports;
            d.draw_resource_graphs_to_buffer();
            const Rect bar = d.resource_bar(2, ports);
            int black = 0;
            // Looks at 13 rows under the bar's top and skips its edge columns, so that a dark
            // outline would not count as a plus.
            for (int y = bar.top + 1; y < bar.top + 14; ++y)
                for (int x = bar.left + 1; x < bar.right - 1; ++x)
                    black += d.client_buffer_dc->get_pixel(x, y) == black_color;
            EXPECT_EQ(black > 0, ports > 50) << ports;
        }
        escape();
    };
    // Escape gives 2; the close button, in the tests below, gives 1.
    EXPECT_EQ(dialog.activate_dialog(window), 2);
    EXPECT_EQ(dialog.flags.last_major_selected, C::uk);
    EXPECT_TRUE(window.dialog_popped_up);
    EXPECT_TRUE(window.logged.empty());
}

TEST_F(Reports, AFlagChoosesTheMajorAndThePointerShowsTheNumberOfABar)
{
    Scripted<ReportsDialog> dialog;
    // Kept outside when_shown because the queued checks hold references to them and run after that
    // callback has returned.
    Bitmap before(0, 0);
    Point on_bar{};
    dialog.when_shown = [&](auto& d) {
        EXPECT_EQ(d.flags.major_country_list,
                  (std::vector<int32_t>{C::uk, C::france, C::usa, C::ussr, C::germany, C::italy}));
        before = *d.screen();
        // A bar of the strength graphs the small game fills.
        const std::vector<MajorFigures> figures = d.strength_figures();
        ASSERT_EQ(figures.size(), 6u);
        // Takes the first figure above zero. The layout counts majors from 1 and the figures from
        // 0, so major 5 reads figures[4].
        std::optional<Rect> bar;
        for (int32_t group = 0; group < 3 && !bar; ++group)
            for (int32_t i = 1; i <= 6 && !bar; ++i)
                if (const int32_t v = figures[size_t(i - 1)].values[size_t(group)]; v > 0)
                    bar = d.strength_layout().bar(group, i, v);
        ASSERT_TRUE(bar) << "the small game has units on the map";
        // Near the foot of the bar, so that a low bar serves too.
        on_bar = Point{bar->left + 9, bar->bottom - 2};
        test_input::mouse_move(on_bar.x, on_bar.y);
        d.then([&] {
            EXPECT_GT(changed(before, *d.screen(), value_rectangle(on_bar)), 0) << "the number by the pointer";
            keep_picture(*d.screen(), "reports_dialog");
        });
        // Off the bars, the number goes again.
        test_input::mouse_move(on_bar.x, d.strength_layout().origin.y - 140);
        // Compares the old place, not the new one: the number must be gone without a trace there.
        d.then([&] { EXPECT_EQ(changed(before, *d.screen(), value_rectangle(on_bar)), 0); });
        // Flags count from 1: the fifth is Germany, at index 4 of the list above.
        click(d.reports_flag_rectangle(5));
        d.then([&] { EXPECT_EQ(d.flags.last_major_selected, C::germany); });
        click(d.reports_flag_rectangle(5)); // already chosen: nothing
        click(d.reports_close_button_rectangle());
    };
    EXPECT_EQ(dialog.activate_dialog(window), 1);
    EXPECT_EQ(dialog.flags.last_major_selected, C::germany);
    EXPECT_TRUE(window.logged.empty());
}

TEST_F(Reports, TheLossesButtonOpensTheLossesOverTheScreenWhichStaysOpen)
{
    country(C::germany).losses->unit_losses_array.put(120, UnitIdConstants::corps);
    country(C::uk).losses->unit_losses_array.put(3, UnitIdConstants::destroyer);
    Repainted<ReportsDialog> dialog;
    // The queue is handled in order: the click opens the losses, the check runs while they are up,
    // and Enter then reaches them, not the reports screen.
    dialog.when_shown = [&](auto& d) {
        click(d.reports_losses_button_rectangle());
        d.then([&] {
            // The losses are up (the reports screen waits under them) until Enter closes them.
            EXPECT_FALSE(d.painted);
            EXPECT_TRUE(d.losses_dialog().is_visible());
        });
        test_input::key_press(VirtualKey::enter, CharacterCode::enter);
    };
    // Called at the second paint. The closing click is queued here because it must reach the
    // reports screen after the losses have gone.
    dialog.when_repainted = [&](auto& d) {
        EXPECT_TRUE(d.painted) << "drawn anew once the losses closed";
        EXPECT_FALSE(d.losses_dialog().exists());
        click(d.reports_close_button_rectangle());
    };
    EXPECT_EQ(dialog.activate_dialog(window), 1);
    EXPECT_TRUE(window.logged.empty());
}

// Each major's values are land, air and naval: the UK's 3 destroyers and 1 transport add up to 4
// in the last.
TEST_F(Reports, TheLossesShowEachMajorsLandAirAndNavalLossesWithAPlusFromAHundred)
{
    country(C::germany).losses->unit_losses_array.put(100, UnitIdConstants::corps);
    country(C::germany).losses->unit_losses_array.put(2, UnitIdConstants::air_fleet);
    country(C::uk).losses->unit_losses_array.put(3, UnitIdConstants::destroyer);
    country(C::uk).losses->unit_losses_array.put(1, UnitIdConstants::transport);
    Scripted<LossesDialog> losses;
    losses.when_shown = [&](auto& d) {
        const std::vector<MajorFigures> figures = d.losses_figures();
        ASSERT_EQ(figures.size(), 6u);
        EXPECT_EQ(figures[0].values, (std::array<int32_t, 3>{0, 0, 4})); // the UK: ships and a transport
        EXPECT_EQ(figures[4].values, (std::array<int32_t, 3>{100, 2, 0}));
        const MajorGraphLayout layout = d.losses_layout();
        // Three pixels a loss, so 99 gives 297 and 100 gives 300.
        EXPECT_EQ(layout.bar(0, 5, 100).height(), 300);
        EXPECT_EQ(layout.bar(0, 5, 99).height(), 297);
        const Bitmap before = *d.screen();
        const Rect bar = layout.bar(0, 5, 100);
        const Point p{bar.left + 9, bar.bottom - 40};
        test_input::mouse_move(p.x, p.y);
        // The picture and the point are locals of when_shown, so they are captured by copy: this
        // check runs after it has returned.
        d.then([&, before, p] {
            EXPECT_GT(changed(before, *d.screen(), value_rectangle(p)), 0);
            keep_picture(*d.screen(), "losses_dialog");
        });
        // Queued after the check, so the dialog is still open when its screen is compared and
        // kept.
        click(d.losses_button_rectangle());
    };
    EXPECT_EQ(losses.activate_dialog(window), 1);
    EXPECT_TRUE(window.logged.empty());
}

} // namespace reports_dialog_test
} // namespace qvk::testing
