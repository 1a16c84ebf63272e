// The chits the computer buys for its diplomacy and research events in force, the working line showing that
// it thinks: one diplomacy chit per event on its target, research chits on the areas each event favours.
#pragma once

namespace qvk {

class Game;
class PassView;

void handle_ai_diplomacy_assignment(Game& game, PassView& view);
void handle_ai_research_assignment(Game& game, PassView& view);

} // namespace qvk
