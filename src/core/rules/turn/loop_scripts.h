// Loops: the units a country commands on a loop's start tiles leave the map together, as one circuit, and
// travel unseen until the loop arrivals bring them back.
#pragma once

#include <cstdint>

namespace qvk {

class Game;
class LoopEvent;
class TurnView;

void handle_loop_scripts(Game& game, TurnView& view, int32_t decision_id);
// The units the event's country commands on its start tiles leave the map as one circuit.
void send_units_on_loop(Game& game, TurnView& view, const LoopEvent& event);
// The country's units travelling the loop circuits off the map leave them.
void remove_loop_units_of_country(Game& game, int32_t country_id);

} // namespace qvk
