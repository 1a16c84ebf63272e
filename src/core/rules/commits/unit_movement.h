// A land or naval unit's move along its path: off its tile, over the tiles between, onto the last, the unit
// map right at every step of the slide and the fog map right where it left and where it stands. The view
// (rules/commits/replay_view.h) draws the slides, plays the sound and waits; the player's moves and the
// replayed ones both move this way.
#pragma once

#include <optional>

#include "model/map_position.h"
#include "rules/engine/position_lists.h"

namespace qvk {

class Game;
class ReplayView;

// The unit at the path's first tile moves along it and stands at its last. `sound_position` is the tile
// whose sight decides whether the move is heard (the last tile by default). A long move of a unit with
// lorries shows its motorised picture while it moves, when units are shown as pictures.
void animate_unit_movement(Game& game, ReplayView& view, const PositionList& path,
                           std::optional<MapPosition> sound_position = {});

} // namespace qvk
