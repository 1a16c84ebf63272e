// The unit dialogs opened over the game screen of the sample campaign: painted, driven by the mouse and the
// keyboard, and what they leave in the game. The pictures are kept in build/screens/.
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/unit/fortify_dialog.h"
#include "dialogs/unit/reinforce_unit_dialog.h"
#include "dialogs/unit/rename_dialog.h"
#include "dialogs/unit/upgrade_dialog.h"
#include "game_screen_dialog_fixture.h"
#include "support/research_areas.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace unit_dialogs_on_screen_test {

using U = UnitIdConstants;

using UnitDialogsOnScreen = GameScreenDialogTest<>;

// Each click is only input handed to the dialog, so what depends on it is checked inside then(),
// once the clicks have been played. The last click, on the first button, accepts the dialog and
// lets activate_dialog return 1.
TEST_F(UnitDialogsOnScreen, TwoPointsOfReinforcementAreBoughtWithTheArrows)
{
    std::shared_ptr<Unit> unit = select_axis_unit(U::corps);
    ASSERT_TRUE(unit);
    // Strength 5 leaves room for the two points bought below: 5 + 2 = 7. The dialog must offer
    // more than one point, or the second click would have no effect.
    unit->set_strength(5);
    Country& controller = *campaign().country_array.item(unit->control_id);
    controller.set_mpp(2000);
    Scripted<ReinforceUnitDialog> dialog;
    // Starts at -1, so the check that the cost is above 0 also fails when the block in then()
    // never ran.
    int32_t cost = -1;
    dialog.when_shown = [&](auto& d) {
        EXPECT_GT(d.max_points, 1);
        click(upper_part(d.reinforce_arrows_rectangle()));
        click(upper_part(d.reinforce_arrows_rectangle()));
        d.then([&] {
            EXPECT_EQ(d.reinforce_value, 2);
            // The cost is read while the two points are still chosen and before the button is
            // clicked; afterwards it is compared with what the controlling country paid.
            cost = d.cost();
            keep(*window.screen(), "reinforce_unit_dialog");
            click(d.button_rectangles()[0]);
        });
    };
    EXPECT_EQ(dialog.activate_dialog(window, false), 1);
    EXPECT_TRUE(window.logged.empty()) << window.logged.front();
    EXPECT_EQ(unit->strength, 7);
    EXPECT_GT(cost, 0);
    EXPECT_EQ(controller.mpp, 2000 - cost);
    // Reinforcing also uses up the unit's action points for the turn.
    EXPECT_EQ(unit->action_points, 0);
}

TEST_F(UnitDialogsOnScreen, ThreeSidesAreChosenForTheEngineers)
{
    // The second selection is tried only when no engineers are found. A corps will do, because the
    // dialog is run directly here and the result is read from the dialog, not from the unit.
    ASSERT_TRUE(select_axis_unit(U::engineers) || select_axis_unit(U::corps));
    Scripted<FortifyDialog> dialog;
    dialog.when_shown = [&](auto& d) {
        click(upper_part(d.fortify_sides_arrows_rectangle()));
        d.then([&] {
            keep(*window.screen(), "fortify_dialog");
            test_input::key_press(VirtualKey::enter, CharacterCode::enter);
        });
    };
    EXPECT_EQ(dialog.run_dialog(window), 1);
    EXPECT_TRUE(window.logged.empty()) << window.logged.front();
    // One click on the arrows gives three sides, held as one bit each: 1 + 2 + 4 = 0x07.
    EXPECT_EQ(dialog.fortification_edge_id(), 0x07);
}

