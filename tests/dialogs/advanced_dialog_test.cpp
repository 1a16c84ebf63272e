// The advanced options: each switch turns over in qvk.ini when it may be changed, the rules only on the
// main screen or in a game that allows changes and only where the campaign has them, borders only in a
// campaign with borders.
#include "dialogs/setup/advanced_dialog.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "dialogs/setup/setting_lines.h"
#include "fixtures/build_folders.h"
#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "platform/keys.h"
#include "platform/png_io.h"
#include "rules/game.h"
#include "support/options.h"

namespace qvk::testing {
namespace advanced_dialog_test {

class AdvancedTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Each test gets a fresh small campaign, so the flags one test changes do not reach the
        // next.
        window.game = fixtures::game_of(fixtures::small_campaign());
        window.show_game = true;
    }
    int32_t run(const std::function<void()>& input)
    {
        return play(dialog, input, true, [&] { return dialog.activate_dialog(window); });
    }
    // Reads the file itself and not the window's copy. The value keeps the space after the key,
    // hence " 0" and " 1"; a missing key gives "?", which equals neither.
    std::string value(const char* key) const { return key_line_value(key, folder.game_path("qvk.ini")).value_or("?"); }

    Scripted<AdvancedDialog> dialog;
};

TEST_F(AdvancedTest, ASwitchTurnsOverOnlyWhenItMayBeChanged)
{
    // The value in the file and the look are checked apart because they can differ: without
    // borders in the campaign the file keeps " 1" while the switch shows off. Target 8 depends on
    // allow_changes; target 9 stays off without purchases even where changes are allowed.
    struct Case {
        const char* what;
        int32_t target; // from 0, in the table's order
        bool borders, purchases, allow_changes;
        const char* before;
        const char* after;
        SwitchPictures::Look look;
    };
    using Look = SwitchPictures::Look;
    const Case cases[] = {
        {"a display switch", 5, true, true, false, " 0", " 1", Look::on},
        {"borders in a campaign with borders", 0, true, true, false, " 1", " 0", Look::off},
        {"borders in a campaign without", 0, false, true, true, " 1", " 1", Look::off},
        {"a rule in a game that allows no changes", 8, true, true, false, " 1", " 1", Look::disabled},
        {"a rule in a game that allows changes", 8, true, true, true, " 1", " 0", Look::off},
        {"a rule the campaign does not have", 9, true, false, true, " 0", " 0", Look::off},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const char* key = AdvancedDialog::switch_key(c.target);
        // The start value goes into the file first and is then loaded, so the file and the window
        // agree before the dialog opens.
        write_key_line(key, std::string(key) + c.before, folder.game_path("qvk.ini"));
        window.load_settings(folder.game_path("qvk.ini"));
        // All three flags are set anew for each case, as the cases share one window and one game.
        window.game->campaign->borders = c.borders;
        window.game->campaign->purchases = c.purchases;
        window.game->options->allow_changes = c.allow_changes;
        Look look{};
        run([&] {
            const Point p = centre(dialog.switch_rectangle(c.target));
            test_input::left_click(p.x, p.y);
            // The look is read in a step queued behind the click, while the dialog is still open.
            dialog.then([&] { look = dialog.switch_look(c.target); });
        });
        EXPECT_EQ(value(key), c.after);
        EXPECT_EQ(look, c.look);
    }
}

TEST_F(AdvancedTest, OkClosesWithOneAndThePictureIsKept)
{
    Bitmap seen(0, 0);
    dialog.shown = false;
    dialog.when_shown = [&](auto&) {
        // The screen is copied before the click, because the click closes the dialog.
        seen = *dialog.screen();
        const Point p = centre(dialog.button_rectangles()[0]);
        test_input::left_click(p.x, p.y);
    };
    EXPECT_EQ(dialog.activate_dialog(window), 1);
    // The folder may not exist yet in a new build; creating it again does no harm.
    std::filesystem::create_directories(std::filesystem::path(qvk::fixtures::build_folder()) / "screens");
    save_png(seen, std::filesystem::path(qvk::fixtures::build_folder()) / "screens" / "advanced_dialog.png");
}

} // namespace advanced_dialog_test
} // namespace qvk::testing
