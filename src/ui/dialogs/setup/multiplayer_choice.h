// What the player chose in the multiplayer menu; back (also Escape) leaves the main menu as it was. Its own
// header so that the window names the menu's answer without the menu.
#pragma once

#include <cstdint>

namespace qvk {

struct MultiplayerChoice {
    enum Choice : int32_t { hotseat = 1, email = 3, host = 4, join = 5, continue_game = 6, back = 2 };
};

} // namespace qvk
