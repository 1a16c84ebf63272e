// The map of a country that surrenders: its units leave the field (those freed to an ally stay), and its land
// passes to the conqueror, tile by tile as the units standing there decide.
#pragma once

#include <cstdint>

#include "rules/engine/position_lists.h"

namespace qvk {

class Game;
class TurnView;

// The surrendered country's tiles pass to the conqueror (`transfer_id`) or to the side whose unit stands
// there; works meant to fall with their ground go.
void animate_and_update_control_id_for_a_surrendered_country(Game& game, TurnView& view, int32_t country_id,
                                                             int32_t transfer_id);
// The tiles the surrendered country held for others follow the unit on them or the holder of their owner's
// capital.
void animate_and_update_auxilary_control_id_for_a_surrendered_country(Game& game, TurnView& view, int32_t country_id);
// The country's units that its own command leads leave the map, but for those at the kept positions.
void animate_and_update_unit_map_for_a_country_when_removing_their_units(Game& game, TurnView& view, int32_t country_id,
                                                                         const PositionValueList& kept);

} // namespace qvk
