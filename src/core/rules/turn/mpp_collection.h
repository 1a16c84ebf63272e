// The income of the side that has just played: its majors' resources, then its convoys (less what the raids
// of the turn sank, kept in the view's turn state), then the summary.
#pragma once

namespace qvk {

class Game;
class TurnView;

void handle_mpp_collection(Game& game, TurnView& view);

} // namespace qvk
