// Victory: the rules decide the war at the end of a turn (a victory event fires, or the campaign's time runs
// out in a stalemate); the view tells it, at once outside a network game.
#pragma once

namespace qvk {

class Game;
class TurnView;

void handle_victory_scripts(Game& game, TurnView& view);

} // namespace qvk
