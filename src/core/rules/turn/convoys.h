// Convoys: when the computer's side ends its turn it weighs, without moving a point, what the enemy's
// submarines would sink of every convoy at sea, and sends more or less through its own convoys accordingly.
#pragma once

#include <cstdint>
#include <memory>

#include "support/stored_containers.h"

namespace qvk {

class ConvoyEvent;
class Game;

bool active_convoy_event_list_has_convoy(const Game& game, int32_t country_id);
bool inactive_convoy_event_list_has_convoy(const Game& game, int32_t country_id);
bool convoy_list_has_source(const LinkedList<std::shared_ptr<ConvoyEvent>>& convoys, int32_t country_id);

void handle_dynamic_convoy_adjustment(Game& rules);

} // namespace qvk
