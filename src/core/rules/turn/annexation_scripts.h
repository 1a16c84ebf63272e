// Annexation and territory: a minor country not at war loses its land to another country, whole (it is
// annexed) or tile by tile.
#pragma once

#include <cstdint>

namespace qvk {

class Game;
class GameEvent;
class TurnView;

void handle_annexation_scripts(Game& game, TurnView& view, int32_t decision_id);
void handle_territory_scripts(Game& game, TurnView& view, int32_t decision_id);
// The redraw after land changed hands, and its record for the other player of an e-mail or network game.
void finish_land_transfer(Game& game, TurnView& view, const GameEvent& event, int32_t country_id, int32_t transfer_id,
                          int32_t replay_type);

} // namespace qvk
