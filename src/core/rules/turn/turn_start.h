// The start of a side's turn, once the end of the turn before has passed it on: both sides' fog of war and
// the units' facing made anew, the summaries the last turn left, the travellers of the loops one turn further
// on, the intelligence reports and the opening scripts; a person then gets the new units due.
#pragma once

namespace qvk {

class Game;
class TurnView;

// What the computer's side is told before it plays.
void start_computer_turn(Game& game, TurnView& view);
// The person's turn on the screen, on the view they had when they ended their turn. While the player is
// away the view puts off the reports, the opening scripts and the new units until they come back.
void start_person_turn(Game& game, TurnView& view);

} // namespace qvk
