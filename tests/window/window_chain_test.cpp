// The window chain is made without a display, and its base routines leave what does not exist alone.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <type_traits>

#include "window/main_window.h"

namespace qvk {
namespace window_chain_test {

// An action is recorded by its replay kind; a bare number for it does not compile.
template <class Kind>
concept recordable_as = requires(MainWindow& window, Kind kind)
{
    // A requires expression is never run; it only asks whether the call would compile. Being a
    // template, it turns a call that does not fit into false instead of a build error.
    window.record_action(kind, std::nullopt, std::nullopt, 0);
};

TEST(WindowChain, ARecordedActionNamesItsReplayKind)
{
    // Both assertions are settled at compile time, so a record_action that accepts a plain integer
    // stops the build.
    static_assert(recordable_as<ReplayAction::Kind>);
    static_assert(!recordable_as<int32_t>);
}

TEST(WindowChain, TheWholeChainIsMadeAndDestroyedWithoutTouchingTheDisplay)
{
    // Shuts video down first, so that the check at the end speaks of this window and not of an
    // earlier test. The window lives in its own block because its destructor must have run before
    // that check.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    {
        MainWindow window;
        EXPECT_FALSE(window.exists());
        EXPECT_FALSE(window.runable);
        EXPECT_EQ(window.map_width, 32);
        EXPECT_EQ(window.last_button_down, -1);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(WindowChain, TheLayersComeInTheirOrder)
{
    // is_base_of also holds for indirect bases, so these lines fix the order of the layers but not
    // that they are direct neighbours.
    static_assert(std::is_base_of_v<TopLevelWindow, StrategyGameWindow>);
    static_assert(std::is_base_of_v<StrategyGameWindow, GameInitializationWindow>);
    static_assert(std::is_base_of_v<GameInitializationWindow, GameDrawWindow>);
    static_assert(std::is_base_of_v<GameDrawWindow, AnimationEngine>);
    static_assert(std::is_base_of_v<AnimationEngine, AnimateOpportunityMovement>);
    static_assert(std::is_base_of_v<AnimateOpportunityMovement, AnimateCombat>);
    static_assert(std::is_base_of_v<AnimateRestrengthening, AnimateProtectiveMovement>);
    static_assert(std::is_base_of_v<AnimateCombat, AnimationWindow>);
    static_assert(std::is_base_of_v<AnimationWindow, GameWindow>);
    static_assert(std::is_base_of_v<GameWindow, MainInitializationWindow>);
    static_assert(std::is_base_of_v<MainInitializationWindow, MainDrawWindow>);
    static_assert(std::is_base_of_v<MainDrawWindow, MainWindow>);
    SUCCEED();
}

TEST(WindowChain, DestroyingAWindowThatNeverStartedReleasesOnlyWhatExists)
{
    MainWindow window;
    window.tray_icon.emplace();
    window.tray_icon->add();
    window.chat_list.push_back({"F1 - DEBUGSAVE", 0});
    window.unit_position_selected = true;
    window.debug_ai = true;
    // Called directly on a window that was never made, with the state above filled in by hand.
    window.on_destroy();
    // Read through the optional, so on_destroy must hide the icon but leave the object in place.
    EXPECT_FALSE(window.tray_icon->shown());
    EXPECT_TRUE(window.chat_list.empty());
    EXPECT_FALSE(window.unit_position_selected);
    EXPECT_FALSE(window.debug_ai);
    EXPECT_FALSE(window.client_dc);
}

TEST(WindowChain, AGainOfFocusOnTheStartScreensOrAfterAFatalErrorChangesNothing)
{
    // One value drives both fields: false is a start screen without a game, true a running game
    // with a fatal error raised. Neither may start the flashing.
    for (bool initialized : {false, true}) {
        MainWindow window;
        window.initialized = initialized;
        window.die_error_raised = initialized; // a game, but a fatal error is being reported
        window.on_set_focus();
        EXPECT_FALSE(window.unit_flash_timer.started);
    }
}

TEST(WindowChain, AGainOfFocusOnTheGameScreenStartsTheFlashingUnlessSomethingIsSelected)
{
    struct Case {
        bool MainWindow::*flag;
        bool flashes;
    };
    // The first row has no flag and is the base case; each other row sets a single flag, which
    // alone must be enough to hold the flashing back.
    const Case cases[] = {{nullptr, true},
                          {&MainWindow::unit_position_selected, false},
                          {&MainWindow::resource_position_selected, false},
                          {&MainWindow::placing_new_unit, false},
                          {&MainWindow::temporarily_hiding_units, false},
                          {&MainWindow::playing_replay, false}};
    for (const Case& c : cases) {
        // A new window for each row, so that neither a flag nor a started timer carries over.
        MainWindow window;
        window.initialized = true;
        // The null member pointer of the first row must not be followed.
        if (c.flag) window.*c.flag = true;
        window.on_set_focus();
        EXPECT_EQ(window.unit_flash_timer.started, c.flashes);
        EXPECT_EQ(window.unit_flash_timer.delay, c.flashes ? 500 : 0);
        // Expected in every row, so timer 5 does not depend on the flags that stop the flashing.
        EXPECT_TRUE(window.has_timer(5));
    }
}

} // namespace window_chain_test
} // namespace qvk
