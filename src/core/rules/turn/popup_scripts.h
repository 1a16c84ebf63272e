// The campaign's story: messages shown when their date and conditions have come, when a turn opens or when a
// turn ends. They change nothing in the game.
#pragma once

#include <string>

namespace qvk {

class Game;
class TurnView;

void handle_beginning_of_turn_popup_scripts(Game& game, TurnView& view);
void handle_end_of_turn_popup_scripts(Game& game, TurnView& view);
// The messages shown first in a turn, or those of its end; `routine` names the call in the error log.
void handle_popup_scripts(Game& game, TurnView& view, bool display_first, const std::string& routine);

} // namespace qvk
