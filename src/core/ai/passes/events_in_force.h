// The computer's purchase, diplomacy and research events in force this turn: the active list of each kind is
// made anew from the master list, with the events of the side to move whose conditions hold and whose trigger
// roll succeeds; each that fires is announced through the view.
#pragma once

namespace qvk {

class Game;
class PassView;

void handle_ai_purchases(Game& game, PassView& view);
void handle_ai_diplomacy(Game& game, PassView& view);
void handle_ai_research(Game& game, PassView& view);

} // namespace qvk
