// Naval damage at sea: at the end of a turn the storms strike the ships of the side whose turn ends; each
// damaged or lost ship is shown where it is, unless the computer plays that side behind the fog of war.
#pragma once

namespace qvk {

class Game;
class TurnView;

void handle_naval_damages_at_sea(Game& game, TurnView& view);

} // namespace qvk