TEST_F(UnitDialogsOnScreen, ANewNameIsTypedAndTaken)
{
    std::shared_ptr<Unit> unit = select_axis_unit(U::corps);
    ASSERT_TRUE(unit);
    Scripted<RenameDialog> dialog;
    dialog.when_shown = [&](auto& d) {
        // Clears the old name one character at a time; 25 presses are enough for a name of up to
        // 25 characters. The 8 is the character code of backspace.
        for (size_t i = 0; i < 25; ++i) test_input::key_press(VirtualKey::backspace, 8);
        // Twelve characters are typed and eleven stay, because the dialog drops the asterisk.
        for (const char c : std::string("Afrika*Korps")) test_input::character(c);
        d.then([&] {
            // While the dialog is open, name() ends with an underscore as the typing mark. It is
            // not part of the name: the unit gets "AfrikaKorps" without it.
            EXPECT_EQ(d.name(), "AfrikaKorps_");
            keep(*window.screen(), "rename_dialog");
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
    // Two countries can be involved: the one the unit belongs to supplies the research level, the
    // one that controls it pays. Both are set up, so the test holds whether or not they are the
    // same.
    Country& owner = *campaign().country_array.item(unit->country_id);
    // put takes the value first and the index second. Research one level above the unit's own
    // leaves exactly one step to buy.
    owner.research->level_array.put(unit->level_1 + 1, ResearchConstants::infantry_weapons);
    Country& controller = *campaign().country_array.item(unit->control_id);
    controller.set_mpp(5000);
    const int32_t level_before = unit->level_1;
    Scripted<UpgradeDialog> dialog;
    // If the block in then() never ran, the last check would expect 5000 - (-1) = 5001 points and
    // fail.
    int32_t price = -1;
    dialog.when_shown = [&](auto& d) {
        click(upper_part(d.upgrade_level_arrows_rectangle(1)));
        d.then([&] {
            price = d.price();
            keep(*window.screen(), "upgrade_dialog");
            click(d.button_rectangles()[0]);
        });
    };
    EXPECT_EQ(dialog.activate_dialog(window, unit), 1);
    EXPECT_TRUE(window.logged.empty()) << window.logged.front();
    // The unit is fetched again from its map position, so the checks apply to whatever stands
    // there after the upgrade, even if it is not the object selected before.
    const std::shared_ptr<Unit> upgraded =
        campaign().unit_map.item(window.last_unit_position_selected.x, window.last_unit_position_selected.y);
    EXPECT_EQ(upgraded->level_1, level_before + 1);
    EXPECT_EQ(upgraded->action_points, 0);
    EXPECT_EQ(controller.mpp, 5000 - price);
}

// The whole refusal is played before then(): clear the field, type the taken name, press Enter to
// be refused, press Enter again to close the warning. Only then is the dialog's state looked at.
TEST_F(UnitDialogsOnScreen, ANameAnotherUnitBearsIsRefusedAndTheOldNameComesBack)
{
    std::shared_ptr<Unit> unit = select_axis_unit(U::corps);
    ASSERT_TRUE(unit);
    // A copy, taken before the dialog runs, so that a wrongly accepted name could not change what
    // the test compares with.
    const std::string old_name = unit->name;
    const MapPosition at = window.last_unit_position_selected;
    // Another corps of the country, called "Taken".
    std::shared_ptr<Unit> other;
    // Both loop conditions test other, so the search ends at the first match. The unit itself is
    // skipped, since its own name would not be a clash.
    for (int32_t y = 0; y < campaign().unit_map.height() && !other; ++y)
        for (int32_t x = 0; x < campaign().unit_map.width() && !other; ++x)
            if (auto u = campaign().unit_map.item(x, y);
                u && u != unit && u->country_id == unit->country_id && u->id == U::corps)
                other = u;
    ASSERT_TRUE(other);
    other->set_name("Taken");
    Scripted<RenameDialog> dialog;
    dialog.when_shown = [&](auto& d) {
        for (int i = 0; i < 25; ++i) test_input::key_press(VirtualKey::backspace, CharacterCode::backspace);
        for (const char c : std::string("Taken")) test_input::character(c);
        test_input::key_press(VirtualKey::enter, CharacterCode::enter); // refused: the warning
        test_input::key_press(VirtualKey::enter, CharacterCode::enter); // the warning closed
        d.then([&] {
            // The message dialog keeps its text after it is closed, so the warning can still be
            // identified here.
            EXPECT_EQ(d.information_message_dialog().message_3, window.localized_text("#RENAME_WARNING="));
            EXPECT_EQ(d.name(), old_name + "_");
            // Escape leaves without taking a name. The return value is therefore not checked, only
            // that the unit on the map still has its old name.
            test_input::key_press(VirtualKey::escape, CharacterCode::escape);
        });
    };
    dialog.run_dialog(window);
    EXPECT_TRUE(window.logged.empty()) << window.logged.front();
    EXPECT_EQ(campaign().unit_map.item(at.x, at.y)->name, old_name);
}

} // namespace unit_dialogs_on_screen_test
} // namespace qvk::testing
