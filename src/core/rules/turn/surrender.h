// Surrender: a country whose seat of government the enemy has taken moves its government, is saved by a
// script, holds out, or falls; the fallen pay, lose their army and their land, and the victors are decorated.
#pragma once

#include <cstdint>

#include "support/stored_containers.h"

namespace qvk {

class Game;
class TurnView;

// Each listed country of the other side has lost its seat of government: its government moves to a capital
// its side still holds, a script saves it, it holds out, or it surrenders (kept in the view's turn state's
// surrender list).
void handle_country_surrender(Game& game, TurnView& view, const LinkedList<int32_t>& falling);
void decide_fate_of_falling_country(Game& game, TurnView& view, int32_t country_id);
// Moves the seat of government to the next capital the country's side holds: whether there was one.
bool move_government(Game& game, TurnView& view, int32_t country_id);
// The conqueror's units gain morale and the fallen country's lose it.
void change_morale_after_capital_falls(Game& game, int32_t conqueror_id, int32_t fallen_id);
void surrender_country(Game& game, TurnView& view, int32_t country_id);
// Whoever holds a capital of a surrendered country is its occupier.
void handle_surrender_status_update(Game& game);

} // namespace qvk
