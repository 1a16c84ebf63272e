// Who holds the tiles that a land unit passes or empties: taken, liberated, handed to the occupier or to a
// minor's parent, with fortifications overrun, scorched earth, and captured towns logged and honoured. The
// player's moves, the attacks and the replayed records all change hands this way; the view
// (rules/commits/replay_view.h) shows the messages, the blasts and the mini map.
#pragma once

#include <cstdint>

#include "model/map_position.h"
#include "rules/engine/position_lists.h"

namespace qvk {

class Game;
class ReplayView;

// The tiles the land unit standing at the path's last tile entered along the path, and their neighbours,
// change hands.
void animate_tile_control_update_after_land_unit_move(Game& game, ReplayView& view, const PositionList& path);

// One tile next to a land unit of (control_id, country_id) changes hands when undefended.
void animate_adjacent_tile_control_after_land_unit_move_on_map_surface(Game& game, ReplayView& view, int32_t control_id,
                                                                       int32_t country_id, const MapPosition& position);

} // namespace qvk
