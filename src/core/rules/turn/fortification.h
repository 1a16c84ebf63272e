// Fortification completions at the end of a turn: engineers that have worked long enough put a fortification
// of the ordered shape on their cell, and the player sees it happen or reads of it in the turn's summary.
#pragma once

namespace qvk {

class Game;
class TurnView;

void handle_fortification_completions(Game& game, TurnView& view);

} // namespace qvk
