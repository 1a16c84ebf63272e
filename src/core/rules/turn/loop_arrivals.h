// The units travelling a loop off the map count their turns and come back, next to a finish tile once their
// circuit's delay is over, or next to a start tile when they have travelled too long: into their plan, with
// their route, and with a record for the other player of an e-mail or network game.
#pragma once

namespace qvk {

class Game;
class TurnView;

// The travellers of the side to move count one more turn when `advance`; those due come back.
void handle_loop_arrivals(Game& game, TurnView& view, bool advance);

} // namespace qvk
