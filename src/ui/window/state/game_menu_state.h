// The game menu: which of its buttons is pressed or highlighted, the page shown, and each button's state.
#pragma once

#include <array>
#include <cstdint>

namespace qvk {

struct GameMenuState {
    int32_t last_button_down = -1;        // the pressed button, -1 for none
    int32_t last_button_highlighted = -1; // the highlighted button, -1 for none
    int32_t game_menu_buttons_offset = 0; // the page of game menu buttons shown, 0 to 6
    int32_t last_game_menu_buttons_offset = 0;

    // The buttons' states for the window's life, item n for button n: 4 disabled, anything else enabled.
    // Button 14 (saving) starts disabled.
    std::array<int32_t, 57> game_menu_buttons_state_array = [] {
        std::array<int32_t, 57> states{};
        states[14] = 4;
        return states;
    }();
};

} // namespace qvk
