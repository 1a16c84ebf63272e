// The diplomacy phase: the chits of the side whose turn ends turn into influence. Country by country the
// side's weight is set against the other side's, one roll decides, and a success moves the country towards the
// leading major's side, perhaps into the war.
#pragma once

namespace qvk {

class Game;
class TurnView;

void handle_diplomacy(Game& game, TurnView& view);
// The country ids and names at the head of the diplomacy log.
void set_diplomacy_log_header(const Game& game, const TurnView& view);

} // namespace qvk
