// The convoys at sea meet the enemy's submarines: first those lying on a convoy's path, then those a step
// off it. Each submarine strikes once a turn; what it sinks is the convoy's loss for the collection.
#pragma once

namespace qvk {

class Game;
class TurnView;

// The raids of the turn: what they sink is left in the view's turn state (lost_convoy_mpp_array) for the
// collection, and a summary of the raids is shown.
void handle_convoy_scripts(Game& game, TurnView& view);

} // namespace qvk
