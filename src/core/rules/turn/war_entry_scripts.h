// War entry by script: a country not yet at war enters it, on its date and conditions, on the side it leans to.
#pragma once

#include <cstdint>

namespace qvk {

class Game;
class TurnView;

void handle_war_entry_scripts(Game& game, TurnView& view, int32_t decision_id);

} // namespace qvk
