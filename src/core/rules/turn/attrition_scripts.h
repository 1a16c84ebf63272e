// Scripted attrition: supply events wear down the resources the enemies of a country hold, strength events
// the units of a side around listed places (never below strength 1); each may be tied to a season.
#pragma once

#include <cstdint>

namespace qvk {

class Game;
class TurnView;

void handle_supply_scripts(Game& game, TurnView& view, int32_t decision_id);
void handle_strength_scripts(Game& game, TurnView& view, int32_t decision_id);

} // namespace qvk
