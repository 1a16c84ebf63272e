// The countdown notice: when a campaign counts down, the side to move learns how many turns are left.
#pragma once

namespace qvk {

class Game;
class TurnView;

void handle_turns_remaining(Game& game, TurnView& view);

} // namespace qvk
