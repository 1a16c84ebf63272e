// Liberation as the players see it: the news over the map, the country's land back, morale of the majors.
#pragma once

#include <cstdint>

#include "support/stored_containers.h"

namespace qvk {

class Game;
class TurnView;

void handle_country_liberation(Game& game, TurnView& view, const LinkedList<int32_t>& liberated);
// The liberated country's land held by its side goes back to it; a minor's parent is the capital's holder.
void animate_and_update_control_id_for_a_liberated_country(Game& game, TurnView& view, int32_t country_id);

} // namespace qvk
