// A game between people by e-mail, played headless on the game's own window: each person ends the turn as it
// opens, the turn is stored in the e-mail folder, and the other side opens it again from the multiplayer menu's
// continue. The other modes play on the rules alone (self_play.h); this one goes there once an e-mail turn
// opens without the window.
#pragma once

#include <functional>

#include "self_play_summary.h"

namespace qvk::autoplay {

SelfPlaySummary play_email_game_on_window(const SelfPlaySettings& settings,
                                          std::function<void(const SideTurn&)> after_side_turn = {});

} // namespace qvk::autoplay
