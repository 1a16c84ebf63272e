// Control of the map that no move settles: at the end of every turn, empty tiles around enemy resources and
// undefended ports go back to the enemy, and cut-off territory to the power around it.
#pragma once

namespace qvk {

class Game;
class TurnView;

void handle_control_update_of_empty_tiles_around_resources(Game& rules, TurnView& view);
void handle_control_update_of_abandoned_tiles(Game& game, TurnView& view);

} // namespace qvk
